// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_HIGHLIGHT_ORDER_H
#define BRINDLE_HIGHLIGHT_ORDER_H

// Where the keys move the highlight among a dialog's buttons: pure functions
// of the buttons' places, so that every dialog moves it the same way.

// A button's box on the screen (origin at the bottom left) and whether the
// highlight may stand on it (shown and enabled).
struct brindleHighlightPlace
{
	int left;
	int bottom;
	int right;
	int top;
	bool selectable;
};

enum brindleHIGHLIGHT_MOVE
{
	// Reading order (rows from the top down, each from left to right),
	// wrapping at both ends: Tab, Shift+Tab, Right, Left.
	brindleHIGHLIGHT_MOVE__NEXT = 0,
	brindleHIGHLIGHT_MOVE__PREVIOUS = 1,
	// To the nearest button of the next row down (up), the bottom row
	// wrapping to the top one; in a dialog of one row, as next (previous).
	brindleHIGHLIGHT_MOVE__DOWN = 2,
	brindleHIGHLIGHT_MOVE__UP = 3
};

// No place: nothing can take the highlight.
const int brindleHIGHLIGHT__NONE = -1;

// Whether place p_a comes before place p_b in reading order; places that
// stand together go in list order.
bool ReadsBefore(const brindleHighlightPlace* p_places, int p_a, int p_b);

// The place the highlight moves to from p_from, which need not be
// selectable itself (a button may have been disabled under it): always a
// selectable place, p_from when no other is, brindleHIGHLIGHT__NONE when
// none is.
int MovedHighlight(const brindleHighlightPlace* p_places, int p_count, int p_from, brindleHIGHLIGHT_MOVE p_move);

// The selectable place nearest to p_place, on its row first (p_place itself
// when it is selectable; the twin that a switch shows in its place next;
// the level button beside one that the last level disabled), or
// brindleHIGHLIGHT__NONE.
int NearestSelectable(const brindleHighlightPlace* p_places, int p_count, int p_place);

// The first selectable place in reading order, or brindleHIGHLIGHT__NONE.
int FirstSelectable(const brindleHighlightPlace* p_places, int p_count);

#endif
