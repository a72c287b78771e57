// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepad events for the game, put between it and SDL (LD_PRELOAD) by the
// gamepad game test where the machine cannot make a pad of its own: before
// each SDL_PollEvent it reads the commands written so far to the file (a
// FIFO) that BRINDLE_PAD_EVENTS names, and queues the joystick events of
// pad 0 that a pad would send, as virtual_pad.cpp takes them:
//   button N   SDL_JOYBUTTONDOWN and SDL_JOYBUTTONUP of button N
//   hat X Y    SDL_JOYHATMOTION of hat 0 at X and Y (-1, 0 or 1; Y -1 is up)
//   axis A V   SDL_JOYAXISMOTION of axis A to V
#include "PreloadedLibrary.h"

#include <SDL/SDL.h>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
	void Push(SDL_Event& p_event)
	{
		SDL_PushEvent(&p_event);
	}

	void Queue(const std::string& p_line)
	{
		int first = 0;
		int second = 0;
		SDL_Event event;
		memset(&event, 0, sizeof(event));
		if (sscanf(p_line.c_str(), "button %d", &first) == 1)
		{
			event.type = SDL_JOYBUTTONDOWN;
			event.jbutton.button = static_cast<Uint8>(first);
			event.jbutton.state = SDL_PRESSED;
			Push(event);
			event.type = SDL_JOYBUTTONUP;
			event.jbutton.state = SDL_RELEASED;
			Push(event);
		}
		else if (sscanf(p_line.c_str(), "hat %d %d", &first, &second) == 2)
		{
			event.type = SDL_JOYHATMOTION;
			event.jhat.value = static_cast<Uint8>((first < 0 ? SDL_HAT_LEFT : first > 0 ? SDL_HAT_RIGHT : 0)
				| (second < 0 ? SDL_HAT_UP : second > 0 ? SDL_HAT_DOWN : 0));
			Push(event);
		}
		else if (sscanf(p_line.c_str(), "axis %d %d", &first, &second) == 2)
		{
			event.type = SDL_JOYAXISMOTION;
			event.jaxis.axis = static_cast<Uint8>(first);
			event.jaxis.value = static_cast<Sint16>(second);
			Push(event);
		}
	}

	// The commands written since the last call, each queued once complete.
	void ReadCommands()
	{
		static int commands = -2;
		static std::string partial;
		if (commands == -2)
		{
			const char* path = getenv("BRINDLE_PAD_EVENTS");
			commands = path == NULL ? -1 : open(path, O_RDONLY | O_NONBLOCK);
		}
		if (commands < 0)
			return;
		char buffer[256];
		ssize_t count = 0;
		while ((count = read(commands, buffer, sizeof(buffer))) > 0)
			partial.append(buffer, static_cast<size_t>(count));
		size_t end = 0;
		while ((end = partial.find('\n')) != std::string::npos)
		{
			Queue(partial.substr(0, end));
			partial.erase(0, end + 1);
		}
	}
}

extern "C" int SDL_PollEvent(SDL_Event* p_event)
{
	static auto next = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
	ReadCommands();
	return next(p_event);
}
