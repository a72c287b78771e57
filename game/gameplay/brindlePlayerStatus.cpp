// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePlayerStatus.h"

#include "brindle2Difficulty.h"
#include "brindle2Eliminations.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Highscores.h"
#include "brindle2SpeechBubble.h"
#include "brindlePlayfield.h"

#include <cstdio>

// Each message is passed to Fail, which records it on the game-wide error-string queue and throws
// it.
const char brindlePLAYER_STATUS_ERROR__NULL_PARENT_TILED_BACKGROUND[] = "(brindlePlayerStatus::[constructor]) p_parentTiledBackground == NULL";
const char brindlePLAYER_STATUS_ERROR__NULL_DIFFICULTY[] = "(brindlePlayerStatus::[constructor]) p_difficulty == NULL";
const char brindlePLAYER_STATUS_ERROR__NULL_ELIMINATIONS[] = "(brindlePlayerStatus::[constructor]) p_eliminations == NULL";
const char brindlePLAYER_STATUS_ERROR__NULL_PLAYFIELD[] = "(brindlePlayerStatus::[constructor]) p_playfield == NULL";
const char brindlePLAYER_STATUS_ERROR__NULL_HIGHSCORES[] = "(brindlePlayerStatus::[constructor]) p_highscores == NULL";

const char brindlePLAYER_STATUS_BUBBLE_PATH[] = "player_status_bubble.txt";

namespace
{
	// Bubble line of each entry; the bubble must hold all four.
	enum LINE
	{
		LINE__RESCUED = 0,
		LINE__BEST_RESCUE = 1,
		LINE__LEVEL = 2,
		LINE__RANK = 3
	};

	const char RESCUED_LABEL[] = "Rescued";
	const char BEST_RESCUE_LABEL[] = "Best rescue";
	const char LEVEL_LABEL[] = "Level";
	const char RANK_LABEL[] = "Rank";
	// The rank of a game that would not take a place in the table.
	const char NO_RANK[] = "...";
	// The font's glyph for the last level, which has no next one.
	const char INFINITY_ESCAPE[] = "&I";

	// Ceiling of every total; Add clamps to it so an unsigned short never wraps.
	const unsigned short MAXIMUM_TOTAL = 65535;

	[[noreturn]] void Fail(const char* p_message)
	{
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), p_message);
	}

	// Adds to a total of the game, which stops at its largest value.
	void Add(unsigned short& p_total, unsigned int p_amount)
	{
		// The sum is taken in unsigned int so it can pass 65535 before the clamp: 65530 plus 10
		// gives 65540, which is stored as 65535.
		const unsigned int sum = p_total + p_amount;
		p_total = (unsigned short)(sum < MAXIMUM_TOTAL ? sum : MAXIMUM_TOTAL);
	}

	// Only places 1 to 3 have their own suffix; every other place, such as 4 or 12, takes "th", so
	// 2 gives "2nd" and 4 gives "4th".
	const char* OrdinalSuffix(int p_place)
	{
		switch (p_place)
		{
		case 1: return "st";
		case 2: return "nd";
		case 3: return "rd";
		default: return "th";
		}
	}
}

brindlePlayerStatus::brindlePlayerStatus(zelplayTiledBackground* p_parentTiledBackground, brindle2Difficulty* p_difficulty,
	brindle2Eliminations* p_eliminations, brindlePlayfield* p_playfield, brindle2Highscores* p_highscores)
	: m_bestRescue(0), m_rescued(0), m_ice(0), m_frozenKittens(0), m_lines(0), m_bubble(NULL), m_difficulty(p_difficulty),
	m_eliminations(p_eliminations), m_playfield(p_playfield), m_highscores(p_highscores), m_pending(false)
{
	// Every pointer is checked before the bubble is made, so a failed check leaves nothing to
	// free.
	if (p_parentTiledBackground == NULL)
		Fail(brindlePLAYER_STATUS_ERROR__NULL_PARENT_TILED_BACKGROUND);
	if (p_difficulty == NULL)
		Fail(brindlePLAYER_STATUS_ERROR__NULL_DIFFICULTY);
	if (p_eliminations == NULL)
		Fail(brindlePLAYER_STATUS_ERROR__NULL_ELIMINATIONS);
	if (p_playfield == NULL)
		Fail(brindlePLAYER_STATUS_ERROR__NULL_PLAYFIELD);
	if (p_highscores == NULL)
		Fail(brindlePLAYER_STATUS_ERROR__NULL_HIGHSCORES);
	m_bubble = new brindle2SpeechBubble(brindlePLAYER_STATUS_BUBBLE_PATH, p_parentTiledBackground, brindle2ErrorStrings::ErrorStrings());
	// A constructor that throws gets no destructor call, so the bubble is deleted here before the
	// error goes on; only const char* errors are caught.
	try
	{
		UpdateText();
	}
	catch (const char*)
	{
		delete m_bubble;
		throw;
	}
}

brindlePlayerStatus::~brindlePlayerStatus()
{
	delete m_bubble;
}

void brindlePlayerStatus::Reset()
{
	m_bestRescue = 0;
	m_rescued = 0;
	m_ice = 0;
	m_frozenKittens = 0;
	m_lines = 0;
	UpdateText();
}

void brindlePlayerStatus::Update(Uint32)
{
	// While the playfield is still resolving, only the flag is set; the totals wait so that a
	// resolution is counted once, as a whole.
	if (m_playfield->Busy())
	{
		m_pending = true;
		return;
	}
	// The playfield is idle and was not busy since the last count, so there is nothing new to add.
	if (!m_pending)
		return;
	m_pending = false;
	CountEliminations();
}

void brindlePlayerStatus::CountResolution()
{
	// A piece that landed without clearing anything leaves nothing to count,
	// as in play.
	if (!m_pending && m_eliminations->First() == NULL)
		return;
	// Clearing the flag keeps the next Update from counting the same resolution again.
	m_pending = false;
	CountEliminations();
}

// One resolution, counted once: the level rises one step at the most.
void brindlePlayerStatus::CountEliminations()
{
	// The best rescue only rises; a smaller chain leaves it as it is.
	if (m_eliminations->BestChain() > m_bestRescue)
		m_bestRescue = m_eliminations->BestChain();
	const unsigned char kittens = m_eliminations->NoOfType(brindleBLOCK_TYPE__KITTEN);
	Add(m_rescued, kittens);
	// The difficulty hears of the kittens before the text is rebuilt, so the level and
	// kittens-to-next shown already reflect this rescue.
	m_difficulty->KittensRescued(kittens);
	Add(m_ice, m_eliminations->NoOfType(brindleBLOCK_TYPE__ICE));
	Add(m_frozenKittens, m_eliminations->NoOfType(brindleBLOCK_TYPE__FROZEN_KITTEN));
	Add(m_lines, m_eliminations->NoOfLines());
	// Emptied so that the next resolution starts from no records and nothing is added twice.
	m_eliminations->Clear();
	if (kittens > 0)
		UpdateText();
}

// Built on the stack: the text changes during play.
void brindlePlayerStatus::UpdateText()
{
	// The sizes bound the snprintf calls, which cut longer text short; for example, place 3
	// becomes "3rd" in rank.
	char level[32];
	char rank[8];
	LevelText(level, sizeof level);
	RankText(rank, sizeof rank);
	// The bubble is blanked first, then each label is written at the left edge and its value
	// right-aligned on the same line.
	m_bubble->Text("");
	m_bubble->TextAt(RESCUED_LABEL, 0, LINE__RESCUED);
	m_bubble->IntRightAligned(m_rescued, LINE__RESCUED);
	m_bubble->TextAt(BEST_RESCUE_LABEL, 0, LINE__BEST_RESCUE);
	m_bubble->IntRightAligned(m_bestRescue, LINE__BEST_RESCUE);
	m_bubble->TextAt(LEVEL_LABEL, 0, LINE__LEVEL);
	m_bubble->TextRightAligned(level, LINE__LEVEL);
	m_bubble->TextAt(RANK_LABEL, 0, LINE__RANK);
	m_bubble->TextRightAligned(rank, LINE__RANK);
}

// The level as its index, with the kittens still needed for the next.
void brindlePlayerStatus::LevelText(char* p_text, size_t p_size) const
{
	if (m_difficulty->IsMaxLevel())
		snprintf(p_text, p_size, "%d (%s)", m_difficulty->Level(), INFINITY_ESCAPE);
	else
		snprintf(p_text, p_size, "%d (%d)", m_difficulty->Level(), m_difficulty->KittensToNextLevel());
}

void brindlePlayerStatus::RankText(char* p_text, size_t p_size) const
{
	// A game that would not enter the table shows "..."; otherwise the position is shifted by one,
	// so position 0 shows as "1st".
	if (!m_highscores->IsHighscore(m_rescued, m_bestRescue))
	{
		snprintf(p_text, p_size, "%s", NO_RANK);
		return;
	}
	const int place = m_highscores->HighscorePosition(m_rescued, m_bestRescue) + 1;
	snprintf(p_text, p_size, "%d%s", place, OrdinalSuffix(place));
}

void brindlePlayerStatus::Render()
{
	// Zero elapsed time: the bubble is drawn without advancing anything with the frame.
	m_bubble->Render(0);
}

unsigned char brindlePlayerStatus::BestRescue() const
{
	return m_bestRescue;
}

unsigned short brindlePlayerStatus::Rescued() const
{
	return m_rescued;
}

unsigned short brindlePlayerStatus::Ice() const
{
	return m_ice;
}

unsigned short brindlePlayerStatus::FrozenKittens() const
{
	return m_frozenKittens;
}

unsigned short brindlePlayerStatus::Lines() const
{
	return m_lines;
}

void brindlePlayerStatus::Totals(unsigned char p_bestRescue, unsigned short p_rescued, unsigned short p_ice,
	unsigned short p_frozenKittens, unsigned short p_lines)
{
	m_bestRescue = p_bestRescue;
	m_rescued = p_rescued;
	m_ice = p_ice;
	m_frozenKittens = p_frozenKittens;
	m_lines = p_lines;
	// A resolution flagged before the load is dropped so that it is not added on top of the loaded
	// totals.
	m_pending = false;
	UpdateText();
}

void brindlePlayerStatus::BottomLeftX(short p_x)
{
	m_bubble->BottomLeftX(p_x);
}

void brindlePlayerStatus::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
}

short brindlePlayerStatus::BottomLeftX() const
{
	return m_bubble->BottomLeftX();
}

short brindlePlayerStatus::BottomLeftY() const
{
	return m_bubble->BottomLeftY();
}

short brindlePlayerStatus::Bottom() const
{
	return m_bubble->Bottom();
}
