// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePlayfield.h"

#include "brindle2Difficulty.h"
#include "brindle2Eliminations.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Music.h"

#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <cstdlib>

// Each message is passed to Fail, which records it on the error-string queue and throws it.
const char brindlePLAYFIELD_ERROR__ZERO_WIDTH_OR_HEIGHT[] = "(brindlePlayfield::[constructor]) p_width == 0 || p_height == 0";
const char brindlePLAYFIELD_ERROR__NULL_PARENT_TILED_BACKGROUND[] = "(brindlePlayfield::[constructor]) p_parentTiledBackground == NULL";
const char brindlePLAYFIELD_ERROR__NULL_DIFFICULTY[] = "(brindlePlayfield::[constructor]) p_difficulty == NULL";
const char brindlePLAYFIELD_ERROR__NULL_ELIMINATIONS[] = "(brindlePlayfield::[constructor]) p_eliminations == NULL";
const char brindlePLAYFIELD_ERROR__ATTACH_WHILE_BUSY[] = "(brindlePlayfield::Attach) m_busy == true";
const char brindlePLAYFIELD_ERROR__ATTACH_OUTSIDE[] = "(brindlePlayfield::Attach) p_x >= m_width || p_y >= m_height";
const char brindlePLAYFIELD_ERROR__ATTACH_TO_OCCUPIED_CELL[] = "(brindlePlayfield::Attach) m_occupied == true";
const char brindlePLAYFIELD_ERROR__OCCUPIED_OUTSIDE[] = "(brindlePlayfield::Occupied) p_x >= m_width || p_y >= m_height";
const char brindlePLAYFIELD_ERROR__BLOCK_TYPE_OUTSIDE[] = "(brindlePlayfield::BlockType) p_x >= m_width || p_y >= m_height";

const char brindlePLAYFIELD_KITTEN_SPRITE_PATH[] = "_kitten/kitten_sprite.txt";
const char brindlePLAYFIELD_ICE_SPRITE_PATH[] = "_ice/ice_sprite.txt";
const char brindlePLAYFIELD_KITTEN_VANISHING_SOUND[] = "kitten_vanishing.wav";
const char brindlePLAYFIELD_COLLISION_SOUND[] = "collision.wav";
const char brindlePLAYFIELD_ICE_OR_FROZEN_KITTEN_VANISHING_SOUND[] = "ice_or_frozen_kitten_vanishing.wav";

namespace
{
	// Tile index written wherever a grid cell or a falling segment's slot holds no block.
	const unsigned char EMPTY_TILE = 255;
	// Groups of this many kittens or more are rescued.
	const unsigned int SMALLEST_GROUP = 5;

	[[noreturn]] void Fail(const char* p_message)
	{
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), p_message);
	}
}

// Every argument is checked before anything is allocated, so a failed check leaves nothing to
// release.
brindlePlayfield::brindlePlayfield(unsigned char p_width, unsigned char p_height, zelplayTiledBackground* p_parentTiledBackground,
	brindle2Difficulty* p_difficulty, brindle2Eliminations* p_eliminations)
	: m_width(p_width), m_height(p_height), m_cells(NULL), m_columns(NULL), m_tiledBackground(NULL),
	m_kittenSprite(NULL), m_iceSprite(NULL), m_bottomLeftX(0), m_bottomLeftY(0), m_soundEffects(true),
	m_kittenVanishingSound(NULL), m_collisionSound(NULL), m_iceOrFrozenKittenVanishingSound(NULL),
	m_fallOffset(brindlePLAYFIELD_CELL_SIZE), m_busy(false), m_difficulty(p_difficulty),
	m_eliminations(p_eliminations), m_parentTiledBackground(p_parentTiledBackground)
{
	if (p_width == 0 || p_height == 0)
		Fail(brindlePLAYFIELD_ERROR__ZERO_WIDTH_OR_HEIGHT);
	if (p_parentTiledBackground == NULL)
		Fail(brindlePLAYFIELD_ERROR__NULL_PARENT_TILED_BACKGROUND);
	if (p_difficulty == NULL)
		Fail(brindlePLAYFIELD_ERROR__NULL_DIFFICULTY);
	if (p_eliminations == NULL)
		Fail(brindlePLAYFIELD_ERROR__NULL_ELIMINATIONS);
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	try
	{
		m_tiledBackground = new zelplayTiledBackground(p_parentTiledBackground, m_width, m_height, errorStrings);
		m_kittenSprite = new zelplaySprite(brindlePLAYFIELD_KITTEN_SPRITE_PATH, errorStrings);
		m_iceSprite = new zelplaySprite(brindlePLAYFIELD_ICE_SPRITE_PATH, errorStrings);
		// The cells copy the two prototype sprites, so these must exist before CreateCells runs.
		CreateCells();
		CreateColumns();
	}
	catch (const char*)
	{
		// A constructor that throws gets no destructor call, so whatever was made before the
		// failure is freed here.
		Release();
		throw;
	}
	LoadSounds();
	// Reset fills the starting rows, which needs the grid, the columns and the difficulty in
	// place.
	Reset();
}

brindlePlayfield::~brindlePlayfield() noexcept(false)
{
	Release();
}

void brindlePlayfield::CreateCells()
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	const int noOfCells = m_width * m_height;
	// Value-initialised, so every sprite pointer starts NULL and Release can delete a partly
	// filled array.
	m_cells = new brindlePlayfieldCell_struct[noOfCells]();
	for (int i = 0; i < noOfCells; ++i)
	{
		m_cells[i].iceVanishing = new zelplaySprite(m_iceSprite, errorStrings);
		m_cells[i].kittenVanishing = new zelplaySprite(m_kittenSprite, errorStrings);
	}
}

void brindlePlayfield::CreateColumns()
{
	// Value-initialised like the cells, so a column whose arrays were never made holds NULL
	// pointers that Release can delete.
	m_columns = new brindlePlayfieldColumn_struct[m_width]();
	for (int x = 0; x < m_width; ++x)
	{
		brindlePlayfieldColumn_struct& column = m_columns[x];
		// Slot k of present and types holds the block k rows above the segment's bottom block.
		column.present = new bool[m_height]();
		column.types = new brindleBLOCK_TYPE[m_height]();
		column.graphic = new zelplayTiledBackground(m_parentTiledBackground, 1, m_height, brindle2ErrorStrings::ErrorStrings());
		// Each column graphic is one cell wide and stands over its column, x cells from the
		// playfield's left edge.
		column.graphic->BottomLeftX((short)(m_bottomLeftX + brindlePLAYFIELD_CELL_SIZE * x));
	}
}

void brindlePlayfield::LoadSounds()
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	m_kittenVanishingSound = brindle2Music::LoadSoundEffect(brindlePLAYFIELD_KITTEN_VANISHING_SOUND, errorStrings);
	m_collisionSound = brindle2Music::LoadSoundEffect(brindlePLAYFIELD_COLLISION_SOUND, errorStrings);
	m_iceOrFrozenKittenVanishingSound = brindle2Music::LoadSoundEffect(brindlePLAYFIELD_ICE_OR_FROZEN_KITTEN_VANISHING_SOUND, errorStrings);
}

// Children before their parents; every pointer may still be empty when a
// construction failed part-way.
void brindlePlayfield::Release()
{
	if (m_columns != NULL)
	{
		for (int x = 0; x < m_width; ++x)
		{
			delete m_columns[x].graphic;
			delete[] m_columns[x].present;
			delete[] m_columns[x].types;
		}
		delete[] m_columns;
		m_columns = NULL;
	}
	delete m_tiledBackground;
	m_tiledBackground = NULL;
	if (m_cells != NULL)
	{
		// The loop covers every cell even after a partial construction, relying on the NULLs left
		// by value-initialisation.
		for (int i = 0; i < m_width * m_height; ++i)
		{
			delete m_cells[i].iceVanishing;
			delete m_cells[i].kittenVanishing;
		}
	}
	delete m_kittenSprite;
	m_kittenSprite = NULL;
	delete m_iceSprite;
	m_iceSprite = NULL;
	// The array is freed only after the sprites its cells point to.
	delete[] m_cells;
	m_cells = NULL;
	brindle2Music::FreeSoundEffect(m_kittenVanishingSound);
	brindle2Music::FreeSoundEffect(m_collisionSound);
	brindle2Music::FreeSoundEffect(m_iceOrFrozenKittenVanishingSound);
	m_kittenVanishingSound = NULL;
	m_collisionSound = NULL;
	m_iceOrFrozenKittenVanishingSound = NULL;
}

brindlePlayfieldCell_struct& brindlePlayfield::Cell(int p_x, int p_y)
{
	// Row-major with row 0 at the bottom, where y - 1 is the row below: in a grid 6 wide, cell (2,
	// 3) is index 2 + 3 * 6 = 20.
	return m_cells[p_x + p_y * m_width];
}

const brindlePlayfieldCell_struct& brindlePlayfield::Cell(int p_x, int p_y) const
{
	return m_cells[p_x + p_y * m_width];
}

bool brindlePlayfield::IsKitten(int p_x, int p_y) const
{
	const brindlePlayfieldCell_struct& cell = Cell(p_x, p_y);
	// The occupied check is needed because Empty leaves the old type in the cell.
	return cell.occupied && cell.type == brindleBLOCK_TYPE__KITTEN;
}

void brindlePlayfield::Place(int p_x, int p_y, brindleBLOCK_TYPE p_type)
{
	brindlePlayfieldCell_struct& cell = Cell(p_x, p_y);
	cell.occupied = true;
	cell.type = p_type;
	// The tile drawn is the block type's value, so tile indices follow the order of
	// brindleBLOCK_TYPE.
	m_tiledBackground->Tile((unsigned char)p_x, (unsigned char)p_y, (unsigned char)p_type);
}

void brindlePlayfield::Empty(int p_x, int p_y)
{
	// Only the flag is cleared; the type stays, and BlockType still returns it.
	Cell(p_x, p_y).occupied = false;
	m_tiledBackground->Tile((unsigned char)p_x, (unsigned char)p_y, EMPTY_TILE);
}

void brindlePlayfield::StartVanishing(int p_x, int p_y, zelplaySprite* p_sprite)
{
	brindlePlayfieldCell_struct& cell = Cell(p_x, p_y);
	// The sprite's animation is restarted and moved onto the cell's screen position;
	// UpdateVanishingBlocks ends the cell's vanishing once the sprite halts.
	p_sprite->Reset();
	p_sprite->BottomLeftX((short)(m_bottomLeftX + brindlePLAYFIELD_CELL_SIZE * p_x));
	p_sprite->BottomLeftY((short)(m_bottomLeftY + brindlePLAYFIELD_CELL_SIZE * p_y));
	cell.vanishingSprite = p_sprite;
	cell.vanishing = true;
}

void brindlePlayfield::PlaySound(Mix_Chunk* p_sound) const
{
	// Settle switches this flag off, so resolving without frames is silent.
	if (m_soundEffects)
		brindle2Music::PlaySoundEffect(p_sound);
}

bool brindlePlayfield::Occupied(unsigned char p_x, unsigned char p_y) const
{
	if (p_x >= m_width || p_y >= m_height)
		Fail(brindlePLAYFIELD_ERROR__OCCUPIED_OUTSIDE);
	return Cell(p_x, p_y).occupied;
}

brindleBLOCK_TYPE brindlePlayfield::BlockType(unsigned char p_x, unsigned char p_y) const
{
	if (p_x >= m_width || p_y >= m_height)
		Fail(brindlePLAYFIELD_ERROR__BLOCK_TYPE_OUTSIDE);
	// For an empty cell, this is the type the cell last held.
	return Cell(p_x, p_y).type;
}

void brindlePlayfield::Attach(unsigned char p_x, unsigned char p_y, brindleBLOCK_TYPE p_type)
{
	// Blocks may be added only while nothing is falling, melting or vanishing, and only into an
	// empty cell inside the grid.
	if (m_busy)
		Fail(brindlePLAYFIELD_ERROR__ATTACH_WHILE_BUSY);
	if (p_x >= m_width || p_y >= m_height)
		Fail(brindlePLAYFIELD_ERROR__ATTACH_OUTSIDE);
	brindlePlayfieldCell_struct& cell = Cell(p_x, p_y);
	if (cell.occupied)
		Fail(brindlePLAYFIELD_ERROR__ATTACH_TO_OCCUPIED_CELL);
	// Leftovers from an earlier vanishing block are cleared so that no old sprite is drawn over
	// the new block.
	cell.visited = false;
	cell.vanishing = false;
	cell.vanishingSprite = NULL;
	Place(p_x, p_y, p_type);
}

void brindlePlayfield::Reset()
{
	// Clear must come first: it sets m_busy to false, which Attach in FillRows requires.
	Clear();
	FillRows();
}

void brindlePlayfield::Clear()
{
	m_busy = false;
	m_fallOffset = brindlePLAYFIELD_CELL_SIZE;
	// Falling segments, marks and vanishing sprites are dropped along with the blocks, and the
	// fall offset starts a full cell up again.
	m_tiledBackground->Tiles(EMPTY_TILE);
	for (int i = 0; i < m_width * m_height; ++i)
	{
		m_cells[i].occupied = false;
		m_cells[i].visited = false;
		m_cells[i].vanishing = false;
		m_cells[i].vanishingSprite = NULL;
	}
	for (int x = 0; x < m_width; ++x)
		ClearColumn(x);
}

// The phases of Update in their order, each run to its end at once.
void brindlePlayfield::Settle()
{
	// The sound setting is saved and restored, so only Settle's own phases run silent.
	const bool soundEffects = m_soundEffects;
	m_soundEffects = false;
	do
	{
		EndVanishing();
		// Each pass lands segments or steps them down a row, until no block hangs above a gap; a
		// new lift happens only when no column is still falling.
		while (AnyColumnDropping() || AnyBlockUnsupported())
		{
			if (!AnyColumnDropping())
				for (int x = 0; x < m_width; ++x)
					LiftColumn(x);
			StepSegmentsDown();
		}
	}
	while (MeltCompleteRows() || RescueKittenGroups());
	// Melting and rescuing leave cells marked as vanishing; they are cleared so that no animation
	// is drawn or waited on afterwards.
	EndVanishing();
	m_busy = false;
	m_soundEffects = soundEffects;
}

void brindlePlayfield::EndVanishing()
{
	for (int i = 0; i < m_width * m_height; ++i)
	{
		m_cells[i].vanishing = false;
		m_cells[i].vanishingSprite = NULL;
	}
}

// Full rows with at least one kitten each and no two kittens touching, so
// that nothing melts or is rescued before the first piece lands.
void brindlePlayfield::FillRows()
{
	// The starting height comes from the difficulty, capped at the grid's height.
	const int rows = m_difficulty->PlayfieldHeight() < m_height ? m_difficulty->PlayfieldHeight() : m_height;
	for (int y = 0; y < rows; ++y)
	{
		bool kittenPlaced = false;
		for (int x = 0; x < m_width; ++x)
		{
			// A kitten is drawn again while one lies below or to the left; the cells above and to
			// the right are not yet filled, so no two kittens end up touching.
			brindleBLOCK_TYPE type;
			do
				type = (brindleBLOCK_TYPE)(random() % brindleNO_OF_BLOCK_TYPES);
			while (type == brindleBLOCK_TYPE__KITTEN && KittenBelowOrLeft(x, y));
			Attach((unsigned char)x, (unsigned char)y, type);
			kittenPlaced = kittenPlaced || type == brindleBLOCK_TYPE__KITTEN;
		}
		// A row that drew no kitten gets one at the first cell without a kitten below or to the
		// left; a row without kittens would be complete and melt at once.
		for (int x = 0; x < m_width && !kittenPlaced; ++x)
			if (!KittenBelowOrLeft(x, y))
			{
				// Place rather than Attach, because the cell is already occupied.
				Place(x, y, brindleBLOCK_TYPE__KITTEN);
				kittenPlaced = true;
			}
	}
}

bool brindlePlayfield::KittenBelowOrLeft(int p_x, int p_y) const
{
	return (p_y > 0 && IsKitten(p_x, p_y - 1)) || (p_x > 0 && IsKitten(p_x - 1, p_y));
}

bool brindlePlayfield::Update(Uint32 p_elapsed)
{
	// Short-circuiting runs at most one phase a frame, in this order: rows melt and kittens are
	// counted only after every animation has ended and every block rests.
	m_busy = UpdateVanishingBlocks() || DropLooseBlocks(p_elapsed) || MeltCompleteRows() || RescueKittenGroups();
	return m_busy;
}

bool brindlePlayfield::Busy() const
{
	return m_busy;
}

bool brindlePlayfield::UpdateVanishingBlocks()
{
	bool running = false;
	for (int i = 0; i < m_width * m_height; ++i)
	{
		brindlePlayfieldCell_struct& cell = m_cells[i];
		if (!cell.vanishing)
			continue;
		// A halted sprite ends its cell's vanishing; any sprite still running keeps the playfield
		// busy.
		if (cell.vanishingSprite->Halted())
		{
			cell.vanishingSprite = NULL;
			cell.vanishing = false;
		}
		else
			running = true;
	}
	return running;
}

bool brindlePlayfield::DropLooseBlocks(Uint32 p_elapsed)
{
	// The playfield is busy while a segment is falling or while any block still has a gap below
	// it, which the next drop will lift.
	if (!AnyColumnDropping() && !AnyBlockUnsupported())
		return false;
	DropBlocks(p_elapsed);
	return true;
}

bool brindlePlayfield::ColumnDropping(int p_x) const
{
	// A column is falling exactly when its segment holds at least one block.
	for (int k = 0; k < m_height; ++k)
		if (m_columns[p_x].present[k])
			return true;
	return false;
}

bool brindlePlayfield::AnyColumnDropping() const
{
	for (int x = 0; x < m_width; ++x)
		if (ColumnDropping(x))
			return true;
	return false;
}

bool brindlePlayfield::AnyBlockUnsupported() const
{
	// Row 0 rests on the floor, so the check starts from row 1.
	for (int y = 1; y < m_height; ++y)
		for (int x = 0; x < m_width; ++x)
			if (Cell(x, y).occupied && !Cell(x, y - 1).occupied)
				return true;
	return false;
}

// Every falling segment glides down together, a row at a time; a segment
// that reaches a block or the floor lands, and what still hangs above a gap
// in it is lifted again.
void brindlePlayfield::DropBlocks(Uint32 p_elapsed)
{
	// New segments are lifted only once every column has landed, so all segments start falling
	// together.
	if (!AnyColumnDropping())
		for (int x = 0; x < m_width; ++x)
			LiftColumn(x);

	bool landed = false;
	// The offset counts down from one cell to zero; at zero every segment moves down a row.
	m_fallOffset -= p_elapsed * m_difficulty->PlayfieldDropDelay();
	if (m_fallOffset <= 0.0)
	{
		// For example, with 16-pixel cells, an offset of 2 that drops by 5 becomes -3 and then 13,
		// and the segments step one row.
		m_fallOffset += brindlePLAYFIELD_CELL_SIZE;
		// A long frame moves a row like any other, and is not carried over:
		// the segments stay drawn within their rows.
		if (m_fallOffset < 0.0)
			m_fallOffset = 0.0;
		landed = StepSegmentsDown();
	}
	// A segment is drawn fallOffset pixels above its base row, so it glides from the row above
	// down into the base row.
	for (int x = 0; x < m_width; ++x)
		if (ColumnDropping(x))
			m_columns[x].graphic->BottomLeftY((short)(m_bottomLeftY + brindlePLAYFIELD_CELL_SIZE * m_columns[x].baseRow + (int)m_fallOffset));
	if (landed)
		PlaySound(m_collisionSound);
}

bool brindlePlayfield::StepSegmentsDown()
{
	bool landed = false;
	for (int x = 0; x < m_width; ++x)
	{
		if (!ColumnDropping(x))
			continue;
		brindlePlayfieldColumn_struct& column = m_columns[x];
		// baseRow is the row the segment's bottom block is entering; it moves down while the cell
		// below that row is empty.
		if (column.baseRow > 0 && !Cell(x, column.baseRow - 1).occupied)
			--column.baseRow;
		else
		{
			// At the floor or on a block, the segment lands, and anything in it that now hangs
			// above a gap is lifted again.
			LandColumn(x);
			LiftColumn(x);
			landed = true;
		}
	}
	return landed;
}

// Takes every block above the column's lowest gap out of the grid into the
// column's falling segment, keeping the distances between them.
void brindlePlayfield::LiftColumn(int p_x)
{
	brindlePlayfieldColumn_struct& column = m_columns[p_x];
	int lowest = -1;
	for (int y = 1; y < m_height; ++y)
	{
		const brindlePlayfieldCell_struct& cell = Cell(p_x, y);
		// Only blocks with an empty cell below are taken; emptying each one leaves the block above
		// it unsupported in turn, so every block above the lowest gap is lifted.
		if (!cell.occupied || Cell(p_x, y - 1).occupied)
			continue;
		if (lowest < 0)
		{
			lowest = y;
			// The segment starts one row below where it was lifted from: a block lifted from row 3
			// gets base row 2 and is drawn at row 3 while the offset is a full cell.
			column.baseRow = (unsigned char)(y - 1);
			column.graphic->BottomLeftY((short)(m_bottomLeftY + brindlePLAYFIELD_CELL_SIZE * y));
		}
		// For example, with the lowest gap under row 3, a block at row 5 is stored at k = 2,
		// keeping the empty row between them.
		const int k = y - lowest;
		column.present[k] = true;
		column.types[k] = cell.type;
		column.graphic->Tile(0, (unsigned char)k, (unsigned char)cell.type);
		Empty(p_x, y);
	}
}

// The whole segment, gaps included, comes to rest on its base row.
void brindlePlayfield::LandColumn(int p_x)
{
	const brindlePlayfieldColumn_struct& column = m_columns[p_x];
	// Each block returns to the grid at baseRow + k; ClearColumn then ends the segment.
	for (int k = 0; k < m_height; ++k)
		if (column.present[k])
			Place(p_x, column.baseRow + k, column.types[k]);
	ClearColumn(p_x);
}

void brindlePlayfield::ClearColumn(int p_x)
{
	brindlePlayfieldColumn_struct& column = m_columns[p_x];
	column.graphic->Tiles(EMPTY_TILE);
	for (int k = 0; k < m_height; ++k)
		column.present[k] = false;
}

bool brindlePlayfield::RowComplete(int p_y) const
{
	// A row with any kitten never melts; the starting rows always hold one.
	for (int x = 0; x < m_width; ++x)
		if (!Cell(x, p_y).occupied || IsKitten(x, p_y))
			return false;
	return true;
}

bool brindlePlayfield::MeltCompleteRows()
{
	bool melted = false;
	// Rows melt independently, so each is recorded and melted in turn, lowest first.
	for (int y = 0; y < m_height; ++y)
		if (RowComplete(y))
		{
			MeltRow(y);
			melted = true;
		}
	// One sound covers every row melted in this pass.
	if (melted)
		PlaySound(m_iceOrFrozenKittenVanishingSound);
	return melted;
}

// The ice vanishes, the frozen kittens thaw in place, and the whole row
// shatters on screen.
void brindlePlayfield::MeltRow(int p_y)
{
	int ice = 0;
	int frozenKittens = 0;
	// Complete rows hold no kittens, so every cell here that is not ice is counted and thawed as a
	// frozen kitten.
	for (int x = 0; x < m_width; ++x)
		if (Cell(x, p_y).type == brindleBLOCK_TYPE__ICE)
			++ice;
		else
			++frozenKittens;
	if (ice > 0)
		m_eliminations->NewElimination(brindleBLOCK_TYPE__ICE, (unsigned char)ice);
	if (frozenKittens > 0)
		m_eliminations->NewElimination(brindleBLOCK_TYPE__FROZEN_KITTEN, (unsigned char)frozenKittens);
	for (int x = 0; x < m_width; ++x)
	{
		if (Cell(x, p_y).type == brindleBLOCK_TYPE__ICE)
			Empty(x, p_y);
		else
			Place(x, p_y, brindleBLOCK_TYPE__KITTEN);
		// Every cell of the row plays the ice animation, whether its block vanished or thawed.
		StartVanishing(x, p_y, Cell(x, p_y).iceVanishing);
	}
}

bool brindlePlayfield::RescueKittenGroups()
{
	// Marks are cleared once per scan, so a group counted from its first cell returns 0 from all
	// its other cells; a group of 4 is therefore seen once and skipped.
	ClearMarks();
	bool rescued = false;
	for (int y = 0; y < m_height; ++y)
		for (int x = 0; x < m_width; ++x)
		{
			const unsigned int kittens = CountConnectedKittens(x, y);
			if (kittens < SMALLEST_GROUP)
				continue;
			// A record holds at most 255; only a huge playfield could hold more.
			m_eliminations->NewElimination(brindleBLOCK_TYPE__KITTEN, (unsigned char)(kittens < 255 ? kittens : 255));
			// The whole group is emptied here, so later cells of the scan find no kittens in it.
			EliminateConnectedKittens(x, y);
			rescued = true;
		}
	if (rescued)
		PlaySound(m_kittenVanishingSound);
	return rescued;
}

void brindlePlayfield::ClearMarks()
{
	for (int i = 0; i < m_width * m_height; ++i)
		m_cells[i].visited = false;
}

// Kittens joined side by side or one above another, each counted once.
unsigned int brindlePlayfield::CountConnectedKittens(int p_x, int p_y)
{
	// Neighbours outside the grid count as no kitten, so the search never leaves the grid.
	if (p_x < 0 || p_x >= m_width || p_y < 0 || p_y >= m_height)
		return 0;
	brindlePlayfieldCell_struct& cell = Cell(p_x, p_y);
	if (!IsKitten(p_x, p_y) || cell.visited)
		return 0;
	// The cell is marked before the recursion so that no kitten is counted twice; the recursion
	// goes as deep as the group is large.
	cell.visited = true;
	return 1 + CountConnectedKittens(p_x, p_y + 1) + CountConnectedKittens(p_x + 1, p_y)
		+ CountConnectedKittens(p_x, p_y - 1) + CountConnectedKittens(p_x - 1, p_y);
}

void brindlePlayfield::EliminateConnectedKittens(int p_x, int p_y)
{
	if (p_x < 0 || p_x >= m_width || p_y < 0 || p_y >= m_height || !IsKitten(p_x, p_y))
		return;
	// The cell is emptied before the recursion, so IsKitten stops any return to it.
	Empty(p_x, p_y);
	StartVanishing(p_x, p_y, Cell(p_x, p_y).kittenVanishing);
	EliminateConnectedKittens(p_x, p_y + 1);
	EliminateConnectedKittens(p_x + 1, p_y);
	EliminateConnectedKittens(p_x, p_y - 1);
	EliminateConnectedKittens(p_x - 1, p_y);
}

void brindlePlayfield::Render(Uint32 p_elapsed)
{
	// The grid is drawn first, then the falling segments over it, then the vanishing sprites,
	// which advance with the frame's time.
	m_tiledBackground->Render(0, 0);
	for (int x = 0; x < m_width; ++x)
		m_columns[x].graphic->Render(0, 0);
	for (int i = 0; i < m_width * m_height; ++i)
		if (m_cells[i].vanishing)
			m_cells[i].vanishingSprite->Render(p_elapsed);
}

unsigned char brindlePlayfield::Width() const
{
	return m_width;
}

unsigned char brindlePlayfield::Height() const
{
	return m_height;
}

short brindlePlayfield::BottomLeftX() const
{
	return m_bottomLeftX;
}

short brindlePlayfield::BottomLeftY() const
{
	return m_bottomLeftY;
}

void brindlePlayfield::BottomLeftX(short p_x)
{
	m_bottomLeftX = p_x;
	// The column graphics stay aligned, each one cell further right.
	m_tiledBackground->BottomLeftX(p_x);
	for (int x = 0; x < m_width; ++x)
		m_columns[x].graphic->BottomLeftX((short)(p_x + brindlePLAYFIELD_CELL_SIZE * x));
}

void brindlePlayfield::BottomLeftY(short p_y)
{
	m_bottomLeftY = p_y;
	m_tiledBackground->BottomLeftY(p_y);
	// Falling segments are put back on the floor row; DropBlocks sets their height again on the
	// next frame.
	for (int x = 0; x < m_width; ++x)
		m_columns[x].graphic->BottomLeftY(p_y);
}

void brindlePlayfield::EnableSoundEffects()
{
	// The flag also gates every sound played during Update.
	m_soundEffects = true;
}

void brindlePlayfield::DisableSoundEffects()
{
	m_soundEffects = false;
}
