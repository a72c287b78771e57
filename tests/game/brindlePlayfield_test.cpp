// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPictures.h"

#include "Failures.h"
#include "SoundTestSupport.h"

#include "zelplaySprite.h"

#include <cstdlib>
#include <functional>

namespace
{
	// One empty ten-column row, used by LANDINGS and the random-rows test to pad boards.
	const char* const ALL_EMPTY = "..........";

	// Only these names are asked of SoundsPlaying, so any other sound the world starts goes
	// uncounted.
	const std::vector<std::string> PLAYFIELD_SOUNDS = { "collision.wav", "ice_or_frozen_kitten_vanishing.wav", "kitten_vanishing.wav" };

	// The sounds started by each frame of a whole resolution.
	std::vector<std::string> SoundsOfAResolution(brindlePlayfield& p_playfield)
	{
		// Every channel is halted before each Update, so SoundsPlaying afterwards reports only
		// what that Update started. Sounds from the frame that ends the resolution are still
		// collected, because the check comes before the break. Rendering between frames lets
		// animations advance; the paused-animations test shows a resolution waits for them. The
		// 100-frame cap stops a resolution that never ends from hanging the test.
		std::vector<std::string> sounds;
		for (int frame = 0; frame < 100; ++frame)
		{
			Mix_HaltChannel(-1);
			const bool busy = p_playfield.Update(ONE_ROW);
			for (const std::string& sound : SoundsPlaying(PLAYFIELD_SOUNDS))
				sounds.push_back(sound);
			if (!busy)
				break;
			p_playfield.Render(ONE_ROW);
		}
		return sounds;
	}

	// Any colour but black (0, 0, 0), as PixelIs judges it with its last argument, counts as
	// drawn.
	bool Drawn(int p_x, int p_y)
	{
		return !TestWindow::PixelIs(p_x, p_y, 0, 0, 0, 4);
	}

	// Landings and where their resolution ends.
	struct Landing
	{
		// Each record is a block letter and a count, separated by spaces and listed in the order
		// made. For "IIFFIIFIII" that is seven ice and three frozen, so "I7 F3". An empty string
		// means nothing was eliminated.
		const char* name;
		BoardPicture before;
		BoardPicture after;
		std::string record;
	};
	// Picture lines run top to bottom. In "melt, fall, rescue, fall" the full bottom row melts (I9
	// F1) and leaves a kitten in column 4. KKKK drops beside it to make five (K5), and then IIII
	// drops to the bottom.
	const Landing LANDINGS[] =
	{
		{ "a full row holding a kitten does not melt", { "IIIIKIIIII" }, { "IIIIKIIIII" }, "" },
		{ "four kittens stay", { "KKKK......" }, { "KKKK......" }, "" },
		{ "five kittens in a row are rescued together", { "KKKKK....." }, { ALL_EMPTY }, "K5" },
		{ "kittens one above another join too", { "K.........", "K.........", "KKK......." },
			{ ALL_EMPTY, ALL_EMPTY, ALL_EMPTY }, "K5" },
		{ "ten frozen kittens thaw, then are rescued as one group", { "FFFFFFFFFF" }, { ALL_EMPTY }, "F10 K10" },
		{ "ice and frozen kittens melt into one record of each", { "IIFFIIFIII" }, { "..KK..K..." }, "I7 F3" },
		{ "kittens touching at corners are apart",
			{ "K.K.K.....", "IKIKI.....", "IIIII....." }, { "K.K.K.....", "IKIKI.....", "IIIII....." }, "" },
		{ "a column with gaps closes them, keeping its order",
			{ "F.........", ALL_EMPTY, "I.........", "K.........", ALL_EMPTY, "F.........", "I........." },
			{ ALL_EMPTY, ALL_EMPTY, "F.........", "I.........", "K.........", "F.........", "I........." }, "" },
		{ "melt, fall, rescue, fall",
			{ "IIII......", "KKKK......", "IIIIFIIIII" }, { ALL_EMPTY, ALL_EMPTY, "IIII......" }, "I9 F1 K5" },
		{ "complete rows are recorded from the lowest",
			{ "IIIIIIIIII", "FFFFFFFFFF" }, { ALL_EMPTY, ALL_EMPTY }, "F10 I10 K10" },
		{ "two groups at once are two records, and what they held falls",
			{ "KKKKK.....", "IIIIIIIII.", "KKKKKK...." }, { ALL_EMPTY, ALL_EMPTY, "IIIIIIIII." }, "K6 K5" },
	};
}

TEST(brindlePlayfieldTest, LandingsResolveToTheirEnd)
{
	for (const Landing& c : LANDINGS)
	{
		SCOPED_TRACE(c.name);
		GameplayWorld world;
		world.Build(c.before);
		// Only a non-negative result is required; the zero-time test expects -1 from a resolution
		// that cannot end within its frame limit.
		EXPECT_GE(Resolve(world.Playfield(), ONE_ROW), 0);
		EXPECT_FALSE(world.Playfield().Busy());
		EXPECT_EQ(c.after, Picture(world.Playfield()));
		EXPECT_EQ(c.record, Record(world.Eliminations()));
		EXPECT_TRUE(RecordedLines(world.Errors()).empty());
	}
}

// A game saved part-way through a resolution: Settle ends it at once, where
// the frames would have, silently, whichever phase it had reached.
TEST(brindlePlayfieldTest, SettleEndsAResolutionAtOnceAsTheFramesWould)
{
	// Frames of the resolution that run before it is settled.
	const int framesBefore[] = { 0, 1, 3, 12 };
	// Each landing is stopped after 0, 1, 3 or 12 quarter-row frames. This tries Settle before
	// anything moves, mid-fall and later, and each must give the same end as a full resolution.
	for (const Landing& c : LANDINGS)
		for (int frames : framesBefore)
		{
			SCOPED_TRACE(std::string(c.name) + ", after " + std::to_string(frames) + " frames");
			GameplayWorld world;
			world.Build(c.before);
			for (int frame = 0; frame < frames; ++frame)
			{
				world.Playfield().Update(ONE_ROW / 4);
				world.Playfield().Render(ONE_ROW / 4);
			}
			// Existing sounds are halted first, so the empty check after Settle shows that Settle
			// starts none of its own.
			Mix_HaltChannel(-1);
			world.Playfield().Settle();
			EXPECT_FALSE(world.Playfield().Busy());
			EXPECT_EQ(c.after, Picture(world.Playfield()));
			EXPECT_EQ(c.record, Record(world.Eliminations()));
			EXPECT_TRUE(SoundsPlaying(PLAYFIELD_SOUNDS).empty());
			// Nothing is left to fall, vanish or resolve, and sounds play on afterwards.
			EXPECT_EQ(0, Resolve(world.Playfield(), ONE_ROW));
			EXPECT_EQ(c.after, Picture(world.Playfield()));
			EXPECT_TRUE(RecordedLines(world.Errors()).empty());
		}
}

TEST(brindlePlayfieldTest, AFifthKittenBesideFourRescuesAllFive)
{
	GameplayWorld world;
	world.Build({ "I.........", "KKKK.I...." });
	EXPECT_EQ(0, Resolve(world.Playfield(), ONE_ROW));
	world.Playfield().Attach(4, 0, brindleBLOCK_TYPE__KITTEN);
	EXPECT_GT(Resolve(world.Playfield(), ONE_ROW), 0);
	EXPECT_EQ((BoardPicture{ ALL_EMPTY, "I....I...." }), Picture(world.Playfield()));
	EXPECT_EQ("K5", Record(world.Eliminations()));
}

TEST(brindlePlayfieldTest, AColumnWithGapsFallsAsOneSegmentAndWhatHangsAboveAGapFallsOn)
{
	// Frames of half a row.
	GameplayWorld world;
	// A second, empty column keeps the rows from being complete.
	world.Build({ "F.", "..", "I.", "K.", "..", "F.", "I." });
	brindlePlayfield& playfield = world.Playfield();
	// Top to bottom the column is F, gap, I, K, gap, F, I. The segment from K upward drops one row
	// as a unit (two half-row frames), with its inner gap intact. The top F then hangs over that
	// gap and takes two more frames to land.
	const BoardPicture frames[] =
	{
		// Everything above the gap is lifted out together.
		{ "..", "..", "..", "..", "..", "F.", "I." },
		// The lowest lifted block reaches row 2: the segment lands, gaps
		// included, and the block on row 5 is lifted again.
		{ "..", "..", "..", "I.", "K.", "F.", "I." },
		{ "..", "..", "..", "I.", "K.", "F.", "I." },
		{ "..", "..", "F.", "I.", "K.", "F.", "I." },
	};
	for (const BoardPicture& frame : frames)
	{
		EXPECT_TRUE(playfield.Update(ONE_ROW / 2));
		EXPECT_EQ(frame, Picture(playfield));
	}
	// Once the column is closed, Update reports nothing left to do.
	EXPECT_FALSE(playfield.Update(ONE_ROW / 2));
}

TEST(brindlePlayfieldTest, EachClearingAndLandingSoundsOnceWhileSoundsAreOn)
{
	// The gap row makes no row full until the ice lands on the frozen row. Then both five-wide
	// rows melt, and the five thawed kittens form a group.
	const BoardPicture board = { "IIIII", ".....", "FFFFF" };
	GameplayWorld world;
	world.Build(board);
	// Both hanging rows land in one step, then melt together, then the
	// thawed kittens are rescued.
	EXPECT_EQ((std::vector<std::string>{ "collision.wav", "ice_or_frozen_kitten_vanishing.wav", "kitten_vanishing.wav" }),
		SoundsOfAResolution(world.Playfield()));
	EXPECT_EQ("F5 I5 K5", Record(world.Eliminations()));

	// Build starts a fresh playfield, so the second and third runs repeat the same resolution. The
	// third checks that enabling after disabling brings back all three sounds.
	world.Build(board);
	world.Playfield().DisableSoundEffects();
	EXPECT_TRUE(SoundsOfAResolution(world.Playfield()).empty());
	world.Build(board);
	world.Playfield().DisableSoundEffects();
	world.Playfield().EnableSoundEffects();
	EXPECT_EQ(3u, SoundsOfAResolution(world.Playfield()).size());
}

TEST(brindlePlayfieldTest, AMissingSoundIsRecordedAndSilent)
{
	GameplayWorld world(ONE_ROW_A_SECOND, "collision.wav");
	world.Build({ "I.", ".." });
	// The missing sound is recorded once, during Build, before any resolution runs.
	const std::vector<std::string> lines = RecordedLines(world.Errors());
	ASSERT_EQ(1u, lines.size());
	const std::string detail = Quoted("", "collision.wav");
	EXPECT_EQ(detail, lines[0].substr(lines[0].size() - detail.size()));
	// The quoted name must be preceded by some message text, not make up the whole line.
	EXPECT_GT(lines[0].size(), detail.size());
	// The game goes on without it.
	EXPECT_TRUE(SoundsOfAResolution(world.Playfield()).empty());
	// The ice still falls one row although its landing sound cannot play.
	EXPECT_EQ((BoardPicture{ "..", "I." }), Picture(world.Playfield()));
}

TEST(brindlePlayfieldTest, AFrameOfNoTimeMovesNothingButStillChecksOnePhase)
{
	GameplayWorld world;
	world.Build({ "I....", ".....", "....." });
	// With zero time per frame the loose ice never moves, so the playfield stays busy on every
	// frame.
	for (int frame = 0; frame < 50; ++frame)
		EXPECT_TRUE(world.Playfield().Update(0));
	world.Playfield().Render(0);
	// With zero time and at most 50 frames the resolution cannot end, and -1 reports that.
	EXPECT_EQ(-1, Resolve(world.Playfield(), 0, 50));

	world.Build({ "....." });
	EXPECT_FALSE(world.Playfield().Update(0));
	world.Build({ "IIIII" });
	// A full ice row needs no time to be found, so even a zero-time frame records I5.
	EXPECT_TRUE(world.Playfield().Update(0));
	EXPECT_EQ("I5", Record(world.Eliminations()));
}

TEST(brindlePlayfieldTest, ALongFrameMovesLooseBlocksOneRowOnly)
{
	// Twelve rows to fall at a row a second: after a minute-long frame the
	// block falls on at its own pace, not a row every frame.
	GameplayWorld world;
	BoardPicture board(12, "..");
	board[0] = "I.";
	world.Build(board);
	brindlePlayfield& playfield = world.Playfield();
	// If this minute-long frame carried the ice all eleven rows, (0, 0) would be filled after the
	// twenty short frames below. Instead the block still needs more than 50 frames of 100 to reach
	// the bottom.
	playfield.Update(60000);
	for (int frame = 0; frame < 20; ++frame)
		playfield.Update(100);
	EXPECT_FALSE(playfield.Occupied(0, 0));
	EXPECT_GT(Resolve(playfield, 100), 50);
	EXPECT_EQ("I.", Picture(playfield).back());
}

TEST(brindlePlayfieldTest, PausedAnimationsHoldTheResolution)
{
	GameplayWorld world;
	world.Build({ "III" });
	for (int frame = 0; frame < 100; ++frame)
	{
		EXPECT_TRUE(world.Playfield().Update(ONE_ROW));
		// Render(0) never lets the melt animation advance, so Update stays busy for all 100
		// frames. Only the later Resolve, which renders with time, lets the resolution finish.
		world.Playfield().Render(0);
	}
	EXPECT_GT(Resolve(world.Playfield(), ONE_ROW), 0);
}

TEST(brindlePlayfieldTest, BlocksFallingBlocksAndAnimationsAreDrawnInTheirCells)
{
	GameplayWorld world;
	world.Build({ "I..", "...", "...", ".KF" });
	brindlePlayfield& playfield = world.Playfield();
	playfield.BottomLeftX(200);
	playfield.BottomLeftY(24);
	EXPECT_EQ(200, playfield.BottomLeftX());
	EXPECT_EQ(24, playfield.BottomLeftY());
	TestWindow::Clear();
	playfield.Render(0);
	// Cell (x, y) covers (200 + 24x, 24 + 24y) to 24 pixels further.
	EXPECT_TRUE(Drawn(200 + 24 + 12, 24 + 12));
	EXPECT_TRUE(Drawn(200 + 48 + 12, 24 + 12));
	EXPECT_FALSE(Drawn(200 + 12, 24 + 12));
	EXPECT_TRUE(Drawn(200 + 12, 24 + 72 + 12));
	EXPECT_FALSE(Drawn(200 - 1, 24 + 72 + 12));

	// Half a row later the loose block is drawn half a row lower.
	playfield.Update(ONE_ROW / 2);
	TestWindow::Clear();
	playfield.Render(0);
	EXPECT_TRUE(Drawn(200 + 12, 24 + 72 - 10));
	EXPECT_FALSE(Drawn(200 + 12, 24 + 72 + 14));

	// A melting row shatters where it stood, though its ice is gone.
	world.Build({ "III" });
	world.Playfield().Update(ONE_ROW);
	EXPECT_FALSE(world.Playfield().Occupied(1, 0));
	TestWindow::Clear();
	world.Playfield().Render(0);
	// Pixel (36, 12) is the centre of cell (1, 0) of the default bottom-left. It is still drawn by
	// the melt animation although the cell is no longer occupied.
	EXPECT_TRUE(Drawn(24 + 12, 12));
	Resolve(world.Playfield(), ONE_ROW);
	TestWindow::Clear();
	world.Playfield().Render(0);
	EXPECT_FALSE(Drawn(24 + 12, 12));
}

TEST(brindlePlayfieldTest, BlocksGoOnlyIntoEmptyCellsInsideAnIdlePlayfield)
{
	GameplayWorld world;
	world.Build({ "...", "K.I" });
	brindlePlayfield& playfield = world.Playfield();
	struct Case { const char* thrown; std::function<void()> operation; };
	// Cell (2, 0) holds the I. Column 3 and row 2 are just outside the three-wide, two-high board.
	const Case cases[] =
	{
		{ brindlePLAYFIELD_ERROR__ATTACH_TO_OCCUPIED_CELL, [&] { playfield.Attach(2, 0, brindleBLOCK_TYPE__ICE); } },
		{ brindlePLAYFIELD_ERROR__ATTACH_OUTSIDE, [&] { playfield.Attach(3, 0, brindleBLOCK_TYPE__ICE); } },
		{ brindlePLAYFIELD_ERROR__ATTACH_OUTSIDE, [&] { playfield.Attach(0, 2, brindleBLOCK_TYPE__ICE); } },
		{ brindlePLAYFIELD_ERROR__OCCUPIED_OUTSIDE, [&] { playfield.Occupied(3, 0); } },
		{ brindlePLAYFIELD_ERROR__OCCUPIED_OUTSIDE, [&] { playfield.Occupied(0, 2); } },
		{ brindlePLAYFIELD_ERROR__BLOCK_TYPE_OUTSIDE, [&] { playfield.BlockType(3, 0); } },
	};
	std::vector<std::string> lines;
	for (const Case& c : cases)
	{
		// Each refused call must also record its error, so the expected recorded lines are
		// collected in the same order.
		EXPECT_EQ(c.thrown, Thrown(c.operation));
		lines.push_back(c.thrown);
	}
	playfield.Attach(1, 1, brindleBLOCK_TYPE__ICE);
	// The ice attached at (1, 1) has a gap below it. The Update leaves the playfield busy, and a
	// further Attach is refused.
	EXPECT_TRUE(playfield.Update(ONE_ROW));
	EXPECT_TRUE(playfield.Busy());
	EXPECT_EQ(brindlePLAYFIELD_ERROR__ATTACH_WHILE_BUSY, Thrown([&] { playfield.Attach(2, 1, brindleBLOCK_TYPE__ICE); }));
	lines.push_back(brindlePLAYFIELD_ERROR__ATTACH_WHILE_BUSY);
	EXPECT_EQ(lines, RecordedLines(world.Errors()));
	// The refused attaches left no blocks, and the attached ice has fallen into (1, 0).
	EXPECT_EQ((BoardPicture{ "...", "KII" }), Picture(playfield));
}

TEST(brindlePlayfieldTest, BadArgumentsAreRefused)
{
	GameplayWorld world;
	world.Build({ "." });
	brindlePlayfield* made = NULL;
	struct Case { const char* thrown; std::function<void()> make; };
	const Case cases[] =
	{
		{ brindlePLAYFIELD_ERROR__ZERO_WIDTH_OR_HEIGHT, [&] { made = new brindlePlayfield(0, 12, &world.Tiles(), &world.Difficulty(), &world.Eliminations()); } },
		{ brindlePLAYFIELD_ERROR__ZERO_WIDTH_OR_HEIGHT, [&] { made = new brindlePlayfield(10, 0, &world.Tiles(), &world.Difficulty(), &world.Eliminations()); } },
		{ brindlePLAYFIELD_ERROR__NULL_PARENT_TILED_BACKGROUND, [&] { made = new brindlePlayfield(10, 12, NULL, &world.Difficulty(), &world.Eliminations()); } },
		{ brindlePLAYFIELD_ERROR__NULL_DIFFICULTY, [&] { made = new brindlePlayfield(10, 12, &world.Tiles(), NULL, &world.Eliminations()); } },
		{ brindlePLAYFIELD_ERROR__NULL_ELIMINATIONS, [&] { made = new brindlePlayfield(10, 12, &world.Tiles(), &world.Difficulty(), NULL); } },
	};
	std::vector<std::string> lines;
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.thrown, Thrown(c.make));
		lines.push_back(c.thrown);
	}
	// Every constructor throws before its result is assigned, so nothing is ever built.
	EXPECT_EQ(NULL, made);
	EXPECT_EQ(lines, RecordedLines(world.Errors()));
}

TEST(brindlePlayfieldTest, WithoutTheIceAnimationNothingIsLeftBehind)
{
	// The tile set, with no child left alive, and the kitten sprite are then
	// destroyed cleanly.
	GameplayWorld withoutIce(ONE_ROW_A_SECOND, "_ice");
	// Build stops at the missing ice sprite definition, and the error names the path it tried.
	EXPECT_EQ(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] { withoutIce.Build({ "." }); }));
	EXPECT_EQ(std::vector<std::string>{ Quoted(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, "_ice/ice_sprite.txt") },
		RecordedLines(withoutIce.Errors()));
}

TEST(brindlePlayfieldTest, RandomRowsAreFullHoldAKittenAndNoKittensTouch)
{
	GameplayWorld world(LevelListing(0.024, 0, 0.024, 0, 0) + LevelListing(0.024, 0, 0.024, 11, 0));
	world.Build(BoardPicture(12, ALL_EMPTY));
	// The constructor leaves level 0's field: no random rows.
	EXPECT_EQ(BoardPicture(12, ALL_EMPTY), Picture(world.Playfield()));
	// From level 1 on, Reset fills the rows below the top one with random blocks.
	world.Difficulty().SetLevel(1);
	int kittens = 0;
	for (unsigned int seed = 1; seed <= 200; ++seed)
	{
		SCOPED_TRACE(seed);
		// Seeding with each number in turn makes a failing case reproducible from its trace.
		srandom(seed);
		world.Playfield().Reset();
		const BoardPicture picture = Picture(world.Playfield());
		EXPECT_EQ(ALL_EMPTY, picture[0]);
		for (int row = 1; row < 12; ++row)
		{
			EXPECT_EQ(std::string::npos, picture[row].find('.')) << picture[row];
			EXPECT_NE(std::string::npos, picture[row].find('K')) << picture[row];
			for (int x = 0; x < 10; ++x)
			{
				if (picture[row][x] != 'K')
					continue;
				++kittens;
				// Checking only the right and lower neighbours covers every side-by-side pair
				// once. Corner contact is allowed, as in the corners landing.
				EXPECT_FALSE(x + 1 < 10 && picture[row][x + 1] == 'K') << picture[row];
				EXPECT_FALSE(row + 1 < 12 && picture[row + 1][x] == 'K') << row;
			}
		}
		// Nothing melts and no one is rescued before the first piece lands.
		EXPECT_FALSE(world.Playfield().Update(ONE_ROW));
		// The first failing seed stops the loop, so one bad Reset does not repeat its failures two
		// hundred times.
		if (HasFailure())
			break;
	}
	// Kittens fill about a quarter of the cells.
	EXPECT_GT(kittens, 200 * 110 / 6);
	EXPECT_LT(kittens, 200 * 110 / 3);
}
