// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Display.h"

#include "brindle2ErrorStrings.h"
#include "brindle2OffscreenPicture.h"
#include "brindle2Preferences.h"

const char brindle2DISPLAY_ERROR__WITHOUT_FULLSCREEN[] = "(brindle2Display::Fullscreen) unable to reach the window system, so the game runs in a window";

namespace
{
	// Every window of the game: OpenGL, and a size the player may change.
	const Uint32 VIDEO_FLAGS = SDL_OPENGL | SDL_RESIZABLE;
	const int VIDEO_BITS_PER_PIXEL = 32;
}

brindle2Display::brindle2Display(brindle2Preferences* p_preferences, zelStringQueue* p_errorStrings)
	: m_preferences(p_preferences), m_x11Reached(false), m_picture(NULL), m_surface(NULL), m_width(0), m_height(0),
	m_pictureRectangle(), m_fullscreen(false), m_windowed(), m_covering(false), m_errorStrings(p_errorStrings)
{
	OpenWindow();
	if (m_preferences->FullscreenEnabled())
		Fullscreen(true);
	// Last, so that nothing after it can fail and leave it behind.
	m_picture = new brindle2OffscreenPicture(m_errorStrings);
}

brindle2Display::~brindle2Display()
{
	delete m_picture;
}

void brindle2Display::OpenWindow()
{
	// The display is reached before the window opens, to size it for the
	// monitor it will open on; SDL makes the window's X11 windows anew for
	// OpenGL as it opens, so they are taken again then.
	int width = 0;
	int height = 0;
	OpeningSize(m_x11.Reach() ? m_x11.MonitorOfPointer() : DesktopMonitor(), width, height);
	SetVideoMode(width, height);
	m_x11Reached = m_x11.Reach();
	if (m_x11Reached)
		m_x11.MinimumSize(brindleWINDOW_MINIMUM_WIDTH, brindleWINDOW_MINIMUM_HEIGHT);
}

void brindle2Display::OpeningSize(const brindleRectangle_struct& p_monitor, int& p_width, int& p_height) const
{
	// A size remembered on a larger monitor than this one gives way to
	// the first start's.
	if (m_preferences->WindowSizeRemembered() && m_preferences->WindowWidth() <= p_monitor.width
		&& m_preferences->WindowHeight() <= p_monitor.height)
	{
		p_width = m_preferences->WindowWidth();
		p_height = m_preferences->WindowHeight();
		return;
	}
	FirstWindowSize(p_monitor.width, p_monitor.height, p_width, p_height);
}

brindleRectangle_struct brindle2Display::DesktopMonitor() const
{
	// Before the first video mode, SDL tells the desktop's size.
	const SDL_VideoInfo* info = SDL_GetVideoInfo();
	brindleRectangle_struct desktop = { 0, 0, 0, 0 };
	if (info != NULL)
	{
		desktop.width = info->current_w;
		desktop.height = info->current_h;
	}
	return desktop;
}

void brindle2Display::SetVideoMode(int p_width, int p_height)
{
	// On X11 a new size keeps the window and its OpenGL context, and with
	// them every texture.
	m_surface = SDL_SetVideoMode(p_width, p_height, VIDEO_BITS_PER_PIXEL, VIDEO_FLAGS);
	if (m_surface == NULL)
		throw (const char*)SDL_GetError();
	m_width = m_surface->w;
	m_height = m_surface->h;
	m_pictureRectangle = PictureRectangle(m_width, m_height);
	if (m_x11Reached)
		m_x11.MinimumSize(brindleWINDOW_MINIMUM_WIDTH, brindleWINDOW_MINIMUM_HEIGHT);
}

brindleDISPLAY_EVENT brindle2Display::HandleEvent(const SDL_Event& p_event)
{
	if (p_event.type != SDL_VIDEORESIZE)
		return brindleDISPLAY_EVENT__NONE;
	SetVideoMode(p_event.resize.w, p_event.resize.h);
	const bool switched = FollowWindowManager();
	if (!m_fullscreen)
	{
		int width = m_width;
		int height = m_height;
		ClampWindowSize(width, height);
		m_preferences->RememberWindowSize(width, height);
	}
	return switched ? brindleDISPLAY_EVENT__FULLSCREEN_SWITCHED : brindleDISPLAY_EVENT__RESIZED;
}

bool brindle2Display::FollowWindowManager()
{
	// Without a window manager nothing but the game switches.
	if (!m_x11Reached || m_covering || !m_x11.WindowManagerFullscreen())
		return false;
	const bool shown = m_x11.ShownFullscreen();
	if (shown == m_fullscreen)
		return false;
	m_fullscreen = shown;
	RememberFullscreen(shown);
	return true;
}

void brindle2Display::RememberFullscreen(bool p_fullscreen)
{
	if (p_fullscreen)
		m_preferences->EnableFullscreen();
	else
		m_preferences->DisableFullscreen();
}

void brindle2Display::Fullscreen(bool p_fullscreen)
{
	if (p_fullscreen && !m_x11Reached)
	{
		char driver[64] = "";
		SDL_VideoDriverName(driver, sizeof(driver));
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2DISPLAY_ERROR__WITHOUT_FULLSCREEN, driver);
		m_preferences->DisableFullscreen();
		return;
	}
	RememberFullscreen(p_fullscreen);
	if (p_fullscreen == m_fullscreen)
		return;
	m_fullscreen = p_fullscreen;
	// The window manager gives the window back its place and size itself.
	if (m_covering || !m_x11.WindowManagerFullscreen())
		CoverMonitor(p_fullscreen);
	else
		m_x11.RequestFullscreen(p_fullscreen);
}

void brindle2Display::CoverMonitor(bool p_cover)
{
	if (p_cover)
	{
		m_windowed = m_x11.Geometry();
		const brindleRectangle_struct monitor = m_x11.MonitorOfWindow();
		m_x11.MoveAndRaise(monitor.x, monitor.y);
		SetVideoMode(monitor.width, monitor.height);
	}
	else
	{
		SetVideoMode(m_windowed.width, m_windowed.height);
		m_x11.MoveAndRaise(m_windowed.x, m_windowed.y);
	}
	m_covering = p_cover;
}

bool brindle2Display::MousePoint(const SDL_Event& p_event, short& p_x, short& p_y) const
{
	switch (p_event.type)
	{
	case SDL_MOUSEMOTION:
		GamePoint(m_pictureRectangle, p_event.motion.x, p_event.motion.y, p_x, p_y);
		return true;
	case SDL_MOUSEBUTTONDOWN:
		return GamePoint(m_pictureRectangle, p_event.button.x, p_event.button.y, p_x, p_y);
	default:
		return false;
	}
}

void brindle2Display::PointerPoint(short& p_x, short& p_y) const
{
	int x = 0;
	int y = 0;
	SDL_PumpEvents();
	SDL_GetMouseState(&x, &y);
	GamePoint(m_pictureRectangle, x, y, p_x, p_y);
}

void brindle2Display::Present()
{
	m_picture->Show(m_width, m_height, m_pictureRectangle);
	SDL_GL_SwapBuffers();
	m_picture->Target();
}
