// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HIGHSCORE_FOLDERS_H
#define HIGHSCORE_FOLDERS_H

// The highscore table reads its look from one folder and its games from
// another: in tests, each a folder of the test's own, named here.

#include "brindle2Highscores.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

inline std::string& HighscoreResources()
{
	static std::string folder;
	return folder;
}

inline std::string& HighscorePreferences()
{
	static std::string folder;
	return folder;
}

inline void ToResources() { ASSERT_EQ(0, chdir(HighscoreResources().c_str())); }
inline void ToPreferences() { ASSERT_EQ(0, chdir(HighscorePreferences().c_str())); }
const brindle2HighscoresFolders_struct FOLDERS = { ToResources, ToPreferences };

#endif
