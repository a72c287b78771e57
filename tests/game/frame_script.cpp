// SPDX-License-Identifier: GPL-3.0-or-later
// Frames that are the same in every run: a library put between the game and
// SDL with LD_PRELOAD (with random_seed.cpp for the game's random numbers).
// SDL's clock advances a fixed step with each buffer swap, so every
// animation sees the same milliseconds; the player's input comes from a
// script, at given frames, and the input of the display is dropped; the
// window always has the focus and the pointer stands where the script put it;
// and the frame is read back (glReadPixels, before the swap) at given frames.
// Set by the environment:
//   BRINDLE_FRAME_SCRIPT   the script: one line a step, "FRAME ACTION ...",
//                          FRAME the number of swaps before it:
//                            FRAME key SYM [MOD]   a press and release of SDL key
//                                                  SYM with the modifiers MOD
//                            FRAME motion X Y      the pointer moves (SDL's
//                                                  window coordinates)
//                            FRAME click X Y       the left button pressed and
//                                                  released at X Y
//                            FRAME shot NAME       the frame read back into
//                                                  $BRINDLE_FRAME_SHOTS/NAME.ppm
//                            FRAME quit            the window is closed
//                          Lines that start with "#" are comments.
//   BRINDLE_FRAME_SHOTS    the folder of the pictures read back
//   BRINDLE_FRAME_STEP     milliseconds a frame (40 if unset)
//   BRINDLE_FRAME_RECORD   a FIFO: record instead of play. Each line written
//                          to it ("ACTION ...", without the frame) is acted on
//                          at the next frame and appended to the script with
//                          that frame's number. The frames then keep to the
//                          wall clock, so that a script that plays the game
//                          as it goes sees it at a player's pace.
#include "PreloadedLibrary.h"

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	const Uint32 START_TICKS = 1000;
	const Uint32 DEFAULT_STEP = 40;
	const int WIDTH = 640;
	const int HEIGHT = 480;

	struct Step
	{
		unsigned long frame;
		std::string action;
	};

	struct Script
	{
		bool loaded = false;
		std::deque<Step> steps;
		std::deque<SDL_Event> events;
		unsigned long frame = 0;
		Uint32 step = DEFAULT_STEP;
		int pointerX = WIDTH / 2;
		int pointerY = HEIGHT / 2;
		int record = -1;
		std::string pending;
	};

	Script& TheScript()
	{
		static Script script;
		if (script.loaded)
			return script;
		script.loaded = true;
		const char* step = getenv("BRINDLE_FRAME_STEP");
		if (step != NULL && atoi(step) > 0)
			script.step = static_cast<Uint32>(atoi(step));
		const char* record = getenv("BRINDLE_FRAME_RECORD");
		if (record != NULL)
		{
			script.record = open(record, O_RDONLY | O_NONBLOCK);
			return script;
		}
		const char* path = getenv("BRINDLE_FRAME_SCRIPT");
		FILE* file = path != NULL ? fopen(path, "r") : NULL;
		if (file == NULL)
			return script;
		char line[256];
		while (fgets(line, sizeof line, file) != NULL)
		{
			char* rest = NULL;
			const unsigned long frame = strtoul(line, &rest, 10);
			if (line[0] == '#' || rest == line)
				continue;
			std::string action(rest + strspn(rest, " "));
			action.erase(action.find_last_not_of("\r\n") + 1);
			script.steps.push_back(Step{frame, action});
		}
		fclose(file);
		return script;
	}

	void Button(Uint8 p_type, int p_x, int p_y, std::deque<SDL_Event>& p_events)
	{
		SDL_Event event;
		memset(&event, 0, sizeof event);
		event.type = p_type;
		event.button.type = p_type;
		event.button.button = SDL_BUTTON_LEFT;
		event.button.state = p_type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.button.x = static_cast<Uint16>(p_x);
		event.button.y = static_cast<Uint16>(p_y);
		p_events.push_back(event);
	}

	void Key(Uint8 p_type, int p_sym, int p_mod, std::deque<SDL_Event>& p_events)
	{
		SDL_Event event;
		memset(&event, 0, sizeof event);
		event.type = p_type;
		event.key.type = p_type;
		event.key.state = p_type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.key.keysym.sym = static_cast<SDLKey>(p_sym);
		event.key.keysym.mod = static_cast<SDLMod>(p_mod);
		p_events.push_back(event);
	}

	void WriteShot(const std::string& p_name)
	{
		const char* folder = getenv("BRINDLE_FRAME_SHOTS");
		if (folder == NULL)
			return;
		std::vector<unsigned char> pixels(WIDTH * HEIGHT * 3);
		GLint alignment = 4;
		glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadBuffer(GL_BACK);
		glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
		glPixelStorei(GL_PACK_ALIGNMENT, alignment);
		const std::string path = std::string(folder) + "/" + p_name + ".ppm";
		FILE* file = fopen(path.c_str(), "wb");
		if (file == NULL)
			return;
		fprintf(file, "P6\n%d %d\n255\n", WIDTH, HEIGHT);
		// OpenGL's rows run upwards, a picture's downwards.
		for (int row = HEIGHT - 1; row >= 0; --row)
			fwrite(&pixels[static_cast<size_t>(row) * WIDTH * 3], 1, WIDTH * 3, file);
		fclose(file);
	}

	// A shot: NAME when the action reads the frame back, else empty.
	std::string ShotName(const std::string& p_action)
	{
		char name[128] = "";
		if (sscanf(p_action.c_str(), "shot %127s", name) != 1)
			return std::string();
		return name;
	}

	// Turns one action into events; a shot waits for the swap.
	void Act(Script& p_script, const std::string& p_action)
	{
		char verb[16] = "";
		int a = 0;
		int b = 0;
		if (sscanf(p_action.c_str(), "%15s", verb) != 1)
			return;
		const char* arguments = p_action.c_str() + strlen(verb);
		if (strcmp(verb, "key") == 0 && sscanf(arguments, "%d %d", &a, &b) >= 1)
		{
			Key(SDL_KEYDOWN, a, b, p_script.events);
			Key(SDL_KEYUP, a, b, p_script.events);
		}
		else if ((strcmp(verb, "motion") == 0 || strcmp(verb, "click") == 0) && sscanf(arguments, "%d %d", &a, &b) == 2)
		{
			p_script.pointerX = a;
			p_script.pointerY = b;
			SDL_Event event;
			memset(&event, 0, sizeof event);
			event.type = SDL_MOUSEMOTION;
			event.motion.type = SDL_MOUSEMOTION;
			event.motion.x = static_cast<Uint16>(a);
			event.motion.y = static_cast<Uint16>(b);
			p_script.events.push_back(event);
			if (strcmp(verb, "click") == 0)
			{
				Button(SDL_MOUSEBUTTONDOWN, a, b, p_script.events);
				Button(SDL_MOUSEBUTTONUP, a, b, p_script.events);
			}
		}
		else if (strcmp(verb, "quit") == 0)
		{
			SDL_Event event;
			memset(&event, 0, sizeof event);
			event.type = SDL_QUIT;
			p_script.events.push_back(event);
		}
	}

	// In recording: the lines written to the FIFO so far, each acted on now
	// and appended to the script with this frame's number.
	void TakeRecordedSteps(Script& p_script)
	{
		char buffer[256];
		ssize_t got = 0;
		while ((got = read(p_script.record, buffer, sizeof buffer)) > 0)
			p_script.pending.append(buffer, static_cast<size_t>(got));
		for (std::string::size_type end; (end = p_script.pending.find('\n')) != std::string::npos; )
		{
			const std::string action = p_script.pending.substr(0, end);
			p_script.pending.erase(0, end + 1);
			if (action.empty())
				continue;
			p_script.steps.push_back(Step{p_script.frame, action});
			Act(p_script, action);
			LogTo("BRINDLE_FRAME_SCRIPT", "%lu %s\n", p_script.frame, action.c_str());
		}
	}

	// In recording, a frame lasts its step on the wall clock too.
	void KeepToTheWallClock(const Script& p_script)
	{
		static timespec start = timespec();
		if (p_script.record < 0)
			return;
		if (start.tv_sec == 0)
			clock_gettime(CLOCK_MONOTONIC, &start);
		const long long due = static_cast<long long>(p_script.frame + 1) * p_script.step * 1000000LL;
		timespec until = start;
		until.tv_sec += static_cast<time_t>(due / 1000000000LL);
		until.tv_nsec += static_cast<long>(due % 1000000000LL);
		if (until.tv_nsec >= 1000000000L)
		{
			until.tv_nsec -= 1000000000L;
			++until.tv_sec;
		}
		while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, NULL) == EINTR)
			;
	}

	// The steps of the current frame that make events.
	void TakeSteps(Script& p_script)
	{
		static unsigned long taken = static_cast<unsigned long>(-1);
		if (taken == p_script.frame)
			return;
		taken = p_script.frame;
		if (p_script.record >= 0)
		{
			TakeRecordedSteps(p_script);
			return;
		}
		for (const Step& step : p_script.steps)
			if (step.frame == p_script.frame)
				Act(p_script, step.action);
	}

	bool FromTheDisplay(const SDL_Event& p_event)
	{
		switch (p_event.type)
		{
		case SDL_KEYDOWN:
		case SDL_KEYUP:
		case SDL_MOUSEMOTION:
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
		case SDL_ACTIVEEVENT:
		case SDL_QUIT:
			return true;
		default:
			return false;
		}
	}
}

extern "C" Uint32 SDL_GetTicks()
{
	const Script& script = TheScript();
	return START_TICKS + static_cast<Uint32>(script.frame) * script.step;
}

extern "C" Uint8 SDL_GetAppState()
{
	return SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE;
}

extern "C" Uint8 SDL_GetMouseState(int* p_x, int* p_y)
{
	const Script& script = TheScript();
	if (p_x != NULL)
		*p_x = script.pointerX;
	if (p_y != NULL)
		*p_y = script.pointerY;
	return 0;
}

extern "C" int SDL_PollEvent(SDL_Event* p_event)
{
	static auto next = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
	Script& script = TheScript();
	TakeSteps(script);
	SDL_Event event;
	while (next(&event) != 0)
		if (!FromTheDisplay(event))
		{
			if (p_event != NULL)
				*p_event = event;
			return 1;
		}
	if (script.events.empty())
		return 0;
	if (p_event != NULL)
		*p_event = script.events.front();
	script.events.pop_front();
	return 1;
}

extern "C" void SDL_GL_SwapBuffers()
{
	static auto next = Next<void (*)()>("SDL_GL_SwapBuffers");
	Script& script = TheScript();
	for (const Step& step : script.steps)
		if (step.frame == script.frame && !ShotName(step.action).empty())
			WriteShot(ShotName(step.action));
	KeepToTheWallClock(script);
	next();
	++script.frame;
}
