// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "Failures.h"
#include "brindle2PieceOffsets.h"

#include "zelHighLevelList.h"

#include <set>
#include <sstream>

namespace
{
	const char FILE_NAME[] = "shape.txt";

	// Listing k: x = k mod 7 - 3 and y = 3 - k mod 5, so every listing differs
	// from its neighbours.
	int ListingX(int p_k) { return p_k % 7 - 3; }
	// x runs from -3 to 3 and y from -1 to 3. For example, listing 8 gives x = 1 - 3 = -2 and y =
	// 3 - 3 = 0.
	int ListingY(int p_k) { return 3 - p_k % 5; }

	// Writes the listings back to back as x then y entries, with no other separator, so a lone
	// trailing x is an incomplete listing.
	std::string Listings(int p_count)
	{
		std::ostringstream text;
		for (int k = 0; k < p_count; ++k)
			text << ".x=\"" << ListingX(k) << "\"\n.y=\"" << ListingY(k) << "\"\n";
		return text.str();
	}

	// One rotation's offsets, with block i at (x[i], y[i]).
	struct Blocks
	{
		signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
		signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	};

	Blocks Rotation(const brindle2PieceOffsets& p_shape, int p_rotation)
	{
		Blocks blocks;
		// Fills both arrays for the given rotation; signed char holds the negative offsets.
		p_shape.PieceOffsets((unsigned char)p_rotation, blocks.x, blocks.y);
		return blocks;
	}

	class brindle2PieceOffsetsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_folder.LinkData("piece_offsets.hlld");
		}

		WorkingFolder m_folder;
		// The shape constructor takes no queue, so its lines are read from this game-wide one.
		GameWideErrorStrings m_errors;
	};
}

TEST_F(brindle2PieceOffsetsTest, ListingKIsBlockKMod4OfRotationKDiv4)
{
	// Sixteen listings, which is four rotations of four blocks each.
	m_folder.Folder().Write(FILE_NAME, Listings(16));
	const brindle2PieceOffsets shape(FILE_NAME);
	for (int rotation = 0; rotation < brindleNO_OF_ROTATIONS; ++rotation)
	{
		const Blocks blocks = Rotation(shape, rotation);
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		{
			// Listing 4 * rotation + block; rotation 2, block 1 is listing 9, giving x = 2 - 3 =
			// -1 and y = 3 - 4 = -1.
			EXPECT_EQ(ListingX(4 * rotation + block), blocks.x[block]) << rotation << " " << block;
			EXPECT_EQ(ListingY(4 * rotation + block), blocks.y[block]) << rotation << " " << block;
		}
	}
	// Rotation 2 is listings 8 to 11.
	const Blocks half = Rotation(shape, 2);
	EXPECT_EQ((std::vector<int>{ -2, -1, 0, 1 }), std::vector<int>(half.x, half.x + 4));
	EXPECT_EQ((std::vector<int>{ 0, -1, 3, 2 }), std::vector<int>(half.y, half.y + 4));
	EXPECT_TRUE(RecordedLines(m_errors.Queue()).empty());
}

// Each case in a working folder of its own.
TEST(brindle2PieceOffsetsFileTest, BadShapeFilesAreRefused)
{
	struct Case
	{
		const char* name;
		bool withFile;
		std::string text;
		const char* thrown;
		std::vector<std::string> lines;
	};
	// Exactly 16 listings are accepted: 15 is too few and 17 too many. The grid cases hold a
	// single listing, yet fail on the range before any count check; each records the labelled
	// entry and then the file.
	const Case cases[] =
	{
		{ "no file", false, "", brindle2PIECE_OFFSETS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2PIECE_OFFSETS_ERROR__UNABLE_TO_OPEN_LIST, FILE_NAME) } },
		{ "empty file", true, "", brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS,
			{ Quoted(brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS, FILE_NAME) } },
		{ "15 listings", true, Listings(15), brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS,
			{ Quoted(brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS, FILE_NAME) } },
		{ "17 listings", true, Listings(17), brindle2PIECE_OFFSETS_ERROR__TOO_MANY_LISTINGS,
			{ Quoted(brindle2PIECE_OFFSETS_ERROR__TOO_MANY_LISTINGS, FILE_NAME) } },
		// A file cut short inside its last listing is damaged, whatever came before.
		{ "15 listings and an x", true, Listings(15) + ".x=\"0\"\n", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ "16 listings and an x", true, Listings(16) + ".x=\"0\"\n", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, FILE_NAME) } },
		{ "off the 7 x 7 grid", true, ".x=\"4\"\n.y=\"0\"\n", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "x"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
		{ "below the 7 x 7 grid", true, ".x=\"0\"\n.y=\"-4\"\n", zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "y"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, FILE_NAME) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// A new folder per case, so "no file" truly finds none and no text is left over from
		// another case.
		WorkingFolder folder;
		folder.LinkData("piece_offsets.hlld");
		if (c.withFile)
			folder.Folder().Write(FILE_NAME, c.text);
		GameWideErrorStrings errors;
		EXPECT_EQ(c.thrown, Thrown([] { brindle2PieceOffsets shape(FILE_NAME); }));
		EXPECT_EQ(c.lines, RecordedLines(errors.Queue()));
	}
}

TEST_F(brindle2PieceOffsetsTest, NullArgumentsAreRefused)
{
	EXPECT_EQ(brindle2PIECE_OFFSETS_ERROR__NULL_LIST_PATH, Thrown([] { brindle2PieceOffsets shape(NULL); }));
	m_folder.Folder().Write(FILE_NAME, Listings(16));
	const brindle2PieceOffsets shape(FILE_NAME);
	signed char offsets[4];
	EXPECT_EQ(brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS, Thrown([&] { shape.PieceOffsets(0, NULL, offsets); }));
	EXPECT_EQ(brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS, Thrown([&] { shape.PieceOffsets(0, offsets, NULL); }));
	// Lines are recorded in the order of the three failures, one per refused call.
	EXPECT_EQ((std::vector<std::string>{ brindle2PIECE_OFFSETS_ERROR__NULL_LIST_PATH, brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS,
		brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS }), RecordedLines(m_errors.Queue()));
}

namespace
{
	typedef std::set<std::pair<int, int>> Cells;

	Cells CellsOf(const Blocks& p_blocks)
	{
		Cells cells;
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
			cells.insert(std::make_pair(p_blocks.x[block], p_blocks.y[block]));
		return cells;
	}

	// Four cells, each beside another: one piece, not scattered blocks.
	bool Joined(const Cells& p_cells)
	{
		// Flood fill from the first cell across edge neighbours only, since a diagonal step has
		// distance 2. Four passes are enough, because every pass adds at least one cell while any
		// joined cell remains unreached. Adding to the set and then breaking keeps the loop over
		// it valid.
		Cells reached = { *p_cells.begin() };
		for (int step = 0; step < 4; ++step)
			for (const std::pair<int, int>& cell : p_cells)
				for (const std::pair<int, int>& near : reached)
					if (std::abs(cell.first - near.first) + std::abs(cell.second - near.second) == 1)
					{
						reached.insert(cell);
						break;
					}
		// The size check catches duplicate offsets, which the set would collapse into fewer than
		// four cells.
		return p_cells.size() == 4 && reached == p_cells;
	}
}

// The turn is animated by rotating the old layout on screen, so each block
// of rotation r + 1 must lie where a quarter turn clockwise takes the same
// block of rotation r: about the centre of the piece's cell, or for the
// square about the centre of its 2 x 2 block. New pieces enter at column 4
// and row 12 of the 10 x 12 playfield, the zeds a row higher.
TEST_F(brindle2PieceOffsetsTest, TheShippedShapesTurnClockwiseAndEnterAboveThePlayfield)
{
	// Links the shipped shape files named by brindle2PIECE_OFFSETS_LIST_PATHS.
	m_folder.LinkData("_pieceOffsets");
	const int spawnX = 4, spawnY = 12, width = 10, height = 12;
	std::set<Cells> entering;
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		SCOPED_TRACE(brindle2PIECE_OFFSETS_LIST_PATHS[piece]);
		const brindle2PieceOffsets shape(brindle2PIECE_OFFSETS_LIST_PATHS[piece]);
		const bool square = piece == brindlePIECE_TYPE__SQUARE;
		const bool zed = piece == brindlePIECE_TYPE__LEFT_ZED || piece == brindlePIECE_TYPE__RIGHT_ZED;
		// The square keeps to offsets 0 and 1; every other shape keeps within -3 to 3.
		const int lowest = square ? 0 : -3, highest = square ? 1 : 3;
		for (int rotation = 0; rotation < brindleNO_OF_ROTATIONS; ++rotation)
		{
			const Blocks blocks = Rotation(shape, rotation);
			const Blocks turned = Rotation(shape, (rotation + 1) % brindleNO_OF_ROTATIONS);
			EXPECT_TRUE(Joined(CellsOf(blocks))) << "rotation " << rotation;
			for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
			{
				SCOPED_TRACE(testing::Message() << "rotation " << rotation << ", block " << block);
				// A clockwise quarter turn takes (x, y) to (y, -x). For the square it takes (x, y)
				// to (y, 1 - x), so its blocks cycle (0, 0), (0, 1), (1, 1), (1, 0) and back to
				// (0, 0).
				EXPECT_EQ(blocks.y[block], turned.x[block]);
				EXPECT_EQ(square ? 1 - blocks.x[block] : -blocks.x[block], turned.y[block]);
				EXPECT_GE(blocks.x[block], lowest);
				EXPECT_LE(blocks.x[block], highest);
				EXPECT_GE(blocks.y[block], lowest);
				EXPECT_LE(blocks.y[block], highest);
			}
		}
		const Blocks entering0 = Rotation(shape, 0);
		// The bounds start beyond every possible cell, so the first block sets all four; 255 is
		// above any row reached here.
		int left = width, right = -1, bottom = 255, top = -1;
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		{
			const int x = spawnX + entering0.x[block];
			// The zeds' extra row is added here, not in their offsets.
			const int y = spawnY + entering0.y[block] + (zed ? 1 : 0);
			left = std::min(left, x);
			right = std::max(right, x);
			bottom = std::min(bottom, y);
			top = std::max(top, y);
		}
		EXPECT_GE(left, 0);
		EXPECT_LT(right, width);
		// Every block above the playfield, the lowest right on top of it.
		EXPECT_EQ(height, bottom);
		// Pieces enter lying down, in the middle of the field.
		EXPECT_GE(right - left, top - bottom);
		// left + right + 1 is twice the span's midpoint. A span of columns 3 to 6, or the square's
		// 4 to 5, gives 10 and is exact; 3 to 5 gives 9 and is still within one.
		EXPECT_LE(std::abs((left + right + 1) - width), 1);
		entering.insert(CellsOf(entering0));
	}
	// Equal cell sets collapse in the set, so this requires the shipped files to give seven
	// different entering layouts.
	EXPECT_EQ(7u, entering.size());
}
