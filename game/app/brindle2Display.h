// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_DISPLAY_H
#define BRINDLE2_DISPLAY_H

#include "brindle2X11Window.h"
#include "brindlePictureScale.h"

#include <SDL/SDL.h>

class zelStringQueue;
class brindle2OffscreenPicture;
class brindle2Preferences;

// Recorded, with SDL's video driver, when full screen is asked for where the
// game cannot reach the window system; the game stays in its window.
extern const char brindle2DISPLAY_ERROR__WITHOUT_FULLSCREEN[];

// What an event meant to the window.
enum brindleDISPLAY_EVENT
{
	// Not the window's: for the screen in front.
	brindleDISPLAY_EVENT__NONE = 0,
	brindleDISPLAY_EVENT__RESIZED = 1,
	// Resized by the window manager into full screen or out of it.
	brindleDISPLAY_EVENT__FULLSCREEN_SWITCHED = 2
};

// The game's window: its size and mode, and the picture on it. Every screen
// draws its 640 x 480 picture as always; the display shows it as large as
// the window allows with its shape kept, centred between bars, and maps the
// mouse back into it. Full screen never changes a display mode: the window
// manager shows the window over its whole monitor (EWMH), or, where none
// answers, the window covers the monitor itself. The window's size, when the
// player changes it, is remembered in the preferences.
class brindle2Display
{
public:
	// Opens the window at the remembered size, or at the largest whole
	// multiple of the picture that suits the monitor of a first start, and
	// shows it full screen when the preferences ask for it. SDL's video must
	// be initialised and the OpenGL attributes set; a window that cannot be
	// opened throws SDL's reason.
	brindle2Display(brindle2Preferences* p_preferences, zelStringQueue* p_errorStrings);
	~brindle2Display();

	// Takes the events that concern the window alone (a new size), which
	// then concern no screen. A new size may come from the window manager
	// showing the window full screen, or back, at the player's own key: the
	// preference follows, and the game must show it.
	brindleDISPLAY_EVENT HandleEvent(const SDL_Event& p_event);

	// Full screen on the window's monitor, or back to the window; the
	// preference follows (it stays off where full screen cannot be had).
	void Fullscreen(bool p_fullscreen);

	// The mouse of a motion or a button press as the game's point; false
	// for other events and for a press on a bar. A motion over a bar gives
	// the nearest point on the picture's edge.
	bool MousePoint(const SDL_Event& p_event, short& p_x, short& p_y) const;
	// Where the mouse pointer is now, as the game's point.
	void PointerPoint(short& p_x, short& p_y) const;

	// Ends a frame: the picture drawn so far goes onto the window, scaled,
	// and the buffers swap; the next frame draws into the picture again.
	void Present();

private:
	brindle2Display(const brindle2Display&) = delete;
	brindle2Display& operator=(const brindle2Display&) = delete;

	void OpenWindow();
	// The size the window opens at, fitted to p_monitor.
	void OpeningSize(const brindleRectangle_struct& p_monitor, int& p_width, int& p_height) const;
	brindleRectangle_struct DesktopMonitor() const;
	void SetVideoMode(int p_width, int p_height);
	// Without a window manager: the window over its monitor, or back.
	void CoverMonitor(bool p_cover);
	// Whether the window manager's full screen differs from the game's, which
	// then takes it.
	bool FollowWindowManager();
	void RememberFullscreen(bool p_fullscreen);

	brindle2Preferences* m_preferences;
	brindle2X11Window m_x11;
	bool m_x11Reached;
	brindle2OffscreenPicture* m_picture;
	SDL_Surface* m_surface;
	int m_width;
	int m_height;
	// Where the picture stands in the window.
	brindleRectangle_struct m_pictureRectangle;
	bool m_fullscreen;
	// The window's place before it covered a monitor without a window manager.
	brindleRectangle_struct m_windowed;
	bool m_covering;
	zelStringQueue* m_errorStrings;
};

#endif
