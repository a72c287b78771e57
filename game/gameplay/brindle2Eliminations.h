// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_ELIMINATIONS_H
#define BRINDLE2_ELIMINATIONS_H

#include "brindleBlockType.h"

extern const char brindle2ELIMINATIONS_ERROR__ZERO_PLAYFIELD_WIDTH[];
extern const char brindle2ELIMINATIONS_ERROR__ZERO_NO_OF_TYPE[];

// One clearing: the ice of a complete row (ICE), the frozen kittens it
// thawed (FROZEN_KITTEN), or one group of rescued kittens (KITTEN).
struct brindle2Elimination_struct
{
	brindle2Elimination_struct* next;
	brindleBLOCK_TYPE type;
	unsigned char noOfType;
};

// What the playfield clears while it resolves one landing, in the order it
// was cleared, and the totals the player's status counts from it. Failures
// are recorded on the game-wide error-string queue and thrown.
class brindle2Eliminations
{
public:
	explicit brindle2Eliminations(unsigned char p_playfieldWidth);
	~brindle2Eliminations();

	// p_noOfType is at least 1.
	void NewElimination(brindleBLOCK_TYPE p_type, unsigned char p_noOfType);
	void Clear();

	// The largest group of kittens rescued at once; 0 without one.
	unsigned char BestChain() const;
	// The blocks of that type cleared, summed in 8 bits.
	unsigned char NoOfType(brindleBLOCK_TYPE p_type) const;
	// Complete rows: every row records one ice elimination when it held ice,
	// and a row without ice one frozen-kitten elimination of the full width.
	unsigned char NoOfLines() const;

	// The record, oldest first; NULL when it is empty.
	const brindle2Elimination_struct* First() const;

private:
	brindle2Eliminations(const brindle2Eliminations&) = delete;
	brindle2Eliminations& operator=(const brindle2Eliminations&) = delete;

	static void FreeAll(brindle2Elimination_struct* p_first);

	unsigned char m_playfieldWidth;
	brindle2Elimination_struct* m_first;
	brindle2Elimination_struct* m_last;
	// Cleared elements wait here for reuse, so that recording during play
	// does not allocate.
	brindle2Elimination_struct* m_spare;
};

#endif
