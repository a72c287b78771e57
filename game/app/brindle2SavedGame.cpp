// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2SavedGame.h"

#include "brindle2AtomicFile.h"
#include "brindle2DataFile.h"
#include "brindle2Difficulty.h"
#include "brindle2ErrorStrings.h"
#include "brindlePlatform.h"
#include "brindlePlayfield.h"

#include "zelHighLevelList.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// Each message starts with the method that records it. Write and Remove push theirs with the
// file's name; the others are passed to the data file when it opens or refuses the file.
const char brindle2SAVED_GAME_ERROR__UNABLE_TO_OPEN_SAVED_GAME[] = "(brindle2SavedGame::Read) unable to open the saved game";
const char brindle2SAVED_GAME_ERROR__INCOMPLETE_SAVED_GAME[] = "(brindle2SavedGame::Read) the saved game does not contain the members necessary to define the game";
const char brindle2SAVED_GAME_ERROR__LEVEL_BELOW_STARTING_LEVEL[] = "(brindle2SavedGame::Read) the level of the game is < the level at which the game started";
const char brindle2SAVED_GAME_ERROR__BEST_RESCUE_ABOVE_RESCUED[] = "(brindle2SavedGame::Read) the best chain of kittens rescued is > the number of kittens rescued";
const char brindle2SAVED_GAME_ERROR__TOO_MANY_KITTENS_TO_NEXT_LEVEL[] = "(brindle2SavedGame::Read) the kittens still to rescue are more than the next level asks for";
const char brindle2SAVED_GAME_ERROR__CELL_GIVEN_TWICE[] = "(brindle2SavedGame::Read) a cell of the playfield is given twice";
const char brindle2SAVED_GAME_ERROR__PIECE_OUTSIDE_PLAYFIELD[] = "(brindle2SavedGame::Read) the falling piece lies beside or below the playfield";
const char brindle2SAVED_GAME_ERROR__PIECE_OVERLAPS_BLOCKS[] = "(brindle2SavedGame::Read) the falling piece overlaps the blocks of the playfield";
const char brindle2SAVED_GAME_ERROR__UNABLE_TO_SAVE_GAME[] = "(brindle2SavedGame::Write) unable to save the game";
const char brindle2SAVED_GAME_ERROR__UNABLE_TO_REMOVE_SAVED_GAME[] = "(brindle2SavedGame::Remove) unable to remove the saved game";

// These member names are used in two places: DefineGameList and DefineCellList declare them for
// reading, and Write prints them. A name changed here changes both sides at once.
const char brindle2SAVED_GAME_MEMBER__START_LEVEL[] = "start_level";
const char brindle2SAVED_GAME_MEMBER__LEVEL[] = "level";
const char brindle2SAVED_GAME_MEMBER__KITTENS_TO_NEXT_LEVEL[] = "kittens_to_next_level";
const char brindle2SAVED_GAME_MEMBER__BEST_KITTENS[] = "best_kittens";
const char brindle2SAVED_GAME_MEMBER__KITTENS[] = "kittens";
const char brindle2SAVED_GAME_MEMBER__ICE[] = "ice";
const char brindle2SAVED_GAME_MEMBER__FROZEN_KITTENS[] = "frozen_kittens";
const char brindle2SAVED_GAME_MEMBER__LINES[] = "lines";
const char brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY[] = "piece_in_play";
const char brindle2SAVED_GAME_MEMBER__SPAWN_COUNTDOWN[] = "spawn_countdown";
const char brindle2SAVED_GAME_MEMBER__PIECE[] = "piece";
// One name for each block of the falling piece, in block order. DefinePiece, Piece and PrintPiece
// all walk these names by the same index.
const char* const brindle2SAVED_GAME_MEMBER__PIECE_BLOCKS[brindleNO_OF_BLOCKS_IN_A_PIECE] =
	{ "piece_block_0", "piece_block_1", "piece_block_2", "piece_block_3" };
const char brindle2SAVED_GAME_MEMBER__PIECE_X[] = "piece_x";
const char brindle2SAVED_GAME_MEMBER__PIECE_Y[] = "piece_y";
const char brindle2SAVED_GAME_MEMBER__PIECE_ROTATION[] = "piece_rotation";
const char brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN[] = "piece_drop_countdown";
const char brindle2SAVED_GAME_MEMBER__NEXT_PIECE[] = "next_piece";
const char* const brindle2SAVED_GAME_MEMBER__NEXT_BLOCKS[brindleNO_OF_BLOCKS_IN_A_PIECE] =
	{ "next_block_0", "next_block_1", "next_block_2", "next_block_3" };
const char brindle2SAVED_GAME_MEMBER__DEAL[] = "deal";
// The three members of a cell listing. Every listing after the first is read against these alone.
const char brindle2SAVED_GAME_MEMBER__CELL_X[] = "x";
const char brindle2SAVED_GAME_MEMBER__CELL_Y[] = "y";
const char brindle2SAVED_GAME_MEMBER__CELL_BLOCK[] = "block";

namespace
{
	// Each bound given to DefineInt matches the field the value is cast into: 65535 is the largest
	// unsigned short and 255 the largest unsigned char. So a value the list accepts for a total,
	// the best rescue, piece_x or piece_y is never cut by the casts in ReadGame.
	const int LARGEST_TOTAL = 65535;
	const int LARGEST_BEST_RESCUE = 255;
	const int LARGEST_ROW = 255;

	// Printed for piece_in_play, which ReadGame reads back through BoolFromString.
	const char* YesOrNo(bool p_value)
	{
		return p_value ? "yes" : "no";
	}

	// The ranges declared here keep the type a valid index into m_pieceOffsets, as CheckPiece uses
	// it, and each block a valid block type.
	void DefinePiece(zelHighLevelList& p_list, const char* p_type, const char* const* p_blocks)
	{
		brindle2DataFile::DefineInt(p_list, p_type, 0, brindleNO_OF_PIECE_TYPES - 1);
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
			brindle2DataFile::DefineInt(p_list, p_blocks[block], 0, brindleNO_OF_BLOCK_TYPES - 1);
	}

	// Reads a list that has been read against DefinePiece with the same type name and block names.
	brindleDealtPiece_struct Piece(zelHighLevelList& p_list, const char* p_type, const char* const* p_blocks)
	{
		brindleDealtPiece_struct piece;
		piece.type = (brindlePIECE_TYPE)p_list.Int(p_type);
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
			piece.blocks[block] = (brindleBLOCK_TYPE)p_list.Int(p_blocks[block]);
		return piece;
	}

	// Prints each member on its own line in the form the data file reads, for example a type of 3
	// as .piece="3".
	void PrintPiece(brindle2AtomicFile& p_file, const brindleDealtPiece_struct& p_piece, const char* p_type,
		const char* const* p_blocks)
	{
		p_file.Print(".%s=\"%d\"\n", p_type, p_piece.type);
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
			p_file.Print(".%s=\"%d\"\n", p_blocks[block], p_piece.blocks[block]);
	}
}

// Only the pointers are kept, so the difficulty, the shapes and the queue must outlive this
// object.
brindle2SavedGame::brindle2SavedGame(const brindle2Difficulty* p_difficulty, brindle2PieceOffsets* const* p_pieceOffsets,
	unsigned char p_width, unsigned char p_height, zelStringQueue* p_errorStrings)
	: m_difficulty(p_difficulty), m_pieceOffsets(p_pieceOffsets), m_width(p_width), m_height(p_height),
	m_errorStrings(p_errorStrings)
{
}

std::string brindle2SavedGame::FileName()
{
	return std::string(brindleAPPLICATION_IDENTIFIER) + ".savedgame";
}

// The steps run in the file's order, the game listing first and the cells after it. CheckPiece
// comes last because it needs the cells. When the result is false, p_game may already hold part of
// a game written by ReadGame, so the caller must not use it.
bool brindle2SavedGame::Read(brindle2SavedGame_struct& p_game) const
{
	const std::string fileName = FileName();
	// No saved game is the usual case, and nothing to report.
	struct stat status;
	// Only a missing file returns quietly. Any other stat failure goes on to Open, which is handed
	// the message to record.
	if (stat(fileName.c_str(), &status) != 0 && errno == ENOENT)
		return false;
	brindle2DataFile file(fileName.c_str(), m_errorStrings);
	try
	{
		file.Open(brindle2SAVED_GAME_ERROR__UNABLE_TO_OPEN_SAVED_GAME);
		ReadGame(file, p_game);
		ReadCells(file, p_game);
		CheckPiece(file, p_game);
	}
	catch (const char*)
	{
		// Recorded already; a file that cannot be taken would only be refused again.
		file.Close();
		// The file is closed before Remove unlinks it. Remove records a file that stays.
		Remove();
		return false;
	}
	// p_game now holds the game listing and every cell the file gave.
	return true;
}

void brindle2SavedGame::DefineGameList(zelHighLevelList& p_list) const
{
	// With 10 levels, for example, both level members accept 0 to 9; ReadGame then checks the pair
	// against each other.
	const int lastLevel = m_difficulty->NoOfLevels() - 1;
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__START_LEVEL, 0, lastLevel);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__LEVEL, 0, lastLevel);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__KITTENS_TO_NEXT_LEVEL, 0, LARGEST_TOTAL);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__BEST_KITTENS, 0, LARGEST_BEST_RESCUE);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__KITTENS, 0, LARGEST_TOTAL);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__ICE, 0, LARGEST_TOTAL);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__FROZEN_KITTENS, 0, LARGEST_TOTAL);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__LINES, 0, LARGEST_TOTAL);
	// A string member read as a bool, which is why Write prints yes or no for it.
	p_list.NewMember(brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY, zelHLL_MEMBER_TYPE__STRING);
	p_list.SetAcceptableStringsForBoolFromString__DisableMinMaxLength(brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__SPAWN_COUNTDOWN, 0, LARGEST_TOTAL);
	DefinePiece(p_list, brindle2SAVED_GAME_MEMBER__PIECE, brindle2SAVED_GAME_MEMBER__PIECE_BLOCKS);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__PIECE_X, 0, LARGEST_ROW);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__PIECE_Y, 0, LARGEST_ROW);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__PIECE_ROTATION, 0, brindleNO_OF_ROTATIONS - 1);
	// A double bounded by one cell's size, which Write prints with six decimals.
	p_list.NewMember(brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN, zelHLL_MEMBER_TYPE__DOUBLE);
	p_list.SetDoubleMemberRange(brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN, 0.0, brindlePLAYFIELD_CELL_SIZE);
	DefinePiece(p_list, brindle2SAVED_GAME_MEMBER__NEXT_PIECE, brindle2SAVED_GAME_MEMBER__NEXT_BLOCKS);
	// Read as hex to match the %X that Write prints. It is given no range.
	p_list.NewMember(brindle2SAVED_GAME_MEMBER__DEAL, zelHLL_MEMBER_TYPE__HEX_INT);
}

void brindle2SavedGame::DefineCellList(zelHighLevelList& p_list) const
{
	// These bounds make x + y * m_width, used by ReadCells, a valid index. On a 10 x 20 playfield
	// the last cell, (9, 19), is index 199 of 200.
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__CELL_X, 0, m_width - 1);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__CELL_Y, 0, m_height - 1);
	brindle2DataFile::DefineInt(p_list, brindle2SAVED_GAME_MEMBER__CELL_BLOCK, 0, brindleNO_OF_BLOCK_TYPES - 1);
}

void brindle2SavedGame::ReadGame(brindle2DataFile& p_file, brindle2SavedGame_struct& p_game) const
{
	zelHighLevelList list(m_errorStrings);
	DefineGameList(list);
	// An incomplete first listing refuses the whole file, and the cells are never read.
	if (!p_file.ReadListing(list))
		p_file.Fail(brindle2SAVED_GAME_ERROR__INCOMPLETE_SAVED_GAME);

	// The ranges of DefineGameList keep the totals within an unsigned short and best_kittens
	// within an unsigned char, so these casts cut nothing.
	p_game.startLevel = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__START_LEVEL);
	p_game.level = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__LEVEL);
	p_game.kittensToNextLevel = list.Int(brindle2SAVED_GAME_MEMBER__KITTENS_TO_NEXT_LEVEL);
	p_game.bestRescue = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__BEST_KITTENS);
	p_game.rescued = (unsigned short)list.Int(brindle2SAVED_GAME_MEMBER__KITTENS);
	p_game.ice = (unsigned short)list.Int(brindle2SAVED_GAME_MEMBER__ICE);
	p_game.frozenKittens = (unsigned short)list.Int(brindle2SAVED_GAME_MEMBER__FROZEN_KITTENS);
	p_game.lines = (unsigned short)list.Int(brindle2SAVED_GAME_MEMBER__LINES);
	p_game.piece.active = list.BoolFromString(brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY);
	p_game.piece.spawnCountdown = list.Int(brindle2SAVED_GAME_MEMBER__SPAWN_COUNTDOWN);
	p_game.piece.piece = Piece(list, brindle2SAVED_GAME_MEMBER__PIECE, brindle2SAVED_GAME_MEMBER__PIECE_BLOCKS);
	p_game.piece.x = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__PIECE_X);
	p_game.piece.y = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__PIECE_Y);
	p_game.piece.rotation = list.Int(brindle2SAVED_GAME_MEMBER__PIECE_ROTATION);
	p_game.piece.dropCountdown = list.Double(brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN);
	p_game.nextPiece = Piece(list, brindle2SAVED_GAME_MEMBER__NEXT_PIECE, brindle2SAVED_GAME_MEMBER__NEXT_BLOCKS);
	p_game.deal = list.HexInt(brindle2SAVED_GAME_MEMBER__DEAL);

	// These checks compare members with each other, which the per-member ranges cannot do. With 10
	// levels, a game at level 9 skips the kittens check, since there is no level 10 to ask for a
	// count.
	if (p_game.level < p_game.startLevel)
		p_file.Fail(brindle2SAVED_GAME_ERROR__LEVEL_BELOW_STARTING_LEVEL);
	if (p_game.bestRescue > p_game.rescued)
		p_file.Fail(brindle2SAVED_GAME_ERROR__BEST_RESCUE_ABOVE_RESCUED);
	// The count starts at what the next level asks for and only falls.
	if (p_game.level + 1 < m_difficulty->NoOfLevels()
		&& p_game.kittensToNextLevel > m_difficulty->Kittens((unsigned char)(p_game.level + 1)))
		p_file.Fail(brindle2SAVED_GAME_ERROR__TOO_MANY_KITTENS_TO_NEXT_LEVEL);
}

void brindle2SavedGame::ReadCells(brindle2DataFile& p_file, brindle2SavedGame_struct& p_game) const
{
	zelHighLevelList list(m_errorStrings);
	DefineCellList(list);
	// One flag per cell, at index x + y * m_width: the cell (3, 2) on a 10-wide playfield uses
	// flag 23. The vector holds at most 255 * 255 flags.
	std::vector<bool> given(m_width * m_height, false);
	p_game.cells.clear();
	// Listings are read until ReadListing gives false. A file with no cell listing reads as an
	// empty playfield.
	while (p_file.ReadListing(list))
	{
		brindle2SavedCell_struct cell;
		cell.x = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__CELL_X);
		cell.y = (unsigned char)list.Int(brindle2SAVED_GAME_MEMBER__CELL_Y);
		cell.type = (brindleBLOCK_TYPE)list.Int(brindle2SAVED_GAME_MEMBER__CELL_BLOCK);
		// The list is emptied before the next listing is read into it.
		list.ClearInput();
		// A second listing for the same cell refuses the file, whatever block it gives.
		if (given[cell.x + cell.y * m_width])
			p_file.Fail(brindle2SAVED_GAME_ERROR__CELL_GIVEN_TWICE);
		given[cell.x + cell.y * m_width] = true;
		p_game.cells.push_back(cell);
	}
}

// A piece in play stands within the playfield's columns, above its floor
// (above its top too, as it enters), and on no block.
void brindle2SavedGame::CheckPiece(const brindle2DataFile& p_file, const brindle2SavedGame_struct& p_game) const
{
	// When no piece is in play, the piece's position and rotation are read but never checked.
	const brindlePlayerPiece_struct& piece = p_game.piece;
	if (!piece.active)
		return;
	signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
	signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	// DefineGameList bounded the type and the rotation, so both index within m_pieceOffsets and
	// its rotations.
	m_pieceOffsets[piece.piece.type]->PieceOffsets((unsigned char)piece.rotation, x, y);
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
	{
		// The offsets are signed: a piece at x 0 with a block offset of -1 lands in column -1 and
		// is refused.
		const int column = piece.x + x[block];
		const int row = piece.y + y[block];
		// Rows are held only to 0 through LARGEST_ROW, not to m_height.
		if (column < 0 || column >= m_width || row < 0 || row > LARGEST_ROW)
			p_file.Fail(brindle2SAVED_GAME_ERROR__PIECE_OUTSIDE_PLAYFIELD);
		// Each block of the piece is looked for among all the cells, so the cell list is walked
		// once per block.
		for (const brindle2SavedCell_struct& cell : p_game.cells)
			if (cell.x == column && cell.y == row)
				p_file.Fail(brindle2SAVED_GAME_ERROR__PIECE_OVERLAPS_BLOCKS);
	}
}

// The members are printed in the order DefineGameList declares them, then one listing for each
// cell, each listing set apart by an empty line.
void brindle2SavedGame::Write(const brindle2SavedGame_struct& p_game) const
{
	const std::string fileName = FileName();
	brindle2AtomicFile file(fileName.c_str());
	// At the last level the count stands for nothing, and may have gone below 0.
	const bool lastLevel = p_game.level + 1 >= m_difficulty->NoOfLevels();
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__START_LEVEL, p_game.startLevel);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__LEVEL, p_game.level);
	// Writing 0 at the last level keeps the value inside the 0 to LARGEST_TOTAL range that
	// ReadGame accepts.
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__KITTENS_TO_NEXT_LEVEL, lastLevel ? 0 : p_game.kittensToNextLevel);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__BEST_KITTENS, p_game.bestRescue);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__KITTENS, p_game.rescued);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__ICE, p_game.ice);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__FROZEN_KITTENS, p_game.frozenKittens);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__LINES, p_game.lines);
	file.Print(".%s=\"%s\"\n", brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY, YesOrNo(p_game.piece.active));
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__SPAWN_COUNTDOWN, p_game.piece.spawnCountdown);
	PrintPiece(file, p_game.piece.piece, brindle2SAVED_GAME_MEMBER__PIECE, brindle2SAVED_GAME_MEMBER__PIECE_BLOCKS);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__PIECE_X, p_game.piece.x);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__PIECE_Y, p_game.piece.y);
	file.Print(".%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__PIECE_ROTATION, p_game.piece.rotation);
	file.Print(".%s=\"%.6f\"\n", brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN, p_game.piece.dropCountdown);
	PrintPiece(file, p_game.nextPiece, brindle2SAVED_GAME_MEMBER__NEXT_PIECE, brindle2SAVED_GAME_MEMBER__NEXT_BLOCKS);
	file.Print(".%s=\"%X\"\n", brindle2SAVED_GAME_MEMBER__DEAL, p_game.deal);
	// Cells are written in the order p_game holds them; ReadCells accepts any order.
	for (const brindle2SavedCell_struct& cell : p_game.cells)
		file.Print("\n.%s=\"%d\"\n.%s=\"%d\"\n.%s=\"%d\"\n", brindle2SAVED_GAME_MEMBER__CELL_X, cell.x,
			brindle2SAVED_GAME_MEMBER__CELL_Y, cell.y, brindle2SAVED_GAME_MEMBER__CELL_BLOCK, cell.type);
	// A failed Commit is only recorded; the caller is not told.
	if (!file.Commit())
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2SAVED_GAME_ERROR__UNABLE_TO_SAVE_GAME, fileName.c_str());
}

void brindle2SavedGame::Remove() const
{
	const std::string fileName = FileName();
	// Only a file of ours goes: whatever else stands there (a FIFO, a folder)
	// is never read as a game, so it is left alone and said to stay.
	struct stat status;
	const bool exists = stat(fileName.c_str(), &status) == 0;
	// unlink runs only for a regular file. A folder or FIFO gives removed false while exists is
	// true, so it is recorded. When stat itself failed, errno still holds stat's error: ENOENT
	// means there is nothing to remove and is not recorded, while any other error is.
	const bool removed = exists && S_ISREG(status.st_mode) && unlink(fileName.c_str()) == 0;
	// Left behind, the game would be offered again.
	if (!removed && (exists || errno != ENOENT))
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2SAVED_GAME_ERROR__UNABLE_TO_REMOVE_SAVED_GAME, fileName.c_str());
}
