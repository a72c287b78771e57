// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2OffscreenPicture.h"

#include "brindle2ErrorStrings.h"
#include "brindleGame.h"

#include <GL/glext.h>
#include <SDL/SDL.h>
#include <cstring>

const char brindle2OFFSCREEN_PICTURE_ERROR__UNABLE_TO_DRAW_OFF_SCREEN[] = "(brindle2OffscreenPicture::[constructor]) unable to draw the picture off screen";

namespace
{
	const char FRAMEBUFFER_EXTENSION[] = "GL_EXT_framebuffer_object";
	const char ANY_SIZE_EXTENSION[] = "GL_ARB_texture_non_power_of_two";
	// The bars beside the picture: the deep ice blue of the kittens' world,
	// calm beside the picture's white mist.
	const GLclampf BAR_RED = 47 / 255.0f;
	const GLclampf BAR_GREEN = 108 / 255.0f;
	const GLclampf BAR_BLUE = 158 / 255.0f;

	bool HasExtension(const char* p_name)
	{
		// The string is the space-separated list of extension names, and NULL without a current
		// context.
		const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
		if (extensions == NULL)
			return false;
		const size_t length = strlen(p_name);
		// Only a whole name counts: a match must start the list or follow a space, and must end at
		// a space or at the end of the list. A name that is only the start of a longer name is
		// skipped, and the search resumes past it.
		for (const char* found = strstr(extensions, p_name); found != NULL; found = strstr(found + length, p_name))
			if ((found == extensions || found[-1] == ' ') && (found[length] == ' ' || found[length] == '\0'))
				return true;
		return false;
	}

	int PowerOfTwoHolding(int p_size)
	{
		// 640 gives 1024 and 480 gives 512; a size that is already a power of two is kept as it
		// is.
		int power = 1;
		while (power < p_size)
			power *= 2;
		return power;
	}

	template <class T> void Load(T& p_function, const char* p_name, bool& p_loaded)
	{
		// Every function is looked up even after one has failed, but loaded stays false once any
		// lookup returns NULL.
		p_function = reinterpret_cast<T>(SDL_GL_GetProcAddress(p_name));
		p_loaded = p_loaded && p_function != NULL;
	}
}

brindle2OffscreenPicture::brindle2OffscreenPicture(zelStringQueue* p_errorStrings)
	: m_texture(0), m_framebuffer(0), m_textureWidth(brindleSCREEN_WIDTH), m_textureHeight(brindleSCREEN_HEIGHT),
	m_filter(GL_NEAREST), m_genFramebuffers(NULL), m_deleteFramebuffers(NULL), m_bindFramebuffer(NULL),
	m_framebufferTexture2D(NULL), m_checkFramebufferStatus(NULL)
{
	// This must come first, since every framebuffer call below goes through the pointers it loads.
	LoadFunctions(p_errorStrings);
	if (!HasExtension(ANY_SIZE_EXTENSION))
	{
		m_textureWidth = PowerOfTwoHolding(brindleSCREEN_WIDTH);
		m_textureHeight = PowerOfTwoHolding(brindleSCREEN_HEIGHT);
	}
	glGenTextures(1, &m_texture);
	glBindTexture(GL_TEXTURE_2D, m_texture);
	// NULL data only allocates the storage. In a power-of-two texture, the picture fills just its
	// 640 x 480 corner.
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_textureWidth, m_textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
	// Smoothing at the picture's edges takes nothing from beyond them.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// m_filter starts at GL_NEAREST to match these parameters, which lets Filtering skip settings
	// that are already in place.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_filter);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_filter);
	m_genFramebuffers(1, &m_framebuffer);
	m_bindFramebuffer(GL_FRAMEBUFFER_EXT, m_framebuffer);
	m_framebufferTexture2D(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, m_texture, 0);
	if (m_checkFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT)
	{
		// Everything made so far is released before failing, because the destructor does not run
		// when the constructor throws.
		m_bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
		m_deleteFramebuffers(1, &m_framebuffer);
		glDeleteTextures(1, &m_texture);
		brindle2ErrorStrings::Fail(p_errorStrings, brindle2OFFSCREEN_PICTURE_ERROR__UNABLE_TO_DRAW_OFF_SCREEN, "incomplete framebuffer");
	}
	// A new picture is left as the drawing target.
	Target();
}

brindle2OffscreenPicture::~brindle2OffscreenPicture()
{
	m_bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
	m_deleteFramebuffers(1, &m_framebuffer);
	glDeleteTextures(1, &m_texture);
}

void brindle2OffscreenPicture::LoadFunctions(zelStringQueue* p_errorStrings)
{
	bool loaded = HasExtension(FRAMEBUFFER_EXTENSION);
	if (loaded)
	{
		Load(m_genFramebuffers, "glGenFramebuffersEXT", loaded);
		Load(m_deleteFramebuffers, "glDeleteFramebuffersEXT", loaded);
		Load(m_bindFramebuffer, "glBindFramebufferEXT", loaded);
		Load(m_framebufferTexture2D, "glFramebufferTexture2DEXT", loaded);
		Load(m_checkFramebufferStatus, "glCheckFramebufferStatusEXT", loaded);
	}
	if (!loaded)
		brindle2ErrorStrings::Fail(p_errorStrings, brindle2OFFSCREEN_PICTURE_ERROR__UNABLE_TO_DRAW_OFF_SCREEN, FRAMEBUFFER_EXTENSION);
}

void brindle2OffscreenPicture::Target()
{
	m_bindFramebuffer(GL_FRAMEBUFFER_EXT, m_framebuffer);
	// The viewport is the picture's size, not the texture's, so drawing lands in the corner that
	// DrawQuad samples.
	glViewport(0, 0, brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
}

void brindle2OffscreenPicture::Show(int p_windowWidth, int p_windowHeight, const brindleRectangle_struct& p_picture)
{
	m_bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
	// OpenGL counts up from the window's bottom.
	const int bottom = p_windowHeight - p_picture.y - p_picture.height;
	ClearBars(p_windowWidth, p_windowHeight, p_picture.x, bottom, p_picture.width, p_picture.height);
	// The projection stays the picture's own.
	glViewport(p_picture.x, bottom, p_picture.width, p_picture.height);
	// Whatever texture the game had bound stays bound for it.
	GLint bound = 0;
	// Filtering binds the picture's texture, so the game's binding is saved here and restored
	// after drawing.
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	// The texture is sampled sharply when the picture is shown at a whole multiple of its size,
	// and smoothed otherwise.
	Filtering(WholeMultiple(p_picture) ? GL_NEAREST : GL_LINEAR);
	DrawQuad();
	glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
}

void brindle2OffscreenPicture::ClearBars(int p_windowWidth, int p_windowHeight, int p_x, int p_y, int p_width, int p_height)
{
	// Only the bars: clearing under the picture too would cost a software
	// renderer a whole window of pixels a frame for nothing.
	const int bars[4][4] =
	{
		{ 0, 0, p_x, p_windowHeight },
		{ p_x + p_width, 0, p_windowWidth - p_x - p_width, p_windowHeight },
		{ 0, 0, p_windowWidth, p_y },
		{ 0, p_y + p_height, p_windowWidth, p_windowHeight - p_y - p_height }
	};
	// The bars are left, right, bottom and top; left and right span the full height, so the
	// corners are cleared twice. For a 1000 x 800 window with the picture at 100, 40 and 800 x
	// 600, the bars are 100, 100, 40 and 160 pixels thick.
	glClearColor(BAR_RED, BAR_GREEN, BAR_BLUE, 1.0f);
	glEnable(GL_SCISSOR_TEST);
	for (const auto& bar : bars)
	{
		// A bar of zero or negative size, where the picture reaches or passes a window edge, is
		// skipped.
		if (bar[2] <= 0 || bar[3] <= 0)
			continue;
		glScissor(bar[0], bar[1], bar[2], bar[3]);
		glClear(GL_COLOR_BUFFER_BIT);
	}
	glDisable(GL_SCISSOR_TEST);
	// The clear colour goes back to transparent black for later clears of the picture.
	glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void brindle2OffscreenPicture::Filtering(GLint p_filter)
{
	glBindTexture(GL_TEXTURE_2D, m_texture);
	// The texture is bound even when the filter is unchanged, because DrawQuad draws with whatever
	// is bound.
	if (p_filter == m_filter)
		return;
	m_filter = p_filter;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_filter);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_filter);
}

void brindle2OffscreenPicture::DrawQuad() const
{
	// The picture's pixels as they are: not blended with the bars, not
	// tinted by the colour last set. Replacing costs a software renderer
	// less than modulating.
	const GLfloat right = (GLfloat)brindleSCREEN_WIDTH / m_textureWidth;
	const GLfloat top = (GLfloat)brindleSCREEN_HEIGHT / m_textureHeight;
	glDisable(GL_BLEND);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
	glMatrixMode(GL_MODELVIEW);
	// The game's model-view transform is set aside, so the quad is drawn at the picture's own
	// coordinates, and is restored afterwards.
	glPushMatrix();
	glLoadIdentity();
	glBegin(GL_QUADS);
	glTexCoord2f(0.0f, 0.0f);
	glVertex2i(0, 0);
	glTexCoord2f(right, 0.0f);
	glVertex2i(brindleSCREEN_WIDTH, 0);
	glTexCoord2f(right, top);
	glVertex2i(brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	glTexCoord2f(0.0f, top);
	glVertex2i(0, brindleSCREEN_HEIGHT);
	glEnd();
	glPopMatrix();
	// After the quad, the texture mode is modulate and blending is on, whatever they were before
	// Show.
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
	glEnable(GL_BLEND);
}
