// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Highlight.h"

#include "brindle2Buttons.h"
#include "brindleGame.h"

// m_places is sized from the button counts seen here. Gather later writes one place for each
// button the lists report, so it relies on those counts not growing afterwards.
brindle2Highlight::brindle2Highlight(brindle2Buttons* p_buttons, brindle2Buttons* p_moreButtons)
	: m_lists{ p_buttons, p_moreButtons }, m_noOfLists(p_moreButtons == nullptr ? 1 : 2), m_places(nullptr),
	m_noOfPlaces(0), m_keyPlace(brindleHIGHLIGHT__NONE), m_keys(false)
{
	for (int list = 0; list < m_noOfLists; ++list)
		m_noOfPlaces += m_lists[list]->NoOfButtons();
	// Made once, so that a key allocates nothing.
	m_places = new brindleHighlightPlace[m_noOfPlaces];
}

brindle2Highlight::~brindle2Highlight()
{
	delete[] m_places;
}

// The places are read again before each use because buttons may have moved, been hidden or been
// disabled since the last key.
void brindle2Highlight::Gather()
{
	int place = 0;
	for (int list = 0; list < m_noOfLists; ++list)
		for (unsigned char button = 0; button < m_lists[list]->NoOfButtons(); ++button)
			m_places[place++] = m_lists[list]->Place(button);
}

// Places number the buttons of the first list, then those of the second. With 3 buttons in the
// first list and 4 in the second, place 5 is button 2 of the second list.
brindle2Buttons* brindle2Highlight::ListOf(int p_place, unsigned char* p_button) const
{
	if (p_place < 0)
		return nullptr;
	int first = 0;
	for (int list = 0; list < m_noOfLists; ++list)
	{
		const int count = m_lists[list]->NoOfButtons();
		if (p_place < first + count)
		{
			*p_button = static_cast<unsigned char>(p_place - first);
			return m_lists[list];
		}
		first += count;
	}
	return nullptr;
}

// The first list with a hover wins, and its button is offset by the buttons of the lists before
// it.
int brindle2Highlight::Hovered() const
{
	int first = 0;
	for (int list = 0; list < m_noOfLists; ++list)
	{
		unsigned char button = 0;
		if (m_lists[list]->Hovered(&button))
			return first + button;
		first += m_lists[list]->NoOfButtons();
	}
	return brindleHIGHLIGHT__NONE;
}

void brindle2Highlight::Show(int p_place)
{
	// Every list is unhovered first, so at most one button across both lists shows the highlight.
	// A place of brindleHIGHLIGHT__NONE leaves all of them unhovered but still hands the highlight
	// to the keys.
	for (int list = 0; list < m_noOfLists; ++list)
		m_lists[list]->Unhover();
	unsigned char button = 0;
	brindle2Buttons* list = ListOf(p_place, &button);
	if (list != nullptr)
		list->Hover(button);
	m_keyPlace = p_place;
	m_keys = true;
}

bool brindle2Highlight::TakesInput() const
{
	for (int list = 0; list < m_noOfLists; ++list)
		if (!m_lists[list]->TakesInput())
			return false;
	return true;
}

void brindle2Highlight::Start(int p_message)
{
	Gather();
	int start = brindleHIGHLIGHT__NONE;
	for (int place = 0; place < m_noOfPlaces; ++place)
	{
		unsigned char button = 0;
		// Among the selectable places with the message, ReadsBefore keeps the earliest in reading
		// order. ListOf cannot return null here, because place is below m_noOfPlaces.
		if (m_places[place].selectable && ListOf(place, &button)->Message(button) == p_message
			&& (start == brindleHIGHLIGHT__NONE || ReadsBefore(m_places, place, start)))
			start = place;
	}
	Show(start != brindleHIGHLIGHT__NONE ? start : FirstSelectable(m_places, m_noOfPlaces));
}

bool brindle2Highlight::MoveMouse(short p_x, short p_y)
{
	bool onAButton = false;
	for (int list = 0; list < m_noOfLists; ++list)
		onAButton = m_lists[list]->MoveMouse(p_x, p_y) || onAButton;
	m_keys = false;
	return onAButton;
}

void brindle2Highlight::Move(brindleHIGHLIGHT_MOVE p_move)
{
	if (!TakesInput())
		return;
	Gather();
	const int from = Hovered();
	// With no hover (the mouse left every button), the key shows the highlight again near where
	// the keys last put it instead of moving it.
	if (from == brindleHIGHLIGHT__NONE)
		Show(NearestSelectable(m_places, m_noOfPlaces, m_keyPlace));
	else
		Show(MovedHighlight(m_places, m_noOfPlaces, from, p_move));
}

int brindle2Highlight::Press()
{
	if (!TakesInput())
		return SCREEN_NONE;
	Gather();
	const int pressed = Hovered();
	// When a place is hovered but not selectable, or nothing is hovered, the key only shows the
	// highlight again and presses nothing.
	if (pressed == brindleHIGHLIGHT__NONE || !m_places[pressed].selectable)
	{
		Show(NearestSelectable(m_places, m_noOfPlaces, pressed == brindleHIGHLIGHT__NONE ? m_keyPlace : pressed));
		return SCREEN_NONE;
	}
	Show(pressed);
	unsigned char button = 0;
	return ListOf(pressed, &button)->Message(button);
}

void brindle2Highlight::Follow()
{
	// While the mouse holds the highlight, its hover is left as it is.
	if (!m_keys)
		return;
	Gather();
	const int hovered = Hovered();
	Show(NearestSelectable(m_places, m_noOfPlaces, hovered == brindleHIGHLIGHT__NONE ? m_keyPlace : hovered));
}
