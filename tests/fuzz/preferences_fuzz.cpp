// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the player's preferences file, in a folder of its
// own, and saves them again: the reader must take the defaults or the values
// without anything but its recorded lines, and a file it could not read to
// its end must be kept whole beside the new one.
#include "brindle2Preferences.h"

#include "zelStringQueue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string g_folder;

static void RemoveFolder()
{
	rmdir(g_folder.c_str());
}

// A folder of its own, made once and removed at the end.
static const std::string& Folder()
{
	if (g_folder.empty())
	{
		char name[] = "/tmp/brindle-fuzz-preferences-XXXXXX";
		if (mkdtemp(name) == NULL)
			abort();
		g_folder = name;
		atexit(RemoveFolder);
	}
	return g_folder;
}

// The preferences are read and written in the working directory; libFuzzer
// keeps relative paths of its own, so it gets its own back after each input.
class InFolder
{
public:
	InFolder() : m_previous(getcwd(NULL, 0))
	{
		if (m_previous == NULL || chdir(Folder().c_str()) != 0)
			abort();
	}
	~InFolder()
	{
		if (chdir(m_previous) != 0)
			abort();
		free(m_previous);
	}
private:
	char* m_previous;
};

static std::string Read(const std::string& p_name)
{
	std::string text;
	FILE* file = fopen(p_name.c_str(), "rb");
	if (file == NULL)
		return text;
	char buffer[4096];
	size_t length;
	while ((length = fread(buffer, 1, sizeof buffer, file)) > 0)
		text.append(buffer, length);
	fclose(file);
	return text;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
	InFolder folder;
	const std::string name = brindle2Preferences::FileName();
	const std::string original(reinterpret_cast<const char*>(p_data), p_size);
	FILE* file = fopen(name.c_str(), "wb");
	if (file == NULL || fwrite(p_data, 1, p_size, file) != p_size || fclose(file) != 0)
		abort();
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
