// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2DataFile.h"
#include "brindle2Difficulty.h"
#include "brindle2PieceOffsets.h"
#include "brindle2SavedGame.h"

#include "zelHighLevelList.h"
#include "zelString2No.h"

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace
{
	// The name the saved game is written under and read from, in the working folder beside the
	// preferences.
	const std::string FILE_NAME = "org.brindlekittens.brindle.savedgame";
	// A playfield of 10 columns and 12 rows: cells take x from 0 to 9 and y from 0 to 11, so the
	// damaged cases with x 10 and y 12 fall just outside.
	const unsigned char WIDTH = 10;
	const unsigned char HEIGHT = 12;

	// Three levels: 10 kittens reach level 1, 20 more level 2.
	const std::string LEVELS =
		".drop_delay=\"0.024\"\n.spawn_delay=\"500\"\n.pf_drop_delay=\"0.18\"\n.pf_height=\"0\"\n.kittens=\"0\"\n\n"
		".drop_delay=\"0.03\"\n.spawn_delay=\"470\"\n.pf_drop_delay=\"0.19\"\n.pf_height=\"0\"\n.kittens=\"10\"\n\n"
		".drop_delay=\"0.04\"\n.spawn_delay=\"440\"\n.pf_drop_delay=\"0.2\"\n.pf_height=\"0\"\n.kittens=\"20\"\n";

	// Short names for the three block types; as the block members of GAME_TEXT show, the file
	// writes them as numbers: ice 0, frozen kitten 1, kitten 2.
	const brindleBLOCK_TYPE I = brindleBLOCK_TYPE__ICE;
	const brindleBLOCK_TYPE F = brindleBLOCK_TYPE__FROZEN_KITTEN;
	const brindleBLOCK_TYPE K = brindleBLOCK_TYPE__KITTEN;

	// A game at level 1: a right ell (blocks at (3, 2), (4, 2), (5, 2) and
	// (5, 3)) falls above four blocks.
	brindle2SavedGame_struct Game()
	{
		brindle2SavedGame_struct game;
		// Starting level 0 is at or below the current level 1; a start of 2 is refused among the
		// damaged files.
		game.startLevel = 0;
		game.level = 1;
		// Level 1 leads to level 2, which asks for 20 kittens, so 15 is in bounds; 21 is refused.
		game.kittensToNextLevel = 15;
		// The best rescue stays at or below the kittens rescued, 7 of 12; 13 is refused.
		game.bestRescue = 7;
		game.rescued = 12;
		game.ice = 3;
		game.frozenKittens = 7;
		game.lines = 1;
		// The fields run in play, spawn countdown, type and blocks, x, y, turn, drop countdown.
		// With the piece at (4, 2), its blocks lie at x - 1 to x + 1 in row y and at (x + 1, y +
		// 1).
		game.piece = { true, 0, { brindlePIECE_TYPE__RIGHT_ELL, { K, F, F, F } }, 4, 2, 0, 12.5 };
		game.nextPiece = { brindlePIECE_TYPE__SQUARE, { I, I, F, K } };
		// The deal is written as upper-case hexadecimal with no prefix, "1234ABCD".
		game.deal = 0x1234ABCD;
		// Each cell is x, y and block type. The ice at (4, 1) sits just under the piece's middle
		// block, so moving the piece down to y 1 makes them overlap.
		game.cells = { { 3, 0, I }, { 4, 0, K }, { 5, 0, F }, { 4, 1, I } };
		return game;
	}

	// That game as the file holds it.
	const std::string GAME_TEXT =
		".start_level=\"0\"\n.level=\"1\"\n.kittens_to_next_level=\"15\"\n"
		".best_kittens=\"7\"\n.kittens=\"12\"\n.ice=\"3\"\n.frozen_kittens=\"7\"\n.lines=\"1\"\n"
		".piece_in_play=\"yes\"\n.spawn_countdown=\"0\"\n"
		".piece=\"6\"\n.piece_block_0=\"2\"\n.piece_block_1=\"1\"\n.piece_block_2=\"1\"\n.piece_block_3=\"1\"\n"
		".piece_x=\"4\"\n.piece_y=\"2\"\n.piece_rotation=\"0\"\n.piece_drop_countdown=\"12.500000\"\n"
		".next_piece=\"1\"\n.next_block_0=\"0\"\n.next_block_1=\"0\"\n.next_block_2=\"1\"\n.next_block_3=\"2\"\n"
		".deal=\"1234ABCD\"\n"
		"\n.x=\"3\"\n.y=\"0\"\n.block=\"0\"\n"
		"\n.x=\"4\"\n.y=\"0\"\n.block=\"2\"\n"
		"\n.x=\"5\"\n.y=\"0\"\n.block=\"1\"\n"
		"\n.x=\"4\"\n.y=\"1\"\n.block=\"0\"\n";

	// Every field of a game, one per line, for comparisons that show the difference.
	std::string Fields(const brindle2SavedGame_struct& p_game)
	{
		// 512 bytes hold the fixed part; snprintf cuts anything longer rather than overrun.
		char text[512];
		const brindlePlayerPiece_struct& piece = p_game.piece;
		// The drop countdown is printed with six decimals, the precision the file uses. So
		// 0.015625, exactly 2 to the power -6, survives the trip and the strings compare equal.
		snprintf(text, sizeof text, "levels %d to %d, %d to the next\ntotals %d %d %d %d %d\n"
			"piece %s %d: %d %d %d %d %d at (%d, %d) turned %d, %.6f\nnext %d: %d %d %d %d\ndeal %X\n",
			p_game.startLevel, p_game.level, p_game.kittensToNextLevel, p_game.bestRescue, p_game.rescued, p_game.ice,
			p_game.frozenKittens, p_game.lines, piece.active ? "in play" : "waiting", piece.spawnCountdown, piece.piece.type,
			piece.piece.blocks[0], piece.piece.blocks[1], piece.piece.blocks[2], piece.piece.blocks[3], piece.x, piece.y,
			piece.rotation, piece.dropCountdown, p_game.nextPiece.type, p_game.nextPiece.blocks[0], p_game.nextPiece.blocks[1],
			p_game.nextPiece.blocks[2], p_game.nextPiece.blocks[3], p_game.deal);
		std::string fields = text;
		// Cells are appended in their stored order, so equal strings also require the cells to
		// come back in the order written.
		for (const brindle2SavedCell_struct& cell : p_game.cells)
			fields += "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") " + std::to_string(cell.type) + "\n";
		return fields;
	}

	// The three levels and the shipped shapes, in a working folder of their own.
	class brindle2SavedGameTest : public ::testing::Test
	{
	protected:
		brindle2SavedGameTest()
		{
			// The shipped shape and difficulty data are linked into the working folder, and the
			// three test levels written beside them, before the constructors below look for them.
			m_folder.LinkData("_pieceOffsets");
			m_folder.LinkData("piece_offsets.hlld");
			m_folder.LinkData("difficulty.hlld");
			m_folder.Folder().Write("difficulty.txt", LEVELS);
			// The difficulty is built for the 12-row playfield.
			m_difficulty.reset(new brindle2Difficulty(HEIGHT));
			for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
			{
				// Each shape is owned by its unique_ptr; the raw pointers, valid while the fixture
				// lives, form the array each saved game is given.
				m_shapes[piece].reset(new brindle2PieceOffsets(brindle2PIECE_OFFSETS_LIST_PATHS[piece]));
				m_shapePointers[piece] = m_shapes[piece].get();
			}
		}

		// Each call builds a new saved game on the shared difficulty and shapes, reporting to the
		// given queue.
		brindle2SavedGame SavedGame(zelStringQueue& p_errors)
		{
			return brindle2SavedGame(m_difficulty.get(), m_shapePointers, WIDTH, HEIGHT, &p_errors);
		}
		// Without a queue argument, lines go to the fixture's own.
		brindle2SavedGame SavedGame() { return SavedGame(m_errors); }
		// stat follows links and succeeds for an entry of any type, so this asks only whether
		// something is at the name.
		bool Saved() const { struct stat status; return stat(FILE_NAME.c_str(), &status) == 0; }

		// Declared first, the folder is made before the data files are linked and is destroyed
		// after every member below it.
		WorkingFolder m_folder;
		GameWideErrorStrings m_gameWideErrors;
		zelStringQueue m_errors;
		std::unique_ptr<brindle2Difficulty> m_difficulty;
		std::unique_ptr<brindle2PieceOffsets> m_shapes[brindleNO_OF_PIECE_TYPES];
		brindle2PieceOffsets* m_shapePointers[brindleNO_OF_PIECE_TYPES];
	};
}

TEST_F(brindle2SavedGameTest, WritesTheGameThenEachBlockBesideThePreferences)
{
	// A temporary saved game writes, and the file stays after the object is gone.
	SavedGame().Write(Game());
	EXPECT_EQ(FILE_NAME, brindle2SavedGame::FileName());
	// The text is compared whole: the game's members in a fixed order, then each cell as its own
	// listing after a blank line.
	EXPECT_EQ(GAME_TEXT, ReadFile(FILE_NAME));
	EXPECT_TRUE(Lines(m_errors).empty());
}

TEST_F(brindle2SavedGameTest, EveryFieldComesBackAsItWasWritten)
{
	struct Case
	{
		const char* name;
		std::function<void(brindle2SavedGame_struct&)> change;
		// What the file keeps of the kittens to the next level: nothing at the last.
		int kittensToNextLevel;
	};
	const Case cases[] =
	{
		{ "an empty playfield, the next piece waiting to enter", [](brindle2SavedGame_struct& p_game) {
			// An empty playfield with the piece waiting: not in play, with a countdown to its
			// entry.
			p_game.cells.clear();
			p_game.piece.active = false;
			p_game.piece.spawnCountdown = 470; }, 15 },
		{ "a busy playfield, the piece entering above it", [](brindle2SavedGame_struct& p_game) {
			p_game.cells.clear();
			// Fills rows 0 to 10 except where x + y is a multiple of 4, with types from (x * 7 +
			// y) % 3: (1, 0) gets 1, (2, 0) gets 2, and (0, 0) stays empty.
			for (unsigned char y = 0; y < HEIGHT - 1; ++y)
				for (unsigned char x = 0; x < WIDTH; ++x)
					if ((x + y) % 4 != 0)
						p_game.cells.push_back({ x, y, (brindleBLOCK_TYPE)((x * 7 + y) % 3) });
			// A piece at row 12 lies above the top row 11 and is accepted, though cells there are
			// not.
			p_game.piece.y = 12; }, 15 },
		{ "a piece turned, part of a row down", [](brindle2SavedGame_struct& p_game) {
			p_game.piece.piece = { brindlePIECE_TYPE__LEFT_ZED, { F, K, I, K } };
			p_game.piece.rotation = 3;
			p_game.piece.y = 5;
			p_game.piece.dropCountdown = 0.015625; }, 15 },
		{ "the last level", [](brindle2SavedGame_struct& p_game) {
			p_game.startLevel = 2;
			p_game.level = 2;
			// A negative count at the last level is kept as nothing and read back as 0, as the
			// case's last value records.
			p_game.kittensToNextLevel = -4; }, 0 },
		{ "totals at their limits, the largest deal", [](brindle2SavedGame_struct& p_game) {
			// The largest values are 255 for the best rescue and 65535 for the 16-bit totals; 20
			// kittens, exactly what level 2 asks, is accepted.
			p_game.bestRescue = 255;
			p_game.rescued = 65535;
			p_game.ice = 65535;
			p_game.frozenKittens = 65534;
			p_game.lines = 65535;
			p_game.kittensToNextLevel = 20;
			p_game.deal = 0xFFFFFFFF;
			p_game.piece.spawnCountdown = 65535; }, 20 },
		{ "a piece at the left wall, the smallest deal, the next piece a line", [](brindle2SavedGame_struct& p_game) {
			p_game.piece.piece.type = brindlePIECE_TYPE__LINE;
			p_game.piece.x = 1;
			p_game.piece.y = 3;
			p_game.piece.dropCountdown = 24.0;
			p_game.nextPiece = { brindlePIECE_TYPE__LINE, { K, K, K, K } };
			p_game.deal = 0; }, 15 },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// Each case starts from a fresh copy of the standard game.
		brindle2SavedGame_struct written = Game();
		c.change(written);
		SavedGame().Write(written);
		brindle2SavedGame_struct read;
		// ASSERT stops the case at a failed read, before an unfilled struct is compared.
		ASSERT_TRUE(SavedGame().Read(read));
		// The expected count is set to what the file keeps before the comparison.
		written.kittensToNextLevel = c.kittensToNextLevel;
		EXPECT_EQ(Fields(written), Fields(read));
		EXPECT_TRUE(Saved()) << "reading leaves the file";
		EXPECT_TRUE(Lines(m_errors).empty());
	}
}

TEST_F(brindle2SavedGameTest, NoFileIsNoGameAndNothingToReport)
{
	// With no file the read fails without a line, and removing nothing is not an error.
	brindle2SavedGame_struct read;
	EXPECT_FALSE(SavedGame().Read(read));
	SavedGame().Remove();
	EXPECT_TRUE(Lines(m_errors).empty());
}

TEST_F(brindle2SavedGameTest, RemoveTakesTheFileAway)
{
	SavedGame().Write(Game());
	// A second saved-game object removes what the first wrote; they share only the file name.
	SavedGame().Remove();
	EXPECT_FALSE(Saved());
	brindle2SavedGame_struct read;
	EXPECT_FALSE(SavedGame().Read(read));
	EXPECT_TRUE(Lines(m_errors).empty());
}

// Each kind of damage, and files of something else, are refused with their
// lines, the last naming the file, and the file goes.
TEST_F(brindle2SavedGameTest, DamagedOrForeignFilesAreRecordedAndRemoved)
{
	const std::string inFile = Quoted(FILE_NAME);
	// Builds "message (label)", the form of a line that names a member.
	const auto withLabel = [](const char* p_message, const std::string& p_label) { return std::string(p_message) + " (" + p_label + ")"; };
	// Replaces the first occurrence of a piece of the standard text; if it is absent, the case is
	// flagged and the text is returned unchanged.
	const auto replaced = [](const std::string& p_from, const std::string& p_to) {
		std::string text = GAME_TEXT;
		const size_t at = text.find(p_from);
		EXPECT_NE(std::string::npos, at) << p_from;
		return at == std::string::npos ? text : text.replace(at, p_from.size(), p_to);
	};
	struct Case
	{
		const char* name;
		std::string text;
		std::vector<std::string> lines;
	};
	// In the missing-member case the 11 characters taken out are exactly .lines="1" and its
	// newline, and no cells follow. A piece_y of 1 puts the middle block on the ice at (4, 1). A
	// piece_x of 0 puts the left block at -1, and 9 puts the right block at 10. The preferences
	// fail at their first label, music.
	const Case cases[] =
	{
		{ "a number that is none", replaced("\n.kittens=\"12\"", "\n.kittens=\"lots\""),
			{ withLabel(zelSTRING2NO_ERROR__CONVERSION_ERROR, "kittens"), zelSTRING2NO_ERROR__CONVERSION_ERROR + inFile } },
		{ "a total beyond 16 bits", replaced("\n.ice=\"3\"", "\n.ice=\"65536\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "ice"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a level the game does not have", replaced(".level=\"1\"", ".level=\"3\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "level"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a piece that does not exist", replaced(".piece=\"6\"", ".piece=\"7\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "piece"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a turn that does not exist", replaced(".piece_rotation=\"0\"", ".piece_rotation=\"4\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "piece_rotation"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a cell off the playfield", replaced(".x=\"5\"", ".x=\"10\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "x"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a cell above the playfield", replaced(".y=\"1\"", ".y=\"12\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "y"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a block type that does not exist", replaced(".block=\"2\"", ".block=\"3\""),
			{ withLabel(zelHLL_ERROR__OUT_OF_RANGE, "block"), zelHLL_ERROR__OUT_OF_RANGE + inFile } },
		{ "a cell given twice", GAME_TEXT + "\n.x=\"4\"\n.y=\"0\"\n.block=\"1\"\n",
			{ brindle2SAVED_GAME_ERROR__CELL_GIVEN_TWICE + inFile } },
		{ "a piece that overlaps the blocks", replaced(".piece_y=\"2\"", ".piece_y=\"1\""),
			{ brindle2SAVED_GAME_ERROR__PIECE_OVERLAPS_BLOCKS + inFile } },
		{ "a piece beyond the left wall", replaced(".piece_x=\"4\"", ".piece_x=\"0\""),
			{ brindle2SAVED_GAME_ERROR__PIECE_OUTSIDE_PLAYFIELD + inFile } },
		{ "a piece beyond the right wall", replaced(".piece_x=\"4\"", ".piece_x=\"9\""),
			{ brindle2SAVED_GAME_ERROR__PIECE_OUTSIDE_PLAYFIELD + inFile } },
		{ "a level below the starting level", replaced(".start_level=\"0\"", ".start_level=\"2\""),
			{ brindle2SAVED_GAME_ERROR__LEVEL_BELOW_STARTING_LEVEL + inFile } },
		{ "a best rescue above the kittens rescued", replaced(".best_kittens=\"7\"", ".best_kittens=\"13\""),
			{ brindle2SAVED_GAME_ERROR__BEST_RESCUE_ABOVE_RESCUED + inFile } },
		{ "more kittens to rescue than the next level asks", replaced(".kittens_to_next_level=\"15\"", ".kittens_to_next_level=\"21\""),
			{ brindle2SAVED_GAME_ERROR__TOO_MANY_KITTENS_TO_NEXT_LEVEL + inFile } },
		{ "a member missing", GAME_TEXT.substr(0, GAME_TEXT.find("\n.x=")).replace(GAME_TEXT.find(".lines="), 11, ""),
			{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + inFile } },
		{ "an empty file", "", { brindle2SAVED_GAME_ERROR__INCOMPLETE_SAVED_GAME + inFile } },
		{ "a file cut off in a block", GAME_TEXT + "\n.x=\"6\"\n.y=\"0\"\n",
			{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + inFile } },
		{ "the preferences", ".music=\"yes\"\n.sound_fx=\"yes\"\n.fullscreen=\"no\"",
			{ withLabel(zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND, "music"), zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND + inFile } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		m_folder.Folder().Write(FILE_NAME, c.text);
		zelStringQueue errors;
		brindle2SavedGame_struct read;
		// Every refusal ends with a line naming the file; a member's range or number error also
		// names that member first.
		EXPECT_FALSE(SavedGame(errors).Read(read));
		EXPECT_EQ(c.lines, Lines(errors));
		// Each refused file is gone after the read.
		EXPECT_FALSE(Saved());
	}
}

// A FIFO where the saved game belongs is no game: it is not read (which
// would block), and it is not the game's to remove.
TEST_F(brindle2SavedGameTest, AFifoIsNeitherReadNorRemoved)
{
	// A FIFO at the name; a read that opened it would wait for a writer.
	ASSERT_EQ(0, mkfifo(FILE_NAME.c_str(), 0600));
	brindle2SavedGame_struct read;
	EXPECT_FALSE(SavedGame().Read(read));
	struct stat status;
	ASSERT_EQ(0, lstat(FILE_NAME.c_str(), &status));
	EXPECT_TRUE(S_ISFIFO(status.st_mode));
	const std::string inFile = Quoted(FILE_NAME);
	// Three lines in order: not a regular file, from the data-file layer; the read's open failure;
	// and the failure to remove it.
	EXPECT_EQ((std::vector<std::string>{ brindle2DATA_FILE_ERROR__NOT_A_REGULAR_FILE + inFile,
		brindle2SAVED_GAME_ERROR__UNABLE_TO_OPEN_SAVED_GAME + inFile, brindle2SAVED_GAME_ERROR__UNABLE_TO_REMOVE_SAVED_GAME + inFile }),
		Lines(m_errors));
}

TEST_F(brindle2SavedGameTest, AFileThatCannotBeWrittenOrRemovedIsRecorded)
{
	// A folder of the file's name can be neither replaced nor removed.
	ASSERT_EQ(0, mkdir(FILE_NAME.c_str(), 0755));
	// A folder holding the name makes the write fail and then the removal; each adds its own line.
	SavedGame().Write(Game());
	SavedGame().Remove();
	EXPECT_EQ((std::vector<std::string>{ brindle2SAVED_GAME_ERROR__UNABLE_TO_SAVE_GAME + Quoted(FILE_NAME),
		brindle2SAVED_GAME_ERROR__UNABLE_TO_REMOVE_SAVED_GAME + Quoted(FILE_NAME) }), Lines(m_errors));
	// No temporary file is left beside it.
	const std::vector<std::string> names = FileNames(".");
	// Exactly one entry starts with the file name, the folder itself, so the failed write left no
	// temporary named after it.
	EXPECT_EQ(1, std::count_if(names.begin(), names.end(), [](const std::string& p_name) { return p_name.find(FILE_NAME) == 0; }));
}
