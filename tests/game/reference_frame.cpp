// SPDX-License-Identifier: GPL-3.0-or-later
// The least a frame of the game can cost, for scripts/benchmark.sh to measure
// beside it: a 640 x 480 window set up as the game sets its own (double
// buffered, texturing and blending on, the same projection) that clears and
// draws one textured, blended quad over the whole window a frame, until the
// window is closed. The picture is made here: a soft gradient, half
// transparent, in a 1024 x 512 texture as the game pads its pictures.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cstdio>
#include <vector>

namespace
{
	const int WIDTH = 640;
	const int HEIGHT = 480;
	const int TEXTURE_WIDTH = 1024;
	const int TEXTURE_HEIGHT = 512;

	GLuint MakeTexture()
	{
		std::vector<unsigned char> texels(TEXTURE_WIDTH * TEXTURE_HEIGHT * 4);
		for (int y = 0; y < TEXTURE_HEIGHT; ++y)
			for (int x = 0; x < TEXTURE_WIDTH; ++x)
			{
				unsigned char* texel = &texels[(static_cast<size_t>(y) * TEXTURE_WIDTH + x) * 4];
				texel[0] = static_cast<unsigned char>(x * 255 / WIDTH);
				texel[1] = static_cast<unsigned char>(y * 255 / HEIGHT);
				texel[2] = 204;
				texel[3] = 128;
			}
		GLuint name = 0;
		glGenTextures(1, &name);
		glBindTexture(GL_TEXTURE_2D, name);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_WIDTH, TEXTURE_HEIGHT, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
		return name;
	}

	bool Closed()
	{
		SDL_Event event;
		while (SDL_PollEvent(&event))
			if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q))
				return true;
		return false;
	}
}

int main(int, char*[])
{
	if (SDL_Init(SDL_INIT_VIDEO) != 0)
	{
		std::fprintf(stderr, "reference_frame: %s\n", SDL_GetError());
		return 1;
	}
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	if (SDL_SetVideoMode(WIDTH, HEIGHT, 32, SDL_OPENGL) == NULL)
	{
		std::fprintf(stderr, "reference_frame: %s\n", SDL_GetError());
		SDL_Quit();
		return 1;
	}
	SDL_WM_SetCaption("reference frame", "reference frame");
	gluOrtho2D(0, WIDTH, 0, HEIGHT);
	glEnable(GL_TEXTURE_2D);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);
	const GLuint texture = MakeTexture();
	while (!Closed())
	{
		glClear(GL_COLOR_BUFFER_BIT);
		glBegin(GL_QUADS);
		glTexCoord2i(0, 0);
		glVertex2i(0, 0);
		glTexCoord2i(1, 0);
		glVertex2i(TEXTURE_WIDTH, 0);
		glTexCoord2i(1, 1);
		glVertex2i(TEXTURE_WIDTH, TEXTURE_HEIGHT);
		glTexCoord2i(0, 1);
		glVertex2i(0, TEXTURE_HEIGHT);
		glEnd();
		SDL_GL_SwapBuffers();
	}
	glDeleteTextures(1, &texture);
	SDL_Quit();
	return 0;
}
