// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingArrays.h"
#include "GameTestSupport.h"

#include "brindle2Snowflakes.h"

#include "zelHighLevelList.h"

#include <cstdlib>
#include <map>

namespace
{
	// One snowflake at a time, 8 x 8 white, falling 0.1 pixel per millisecond
	// straight down, spawned every 50 ms when a slot is free.
	const std::map<std::string, std::string> STRAIGHT_DOWN =
	{
		{ "snowflakes", "1" }, { "fade", "0.01" }, { "rotate", "0.0001" },
		{ "min_velocity", "0.1" }, { "max_velocity", "0.1000001" },
		{ "min_spawn", "50" }, { "max_spawn", "50" },
		{ "min_scale", "1" }, { "max_scale", "1.000001" },
		{ "direction_delay", "100" }, { "direction", "0" },
	};

	// Each test opens the test window, seeds the C library's random() with 7 so any draw from it
	// repeats from run to run, and writes a sprite listing for the flake.png fixture into a fresh
	// working folder.
	class brindle2SnowflakesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			srandom(7);
			m_folder.Folder().Write("flake_list.txt", ".label=\"flake\"\n.path=\"" + m_folder.Fixture("flake.png") + "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n");
			m_folder.Folder().Write("snowflake_sprite.txt", ".bRepeatFrom=\"0\"\n.path=\"flake_list.txt\"\n.delay=\"1000\"\n.behaviour=\"bRepeat\"\n");
		}

		// The whole definition is rewritten each time, so a test can define, construct, change
		// members and define again. p_without names one member to leave out of the listing, as
		// MissingFileOrMembersAreRefused does with "direction".
		void Define(const std::map<std::string, std::string>& p_members, const std::string& p_without = "")
		{
			m_folder.Folder().Write("snowflakes.txt", ListingText(p_members, p_without));
		}

		// The message thrown by the constructor, or NULL.
		const char* Construct(zelStringQueue& p_errors)
		{
			// The object is destroyed at once, because only whether construction threw, and with
			// which message, matters here.
			try
			{
				brindle2Snowflakes snowflakes(&p_errors);
			}
			catch (const char* p_message)
			{
				return p_message;
			}
			return NULL;
		}

		// The snowflake's left edge on the row, or -1 where there is none.
		static int LeftEdge(int p_y)
		{
			// The row is scanned from the left, and the first pixel within 16 of white counts as
			// the flake's left edge. On a cleared window no other white is drawn.
			for (int x = 0; x < 640; ++x)
				if (TestWindow::PixelIs(x, p_y, 255, 255, 255, 16))
					return x;
			return -1;
		}

		static void Draw(brindle2Snowflakes& p_snowflakes)
		{
			// Clearing first keeps an earlier frame's flake from being read as part of this one.
			TestWindow::Clear();
			p_snowflakes.Render();
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
	};
}

TEST_F(brindle2SnowflakesTest, BadDefinitionsAreRefused)
{
	const std::string file = Quoted("snowflakes.txt");
	struct Case { std::map<std::string, std::string> changes; const char* thrown; std::vector<std::string> lines; };
	// Each case changes one member of STRAIGHT_DOWN. A minimum equal to its maximum is refused,
	// for example velocity 0.1 against 0.1. Out-of-range members record two lines: one naming the
	// member, then one naming the file.
	const Case cases[] =
	{
		{ { { "max_velocity", "0.1" } }, brindle2SNOWFLAKES_ERROR__MIN_VELOCITY_NOT_BELOW_MAX_VELOCITY,
			{ brindle2SNOWFLAKES_ERROR__MIN_VELOCITY_NOT_BELOW_MAX_VELOCITY + file } },
		{ { { "max_scale", "1" } }, brindle2SNOWFLAKES_ERROR__MIN_SCALE_NOT_BELOW_MAX_SCALE,
			{ brindle2SNOWFLAKES_ERROR__MIN_SCALE_NOT_BELOW_MAX_SCALE + file } },
		{ { { "snowflakes", "0" } }, zelHLL_ERROR__OUT_OF_RANGE, { std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (snowflakes)", zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ { { "direction", "360" } }, zelHLL_ERROR__OUT_OF_RANGE, { std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (direction)", zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ { { "fade", "0" } }, zelHLL_ERROR__OUT_OF_RANGE, { std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (fade)", zelHLL_ERROR__OUT_OF_RANGE + file } },
	};
	for (const Case& c : cases)
	{
		std::map<std::string, std::string> members = STRAIGHT_DOWN;
		for (const auto& change : c.changes)
			members[change.first] = change.second;
		Define(members);
		zelStringQueue errors;
		// EXPECT_EQ on two const char* compares the pointers, so the exact constant must be
		// thrown, not just equal text. The member name is streamed out to show which case failed.
		EXPECT_EQ(c.thrown, Construct(errors)) << c.changes.begin()->first;
		EXPECT_EQ(c.lines, Lines(errors)) << c.changes.begin()->first;
	}
}

TEST_F(brindle2SnowflakesTest, APoolThatDoesNotFitInMemoryIsRefused)
{
	std::map<std::string, std::string> members = STRAIGHT_DOWN;
	members["snowflakes"] = "255";
	Define(members);
	{
		// The scope ends before the queue is read, so whatever FailingArrays arranges for an
		// allocation of 255 flakes' size no longer applies afterwards.
		FailingArrays failing(255 * sizeof(brindle2Snowflake_struct));
		EXPECT_EQ(brindle2SNOWFLAKES_ERROR__NOT_ENOUGH_MEMORY, Construct(m_errors));
	}
	EXPECT_EQ(std::vector<std::string>{ brindle2SNOWFLAKES_ERROR__NOT_ENOUGH_MEMORY + Quoted("snowflakes.txt") }, Lines(m_errors));
}

TEST_F(brindle2SnowflakesTest, MissingFileOrMembersAreRefused)
{
	// No snowflakes.txt has been written yet, so opening fails. The empty file written next fails
	// as incomplete. Both lines land in m_errors in that order.
	EXPECT_EQ(brindle2SNOWFLAKES_ERROR__UNABLE_TO_OPEN_DEFINITION, Construct(m_errors));
	m_folder.Folder().Write("snowflakes.txt", "");
	EXPECT_EQ(brindle2SNOWFLAKES_ERROR__INCOMPLETE_DEFINITION, Construct(m_errors));
	const std::string file = Quoted("snowflakes.txt");
	EXPECT_EQ((std::vector<std::string>{ brindle2SNOWFLAKES_ERROR__UNABLE_TO_OPEN_DEFINITION + file, brindle2SNOWFLAKES_ERROR__INCOMPLETE_DEFINITION + file }), Lines(m_errors));
	// The list's own failure is thrown on, recorded with the file's name.
	Define(STRAIGHT_DOWN, "direction");
	zelStringQueue errors;
	EXPECT_EQ(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, Construct(errors));
	EXPECT_EQ(std::vector<std::string>{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + file }, Lines(errors));
}

TEST_F(brindle2SnowflakesTest, WithoutAQueueFailuresAreOnlyThrown)
{
	std::map<std::string, std::string> members = STRAIGHT_DOWN;
	members["max_scale"] = "1";
	Define(members);
	const char* caught = NULL;
	try
	{
		// With a NULL queue nothing is recorded, yet the message is still thrown.
		brindle2Snowflakes snowflakes(NULL);
	}
	catch (const char* p_message)
	{
		caught = p_message;
	}
	EXPECT_EQ(brindle2SNOWFLAKES_ERROR__MIN_SCALE_NOT_BELOW_MAX_SCALE, caught);
}

TEST_F(brindle2SnowflakesTest, CornersMustStayApart)
{
	Define(STRAIGHT_DOWN);
	brindle2Snowflakes snowflakes(&m_errors);
	const char* caught = NULL;
	// This refusal is the first of the five lines checked at the end.
	try { snowflakes.TopRightX(0); } catch (const char* p_message) { caught = p_message; }
	EXPECT_EQ(brindle2SNOWFLAKES_ERROR__IMPOSSIBLE_CORNER, caught);

	// The corners are set in this order so that each call keeps them strictly apart given the
	// values already set.
	snowflakes.TopRightX(440);
	snowflakes.TopRightY(480);
	snowflakes.BottomLeftX(200);
	snowflakes.BottomLeftY(0);
	const struct { void (brindle2Snowflakes::*set)(short); short value; } refused[] =
	{
		{ &brindle2Snowflakes::BottomLeftX, 440 }, { &brindle2Snowflakes::BottomLeftY, 481 },
		{ &brindle2Snowflakes::TopRightX, 200 }, { &brindle2Snowflakes::TopRightY, -1 },
	};
	// Each refused value would make the corners meet, such as x 440 against 440, or cross, such as
	// y 481 above 480. The stored corners stay unchanged, as the checks after the loop show.
	for (const auto& r : refused)
	{
		caught = NULL;
		try { (snowflakes.*r.set)(r.value); } catch (const char* p_message) { caught = p_message; }
		EXPECT_EQ(brindle2SNOWFLAKES_ERROR__IMPOSSIBLE_CORNER, caught) << r.value;
	}
	EXPECT_EQ(200, snowflakes.BottomLeftX());
	EXPECT_EQ(0, snowflakes.BottomLeftY());
	EXPECT_EQ(440, snowflakes.TopRightX());
	EXPECT_EQ(480, snowflakes.TopRightY());
	EXPECT_EQ(std::vector<std::string>(5, brindle2SNOWFLAKES_ERROR__IMPOSSIBLE_CORNER), Lines(m_errors));
}

TEST_F(brindle2SnowflakesTest, FallsStraightDownAndFadesBelowTheBox)
{
	Define(STRAIGHT_DOWN);
	brindle2Snowflakes snowflakes(&m_errors);
	snowflakes.TopRightX(300);
	snowflakes.TopRightY(200);
	snowflakes.BottomLeftX(100);
	snowflakes.BottomLeftY(20);

	// After Update(0) the flake is on row 204, just above the box's top at 200. Its 8 columns must
	// lie within x 100 to 300.
	snowflakes.Update(0);
	Draw(snowflakes);
	const int left = LeftEdge(204);
	ASSERT_GE(left, 100);
	ASSERT_LE(left + 8, 300);
	EXPECT_EQ(-1, LeftEdge(104));

	// A second of falling: 100 pixels lower, in the same column.
	snowflakes.Update(1000);
	Draw(snowflakes);
	EXPECT_EQ(-1, LeftEdge(204));
	EXPECT_NEAR(left, LeftEdge(104), 1);

	// Below the box it fades out while it goes on falling.
	snowflakes.Update(1000);
	Draw(snowflakes);
	EXPECT_NEAR(left, LeftEdge(4), 1);
	// With fade 0.01 per ms, 50 ms halves the flake's brightness to about 128 on black. It also
	// falls 5 more pixels, so it no longer reaches row 4, and its middle column is sampled on row
	// 0.
	snowflakes.Update(50);
	Draw(snowflakes);
	EXPECT_EQ(-1, LeftEdge(4));
	EXPECT_TRUE(TestWindow::PixelIs(left + 4, 0, 128, 128, 128, 12));
	EXPECT_TRUE(Lines(m_errors).empty());
}

TEST_F(brindle2SnowflakesTest, APoolOfOneWaitsForTheFlakeToFade)
{
	Define(STRAIGHT_DOWN);
	brindle2Snowflakes snowflakes(&m_errors);
	snowflakes.TopRightX(300);
	snowflakes.TopRightY(200);
	snowflakes.BottomLeftX(100);
	snowflakes.BottomLeftY(25);

	snowflakes.Update(0);
	// Spawns fall due every 50 ms, but the only slot is taken: after 1.8 s
	// the one flake has just left the box, 180 pixels lower.
	for (int i = 0; i < 18; ++i)
		snowflakes.Update(100);
	// 18 steps of 100 ms make 1800 ms, or 180 pixels, taking row 204 to row 24, just under the
	// bottom bound of 25.
	Draw(snowflakes);
	EXPECT_EQ(-1, LeftEdge(204));
	EXPECT_NE(-1, LeftEdge(24));

	// Faded out within 100 ms; the next due spawn takes the free slot.
	snowflakes.Update(60);
	// At 0.01 per ms the fade needs 100 ms. After two 60 ms steps (120 ms) the flake is gone, and
	// no new flake shows on row 199 yet.
	snowflakes.Update(60);
	Draw(snowflakes);
	EXPECT_EQ(-1, LeftEdge(12));
	EXPECT_EQ(-1, LeftEdge(199));
	// The next spawn falls due within these 50 ms and takes the freed slot near the top.
	snowflakes.Update(50);
	Draw(snowflakes);
	EXPECT_NE(-1, LeftEdge(199));
}

TEST_F(brindle2SnowflakesTest, AFlakeWhoseRightEdgeReachesTheRightBoundFades)
{
	Define(STRAIGHT_DOWN);
	// A box exactly as wide as the 8 pixels wide flake, and one a pixel wider.
	const struct { short width; bool fades; } cases[] = { { 8, true }, { 9, false } };
	for (const auto& c : cases)
	{
		brindle2Snowflakes snowflakes(&m_errors);
		// For width 8 the right bound is 108, exactly the flake's right edge at 100 + 8. For width
		// 9 the bound is 109, one pixel beyond it.
		snowflakes.TopRightX(100 + c.width);
		snowflakes.TopRightY(200);
		snowflakes.BottomLeftX(100);
		snowflakes.BottomLeftY(20);
		snowflakes.Update(0);
		// Half faded after 50 ms, when it has started fading at once.
		snowflakes.Update(50);
		Draw(snowflakes);
		// The flake that does not fade stays full white. The one that fades is half faded: 50 ms ×
		// 0.01 = 0.5, which gives grey 128.
		const int grey = c.fades ? 128 : 255;
		EXPECT_TRUE(TestWindow::PixelIs(104, 198, grey, grey, grey, 12)) << c.width;
	}
	EXPECT_TRUE(Lines(m_errors).empty());
}
