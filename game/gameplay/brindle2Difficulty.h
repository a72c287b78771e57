// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_DIFFICULTY_H
#define BRINDLE2_DIFFICULTY_H

extern const char brindle2DIFFICULTY_ERROR__ZERO_PLAYFIELD_HEIGHT[];
extern const char brindle2DIFFICULTY_ERROR__UNABLE_TO_OPEN_LEVEL_LIST[];
extern const char brindle2DIFFICULTY_ERROR__TOO_MANY_LEVELS[];
extern const char brindle2DIFFICULTY_ERROR__EMPTY_LEVEL_LIST[];
extern const char brindle2DIFFICULTY_ERROR__NOT_ENOUGH_MEMORY[];
extern const char brindle2DIFFICULTY_ERROR__LEVEL_OUT_OF_RANGE[];
extern const char brindle2DIFFICULTY_ERROR__KITTENS_OF_LEVEL_OUT_OF_RANGE[];

extern const char brindle2DIFFICULTY_LIST_MEMBER__DROP_DELAY[];
extern const char brindle2DIFFICULTY_LIST_MEMBER__SPAWN_DELAY[];
extern const char brindle2DIFFICULTY_LIST_MEMBER__PF_DROP_DELAY[];
extern const char brindle2DIFFICULTY_LIST_MEMBER__PF_HEIGHT[];
extern const char brindle2DIFFICULTY_LIST_MEMBER__KITTENS[];

extern const char brindle2DIFFICULTY_LEVEL_LIST_PATH[];
extern const char brindle2DIFFICULTY_DEFINITION_PATH[];

const int brindle2DIFFICULTY_MAX_LEVELS = 255;

// One level, as listed in the level list.
struct brindle2DifficultyLevel_struct
{
	double dropDelay;
	unsigned short spawnDelay;
	double playfieldDropDelay;
	unsigned char playfieldHeight;
	unsigned short kittens;
};

// The levels of the game, read once from "difficulty.txt" (members defined
// by "difficulty.hlld") in the working directory, and the current level.
// Rescued kittens raise the level one at a time. Failures, levels that do
// not fit in memory among them, are recorded on the game-wide error-string
// queue and thrown.
class brindle2Difficulty
{
public:
	// p_playfieldHeight bounds the random rows: the top row is never filled.
	explicit brindle2Difficulty(unsigned char p_playfieldHeight);
	~brindle2Difficulty();

	// Also sets the kittens to rescue for the next level, unless p_level is
	// the last one.
	void SetLevel(unsigned char p_level);
	unsigned char Level() const;
	unsigned char NoOfLevels() const;
	bool IsMaxLevel() const;
	int KittensToNextLevel() const;
	// A resumed game's count, set after its level.
	void KittensToNextLevel(int p_kittens);
	// The kittens to rescue, while playing the level before, to reach p_level.
	unsigned short Kittens(unsigned char p_level) const;
	// Counts the kittens against the next level; one call raises the level
	// by one at the most, and kittens beyond those needed are not kept.
	void KittensRescued(unsigned char p_noOfKittens);

	// The current level's values.
	// Pixels per millisecond of the player's falling piece.
	double DropDelay() const;
	// Milliseconds between a landing and the next piece.
	unsigned short SpawnDelay() const;
	// Pixels per millisecond of loose blocks inside the playfield.
	double PlayfieldDropDelay() const;
	// Bottom rows filled with random blocks when a game starts.
	unsigned char PlayfieldHeight() const;

private:
	brindle2Difficulty(const brindle2Difficulty&) = delete;
	brindle2Difficulty& operator=(const brindle2Difficulty&) = delete;

	void ReadLevels(unsigned char p_playfieldHeight);

	unsigned char m_noOfLevels;
	brindle2DifficultyLevel_struct* m_levels;
	unsigned char m_level;
	int m_kittensToNextLevel;
};

#endif
