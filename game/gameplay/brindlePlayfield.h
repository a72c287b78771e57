// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PLAYFIELD_H
#define BRINDLE_PLAYFIELD_H

#include "brindleBlockType.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

class zelplaySprite;
class zelplayTiledBackground;
class brindle2Difficulty;
class brindle2Eliminations;

extern const char brindlePLAYFIELD_ERROR__ZERO_WIDTH_OR_HEIGHT[];
extern const char brindlePLAYFIELD_ERROR__NULL_PARENT_TILED_BACKGROUND[];
extern const char brindlePLAYFIELD_ERROR__NULL_DIFFICULTY[];
extern const char brindlePLAYFIELD_ERROR__NULL_ELIMINATIONS[];
extern const char brindlePLAYFIELD_ERROR__ATTACH_WHILE_BUSY[];
extern const char brindlePLAYFIELD_ERROR__ATTACH_OUTSIDE[];
extern const char brindlePLAYFIELD_ERROR__ATTACH_TO_OCCUPIED_CELL[];
extern const char brindlePLAYFIELD_ERROR__OCCUPIED_OUTSIDE[];
extern const char brindlePLAYFIELD_ERROR__BLOCK_TYPE_OUTSIDE[];

extern const char brindlePLAYFIELD_KITTEN_SPRITE_PATH[];
extern const char brindlePLAYFIELD_ICE_SPRITE_PATH[];
extern const char brindlePLAYFIELD_KITTEN_VANISHING_SOUND[];
extern const char brindlePLAYFIELD_COLLISION_SOUND[];
extern const char brindlePLAYFIELD_ICE_OR_FROZEN_KITTEN_VANISHING_SOUND[];

const int brindlePLAYFIELD_CELL_SIZE = 24;

// One cell of the grid. The type stays as it was when the block vanishes.
struct brindlePlayfieldCell_struct
{
	bool occupied;
	bool visited;
	brindleBLOCK_TYPE type;
	bool vanishing;
	// The animation running on the cell: one of the two below, or NULL.
	zelplaySprite* vanishingSprite;
	// The cell's own shattering-ice and rescued-kitten animations, made once.
	zelplaySprite* iceVanishing;
	zelplaySprite* kittenVanishing;
};

// The blocks of one column that are falling, kept apart from the cells.
struct brindlePlayfieldColumn_struct
{
	// The row on which the segment's lowest block now stands.
	unsigned char baseRow;
	// present[k]: the segment has a block k rows above its base.
	bool* present;
	brindleBLOCK_TYPE* types;
	// 1 x height tiles; tile (0, k) shows block k.
	zelplayTiledBackground* graphic;
};

// The grid the pieces land in, and the rules of the game. A complete row
// (every cell ice or a frozen kitten) melts: its ice vanishes and its frozen
// kittens thaw where they stand. Five or more kittens joined side by side or
// one above another are rescued. Loose blocks then glide down column by
// column, which can set off more. Update resolves all this over the
// following frames, recording each clearing in the eliminations; while it
// does, the playfield is busy and takes no blocks. Cells are 24 pixels;
// cell (x, y) counts from the bottom-left. Failures are recorded on the
// game-wide error-string queue and thrown; a sound that cannot be loaded is
// only recorded, and stays silent.
class brindlePlayfield
{
public:
	// p_parentTiledBackground is the block tile set; the difficulty levels
	// and the eliminations are used, not owned. Leaves the playfield as
	// Reset does.
	brindlePlayfield(unsigned char p_width, unsigned char p_height, zelplayTiledBackground* p_parentTiledBackground,
		brindle2Difficulty* p_difficulty, brindle2Eliminations* p_eliminations);
	~brindlePlayfield() noexcept(false);

	bool Occupied(unsigned char p_x, unsigned char p_y) const;
	// The block of an occupied cell.
	brindleBLOCK_TYPE BlockType(unsigned char p_x, unsigned char p_y) const;
	// Puts a block into an empty cell while the playfield is idle.
	void Attach(unsigned char p_x, unsigned char p_y, brindleBLOCK_TYPE p_type);

	// One step of the resolution; true while the playfield is busy.
	bool Update(Uint32 p_elapsed);
	bool Busy() const;
	// p_elapsed advances the vanishing animations (0 freezes them).
	void Render(Uint32 p_elapsed);
	// Empties the playfield and fills the current level's random rows.
	void Reset();
	// Empties the playfield: no block, nothing falling or vanishing.
	void Clear();
	// Ends the resolution under way at once, as the frames would end it but
	// silently and without animations: vanishing blocks gone, loose blocks
	// fallen, and every row that melts and group that is rescued on the way
	// recorded in the eliminations. The playfield is idle after it.
	void Settle();

	unsigned char Width() const;
	unsigned char Height() const;
	short BottomLeftX() const;
	short BottomLeftY() const;
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	void EnableSoundEffects();
	void DisableSoundEffects();

private:
	brindlePlayfield(const brindlePlayfield&) = delete;
	brindlePlayfield& operator=(const brindlePlayfield&) = delete;

	void CreateCells();
	void CreateColumns();
	void LoadSounds();
	void Release();

	brindlePlayfieldCell_struct& Cell(int p_x, int p_y);
	const brindlePlayfieldCell_struct& Cell(int p_x, int p_y) const;
	bool IsKitten(int p_x, int p_y) const;
	void Place(int p_x, int p_y, brindleBLOCK_TYPE p_type);
	void Empty(int p_x, int p_y);
	void StartVanishing(int p_x, int p_y, zelplaySprite* p_sprite);
	void PlaySound(Mix_Chunk* p_sound) const;

	void FillRows();
	bool KittenBelowOrLeft(int p_x, int p_y) const;

	// The phases of Update, in order; each returns whether it had work.
	bool UpdateVanishingBlocks();
	bool DropLooseBlocks(Uint32 p_elapsed);
	bool MeltCompleteRows();
	bool RescueKittenGroups();

	bool ColumnDropping(int p_x) const;
	bool AnyColumnDropping() const;
	bool AnyBlockUnsupported() const;
	void DropBlocks(Uint32 p_elapsed);
	// Every falling segment a row down, or landed where it can go no lower;
	// true when one landed.
	bool StepSegmentsDown();
	void EndVanishing();
	void LiftColumn(int p_x);
	void LandColumn(int p_x);
	void ClearColumn(int p_x);

	bool RowComplete(int p_y) const;
	void MeltRow(int p_y);

	void ClearMarks();
	unsigned int CountConnectedKittens(int p_x, int p_y);
	void EliminateConnectedKittens(int p_x, int p_y);

	unsigned char m_width;
	unsigned char m_height;
	brindlePlayfieldCell_struct* m_cells;
	brindlePlayfieldColumn_struct* m_columns;
	zelplayTiledBackground* m_tiledBackground;
	zelplaySprite* m_kittenSprite;
	zelplaySprite* m_iceSprite;
	short m_bottomLeftX;
	short m_bottomLeftY;
	bool m_soundEffects;
	Mix_Chunk* m_kittenVanishingSound;
	Mix_Chunk* m_collisionSound;
	Mix_Chunk* m_iceOrFrozenKittenVanishingSound;
	// Pixels above their base row at which every falling segment is drawn.
	double m_fallOffset;
	bool m_busy;
	brindle2Difficulty* m_difficulty;
	brindle2Eliminations* m_eliminations;
	zelplayTiledBackground* m_parentTiledBackground;
};

#endif
