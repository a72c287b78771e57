// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Eliminations.h"

#include "brindle2ErrorStrings.h"

#include <cstddef>

// Each string is passed to Fail when the check it names fails.
const char brindle2ELIMINATIONS_ERROR__ZERO_PLAYFIELD_WIDTH[] = "(brindle2Eliminations::[constructor]) p_playfieldWidth == 0";
const char brindle2ELIMINATIONS_ERROR__ZERO_NO_OF_TYPE[] = "(brindle2Eliminations::NewElimination) p_noOfType == 0";

namespace
{
	// More than one resolution of a 10 x 12 playfield can record: a complete
	// row uses up its ice and frozen kittens and a rescue at least five
	// kittens, so at most 12 rows (24 records) and 24 groups.
	const int SPARE_ELIMINATIONS = 48;
}

brindle2Eliminations::brindle2Eliminations(unsigned char p_playfieldWidth)
	: m_playfieldWidth(p_playfieldWidth), m_first(NULL), m_last(NULL), m_spare(NULL)
{
	// A zero width is refused because NoOfLines compares a frozen-kitten record against it.
	if (p_playfieldWidth == 0)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2ELIMINATIONS_ERROR__ZERO_PLAYFIELD_WIDTH);
	// Each spare is pushed on the head of m_spare, so a whole resolution covered by
	// SPARE_ELIMINATIONS records without allocating.
	for (int i = 0; i < SPARE_ELIMINATIONS; ++i)
	{
		brindle2Elimination_struct* spare = new brindle2Elimination_struct();
		spare->next = m_spare;
		m_spare = spare;
	}
}

brindle2Eliminations::~brindle2Eliminations()
{
	// Clear moves records to m_spare rather than freeing them, so both lists are freed here.
	FreeAll(m_first);
	FreeAll(m_spare);
}

void brindle2Eliminations::FreeAll(brindle2Elimination_struct* p_first)
{
	while (p_first != NULL)
	{
		brindle2Elimination_struct* next = p_first->next;
		delete p_first;
		p_first = next;
	}
}

void brindle2Eliminations::NewElimination(brindleBLOCK_TYPE p_type, unsigned char p_noOfType)
{
	if (p_noOfType == 0)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2ELIMINATIONS_ERROR__ZERO_NO_OF_TYPE);
	// The head of the spare list is taken when there is one; otherwise a new element is allocated.
	brindle2Elimination_struct* elimination = m_spare;
	if (elimination != NULL)
		m_spare = elimination->next;
	else
		elimination = new brindle2Elimination_struct();
	// A reused element still points into the spare list, so next is reset before the element is
	// appended.
	elimination->next = NULL;
	elimination->type = p_type;
	elimination->noOfType = p_noOfType;
	// A NULL m_last means the record is empty. Appending at the tail keeps First's walk oldest
	// first.
	if (m_last == NULL)
		m_first = elimination;
	else
		m_last->next = elimination;
	m_last = elimination;
}

void brindle2Eliminations::Clear()
{
	// Without this return, m_last would be dereferenced while it is NULL.
	if (m_first == NULL)
		return;
	// The whole record is spliced in front of the spares in constant time, with no walk along the
	// list.
	m_last->next = m_spare;
	m_spare = m_first;
	m_first = NULL;
	m_last = NULL;
}

unsigned char brindle2Eliminations::BestChain() const
{
	unsigned char best = 0;
	for (const brindle2Elimination_struct* e = m_first; e != NULL; e = e->next)
		if (e->type == brindleBLOCK_TYPE__KITTEN && e->noOfType > best)
			best = e->noOfType;
	return best;
}

unsigned char brindle2Eliminations::NoOfType(brindleBLOCK_TYPE p_type) const
{
	unsigned char sum = 0;
	for (const brindle2Elimination_struct* e = m_first; e != NULL; e = e->next)
		if (e->type == p_type)
			sum = (unsigned char)(sum + e->noOfType);
	return sum;
}

unsigned char brindle2Eliminations::NoOfLines() const
{
	unsigned char lines = 0;
	for (const brindle2Elimination_struct* e = m_first; e != NULL; e = e->next)
	{
		// An ICE record counts as a line whatever its size. A FROZEN_KITTEN record counts only at
		// full width (noOfType 10 on a playfield 10 wide), so a row's partial thaw beside its ice
		// is not counted twice.
		const bool iceOfARow = e->type == brindleBLOCK_TYPE__ICE;
		const bool rowOfFrozenKittens = e->type == brindleBLOCK_TYPE__FROZEN_KITTEN && e->noOfType == m_playfieldWidth;
		if (iceOfARow || rowOfFrozenKittens)
			++lines;
	}
	return lines;
}

const brindle2Elimination_struct* brindle2Eliminations::First() const
{
	return m_first;
}
