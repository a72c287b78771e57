// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "Failures.h"
#include "brindle2DataFile.h"

#include "zelHighLevelList.h"

#include <dirent.h>

namespace
{
	const char UNABLE_TO_OPEN[] = "(test) unable to open";
	const char INCOMPLETE[] = "(test) incomplete";
	const char FILE_NAME[] = "data.txt";

	// The descriptors this process holds open, so a test sees a file left open.
	int OpenDescriptors()
	{
		int count = 0;
		DIR* folder = opendir("/proc/self/fd");
		while (readdir(folder) != NULL)
			++count;
		closedir(folder);
		return count;
	}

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
	EXPECT_EQ(UNABLE_TO_OPEN, Thrown([&] { file.Open(UNABLE_TO_OPEN); }));
	EXPECT_FALSE(file.OpenIfPresent(UNABLE_TO_OPEN));
	const std::string line = Quoted(UNABLE_TO_OPEN, FILE_NAME);
	EXPECT_EQ((std::vector<std::string>{ line, line }), RecordedLines(errors));
}

TEST(brindle2DataFileTest, ListingsAreReadUntilTheFileIsExhausted)
{
	WorkingFolder folder;
	folder.Folder().Write(FILE_NAME, ".a=\"1\"\n.b=\"2\"\n\n.a=\"3\"\n.b=\"4\"\n");
	zelStringQueue errors;
	zelHighLevelList list(&errors);
	Define(list);
	const int before = OpenDescriptors();
	{
		brindle2DataFile file(FILE_NAME, &errors);
		file.Open(UNABLE_TO_OPEN);
		std::vector<int> read;
		while (file.ReadListing(list))
		{
			read.push_back(list.Int("a"));
			list.ClearInput();
		}
		EXPECT_EQ((std::vector<int>{ 1, 3 }), read);
	}
	EXPECT_EQ(before, OpenDescriptors());
	EXPECT_TRUE(RecordedLines(errors).empty());
}

TEST(brindle2DataFileTest, FailuresCloseTheFileAndRecordInTheirShapes)
{
	struct Case
	{
		const char* text;
		brindle2DATA_FILE_READING_ERROR readingError;
		const char* thrown;
		std::vector<std::string> lines;
	};
	const std::string outOfRange = WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "a");
	const Case cases[] =
	{
		{ ".a=\"10\"\n.b=\"2\"\n", brindle2DATA_FILE_READING_ERROR__THROWN_ON, zelHLL_ERROR__OUT_OF_RANGE, { outOfRange } },
		{ ".a=\"10\"\n.b=\"2\"\n", brindle2DATA_FILE_READING_ERROR__RECORDED_WITH_FILE_NAME, zelHLL_ERROR__OUT_OF_RANGE,
			{ outOfRange, Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ ".a=\"1\"\n", brindle2DATA_FILE_READING_ERROR__RECORDED_WITH_FILE_NAME, zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ "", brindle2DATA_FILE_READING_ERROR__RECORDED_WITH_FILE_NAME, INCOMPLETE, { Quoted(INCOMPLETE, FILE_NAME) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		WorkingFolder folder;
		folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		zelHighLevelList list(&errors);
		Define(list);
		brindle2DataFile file(FILE_NAME, &errors, c.readingError);
		file.Open(UNABLE_TO_OPEN);
		const int open = OpenDescriptors();
		EXPECT_EQ(c.thrown, Thrown([&] { file.ReadOnlyListing(list, INCOMPLETE); }));
		EXPECT_EQ(open - 1, OpenDescriptors());
		EXPECT_EQ(c.lines, RecordedLines(errors));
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
		list.NewBreakMembers("a", (const char*)NULL);
		brindle2DataFile file(FILE_NAME, &errors);
		file.Open(UNABLE_TO_OPEN);
		EXPECT_EQ(c.thrown, Thrown([&] { file.ReadOnlyListing(list, INCOMPLETE, c.complete); }));
		if (c.thrown == NULL)
			EXPECT_EQ(1, list.Int("a"));
		else
			EXPECT_EQ((std::vector<std::string>{ Quoted(INCOMPLETE, FILE_NAME) }), RecordedLines(errors));
	}
}
