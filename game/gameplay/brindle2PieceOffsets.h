// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_PIECE_OFFSETS_H
#define BRINDLE2_PIECE_OFFSETS_H

extern const char brindle2PIECE_OFFSETS_ERROR__NULL_LIST_PATH[];
extern const char brindle2PIECE_OFFSETS_ERROR__UNABLE_TO_OPEN_LIST[];
extern const char brindle2PIECE_OFFSETS_ERROR__TOO_MANY_LISTINGS[];
extern const char brindle2PIECE_OFFSETS_ERROR__TOO_FEW_LISTINGS[];
extern const char brindle2PIECE_OFFSETS_ERROR__NULL_OFFSETS[];

extern const char brindle2PIECE_OFFSETS_LIST_MEMBER__X[];
extern const char brindle2PIECE_OFFSETS_LIST_MEMBER__Y[];

extern const char brindle2PIECE_OFFSETS_DEFINITION_PATH[];

// The seven kinds of piece; the index of each in the game's array of shapes.
enum brindlePIECE_TYPE
{
	brindlePIECE_TYPE__LINE = 0,
	brindlePIECE_TYPE__SQUARE = 1,
	brindlePIECE_TYPE__PYRAMID = 2,
	brindlePIECE_TYPE__LEFT_ZED = 3,
	brindlePIECE_TYPE__RIGHT_ZED = 4,
	brindlePIECE_TYPE__LEFT_ELL = 5,
	brindlePIECE_TYPE__RIGHT_ELL = 6
};

const int brindleNO_OF_PIECE_TYPES = 7;
const int brindleNO_OF_ROTATIONS = 4;
const int brindleNO_OF_BLOCKS_IN_A_PIECE = 4;

// The shape file of each kind, indexed by brindlePIECE_TYPE.
extern const char* const brindle2PIECE_OFFSETS_LIST_PATHS[brindleNO_OF_PIECE_TYPES];

// The shape of one kind of piece: for each of its four rotations, the
// column and row offsets of its four blocks from the piece's position (x to
// the right, y upwards). Rotation 0 is the one a piece enters in; rotation
// r + 1 is rotation r turned a quarter turn clockwise, block by block.
// Read from a list file of exactly 16 listings (members defined by
// "piece_offsets.hlld"); listing k is block k mod 4 of rotation k div 4.
// Failures are recorded on the game-wide error-string queue and thrown.
class brindle2PieceOffsets
{
public:
	explicit brindle2PieceOffsets(const char* p_listPath);

	// Fills four x and four y offsets, block 0 first. A rotation counts
	// in quarter turns, so 4 is rotation 0 again.
	void PieceOffsets(unsigned char p_rotation, signed char* p_xOffsets, signed char* p_yOffsets) const;

private:
	brindle2PieceOffsets(const brindle2PieceOffsets&) = delete;
	brindle2PieceOffsets& operator=(const brindle2PieceOffsets&) = delete;

	struct Rotation_struct
	{
		signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
		signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	};

	Rotation_struct m_rotations[brindleNO_OF_ROTATIONS];
};

#endif
