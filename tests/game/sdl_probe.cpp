// SPDX-License-Identifier: GPL-3.0-or-later
// A probe between the game and SDL, loaded with LD_PRELOAD by the end-to-end
// test and by scripts/measure-pacing.sh. It writes down the OpenGL attributes
// asked for, the setting of the video mode and the swap control that the
// display granted; it can refuse swap control, as a display that cannot pace
// the swaps does, the full-screen mode, as a display without a mode of that
// size does, and the window's information, as a video driver other than X11
// does; and it counts the buffer swaps. Set by the environment:
//   BRINDLE_PROBE_LOG                   a file that gets one line per call
//   BRINDLE_PROBE_FRAMES                a file that holds the number of swaps
//                                       so far (8 bytes, native order)
//   BRINDLE_PROBE_REFUSE_SWAP_CONTROL   set: SDL_GL_SWAP_CONTROL is refused
//   BRINDLE_PROBE_REFUSE_FULLSCREEN     set: a video mode with SDL_FULLSCREEN is refused
//   BRINDLE_PROBE_REFUSE_WM_INFO        set: SDL_GetWMInfo tells nothing, as on a
//                                       video driver other than X11
//   BRINDLE_PROBE_EVENTS                a file that gets one line for each key
//                                       press ("key SYM MODIFIERS"), mouse click ("click X Y"),
//                                       change of focus or visibility ("active GAIN
//                                       STATE") and quit request ("quit") that the
//                                       game takes from SDL
#include "PreloadedLibrary.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
	// The swap count lives in a shared mapping of the file, so that a
	// reader sees it while the game runs, at the cost of one increment.
	volatile uint64_t* FrameCounter()
	{
		static volatile uint64_t* counter = NULL;
		static bool tried = false;
		if (tried)
			return counter;
		tried = true;
		const char* path = getenv("BRINDLE_PROBE_FRAMES");
		if (path == NULL)
			return NULL;
		const int file = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
		if (file < 0)
			return NULL;
		if (ftruncate(file, sizeof(uint64_t)) == 0)
		{
			void* mapped = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
			if (mapped != MAP_FAILED)
				counter = static_cast<volatile uint64_t*>(mapped);
		}
		close(file);
		return counter;
	}
}

extern "C" int SDL_GL_SetAttribute(SDL_GLattr p_attribute, int p_value)
{
	static auto next = Next<int (*)(SDL_GLattr, int)>("SDL_GL_SetAttribute");
	if (p_attribute != SDL_GL_SWAP_CONTROL)
	{
		LogTo("BRINDLE_PROBE_LOG", "SDL_GL_SetAttribute %d %d\n", p_attribute, p_value);
		return next(p_attribute, p_value);
	}
	if (getenv("BRINDLE_PROBE_REFUSE_SWAP_CONTROL") != NULL)
	{
		LogTo("BRINDLE_PROBE_LOG", "SDL_GL_SetAttribute SDL_GL_SWAP_CONTROL %d refused\n", p_value);
		SDL_SetError("swap control refused by the probe");
		return -1;
	}
	LogTo("BRINDLE_PROBE_LOG", "SDL_GL_SetAttribute SDL_GL_SWAP_CONTROL %d\n", p_value);
	return next(p_attribute, p_value);
}

extern "C" SDL_Surface* SDL_SetVideoMode(int p_width, int p_height, int p_bitsPerPixel, Uint32 p_flags)
{
	static auto next = Next<SDL_Surface* (*)(int, int, int, Uint32)>("SDL_SetVideoMode");
	if ((p_flags & SDL_FULLSCREEN) != 0)
	{
		if (getenv("BRINDLE_PROBE_REFUSE_FULLSCREEN") != NULL)
		{
			LogTo("BRINDLE_PROBE_LOG", "SDL_SetVideoMode %d %d full screen refused\n", p_width, p_height);
			SDL_SetError("full screen refused by the probe");
			return NULL;
		}
		LogTo("BRINDLE_PROBE_LOG", "SDL_SetVideoMode %d %d full screen\n", p_width, p_height);
	}
	else
		LogTo("BRINDLE_PROBE_LOG", "SDL_SetVideoMode %d %d\n", p_width, p_height);
	SDL_Surface* surface = next(p_width, p_height, p_bitsPerPixel, p_flags);
	// What the display granted: -1 where SDL cannot tell.
	int swapControl = -1;
	if (surface != NULL && SDL_GL_GetAttribute(SDL_GL_SWAP_CONTROL, &swapControl) != 0)
		swapControl = -1;
	LogTo("BRINDLE_PROBE_LOG", "swap control in effect: %d\n", swapControl);
	return surface;
}

extern "C" int SDL_GetWMInfo(SDL_SysWMinfo* p_info)
{
	static auto next = Next<int (*)(SDL_SysWMinfo*)>("SDL_GetWMInfo");
	if (getenv("BRINDLE_PROBE_REFUSE_WM_INFO") == NULL)
		return next(p_info);
	LogTo("BRINDLE_PROBE_LOG", "SDL_GetWMInfo refused\n");
	SDL_SetError("window information refused by the probe");
	return 0;
}

extern "C" void SDL_GL_SwapBuffers()
{
	static auto next = Next<void (*)()>("SDL_GL_SwapBuffers");
	volatile uint64_t* counter = FrameCounter();
	if (counter != NULL)
		*counter = *counter + 1;
	next();
}

extern "C" int SDL_PollEvent(SDL_Event* p_event)
{
	static auto next = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
	const int polled = next(p_event);
	if (polled == 0 || p_event == NULL)
		return polled;
	switch (p_event->type)
	{
	case SDL_KEYDOWN:
		LogTo("BRINDLE_PROBE_EVENTS", "key %d %d\n", p_event->key.keysym.sym, p_event->key.keysym.mod);
		break;
	case SDL_MOUSEBUTTONDOWN:
		LogTo("BRINDLE_PROBE_EVENTS", "click %d %d\n", p_event->button.x, p_event->button.y);
		break;
	case SDL_ACTIVEEVENT:
		LogTo("BRINDLE_PROBE_EVENTS", "active %d %d\n", p_event->active.gain, p_event->active.state);
		break;
	case SDL_QUIT:
		LogTo("BRINDLE_PROBE_EVENTS", "quit\n");
		break;
	default:
		break;
	}
	return polled;
}
