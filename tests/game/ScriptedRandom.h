// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCRIPTED_RANDOM_H
#define SCRIPTED_RANDOM_H

// A stand-in for the sequence that deals the pieces (the piece generator's
// rand_r()), so that a test names the pieces it needs. Include it in one
// source file of a test program only: it defines rand_r() for the whole
// program, ahead of the C library's. Values a test queues come first, in
// order; without any, the C library's rand_r() answers, from the state the
// generator seeded with random() (which srandom() makes repeatable).

#include "brindle2PieceOffsets.h"
#include "brindleBlockType.h"

#include <dlfcn.h>

#include <deque>
#include <initializer_list>

namespace ScriptedRandom
{
	inline std::deque<long>& Queued()
	{
		static std::deque<long> queued;
		return queued;
	}

	inline void Clear()
	{
		Queued().clear();
	}

	// The draws that make the generator choose this piece: its type, then
	// its four block types, block 0 first.
	inline void Piece(brindlePIECE_TYPE p_piece, std::initializer_list<brindleBLOCK_TYPE> p_blocks)
	{
		Queued().push_back(p_piece);
		for (brindleBLOCK_TYPE block : p_blocks)
			Queued().push_back(block);
	}

	// The same with every block ice.
	inline void Piece(brindlePIECE_TYPE p_piece)
	{
		Piece(p_piece, { brindleBLOCK_TYPE__ICE, brindleBLOCK_TYPE__ICE, brindleBLOCK_TYPE__ICE, brindleBLOCK_TYPE__ICE });
	}
}

extern "C" int rand_r(unsigned int* p_state) noexcept
{
	std::deque<long>& queued = ScriptedRandom::Queued();
	if (queued.empty())
	{
		typedef int (*RandomR)(unsigned int*);
		static const RandomR libraryRandomR = (RandomR)dlsym(RTLD_NEXT, "rand_r");
		return libraryRandomR(p_state);
	}
	const long value = queued.front();
	queued.pop_front();
	return (int)value;
}

#endif
