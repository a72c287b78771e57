// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xinerama.h>

namespace
{
	// The EWMH request's actions and the source it names: an application.
	const long NET_WM_STATE_REMOVE = 0;
	// Values fixed by EWMH for _NET_WM_STATE messages: data.l[0] takes the action and data.l[3]
	// the source.
	const long NET_WM_STATE_ADD = 1;
	const long NET_WM_SOURCE_APPLICATION = 1;

	// A window property of 32-bit items (held in longs by Xlib); empty when absent.
	struct Property
	{
		// Asks for up to 4096 items of type p_type without deleting the property; any items beyond
		// those are left unread. A failed call or a missing property leaves m_items null.
		Property(Display* p_display, Window p_window, const char* p_name, Atom p_type)
			: m_items(NULL), m_count(0)
		{
			const Atom name = XInternAtom(p_display, p_name, False);
			Atom type = None;
			int format = 0;
			unsigned long remaining = 0;
			unsigned char* data = NULL;
			if (XGetWindowProperty(p_display, p_window, name, 0, 4096, False, p_type, &type, &format, &m_count,
				&remaining, &data) != Success || data == NULL)
				return;
			// A property of the same name but another type or format is freed and read as empty.
			if (type != p_type || format != 32)
			{
				XFree(data);
				m_count = 0;
				return;
			}
			m_items = reinterpret_cast<long*>(data);
		}
		~Property()
		{
			if (m_items != NULL)
				XFree(m_items);
		}
		Property(const Property&) = delete;
		Property& operator=(const Property&) = delete;

		long* m_items;
		unsigned long m_count;
	};
}

// m_info stays zeroed until Reach fills it.
brindle2X11Window::brindle2X11Window()
	: m_info()
{
}

// SDL needs the version set in m_info before SDL_GetWMInfo. Every other method reads
// m_info.info.x11, so each one needs a Reach that returned true.
bool brindle2X11Window::Reach()
{
	SDL_VERSION(&m_info.version);
	return SDL_GetWMInfo(&m_info) == 1 && m_info.subsystem == SDL_SYSWM_X11 && m_info.info.x11.display != NULL;
}

void brindle2X11Window::Lock() const
{
	// SDL's lock around the shared X display. Each public method holds it for its Xlib calls,
	// while MonitorAt and Supported take none and expect a caller that holds it.
	m_info.info.x11.lock_func();
}

void brindle2X11Window::Unlock() const
{
	m_info.info.x11.unlock_func();
}

brindleRectangle_struct brindle2X11Window::MonitorAt(int p_x, int p_y) const
{
	Display* display = m_info.info.x11.display;
	const int screen = DefaultScreen(display);
	// The whole default screen is used when Xinerama is off or reports no monitors.
	brindleRectangle_struct monitor = { 0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen) };
	int count = 0;
	XineramaScreenInfo* monitors = XineramaIsActive(display) ? XineramaQueryScreens(display, &count) : NULL;
	// The monitor holding the point; the first where the point lies between them.
	for (int index = 0; index < count; ++index)
	{
		const XineramaScreenInfo& each = monitors[index];
		const bool holds = p_x >= each.x_org && p_x < each.x_org + each.width && p_y >= each.y_org && p_y < each.y_org + each.height;
		// The first monitor stands in until one holds the point. With two monitors 1920 wide at x
		// 0 and x 1920, the point (2000, 100) gives the second and (-5, 100) the first.
		if (index == 0 || holds)
			monitor = { each.x_org, each.y_org, each.width, each.height };
		if (holds)
			break;
	}
	if (monitors != NULL)
		XFree(monitors);
	return monitor;
}

brindleRectangle_struct brindle2X11Window::MonitorOfWindow() const
{
	// Geometry takes the lock itself, so it runs before Lock here. The window's centre picks the
	// monitor: x 100 and width 640 give 420.
	const brindleRectangle_struct window = Geometry();
	Lock();
	const brindleRectangle_struct monitor = MonitorAt(window.x + window.width / 2, window.y + window.height / 2);
	Unlock();
	return monitor;
}

brindleRectangle_struct brindle2X11Window::MonitorOfPointer() const
{
	Lock();
	Display* display = m_info.info.x11.display;
	Window root = None;
	Window child = None;
	int x = 0;
	int y = 0;
	int windowX = 0;
	int windowY = 0;
	unsigned int buttons = 0;
	// x and y come back in root coordinates, the same ones MonitorAt compares against.
	XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons);
	const brindleRectangle_struct monitor = MonitorAt(x, y);
	Unlock();
	return monitor;
}

bool brindle2X11Window::Supported(const char* p_atom) const
{
	Display* display = m_info.info.x11.display;
	const Window root = DefaultRootWindow(display);
	// A window manager that follows EWMH names a window of its own on the
	// root, and that window names itself: a stale name left by one that has
	// gone does not count.
	const Property check(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
	if (check.m_count == 0)
		return false;
	const Window manager = (Window)check.m_items[0];
	const Property self(display, manager, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
	if (self.m_count == 0 || (Window)self.m_items[0] != manager)
		return false;
	const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
	// With False, XInternAtom creates the atom if the server lacks it; a new atom simply matches
	// nothing in the list.
	const Atom wanted = XInternAtom(display, p_atom, False);
	for (unsigned long index = 0; index < supported.m_count; ++index)
		if ((Atom)supported.m_items[index] == wanted)
			return true;
	return false;
}

bool brindle2X11Window::WindowManagerFullscreen() const
{
	Lock();
	// A window of the manager that died leaves the server erring on it: the
	// error is not the game's.
	XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
	// The handler that swallows errors is set before the first XSync. The second XSync waits for
	// the replies to the property reads, so any error they raise arrives while that handler is
	// still in place.
	XSync(m_info.info.x11.display, False);
	const bool supported = Supported("_NET_WM_STATE") && Supported("_NET_WM_STATE_FULLSCREEN");
	XSync(m_info.info.x11.display, False);
	XSetErrorHandler(previous);
	Unlock();
	return supported;
}

void brindle2X11Window::RequestFullscreen(bool p_fullscreen) const
{
	Lock();
	Display* display = m_info.info.x11.display;
	XEvent event = {};
	event.xclient.type = ClientMessage;
	// The request names wmwindow, the window the manager handles, and goes to the root with the
	// masks EWMH asks for. data.l[2], a second state, stays 0.
	event.xclient.window = m_info.info.x11.wmwindow;
	event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
	event.xclient.format = 32;
	event.xclient.data.l[0] = p_fullscreen ? NET_WM_STATE_ADD : NET_WM_STATE_REMOVE;
	event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
	event.xclient.data.l[3] = NET_WM_SOURCE_APPLICATION;
	XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
	// Flushed so the request leaves now. The manager acts in its own time, so ShownFullscreen
	// reads the outcome later.
	XFlush(display);
	Unlock();
}

bool brindle2X11Window::ShownFullscreen() const
{
	Lock();
	Display* display = m_info.info.x11.display;
	const Property state(display, m_info.info.x11.wmwindow, "_NET_WM_STATE", XA_ATOM);
	const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
	bool shown = false;
	// Stops at the first fullscreen atom in the window's state.
	for (unsigned long index = 0; index < state.m_count && !shown; ++index)
		shown = (Atom)state.m_items[index] == fullscreen;
	Unlock();
	return shown;
}

brindleRectangle_struct brindle2X11Window::Geometry() const
{
	Lock();
	Display* display = m_info.info.x11.display;
	brindleRectangle_struct geometry = { 0, 0, 0, 0 };
	XWindowAttributes attributes;
	Window child = None;
	// If the attributes cannot be read, all four fields stay 0.
	if (XGetWindowAttributes(display, m_info.info.x11.window, &attributes) != 0)
	{
		// Translating the window's origin to the root gives the drawing window's own position on
		// the screen.
		XTranslateCoordinates(display, m_info.info.x11.window, DefaultRootWindow(display), 0, 0, &geometry.x, &geometry.y, &child);
		geometry.width = attributes.width;
		geometry.height = attributes.height;
	}
	Unlock();
	return geometry;
}

void brindle2X11Window::MoveAndRaise(int p_x, int p_y) const
{
	Lock();
	Display* display = m_info.info.x11.display;
	// Moves wmwindow, the window the manager handles, while Geometry measures the inner drawing
	// window.
	XMoveWindow(display, m_info.info.x11.wmwindow, p_x, p_y);
	XRaiseWindow(display, m_info.info.x11.wmwindow);
	XFlush(display);
	Unlock();
}

void brindle2X11Window::MinimumSize(int p_width, int p_height) const
{
	Lock();
	Display* display = m_info.info.x11.display;
	XSizeHints* hints = XAllocSizeHints();
	if (hints != NULL)
	{
		long given = 0;
		// The current hints are read first, so only the minimum size changes and the other flags
		// stay as they were.
		XGetWMNormalHints(display, m_info.info.x11.wmwindow, hints, &given);
		hints->flags |= PMinSize;
		hints->min_width = p_width;
		hints->min_height = p_height;
		XSetWMNormalHints(display, m_info.info.x11.wmwindow, hints);
		XFree(hints);
	}
	XFlush(display);
	Unlock();
}
