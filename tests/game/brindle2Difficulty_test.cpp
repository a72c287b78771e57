// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "FailingArrays.h"
#include "Failures.h"
#include "brindle2Difficulty.h"

#include "zelHighLevelList.h"

#include <sstream>

namespace
{
	// The playfield height given to each brindle2Difficulty; a level's pf_height must stay below
	// it.
	const unsigned char HEIGHT = 12;

	// One level of the list; its fields become the drop_delay, spawn_delay, pf_drop_delay,
	// pf_height and kittens members.
	struct Level
	{
		double drop;
		int spawn;
		double playfieldDrop;
		int playfieldHeight;
		int kittens;
	};

	std::string Listing(const Level& p_level)
	{
		std::ostringstream text;
		// The trailing blank line ends one listing, so listings can simply be joined to make a
		// file with several levels.
		text << ".drop_delay=\"" << p_level.drop << "\"\n.spawn_delay=\"" << p_level.spawn
			<< "\"\n.pf_drop_delay=\"" << p_level.playfieldDrop << "\"\n.pf_height=\"" << p_level.playfieldHeight
			<< "\"\n.kittens=\"" << p_level.kittens << "\"\n\n";
		return text.str();
	}

	// Level n: a row in 1000 - n milliseconds, n kittens to reach it.
	std::string Levels(int p_noOfLevels)
	{
		std::string text;
		for (int n = 0; n < p_noOfLevels; ++n)
			text += Listing({ 24.0 / (1000 - n), 1000 - n, 0.5, n % HEIGHT, n });
		return text;
	}

	// The shipped definition, with the level list the test writes.
	class brindle2DifficultyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The test links in the shipped member definition and writes only the level list.
			m_folder.LinkData("difficulty.hlld");
		}

		void Write(const std::string& p_levels)
		{
			m_folder.Folder().Write("difficulty.txt", p_levels);
		}

		WorkingFolder m_folder;
		// brindle2Difficulty is given no queue; its lines are read from the game-wide queue this
		// object exposes.
		GameWideErrorStrings m_errors;
	};
}

// Level 0 has kittens 0 and level 1 has kittens 20, yet at level 0 KittensToNextLevel is 20: a
// level's kittens member is the count needed to reach that level.
TEST_F(brindle2DifficultyTest, LevelsAreReadInFileOrder)
{
	Write(Listing({ 0.024, 500, 0.18, 0, 0 }) + Listing({ 0.048, 250, 0.36, 11, 20 }));
	brindle2Difficulty difficulty(HEIGHT);
	EXPECT_EQ(2, difficulty.NoOfLevels());
	EXPECT_EQ(0, difficulty.Level());
	EXPECT_DOUBLE_EQ(0.024, difficulty.DropDelay());
	EXPECT_EQ(500, difficulty.SpawnDelay());
	EXPECT_DOUBLE_EQ(0.18, difficulty.PlayfieldDropDelay());
	EXPECT_EQ(0, difficulty.PlayfieldHeight());
	EXPECT_EQ(20, difficulty.KittensToNextLevel());
	difficulty.SetLevel(1);
	EXPECT_DOUBLE_EQ(0.048, difficulty.DropDelay());
	EXPECT_EQ(250, difficulty.SpawnDelay());
	EXPECT_DOUBLE_EQ(0.36, difficulty.PlayfieldDropDelay());
	EXPECT_EQ(11, difficulty.PlayfieldHeight());
	EXPECT_TRUE(RecordedLines(m_errors.Queue()).empty());
}

// Levels are numbered 0 through 254, so 254 is the last one.
TEST_F(brindle2DifficultyTest, TwoHundredAndFiftyFiveLevelsAreTheMost)
{
	Write(Levels(255));
	brindle2Difficulty difficulty(HEIGHT);
	EXPECT_EQ(255, difficulty.NoOfLevels());
	difficulty.SetLevel(254);
	EXPECT_EQ(746, difficulty.SpawnDelay());
	EXPECT_EQ(254 % HEIGHT, difficulty.PlayfieldHeight());
	EXPECT_TRUE(difficulty.IsMaxLevel());
}

// Each case in a working folder of its own.
TEST(brindle2DifficultyListTest, BadLevelListsAreRefused)
{
	const std::string file = "difficulty.txt";
	// A valid level used as the base that the bad cases build on.
	const Level calm = { 0.024, 500, 0.18, 0, 0 };
	struct Case
	{
		const char* name;
		bool withFile;
		std::string text;
		unsigned char height;
		const char* thrown;
		std::vector<std::string> lines;
	};
	// A playfield height of 0 is refused before any file is read, and its line has no file name.
	// pf_height must lie from 0 to HEIGHT - 1. Spawn delay and kittens must fit in 16 bits, so
	// 65536 is refused. A drop delay of 0 is refused. Range errors are recorded with the member's
	// label and then with the file name.
	const Case cases[] =
	{
		{ "no playfield", true, Listing(calm), 0, brindle2DIFFICULTY_ERROR__ZERO_PLAYFIELD_HEIGHT,
			{ brindle2DIFFICULTY_ERROR__ZERO_PLAYFIELD_HEIGHT } },
		{ "no file", false, "", HEIGHT, brindle2DIFFICULTY_ERROR__UNABLE_TO_OPEN_LEVEL_LIST,
			{ Quoted(brindle2DIFFICULTY_ERROR__UNABLE_TO_OPEN_LEVEL_LIST, file) } },
		{ "empty file", true, "", HEIGHT, brindle2DIFFICULTY_ERROR__EMPTY_LEVEL_LIST,
			{ Quoted(brindle2DIFFICULTY_ERROR__EMPTY_LEVEL_LIST, file) } },
		{ "256 levels", true, Levels(256), HEIGHT, brindle2DIFFICULTY_ERROR__TOO_MANY_LEVELS,
			{ Quoted(brindle2DIFFICULTY_ERROR__TOO_MANY_LEVELS, file) } },
		{ "random rows up to the top", true, Listing(calm) + Listing({ 0.024, 500, 0.18, HEIGHT, 10 }), HEIGHT, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "pf_height"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "random rows below 0", true, Listing({ 0.024, 500, 0.18, -1, 0 }), HEIGHT, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "pf_height"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "spawn delay beyond 16 bits", true, Listing({ 0.024, 65536, 0.18, 0, 0 }), HEIGHT, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "spawn_delay"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "kittens beyond 16 bits", true, Listing({ 0.024, 500, 0.18, 0, 65536 }), HEIGHT, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "kittens"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "a piece that never falls", true, Listing({ 0, 500, 0.18, 0, 0 }), HEIGHT, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "drop_delay"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "a cut-short last level", true, Listing(calm) + ".drop_delay=\"0.03\"\n", HEIGHT, zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, file) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// A folder for each case means the "no file" case finds no difficulty.txt left behind by
		// an earlier case.
		WorkingFolder folder;
		folder.LinkData("difficulty.hlld");
		if (c.withFile)
			folder.Folder().Write("difficulty.txt", c.text);
		GameWideErrorStrings errors;
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2Difficulty difficulty(c.height); }));
		EXPECT_EQ(c.lines, RecordedLines(errors.Queue()));
	}
}

TEST_F(brindle2DifficultyTest, LevelsThatDoNotFitInMemoryAreRefused)
{
	Write(Levels(255));
	{
		// The byte size of 255 level records, the amount the list needs here.
		const std::size_t levels = 255 * sizeof(brindle2DifficultyLevel_struct);
		FailingArrays failing(levels, levels);
		// While failing is in scope, building the difficulty is expected to fail for lack of
		// memory.
		EXPECT_EQ(brindle2DIFFICULTY_ERROR__NOT_ENOUGH_MEMORY, Thrown([] { brindle2Difficulty difficulty(HEIGHT); }));
	}
	// The memory failure is recorded once, naming the level list.
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2DIFFICULTY_ERROR__NOT_ENOUGH_MEMORY, "difficulty.txt") },
		RecordedLines(m_errors.Queue()));
}

TEST_F(brindle2DifficultyTest, RandomRowsMayFillAllButTheTopRow)
{
	// HEIGHT - 1 = 11 is the highest pf_height that is accepted.
	Write(Listing({ 0.024, 500, 0.18, 0, 0 }) + Listing({ 0.024, 500, 0.18, HEIGHT - 1, 0 }));
	brindle2Difficulty difficulty(HEIGHT);
	difficulty.SetLevel(1);
	EXPECT_EQ(HEIGHT - 1, difficulty.PlayfieldHeight());
}

TEST_F(brindle2DifficultyTest, WithOneLevelNothingIsEverRaised)
{
	Write(Listing({ 0.024, 500, 0.18, 0, 40 }));
	brindle2Difficulty difficulty(HEIGHT);
	// A single level is the last one from the start; with no next level, the count stays 0 however
	// many kittens are rescued.
	EXPECT_TRUE(difficulty.IsMaxLevel());
	EXPECT_EQ(0, difficulty.KittensToNextLevel());
	difficulty.KittensRescued(255);
	EXPECT_EQ(0, difficulty.Level());
	EXPECT_EQ(0, difficulty.KittensToNextLevel());
}

TEST_F(brindle2DifficultyTest, RescuedKittensRaiseTheLevelOneAtATimeAndTheSurplusIsLost)
{
	// Level 0 needs 10 kittens to reach level 1: rescuing 7 leaves 3. Rescuing 9 more reaches
	// level 1, the 6 extra are lost, and the count becomes level 2's 20.
	Write(Listing({ 0.024, 500, 0.18, 0, 0 }) + Listing({ 0.03, 450, 0.2, 0, 10 }) + Listing({ 0.036, 400, 0.22, 0, 20 }));
	brindle2Difficulty difficulty(HEIGHT);
	difficulty.SetLevel(0);
	EXPECT_EQ(10, difficulty.KittensToNextLevel());
	difficulty.KittensRescued(7);
	EXPECT_EQ(0, difficulty.Level());
	EXPECT_EQ(3, difficulty.KittensToNextLevel());
	difficulty.KittensRescued(9);
	EXPECT_EQ(1, difficulty.Level());
	EXPECT_EQ(20, difficulty.KittensToNextLevel());
	EXPECT_EQ(450, difficulty.SpawnDelay());
	// Far more than needed still raises by one level only, to the last.
	difficulty.KittensRescued(200);
	EXPECT_EQ(2, difficulty.Level());
	EXPECT_TRUE(difficulty.IsMaxLevel());
	// At the last level the count no longer changes when kittens are rescued.
	const int atTheTop = difficulty.KittensToNextLevel();
	difficulty.KittensRescued(5);
	EXPECT_EQ(2, difficulty.Level());
	EXPECT_EQ(atTheTop, difficulty.KittensToNextLevel());

	// Choosing a level again: the last keeps the count it had.
	difficulty.SetLevel(1);
	EXPECT_EQ(20, difficulty.KittensToNextLevel());
	difficulty.SetLevel(2);
	EXPECT_EQ(20, difficulty.KittensToNextLevel());
	// Level 3 does not exist. The level stays at 2, and the line is recorded without a file name.
	EXPECT_EQ(brindle2DIFFICULTY_ERROR__LEVEL_OUT_OF_RANGE, Thrown([&] { difficulty.SetLevel(3); }));
	EXPECT_EQ(2, difficulty.Level());
	EXPECT_EQ(std::vector<std::string>{ brindle2DIFFICULTY_ERROR__LEVEL_OUT_OF_RANGE }, RecordedLines(m_errors.Queue()));
}

// A resumed game sets its level, then the kittens it still needed; a saved
// game is judged by what each level asks for.
TEST_F(brindle2DifficultyTest, AResumedGameTakesUpItsCountAndEachLevelSaysWhatItAsks)
{
	Write(Listing({ 0.024, 500, 0.18, 0, 0 }) + Listing({ 0.03, 450, 0.2, 0, 10 }) + Listing({ 0.036, 400, 0.22, 0, 20 }));
	brindle2Difficulty difficulty(HEIGHT);
	// Kittens(n) gives the kittens member of level n, whatever the current level is.
	EXPECT_EQ(0, difficulty.Kittens(0));
	EXPECT_EQ(10, difficulty.Kittens(1));
	EXPECT_EQ(20, difficulty.Kittens(2));
	difficulty.SetLevel(1);
	// Sets the kittens still needed, overriding the 20 that level 1 would ask for, so 3 rescued
	// leave 1 and the next raises to level 2.
	difficulty.KittensToNextLevel(4);
	difficulty.KittensRescued(3);
	EXPECT_EQ(1, difficulty.KittensToNextLevel());
	difficulty.KittensRescued(1);
	EXPECT_EQ(2, difficulty.Level());
	// Kittens refuses any level past the last one, recording its line without a file name.
	EXPECT_EQ(brindle2DIFFICULTY_ERROR__KITTENS_OF_LEVEL_OUT_OF_RANGE, Thrown([&] { difficulty.Kittens(3); }));
	EXPECT_EQ(std::vector<std::string>{ brindle2DIFFICULTY_ERROR__KITTENS_OF_LEVEL_OUT_OF_RANGE }, RecordedLines(m_errors.Queue()));
}

// The shipped table is the game's difficulty curve: a gentle start, every
// level clearly faster, random rows only further up, and a steadily longer
// way from one level to the next.
TEST_F(brindle2DifficultyTest, TheShippedLevelsRiseSteadily)
{
	// The shipped level list replaces the written one.
	m_folder.LinkData("difficulty.txt");
	brindle2Difficulty difficulty(HEIGHT);
	ASSERT_GE(difficulty.NoOfLevels(), 10);
	ASSERT_LE(difficulty.NoOfLevels(), 20);
	// A drop delay of 0.024 gives 24 / 0.024 = 1000 ms per row, within the 800 to 1200 allowed for
	// the first level.
	const double rowMilliseconds = 24.0 / difficulty.DropDelay();
	EXPECT_GE(rowMilliseconds, 800.0);
	EXPECT_LE(rowMilliseconds, 1200.0);
	EXPECT_GE(difficulty.SpawnDelay(), 400);
	EXPECT_EQ(0, difficulty.PlayfieldHeight());

	double drop = difficulty.DropDelay();
	int spawn = difficulty.SpawnDelay();
	double playfieldDrop = difficulty.PlayfieldDropDelay();
	int rows = difficulty.PlayfieldHeight();
	int kittens = 0;
	for (int level = 1; level < difficulty.NoOfLevels(); ++level)
	{
		SCOPED_TRACE(level);
		// Read at the previous level, KittensToNextLevel gives the kittens needed to reach this
		// level.
		difficulty.SetLevel((unsigned char)(level - 1));
		const int toReach = difficulty.KittensToNextLevel();
		difficulty.SetLevel((unsigned char)level);
		// Each drop delay must be at least 10% above the previous one: from 0.024 the next must be
		// 0.0264 or more, about 909 ms a row or less.
		EXPECT_GE(difficulty.DropDelay(), drop * 1.1);
		EXPECT_LT(difficulty.SpawnDelay(), spawn);
		EXPECT_GT(difficulty.PlayfieldDropDelay(), playfieldDrop);
		EXPECT_GE(difficulty.PlayfieldHeight(), rows);
		EXPECT_GT(toReach, kittens);
		drop = difficulty.DropDelay();
		spawn = difficulty.SpawnDelay();
		playfieldDrop = difficulty.PlayfieldDropDelay();
		rows = difficulty.PlayfieldHeight();
		kittens = toReach;
	}
	// A game started at the top begins with a good part of the field full.
	EXPECT_GE(rows, 4);
	// HEIGHT / 2 is 6, so the top level starts with 4 to 6 random rows.
	EXPECT_LE(rows, HEIGHT / 2);
}
