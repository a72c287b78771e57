// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePlayerPieceGenerator.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble.h"
#include "brindlePlayfield.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <cstdlib>

const char brindlePLAYER_PIECE_GENERATOR_ERROR__ZERO_PLAYFIELD_WIDTH_OR_HEIGHT[] = "(brindlePlayerPieceGenerator::[constructor]) p_playfieldWidth == 0 || p_playfieldHeight == 0";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_FONT_PARENT_TILED_BACKGROUND[] = "(brindlePlayerPieceGenerator::[constructor]) p_fontParentTiledBackground == NULL";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCK_PARENT_TILED_BACKGROUND[] = "(brindlePlayerPieceGenerator::[constructor]) p_blockParentTiledBackground == NULL";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS[] = "(brindlePlayerPieceGenerator::[constructor]) p_pieceOffsets == NULL";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE[] = "(brindlePlayerPieceGenerator::[constructor]) p_pieceOffsets[ n ] == NULL";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindlePlayerPieceGenerator::[constructor]) unable to open brindlePLAYER_PIECE_GENERATOR_DEFINITION_PATH";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__EMPTY_DEFINITION[] = "(brindlePlayerPieceGenerator::[constructor]) empty brindlePLAYER_PIECE_GENERATOR_DEFINITION_PATH";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_X_OUTSIDE_PLAYFIELD[] = "(brindlePlayerPieceGenerator::[constructor]) the x coordinate at which to spawn pieces under the control of the player could cause part of a piece to be spawned outside the playfield";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_Y_OUTSIDE_SPAWNING_AREA[] = "(brindlePlayerPieceGenerator::[constructor]) the y coordinates at which to spawn pieces under the control of the player could cause part of a piece to be spawned already inside the playfield, or to be spawned outside of the max height of the playfield";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE[] = "(brindlePlayerPieceGenerator::RetrievePiece) p_piece == NULL";
const char brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCKS_OF_PIECE[] = "(brindlePlayerPieceGenerator::RetrievePiece) p_blocksOfPiece == NULL";

const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__OPACITY[] = "opacity";
const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_X[] = "spawn_x";
const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_Y[] = "spawn_y";
const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__X_OFF[] = "x_off";
const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__Y_OFF[] = "y_off";

const char brindlePLAYER_PIECE_GENERATOR_DEFINITION_PATH[] = "player_piece_generator.txt";
const char brindlePLAYER_PIECE_GENERATOR_HLLD_PATH[] = "player_piece_generator.hlld";
const char brindlePLAYER_PIECE_GENERATOR_BUBBLE_PATH[] = "player_piece_generator_bubble.txt";

namespace
{
	// This text is shown in the bubble above the preview of the ready piece.
	const char NEXT_TEXT[] = " Next";
	// Tile index written into every preview cell before the piece's blocks are placed, so the
	// cells the piece does not cover stay empty.
	const unsigned char EMPTY_TILE = 255;
	// The preview's 7 x 7 grid has the piece's position in its centre tile.
	const unsigned char PREVIEW_SIZE = 7;
	const int PREVIEW_CENTRE = 3;
	// Shifts the 7 x 7 preview left and down so its centre tile lands on the piece's position.
	const int PREVIEW_CENTRE_PIXELS = PREVIEW_CENTRE * brindlePLAYFIELD_CELL_SIZE;
	// The square's grid has the piece's position in its tile (0, 0).
	const unsigned char SQUARE_PREVIEW_SIZE = 4;
	// Spawn rows above this would leave no room in 8 bits to fall from.
	const int HIGHEST_SPAWN_ROW = 254;

	[[noreturn]] void Fail(const char* p_message)
	{
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), p_message);
	}

	// The zeds reach a row below their position, so they enter a row higher.
	bool EntersARowHigher(brindlePIECE_TYPE p_piece)
	{
		return p_piece == brindlePIECE_TYPE__LEFT_ZED || p_piece == brindlePIECE_TYPE__RIGHT_ZED;
	}
}

brindlePlayerPieceGenerator::brindlePlayerPieceGenerator(zelplayTiledBackground* p_fontParentTiledBackground,
	zelplayTiledBackground* p_blockParentTiledBackground, brindle2PieceOffsets* const* p_pieceOffsets,
	unsigned char p_playfieldWidth, unsigned char p_playfieldHeight)
	: m_fadeProgress(1.0), m_fadeRate(0.0), m_fadedIn(true), m_preview(NULL), m_squarePreview(NULL), m_bubble(NULL),
	m_spawnX(0), m_spawnY(0), m_xOffset(0), m_yOffset(0), m_piece(brindlePIECE_TYPE__LINE), m_blocksOfPiece(),
	m_pieceOffsets(), m_deal(0)
{
	// This check comes first because ReadDefinition uses p_playfieldWidth - 1 as a bound, which a
	// zero width would turn into -1.
	if (p_playfieldWidth == 0 || p_playfieldHeight == 0)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__ZERO_PLAYFIELD_WIDTH_OR_HEIGHT);
	if (p_fontParentTiledBackground == NULL)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_FONT_PARENT_TILED_BACKGROUND);
	if (p_blockParentTiledBackground == NULL)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCK_PARENT_TILED_BACKGROUND);
	if (p_pieceOffsets == NULL)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS);
	// p_pieceOffsets must hold one entry per piece type, and the first NULL entry fails.
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		m_pieceOffsets[piece] = p_pieceOffsets[piece];
		if (m_pieceOffsets[piece] == NULL)
			Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE);
	}
	ReadDefinition(p_playfieldWidth, p_playfieldHeight);
	// The spawn position is checked before any graphics exist, so a bad definition fails with
	// nothing to release.
	CheckSpawnPosition(p_playfieldWidth, p_playfieldHeight);
	try
	{
		CreateGraphics(p_fontParentTiledBackground, p_blockParentTiledBackground);
		// Positioning reaches all three graphics, so it must follow CreateGraphics. BottomLeftY
		// places the preview for whatever m_piece holds at that moment; ShowPiece, called by
		// GeneratePiece, places it again once the first piece is drawn.
		BottomLeftX(0);
		BottomLeftY(0);
		// The deal is the rand_r state that every piece type and block type is drawn from. Saving
		// it with Deal() and later restoring it with Deal(p_deal) repeats the same sequence of
		// draws.
		m_deal = (unsigned int)random();
		// Draws the first ready piece, which the player takes at its first spawn.
		GeneratePiece();
		m_bubble->Text(NEXT_TEXT);
	}
	catch (const char*)
	{
		// The grids are children of the tile sets, which must not keep them.
		Release();
		throw;
	}
}

brindlePlayerPieceGenerator::~brindlePlayerPieceGenerator() noexcept(false)
{
	Release();
}

void brindlePlayerPieceGenerator::ReadDefinition(unsigned char p_playfieldWidth, unsigned char p_playfieldHeight)
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	brindle2DataFile file(brindlePLAYER_PIECE_GENERATOR_DEFINITION_PATH, errorStrings);
	file.Open(brindlePLAYER_PIECE_GENERATOR_ERROR__UNABLE_TO_OPEN_DEFINITION);
	zelHighLevelList list(errorStrings);
	zelHighLevelListDefinition definition(errorStrings);
	definition.DefineHighLevelList(&list, brindlePLAYER_PIECE_GENERATOR_HLLD_PATH);
	// Bounds are passed for spawn_x (0 to width - 1) and spawn_y (the playfield height to 255)
	// before the listing is read. CheckSpawnPosition then tests every shape's blocks.
	brindle2DataFile::DefineInt(list, brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_X, 0, p_playfieldWidth - 1);
	brindle2DataFile::DefineInt(list, brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_Y, p_playfieldHeight, 255);
	file.ReadOnlyListing(list, brindlePLAYER_PIECE_GENERATOR_ERROR__EMPTY_DEFINITION);

	// The fade rate is multiplied by the elapsed time and added to the fade progress in Render.
	m_fadeRate = list.Double(brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__OPACITY);
	m_spawnX = (unsigned char)list.Int(brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_X);
	m_spawnY = (unsigned char)list.Int(brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__SPAWN_Y);
	// x_off and y_off place the preview relative to the bubble's bottom-left corner.
	m_xOffset = (short)list.Int(brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__X_OFF);
	m_yOffset = (short)list.Int(brindlePLAYER_PIECE_GENERATOR_DEFINITION_MEMBER__Y_OFF);
}

// Every block of every shape, as it enters, must stand within the
// playfield's columns and above its top row.
void brindlePlayerPieceGenerator::CheckSpawnPosition(unsigned char p_playfieldWidth, unsigned char p_playfieldHeight) const
{
	// Only rotation 0 is checked, because that is the rotation a piece enters in. For example,
	// with a playfield 20 rows high and spawn_y of 20, a block offset of -1 gives row 19 and
	// fails, while a zed, raised a row, gives row 20 and passes.
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
		signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
		m_pieceOffsets[piece]->PieceOffsets(0, x, y);
		const int raise = EntersARowHigher((brindlePIECE_TYPE)piece) ? 1 : 0;
		for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		{
			const int column = m_spawnX + x[block];
			if (column < 0 || column >= p_playfieldWidth)
				Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_X_OUTSIDE_PLAYFIELD);
			// The zed raise is added here just as in SpawnY, so the rows checked are the rows the
			// piece actually enters at.
			const int row = m_spawnY + y[block] + raise;
			if (row < p_playfieldHeight || row > HIGHEST_SPAWN_ROW)
				Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__SPAWN_Y_OUTSIDE_SPAWNING_AREA);
		}
	}
}

void brindlePlayerPieceGenerator::CreateGraphics(zelplayTiledBackground* p_fontParentTiledBackground,
	zelplayTiledBackground* p_blockParentTiledBackground)
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	// The bubble takes the font tiles and both previews take the block tiles. If one allocation
	// throws, the constructor's handler releases the ones already made.
	m_bubble = new brindle2SpeechBubble(brindlePLAYER_PIECE_GENERATOR_BUBBLE_PATH, p_fontParentTiledBackground, errorStrings);
	m_preview = new zelplayTiledBackground(p_blockParentTiledBackground, PREVIEW_SIZE, PREVIEW_SIZE, errorStrings);
	m_squarePreview = new zelplayTiledBackground(p_blockParentTiledBackground, SQUARE_PREVIEW_SIZE, SQUARE_PREVIEW_SIZE, errorStrings);
}

// The bubble first, then the grids; any of them may not exist yet.
void brindlePlayerPieceGenerator::Release()
{
	delete m_bubble;
	m_bubble = NULL;
	delete m_preview;
	m_preview = NULL;
	delete m_squarePreview;
	m_squarePreview = NULL;
}

// p_noOfChoices must be positive. Each call advances m_deal, so the order of calls fixes the
// sequence: one draw for the type, then one for each block.
int brindlePlayerPieceGenerator::Draw(int p_noOfChoices)
{
	return rand_r(&m_deal) % p_noOfChoices;
}

void brindlePlayerPieceGenerator::GeneratePiece()
{
	m_piece = (brindlePIECE_TYPE)Draw(brindleNO_OF_PIECE_TYPES);
	// Each block's type is drawn separately, so the blocks of one piece can differ.
	for (brindleBLOCK_TYPE& block : m_blocksOfPiece)
		block = (brindleBLOCK_TYPE)Draw(brindleNO_OF_BLOCK_TYPES);
	ShowPiece();
}

void brindlePlayerPieceGenerator::ShowPiece()
{
	// The preview's height depends on the piece type, since a zed is shown a row higher, so it is
	// set again for each piece.
	m_preview->BottomLeftY(PreviewY(m_bubble->BottomLeftY()));
	m_preview->Tiles(EMPTY_TILE);
	m_squarePreview->Tiles(EMPTY_TILE);
	signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
	signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	m_pieceOffsets[m_piece]->PieceOffsets(0, x, y);
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
	{
		const unsigned char tile = (unsigned char)m_blocksOfPiece[block];
		// Offsets are shifted by PREVIEW_CENTRE, so they must lie within -PREVIEW_CENTRE to
		// PREVIEW_CENTRE. The square's offsets are used unshifted and must lie within 0 to 3 for
		// its 4 x 4 grid.
		m_preview->Tile((unsigned char)(x[block] + PREVIEW_CENTRE), (unsigned char)(y[block] + PREVIEW_CENTRE), tile);
		if (m_piece == brindlePIECE_TYPE__SQUARE)
			m_squarePreview->Tile((unsigned char)x[block], (unsigned char)y[block], tile);
	}
}

short brindlePlayerPieceGenerator::PreviewY(short p_bubbleY) const
{
	const int raise = EntersARowHigher(m_piece) ? brindlePLAYFIELD_CELL_SIZE : 0;
	// For example, a bubble at y 100 with a y_off of 10 puts a non-zed preview's corner at 110 -
	// PREVIEW_CENTRE_PIXELS, so its centre tile is at 110; a zed's preview goes one cell higher.
	return (short)(p_bubbleY + m_yOffset - PREVIEW_CENTRE_PIXELS + raise);
}

void brindlePlayerPieceGenerator::RetrievePiece(brindlePIECE_TYPE* p_piece, brindleBLOCK_TYPE* p_blocksOfPiece)
{
	// The ready piece is copied out before GeneratePiece overwrites it, and the new preview then
	// fades in from transparent.
	if (p_piece == NULL)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_PIECE);
	if (p_blocksOfPiece == NULL)
		Fail(brindlePLAYER_PIECE_GENERATOR_ERROR__NULL_BLOCKS_OF_PIECE);
	*p_piece = m_piece;
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		p_blocksOfPiece[block] = m_blocksOfPiece[block];
	m_fadeProgress = 0.0;
	m_fadedIn = false;
	GeneratePiece();
}

brindleDealtPiece_struct brindlePlayerPieceGenerator::ReadyPiece() const
{
	brindleDealtPiece_struct piece;
	piece.type = m_piece;
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		piece.blocks[block] = m_blocksOfPiece[block];
	return piece;
}

// A saved ready piece is restored without drawing from the deal, and it is shown at once with no
// fade.
void brindlePlayerPieceGenerator::ReadyPiece(const brindleDealtPiece_struct& p_piece)
{
	m_piece = p_piece.type;
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		m_blocksOfPiece[block] = p_piece.blocks[block];
	m_fadeProgress = 1.0;
	m_fadedIn = true;
	ShowPiece();
}

unsigned int brindlePlayerPieceGenerator::Deal() const
{
	return m_deal;
}

void brindlePlayerPieceGenerator::Deal(unsigned int p_deal)
{
	// Only the generator state is replaced; the ready piece already shown stays as it is.
	m_deal = p_deal;
}

unsigned char brindlePlayerPieceGenerator::SpawnX() const
{
	return m_spawnX;
}

unsigned char brindlePlayerPieceGenerator::SpawnY() const
{
	// The row is raised for zeds, matching CheckSpawnPosition, so the spawn row that was checked
	// is the row used. Asked before RetrievePiece, it describes the ready piece.
	return (unsigned char)(m_spawnY + (EntersARowHigher(m_piece) ? 1 : 0));
}

void brindlePlayerPieceGenerator::Render(Uint32 p_elapsed)
{
	// The bubble is drawn before any alpha is set, so it is never faded. The preview fade advances
	// only when rendering, by the elapsed time passed in.
	m_bubble->Render(0);
	if (!m_fadedIn)
	{
		m_fadeProgress += p_elapsed * m_fadeRate;
		if (m_fadeProgress >= 1.0)
		{
			m_fadeProgress = 1.0;
			m_fadedIn = true;
		}
		else
			glColor4f(1.0f, 1.0f, 1.0f, (float)m_fadeProgress);
	}
	if (m_piece == brindlePIECE_TYPE__SQUARE)
		m_squarePreview->Render(0, 0);
	else
		m_preview->Render(0, 0);
	// Alpha goes back to 1 so that later drawing is not faded.
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void brindlePlayerPieceGenerator::BottomLeftX(short p_x)
{
	// The bubble's corner is the generator's position. The previews follow it at x_off, and the 7
	// x 7 preview is shifted so its centre tile falls on that offset point.
	m_bubble->BottomLeftX(p_x);
	m_preview->BottomLeftX((short)(p_x + m_xOffset - PREVIEW_CENTRE_PIXELS));
	m_squarePreview->BottomLeftX((short)(p_x + m_xOffset));
}

void brindlePlayerPieceGenerator::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
	m_preview->BottomLeftY(PreviewY(p_y));
	m_squarePreview->BottomLeftY((short)(p_y + m_yOffset));
}

short brindlePlayerPieceGenerator::BottomLeftX() const
{
	// Both getters report the bubble's corner, which is the position set by the setters above.
	return m_bubble->BottomLeftX();
}

short brindlePlayerPieceGenerator::BottomLeftY() const
{
	return m_bubble->BottomLeftY();
}
