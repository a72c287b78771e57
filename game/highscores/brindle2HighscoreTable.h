// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HIGHSCORE_TABLE_H
#define BRINDLE2_HIGHSCORE_TABLE_H

#include <cstdint>
#include <string>

class zelHighLevelList;
class zelStringQueue;
class brindle2DataFile;

// The messages of the table are those of the highscores (brindle2Highscores),
// which own it.
extern const char brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH[];
extern const char brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE[];
extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST[];
extern const char brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES[];
extern const char brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS[];
extern const char brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL[];
extern const char brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES[];
extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE[];
// Recorded by the first save after a file that could not be read to its end
// (a damaged listing, too many listings, a cut file), with the file's name
// and the name it is kept under.
extern const char brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT[];

extern const char brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__ICE[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__LINES[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__NAME[];

const unsigned char brindle2HIGHSCORES_NO_OF_HIGHSCORES = 10;
// The longest name a game is kept under; the file refuses longer ones.
const unsigned int brindle2HIGHSCORE_MAX_NAME_LENGTH = 16;

// One finished game.
struct brindle2Highscore_struct
{
	unsigned char best_kittens;	// the largest group of kittens rescued at once
	unsigned short kittens;	// kittens rescued
	unsigned short ice;	// ice melted
	unsigned short frozen_kittens;	// frozen kittens thawed
	unsigned short lines;
	unsigned char start_level;
	unsigned char end_level;
	char name[20];	// at most 16 characters and the NUL
	int32_t in_use;	// 1 for a real game, 0 for an empty place
};

// The ten best games, entry 0 the best, and the file that keeps them,
// "<application identifier>.highscores" in the working directory: a game
// beats another with more kittens rescued, or as many and a larger best
// chain; a game that ties an entry in both goes below it. A missing or
// damaged file is only recorded (the places it does not fill stay empty:
// "Anon", every number 0); a file that could not be read to its end is
// kept beside the new one by the first save. Lines are recorded on the
// queue given, when there is one.
class brindle2HighscoreTable
{
public:
	explicit brindle2HighscoreTable(zelStringQueue* p_errorStrings);

	// Empties the table and reads the file; p_noOfLevels bounds the levels.
	void Read(unsigned char p_noOfLevels);

	// Whether a game with these totals earns a place.
	bool IsHighscore(unsigned short p_kittens, unsigned char p_bestKittens) const;
	// The place (0 to 9) it would take; fails when it earns none.
	unsigned char HighscorePosition(unsigned short p_kittens, unsigned char p_bestKittens) const;
	// Takes the game into its place, in use; the last entry drops out. A
	// name longer than 16 characters is cut to 16.
	void Insert(const brindle2Highscore_struct* p_highscore);
	// The entry at a place, 0 to 9.
	const brindle2Highscore_struct& Highscore(unsigned char p_position) const;

	// Writes the entries in use, best first, through a temporary file: a
	// save that fails is recorded and leaves the old file whole. The first
	// save after a file that could not be read to its end keeps that file
	// beside the new one (brindle2AtomicFile::KeepOriginal).
	void Save();

	// The identifier of the application followed by ".highscores".
	static std::string FileName();

private:
	void DefaultHighscores();
	void DefineHighscoresList(zelHighLevelList& p_list, unsigned char p_noOfLevels) const;
	// Reads games until the file ends or something is wrong; returns how many.
	unsigned int InputHighscores(brindle2DataFile& p_file, zelHighLevelList& p_list);
	// Builds a game from the list's members; false (recorded) when it cannot be.
	bool HighscoreFrom(zelHighLevelList& p_list, brindle2Highscore_struct& p_highscore) const;

	brindle2Highscore_struct m_highscores[brindle2HIGHSCORES_NO_OF_HIGHSCORES];
	// The file could not be read to its end and is not saved over yet.
	bool m_damaged;
	zelStringQueue* m_errorStrings;
};

#endif
