// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FUZZ_FOLDER_H
#define FUZZ_FOLDER_H

// What the fuzz targets of the player's files share: a folder of their own
// as the working directory for one input, and a file read whole.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline std::string g_folder;

inline void RemoveFolder()
{
	rmdir(g_folder.c_str());
}

// A folder of its own, made once and removed at the end.
inline const std::string& Folder()
{
	if (g_folder.empty())
	{
		char name[] = "/tmp/brindle-fuzz-files-XXXXXX";
		if (mkdtemp(name) == NULL)
			abort();
		g_folder = name;
		atexit(RemoveFolder);
	}
	return g_folder;
}

// The player's files are read and written in the working directory;
// libFuzzer keeps relative paths of its own, so it gets its own back after
// each input.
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

// The whole of a file, or nothing when it cannot be read.
inline std::string Read(const std::string& p_name)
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

// Writes the input as the file p_name of the working directory.
inline void Write(const std::string& p_name, const uint8_t* p_data, size_t p_size)
{
	FILE* file = fopen(p_name.c_str(), "wb");
	if (file == NULL || fwrite(p_data, 1, p_size, file) != p_size || fclose(file) != 0)
		abort();
}

#endif
