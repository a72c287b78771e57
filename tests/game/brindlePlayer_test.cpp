// SPDX-License-Identifier: GPL-3.0-or-later
#include "PieceWorld.h"
#include "ScriptedRandom.h"

#include "Failures.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"
#include "zel2DTexture.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>

#include <algorithm>

namespace
{
	// Every sound the game asks for, recorded instead of played: "a" for
	// "action.wav", "c" for "collision.wav", in order.
	std::string g_soundRequests;
	Uint32 g_actionLength = 0;
	Uint32 g_collisionLength = 0;
}

// Stands in for the mixer's call in this test program.
extern "C" int Mix_PlayChannelTimed(int p_channel, Mix_Chunk* p_chunk, int p_loops, int p_ticks)
{
	if (p_channel != -1 || p_loops != 0 || p_ticks != -1 || p_chunk == NULL)
		g_soundRequests += "?";
	else if (p_chunk->alen == g_actionLength)
		g_soundRequests += "a";
	else if (p_chunk->alen == g_collisionLength)
		g_soundRequests += "c";
	else
		g_soundRequests += "?";
	return 0;
}

namespace
{
	const brindleBLOCK_TYPE I = brindleBLOCK_TYPE__ICE;
	const brindleBLOCK_TYPE F = brindleBLOCK_TYPE__FROZEN_KITTEN;
	const brindleBLOCK_TYPE K = brindleBLOCK_TYPE__KITTEN;
	const int CELL = brindlePLAYFIELD_CELL_SIZE;
	// Where the game puts the playfield.
	const int FIELD_X = 200;

	// A slide in 48 ms, a quarter turn in 180 ms, a fade-in in 100 ms, the
	// shadow 3 pixels right of the piece and 3 below it.
	const std::map<std::string, std::string> TEST_PLAYER = {
		{ "move", "0.5" }, { "rotate", "0.5" }, { "opacity", "0.01" }, { "shadow_x_off", "3" }, { "shadow_y_off", "-3" },
	};
	const Uint32 QUARTER_TURN = 180;

	struct Piece
	{
		brindlePIECE_TYPE type;
		brindleBLOCK_TYPE blocks[brindleNO_OF_BLOCKS_IN_A_PIECE];
	};

	// A row in 768 ms (a rate exact in binary, so that frames add up to
	// whole rows), the next piece at once.
	const std::string AT_ONCE = LevelListing(0.03125, 0, 0.03125, 0, 0);
	const Uint32 ROW = 768;

	// The game's 10 x 12 playfield: the given rows at the bottom (top row
	// first), empty above.
	BoardPicture Field(const BoardPicture& p_lowestRows = {})
	{
		BoardPicture field(FIELD_HEIGHT - p_lowestRows.size(), "..........");
		field.insert(field.end(), p_lowestRows.begin(), p_lowestRows.end());
		return field;
	}

	// The cells of the playfield's columns, rows 0 to 19 (the window's
	// height), in the middle of which a block is drawn ('X'), as a picture
	// like a board's, top row first; only the rows that show something.
	BoardPicture DrawnCells(brindlePlayer& p_player)
	{
		TestWindow::Clear();
		p_player.Render();
		BoardPicture picture;
		for (int row = 19; row >= 0; --row)
		{
			std::string line;
			for (int column = 0; column < FIELD_WIDTH; ++column)
				line += TestWindow::PixelIs(FIELD_X + CELL * column + CELL / 2, CELL * row + CELL / 2, 0, 0, 0) ? '.' : 'X';
			if (line != "..........")
				picture.push_back(line);
		}
		return picture;
	}

	// Cells' corners on screen, sorted as BlocksDrawn sorts them, each moved by
	// (p_dx, p_dy) pixels.
	std::vector<Point> Corners(const std::vector<std::pair<int, int>>& p_cells, int p_dx = 0, int p_dy = 0)
	{
		std::vector<Point> corners;
		for (const auto& cell : p_cells)
			corners.push_back(Point { FIELD_X + CELL * cell.first + p_dx, CELL * cell.second + p_dy });
		std::sort(corners.begin(), corners.end(), [](const Point& a, const Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
		return corners;
	}

	class brindlePlayerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ScriptedRandom::Clear();
			g_soundRequests.clear();
		}

		void TearDown() override
		{
			ScriptedRandom::Clear();
		}

		// The world with its level list, the shipped spawn position (column 4,
		// row 12) and the test's own player definition.
		PieceWorld& World(const std::string& p_levels = AT_ONCE, const std::string& p_missingFile = "")
		{
			// The world before goes first: it takes its working folder with it.
			m_world.reset();
			m_world.reset(new PieceWorld(p_levels, p_missingFile));
			m_world->World().Folder().LinkData("player_piece_generator.txt");
			if (p_missingFile != "player.txt")
				m_world->World().Folder().Folder().Write("player.txt", ListingText(TEST_PLAYER));
			MeasureSounds(m_world->World().Folder());
			return *m_world;
		}

		// The pieces given come in this order; the first is in play on the
		// field at once.
		brindlePlayer& Start(const BoardPicture& p_field, std::initializer_list<Piece> p_pieces, const std::string& p_levels = AT_ONCE)
		{
			World(p_levels);
			m_world->World().Build(p_field);
			m_world->World().Playfield().BottomLeftX(FIELD_X);
			for (const Piece& piece : p_pieces)
				ScriptedRandom::Piece(piece.type, { piece.blocks[0], piece.blocks[1], piece.blocks[2], piece.blocks[3] });
			m_world->CreateGenerator();
			brindlePlayer& player = m_world->CreatePlayer();
			player.Update(0);
			return player;
		}

		BoardPicture Picture() const
		{
			return ::Picture(m_world->World().Playfield());
		}

		// Keys as letters: L left, R right, D down (with its sound), C
		// clockwise, A anticlockwise, H hard drop.
		static void Press(brindlePlayer& p_player, const std::string& p_keys)
		{
			for (char key : p_keys)
				switch (key)
				{
				case 'L': p_player.Move(-1); break;
				case 'R': p_player.Move(1); break;
				case 'D': p_player.Drop(true); break;
				case 'C': p_player.RotateClockwise(); break;
				case 'A': p_player.RotateAnticlockwise(); break;
				case 'H': p_player.HardDrop(); break;
				default: ADD_FAILURE() << "no key " << key;
				}
		}

		std::unique_ptr<PieceWorld> m_world;

	private:
		// From the shipped files: a test may leave one out of its folder.
		static void MeasureSounds(const WorkingFolder& p_folder)
		{
			Mix_Chunk* action = Mix_LoadWAV(p_folder.Shipped("action.wav").c_str());
			Mix_Chunk* collision = Mix_LoadWAV(p_folder.Shipped("collision.wav").c_str());
			ASSERT_TRUE(action != NULL && collision != NULL);
			g_actionLength = action->alen;
			g_collisionLength = collision->alen;
			ASSERT_NE(g_actionLength, g_collisionLength);
			Mix_FreeChunk(action);
			Mix_FreeChunk(collision);
		}
	};
}

// Pieces enter at column 4, row 12, just above the playfield. A line lies
// from column 3 to 6; a pyramid on columns 3 to 5 with its point above 4.
TEST_F(brindlePlayerTest, PiecesMoveAndTurnWithinTheFreeCells)
{
	const std::string twelve = "DDDDDDDDDDDD";
	struct Case
	{
		const char* name;
		BoardPicture lowestRows;
		Piece piece;
		std::string keys;
		// The lowest rows of the playfield afterwards.
		BoardPicture landed;
		std::string sounds;
	};
	const Case cases[] =
	{
		{ "a slide stops at the left wall, where the piece stays", {}, { brindlePIECE_TYPE__LINE, { I, F, K, I } }, "LLLLH",
			{ "IFKI......" }, "aaacc" },
		{ "and at the right wall", {}, { brindlePIECE_TYPE__LINE, { I, F, K, I } }, "RRRRRH",
			{ "......IFKI" }, "aaaccc" },
		{ "a slide into a block is refused", { ".K........" }, { brindlePIECE_TYPE__LINE, { I, F, K, I } }, twelve + "LLH",
			{ ".KIFKI...." }, std::string(12, 'a') + "acc" },
		{ "a piece partly above the playfield slides and turns", {}, { brindlePIECE_TYPE__PYRAMID, { I, F, K, F } }, "DLCH",
			{ "...I......", "...FF.....", "...K......" }, "aaac" },
		{ "a turn anticlockwise", {}, { brindlePIECE_TYPE__LINE, { I, F, K, I } }, "AH",
			{ "....I.....", "....K.....", "....F.....", "....I....." }, "ac" },
		{ "where a quarter turn meets a block, a half turn", { "....I....." }, { brindlePIECE_TYPE__LINE, { I, F, K, I } },
			"DDDDDDDDDDCH", { "..IKFI....", "....I....." }, std::string(10, 'a') + "ac" },
		{ "on the floor a line turns half way round", {}, { brindlePIECE_TYPE__LINE, { I, F, K, I } }, twelve + "CH",
			{ "..IKFI...." }, std::string(12, 'a') + "ac" },
		{ "a turn that fits nowhere does nothing, silently", {}, { brindlePIECE_TYPE__PYRAMID, { I, F, K, F } }, twelve + "CAH",
			{ "....F.....", "...IFK...." }, std::string(12, 'a') + "c" },
		{ "the square turns in place", {}, { brindlePIECE_TYPE__SQUARE, { I, F, K, F } }, "CH",
			{ "....IK....", "....FF...." }, "ac" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		brindlePlayer& player = Start(Field(c.lowestRows), { c.piece });
		g_soundRequests.clear();
		Press(player, c.keys);
		EXPECT_FALSE(player.Active());
		EXPECT_FALSE(player.IsGameOver());
		EXPECT_EQ(Field(c.landed), Picture());
		EXPECT_EQ(c.sounds, g_soundRequests);
		EXPECT_TRUE(RecordedLines(m_world->Errors()).empty());
	}
}

TEST_F(brindlePlayerTest, WhenAQuarterTurnMeetsABlockAHalfTurnRunsAsOneAnimation)
{
	// A line two rows up, with a block under its column 4: standing upright
	// it would overlap the block, lying the other way round it fits.
	brindlePlayer& player = Start(Field({ "....I....." }), { { brindlePIECE_TYPE__LINE, { I, F, K, I } } });
	Press(player, "DDDDDDDDDD");
	// Faded in, and far enough through the row to be drawn within it for
	// the rest of the turn.
	player.Update(300);
	ASSERT_EQ(2, player.Y());
	player.RotateClockwise();
	// Half way through the turn the piece stands upright on screen, its
	// rotation still the first: one turn of 180 degrees, not two quarter turns.
	player.Update(QUARTER_TURN);
	EXPECT_EQ(0, player.Rotation());
	EXPECT_EQ((BoardPicture{ "....X.....", "....X.....", "....X.....", "....X....." }), DrawnCells(player));
	player.Update(QUARTER_TURN);
	EXPECT_EQ(2, player.Rotation());
	EXPECT_EQ((BoardPicture{ "..XXXX...." }), DrawnCells(player));
	EXPECT_EQ(2, player.Y());
}

TEST_F(brindlePlayerTest, AKeyDuringATurnFinishesItAtOnce)
{
	struct Case
	{
		const char* name;
		std::string keys;
		int x;
		int y;
		int rotationAfterwards;
	};
	const Case cases[] =
	{
		{ "a second turn starts from the end of the first", "C", 4, 12, 2 },
		{ "a turn back", "A", 4, 12, 0 },
		{ "a slide", "L", 3, 12, 1 },
		{ "a step down", "D", 4, 11, 1 },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__LINE, { I, F, K, I } } });
		player.RotateClockwise();
		player.Update(QUARTER_TURN / 2);
		EXPECT_EQ(0, player.Rotation());
		Press(player, c.keys);
		EXPECT_EQ(1, player.Rotation());
		EXPECT_EQ(c.x, player.X());
		EXPECT_EQ(c.y, player.Y());
		// A second turn runs on to its own end.
		player.Update(QUARTER_TURN);
		EXPECT_EQ(c.rotationAfterwards, player.Rotation());
	}
}

// A saved game keeps the piece where it stands, a turn under way as done;
// given back, the piece goes on from there, faded in.
TEST_F(brindlePlayerTest, APieceTakenAndGivenBackGoesOnFromWhereItWas)
{
	brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__RIGHT_ELL, { K, F, I, K } } });
	Press(player, "LDD");
	player.Update(QUARTER_TURN / 2);
	player.RotateClockwise();
	player.Update(QUARTER_TURN / 2);
	const brindlePlayerPiece_struct kept = player.Piece();
	EXPECT_TRUE(kept.active);
	EXPECT_EQ(brindlePIECE_TYPE__RIGHT_ELL, kept.piece.type);
	EXPECT_EQ((std::vector<brindleBLOCK_TYPE>{ K, F, I, K }), std::vector<brindleBLOCK_TYPE>(kept.piece.blocks, kept.piece.blocks + 4));
	EXPECT_EQ(3, kept.x);
	EXPECT_EQ(10, kept.y);
	EXPECT_EQ(1, kept.rotation);
	EXPECT_GT(kept.dropCountdown, 0.0);
	EXPECT_LT(kept.dropCountdown, 24.0);

	// Into a new game's player, waiting for its first piece.
	player.Reset();
	player.Piece(kept);
	EXPECT_TRUE(player.Active());
	EXPECT_FALSE(player.IsGameOver());
	EXPECT_EQ(3, player.X());
	EXPECT_EQ(10, player.Y());
	EXPECT_EQ(1, player.Rotation());
	const DrawnBlocks drawn = BlocksDrawn([&] { player.Render(); });
	EXPECT_EQ(4u, drawn.corners.size());
	EXPECT_FLOAT_EQ(1.0f, drawn.alpha);
	Press(player, "H");
	EXPECT_FALSE(player.Active());

	// No piece in play: the next one enters when the countdown kept runs out.
	brindlePlayerPiece_struct waiting = kept;
	waiting.active = false;
	waiting.spawnCountdown = 40;
	player.Piece(waiting);
	player.Update(39);
	EXPECT_FALSE(player.Active());
	player.Update(1);
	EXPECT_TRUE(player.Active());
}

TEST_F(brindlePlayerTest, AHardDropLandsWithinTheCallAndSoundsOnce)
{
	brindlePlayer& player = Start(Field({ "IIII......", "IIIIII.III" }), { { brindlePIECE_TYPE__RIGHT_ELL, { K, K, F, I } } });
	player.HardDrop();
	EXPECT_FALSE(player.Active());
	const BoardPicture landed = Field({ ".....I....", "...KKF....", "IIII......", "IIIIII.III" });
	EXPECT_EQ(landed, Picture());
	EXPECT_EQ("c", g_soundRequests);
	// Keys find no piece until the next one enters.
	Press(player, "LRDCAH");
	EXPECT_EQ("c", g_soundRequests);
	EXPECT_EQ(landed, Picture());
}

TEST_F(brindlePlayerTest, ComingToRestWithABlockOnTheTopRowOrAboveEndsTheGame)
{
	struct Case
	{
		const char* name;
		BoardPicture field;
		Piece piece;
		std::string keys;
	};
	const BoardPicture fullColumn(FIELD_HEIGHT, "....I.....");
	BoardPicture highColumns(FIELD_HEIGHT - 1, "...III....");
	highColumns.insert(highColumns.begin(), "..........");
	const Case cases[] =
	{
		{ "a piece that cannot enter the top row", fullColumn, { brindlePIECE_TYPE__LINE, { K, K, K, K } }, "D" },
		{ "a piece resting half in the top row", highColumns, { brindlePIECE_TYPE__PYRAMID, { K, K, K, K } }, "H" },
		{ "a hard drop that goes nowhere", fullColumn, { brindlePIECE_TYPE__SQUARE, { K, K, K, K } }, "H" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		brindlePlayer& player = Start(c.field, { c.piece });
		g_soundRequests.clear();
		Press(player, c.keys);
		EXPECT_TRUE(player.IsGameOver());
		EXPECT_EQ(c.field, Picture());
		EXPECT_EQ("c", g_soundRequests);
		// The last piece stays in full, however early in its fade-in it came to rest.
		EXPECT_FLOAT_EQ(1.0f, BlocksDrawn([&] { player.Render(); }).alpha);
		// Nothing moves any more, and no piece comes.
		const int x = player.X();
		const int y = player.Y();
		Press(player, "LRDCAH");
		player.Update(100000);
		EXPECT_EQ(x, player.X());
		EXPECT_EQ(y, player.Y());
		EXPECT_EQ(c.field, Picture());
		EXPECT_EQ("c", g_soundRequests);
		EXPECT_TRUE(player.IsGameOver());
		// Until a new game.
		player.Reset();
		EXPECT_FALSE(player.IsGameOver());
		EXPECT_FALSE(player.Active());
	}
}

TEST_F(brindlePlayerTest, TheNextPieceEntersAfterTheLevelsSpawnDelay)
{
	const std::string levels = LevelListing(0.024, 0, 0.024, 0, 0) + LevelListing(0.024, 500, 0.024, 0, 10);
	struct Case
	{
		int level;
		Uint32 notYet;
		Uint32 entered;
	};
	// With no delay, the first frame in which the player is updated after a
	// landing brings the next piece, whatever its length.
	const Case cases[] = { { 0, 0, 0 }, { 1, 499, 1 } };
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.level);
		brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__SQUARE, { I, I, I, I } }, { brindlePIECE_TYPE__LINE, { F, F, F, F } },
			{ brindlePIECE_TYPE__PYRAMID, { K, K, K, K } } }, levels);
		m_world->World().Difficulty().SetLevel((unsigned char)c.level);
		player.HardDrop();
		if (c.notYet > 0)
		{
			player.Update(c.notYet);
			EXPECT_FALSE(player.Active());
		}
		player.Update(c.entered);
		ASSERT_TRUE(player.Active());
		EXPECT_EQ(brindlePIECE_TYPE__LINE, player.PieceType());
		EXPECT_EQ(4, player.X());
		EXPECT_EQ(12, player.Y());
		EXPECT_EQ(0, player.Rotation());
		// A new game waits for the current level's delay too.
		player.Reset();
		EXPECT_FALSE(player.Active());
		if (c.notYet > 0)
		{
			player.Update(c.notYet);
			EXPECT_FALSE(player.Active());
		}
		player.Update(c.entered);
		EXPECT_TRUE(player.Active());
		EXPECT_EQ(brindlePIECE_TYPE__PYRAMID, player.PieceType());
	}
}

TEST_F(brindlePlayerTest, ThePieceDescendsARowAtATimeEvenInAVeryLongFrame)
{
	brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__PYRAMID, { I, I, I, I } } });
	player.Update(ROW - 1);
	EXPECT_EQ(12, player.Y());
	player.Update(1);
	EXPECT_EQ(11, player.Y());
	// A frame of a minute and more moves it one row, and the next row takes
	// its full time again.
	player.Update(100000);
	EXPECT_EQ(10, player.Y());
	player.Update(ROW - 1);
	EXPECT_EQ(10, player.Y());
	player.Update(1);
	EXPECT_EQ(9, player.Y());
	// The automatic descent is silent.
	EXPECT_EQ("", g_soundRequests);
	EXPECT_TRUE(player.Active());
}

TEST_F(brindlePlayerTest, EachActionAsksForItsSound)
{
	struct Case
	{
		const char* name;
		std::function<void(brindlePlayer&)> action;
		std::string sounds;
	};
	const Case cases[] =
	{
		{ "a slide", [](brindlePlayer& p) { p.Move(1); }, "a" },
		{ "a refused slide", [](brindlePlayer& p) { p.Move(-1); p.Move(-1); p.Move(-1); p.Move(-1); }, "aaac" },
		{ "a turn", [](brindlePlayer& p) { p.RotateAnticlockwise(); }, "a" },
		{ "a step down", [](brindlePlayer& p) { p.Drop(true); }, "a" },
		{ "a step down without its sound", [](brindlePlayer& p) { p.Drop(false); }, "" },
		{ "the descent", [](brindlePlayer& p) { p.Update(1000); }, "" },
		{ "a landing", [](brindlePlayer& p) { for (int row = 0; row <= 12; ++row) p.Drop(false); }, "c" },
		{ "a hard drop", [](brindlePlayer& p) { p.HardDrop(); }, "c" },
		{ "a landing at the end of the descent", [](brindlePlayer& p) { for (int row = 0; row <= 12; ++row) p.Update(1000); }, "c" },
		{ "nothing while sounds are off", [](brindlePlayer& p) { p.DisableSoundEffects(); p.Move(1); p.Move(-1); p.RotateClockwise(); p.Drop(true); p.HardDrop(); }, "" },
		{ "sounds on again", [](brindlePlayer& p) { p.DisableSoundEffects(); p.EnableSoundEffects(); p.Move(1); p.HardDrop(); }, "ac" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__LINE, { I, I, I, I } } });
		g_soundRequests.clear();
		c.action(player);
		EXPECT_EQ(c.sounds, g_soundRequests);
	}
}

// The piece is drawn where it comes from and glides to its cell: down
// through each row, sideways through a slide; the shadow follows it at its
// offset. The playfield stands at (200, 0).
TEST_F(brindlePlayerTest, ThePieceAndItsShadowGlideFromCellToCell)
{
	brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__LINE, { I, F, K, I } }, { brindlePIECE_TYPE__SQUARE, { I, F, K, I } } });
	const std::vector<std::pair<int, int>> entered = { { 3, 12 }, { 4, 12 }, { 5, 12 }, { 6, 12 } };
	const std::vector<std::pair<int, int>> slid = { { 2, 12 }, { 3, 12 }, { 4, 12 }, { 5, 12 } };
	struct Frame
	{
		const char* name;
		std::function<void()> step;
		std::vector<Point> blocks;
	};
	const Frame frames[] =
	{
		// A piece enters a row higher on screen and glides down into its row.
		{ "entered", [] {}, Corners(entered, 0, CELL) },
		{ "a quarter of the row", [&] { player.Update(ROW / 4); }, Corners(entered, 0, 18) },
		{ "a slide left starts in the old column", [&] { player.Move(-1); }, Corners(slid, CELL, 18) },
		{ "half the slide", [&] { player.Update(24); }, Corners(slid, 12, 17) },
		{ "the slide ends", [&] { player.Update(24); }, Corners(slid, 0, 16) },
		{ "a step down starts the next row afresh", [&] { player.Drop(true); }, Corners({ { 2, 11 }, { 3, 11 }, { 4, 11 }, { 5, 11 } }, 0, CELL) },
	};
	for (const Frame& frame : frames)
	{
		SCOPED_TRACE(frame.name);
		frame.step();
		EXPECT_EQ(frame.blocks, BlocksDrawn([&] { player.Render(); }).corners);
		std::vector<Point> shadow = frame.blocks;
		for (Point& point : shadow)
			point = Point { point.x + 3, point.y - 3 };
		EXPECT_EQ(shadow, BlocksDrawn([&] { player.RenderShadow(); }).corners);
	}

	// The square, on its own small grid.
	player.HardDrop();
	player.Update(0);
	ASSERT_EQ(brindlePIECE_TYPE__SQUARE, player.PieceType());
	EXPECT_EQ(Corners({ { 4, 12 }, { 5, 12 }, { 4, 13 }, { 5, 13 } }, 0, CELL), BlocksDrawn([&] { player.Render(); }).corners);
	EXPECT_EQ(Corners({ { 4, 12 }, { 5, 12 }, { 4, 13 }, { 5, 13 } }, 3, CELL - 3), BlocksDrawn([&] { player.RenderShadow(); }).corners);
}

TEST_F(brindlePlayerTest, ANewPieceAndItsShadowFadeIn)
{
	brindlePlayer& player = Start(Field(), { { brindlePIECE_TYPE__PYRAMID, { I, F, K, I } }, { brindlePIECE_TYPE__LINE, { I, F, K, I } } });
	// 0.01 per millisecond; the frame that reaches 1 draws in opaque white.
	const struct { Uint32 elapsed; float alpha; } frames[] = { { 0, 0.0f }, { 30, 0.3f }, { 50, 0.8f }, { 20, 1.0f }, { 500, 1.0f } };
	for (const auto& frame : frames)
	{
		player.Update(frame.elapsed);
		EXPECT_FLOAT_EQ(frame.alpha, BlocksDrawn([&] { player.Render(); }).alpha);
		EXPECT_FLOAT_EQ(frame.alpha, BlocksDrawn([&] { player.RenderShadow(); }).alpha);
	}
	GLfloat colour[4];
	glGetFloatv(GL_CURRENT_COLOR, colour);
	EXPECT_EQ(std::vector<GLfloat>({ 1, 1, 1, 1 }), std::vector<GLfloat>(colour, colour + 4));

	// Between a landing and the next piece nothing is drawn.
	player.HardDrop();
	EXPECT_TRUE(BlocksDrawn([&] { player.Render(); }).corners.empty());
	EXPECT_TRUE(BlocksDrawn([&] { player.RenderShadow(); }).corners.empty());
	player.Update(0);
	EXPECT_FLOAT_EQ(0.0f, BlocksDrawn([&] { player.Render(); }).alpha);
}

TEST_F(brindlePlayerTest, MissingArgumentsAreRefused)
{
	World();
	m_world->World().Build(Field());
	brindlePlayerPieceGenerator& generator = m_world->CreateGenerator();
	zelplayTiledBackground* tiles = &m_world->World().Tiles();
	brindle2PieceOffsets* const* shapes = m_world->Shapes();
	brindle2PieceOffsets* withAHole[brindleNO_OF_PIECE_TYPES];
	std::copy(shapes, shapes + brindleNO_OF_PIECE_TYPES, withAHole);
	withAHole[brindlePIECE_TYPE__SQUARE] = NULL;
	brindlePlayfield* playfield = &m_world->World().Playfield();
	brindle2Difficulty* difficulty = &m_world->World().Difficulty();
	struct Case
	{
		const char* name;
		zelplayTiledBackground* tiles;
		brindlePlayerPieceGenerator* generator;
		brindle2PieceOffsets* const* shapes;
		brindlePlayfield* playfield;
		brindle2Difficulty* difficulty;
		const char* message;
	};
	const Case cases[] =
	{
		{ "no block tiles", NULL, &generator, shapes, playfield, difficulty, brindlePLAYER_ERROR__NULL_PARENT_TILED_BACKGROUND },
		{ "no generator", tiles, NULL, shapes, playfield, difficulty, brindlePLAYER_ERROR__NULL_PIECE_GENERATOR },
		{ "no shapes", tiles, &generator, NULL, playfield, difficulty, brindlePLAYER_ERROR__NULL_PIECE_OFFSETS },
		{ "no square", tiles, &generator, withAHole, playfield, difficulty, brindlePLAYER_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE },
		{ "no playfield", tiles, &generator, shapes, NULL, difficulty, brindlePLAYER_ERROR__NULL_PLAYFIELD },
		{ "no levels", tiles, &generator, shapes, playfield, NULL, brindlePLAYER_ERROR__NULL_DIFFICULTY },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		RecordedLines(m_world->Errors());
		EXPECT_EQ(c.message, Thrown([&] { brindlePlayer player(c.tiles, c.generator, c.shapes, c.playfield, c.difficulty); }));
		EXPECT_EQ(std::vector<std::string>{ c.message }, NewlyRecordedLines(m_world->Errors()));
	}
}

TEST_F(brindlePlayerTest, BadDefinitionsAreRefusedWithTheFileName)
{
	const std::string file = "player.txt";
	struct Case
	{
		const char* name;
		std::string text;
		std::string missingFile;
		const char* message;
		std::vector<std::string> lines;
	};
	const Case cases[] =
	{
		{ "no file", "", file, brindlePLAYER_ERROR__UNABLE_TO_OPEN_DEFINITION, { Quoted(brindlePLAYER_ERROR__UNABLE_TO_OPEN_DEFINITION, file) } },
		{ "no definition of the members", ListingText(TEST_PLAYER), "player.hlld", zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION, "player.hlld") } },
		{ "nothing in it", "", "", brindlePLAYER_ERROR__EMPTY_DEFINITION, { Quoted(brindlePLAYER_ERROR__EMPTY_DEFINITION, file) } },
		{ "no turning speed", ListingText(TEST_PLAYER, "rotate"), "", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, file) } },
		{ "a slide that never ends", ".move=\"0\"\n" + ListingText(TEST_PLAYER, "move"), "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "move"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
		{ "a shadow a playfield away", ".shadow_x_off=\"240\"\n" + ListingText(TEST_PLAYER, "shadow_x_off"), "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "shadow_x_off"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, file) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		World(AT_ONCE, c.missingFile);
		if (c.missingFile != file)
			m_world->World().Folder().Folder().Write(file, c.text);
		m_world->World().Build(Field());
		m_world->CreateGenerator();
		EXPECT_EQ(c.message, Thrown([&] { m_world->CreatePlayer(); }));
		EXPECT_EQ(c.lines, RecordedLines(m_world->Errors()));
	}
}

TEST_F(brindlePlayerTest, WithoutItsShadowTilesThePlayerIsRefusedAndLeavesNothingBehind)
{
	World(AT_ONCE, "shadow_playfield.txt");
	m_world->World().Build(Field());
	m_world->CreateGenerator();
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, Thrown([&] { m_world->CreatePlayer(); }));
	// The piece grids made before are gone: the block tiles can be destroyed.
	EXPECT_EQ(std::vector<std::string>{ Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, "shadow_playfield.txt") },
		RecordedLines(m_world->Errors()));
}

TEST_F(brindlePlayerTest, AMissingSoundIsRecordedAndTheGameGoesOnWithoutIt)
{
	World(AT_ONCE, "action.wav");
	m_world->World().Build(Field());
	ScriptedRandom::Piece(brindlePIECE_TYPE__LINE);
	m_world->CreateGenerator();
	brindlePlayer& player = m_world->CreatePlayer();
	const std::vector<std::string> lines = RecordedLines(m_world->Errors());
	ASSERT_EQ(1u, lines.size());
	const std::string detail = Quoted("", "action.wav");
	EXPECT_EQ(detail, lines[0].substr(lines[0].size() - detail.size()));
	player.Update(0);
	// Three slides in silence, a refused one and the landing.
	Press(player, "RRRRH");
	EXPECT_EQ("cc", g_soundRequests);
	EXPECT_EQ(Field({ "......IIII" }), Picture());
}

// The shipped timings: a slide and a quarter turn well under a tenth of a
// second, a new piece fully there within a quarter of a second.
TEST_F(brindlePlayerTest, TheShippedPieceIsCrisp)
{
	World();
	unlink("player.txt");
	m_world->World().Folder().LinkData("player.txt");
	m_world->World().Build(Field());
	m_world->World().Playfield().BottomLeftX(FIELD_X);
	ScriptedRandom::Piece(brindlePIECE_TYPE__LINE);
	m_world->CreateGenerator();
	brindlePlayer& player = m_world->CreatePlayer();
	player.Update(0);
	player.Update(250);
	EXPECT_FLOAT_EQ(1.0f, BlocksDrawn([&] { player.Render(); }).alpha);
	player.Move(1);
	player.Update(60);
	player.Drop(false);
	// No slide left: drawn in its column.
	EXPECT_EQ(Corners({ { 4, 11 }, { 5, 11 }, { 6, 11 }, { 7, 11 } }, 0, CELL), BlocksDrawn([&] { player.Render(); }).corners);
	player.RotateClockwise();
	player.Update(60);
	EXPECT_EQ(1, player.Rotation());
	EXPECT_TRUE(RecordedLines(m_world->Errors()).empty());
}
