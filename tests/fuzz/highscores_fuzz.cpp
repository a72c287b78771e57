// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the player's highscores file, in a folder of its
// own, and saves the table: a file not read to its end must be kept whole
// beside the new one, and the new one must read back as the same table,
// to its end.
#include "FuzzFolder.h"

#include "brindle2HighscoreTable.h"

#include "zelStringQueue.h"

#include <cstring>

namespace
{
	// As many levels as the game's difficulty levels.
	const unsigned char LEVELS = 15;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
	InFolder folder;
	const std::string name = brindle2HighscoreTable::FileName();
	const std::string copy = name + ".damaged";
	Write(name, p_data, p_size);
	zelStringQueue errorStrings;
	brindle2HighscoreTable table(&errorStrings);
	table.Read(LEVELS);
	table.Save();
	if (access(copy.c_str(), F_OK) == 0)
	{
		if (Read(copy) != std::string(reinterpret_cast<const char*>(p_data), p_size))
			abort();
		unlink(copy.c_str());
	}
	brindle2HighscoreTable again(&errorStrings);
	again.Read(LEVELS);
	for (unsigned char place = 0; place < brindle2HIGHSCORES_NO_OF_HIGHSCORES; ++place)
		if (memcmp(&table.Highscore(place), &again.Highscore(place), sizeof(brindle2Highscore_struct)) != 0)
			abort();
	// Read to its end: nothing to keep.
	again.Save();
	if (access(copy.c_str(), F_OK) == 0)
		abort();
	unlink(name.c_str());
	return 0;
}
