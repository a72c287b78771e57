// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2DataFile.h"
#include "brindle2Preferences.h"

#include "zelHighLevelList.h"

#include <sys/stat.h>

namespace
{
	// The bare name under which the preferences are looked for; every test writes, links or
	// inspects the file by this name inside the working folder it sets up, so the game must find
	// it relative to the current directory.
	const std::string FILE_NAME = "org.brindlekittens.brindle.preferences";

	// Files of the folder other than the preferences (left-over temporaries).
	int OtherFiles(const TempFolder& p_folder)
	{
		// ls -A lists every entry but . and .., grep -v -x drops the line that is exactly the
		// preferences' name, and wc -l counts what remains; test succeeds only on a count of zero.
		// For a folder holding the preferences and one temporary, the count is 1 and the test
		// fails.
		const std::string command = "test $(ls -A '" + p_folder.Path() + "' | grep -v -x '" + FILE_NAME + "' | wc -l) -eq 0";
		// Any non-zero status from std::system, including a shell that could not run, becomes 1,
		// so callers compare with 0 alone.
		return std::system(command.c_str()) == 0 ? 0 : 1;
	}
}

TEST(brindle2Preferences, FileNameIsTheApplicationIdentifier)
{
	// FileName() gives the identifier alone, with no folder or extension added.
	EXPECT_EQ(FILE_NAME, brindle2Preferences::FileName());
}

TEST(brindle2Preferences, FirstRunTakesTheDefaultsAndRecordsTheMissingFile)
{
	// The working folder starts empty, so the constructor finds no file to read.
	WorkingFolder folder;
	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	// With no file the values are music on, sound effects on, fullscreen off.
	EXPECT_TRUE(preferences.MusicEnabled());
	EXPECT_TRUE(preferences.SoundFxEnabled());
	EXPECT_FALSE(preferences.FullscreenEnabled());
	// A missing file is not silent: exactly one line, the open failure followed by the quoted
	// name.
	EXPECT_EQ(std::vector<std::string>{ std::string(brindle2PREFERENCES_ERROR__UNABLE_TO_OPEN_PREFERENCES) + Quoted(FILE_NAME) }, Lines(errors));
}

TEST(brindle2Preferences, ReadsTheFile)
{
	// Each case pairs a file's text with the three values it should give.
	struct Case { const char* text; bool music, soundFx, fullscreen; };
	// Together the cases show that members may come in any order, a final newline is optional, and
	// values are read without regard to case and as numbers: "TRUE" and "1" give on, while "No",
	// "False" and "0" give off.
	const Case cases[] =
	{
		{ ".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"", false, true, true },
		{ ".fullscreen=\"1\"\n.music=\"TRUE\"\n.sound_fx=\"0\"\n", true, false, true },
		{ ".music=\"No\"\n.sound_fx=\"False\"\n.fullscreen=\"false\"", false, false, false },
	};
	for (const Case& c : cases)
	{
		// A fresh folder for each case, so no case reads the file of the one before.
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		brindle2Preferences preferences(&errors);
		EXPECT_EQ(c.music, preferences.MusicEnabled()) << c.text;
		EXPECT_EQ(c.soundFx, preferences.SoundFxEnabled()) << c.text;
		EXPECT_EQ(c.fullscreen, preferences.FullscreenEnabled()) << c.text;
		// A well-formed file adds no line at all.
		EXPECT_TRUE(Lines(errors).empty()) << c.text;
	}
}

// Each damaged file gives the defaults and a line that names the file, also
// one cut in the middle of a label, as a full disk or a crash leaves it; the
// first save keeps it, under a name of its own, rather than losing it.
TEST(brindle2Preferences, DamagedFilesGiveAllThreeDefaultsAndAreKept)
{
	// Every case ends with a line that is its message followed by this quoted name.
	const std::string file = Quoted(FILE_NAME);
	struct Case { const char* text; std::vector<std::string> lines; };
	// The cases are a file that stops after two members, one cut inside the third label (which
	// reports the file-input form of the end message), a value outside the accepted words (a line
	// naming member and value, then one naming the file), an empty file with its own message, and
	// an unknown label (a line naming the label, then the file).
	const Case cases[] =
	{
		{ ".music=\"no\"\n.sound_fx=\"no\"\n", { zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + file } },
		{ ".music=\"no\"\n.sound_fx=\"no\"\n.fulls", { zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY + file } },
		{ ".music=\"no\"\n.sound_fx=\"no\"\n.fullscreen=\"maybe\"",
			{ std::string(zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND) + " (\"fullscreen\"; \"maybe\")",
				zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND + file } },
		{ "", { std::string(brindle2PREFERENCES_ERROR__INCOMPLETE_PREFERENCES) + file } },
		{ ".volume=\"11\"\n", { std::string(zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND) + " (volume)", zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND + file } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		brindle2Preferences preferences(&errors);
		// Members read before the damage are dropped: though most of these files say music="no",
		// music comes back on.
		EXPECT_TRUE(preferences.MusicEnabled());
		EXPECT_TRUE(preferences.SoundFxEnabled());
		EXPECT_FALSE(preferences.FullscreenEnabled());
		EXPECT_EQ(c.lines, Lines(errors));

		// Saving twice shows that the second save does not overwrite the kept copy with the
		// defaults just written.
		preferences.Save();
		preferences.Save();
		// The damaged text is kept byte for byte, under the name with ".damaged" added.
		EXPECT_EQ(c.text, ReadFile(folder.Folder().File(FILE_NAME + ".damaged")));
		// The save writes the three members in a fixed order, one per line, with no newline after
		// the last.
		EXPECT_EQ(".music=\"yes\"\n.sound_fx=\"yes\"\n.fullscreen=\"no\"", ReadFile(folder.Folder().File(FILE_NAME)));
		// Nothing else is left in the folder: no temporary from either save.
		EXPECT_EQ((std::vector<std::string>{ FILE_NAME, FILE_NAME + ".damaged" }), FileNames(folder.Folder().Path()));
		// The last line names both the old file and the name it was kept under; the lines before
		// it come from the read.
		EXPECT_EQ(std::string(brindle2PREFERENCES_ERROR__DAMAGED_PREFERENCES_KEPT) + " (\"" + FILE_NAME + "\"; \"" + FILE_NAME
			+ ".damaged\")", Lines(errors).back());
	}
}

// A FIFO where the file belongs would block the game before its window
// opened; it is neither read nor replaced, and each is said once.
TEST(brindle2Preferences, AFifoIsNeitherReadNorReplaced)
{
	WorkingFolder folder;
	// A FIFO with no writer would make an open for reading wait; mkfifo puts one at the
	// preferences' path.
	ASSERT_EQ(0, mkfifo(folder.Folder().File(FILE_NAME).c_str(), 0600));
	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	EXPECT_TRUE(preferences.MusicEnabled());
	// A changed value gives the save something to write, so the refusal to replace is actually
	// exercised.
	preferences.DisableMusic();
	preferences.Save();
	struct stat status;
	// lstat examines the entry itself, so the check sees the FIFO still in place.
	ASSERT_EQ(0, lstat(folder.Folder().File(FILE_NAME).c_str(), &status));
	EXPECT_TRUE(S_ISFIFO(status.st_mode));
	EXPECT_EQ(std::vector<std::string>{ FILE_NAME }, FileNames(folder.Folder().Path()));
	const std::string file = Quoted(FILE_NAME);
	// Three lines in order: the data-file layer refuses the entry as not a regular file, the read
	// then reports that it cannot open the preferences, and the one save reports that it cannot
	// save.
	EXPECT_EQ((std::vector<std::string>{ brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE + file,
		brindle2PREFERENCES_ERROR__UNABLE_TO_OPEN_PREFERENCES + file, brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES + file }),
		Lines(errors));
}

TEST(brindle2Preferences, SavesThreeLinesAndReadsThemBack)
{
	WorkingFolder folder;
	{
		// A NULL queue is accepted; the missing-file line of this first run is then recorded
		// nowhere.
		brindle2Preferences preferences(NULL);
		preferences.DisableMusic();
		preferences.EnableFullscreen();
		// The inner block ends this object before the file is read, so the second object below
		// sees only what was saved.
		preferences.Save();
	}
	// Values are written as the words "yes" and "no", whatever other forms the reader accepts.
	EXPECT_EQ(".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"", ReadFile(folder.Folder().File(FILE_NAME)));
	// The save leaves no temporary beside the file.
	EXPECT_EQ(0, OtherFiles(folder.Folder()));

	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	EXPECT_FALSE(preferences.MusicEnabled());
	EXPECT_TRUE(preferences.SoundFxEnabled());
	EXPECT_TRUE(preferences.FullscreenEnabled());
	// SetDefaults restores music on, sound effects on, fullscreen off; with sound effects then
	// turned off, the file reads yes, no, no.
	preferences.SetDefaults();
	preferences.DisableSoundFx();
	preferences.Save();
	EXPECT_EQ(".music=\"yes\"\n.sound_fx=\"no\"\n.fullscreen=\"no\"", ReadFile(folder.Folder().File(FILE_NAME)));
	// Both the read and the save passed without a line.
	EXPECT_TRUE(Lines(errors).empty());
}

TEST(brindle2Preferences, AFailedSaveLeavesTheOldFileWhole)
{
	WorkingFolder folder;
	const std::string old = ".music=\"no\"\n.sound_fx=\"no\"\n.fullscreen=\"no\"";
	folder.Folder().Write(FILE_NAME, old);
	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	// The change gives the save a different text to write, so an unchanged old file proves the
	// write failed rather than matched.
	preferences.EnableMusic();
	{
		// The limit lasts only for the braces, so the reads after it are not affected.
		SmallFileLimit limit;
		preferences.Save();
	}
	// The failed save leaves the old file as it was and no partial copy behind.
	EXPECT_EQ(old, ReadFile(folder.Folder().File(FILE_NAME)));
	EXPECT_EQ(0, OtherFiles(folder.Folder()));
	// The one line is the save's; the read of the old file went well.
	EXPECT_EQ(std::vector<std::string>{ std::string(brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES) + Quoted(FILE_NAME) }, Lines(errors));
}

TEST(brindle2Preferences, AFolderThatCannotBeWrittenRecordsOneLine)
{
	WorkingFolder folder;
	zelStringQueue errors;
	// A first run creates no file, so the folder stays empty, which rmdir below needs.
	brindle2Preferences preferences(&errors);
	// A working directory that no longer exists takes no new file, even for root.
	ASSERT_EQ(0, rmdir(folder.Folder().Path().c_str()));
	// With the current directory gone, no new entry can be made in it.
	preferences.Save();
	// The folder is made again at its path so that whatever follows finds it.
	ASSERT_EQ(0, mkdir(folder.Folder().Path().c_str(), 0700));
	const std::vector<std::string> lines = Lines(errors);
	// The first line is the missing file of the first run.
	ASSERT_EQ(2u, lines.size());
	// The second line names the failed save and the file.
	EXPECT_EQ(std::string(brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES) + Quoted(FILE_NAME), lines[1]);
}

// The player's file as the player set it up: made read-only, it stays as it
// is and the run ends with one line; kept elsewhere behind a link, the file
// there is updated and the link stays.
TEST(brindle2Preferences, AReadOnlyFileIsNotReplaced)
{
	WorkingFolder folder;
	const std::string old = ".music=\"no\"\n.sound_fx=\"no\"\n.fullscreen=\"no\"";
	const std::string path = folder.Folder().File(FILE_NAME);
	folder.Folder().Write(FILE_NAME, old);
	// 0444 lets every user read the file and none write it.
	ASSERT_EQ(0, chmod(path.c_str(), 0444));
	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	preferences.EnableMusic();
	// Because rename needs only a writable folder, a save that wrote a new file and renamed it
	// over the old one would succeed here; the test requires the read-only file to stay.
	preferences.Save();
	EXPECT_EQ(old, ReadFile(path));
	struct stat status;
	ASSERT_EQ(0, stat(path.c_str(), &status));
	// Masking with 07777 compares the permission bits alone, leaving the file type out; the save
	// has not widened them.
	EXPECT_EQ(0444u, status.st_mode & 07777);
	EXPECT_EQ(0, OtherFiles(folder.Folder()));
	EXPECT_EQ(std::vector<std::string>{ std::string(brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES) + Quoted(FILE_NAME) }, Lines(errors));
}

TEST(brindle2Preferences, ALinkedFileIsSavedWhereItLives)
{
	WorkingFolder folder;
	// The file's real home is a separate folder, reached only through the link.
	TempFolder dotfiles;
	dotfiles.Write("brindle.preferences", ".music=\"no\"\n.sound_fx=\"no\"\n.fullscreen=\"no\"");
	// The link, made at the bare name in the working folder, holds the full path of the file in
	// the other folder.
	ASSERT_EQ(0, symlink(dotfiles.File("brindle.preferences").c_str(), FILE_NAME.c_str()));
	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	EXPECT_FALSE(preferences.MusicEnabled());
	preferences.EnableMusic();
	preferences.Save();
	struct stat status;
	// lstat shows that the entry at the bare name is still a link, not a regular file put in its
	// place.
	ASSERT_EQ(0, lstat(FILE_NAME.c_str(), &status));
	EXPECT_TRUE(S_ISLNK(status.st_mode));
	// The change lands in the linked file.
	EXPECT_EQ(".music=\"yes\"\n.sound_fx=\"no\"\n.fullscreen=\"no\"", ReadFile(dotfiles.File("brindle.preferences")));
	EXPECT_TRUE(Lines(errors).empty());
}

// The window's size: a second listing after the three choices, which a file
// from before it does without.
TEST(brindle2Preferences, ReadsTheRememberedWindowSize)
{
	struct Case { const char* text; bool remembered; int width, height; };
	// A file of three choices has no size, with or without a final newline; the two size members
	// may come in either order, and 16384 is accepted.
	const Case cases[] =
	{
		{ ".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"", false, 0, 0 },
		{ ".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"\n", false, 0, 0 },
		{ ".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"\n.window_width=\"1000\"\n.window_height=\"600\"", true, 1000, 600 },
		{ ".music=\"no\"\n.sound_fx=\"yes\"\n.fullscreen=\"yes\"\n.window_height=\"240\"\n.window_width=\"16384\"\n", true, 16384, 240 },
	};
	for (const Case& c : cases)
	{
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		brindle2Preferences preferences(&errors);
		EXPECT_FALSE(preferences.MusicEnabled()) << c.text;
		EXPECT_TRUE(preferences.FullscreenEnabled()) << c.text;
		EXPECT_EQ(c.remembered, preferences.WindowSizeRemembered()) << c.text;
		// Without a remembered size the width and height are not compared, since no value is
		// promised for them.
		if (c.remembered)
		{
			EXPECT_EQ(c.width, preferences.WindowWidth()) << c.text;
			EXPECT_EQ(c.height, preferences.WindowHeight()) << c.text;
		}
		EXPECT_TRUE(Lines(errors).empty()) << c.text;
	}
}

// A bad size is refused like any bad member, and only the size is lost: the
// three choices stand.
TEST(brindle2Preferences, AbsurdWindowSizesAreRefused)
{
	// The choices end with a newline so that the size members follow as lines of their own.
	const std::string choices = ".music=\"no\"\n.sound_fx=\"no\"\n.fullscreen=\"yes\"\n";
	const std::string outOfRange = zelHLL_ERROR__OUT_OF_RANGE;
	// Out-of-range cases give two lines: one naming the member, then one naming the file.
	const std::string inFile = outOfRange + Quoted(FILE_NAME);
	struct Case { std::string size; std::vector<std::string> lines; };
	// Width 319 and height 16385 are refused. Together with the accepted width 16384 and height
	// 240 read earlier, this means widths run from 320 to 16384 and heights up to 16384. A width
	// with no height ends the file early and gives a single line.
	const Case cases[] =
	{
		{ ".window_width=\"0\"\n.window_height=\"600\"", { outOfRange + " (window_width)", inFile } },
		{ ".window_width=\"800\"\n.window_height=\"-600\"", { outOfRange + " (window_height)", inFile } },
		{ ".window_width=\"100000\"\n.window_height=\"600\"", { outOfRange + " (window_width)", inFile } },
		{ ".window_width=\"319\"\n.window_height=\"600\"", { outOfRange + " (window_width)", inFile } },
		{ ".window_width=\"800\"\n.window_height=\"16385\"", { outOfRange + " (window_height)", inFile } },
		{ ".window_width=\"800\"\n", { zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + Quoted(FILE_NAME) } },
	};
	for (const Case& c : cases)
	{
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, choices + c.size);
		zelStringQueue errors;
		brindle2Preferences preferences(&errors);
		// Only the size is lost; the three choices read before it stand, unlike a damaged choice,
		// which brings back all three defaults.
		EXPECT_FALSE(preferences.WindowSizeRemembered()) << c.size;
		EXPECT_FALSE(preferences.MusicEnabled()) << c.size;
		EXPECT_FALSE(preferences.SoundFxEnabled()) << c.size;
		EXPECT_TRUE(preferences.FullscreenEnabled()) << c.size;
		EXPECT_EQ(c.lines, Lines(errors)) << c.size;
	}
}

// The three lines stay as they were; the size follows them once remembered,
// kept within what the file accepts.
TEST(brindle2Preferences, SavesTheWindowSizeAfterTheChoices)
{
	WorkingFolder folder;
	{
		brindle2Preferences preferences(NULL);
		// Remembering a size before the save gives the file two more members after the three
		// choices.
		preferences.RememberWindowSize(1000, 600);
		preferences.Save();
	}
	// The width comes before the height, in the same one-per-line form.
	EXPECT_EQ(".music=\"yes\"\n.sound_fx=\"yes\"\n.fullscreen=\"no\"\n.window_width=\"1000\"\n.window_height=\"600\"",
		ReadFile(folder.Folder().File(FILE_NAME)));

	zelStringQueue errors;
	brindle2Preferences preferences(&errors);
	EXPECT_TRUE(preferences.WindowSizeRemembered());
	EXPECT_EQ(1000, preferences.WindowWidth());
	EXPECT_EQ(600, preferences.WindowHeight());
	// Sizes out of range are brought to the nearest bound rather than refused: width 100 becomes
	// 320 and height 100000 becomes 16384.
	preferences.RememberWindowSize(100, 100000);
	EXPECT_EQ(320, preferences.WindowWidth());
	EXPECT_EQ(16384, preferences.WindowHeight());
	// Neither the read nor the bounding adds a line.
	EXPECT_TRUE(Lines(errors).empty());
}
