// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the OpenGL calls of each frame: a library put between the game and
// OpenGL with LD_PRELOAD, for tests/game/frames.sh and the benchmark. Each
// buffer swap ends a frame and appends one line to the file that
// BRINDLE_GL_CALLS names:
//   FRAME draws binds switches colours matrices
// draws: glBegin...glEnd pairs; binds: glBindTexture; switches: glEnable and
// glDisable, and the other state a frame sets (line width and stipple,
// polygon mode, blend function); colours: glColor calls outside a glBegin;
// matrices: pushes, pops, translations, rotations and scalings. FRAME is the
// number of swaps before it, as tests/game/frame_script.cpp counts them.
#include "PreloadedLibrary.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace
{
	struct Counts
	{
		unsigned long draws;
		unsigned long binds;
		unsigned long switches;
		unsigned long colours;
		unsigned long matrices;
	};

	Counts counts = Counts();
	unsigned long frame = 0;
	bool inside = false;

	FILE* Output()
	{
		static FILE* output = NULL;
		static bool tried = false;
		if (!tried)
		{
			tried = true;
			const char* path = getenv("BRINDLE_GL_CALLS");
			if (path != NULL)
				output = fopen(path, "w");
		}
		return output;
	}

	void Colour()
	{
		if (!inside)
			++counts.colours;
	}
}

#define FORWARD(name, signature, arguments, count) \
	extern "C" void name signature \
	{ \
		static auto next = Next<void (*) signature>(#name); \
		count; \
		next arguments; \
	}

FORWARD(glBegin, (GLenum p_mode), (p_mode), (++counts.draws, inside = true))
FORWARD(glEnd, (), (), inside = false)
FORWARD(glBindTexture, (GLenum p_target, GLuint p_texture), (p_target, p_texture), ++counts.binds)
FORWARD(glEnable, (GLenum p_capability), (p_capability), ++counts.switches)
FORWARD(glDisable, (GLenum p_capability), (p_capability), ++counts.switches)
FORWARD(glLineWidth, (GLfloat p_width), (p_width), ++counts.switches)
FORWARD(glLineStipple, (GLint p_factor, GLushort p_pattern), (p_factor, p_pattern), ++counts.switches)
FORWARD(glPolygonMode, (GLenum p_face, GLenum p_mode), (p_face, p_mode), ++counts.switches)
FORWARD(glBlendFunc, (GLenum p_source, GLenum p_destination), (p_source, p_destination), ++counts.switches)
FORWARD(glColor4f, (GLfloat p_r, GLfloat p_g, GLfloat p_b, GLfloat p_a), (p_r, p_g, p_b, p_a), Colour())
FORWARD(glColor4ub, (GLubyte p_r, GLubyte p_g, GLubyte p_b, GLubyte p_a), (p_r, p_g, p_b, p_a), Colour())
FORWARD(glColor3f, (GLfloat p_r, GLfloat p_g, GLfloat p_b), (p_r, p_g, p_b), Colour())
FORWARD(glPushMatrix, (), (), ++counts.matrices)
FORWARD(glPopMatrix, (), (), ++counts.matrices)
FORWARD(glTranslatef, (GLfloat p_x, GLfloat p_y, GLfloat p_z), (p_x, p_y, p_z), ++counts.matrices)
FORWARD(glRotatef, (GLfloat p_angle, GLfloat p_x, GLfloat p_y, GLfloat p_z), (p_angle, p_x, p_y, p_z), ++counts.matrices)
FORWARD(glScalef, (GLfloat p_x, GLfloat p_y, GLfloat p_z), (p_x, p_y, p_z), ++counts.matrices)

extern "C" void SDL_GL_SwapBuffers()
{
	static auto next = Next<void (*)()>("SDL_GL_SwapBuffers");
	FILE* output = Output();
	if (output != NULL)
		fprintf(output, "%lu %lu %lu %lu %lu %lu\n", frame, counts.draws, counts.binds, counts.switches, counts.colours,
			counts.matrices);
	counts = Counts();
	++frame;
	next();
}
