// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_SAVED_GAME_H
#define BRINDLE2_SAVED_GAME_H

#include "brindle2PieceOffsets.h"
#include "brindleBlockType.h"
#include "brindlePlayer.h"
#include "brindlePlayerPieceGenerator.h"

#include <string>
#include <vector>

class zelHighLevelList;
class zelStringQueue;
class brindle2DataFile;
class brindle2Difficulty;

extern const char brindle2SAVED_GAME_ERROR__UNABLE_TO_OPEN_SAVED_GAME[];
extern const char brindle2SAVED_GAME_ERROR__INCOMPLETE_SAVED_GAME[];
extern const char brindle2SAVED_GAME_ERROR__LEVEL_BELOW_STARTING_LEVEL[];
extern const char brindle2SAVED_GAME_ERROR__BEST_RESCUE_ABOVE_RESCUED[];
extern const char brindle2SAVED_GAME_ERROR__TOO_MANY_KITTENS_TO_NEXT_LEVEL[];
extern const char brindle2SAVED_GAME_ERROR__CELL_GIVEN_TWICE[];
extern const char brindle2SAVED_GAME_ERROR__PIECE_OUTSIDE_PLAYFIELD[];
extern const char brindle2SAVED_GAME_ERROR__PIECE_OVERLAPS_BLOCKS[];
extern const char brindle2SAVED_GAME_ERROR__UNABLE_TO_SAVE_GAME[];
extern const char brindle2SAVED_GAME_ERROR__UNABLE_TO_REMOVE_SAVED_GAME[];

extern const char brindle2SAVED_GAME_MEMBER__START_LEVEL[];
extern const char brindle2SAVED_GAME_MEMBER__LEVEL[];
extern const char brindle2SAVED_GAME_MEMBER__KITTENS_TO_NEXT_LEVEL[];
extern const char brindle2SAVED_GAME_MEMBER__BEST_KITTENS[];
extern const char brindle2SAVED_GAME_MEMBER__KITTENS[];
extern const char brindle2SAVED_GAME_MEMBER__ICE[];
extern const char brindle2SAVED_GAME_MEMBER__FROZEN_KITTENS[];
extern const char brindle2SAVED_GAME_MEMBER__LINES[];
extern const char brindle2SAVED_GAME_MEMBER__PIECE_IN_PLAY[];
extern const char brindle2SAVED_GAME_MEMBER__SPAWN_COUNTDOWN[];
extern const char brindle2SAVED_GAME_MEMBER__PIECE[];
extern const char* const brindle2SAVED_GAME_MEMBER__PIECE_BLOCKS[brindleNO_OF_BLOCKS_IN_A_PIECE];
extern const char brindle2SAVED_GAME_MEMBER__PIECE_X[];
extern const char brindle2SAVED_GAME_MEMBER__PIECE_Y[];
extern const char brindle2SAVED_GAME_MEMBER__PIECE_ROTATION[];
extern const char brindle2SAVED_GAME_MEMBER__PIECE_DROP_COUNTDOWN[];
extern const char brindle2SAVED_GAME_MEMBER__NEXT_PIECE[];
extern const char* const brindle2SAVED_GAME_MEMBER__NEXT_BLOCKS[brindleNO_OF_BLOCKS_IN_A_PIECE];
extern const char brindle2SAVED_GAME_MEMBER__DEAL[];
extern const char brindle2SAVED_GAME_MEMBER__CELL_X[];
extern const char brindle2SAVED_GAME_MEMBER__CELL_Y[];
extern const char brindle2SAVED_GAME_MEMBER__CELL_BLOCK[];

// One block of the playfield.
struct brindle2SavedCell_struct
{
	unsigned char x;
	unsigned char y;
	brindleBLOCK_TYPE type;
};

// A game that is not over, between two frames, with the playfield idle:
// everything the play screen needs to go on as if it had never stopped.
struct brindle2SavedGame_struct
{
	// The level chosen on the title screen, which the highscore table keeps.
	unsigned char startLevel;
	unsigned char level;
	// Meaningless at the last level.
	int kittensToNextLevel;
	unsigned char bestRescue;
	unsigned short rescued;
	unsigned short ice;
	unsigned short frozenKittens;
	unsigned short lines;
	brindlePlayerPiece_struct piece;
	brindleDealtPiece_struct nextPiece;
	// The state of the sequence that deals the pieces after the next one.
	unsigned int deal;
	// The blocks of the playfield, in any order.
	std::vector<brindle2SavedCell_struct> cells;
};

// The unfinished game kept between runs, in a file of the working
// directory (the game makes the preferences folder the working directory
// first): a high-level list of one listing for the game, then one listing
// for each block of the playfield. It is written through brindle2AtomicFile,
// so a save cut short leaves the old file or none.
//
// A file that is damaged or is not a saved game of this game (a bad number,
// a cell off the playfield or given twice, a block type, piece or level
// that does not exist, a level below the starting one, a piece outside the
// playfield or on a block) is never taken: the reason is recorded with the
// file's name, and the file is removed.
class brindle2SavedGame
{
public:
	// A game is judged against the levels, the seven shapes (indexed by
	// piece type) and a playfield p_width x p_height cells; all of them are
	// used, not owned.
	brindle2SavedGame(const brindle2Difficulty* p_difficulty, brindle2PieceOffsets* const* p_pieceOffsets,
		unsigned char p_width, unsigned char p_height, zelStringQueue* p_errorStrings);

	// Reads the file into p_game: true when it holds a game. A missing file
	// gives false and records nothing; a damaged one is recorded, removed,
	// and gives false.
	bool Read(brindle2SavedGame_struct& p_game) const;
	// Writes p_game; a failure is recorded with the file's name.
	void Write(const brindle2SavedGame_struct& p_game) const;
	// Removes the file, if there is one; a file that stays is recorded.
	void Remove() const;

	// The identifier of the application followed by ".savedgame".
	static std::string FileName();

private:
	void DefineGameList(zelHighLevelList& p_list) const;
	void DefineCellList(zelHighLevelList& p_list) const;
	void ReadGame(brindle2DataFile& p_file, brindle2SavedGame_struct& p_game) const;
	void ReadCells(brindle2DataFile& p_file, brindle2SavedGame_struct& p_game) const;
	void CheckPiece(const brindle2DataFile& p_file, const brindle2SavedGame_struct& p_game) const;

	const brindle2Difficulty* m_difficulty;
	brindle2PieceOffsets* const* m_pieceOffsets;
	unsigned char m_width;
	unsigned char m_height;
	zelStringQueue* m_errorStrings;
};

#endif
