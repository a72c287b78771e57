// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2ErrorStrings.h"
#include "brindlePlatform.h"

#include <cstring>

namespace
{
	// With a null buffer and a size of 0, getcwd allocates a buffer large enough for the path, so
	// it is copied and then freed.
	std::string WorkingDirectory()
	{
		char* here = getcwd(NULL, 0);
		const std::string path = here;
		free(here);
		return path;
	}

	// The game-wide queue and the environment as one test leaves them.
	class brindlePlatformTest : public ::testing::Test
	{
	protected:
		// Each test records into its own queue, and the two variables the preference tests
		// overwrite are saved before any test touches them.
		void SetUp() override
		{
			brindle2ErrorStrings::ErrorStrings(&m_errors);
			Remember("XDG_CONFIG_HOME");
			Remember("HOME");
		}
		// The queue is detached before m_errors is destroyed. Each saved variable is then set
		// again if it existed, even when empty, and unset if it did not.
		void TearDown() override
		{
			brindle2ErrorStrings::ErrorStrings(NULL);
			for (const auto& variable : m_environment)
			{
				if (variable.second.first)
					setenv(variable.first.c_str(), variable.second.second.c_str(), 1);
				else
					unsetenv(variable.first.c_str());
			}
		}
		// The flag keeps "unset" apart from "set to empty", because the code under test treats the
		// two differently (an empty XDG_CONFIG_HOME, an empty DISPLAY).
		void Remember(const char* p_name)
		{
			const char* value = getenv(p_name);
			m_environment.push_back({ p_name, { value != NULL, value != NULL ? value : "" } });
		}
		// Turns the thrown message into a return value, NULL meaning success. Callers compare
		// pointers, so a case passes only when the very message constant is thrown.
		const char* Preferences()
		{
			try
			{
				ChangeToPreferencesFolder();
			}
			catch (const char* p_message)
			{
				return p_message;
			}
			return NULL;
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
		// Each entry holds a variable name, whether it was set, and its value.
		std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_environment;
	};
}

// Neither "config" nor "deeper" exists under the test folder beforehand, so the call has to make
// every folder down to "brindle".
TEST_F(brindlePlatformTest, PreferencesFolderIsMadeInsideTheConfigurationFolder)
{
	const std::string base = m_folder.Folder().File("config/deeper");
	setenv("XDG_CONFIG_HOME", base.c_str(), 1);
	// On success the process's working directory is moved into the folder, and WorkingDirectory
	// reads it back from there.
	EXPECT_EQ(NULL, Preferences());
	EXPECT_EQ(base + "/brindle", WorkingDirectory());
	// Found again when it exists.
	EXPECT_EQ(NULL, Preferences());
	EXPECT_EQ(base + "/brindle", WorkingDirectory());
	EXPECT_TRUE(Lines(m_errors).empty());
}

// Unset, empty and relative values are all passed over in favour of HOME plus ".config/brindle".
TEST_F(brindlePlatformTest, WithoutAnAbsoluteXdgFolderHomeIsUsed)
{
	const char* values[] = { NULL, "", "relative/config" };
	for (const char* value : values)
	{
		if (value == NULL)
			unsetenv("XDG_CONFIG_HOME");
		else
			setenv("XDG_CONFIG_HOME", value, 1);
		setenv("HOME", m_folder.Folder().Path().c_str(), 1);
		EXPECT_EQ(NULL, Preferences());
		EXPECT_EQ(m_folder.Folder().File(".config/brindle"), WorkingDirectory());
	}
}

TEST_F(brindlePlatformTest, FolderProblemsAreFailuresWithTheirPath)
{
	// "/" and 1020 characters, plus "/brindle", make a path of 1029 characters, which must be
	// refused as too long.
	const std::string tooLong = "/" + std::string(1020, 'x');
	// A plain file stands where a folder is needed, so making "file/brindle" fails.
	m_folder.Folder().Write("file", "in the way");
	const std::string blocked = m_folder.Folder().File("file");
	struct Case { const char* xdg; const char* home; const char* thrown; std::string line; };
	const Case cases[] =
	{
		{ tooLong.c_str(), NULL, brindlePLATFORM_ERROR__PREFERENCES_PATH_TOO_LONG,
			brindlePLATFORM_ERROR__PREFERENCES_PATH_TOO_LONG + Quoted(tooLong + "/brindle") },
		{ blocked.c_str(), NULL, brindlePLATFORM_ERROR__UNABLE_TO_MAKE_PREFERENCES_FOLDER,
			brindlePLATFORM_ERROR__UNABLE_TO_MAKE_PREFERENCES_FOLDER + Quoted(blocked + "/brindle") },
		{ NULL, NULL, brindlePLATFORM_ERROR__NO_PREFERENCES_FOLDER, brindlePLATFORM_ERROR__NO_PREFERENCES_FOLDER },
	};
	// Each case gets a fresh queue, so exactly one recorded line is compared. That line is the
	// message plus the quoted path, except when both variables are unset and there is no path to
	// name.
	for (const Case& c : cases)
	{
		if (c.xdg != NULL)
			setenv("XDG_CONFIG_HOME", c.xdg, 1);
		else
			unsetenv("XDG_CONFIG_HOME");
		if (c.home != NULL)
			setenv("HOME", c.home, 1);
		else
			unsetenv("HOME");
		zelStringQueue errors;
		brindle2ErrorStrings::ErrorStrings(&errors);
		EXPECT_EQ(c.thrown, Preferences());
		EXPECT_EQ(std::vector<std::string>{ c.line }, Lines(errors));
	}
	// The loop's queue went out of scope with each pass, so the fixture's queue is pointed to
	// again before later pushes or TearDown.
	brindle2ErrorStrings::ErrorStrings(&m_errors);
}

TEST_F(brindlePlatformTest, ResourcesAreLookedForBesideTheProgram)
{
	// The test programs have no data folder beside them.
	const char* caught = NULL;
	try
	{
		ChangeToResourcesFolder();
	}
	catch (const char* p_message)
	{
		caught = p_message;
	}
	EXPECT_EQ(brindlePLATFORM_ERROR__RESOURCES_FOLDER_NOT_FOUND, caught);
	char program[1024] = "";
	// readlink does not end the text with a NUL. The "" initializer zeroes the whole buffer, and
	// reading at most one byte less keeps the last byte zero.
	ASSERT_LT(0, readlink("/proc/self/exe", program, sizeof program - 1));
	// Keeps the path up to and including the last "/", the program's folder as the recorded line
	// quotes it.
	const std::string programFolder(program, strrchr(program, '/') + 1);
	EXPECT_EQ(std::vector<std::string>{ brindlePLATFORM_ERROR__RESOURCES_FOLDER_NOT_FOUND + Quoted(programFolder) }, Lines(m_errors));
}

TEST_F(brindlePlatformTest, ResourcesAreFoundInTheBuildTreeAndInInstalledTrees)
{
	// Each layout in a folder of its own: the folders holding "game.txt",
	// the program's folder, and the data folder it must choose.
	struct Case { std::vector<std::string> dataFolders; const char* program; const char* chosen; };
	const Case cases[] =
	{
		{ { "build/data" }, "build/", "build/data" },
		{ { "prefix/share/games/brindle" }, "prefix/bin/", "prefix/share/games/brindle" },
		{ { "usr/share/games/brindle" }, "usr/games/", "usr/share/games/brindle" },
		// A build tree inside an installed one uses its own data.
		{ { "prefix/bin/data", "prefix/share/games/brindle" }, "prefix/bin/", "prefix/bin/data" },
	};
	for (const Case& c : cases)
	{
		// A fresh tree for each case keeps one layout's folders out of the next case.
		const TempFolder tree;
		for (const std::string& folder : c.dataFolders)
		{
			ASSERT_EQ(0, std::system(("mkdir -p '" + tree.File(folder) + "'").c_str()));
			tree.Write(folder + "/game.txt", "");
		}
		// A folder named data without the game definition is not the game's.
		ASSERT_EQ(0, std::system(("mkdir -p '" + tree.File(c.program) + "data'").c_str()));
		// Takes the program's folder with a trailing "/", as the cases give it.
		ChangeToResourcesFolderOf(tree.File(c.program));
		EXPECT_EQ(tree.File(c.chosen), WorkingDirectory()) << c.program;
	}
	EXPECT_TRUE(Lines(m_errors).empty());
}

TEST_F(brindlePlatformTest, AGraphicalDisplayIsRequired)
{
	// These two are saved only here, since only this test changes them; TearDown restores them
	// with the others.
	Remember("DISPLAY");
	Remember("WAYLAND_DISPLAY");
	struct Case { const char* display; const char* wayland; bool refused; };
	const Case cases[] =
	{
		{ ":0", NULL, false }, { NULL, "wayland-0", false }, { ":0", "wayland-0", false },
		{ NULL, NULL, true }, { "", "", true },
	};
	for (const Case& c : cases)
	{
		const std::pair<const char*, const char*> variables[] = { { "DISPLAY", c.display }, { "WAYLAND_DISPLAY", c.wayland } };
		for (const auto& variable : variables)
		{
			if (variable.second != NULL)
				setenv(variable.first, variable.second, 1);
			else
				unsetenv(variable.first);
		}
		const char* caught = NULL;
		try
		{
			RequireGraphicalDisplay();
		}
		catch (const char* p_message)
		{
			caught = p_message;
		}
		// Only a missing or empty value of both variables is refused. One non-empty variable of
		// either kind is enough.
		EXPECT_EQ(c.refused ? brindlePLATFORM_ERROR__NO_GRAPHICAL_DISPLAY : NULL, caught)
			<< (c.display ? c.display : "(unset)") << " " << (c.wayland ? c.wayland : "(unset)");
	}
	// Only thrown: the entry prints it, and nothing else is needed.
	EXPECT_TRUE(Lines(m_errors).empty());
}

// SDL is asked for X11 unless the player named a driver, and a display that
// X11 cannot open is named in what the player reads.
TEST_F(brindlePlatformTest, TheX11DriverIsChosenAndAnUnopenedDisplayNamed)
{
	Remember("DISPLAY");
	Remember("SDL_VIDEODRIVER");
	struct Case { const char* driver; const char* display; const char* chosen; const char* failure; };
	// An unset or empty driver becomes "x11", and a named driver is kept. The display is named in
	// the failure only when X11 is chosen and DISPLAY is set; otherwise SDL's own reason is passed
	// through unchanged.
	const Case cases[] =
	{
		{ NULL, ":77", "x11", "cannot open display :77" },
		{ "", ":77", "x11", "cannot open display :77" },
		{ "x11", "remote:3.0", "x11", "cannot open display remote:3.0" },
		{ "dummy", ":77", "dummy", "SDL's reason" },
		{ NULL, NULL, "x11", "SDL's reason" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.driver ? c.driver : "(unset)") + " " + (c.display ? c.display : "(unset)"));
		if (c.driver != NULL)
			setenv("SDL_VIDEODRIVER", c.driver, 1);
		else
			unsetenv("SDL_VIDEODRIVER");
		if (c.display != NULL)
			setenv("DISPLAY", c.display, 1);
		else
			unsetenv("DISPLAY");
		// The choice is written into the environment, where getenv reads it back.
		ChooseVideoDriver();
		EXPECT_STREQ(c.chosen, getenv("SDL_VIDEODRIVER"));
		EXPECT_EQ(c.failure, VideoFailure("SDL's reason"));
	}
	EXPECT_TRUE(Lines(m_errors).empty());
}

// Without a fixture the queue is attached and detached by hand. A push before any queue is
// attached is dropped. A detail is appended quoted in parentheses. A null message is replaced
// whether or not there is a detail, and a null detail gets a message of its own.
TEST(brindle2ErrorStrings, RecordsTheTwoShapesOnTheGameWideQueue)
{
	zelStringQueue errors;
	brindle2ErrorStrings::PushErrorString("not recorded without a queue");
	brindle2ErrorStrings::ErrorStrings(&errors);
	EXPECT_EQ(&errors, brindle2ErrorStrings::ErrorStrings());
	brindle2ErrorStrings::PushErrorString("(brindleX::Y) went wrong");
	brindle2ErrorStrings::PushErrorString("(brindleX::Y) went wrong", "file.txt");
	brindle2ErrorStrings::PushErrorString(NULL);
	brindle2ErrorStrings::PushErrorString(NULL, "file.txt");
	brindle2ErrorStrings::PushErrorString("(brindleX::Y) went wrong", NULL);
	// Detached before the local queue is destroyed, so no later push reaches it.
	brindle2ErrorStrings::ErrorStrings(NULL);
	const std::vector<std::string> expected =
	{
		"(brindleX::Y) went wrong",
		"(brindleX::Y) went wrong (\"file.txt\")",
		brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING,
		brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING,
		brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING_DETAIL,
	};
	EXPECT_EQ(expected, Lines(errors));
}
