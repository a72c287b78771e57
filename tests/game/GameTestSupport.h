// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GAME_TEST_SUPPORT_H
#define GAME_TEST_SUPPORT_H

#include "TestWindow.h"

#include "brindle2ErrorStrings.h"

#include "zelStringQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// The working directory for as long as the object lives; the previous one
// afterwards.
class InFolder
{
public:
	explicit InFolder(const std::string& p_folder)
	{
		char* here = getcwd(NULL, 0);
		m_previous = here;
		free(here);
		EXPECT_EQ(0, chdir(p_folder.c_str())) << p_folder;
	}
	~InFolder()
	{
		EXPECT_EQ(0, chdir(m_previous.c_str()));
	}
	const std::string& Previous() const { return m_previous; }
private:
	std::string m_previous;
};

// A fresh empty working directory for one test; the test folder is the
// working directory again afterwards.
class WorkingFolder
{
public:
	WorkingFolder() : m_in(m_folder.Path()) {}
	const TempFolder& Folder() const { return m_folder; }
	// A file of the test folder (fixtures/...), as an absolute path.
	std::string Fixture(const std::string& p_name) const { return m_in.Previous() + "/fixtures/" + p_name; }
	void Copy(const std::string& p_fixture, const std::string& p_name) const
	{
		const std::string command = "cp '" + Fixture(p_fixture) + "' '" + m_folder.File(p_name) + "'";
		ASSERT_EQ(0, std::system(command.c_str()));
	}
	// A file or folder of the shipped data, as an absolute path.
	std::string Shipped(const std::string& p_name) const { return m_in.Previous() + "/../../data/" + p_name; }
	// A file or folder of the shipped data, linked in under the same name.
	void LinkData(const std::string& p_name) const
	{
		const std::string shipped = Shipped(p_name);
		ASSERT_EQ(0, symlink(shipped.c_str(), m_folder.File(p_name).c_str())) << shipped;
	}
private:
	TempFolder m_folder;
	InFolder m_in;
};

// The text of a one-listing data file: each member as .label="value", in
// the map's order, leaving out p_without.
inline std::string ListingText(const std::map<std::string, std::string>& p_members, const std::string& p_without = "")
{
	std::string text;
	for (const auto& member : p_members)
		if (member.first != p_without)
			text += "." + member.first + "=\"" + member.second + "\"\n";
	return text;
}

// The game-wide error-string queue for one test: this object's queue while
// it lives, none afterwards.
class GameWideErrorStrings
{
public:
	GameWideErrorStrings() { brindle2ErrorStrings::ErrorStrings(&m_errorStrings); }
	~GameWideErrorStrings() { brindle2ErrorStrings::ErrorStrings(NULL); }
	zelStringQueue& Queue() { return m_errorStrings; }
private:
	zelStringQueue m_errorStrings;
};

// Every line recorded on the queue since it was made, in order.
inline std::vector<std::string> Lines(zelStringQueue& p_queue)
{
	std::vector<std::string> lines;
	p_queue.Reset();
	while (!p_queue.IsEndOfQueue())
	{
		char* line = p_queue.Pop();
		lines.push_back(line);
		free(line);
	}
	return lines;
}

inline std::string Quoted(const std::string& p_text)
{
	return " (\"" + p_text + "\")";
}

// The whole content of a file, bytes as they are.
inline std::string ReadFile(const std::string& p_path)
{
	std::ifstream file(p_path.c_str(), std::ios::binary);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

// The names in a folder, sorted, without "." and "..".
inline std::vector<std::string> FileNames(const std::string& p_folder)
{
	std::vector<std::string> names;
	DIR* directory = opendir(p_folder.c_str());
	if (directory == NULL)
		return names;
	for (struct dirent* entry = readdir(directory); entry != NULL; entry = readdir(directory))
	{
		const std::string name = entry->d_name;
		if (name != "." && name != "..")
			names.push_back(name);
	}
	closedir(directory);
	std::sort(names.begin(), names.end());
	return names;
}

// Writes fail once a file would grow past a few bytes.
class SmallFileLimit
{
public:
	SmallFileLimit()
	{
		m_handler = signal(SIGXFSZ, SIG_IGN);
		getrlimit(RLIMIT_FSIZE, &m_limit);
		struct rlimit small = m_limit;
		small.rlim_cur = 10;
		setrlimit(RLIMIT_FSIZE, &small);
	}
	~SmallFileLimit()
	{
		setrlimit(RLIMIT_FSIZE, &m_limit);
		signal(SIGXFSZ, m_handler);
	}
private:
	struct rlimit m_limit;
	sighandler_t m_handler;
};

#endif
