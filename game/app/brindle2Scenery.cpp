// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Scenery.h"

#include "brindleGame.h"

#include "zelplayBackground.h"

#include <GL/gl.h>

namespace
{
	// The power-of-two texture that holds the 640 x 480 picture.
	const int PICTURE_WIDTH = 1024;
	const int PICTURE_HEIGHT = 512;
}

brindle2Scenery::brindle2Scenery(zelplayBackground* p_background, unsigned short p_stipple,
	unsigned short p_stippleRepeat, double p_lineWidth, int p_playfieldTop)
	: m_background(p_background), m_stipple(p_stipple), m_stippleRepeat(p_stippleRepeat), m_lineWidth(p_lineWidth),
	m_playfieldTop(p_playfieldTop), m_picture(0), m_tried(false)
{
}

brindle2Scenery::~brindle2Scenery()
{
	if (m_picture != 0)
	{
		const GLuint picture = m_picture;
		glDeleteTextures(1, &picture);
	}
}

void brindle2Scenery::Render()
{
	if (m_picture != 0)
	{
		RenderPicture();
		return;
	}
	RenderLayers();
	if (!m_tried)
	{
		m_tried = true;
		Keep();
	}
}

void brindle2Scenery::RenderLayers() const
{
	glDisable(GL_TEXTURE_2D);
	RenderSky();
	RenderMist();
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glEnable(GL_TEXTURE_2D);
	m_background->Render(0, 0);
	RenderBorderLines();
}

void brindle2Scenery::RenderSky()
{
	const int middle = brindleSCREEN_HEIGHT / 2;
	glBegin(GL_QUADS);
	// Pale yellow at the bottom, through cream, to blue at the top.
	glColor4ub(204, 204, 102, 255);
	glVertex2i(0, 0);
	glVertex2i(brindleSCREEN_WIDTH, 0);
	glColor4ub(204, 204, 153, 255);
	glVertex2i(brindleSCREEN_WIDTH, middle);
	glVertex2i(0, middle);
	glVertex2i(0, middle);
	glVertex2i(brindleSCREEN_WIDTH, middle);
	glColor4ub(102, 153, 204, 255);
	glVertex2i(brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	glVertex2i(0, brindleSCREEN_HEIGHT);
	glEnd();
}

void brindle2Scenery::RenderMist()
{
	// White at both sides of the window, clearing towards the playfield column.
	glBegin(GL_QUADS);
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glVertex2i(0, 0);
	glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
	glVertex2i(brindlePLAYFIELD_LEFT, 0);
	glVertex2i(brindlePLAYFIELD_LEFT, brindleSCREEN_HEIGHT);
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glVertex2i(0, brindleSCREEN_HEIGHT);
	glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
	glVertex2i(brindlePLAYFIELD_RIGHT, 0);
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glVertex2i(brindleSCREEN_WIDTH, 0);
	glVertex2i(brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
	glVertex2i(brindlePLAYFIELD_RIGHT, brindleSCREEN_HEIGHT);
	glEnd();
}

void brindle2Scenery::RenderBorderLines() const
{
	// Down both sides of the playfield column, and across the playfield's top.
	glDisable(GL_TEXTURE_2D);
	glEnable(GL_LINE_STIPPLE);
	glLineStipple(m_stippleRepeat, m_stipple);
	glLineWidth((GLfloat)m_lineWidth);
	glBegin(GL_LINES);
	glVertex2i(brindlePLAYFIELD_LEFT, 0);
	glVertex2i(brindlePLAYFIELD_LEFT, brindleSCREEN_HEIGHT);
	glVertex2i(brindlePLAYFIELD_RIGHT, 0);
	glVertex2i(brindlePLAYFIELD_RIGHT, brindleSCREEN_HEIGHT);
	glVertex2i(brindlePLAYFIELD_LEFT, m_playfieldTop);
	glVertex2i(brindlePLAYFIELD_RIGHT, m_playfieldTop);
	glEnd();
	glLineWidth(1.0f);
	glDisable(GL_LINE_STIPPLE);
	glEnable(GL_TEXTURE_2D);
}

// The scenery is the first thing a frame draws, over the whole picture, so
// the frame holds nothing else yet.
void brindle2Scenery::Keep()
{
	// Errors of earlier calls are not the copy's; a few at most are pending.
	for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending)
	{
	}
	GLuint picture = 0;
	glGenTextures(1, &picture);
	glBindTexture(GL_TEXTURE_2D, picture);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, PICTURE_WIDTH, PICTURE_HEIGHT, 0, GL_RGB, GL_UNSIGNED_BYTE, NULL);
	glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	if (glGetError() != GL_NO_ERROR)
	{
		glDeleteTextures(1, &picture);
		return;
	}
	m_picture = picture;
}

// Each pixel of the picture onto its own pixel: nearest texels at whole
// pixels, and no blending, since the picture is opaque and replaces what
// the frame held.
void brindle2Scenery::RenderPicture() const
{
	const float right = (float)brindleSCREEN_WIDTH / PICTURE_WIDTH;
	const float top = (float)brindleSCREEN_HEIGHT / PICTURE_HEIGHT;
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glBindTexture(GL_TEXTURE_2D, m_picture);
	glDisable(GL_BLEND);
	glBegin(GL_QUADS);
	glTexCoord2f(0.0f, top);
	glVertex2i(0, brindleSCREEN_HEIGHT);
	glTexCoord2f(right, top);
	glVertex2i(brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	glTexCoord2f(right, 0.0f);
	glVertex2i(brindleSCREEN_WIDTH, 0);
	glTexCoord2f(0.0f, 0.0f);
	glVertex2i(0, 0);
	glEnd();
	glEnable(GL_BLEND);
}
