// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Difficulty.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"

#include <new>

// Each of these strings is passed to Fail when the check it names fails, so its text gives the
// method and the condition that broke.
const char brindle2DIFFICULTY_ERROR__ZERO_PLAYFIELD_HEIGHT[] = "(brindle2Difficulty::[constructor]) p_playfieldHeight == 0";
const char brindle2DIFFICULTY_ERROR__UNABLE_TO_OPEN_LEVEL_LIST[] = "(brindle2Difficulty::[constructor]) unable to open brindle2DIFFICULTY_LEVEL_LIST_PATH";
const char brindle2DIFFICULTY_ERROR__TOO_MANY_LEVELS[] = "(brindle2Difficulty::[constructor]) too many difficulty levels (> 255) in brindle2DIFFICULTY_LEVEL_LIST_PATH";
const char brindle2DIFFICULTY_ERROR__EMPTY_LEVEL_LIST[] = "(brindle2Difficulty::[constructor]) empty brindle2DIFFICULTY_LEVEL_LIST_PATH";
const char brindle2DIFFICULTY_ERROR__NOT_ENOUGH_MEMORY[] = "(brindle2Difficulty::[constructor]) not enough memory for the difficulty levels in brindle2DIFFICULTY_LEVEL_LIST_PATH";
const char brindle2DIFFICULTY_ERROR__LEVEL_OUT_OF_RANGE[] = "(brindle2Difficulty::SetLevel) p_level >= m_noOfLevels";
const char brindle2DIFFICULTY_ERROR__KITTENS_OF_LEVEL_OUT_OF_RANGE[] = "(brindle2Difficulty::Kittens) p_level >= m_noOfLevels";

// LevelOf reads each listing by these names. pf_height is also added to the list by ReadLevels
// itself, so that its range can follow the playfield height given to the constructor.
const char brindle2DIFFICULTY_LIST_MEMBER__DROP_DELAY[] = "drop_delay";
const char brindle2DIFFICULTY_LIST_MEMBER__SPAWN_DELAY[] = "spawn_delay";
const char brindle2DIFFICULTY_LIST_MEMBER__PF_DROP_DELAY[] = "pf_drop_delay";
const char brindle2DIFFICULTY_LIST_MEMBER__PF_HEIGHT[] = "pf_height";
const char brindle2DIFFICULTY_LIST_MEMBER__KITTENS[] = "kittens";

const char brindle2DIFFICULTY_LEVEL_LIST_PATH[] = "difficulty.txt";
const char brindle2DIFFICULTY_DEFINITION_PATH[] = "difficulty.hlld";

namespace
{
	// Copies the list's current listing into one level, narrowing the list's ints to the struct's
	// field widths.
	brindle2DifficultyLevel_struct LevelOf(zelHighLevelList& p_list)
	{
		brindle2DifficultyLevel_struct level;
		level.dropDelay = p_list.Double(brindle2DIFFICULTY_LIST_MEMBER__DROP_DELAY);
		level.spawnDelay = (unsigned short)p_list.Int(brindle2DIFFICULTY_LIST_MEMBER__SPAWN_DELAY);
		level.playfieldDropDelay = p_list.Double(brindle2DIFFICULTY_LIST_MEMBER__PF_DROP_DELAY);
		level.playfieldHeight = (unsigned char)p_list.Int(brindle2DIFFICULTY_LIST_MEMBER__PF_HEIGHT);
		level.kittens = (unsigned short)p_list.Int(brindle2DIFFICULTY_LIST_MEMBER__KITTENS);
		return level;
	}
}

brindle2Difficulty::brindle2Difficulty(unsigned char p_playfieldHeight)
	: m_noOfLevels(0), m_levels(NULL), m_level(0), m_kittensToNextLevel(0)
{
	// A zero height is refused before reading, because the pf_height range set in ReadLevels, 0 to
	// p_playfieldHeight - 1, would then be empty.
	if (p_playfieldHeight == 0)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2DIFFICULTY_ERROR__ZERO_PLAYFIELD_HEIGHT);
	// The levels must be read before SetLevel, which checks against m_noOfLevels and reads
	// m_levels.
	ReadLevels(p_playfieldHeight);
	SetLevel(0);
}

brindle2Difficulty::~brindle2Difficulty()
{
	delete[] m_levels;
}

void brindle2Difficulty::ReadLevels(unsigned char p_playfieldHeight)
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	brindle2DataFile file(brindle2DIFFICULTY_LEVEL_LIST_PATH, errorStrings);
	file.Open(brindle2DIFFICULTY_ERROR__UNABLE_TO_OPEN_LEVEL_LIST);
	zelHighLevelList list(errorStrings);
	zelHighLevelListDefinition definition(errorStrings);
	// The definition is applied first and pf_height is added after it, with a bound taken from the
	// constructor: with a height of 12, listings may give 0 to 11.
	definition.DefineHighLevelList(&list, brindle2DIFFICULTY_DEFINITION_PATH);
	list.NewMember(brindle2DIFFICULTY_LIST_MEMBER__PF_HEIGHT, zelHLL_MEMBER_TYPE__INT);
	list.SetIntMemberRange(brindle2DIFFICULTY_LIST_MEMBER__PF_HEIGHT, 0, p_playfieldHeight - 1);

	// The count is known only at the end of the file, so listings are gathered in a stack array of
	// the largest size first and copied to a heap array of the exact count afterwards.
	brindle2DifficultyLevel_struct levels[brindle2DIFFICULTY_MAX_LEVELS];
	int noOfLevels = 0;
	while (file.ReadListing(list))
	{
		// Checked before storing, so the 256th listing fails instead of writing past the array.
		if (noOfLevels == brindle2DIFFICULTY_MAX_LEVELS)
			file.Fail(brindle2DIFFICULTY_ERROR__TOO_MANY_LEVELS);
		levels[noOfLevels++] = LevelOf(list);
		list.ClearInput();
	}
	file.Close();
	// A non-empty list keeps level 0 valid for the SetLevel(0) that follows in the constructor.
	if (noOfLevels == 0)
		file.Fail(brindle2DIFFICULTY_ERROR__EMPTY_LEVEL_LIST);

	// The nothrow form lets an allocation failure be reported through file.Fail with its own
	// message, instead of as std::bad_alloc.
	m_levels = new (std::nothrow) brindle2DifficultyLevel_struct[noOfLevels];
	if (m_levels == NULL)
		file.Fail(brindle2DIFFICULTY_ERROR__NOT_ENOUGH_MEMORY);
	for (int i = 0; i < noOfLevels; ++i)
		m_levels[i] = levels[i];
	// Fits in an unsigned char, since the loop stops the count at 255.
	m_noOfLevels = (unsigned char)noOfLevels;
}

void brindle2Difficulty::SetLevel(unsigned char p_level)
{
	// The next level's kittens come from that level's own entry: at level 0 of a three-level list,
	// the count becomes level 1's kittens.
	if (p_level >= m_noOfLevels)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2DIFFICULTY_ERROR__LEVEL_OUT_OF_RANGE);
	m_level = p_level;
	// At the last level there is no next one: the count is left as it was.
	if (!IsMaxLevel())
		m_kittensToNextLevel = m_levels[m_level + 1].kittens;
}

unsigned char brindle2Difficulty::Level() const
{
	return m_level;
}

unsigned char brindle2Difficulty::NoOfLevels() const
{
	return m_noOfLevels;
}

bool brindle2Difficulty::IsMaxLevel() const
{
	// The sum is taken in int, so for a full list of 255 levels 254 + 1 == 255 holds without
	// wrapping.
	return m_level + 1 == m_noOfLevels;
}

int brindle2Difficulty::KittensToNextLevel() const
{
	return m_kittensToNextLevel;
}

void brindle2Difficulty::KittensToNextLevel(int p_kittens)
{
	m_kittensToNextLevel = p_kittens;
}

// Level 0's entry is never read by SetLevel or KittensRescued, which only read the level after the
// current one.
unsigned short brindle2Difficulty::Kittens(unsigned char p_level) const
{
	if (p_level >= m_noOfLevels)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2DIFFICULTY_ERROR__KITTENS_OF_LEVEL_OUT_OF_RANGE);
	return m_levels[p_level].kittens;
}

void brindle2Difficulty::KittensRescued(unsigned char p_noOfKittens)
{
	if (IsMaxLevel())
		return;
	// With 3 kittens left and 5 rescued, the count goes to -2. The level then rises by one, and
	// the next level's full count replaces the -2, so the surplus of 2 is dropped.
	m_kittensToNextLevel -= p_noOfKittens;
	if (m_kittensToNextLevel > 0)
		return;
	++m_level;
	// At the new last level the count keeps its zero or negative value, and later calls return
	// early.
	if (!IsMaxLevel())
		m_kittensToNextLevel = m_levels[m_level + 1].kittens;
}

double brindle2Difficulty::DropDelay() const
{
	// m_levels[m_level] always exists here: the list is never empty, and SetLevel and
	// KittensRescued keep m_level below m_noOfLevels.
	return m_levels[m_level].dropDelay;
}

unsigned short brindle2Difficulty::SpawnDelay() const
{
	return m_levels[m_level].spawnDelay;
}

double brindle2Difficulty::PlayfieldDropDelay() const
{
	return m_levels[m_level].playfieldDropDelay;
}

unsigned char brindle2Difficulty::PlayfieldHeight() const
{
	return m_levels[m_level].playfieldHeight;
}
