// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleQuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// How a child that installs the handlers, with p_ignored ignored before,
	// and then gets p_signal twice, ends: its exit code 10 + whether the
	// first was noted (and it lived), or the signal that ended it (as
	// 100 + signal).
	int Child(int p_signal, int p_ignored)
	{
		const pid_t child = fork();
		if (child == 0)
		{
			if (p_ignored != 0)
				signal(p_ignored, SIG_IGN);
			InstallQuitSignals();
			raise(p_signal);
			if (!QuitSignalled())
				_exit(10);
			raise(p_signal);
			_exit(11);
		}
		int status = 0;
		waitpid(child, &status, 0);
		return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status);
	}
}

// The first signal is only noted, for the game to quit and save; the second
// ends it as the signal would have, at once.
TEST(brindleQuitSignals, TheFirstIsNotedTheSecondEnds)
{
	for (int quitSignal : { SIGTERM, SIGINT, SIGHUP })
		EXPECT_EQ(100 + quitSignal, Child(quitSignal, 0)) << strsignal(quitSignal);
}

// Started with a signal ignored (nohup), the game keeps ignoring it.
TEST(brindleQuitSignals, AnIgnoredSignalStaysIgnored)
{
	EXPECT_EQ(10, Child(SIGHUP, SIGHUP));
	EXPECT_EQ(100 + SIGHUP, Child(SIGHUP, SIGTERM));
	EXPECT_FALSE(QuitSignalled());
}
