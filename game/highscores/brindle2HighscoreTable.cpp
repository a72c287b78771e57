// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2HighscoreTable.h"

#include "brindle2AtomicFile.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindlePlatform.h"

#include "zelHighLevelList.h"

#include <cstdlib>
#include <cstring>
#include <utility>

// Read pushes the messages tagged constructor; Commit in Save is given the last two.
const char brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH[] = "(brindle2Highscores::HighscorePosition/InsertHighscore) the score is not high enough to occupy a position in the list of highscores";
const char brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE[] = "(brindle2Highscores::InsertHighscore) passed NULL as the highscore to insert into the list of highscores";
const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST[] = "(brindle2Highscores::[constructor]) unable to open the list of highscores";
const char brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES[] = "(brindle2Highscores::[constructor]) too many highscores in the list of highscores";
const char brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS[] = "(brindle2Highscores::[constructor]) the best chain of kittens rescued is > the number of kittens rescued";
const char brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL[] = "(brindle2Highscores::[constructor]) the level at which the game ended is < the level at which the game started";
const char brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES[] = "(brindle2Highscores::[constructor]) too few highscores in the list of highscores";
const char brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE[] = "(brindle2Highscores::Save) unable to save the list of highscores";
const char brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT[] = "(brindle2Highscores::Save) the list of highscores could not be read to its end, so it is kept as it was under another name";
// The members of one game's listing: DefineHighscoresList declares them for reading, and Save
// writes them in this order with the name last.
const char brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS[] = "best_kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__KITTENS[] = "kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__ICE[] = "ice";
const char brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS[] = "frozen_kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__LINES[] = "lines";
const char brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL[] = "start_level";
const char brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL[] = "end_level";
const char brindle2HIGHSCORES_LIST_MEMBER__NAME[] = "name";

namespace
{
	// DefaultHighscores gives this name to every empty slot.
	const char EMPTY_NAME[] = "Anon";

	// Beats: more kittens, or as many and a larger best chain.
	bool Beats(unsigned short p_kittens, unsigned char p_bestKittens, const brindle2Highscore_struct& p_entry)
	{
		// A tie on both counts is no beat: 40 kittens with a chain of 7 beats an entry of 40 and
		// 6, but not one of 40 and 7.
		return p_entry.kittens < p_kittens || (p_entry.kittens == p_kittens && p_entry.best_kittens < p_bestKittens);
	}

	void CopyName(char* p_name, const char* p_source)
	{
		// strncpy leaves a source of full length or longer unterminated, so the last byte is set
		// by hand; p_name must hold brindle2HIGHSCORE_MAX_NAME_LENGTH + 1 chars.
		strncpy(p_name, p_source, brindle2HIGHSCORE_MAX_NAME_LENGTH);
		p_name[brindle2HIGHSCORE_MAX_NAME_LENGTH] = '\0';
	}
}

brindle2HighscoreTable::brindle2HighscoreTable(zelStringQueue* p_errorStrings)
	: m_damaged(false), m_errorStrings(p_errorStrings)
{
	// The table starts with its defaults, so IsHighscore and Highscore work before Read.
	DefaultHighscores();
}

void brindle2HighscoreTable::Read(unsigned char p_noOfLevels)
{
	// Each Read starts again from the defaults, so games from an earlier read are not merged in.
	DefaultHighscores();
	m_damaged = false;
	zelHighLevelList list(m_errorStrings);
	DefineHighscoresList(list, p_noOfLevels);
	const std::string fileName = FileName();
	brindle2DataFile file(fileName.c_str(), m_errorStrings);
	unsigned int loaded = 0;
	if (file.OpenIfPresent(brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST))
	{
		loaded = InputHighscores(file, list);
		// Read judges by Exhausted whether listing stopped before the end, through a bad listing,
		// a refused game or a surplus one; Save then keeps the original file.
		m_damaged = !file.Exhausted();
	}
	// Too few games is only reported and not thrown; the unfilled slots keep their defaults.
	if (loaded < brindle2HIGHSCORES_NO_OF_HIGHSCORES)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES, fileName.c_str());
}

bool brindle2HighscoreTable::IsHighscore(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	// Insert keeps the entries best first, so beating any entry means beating the last, which is
	// checked first. On the default table, every entry has 0 kittens, so any game with a kitten
	// wins a place.
	for (int position = brindle2HIGHSCORES_NO_OF_HIGHSCORES - 1; position >= 0; --position)
		if (Beats(p_kittens, p_bestKittens, m_highscores[position]))
			return true;
	return false;
}

unsigned char brindle2HighscoreTable::HighscorePosition(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	if (!IsHighscore(p_kittens, p_bestKittens))
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH);
	unsigned char position = 0;
	// The loop needs no bound, because IsHighscore has just found an entry this game beats; it
	// stops at the first one, so the game goes below every entry it ties.
	while (!Beats(p_kittens, p_bestKittens, m_highscores[position]))
		++position;
	return position;
}

void brindle2HighscoreTable::Insert(const brindle2Highscore_struct* p_highscore)
{
	if (p_highscore == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE);
	// Fails, as the game earns no place, before anything changes.
	const unsigned char position = HighscorePosition(p_highscore->kittens, p_highscore->best_kittens);
	// Entries from position to the second-last move one place down, and the last one is dropped.
	for (int entry = brindle2HIGHSCORES_NO_OF_HIGHSCORES - 1; entry > position; --entry)
		m_highscores[entry] = m_highscores[entry - 1];
	brindle2Highscore_struct& highscore = m_highscores[position];
	highscore = *p_highscore;
	// Longer names would be written into a file that refuses them.
	CopyName(highscore.name, p_highscore->name);
	// Save writes only slots marked in use; default slots are skipped.
	highscore.in_use = 1;
}

const brindle2Highscore_struct& brindle2HighscoreTable::Highscore(unsigned char p_position) const
{
	return m_highscores[p_position];
}

void brindle2HighscoreTable::Save()
{
	const std::string fileName = FileName();
	brindle2AtomicFile file(fileName.c_str());
	// The games after a damaged listing are not in the table, but stay the player's.
	if (m_damaged)
		file.KeepOriginal();
	for (const brindle2Highscore_struct& highscore : m_highscores)
	{
		if (!highscore.in_use)
			continue;
		const std::pair<const char*, int> members[] =
		{
			{ brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS, highscore.best_kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__KITTENS, highscore.kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__ICE, highscore.ice },
			{ brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS, highscore.frozen_kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__LINES, highscore.lines },
			{ brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL, highscore.start_level },
			{ brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL, highscore.end_level },
		};
		for (const std::pair<const char*, int>& member : members)
			file.Print(".%s=\"%d\"\n", member.first, member.second);
		file.Print(".%s=\"%s\"\n\n", brindle2HIGHSCORES_LIST_MEMBER__NAME, highscore.name);
	}
	// The damaged flag clears only when Commit succeeds, so after a failed save the next save
	// still keeps the original.
	if (file.Commit(m_errorStrings, brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE, brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT))
		m_damaged = false;
}

std::string brindle2HighscoreTable::FileName()
{
	// FileName depends only on the identifier, so Read and Save always address the same file.
	return std::string(brindleAPPLICATION_IDENTIFIER) + ".highscores";
}

void brindle2HighscoreTable::DefaultHighscores()
{
	for (brindle2Highscore_struct& highscore : m_highscores)
	{
		// memset zeroes every count and clears in_use, so Save writes none of these slots.
		memset(&highscore, 0, sizeof highscore);
		CopyName(highscore.name, EMPTY_NAME);
	}
}

void brindle2HighscoreTable::DefineHighscoresList(zelHighLevelList& p_list, unsigned char p_noOfLevels) const
{
	// Both kitten counts start at 5, the smallest group that is rescued. The counts stay within
	// the unsigned char and unsigned short types that HighscoreFrom casts them to, and the levels
	// lie between 0 and p_noOfLevels - 1.
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS, 5, 255);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__KITTENS, 5, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__ICE, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__LINES, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL, 0, p_noOfLevels - 1);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL, 0, p_noOfLevels - 1);
	p_list.NewMember(brindle2HIGHSCORES_LIST_MEMBER__NAME, zelHLL_MEMBER_TYPE__STRING);
	p_list.SetStringMemberLength__DisableAcceptableStrings(brindle2HIGHSCORES_LIST_MEMBER__NAME, 1,
		brindle2HIGHSCORE_MAX_NAME_LENGTH);
}

unsigned int brindle2HighscoreTable::InputHighscores(brindle2DataFile& p_file, zelHighLevelList& p_list)
{
	// Insert cannot refuse any game here: every game has at least 5 kittens, and until the table
	// is full a default slot with 0 kittens remains for it to beat, so the file's order does not
	// matter.
	unsigned int loaded = 0;
	for (;;)
	{
		try
		{
			if (!p_file.ReadListing(p_list))
				return loaded;
		}
		catch (const char*)
		{
			// The list has recorded what was wrong; the games read so far stay.
			return loaded;
		}
		// The check comes after a successful read, so the message is pushed only when another
		// listing really follows a full table.
		if (loaded == brindle2HIGHSCORES_NO_OF_HIGHSCORES)
		{
			brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES, p_file.FileName());
			return loaded;
		}
		brindle2Highscore_struct highscore;
		if (!HighscoreFrom(p_list, highscore))
			return loaded;
		Insert(&highscore);
		++loaded;
		// The input is cleared between listings, so one game's values never carry over into the
		// next.
		p_list.ClearInput();
	}
}

bool brindle2HighscoreTable::HighscoreFrom(zelHighLevelList& p_list, brindle2Highscore_struct& p_highscore) const
{
	// The declared ranges bound each value, so the casts below lose nothing; the two checks
	// between members come after all members are filled.
	memset(&p_highscore, 0, sizeof p_highscore);
	p_highscore.best_kittens = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS));
	p_highscore.kittens = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__KITTENS));
	p_highscore.ice = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__ICE));
	p_highscore.frozen_kittens = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS));
	p_highscore.lines = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__LINES));
	p_highscore.start_level = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL));
	p_highscore.end_level = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL));
	char* name = p_list.String(brindle2HIGHSCORES_LIST_MEMBER__NAME);
	CopyName(p_highscore.name, name);
	// The name is freed here once it has been copied into the fixed array.
	free(name);
	p_highscore.in_use = 1;
	// A refused game ends the reading, and Read, which finds the file unexhausted, then marks the
	// table damaged.
	if (p_highscore.kittens < p_highscore.best_kittens)
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS);
		return false;
	}
	if (p_highscore.end_level < p_highscore.start_level)
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL);
		return false;
	}
	return true;
}
