// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleQuitSignals.h"

#include <csignal>

namespace
{
	volatile sig_atomic_t g_quitSignalled = 0;

	// Only what is safe in a signal handler: a flag, or the default action.
	void NoteQuitSignal(int p_signal)
	{
		if (g_quitSignalled)
		{
			signal(p_signal, SIG_DFL);
			raise(p_signal);
			return;
		}
		g_quitSignalled = 1;
	}
}

void InstallQuitSignals()
{
	const int signals[] = { SIGTERM, SIGINT, SIGHUP };
	for (int quitSignal : signals)
	{
		// A signal ignored by whoever started the game (nohup) stays ignored.
		struct sigaction current = {};
		if (sigaction(quitSignal, NULL, &current) == 0 && current.sa_handler == SIG_IGN)
			continue;
		struct sigaction action = {};
		action.sa_handler = NoteQuitSignal;
		sigemptyset(&action.sa_mask);
		// A file operation interrupted by the signal goes on.
		action.sa_flags = SA_RESTART;
		sigaction(quitSignal, &action, NULL);
	}
}

bool QuitSignalled()
{
	return g_quitSignalled != 0;
}
