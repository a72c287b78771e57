// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_BLOCK_TYPE_H
#define BRINDLE_BLOCK_TYPE_H

// What a block of the playfield is. The values are also the tile numbers of
// the playfield tile set ("playfield.txt") and the kinds of elimination.
enum brindleBLOCK_TYPE
{
	brindleBLOCK_TYPE__ICE = 0,
	brindleBLOCK_TYPE__FROZEN_KITTEN = 1,
	brindleBLOCK_TYPE__KITTEN = 2
};

const int brindleNO_OF_BLOCK_TYPES = 3;

#endif
