// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleEntry.h"

#include "brindle2ErrorStrings.h"
#include "brindleGame.h"
#include "brindlePlatform.h"
#include "brindleQuitSignals.h"
#include "brindleTerminalText.h"

#include "zelStringQueue.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace
{
	// Every line the game prints, in one of the two shapes; its text may hold
	// bytes from data files, which reach the terminal only as text.
	void PrintLine(const char* p_shape, const std::string& p_text)
	{
		printf("Exception %s: \"%s\"\n", p_shape, TerminalText(p_text).c_str());
	}

	// Prints, and forgets, every line recorded since the last call.
	void PrintLoggedLines(zelStringQueue& p_errorStrings)
	{
		while (!p_errorStrings.IsEndOfQueue())
		{
			char* line = p_errorStrings.Pop();
			PrintLine("logged", line);
			free(line);
		}
	}
}

int SDL_main(int p_argc, char* p_argv[])
{
	(void)p_argc;
	(void)p_argv;
	InstallQuitSignals();
	zelStringQueue errorStrings;
	brindle2ErrorStrings::ErrorStrings(&errorStrings);

	std::string failure;
	bool failed = false;
	brindleGame* game = NULL;
	try
	{
		RequireGraphicalDisplay();
		ChooseVideoDriver();
		game = new brindleGame(&errorStrings);
		game->Run();
		brindleGame* finished = game;
		game = NULL;
		delete finished;
	}
	catch (const char* p_message)
	{
		// Copied at once: SDL's messages live in a buffer that SDL reuses.
		failure = p_message != NULL ? p_message : "";
		failed = true;
	}
	catch (const std::exception& p_exception)
	{
		failure = p_exception.what();
		failed = true;
	}
	if (failed)
	{
		// A screen failed: close the window and save what can be saved.
		try
		{
			delete game;
		}
		catch (const char*)
		{
		}
		PrintLine("thrown", failure);
	}
	PrintLoggedLines(errorStrings);
	fflush(stdout);
	brindle2ErrorStrings::ErrorStrings(NULL);
	return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
