// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the player's preferences file, in a folder of its
// own, and saves them again: the reader must take the defaults or the values
// without anything but its recorded lines, and a file it could not read to
// its end must be kept whole beside the new one.
#include "FuzzFolder.h"

#include "brindle2Preferences.h"

#include "zelStringQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
	InFolder folder;
	const std::string name = brindle2Preferences::FileName();
	const std::string original(reinterpret_cast<const char*>(p_data), p_size);
	Write(name, p_data, p_size);
	zelStringQueue errorStrings;
	{
		brindle2Preferences preferences(&errorStrings);
		preferences.Save();
	}
	const std::string copy = name + ".damaged";
	if (access(copy.c_str(), F_OK) == 0)
	{
		// Kept whole, and only when something was wrong with it.
		if (Read(copy) != original || errorStrings.IsEndOfQueue())
			abort();
		unlink(copy.c_str());
	}
	unlink(name.c_str());
	return 0;
}
