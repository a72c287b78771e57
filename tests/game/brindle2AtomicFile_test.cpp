// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2AtomicFile.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{
	typedef std::vector<std::string> Names;

	bool Save(const char* p_name, const std::string& p_text)
	{
		brindle2AtomicFile file(p_name);
		file.Print("%s", p_text.c_str());
		return file.Commit();
	}

	mode_t Mode(const std::string& p_path)
	{
		struct stat status;
		EXPECT_EQ(0, stat(p_path.c_str(), &status)) << p_path;
		return status.st_mode & 07777;
	}

	bool IsLink(const std::string& p_path)
	{
		struct stat status;
		return lstat(p_path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
	}

	// The id of a process that has ended, so that nothing owns its files.
	pid_t EndedProcess()
	{
		const pid_t child = fork();
		if (child == 0)
			_exit(0);
		waitpid(child, NULL, 0);
		return child;
	}
}

TEST(brindle2AtomicFile, ReplacesTheFileOnlyOnCommit)
{
	WorkingFolder folder;
	folder.Folder().Write("table", "old");
	{
		brindle2AtomicFile file("table");
		EXPECT_TRUE(file.Print("%s=%d\n", "new", 1));
		EXPECT_EQ("old", ReadFile(folder.Folder().File("table")));
		// Dropped without a commit: the old file stays, the temporary goes.
	}
	EXPECT_EQ("old", ReadFile(folder.Folder().File("table")));
	{
		brindle2AtomicFile file("table");
		EXPECT_TRUE(file.Print("%s=%d\n", "new", 2));
		EXPECT_TRUE(file.Commit());
	}
	EXPECT_EQ("new=2\n", ReadFile(folder.Folder().File("table")));
	EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path()));
}

TEST(brindle2AtomicFile, AWriteThatFailsIsReportedAndNothingIsReplaced)
{
	WorkingFolder folder;
	folder.Folder().Write("table", "old");
	brindle2AtomicFile file("table");
	{
		SmallFileLimit limit;
		file.Print("%s\n", "more text than the limit lets through");
		EXPECT_FALSE(file.Commit());
	}
	EXPECT_FALSE(file.Print("late"));
	EXPECT_EQ("old", ReadFile(folder.Folder().File("table")));
	EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path()));
}

// The tests run as root, whom the system lets write anything: the owner's
// write bit alone must decide.
TEST(brindle2AtomicFile, AFileItsOwnerMayNotWriteIsLeftUntouched)
{
	for (mode_t mode : { 0444, 0400, 0466, 0500 })
	{
		WorkingFolder folder;
		const std::string path = folder.Folder().File("table");
		folder.Folder().Write("table", "old");
		ASSERT_EQ(0, chmod(path.c_str(), mode));
		brindle2AtomicFile file("table");
		EXPECT_FALSE(file.Print("new")) << std::oct << mode;
		EXPECT_FALSE(file.Commit()) << std::oct << mode;
		EXPECT_EQ("old", ReadFile(path)) << std::oct << mode;
		EXPECT_EQ(mode, Mode(path)) << std::oct << mode;
		EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path())) << std::oct << mode;
	}
}

TEST(brindle2AtomicFile, TheNewFileKeepsThePermissionBits)
{
	for (mode_t mode : { 0600, 0640, 0664, 0200, 0777 })
	{
		WorkingFolder folder;
		const std::string path = folder.Folder().File("table");
		folder.Folder().Write("table", "old");
		ASSERT_EQ(0, chmod(path.c_str(), mode));
		EXPECT_TRUE(Save("table", "new")) << std::oct << mode;
		EXPECT_EQ("new", ReadFile(path)) << std::oct << mode;
		EXPECT_EQ(mode, Mode(path)) << std::oct << mode;
	}
	// A first save makes the file as any new file is made.
	WorkingFolder folder;
	const mode_t mask = umask(027);
	EXPECT_TRUE(Save("table", "new"));
	umask(mask);
	EXPECT_EQ(0640u, Mode(folder.Folder().File("table")));
}

// Players keep their settings in a folder of their own and link them in.
TEST(brindle2AtomicFile, ALinkIsFollowedAndStays)
{
	struct Case { const char* name; const char* links; const char* target; };
	const Case cases[] =
	{
		{ "an absolute link", "ln -s \"$D/table\" table", "table" },
		{ "a relative link", "ln -s \"../$(basename \"$D\")/table\" table", "table" },
		{ "a chain of links", "ln -s \"$D/middle\" table && ln -s table2 \"$D/middle\"", "table2" },
	};
	for (const Case& c : cases)
	{
		WorkingFolder folder;
		TempFolder dotfiles;
		dotfiles.Write(c.target, "old");
		ASSERT_EQ(0, chmod(dotfiles.File(c.target).c_str(), 0600));
		ASSERT_EQ(0, std::system(("D='" + dotfiles.Path() + "' && " + c.links).c_str())) << c.name;
		EXPECT_TRUE(Save("table", "new")) << c.name;
		EXPECT_TRUE(IsLink(folder.Folder().File("table"))) << c.name;
		EXPECT_EQ("new", ReadFile(dotfiles.File(c.target))) << c.name;
		EXPECT_EQ(0600u, Mode(dotfiles.File(c.target))) << c.name;
		EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path())) << c.name;
		const Names expected = std::string(c.target) == "table" ? Names{ "table" } : Names{ "middle", "table2" };
		EXPECT_EQ(expected, FileNames(dotfiles.Path())) << c.name;
	}
}

TEST(brindle2AtomicFile, ALinkToNoFileYetMakesThatFile)
{
	WorkingFolder folder;
	TempFolder dotfiles;
	ASSERT_EQ(0, symlink(dotfiles.File("table").c_str(), "table"));
	EXPECT_TRUE(Save("table", "new"));
	EXPECT_TRUE(IsLink(folder.Folder().File("table")));
	EXPECT_EQ("new", ReadFile(dotfiles.File("table")));
}

TEST(brindle2AtomicFile, ALinkToAReadOnlyFileLeavesBothUntouched)
{
	WorkingFolder folder;
	TempFolder dotfiles;
	dotfiles.Write("table", "old");
	ASSERT_EQ(0, chmod(dotfiles.File("table").c_str(), 0444));
	ASSERT_EQ(0, symlink(dotfiles.File("table").c_str(), "table"));
	EXPECT_FALSE(Save("table", "new"));
	EXPECT_TRUE(IsLink(folder.Folder().File("table")));
	EXPECT_EQ("old", ReadFile(dotfiles.File("table")));
	EXPECT_EQ(Names{ "table" }, FileNames(dotfiles.Path()));
}

TEST(brindle2AtomicFile, ALoopOfLinksIsNotSaved)
{
	WorkingFolder folder;
	ASSERT_EQ(0, symlink("other", "table"));
	ASSERT_EQ(0, symlink("table", "other"));
	EXPECT_FALSE(Save("table", "new"));
	EXPECT_EQ((Names{ "other", "table" }), FileNames(folder.Folder().Path()));
	EXPECT_TRUE(IsLink(folder.Folder().File("table")));
}

// Anything but a regular file under the name (or at the end of its link)
// stays as it is: a FIFO is not replaced by a file, nor a folder or device.
TEST(brindle2AtomicFile, OnlyARegularFileIsReplaced)
{
	struct Case { const char* name; const char* command; };
	const Case cases[] =
	{
		{ "a FIFO", "mkfifo table" },
		{ "a link to a FIFO", "mkfifo pipe && ln -s pipe table" },
		{ "a folder", "mkdir table" },
		{ "a device", "ln -s /dev/null table" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		WorkingFolder folder;
		ASSERT_EQ(0, std::system(c.command));
		const Names before = FileNames(folder.Folder().Path());
		brindle2AtomicFile file("table");
		EXPECT_FALSE(file.Print("new"));
		EXPECT_FALSE(file.Commit());
		EXPECT_EQ(before, FileNames(folder.Folder().Path()));
		struct stat status;
		ASSERT_EQ(0, stat("table", &status));
		EXPECT_FALSE(S_ISREG(status.st_mode));
	}
}

// Kept before it is replaced, under the first free name: a copy already
// there, even a dangling link, is never written over. Where the file is a
// link, the copy is made beside the file it leads to.
TEST(brindle2AtomicFile, TheOriginalIsKeptUnderTheFirstFreeName)
{
	WorkingFolder folder;
	TempFolder dotfiles;
	dotfiles.Write("table", "first");
	ASSERT_EQ(0, chmod(dotfiles.File("table").c_str(), 0640));
	ASSERT_EQ(0, symlink(dotfiles.File("table").c_str(), "table"));
	ASSERT_EQ(0, symlink("nowhere", dotfiles.File("table.damaged.1").c_str()));
	const char* const texts[] = { "second", "third" };
	const std::string copies[] = { dotfiles.File("table.damaged"), dotfiles.File("table.damaged.2") };
	for (int save = 0; save < 2; ++save)
	{
		brindle2AtomicFile file("table");
		file.KeepOriginal();
		file.Print("%s", texts[save]);
		EXPECT_TRUE(file.Commit());
		EXPECT_EQ(copies[save], file.OriginalCopy());
	}
	EXPECT_EQ("third", ReadFile(dotfiles.File("table")));
	EXPECT_EQ("first", ReadFile(copies[0]));
	EXPECT_EQ("second", ReadFile(copies[1]));
	EXPECT_EQ(0640u, Mode(copies[0]));
	EXPECT_TRUE(IsLink(dotfiles.File("table.damaged.1")));
	EXPECT_TRUE(IsLink(folder.Folder().File("table")));
	EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path()));

	// Nothing to keep where there is no file yet; and a save that fails
	// keeps nothing, as the file stays.
	WorkingFolder empty;
	brindle2AtomicFile first("new");
	first.KeepOriginal();
	EXPECT_TRUE(first.Commit());
	EXPECT_EQ("", first.OriginalCopy());
	brindle2AtomicFile failing("new");
	failing.KeepOriginal();
	{
		SmallFileLimit limit;
		failing.Print("%s\n", "more text than the limit lets through");
		EXPECT_FALSE(failing.Commit());
	}
	EXPECT_EQ("", failing.OriginalCopy());
	EXPECT_EQ(Names{ "new" }, FileNames(empty.Folder().Path()));
}

TEST(brindle2AtomicFile, TemporaryFilesOfKilledSavesAreRemoved)
{
	WorkingFolder folder;
	const std::string ended = std::to_string((long)EndedProcess());
	const std::string own = std::to_string((long)getpid());
	const std::string running = std::to_string((long)getppid());
	const Names others =
	{
		"table.new", "table.12x4.new", "table." + running + ".new", "table." + ended, "tables." + ended + ".new",
		"other." + ended + ".new"
	};
	for (const std::string& name : others)
		folder.Folder().Write(name, "kept");
	folder.Folder().Write("table." + ended + ".new", "half");
	folder.Folder().Write("table." + own + ".new", "half");
	folder.Folder().Write("table.0.new", "half");
	folder.Folder().Write("table.99999999999.new", "half");
	EXPECT_TRUE(Save("table", "new"));
	Names expected = others;
	expected.push_back("table");
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(expected, FileNames(folder.Folder().Path()));
}

// A save killed at any moment, over and over, as a player's machine might:
// the file, reached through a link, is always the old or the new full text,
// keeps its mode, and left-over temporary files never pile up.
TEST(brindle2AtomicFile, AKillAtAnyMomentLeavesTheOldOrTheNewText)
{
	WorkingFolder folder;
	TempFolder dotfiles;
	const std::string texts[2] = { std::string(5000, 'a') + "\n", std::string(9000, 'b') + "\n" };
	dotfiles.Write("table", texts[0]);
	ASSERT_EQ(0, chmod(dotfiles.File("table").c_str(), 0640));
	ASSERT_EQ(0, symlink(dotfiles.File("table").c_str(), "table"));
	int killedPartWay = 0;
	for (int attempt = 0; attempt < 100; ++attempt)
	{
		const pid_t saver = fork();
		ASSERT_GE(saver, 0);
		if (saver == 0)
		{
			for (unsigned int n = 0;; ++n)
				Save("table", texts[n % 2]);
		}
		// Spread over the length of a save or two.
		usleep(static_cast<useconds_t>(attempt * 397 % 4000));
		kill(saver, SIGKILL);
		waitpid(saver, NULL, 0);
		const std::string text = ReadFile(dotfiles.File("table"));
		EXPECT_TRUE(text == texts[0] || text == texts[1]) << "attempt " << attempt << ": " << text.size() << " bytes";
		EXPECT_TRUE(IsLink(folder.Folder().File("table")));
		EXPECT_EQ(0640u, Mode(dotfiles.File("table")));
		const Names names = FileNames(dotfiles.Path());
		// At most the one of the save just killed.
		ASSERT_LE(names.size(), 2u) << "attempt " << attempt;
		if (names.size() == 2)
			++killedPartWay;
	}
	// Otherwise no kill landed inside a save and nothing was shown.
	EXPECT_GT(killedPartWay, 0);
	EXPECT_TRUE(Save("table", texts[1]));
	EXPECT_EQ(Names{ "table" }, FileNames(dotfiles.Path()));
	EXPECT_EQ(Names{ "table" }, FileNames(folder.Folder().Path()));
}
