// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PLAYER_H
#define BRINDLE_PLAYER_H

#include "brindle2PieceOffsets.h"
#include "brindleBlockType.h"
#include "brindlePlayerPieceGenerator.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

class zelplayTiledBackground;
class brindle2Difficulty;
class brindlePlayfield;

extern const char brindlePLAYER_ERROR__NULL_PARENT_TILED_BACKGROUND[];
extern const char brindlePLAYER_ERROR__NULL_PIECE_GENERATOR[];
extern const char brindlePLAYER_ERROR__NULL_PIECE_OFFSETS[];
extern const char brindlePLAYER_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE[];
extern const char brindlePLAYER_ERROR__NULL_PLAYFIELD[];
extern const char brindlePLAYER_ERROR__NULL_DIFFICULTY[];
extern const char brindlePLAYER_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindlePLAYER_ERROR__EMPTY_DEFINITION[];

extern const char brindlePLAYER_DEFINITION_MEMBER__MOVE[];
extern const char brindlePLAYER_DEFINITION_MEMBER__ROTATE[];
extern const char brindlePLAYER_DEFINITION_MEMBER__OPACITY[];
extern const char brindlePLAYER_DEFINITION_MEMBER__SHADOW_X_OFF[];
extern const char brindlePLAYER_DEFINITION_MEMBER__SHADOW_Y_OFF[];

extern const char brindlePLAYER_DEFINITION_PATH[];
extern const char brindlePLAYER_HLLD_PATH[];
extern const char brindlePLAYER_SHADOW_TILES_PATH[];
extern const char brindlePLAYER_COLLISION_SOUND[];
extern const char brindlePLAYER_ACTION_SOUND[];

enum brindlePLAYER_ANIMATION
{
	brindlePLAYER_ANIMATION__NONE = 0,
	brindlePLAYER_ANIMATION__SLIDING = 1,
	brindlePLAYER_ANIMATION__TURNING = 2
};

// The player's piece between two frames, as a saved game keeps it.
struct brindlePlayerPiece_struct
{
	// A piece is in play; else the next one enters after spawnCountdown
	// milliseconds, and the fields of the piece mean nothing.
	bool active;
	int spawnCountdown;
	brindleDealtPiece_struct piece;
	unsigned char x;
	unsigned char y;
	// 0 to 3; a turn under way counts as done.
	int rotation;
	// Pixels above its row at which the piece is drawn, 24 down to 0.
	double dropCountdown;
};

// The falling piece under the player's control. After the current level's
// spawn delay it takes the next piece from the generator, above the
// playfield, and lets it descend a row at a time at the level's speed; the
// player slides it a column, turns it (a half turn, or three quarters, when
// a quarter does not fit), steps it down or drops it. When it can go no
// lower its blocks are attached to the playfield; a piece that comes to rest
// with a block on the playfield's top row or above ends the game.
//
// Every step is animated from the row, column or rotation the piece left,
// and a new piece fades in; a shadow is drawn at an offset beneath it.
// "action.wav" sounds for every move, turn and step the player makes,
// "collision.wav" for a refused move and every landing.
//
// Reads "player.txt" (members defined by "player.hlld"), the shadow tiles
// "shadow_playfield.txt" and the two sounds from the working directory.
// Failures are recorded on the game-wide error-string queue and thrown; a
// sound that cannot be loaded is only recorded, and stays silent.
class brindlePlayer
{
public:
	// p_parentTiledBackground is the block tile set; p_pieceOffsets holds
	// the seven shapes, indexed by piece type. Everything given is used, not
	// owned. No piece is in play until the first spawn delay has passed.
	brindlePlayer(zelplayTiledBackground* p_parentTiledBackground, brindlePlayerPieceGenerator* p_pieceGenerator,
		brindle2PieceOffsets* const* p_pieceOffsets, brindlePlayfield* p_playfield, brindle2Difficulty* p_difficulty);
	~brindlePlayer() noexcept(false);

	// A new game: no piece, the current level's spawn delay to wait.
	void Reset();
	// The spawn delay, the fade, the descent and the animations; called only
	// while the playfield is idle.
	void Update(Uint32 p_elapsed);

	// p_direction -1 left, +1 right.
	void Move(int p_direction);
	// One row down, or a landing where the piece can go no lower.
	void Drop(bool p_stepSound);
	// All the way down; the piece lands within the call.
	void HardDrop();
	void RotateClockwise();
	void RotateAnticlockwise();

	bool IsGameOver() const;
	// The piece in play and where it stands.
	bool Active() const;
	brindlePIECE_TYPE PieceType() const;
	unsigned char X() const;
	unsigned char Y() const;
	int Rotation() const;
	// The piece as a saved game keeps it. Set, it goes on from there: no
	// slide or turn under way, faded in, the game not over.
	brindlePlayerPiece_struct Piece() const;
	void Piece(const brindlePlayerPiece_struct& p_piece);

	// The shadow goes beneath the playfield's blocks, the piece above them.
	void Render();
	void RenderShadow();

	void EnableSoundEffects();
	void DisableSoundEffects();

private:
	brindlePlayer(const brindlePlayer&) = delete;
	brindlePlayer& operator=(const brindlePlayer&) = delete;

	// Where the piece, displaced, would stand against the playfield.
	struct Collision_struct
	{
		bool overlap;
		bool outsideSides;
		bool belowFloor;
		bool aboveTop;
	};

	void InputHighLevelPlayerDefinition();
	void CreateGrids(zelplayTiledBackground* p_parentTiledBackground);
	void Release();

	void SpawnPiece();
	void Land();
	Collision_struct Collision(int p_dx, int p_dy, int p_rotation) const;
	// Whether the piece would fit in p_rotation where it stands; blocks above
	// the playfield's top are allowed.
	bool Fits(int p_rotation) const;
	int FittingRotation(int p_direction) const;
	void Rotate(int p_direction);
	void StartTurn(int p_target, int p_direction);
	void EndSlide();
	// A running turn ends at once in its target rotation.
	void FinishTurn();
	void Offsets(int p_rotation, signed char* p_x, signed char* p_y) const;
	bool Playing() const;
	void PlaySound(Mix_Chunk* p_sound) const;

	// The piece's blocks in the grids, which stand where the piece is drawn
	// (shifted by the offsets, for the shadow).
	void PositionPiece(zelplayTiledBackground* p_grid, zelplayTiledBackground* p_squareGrid, int p_xOffset, int p_yOffset);
	void RenderGrids(zelplayTiledBackground* p_grid, zelplayTiledBackground* p_squareGrid, int p_xOffset, int p_yOffset);

	zelplayTiledBackground* m_pieceGrid;
	zelplayTiledBackground* m_squareGrid;
	zelplayTiledBackground* m_shadowGrid;
	zelplayTiledBackground* m_squareShadowGrid;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	unsigned char m_x;
	unsigned char m_y;
	double m_dropCountdown;
	double m_moveOffset;
	double m_moveRate;
	double m_opacity;
	double m_opacityRate;
	bool m_opaque;
	int m_moveDirection;
	bool m_gameOver;
	bool m_active;
	int m_spawnCountdown;
	brindlePIECE_TYPE m_pieceType;
	brindleBLOCK_TYPE m_blocks[brindleNO_OF_BLOCKS_IN_A_PIECE];
	int m_rotation;
	brindle2PieceOffsets* m_pieceOffsets[brindleNO_OF_PIECE_TYPES];
	brindlePlayfield* m_playfield;
	brindle2Difficulty* m_difficulty;
	bool m_soundEffects;
	Mix_Chunk* m_collisionSound;
	Mix_Chunk* m_actionSound;
	brindlePLAYER_ANIMATION m_animation;
	int m_turnDirection;
	double m_turnAngle;
	double m_remainingTurn;
	double m_turnRate;
	int m_targetRotation;
	brindlePlayerPieceGenerator* m_pieceGenerator;
};

#endif
