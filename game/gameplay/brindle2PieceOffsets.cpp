// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2PieceOffsets.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"

const char brindle2PIECE_OFFSETS_ERROR__NULL_LIST_PATH[] = "(brindle2PieceOffsets::[constructor]) p_listPath == NULL";
const char brindle2PIECE_OFFSETS_ERROR__UNABLE_TO_OPEN_LIST[] = "(brindle2PieceOffsets::[constructor]) unable to open p_listPath";
const char brindle2PIECE_OFFSETS_ERROR__TOO_MANY_LISTINGS[] = "(brindle2PieceOffsets::[constructor]) too many (>16) listings in p_listPath";
const char brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS[] = "(brindle2PieceOffsets::[constructor]) too few (<16) listings in p_listPath";
const char brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS[] = "(brindle2PieceOffsets::PieceOffsets) p_xOffsets == NULL || p_yOffsets == NULL";

const char brindle2PIECE_OFFSETS_LIST_MEMBER__X[] = "x";
const char brindle2PIECE_OFFSETS_LIST_MEMBER__Y[] = "y";

const char brindle2PIECE_OFFSETS_DEFINITION_PATH[] = "piece_offsets.hlld";

// The order must follow brindlePIECE_TYPE, because a path is looked up by a piece type's value.
const char* const brindle2PIECE_OFFSETS_LIST_PATHS[brindleNO_OF_PIECE_TYPES] =
{
	"_pieceOffsets/line.txt",
	"_pieceOffsets/square.txt",
	"_pieceOffsets/pyramid.txt",
	"_pieceOffsets/left_zed.txt",
	"_pieceOffsets/right_zed.txt",
	"_pieceOffsets/left_ell.txt",
	"_pieceOffsets/right_ell.txt",
};

namespace
{
	// 16 listings: four rotations of four blocks each.
	const int NO_OF_LISTINGS = brindleNO_OF_ROTATIONS * brindleNO_OF_BLOCKS_IN_A_PIECE;
}

// m_rotations() starts every offset at zero before the file is read.
brindle2PieceOffsets::brindle2PieceOffsets(const char* p_listPath)
	: m_rotations()
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	// Checked before the data file is built from the path.
	if (p_listPath == NULL)
		brindle2ErrorStrings::Fail(errorStrings, brindle2PIECE_OFFSETS_ERROR__NULL_LIST_PATH);
	brindle2DataFile file(p_listPath, errorStrings);
	file.Open(brindle2PIECE_OFFSETS_ERROR__UNABLE_TO_OPEN_LIST);
	zelHighLevelList list(errorStrings);
	zelHighLevelListDefinition definition(errorStrings);
	definition.DefineHighLevelList(&list, brindle2PIECE_OFFSETS_DEFINITION_PATH);

	int noOfListings = 0;
	while (file.ReadListing(list))
	{
		// Checked before writing, so a 17th listing fails instead of indexing m_rotations[4].
		if (noOfListings == NO_OF_LISTINGS)
			file.Fail(brindle2PIECE_OFFSETS_ERROR__TOO_MANY_LISTINGS);
		// Listing 9, for example, fills block 1 of rotation 2.
		Rotation_struct& rotation = m_rotations[noOfListings / brindleNO_OF_BLOCKS_IN_A_PIECE];
		const int block = noOfListings % brindleNO_OF_BLOCKS_IN_A_PIECE;
		rotation.x[block] = (signed char)list.Int(brindle2PIECE_OFFSETS_LIST_MEMBER__X);
		rotation.y[block] = (signed char)list.Int(brindle2PIECE_OFFSETS_LIST_MEMBER__Y);
		++noOfListings;
		list.ClearInput();
	}
	file.Close();
	// The file is closed before the count is checked, so a short file fails only once it has been
	// read to its end.
	if (noOfListings < NO_OF_LISTINGS)
		file.Fail(brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS);
}

void brindle2PieceOffsets::PieceOffsets(unsigned char p_rotation, signed char* p_xOffsets, signed char* p_yOffsets) const
{
	// Each non-null array needs room for four entries, one per block.
	if (p_xOffsets == NULL || p_yOffsets == NULL)
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS);
	// The modulo lets callers count turns freely: 5 gives rotation 1, and stepping back from 0 to
	// 255 gives rotation 3.
	const Rotation_struct& rotation = m_rotations[p_rotation % brindleNO_OF_ROTATIONS];
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
	{
		p_xOffsets[block] = rotation.x[block];
		p_yOffsets[block] = rotation.y[block];
	}
}
