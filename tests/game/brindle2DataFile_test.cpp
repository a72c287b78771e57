// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "Failures.h"
#include "brindle2DataFile.h"

#include "zelHighLevelList.h"

#include <dirent.h>

namespace
{
	// Callers pass their own messages to the file's methods; these test messages show exactly
	// which one was thrown or recorded.
	const char UNABLE_TO_OPEN[] = "(test) unable to open";
	const char INCOMPLETE[] = "(test) incomplete";
	const char FILE_NAME[] = "data.txt";

	// The descriptors this process holds open, so a test sees a file left open.
	int OpenDescriptors()
	{
		// Linux lists each open descriptor as an entry in /proc/self/fd. The count also takes in
		// the "." and ".." entries and the descriptor used for reading the folder, so only the
		// difference between two counts means anything.
		int count = 0;
		DIR* folder = opendir("/proc/self/fd");
		while (readdir(folder) != NULL)
			++count;
		closedir(folder);
		return count;
	}

	// Two integer members, "a" limited to 0 through 9, so a listing with a="10" is refused as out
	// of range.
	void Define(zelHighLevelList& p_list)
	{
		p_list.NewMember("a", zelHLL_MEMBER_TYPE__INT);
		p_list.SetIntMemberRange("a", 0, 9);
		p_list.NewMember("b", zelHLL_MEMBER_TYPE__INT);
	}
}

TEST(brindle2DataFileTest, AFileThatCannotBeOpenedIsRecordedWithItsName)
{
	WorkingFolder folder;
	zelStringQueue errors;
	brindle2DataFile file(FILE_NAME, &errors);
	// Open throws the caller's message, while OpenIfPresent returns false instead; each of them
	// records one line quoting that message with the file name.
	EXPECT_EQ(UNABLE_TO_OPEN, Thrown([&] { file.Open(UNABLE_TO_OPEN); }));
	EXPECT_FALSE(file.OpenIfPresent(UNABLE_TO_OPEN));
	const std::string line = Quoted(UNABLE_TO_OPEN, FILE_NAME);
	EXPECT_EQ((std::vector<std::string>{ line, line }), RecordedLines(errors));
}

TEST(brindle2DataFileTest, ListingsAreReadUntilTheFileIsExhausted)
{
	WorkingFolder folder;
	// Two listings separated by a blank line; each gives a and b.
	folder.Folder().Write(FILE_NAME, ".a=\"1\"\n.b=\"2\"\n\n.a=\"3\"\n.b=\"4\"\n");
	zelStringQueue errors;
	zelHighLevelList list(&errors);
	Define(list);
	// Counted before the file object exists, so the count at the end shows whether the file was
	// left open.
	const int before = OpenDescriptors();
	{
		brindle2DataFile file(FILE_NAME, &errors);
		file.Open(UNABLE_TO_OPEN);
		std::vector<int> read;
		// ReadListing returns true for each listing it read and false once the file has nothing
		// left; the list is cleared between listings before the next is read.
		while (file.ReadListing(list))
		{
			read.push_back(list.Int("a"));
			list.ClearInput();
		}
		EXPECT_EQ((std::vector<int>{ 1, 3 }), read);
		EXPECT_TRUE(file.Exhausted());
	}
	// The count is back where it started once the file object is gone, so reading to the end
	// leaves no descriptor held.
	EXPECT_EQ(before, OpenDescriptors());
	EXPECT_TRUE(RecordedLines(errors).empty());
}

// Every reading error names the file, also those the list records only with
// a label, or not at all (a file cut in the middle of a label or a value).
TEST(brindle2DataFileTest, FailuresCloseTheFileAndRecordInTheirShapes)
{
	struct Case
	{
		const char* text;
		const char* thrown;
		std::vector<std::string> lines;
	};
	// The cases, in order: an out-of-range value, recorded with the list's label and then with the
	// file name. A listing missing b, recorded once, with the file name. A file cut inside a
	// label, recorded only with the file name. A file cut inside a value, recorded with the label
	// and with the file name. An empty file, which fails with the caller's INCOMPLETE message.
	const Case cases[] =
	{
		{ ".a=\"10\"\n.b=\"2\"\n", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "a"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ ".a=\"1\"\n", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ ".a=\"1\"\n.b", zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ ".a=\"1\"\n.b=\"2", zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ WithLabel(zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY, "b"), Quoted(zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ "", INCOMPLETE, { Quoted(INCOMPLETE, FILE_NAME) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		zelHighLevelList list(&errors);
		Define(list);
		brindle2DataFile file(FILE_NAME, &errors);
		file.Open(UNABLE_TO_OPEN);
		// Measured after Open has succeeded, so one descriptor fewer afterwards means the failure
		// closed the file.
		const int open = OpenDescriptors();
		EXPECT_EQ(c.thrown, Thrown([&] { file.ReadOnlyListing(list, INCOMPLETE); }));
		EXPECT_EQ(open - 1, OpenDescriptors());
		EXPECT_EQ(c.lines, RecordedLines(errors));
		// An empty file was read to its end; nothing else was.
		EXPECT_EQ(c.thrown == INCOMPLETE, file.Exhausted());
	}
}

// Only a regular file is read: a FIFO (which would block the open until a
// writer came), a folder or a device under the name, or a link to one, is
// recorded with the name and taken as missing, at once.
TEST(brindle2DataFileTest, OnlyARegularFileIsRead)
{
	// Each case builds the name in its own working folder with a shell command; read tells whether
	// the file should be opened.
	struct Case { const char* name; std::string command; bool read; };
	const Case cases[] =
	{
		{ "regular file", "printf '.a=\"1\"\\n.b=\"2\"\\n' >" + std::string(FILE_NAME), true },
		{ "link to a regular file", "printf '.a=\"1\"\\n.b=\"2\"\\n' >real && ln -s real " + std::string(FILE_NAME), true },
		{ "FIFO", "mkfifo " + std::string(FILE_NAME), false },
		{ "link to a FIFO", "mkfifo pipe && ln -s pipe " + std::string(FILE_NAME), false },
		{ "folder", "mkdir " + std::string(FILE_NAME), false },
		{ "device", "ln -s /dev/zero " + std::string(FILE_NAME), false },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		WorkingFolder folder;
		// ASSERT stops the case if the command failed, rather than testing whatever is left under
		// the name.
		ASSERT_EQ(0, std::system(c.command.c_str()));
		zelStringQueue errors;
		zelHighLevelList list(&errors);
		Define(list);
		brindle2DataFile file(FILE_NAME, &errors);
		// A refused name must leave the descriptor count unchanged, with nothing opened and left
		// behind.
		const int before = OpenDescriptors();
		ASSERT_EQ(c.read, file.OpenIfPresent(UNABLE_TO_OPEN));
		if (c.read)
		{
			EXPECT_TRUE(file.ReadListing(list));
			EXPECT_EQ(1, list.Int("a"));
			EXPECT_TRUE(RecordedLines(errors).empty());
			// A readable file skips the checks on the refusal.
			continue;
		}
		EXPECT_EQ(before, OpenDescriptors());
		// Two lines are recorded: first the file's own not-a-regular-file error, then the caller's
		// message, both naming the file.
		EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE, FILE_NAME),
			Quoted(UNABLE_TO_OPEN, FILE_NAME) }), RecordedLines(errors));
		// Open refuses the same name as well, throwing the caller's message.
		EXPECT_EQ(UNABLE_TO_OPEN, Thrown([&] { file.Open(UNABLE_TO_OPEN); }));
	}
}

TEST(brindle2DataFileTest, AListingOfBreakMembersIsCompleteWithoutItsOptionalMembers)
{
	struct Case { const char* text; brindle2DATA_FILE_LISTING complete; const char* thrown; };
	const Case cases[] =
	{
		{ ".a=\"1\"\n", brindle2DATA_FILE_LISTING__BREAK_MEMBERS, NULL },
		{ ".b=\"2\"\n.a=\"1\"\n", brindle2DATA_FILE_LISTING__BREAK_MEMBERS, NULL },
		{ "", brindle2DATA_FILE_LISTING__BREAK_MEMBERS, INCOMPLETE },
		{ ".a=\"1\"\n", brindle2DATA_FILE_LISTING__ALL_MEMBERS, INCOMPLETE },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		zelHighLevelList list(&errors);
		Define(list);
		// Marks "a" as a break member, so a listing can be complete with it alone under
		// BREAK_MEMBERS.
		list.NewBreakMembers("a", (const char*)NULL);
		brindle2DataFile file(FILE_NAME, &errors);
		file.Open(UNABLE_TO_OPEN);
		// The cases: "a" alone, and "b" before "a", are complete with break members only, whatever
		// the order. An empty file is still incomplete. Under ALL_MEMBERS, "a" alone is incomplete
		// because "b" is missing. A NULL in thrown means no throw is expected.
		EXPECT_EQ(c.thrown, Thrown([&] { file.ReadOnlyListing(list, INCOMPLETE, c.complete); }));
		if (c.thrown == NULL)
			EXPECT_EQ(1, list.Int("a"));
		else
			EXPECT_EQ((std::vector<std::string>{ Quoted(INCOMPLETE, FILE_NAME) }), RecordedLines(errors));
	}
}
