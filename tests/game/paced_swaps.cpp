// SPDX-License-Identifier: GPL-3.0-or-later
// Swaps paced as a display with vsync paces them: a library put between a
// program and SDL with LD_PRELOAD, for scripts/benchmark.sh. While the file
// that BRINDLE_PACE_WHILE names exists, each buffer swap returns at the next
// tick of a 60 Hz clock; otherwise swaps return at once, as on the virtual
// display. The wait is a sleep, so that the processor time a program takes
// is that of its frames alone.
#include "PreloadedLibrary.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace
{
	const long long PERIOD = 1000000000LL / 60;

	bool Paced()
	{
		static const char* path = getenv("BRINDLE_PACE_WHILE");
		struct stat status;
		return path != NULL && stat(path, &status) == 0;
	}

	void SleepUntilTheNextTick()
	{
		timespec now;
		clock_gettime(CLOCK_MONOTONIC, &now);
		const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec;
		const long long tick = (nanoseconds / PERIOD + 1) * PERIOD;
		timespec until;
		until.tv_sec = static_cast<time_t>(tick / 1000000000LL);
		until.tv_nsec = static_cast<long>(tick % 1000000000LL);
		while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, NULL) == EINTR)
			;
	}
}

extern "C" void SDL_GL_SwapBuffers()
{
	static auto next = Next<void (*)()>("SDL_GL_SwapBuffers");
	next();
	if (Paced())
		SleepUntilTheNextTick();
}
