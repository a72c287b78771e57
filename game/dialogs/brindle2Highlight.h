// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HIGHLIGHT_H
#define BRINDLE2_HIGHLIGHT_H

#include "brindleHighlightOrder.h"

class brindle2Buttons;

// The highlight that the keys move over the shown, enabled buttons of a
// dialog (one list, or two lists shown together), drawn as the hover of the
// mouse: it is the same hover. Moving the mouse hands it to the mouse (it
// follows the button under the pointer, or none); a key hands it back to
// the keys, and the first key shows it again where the keys left it. The
// keys act only while the buttons take input (a bubble fully open).
class brindle2Highlight
{
public:
	// The lists are not owned and must outlive the highlight.
	explicit brindle2Highlight(brindle2Buttons* p_buttons, brindle2Buttons* p_moreButtons = nullptr);
	~brindle2Highlight();

	// As the dialog is shown anew: on the first button with the message in
	// reading order, else (SCREEN_NONE, say) on the first button.
	void Start(int p_message);
	// The mouse at the point: the hover of every list follows it; whether
	// the point lies on a button.
	bool MoveMouse(short p_x, short p_y);
	// A key that moves the highlight.
	void Move(brindleHIGHLIGHT_MOVE p_move);
	// A key that presses the highlighted button: its message, as a click on
	// it gives, or SCREEN_NONE when no button shows the highlight (which
	// then shows again).
	int Press();
	// After buttons were shown, hidden, enabled or disabled: a highlight of
	// the keys on a button that can no longer take it goes to the nearest
	// one that can (a switch's twin, which stands in its place).
	void Follow();

private:
	brindle2Highlight(const brindle2Highlight&) = delete;
	brindle2Highlight& operator=(const brindle2Highlight&) = delete;

	// The places of every button of the lists, in list order.
	void Gather();
	// The list that holds a place, and the place's button in it; none for
	// brindleHIGHLIGHT__NONE.
	brindle2Buttons* ListOf(int p_place, unsigned char* p_button) const;
	// The place drawn as hovered, or brindleHIGHLIGHT__NONE.
	int Hovered() const;
	// The keys give the highlight to the place.
	void Show(int p_place);
	bool TakesInput() const;

	static const int MAX_NO_OF_LISTS = 2;
	brindle2Buttons* m_lists[MAX_NO_OF_LISTS];
	int m_noOfLists;
	brindleHighlightPlace* m_places;
	int m_noOfPlaces;
	// Where the keys last put the highlight.
	int m_keyPlace;
	// The keys hold the highlight (not the mouse).
	bool m_keys;
};

#endif
