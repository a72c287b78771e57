// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_OFFSCREEN_PICTURE_H
#define BRINDLE2_OFFSCREEN_PICTURE_H

#include "brindlePictureScale.h"

#include <GL/gl.h>

class zelStringQueue;

extern const char brindle2OFFSCREEN_PICTURE_ERROR__UNABLE_TO_DRAW_OFF_SCREEN[];

// The game's picture of 640 x 480 pixels, drawn off screen (an OpenGL
// framebuffer object) and shown on the window in one pass, scaled: so a
// large window costs one textured quad a frame, not every sprite drawn large.
class brindle2OffscreenPicture
{
public:
	// Needs the window's OpenGL context, and keeps to it. Fails where the
	// driver cannot draw off screen.
	explicit brindle2OffscreenPicture(zelStringQueue* p_errorStrings);
	~brindle2OffscreenPicture();

	// Every drawing goes into the picture until Show.
	void Target();
	// Draws the picture into p_picture (window pixels from the top left) on
	// a window of the size given, with bars of a calm blue around it; sharp
	// at whole multiples of its size, smoothed at others. The window is then
	// the target, until Target.
	void Show(int p_windowWidth, int p_windowHeight, const brindleRectangle_struct& p_picture);

private:
	brindle2OffscreenPicture(const brindle2OffscreenPicture&) = delete;
	brindle2OffscreenPicture& operator=(const brindle2OffscreenPicture&) = delete;

	void LoadFunctions(zelStringQueue* p_errorStrings);
	// The window around the picture (in OpenGL's window coordinates).
	void ClearBars(int p_windowWidth, int p_windowHeight, int p_x, int p_y, int p_width, int p_height);
	void Filtering(GLint p_filter);
	void DrawQuad() const;

	GLuint m_texture;
	GLuint m_framebuffer;
	// The texture's size: the picture's where the driver takes any size,
	// else the powers of two that hold it.
	int m_textureWidth;
	int m_textureHeight;
	GLint m_filter;
	// The framebuffer functions of the extension, from the driver.
	void (*m_genFramebuffers)(GLsizei, GLuint*);
	void (*m_deleteFramebuffers)(GLsizei, const GLuint*);
	void (*m_bindFramebuffer)(GLenum, GLuint);
	void (*m_framebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
	GLenum (*m_checkFramebufferStatus)(GLenum);
};

#endif
