// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PLAYER_PIECE_GENERATOR_H
#define BRINDLE_PLAYER_PIECE_GENERATOR_H

#include "brindle2PieceOffsets.h"
#include "brindleBlockType.h"

#include <SDL/SDL.h>

class zelplayTiledBackground;
class brindle2SpeechBubble;

extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__ZERO_PLAYFIELD_WIDTH_OR_HEIGHT[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_FONT_PARENT_TILED_BACKGROUND[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCK_PARENT_TILED_BACKGROUND[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__EMPTY_DEFINITION[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_X_OUTSIDE_PLAYFIELD[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_Y_OUTSIDE_SPAWNING_AREA[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE[];
extern const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCKS_OF_PIECE[];

extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__OPACITY[];
extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_X[];
extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_Y[];
extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__X_OFF[];
extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__Y_OFF[];

extern const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_PATH[];
extern const char brindlePLAYER_PIECE_GENERATOR_HLLD_PATH[];
extern const char brindlePLAYER_PIECE_GENERATOR_BUBBLE_PATH[];

// A piece as dealt: its shape and its four blocks, block 0 first.
struct brindleDealtPiece_struct
{
	brindlePIECE_TYPE type;
	brindleBLOCK_TYPE blocks[brindleNO_OF_BLOCKS_IN_A_PIECE];
};

// Chooses the pieces the player receives, each shape and each block type
// equally likely, and shows the piece that comes next in a " Next" bubble,
// fading it in after each hand-out. One piece is always ready.
//
// The pieces come from a sequence of the generator's own (rand_r() on its
// own state), seeded from the game's one random() when the generator is
// made and never again, so that the deal does not depend on what else drew
// from random() meanwhile (the snowflakes draw as time passes). Its state
// and the ready piece can be read and set again: a saved game goes on with
// the pieces an unbroken game would have had.
//
// Reads "player_piece_generator.txt" (members defined by
// "player_piece_generator.hlld" plus spawn_x and spawn_y) and the bubble
// "player_piece_generator_bubble.txt" from the working directory. A spawn
// position that lets any block of any shape start inside the playfield,
// beside it or above row 254 is refused. Failures are recorded on the
// game-wide error-string queue and thrown.
class brindlePlayerPieceGenerator
{
public:
	// p_pieceOffsets holds the seven shapes, indexed by piece type; they,
	// the font and the block tile set are used, not owned.
	brindlePlayerPieceGenerator(zelplayTiledBackground* p_fontParentTiledBackground,
		zelplayTiledBackground* p_blockParentTiledBackground, brindle2PieceOffsets* const* p_pieceOffsets,
		unsigned char p_playfieldWidth, unsigned char p_playfieldHeight);
	~brindlePlayerPieceGenerator() noexcept(false);

	// Hands out the ready piece (its type, and four block types, block 0
	// first) and prepares the next, which fades into the bubble.
	void RetrievePiece(brindlePIECE_TYPE* p_piece, brindleBLOCK_TYPE* p_blocksOfPiece);

	// Where the ready piece enters: ask before retrieving it. Zeds enter a
	// row higher, their blocks reaching a row below the position.
	unsigned char SpawnX() const;
	unsigned char SpawnY() const;

	// The ready piece; set, it shows at once, faded in (a resumed game's).
	brindleDealtPiece_struct ReadyPiece() const;
	void ReadyPiece(const brindleDealtPiece_struct& p_piece);
	// The state of the deal: every value is one.
	unsigned int Deal() const;
	void Deal(unsigned int p_deal);

	// Draws the bubble and the preview, advancing the preview's fade.
	void Render(Uint32 p_elapsed);

	// The bubble's text area; the preview moves with it.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);
	short BottomLeftX() const;
	short BottomLeftY() const;

private:
	brindlePlayerPieceGenerator(const brindlePlayerPieceGenerator&) = delete;
	brindlePlayerPieceGenerator& operator=(const brindlePlayerPieceGenerator&) = delete;

	void ReadDefinition(unsigned char p_playfieldWidth, unsigned char p_playfieldHeight);
	void CheckSpawnPosition(unsigned char p_playfieldWidth, unsigned char p_playfieldHeight) const;
	void CreateGraphics(zelplayTiledBackground* p_fontParentTiledBackground, zelplayTiledBackground* p_blockParentTiledBackground);
	void Release();
	void GeneratePiece();
	// The ready piece in the preview grids, and the grid where it stands.
	void ShowPiece();
	int Draw(int p_noOfChoices);
	// The ready piece's preview: the 7 x 7 grid, a row higher for the zeds.
	short PreviewY(short p_bubbleY) const;

	double m_fadeProgress;
	double m_fadeRate;
	bool m_fadedIn;
	zelplayTiledBackground* m_preview;
	zelplayTiledBackground* m_squarePreview;
	brindle2SpeechBubble* m_bubble;
	unsigned char m_spawnX;
	unsigned char m_spawnY;
	short m_xOffset;
	short m_yOffset;
	brindlePIECE_TYPE m_piece;
	brindleBLOCK_TYPE m_blocksOfPiece[brindleNO_OF_BLOCKS_IN_A_PIECE];
	brindle2PieceOffsets* m_pieceOffsets[brindleNO_OF_PIECE_TYPES];
	unsigned int m_deal;
};

#endif
