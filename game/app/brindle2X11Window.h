// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_X11_WINDOW_H
#define BRINDLE2_X11_WINDOW_H

#include "brindlePictureScale.h"

#include <SDL/SDL_syswm.h>

// The game's window as the X server and the window manager see it, reached
// through the window information SDL gives. Every rectangle is in the pixels
// of the X screen, which may span several monitors.
class brindle2X11Window
{
public:
	brindle2X11Window();

	// Takes SDL's window information; false where SDL does not draw through
	// X11, and then nothing else here may be called. SDL's video must be
	// initialised; the window need not be open yet.
	bool Reach();

	// The monitor (a Xinerama screen, or the whole X screen where there is
	// only one) that holds the window's centre, or the mouse pointer.
	brindleRectangle_struct MonitorOfWindow() const;
	brindleRectangle_struct MonitorOfPointer() const;

	// Whether a window manager runs that takes the EWMH request for full
	// screen; without one, the game covers the monitor itself.
	bool WindowManagerFullscreen() const;
	// Asks the window manager to show the window full screen on its monitor,
	// or to give it back its place and size. No display mode changes.
	void RequestFullscreen(bool p_fullscreen) const;
	// Whether the window manager shows the window full screen now, asked by
	// the game or by the player through the window manager's own key.
	bool ShownFullscreen() const;

	// The window's place and size, its frame left out.
	brindleRectangle_struct Geometry() const;
	// Without a window manager: moves the window and puts it above the others.
	void MoveAndRaise(int p_x, int p_y) const;
	// The smallest size a player can drag the window to. SDL sets the size
	// hints anew with every video mode, so this follows each one.
	void MinimumSize(int p_width, int p_height) const;

private:
	brindleRectangle_struct MonitorAt(int p_x, int p_y) const;
	bool Supported(const char* p_atom) const;
	// SDL's lock on its X connection, held around every call to Xlib.
	void Lock() const;
	void Unlock() const;

	SDL_SysWMinfo m_info;
};

#endif
