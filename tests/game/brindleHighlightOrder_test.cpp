// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleHighlightOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	const brindleHIGHLIGHT_MOVE NEXT = brindleHIGHLIGHT_MOVE__NEXT;
	const brindleHIGHLIGHT_MOVE PREVIOUS = brindleHIGHLIGHT_MOVE__PREVIOUS;
	const brindleHIGHLIGHT_MOVE DOWN = brindleHIGHLIGHT_MOVE__DOWN;
	const brindleHIGHLIGHT_MOVE UP = brindleHIGHLIGHT_MOVE__UP;
	const int NONE = brindleHIGHLIGHT__NONE;

	// A button 16 pixels high whose text starts at (x, y), p_width wide.
	brindleHighlightPlace Button(int p_x, int p_y, int p_width, bool p_selectable = true)
	{
		return { p_x, p_y, p_x + p_width, p_y + 16, p_selectable };
	}

	// The title's buttons as the game lists them: the title's list (Play,
	// How to play, Highscores, Quit down the left; both buttons of each
	// switch down the right, one of each pair hidden), then the level
	// buttons above it, "<" disabled at the first level.
	enum Title { PLAY, HOW, BEST, QUIT, MUSIC_ON, MUSIC_OFF, SOUND_ON, SOUND_OFF, WINDOWED, FULL, LOWER, HIGHER };
	std::vector<brindleHighlightPlace> TitleButtons(bool p_lowerEnabled = true)
	{
		return { Button(98, 180, 32), Button(98, 144, 88), Button(98, 108, 80), Button(98, 72, 32),
			Button(218, 180, 64), Button(218, 180, 72, false), Button(218, 144, 128), Button(218, 144, 136, false),
			Button(218, 108, 64), Button(218, 108, 88, false), Button(166, 240, 8, p_lowerEnabled), Button(278, 240, 8) };
	}

	// The pause dialog: three buttons in a row.
	enum Pause { PLAY_ON, TITLE, QUIT_GAME };
	const std::vector<brindleHighlightPlace> PAUSE = { Button(231, 44, 56), Button(312, 44, 40), Button(377, 44, 32) };

	struct Step
	{
		int from;
		brindleHIGHLIGHT_MOVE move;
		int to;
	};

	void ExpectSteps(const std::vector<brindleHighlightPlace>& p_places, const std::vector<Step>& p_steps)
	{
		const char* names[] = { "next", "previous", "down", "up" };
		for (const Step& step : p_steps)
			EXPECT_EQ(step.to, MovedHighlight(p_places.data(), static_cast<int>(p_places.size()), step.from, step.move))
				<< names[step.move] << " from " << step.from;
	}
}

// Tab and the arrows to the sides walk the shown, enabled buttons in reading
// order: the level buttons above, then the rows of the bubble from the left,
// round again at either end.
TEST(brindleHighlightOrder, ReadingOrderWalksTheRowsFromTheTopAndWraps)
{
	ExpectSteps(TitleButtons(), {
		{ LOWER, NEXT, HIGHER }, { HIGHER, NEXT, PLAY }, { PLAY, NEXT, MUSIC_ON }, { MUSIC_ON, NEXT, HOW },
		{ HOW, NEXT, SOUND_ON }, { SOUND_ON, NEXT, BEST }, { BEST, NEXT, WINDOWED }, { WINDOWED, NEXT, QUIT },
		{ QUIT, NEXT, LOWER },
		{ LOWER, PREVIOUS, QUIT }, { QUIT, PREVIOUS, WINDOWED }, { PLAY, PREVIOUS, HIGHER }, { HIGHER, PREVIOUS, LOWER },
	});
	// "<" disabled: never highlighted, in either direction.
	ExpectSteps(TitleButtons(false), { { QUIT, NEXT, HIGHER }, { HIGHER, PREVIOUS, QUIT } });
	ExpectSteps(PAUSE, { { PLAY_ON, NEXT, TITLE }, { QUIT_GAME, NEXT, PLAY_ON }, { PLAY_ON, PREVIOUS, QUIT_GAME } });
}

// Up and down go to the nearest button of the next row that way, from the
// bottom row round to the top; in a single row they walk it as Tab does.
TEST(brindleHighlightOrder, UpAndDownGoToTheNearestButtonOfTheNextRow)
{
	ExpectSteps(TitleButtons(), {
		{ PLAY, DOWN, HOW }, { HOW, DOWN, BEST }, { BEST, DOWN, QUIT }, { MUSIC_ON, DOWN, SOUND_ON },
		{ WINDOWED, DOWN, QUIT }, { QUIT, DOWN, LOWER }, { LOWER, DOWN, PLAY }, { HIGHER, DOWN, MUSIC_ON },
		{ QUIT, UP, BEST }, { SOUND_ON, UP, MUSIC_ON }, { PLAY, UP, LOWER }, { MUSIC_ON, UP, HIGHER },
		{ LOWER, UP, QUIT }, { HIGHER, UP, QUIT },
	});
	ExpectSteps(TitleButtons(false), { { PLAY, UP, HIGHER }, { QUIT, DOWN, HIGHER } });
	ExpectSteps(PAUSE, { { PLAY_ON, DOWN, TITLE }, { QUIT_GAME, DOWN, PLAY_ON }, { PLAY_ON, UP, QUIT_GAME },
		{ TITLE, UP, PLAY_ON } });
}

// A highlight left on a button that has just been disabled or hidden moves
// on from where that button stands.
TEST(brindleHighlightOrder, MovesStartFromAButtonThatCanNoLongerTakeTheHighlight)
{
	ExpectSteps(TitleButtons(false), { { LOWER, NEXT, HIGHER }, { LOWER, PREVIOUS, QUIT }, { LOWER, DOWN, PLAY },
		{ MUSIC_OFF, NEXT, HOW }, { MUSIC_OFF, DOWN, SOUND_ON } });
}

TEST(brindleHighlightOrder, TheOnlyButtonKeepsTheHighlightAndNoButtonGivesNone)
{
	const std::vector<brindleHighlightPlace> one = { Button(480, 260, 32) };
	for (brindleHIGHLIGHT_MOVE move : { NEXT, PREVIOUS, DOWN, UP })
		EXPECT_EQ(0, MovedHighlight(one.data(), 1, 0, move));
	const std::vector<brindleHighlightPlace> disabled = { Button(66, 0, 80, false) };
	for (brindleHIGHLIGHT_MOVE move : { NEXT, PREVIOUS, DOWN, UP })
		EXPECT_EQ(NONE, MovedHighlight(disabled.data(), 1, 0, move));
	EXPECT_EQ(NONE, NearestSelectable(disabled.data(), 1, 0));
	EXPECT_EQ(NONE, FirstSelectable(disabled.data(), 1));
	// From no button at all: the first.
	EXPECT_EQ(LOWER, MovedHighlight(TitleButtons().data(), 12, NONE, DOWN));
	EXPECT_EQ(HIGHER, FirstSelectable(TitleButtons(false).data(), 12));
}

// Where a highlight goes when its button can no longer take it: a switch's
// twin, standing in its place; the level button beside a disabled one.
TEST(brindleHighlightOrder, TheNearestSelectableButtonTakesOverTheHighlight)
{
	std::vector<brindleHighlightPlace> title = TitleButtons();
	EXPECT_EQ(MUSIC_ON, NearestSelectable(title.data(), 12, MUSIC_ON));
	title[MUSIC_ON].selectable = false;
	title[MUSIC_OFF].selectable = true;
	EXPECT_EQ(MUSIC_OFF, NearestSelectable(title.data(), 12, MUSIC_ON));
	title[HIGHER].selectable = false;
	EXPECT_EQ(LOWER, NearestSelectable(title.data(), 12, HIGHER));
	EXPECT_EQ(LOWER, NearestSelectable(title.data(), 12, NONE));
}
