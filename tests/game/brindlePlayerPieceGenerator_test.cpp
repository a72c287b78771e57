// SPDX-License-Identifier: GPL-3.0-or-later
#include "PieceWorld.h"
#include "ScriptedRandom.h"
#include "WidgetTestSupport.h"

#include "Failures.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"

#include "brindle2SpeechBubble.h"

#include <algorithm>
#include <sstream>

namespace
{
	// The generator's definition file, which tests rewrite, leave out, empty or swap for the
	// shipped one.
	const char FILE_NAME[] = "player_piece_generator.txt";
	const brindleBLOCK_TYPE I = brindleBLOCK_TYPE__ICE;
	const brindleBLOCK_TYPE F = brindleBLOCK_TYPE__FROZEN_KITTEN;
	const brindleBLOCK_TYPE K = brindleBLOCK_TYPE__KITTEN;
	// Preview coordinates step by one cell's size in window pixels.
	const int CELL = brindlePLAYFIELD_CELL_SIZE;

	// Render advances the fade by the elapsed milliseconds, so successive Draw calls add up time
	// and their order matters.
	DrawnBlocks Draw(brindlePlayerPieceGenerator& p_generator, Uint32 p_elapsed)
	{
		return BlocksDrawn([&] { p_generator.Render(p_elapsed); });
	}

	// What RetrievePiece writes: the shape and its four block types.
	struct Piece
	{
		brindlePIECE_TYPE type;
		brindleBLOCK_TYPE blocks[brindleNO_OF_BLOCKS_IN_A_PIECE];
	};

	Piece Retrieve(brindlePlayerPieceGenerator& p_generator)
	{
		// Left uninitialised, because RetrievePiece fills both the type and the blocks.
		Piece piece;
		p_generator.RetrievePiece(&piece.type, piece.blocks);
		return piece;
	}

	// A shape file whose four rotations are all the given blocks.
	std::string ShapeText(const std::vector<std::pair<int, int>>& p_blocks)
	{
		// Every rotation repeats the same blocks, so the shape never changes as it turns. Two
		// blocks, for example, give 4 rotations × 2 blocks × 2 lines = 16 lines.
		std::ostringstream text;
		for (int rotation = 0; rotation < brindleNO_OF_ROTATIONS; ++rotation)
			for (const auto& block : p_blocks)
				text << ".x=\"" << block.first << "\"\n.y=\"" << block.second << "\"\n";
		return text.str();
	}

	class brindlePlayerPieceGeneratorTest : public ::testing::Test
	{
	protected:
		// Scripted values and recorded drawing from a previous test are cleared, and the default
		// definition is written before any generator reads it.
		void SetUp() override
		{
			ScriptedRandom::Clear();
			TestWindow::Clear();
			m_world.WriteGeneratorDefinition();
		}

		// Cleared again so that values this test scripted but never used cannot reach the next
		// test.
		void TearDown() override
		{
			ScriptedRandom::Clear();
		}

		PieceWorld m_world;
	};
}

TEST_F(brindlePlayerPieceGeneratorTest, HandsOutTheReadyPieceAndChoosesTheNextAtOnce)
{
	// Each scripted piece is five values, a type and four blocks, so ten are queued here.
	ScriptedRandom::Piece(brindlePIECE_TYPE__PYRAMID, { I, F, K, F });
	ScriptedRandom::Piece(brindlePIECE_TYPE__RIGHT_ELL, { K, K, I, F });
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	// Ready since construction; retrieving it draws the next straight away.
	EXPECT_EQ(5u, ScriptedRandom::Queued().size());
	const Piece first = Retrieve(generator);
	EXPECT_TRUE(ScriptedRandom::Queued().empty());
	EXPECT_EQ(brindlePIECE_TYPE__PYRAMID, first.type);
	// The blocks are handed out in the order they were scripted.
	EXPECT_EQ((std::vector<brindleBLOCK_TYPE>{ I, F, K, F }), std::vector<brindleBLOCK_TYPE>(first.blocks, first.blocks + 4));
	const Piece second = Retrieve(generator);
	EXPECT_EQ(brindlePIECE_TYPE__RIGHT_ELL, second.type);
	EXPECT_EQ((std::vector<brindleBLOCK_TYPE>{ K, K, I, F }), std::vector<brindleBLOCK_TYPE>(second.blocks, second.blocks + 4));
	EXPECT_TRUE(RecordedLines(m_world.Errors()).empty());
}

// A saved game keeps the ready piece and the deal; given to a generator of
// another run, they deal the pieces the first would have dealt.
TEST_F(brindlePlayerPieceGeneratorTest, TheReadyPieceAndTheDealGoOnInAnotherGenerator)
{
	// The second generator is seeded differently. The later pieces can match only if the restored
	// ready piece and deal carry the sequence, not the random state.
	srandom(2024);
	std::vector<Piece> dealt;
	brindleDealtPiece_struct ready;
	unsigned int deal = 0;
	{
		brindlePlayerPieceGenerator& first = m_world.CreateGenerator();
		// Three pieces are retrieved first, so the state is taken partway through rather than from
		// a fresh generator.
		for (int piece = 0; piece < 3; ++piece)
			Retrieve(first);
		ready = first.ReadyPiece();
		deal = first.Deal();
		for (int piece = 0; piece < 20; ++piece)
			dealt.push_back(Retrieve(first));
	}
	srandom(7);
	brindlePlayerPieceGenerator& second = m_world.CreateGenerator();
	second.BottomLeftX(440);
	second.BottomLeftY(324);
	// The ready piece is restored before the deal, and the deal reads back unchanged.
	second.ReadyPiece(ready);
	second.Deal(deal);
	EXPECT_EQ(deal, second.Deal());
	// Shown at once, without fading in.
	EXPECT_FLOAT_EQ(1.0f, Draw(second, 0).alpha);
	for (const Piece& expected : dealt)
	{
		const Piece piece = Retrieve(second);
		EXPECT_EQ(expected.type, piece.type);
		EXPECT_EQ(std::vector<brindleBLOCK_TYPE>(expected.blocks, expected.blocks + 4),
			std::vector<brindleBLOCK_TYPE>(piece.blocks, piece.blocks + 4));
	}
}

TEST_F(brindlePlayerPieceGeneratorTest, ZedsEnterOneRowHigher)
{
	// Every shape enters at column 4 and row 12, except the two zeds at row 13.
	const struct { brindlePIECE_TYPE piece; int spawnY; } cases[] =
	{
		{ brindlePIECE_TYPE__LINE, 12 }, { brindlePIECE_TYPE__SQUARE, 12 }, { brindlePIECE_TYPE__PYRAMID, 12 },
		{ brindlePIECE_TYPE__LEFT_ZED, 13 }, { brindlePIECE_TYPE__RIGHT_ZED, 13 }, { brindlePIECE_TYPE__LEFT_ELL, 12 },
		{ brindlePIECE_TYPE__RIGHT_ELL, 12 },
	};
	for (const auto& c : cases)
		ScriptedRandom::Piece(c.piece);
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	// Asked before retrieving: they belong to the piece about to be handed out.
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.piece);
		// Asked before the piece is retrieved, SpawnX and SpawnY describe the ready piece.
		EXPECT_EQ(4, generator.SpawnX());
		EXPECT_EQ(c.spawnY, generator.SpawnY());
		EXPECT_EQ(c.piece, Retrieve(generator).type);
	}
}

TEST_F(brindlePlayerPieceGeneratorTest, TheSquareIsPreviewedOnItsOwnGridAndTheOthersAroundTheirPosition)
{
	// The bubble at (440, 324): the previewed piece's position is the cell at
	// (480, 332), a row higher for the zeds.
	const int x = 480;
	// The position cell lies 40 pixels right of and 8 above the bubble's bottom-left corner, (440,
	// 324), with y growing upwards.
	const int y = 332;
	struct Case
	{
		brindlePIECE_TYPE piece;
		std::vector<Point> blocks;
	};
	const Case cases[] =
	{
		{ brindlePIECE_TYPE__LINE, { { x - CELL, y }, { x, y }, { x + CELL, y }, { x + 2 * CELL, y } } },
		{ brindlePIECE_TYPE__SQUARE, { { x, y }, { x + CELL, y }, { x, y + CELL }, { x + CELL, y + CELL } } },
		{ brindlePIECE_TYPE__PYRAMID, { { x - CELL, y }, { x, y }, { x + CELL, y }, { x, y + CELL } } },
		{ brindlePIECE_TYPE__LEFT_ZED, { { x, y }, { x + CELL, y }, { x - CELL, y + CELL }, { x, y + CELL } } },
		{ brindlePIECE_TYPE__RIGHT_ZED, { { x - CELL, y }, { x, y }, { x, y + CELL }, { x + CELL, y + CELL } } },
		{ brindlePIECE_TYPE__LEFT_ELL, { { x - CELL, y }, { x, y }, { x + CELL, y }, { x - CELL, y + CELL } } },
		{ brindlePIECE_TYPE__RIGHT_ELL, { { x - CELL, y }, { x, y }, { x + CELL, y }, { x + CELL, y + CELL } } },
	};
	// Placed while a zed is ready, so that the pieces after it find the
	// preview where its own position asks.
	ScriptedRandom::Piece(brindlePIECE_TYPE__LEFT_ZED);
	// An extra left zed is scripted ahead of the seven cases.
	for (const Case& c : cases)
		ScriptedRandom::Piece(c.piece);
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	generator.BottomLeftX(440);
	generator.BottomLeftY(324);
	EXPECT_EQ(440, generator.BottomLeftX());
	EXPECT_EQ(324, generator.BottomLeftY());
	// Handing out the zed leaves the first case's piece ready. Each pass then draws the ready
	// piece and retrieves it.
	Retrieve(generator);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.piece);
		// 1000 ms finishes any fade. The corners must match in the order the blocks are drawn.
		EXPECT_EQ(c.blocks, Draw(generator, 1000).corners);
		EXPECT_EQ(c.piece, Retrieve(generator).type);
	}
}

TEST_F(brindlePlayerPieceGeneratorTest, TheNextPieceFadesIntoTheBubble)
{
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	// The first piece is there from the start.
	EXPECT_FLOAT_EQ(1.0f, Draw(generator, 0).alpha);
	Retrieve(generator);
	// 0.01 per millisecond: transparent, half way, and the frame that
	// reaches 1 is drawn in the colour in force, opaque white.
	const struct { Uint32 elapsed; float alpha; } frames[] = { { 0, 0.0f }, { 50, 0.5f }, { 30, 0.8f }, { 40, 1.0f }, { 0, 1.0f } };
	for (const auto& frame : frames)
		EXPECT_FLOAT_EQ(frame.alpha, Draw(generator, frame.elapsed).alpha);
	// A fade starts again from transparent with every piece handed out.
	Retrieve(generator);
	// After a retrieval the fade restarts: 25 ms gives 0.25, and 1000 ms is held at 1.
	EXPECT_FLOAT_EQ(0.0f, Draw(generator, 0).alpha);
	EXPECT_FLOAT_EQ(0.25f, Draw(generator, 25).alpha);
	EXPECT_FLOAT_EQ(1.0f, Draw(generator, 1000).alpha);
	ExpectTheDrawingStateRestored();
}

TEST_F(brindlePlayerPieceGeneratorTest, EachShapeComesAboutOneTimeInSevenAndEachBlockTypeOneTimeInThree)
{
	// A fixed seed makes the counts, and the run checked below, the same on every run.
	srandom(12345);
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	const int pieces = 7000;
	int types[brindleNO_OF_PIECE_TYPES] = {};
	int blocks[brindleNO_OF_BLOCK_TYPES] = {};
	int longestRun = 1;
	int run = 1;
	int previous = -1;
	for (int n = 0; n < pieces; ++n)
	{
		const Piece piece = Retrieve(generator);
		++types[piece.type];
		for (brindleBLOCK_TYPE block : piece.blocks)
			++blocks[block];
		// Counts consecutive equal shapes, and the first piece matches no previous since -1 is no
		// shape.
		run = piece.type == previous ? run + 1 : 1;
		longestRun = std::max(longestRun, run);
		previous = piece.type;
	}
	// Within five standard deviations of the expected counts.
	for (int type : types)
		EXPECT_NEAR(pieces / 7, type, 150);
	for (int block : blocks)
		EXPECT_NEAR(pieces * 4 / 3, block, 400);
	// No bag: a shape may come several times in a row.
	EXPECT_GE(longestRun, 3);
}

TEST_F(brindlePlayerPieceGeneratorTest, RetrievingIntoNothingIsRefused)
{
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	brindlePIECE_TYPE piece;
	brindleBLOCK_TYPE blocks[brindleNO_OF_BLOCKS_IN_A_PIECE];
	// The piece pointer is checked before the blocks. Each refusal both throws and records its
	// message, giving two lines in this order.
	EXPECT_EQ(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE, Thrown([&] { generator.RetrievePiece(NULL, blocks); }));
	EXPECT_EQ(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCKS_OF_PIECE, Thrown([&] { generator.RetrievePiece(&piece, NULL); }));
	EXPECT_EQ((std::vector<std::string>{ brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE,
		brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCKS_OF_PIECE }), RecordedLines(m_world.Errors()));
}

TEST_F(brindlePlayerPieceGeneratorTest, MissingArgumentsAreRefused)
{
	zelplayTiledBackground* font = &m_world.Font();
	zelplayTiledBackground* tiles = &m_world.World().Tiles();
	brindle2PieceOffsets* const* shapes = m_world.Shapes();
	// A copy of the shipped shapes with only the last entry null, so the per-shape check must go
	// through the whole array.
	brindle2PieceOffsets* withAHole[brindleNO_OF_PIECE_TYPES];
	std::copy(shapes, shapes + brindleNO_OF_PIECE_TYPES, withAHole);
	withAHole[brindlePIECE_TYPE__RIGHT_ELL] = NULL;
	struct Case
	{
		const char* name;
		zelplayTiledBackground* font;
		zelplayTiledBackground* tiles;
		brindle2PieceOffsets* const* shapes;
		unsigned char width;
		unsigned char height;
		const char* message;
	};
	const Case cases[] =
	{
		{ "no width", font, tiles, shapes, 0, 12, brindlePLAYER_PIECE_GENERATOR_ERROR__ZERO_PLAYFIELD_WIDTH_OR_HEIGHT },
		{ "no height", font, tiles, shapes, 10, 0, brindlePLAYER_PIECE_GENERATOR_ERROR__ZERO_PLAYFIELD_WIDTH_OR_HEIGHT },
		{ "no font", NULL, tiles, shapes, 10, 12, brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_FONT_PARENT_TILED_BACKGROUND },
		{ "no block tiles", font, NULL, shapes, 10, 12, brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCK_PARENT_TILED_BACKGROUND },
		{ "no shapes", font, tiles, NULL, 10, 12, brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS },
		{ "no last shape", font, tiles, withAHole, 10, 12, brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The lines recorded so far are read first, so NewlyRecordedLines compares only what this
		// case adds.
		RecordedLines(m_world.Errors());
		// 10 by 12 is the size used whenever only one other argument is at fault.
		EXPECT_EQ(c.message, Thrown([&] { brindlePlayerPieceGenerator generator(c.font, c.tiles, c.shapes, c.width, c.height); }));
		EXPECT_EQ(std::vector<std::string>{ c.message }, NewlyRecordedLines(m_world.Errors()));
	}
}

// No fixture, since each case builds its own world without one file. A "*" in without means an
// empty definition, and changes override members. An out-of-range value records two lines: the
// member's label, then the file name.
TEST(brindlePlayerPieceGeneratorFileTest, BadDefinitionsAreRefusedWithTheFileName)
{
	struct Case
	{
		const char* name;
		std::map<std::string, std::string> changes;
		std::string without;
		std::string missingFile;
		const char* message;
		std::vector<std::string> lines;
	};
	const Case cases[] =
	{
		{ "no file", {}, "", FILE_NAME, brindlePLAYER_PIECE_GENERATOR_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindlePLAYER_PIECE_GENERATOR_ERROR__UNABLE_TO_OPEN_DEFINITION, FILE_NAME) } },
		{ "no definition of the members", {}, "", "player_piece_generator.hlld", zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION, "player_piece_generator.hlld") } },
		{ "no members", {}, "*", "", brindlePLAYER_PIECE_GENERATOR_ERROR__EMPTY_DEFINITION,
			{ Quoted(brindlePLAYER_PIECE_GENERATOR_ERROR__EMPTY_DEFINITION, FILE_NAME) } },
		{ "no spawn row", {}, "spawn_y", "", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ "a column beside the playfield", { { "spawn_x", "10" } }, "", "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "spawn_x"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ "a row inside the playfield", { { "spawn_y", "11" } }, "", "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "spawn_y"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ "a row beyond 8 bits", { { "spawn_y", "256" } }, "", "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "spawn_y"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ "a preview that never fades in", { { "opacity", "0" } }, "", "", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "opacity"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ "no bubble", {}, "", "player_piece_generator_bubble.txt", brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, "player_piece_generator_bubble.txt") } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		PieceWorld world(ONE_ROW_A_SECOND, c.missingFile);
		// When the definition itself is the missing file, nothing is written, so opening it fails.
		if (c.without == "*")
			world.World().Folder().Folder().Write(FILE_NAME, "");
		else if (c.missingFile != FILE_NAME)
			world.WriteGeneratorDefinition(c.changes, c.without);
		EXPECT_EQ(c.message, Thrown([&] { world.CreateGenerator(); }));
		EXPECT_EQ(c.lines, RecordedLines(world.Errors()));
	}
}

// Every block of every shape must enter above the playfield's top row and
// within its columns; the zeds enter a row higher than their position.
TEST_F(brindlePlayerPieceGeneratorTest, TheSpawnPositionIsCheckedAgainstEveryShape)
{
	// bar covers columns -1 to 2 of its position on one row. hanging is three in a row with one
	// block a row below the position.
	const std::vector<std::pair<int, int>> bar = { { -1, 0 }, { 0, 0 }, { 1, 0 }, { 2, 0 } };
	const std::vector<std::pair<int, int>> hanging = { { -1, 0 }, { 0, 0 }, { 1, 0 }, { 0, -1 } };
	const char* const X = brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_X_OUTSIDE_PLAYFIELD;
	const char* const Y = brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_Y_OUTSIDE_SPAWNING_AREA;
	struct Case
	{
		const char* name;
		int hangingShape;	// the one shape with a block below its position, or -1
		int spawnX;
		int spawnY;
		const char* message;
	};
	// bar at x 1 reaches column 0 and at x 7 reaches column 9, while x 0 reaches -1 and x 8
	// reaches 10, both refused. hanging at y 12 puts a block in row 11, the top row, and is
	// refused; at 13 the block sits in row 12. A zed at 12 enters at 13 and fits. The zeds at 253
	// enter at 254 and fit, but at 254 they would enter at 255 and are refused.
	const Case cases[] =
	{
		{ "the leftmost column that fits", -1, 1, 12, NULL },
		{ "a block left of column 0", -1, 0, 12, X },
		{ "the rightmost column that fits", -1, 7, 12, NULL },
		{ "a block right of the last column", -1, 8, 12, X },
		{ "flat shapes on the playfield's height", -1, 4, 12, NULL },
		{ "a block hanging into the top row", brindlePIECE_TYPE__PYRAMID, 4, 12, Y },
		{ "a block hanging down to the height", brindlePIECE_TYPE__PYRAMID, 4, 13, NULL },
		{ "a zed hanging down to the height", brindlePIECE_TYPE__LEFT_ZED, 4, 12, NULL },
		{ "another zed likewise", brindlePIECE_TYPE__RIGHT_ZED, 4, 12, NULL },
		{ "the zeds reaching row 254", -1, 4, 253, NULL },
		{ "the zeds reaching row 255", -1, 4, 254, Y },
	};
	const TempFolder& folder = m_world.World().Folder().Folder();
	folder.Write("bar.txt", ShapeText(bar));
	folder.Write("hanging.txt", ShapeText(hanging));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The unique pointers own this case's shapes, and the raw array is what the constructor
		// takes.
		std::unique_ptr<brindle2PieceOffsets> shapes[brindleNO_OF_PIECE_TYPES];
		brindle2PieceOffsets* pointers[brindleNO_OF_PIECE_TYPES];
		for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
		{
			shapes[piece].reset(new brindle2PieceOffsets(piece == c.hangingShape ? "hanging.txt" : "bar.txt"));
			pointers[piece] = shapes[piece].get();
		}
		m_world.WriteGeneratorDefinition({ { "spawn_x", std::to_string(c.spawnX) }, { "spawn_y", std::to_string(c.spawnY) } });
		// A line is dealt: these shapes do not fit the square's own preview grid.
		ScriptedRandom::Clear();
		ScriptedRandom::Piece(brindlePIECE_TYPE__LINE);
		RecordedLines(m_world.Errors());
		EXPECT_EQ(c.message, Thrown([&] {
			brindlePlayerPieceGenerator generator(&m_world.Font(), &m_world.World().Tiles(), pointers, FIELD_WIDTH, FIELD_HEIGHT); }));
		// A case that constructs without error must record nothing at all.
		EXPECT_EQ(c.message == NULL ? std::vector<std::string>() : std::vector<std::string>{ c.message },
			NewlyRecordedLines(m_world.Errors()));
	}
}

// The shipped spawn position and bubble with the shipped shapes: every shape
// passes the spawn check, and each previewed piece stands inside the bubble
// beside the playfield (x 440 onwards), within the window.
TEST_F(brindlePlayerPieceGeneratorTest, TheShippedDataFitEveryShape)
{
	// The test's own definition is removed, and the shipped file takes its place.
	unlink(FILE_NAME);
	m_world.World().Folder().LinkData(FILE_NAME);
	// One piece of each shape is scripted, in the order of their numbers.
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
		ScriptedRandom::Piece((brindlePIECE_TYPE)piece);
	brindlePlayerPieceGenerator& generator = m_world.CreateGenerator();
	generator.BottomLeftX(440);
	generator.BottomLeftY(324);
	EXPECT_EQ(4, generator.SpawnX());
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		SCOPED_TRACE(piece);
		const Drawing drawing = Capture([&] { generator.Render(0); });
		// Rendering outlines only the bubble, so there is exactly one outline.
		ASSERT_EQ(1u, drawing.outlines.size());
		const Bounds bubble = BoundsOf(drawing.outlines[0]);
		// The bubble ends within the 640-pixel-wide window.
		EXPECT_LE(bubble.right, 640);
		const std::vector<Point> blocks = Draw(generator, 0).corners;
		ASSERT_EQ(4u, blocks.size());
		for (const Point& block : blocks)
		{
			EXPECT_GE(block.x, 440);
			EXPECT_LE(block.x + CELL, bubble.right);
			EXPECT_GE(block.y, bubble.bottom);
			// With y growing upwards, each block lies between the bubble's bottom and top edges
			// and inside its right edge.
			EXPECT_LE(block.y + CELL, bubble.top);
		}
		// Handing out the piece readies the next shape for the following pass.
		Retrieve(generator);
	}
	EXPECT_TRUE(RecordedLines(m_world.Errors()).empty());
}
