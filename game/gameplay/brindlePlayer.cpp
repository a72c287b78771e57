// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePlayer.h"

#include "brindle2DataFile.h"
#include "brindle2Difficulty.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Music.h"
#include "brindlePlayerPieceGenerator.h"
#include "brindlePlayfield.h"

#include "zelHighLevelList.h"
#include "zelHighLevelListDefinition.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>

// These error strings are passed to Fail, which records them on the game-wide error queue and does
// not return.
const char brindlePLAYER_ERROR__NULL_PARENT_TILED_BACKGROUND[] = "(brindlePlayer::[constructor]) p_parentTiledBackground == NULL";
const char brindlePLAYER_ERROR__NULL_PIECE_GENERATOR[] = "(brindlePlayer::[constructor]) p_pieceGenerator == NULL";
const char brindlePLAYER_ERROR__NULL_PIECE_OFFSETS[] = "(brindlePlayer::[constructor]) p_pieceOffsets == NULL";
const char brindlePLAYER_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE[] = "(brindlePlayer::[constructor]) p_pieceOffsets[ n ] == NULL";
const char brindlePLAYER_ERROR__NULL_PLAYFIELD[] = "(brindlePlayer::[constructor]) p_playfield == NULL";
const char brindlePLAYER_ERROR__NULL_DIFFICULTY[] = "(brindlePlayer::[constructor]) p_difficulty == NULL";
const char brindlePLAYER_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindlePlayer::InputHighLevelPlayerDefinition) unable to open brindlePLAYER_DEFINITION_PATH";
const char brindlePLAYER_ERROR__EMPTY_DEFINITION[] = "(brindlePlayer::InputHighLevelPlayerDefinition) empty brindlePLAYER_DEFINITION_PATH";

const char brindlePLAYER_DEFINITION_MEMBER__MOVE[] = "move";
const char brindlePLAYER_DEFINITION_MEMBER__ROTATE[] = "rotate";
const char brindlePLAYER_DEFINITION_MEMBER__OPACITY[] = "opacity";
const char brindlePLAYER_DEFINITION_MEMBER__SHADOW_X_OFF[] = "shadow_x_off";
const char brindlePLAYER_DEFINITION_MEMBER__SHADOW_Y_OFF[] = "shadow_y_off";

const char brindlePLAYER_DEFINITION_PATH[] = "player.txt";
const char brindlePLAYER_HLLD_PATH[] = "player.hlld";
const char brindlePLAYER_SHADOW_TILES_PATH[] = "shadow_playfield.txt";
const char brindlePLAYER_COLLISION_SOUND[] = "collision.wav";
const char brindlePLAYER_ACTION_SOUND[] = "action.wav";

namespace
{
	// Tile index written into every cell of a grid before the piece's blocks are placed, so the
	// cells the piece does not cover stay empty.
	const unsigned char EMPTY_TILE = 255;
	// The 7 x 7 grids have the piece's position in their centre tile; the
	// square's 2 x 2 grids in their tile (0, 0).
	const unsigned char GRID_SIZE = 7;
	const int GRID_CENTRE = 3;
	// Shifts a 7 x 7 grid left and down by GRID_CENTRE cells, so that its centre tile lands on the
	// piece's own cell.
	const int GRID_CENTRE_PIXELS = GRID_CENTRE * brindlePLAYFIELD_CELL_SIZE;
	const unsigned char SQUARE_GRID_SIZE = 2;
	// Turns are timed and drawn in degrees: one quarter turn is 90 of them.
	const double QUARTER_TURN = 90.0;

	[[noreturn]] void Fail(const char* p_message)
	{
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), p_message);
	}

	// Wraps a rotation moved by any number of quarter turns, either way, into 0 to
	// brindleNO_OF_ROTATIONS - 1. The second modulo is needed because % keeps the sign of a
	// negative left side. With four rotations, rotation 0 turned by -1 gives (-1 % 4 + 4) % 4 = 3,
	// and rotation 3 turned by +2 gives 5 % 4 = 1.
	int RotationAfter(int p_rotation, int p_quarterTurns)
	{
		return ((p_rotation + p_quarterTurns) % brindleNO_OF_ROTATIONS + brindleNO_OF_ROTATIONS) % brindleNO_OF_ROTATIONS;
	}
}

brindlePlayer::brindlePlayer(zelplayTiledBackground* p_parentTiledBackground, brindlePlayerPieceGenerator* p_pieceGenerator,
	brindle2PieceOffsets* const* p_pieceOffsets, brindlePlayfield* p_playfield, brindle2Difficulty* p_difficulty)
	: m_pieceGrid(NULL), m_squareGrid(NULL), m_shadowGrid(NULL), m_squareShadowGrid(NULL), m_shadowXOffset(0),
	m_shadowYOffset(0), m_x(0), m_y(0), m_dropCountdown(brindlePLAYFIELD_CELL_SIZE), m_moveOffset(0.0), m_moveRate(0.0),
	m_opacity(0.0), m_opacityRate(0.0), m_opaque(false), m_moveDirection(1), m_gameOver(false), m_active(false),
	m_spawnCountdown(0), m_pieceType(brindlePIECE_TYPE__LINE), m_blocks(), m_rotation(0), m_pieceOffsets(),
	m_playfield(p_playfield), m_difficulty(p_difficulty), m_soundEffects(true), m_collisionSound(NULL), m_actionSound(NULL),
	m_animation(brindlePLAYER_ANIMATION__NONE), m_turnDirection(1), m_turnAngle(0.0), m_remainingTurn(0.0),
	m_turnRate(0.0), m_targetRotation(0), m_pieceGenerator(p_pieceGenerator)
{
	// Each pointer is checked before its first use, and Fail does not return, so the members below
	// are only used once all checks have passed.
	if (p_parentTiledBackground == NULL)
		Fail(brindlePLAYER_ERROR__NULL_PARENT_TILED_BACKGROUND);
	if (p_pieceGenerator == NULL)
		Fail(brindlePLAYER_ERROR__NULL_PIECE_GENERATOR);
	if (p_pieceOffsets == NULL)
		Fail(brindlePLAYER_ERROR__NULL_PIECE_OFFSETS);
	// p_pieceOffsets must hold one entry per piece type. Each entry is copied and then checked, so
	// the first NULL entry fails.
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		m_pieceOffsets[piece] = p_pieceOffsets[piece];
		if (m_pieceOffsets[piece] == NULL)
			Fail(brindlePLAYER_ERROR__NULL_PIECE_OFFSETS_OF_A_PIECE);
	}
	if (p_playfield == NULL)
		Fail(brindlePLAYER_ERROR__NULL_PLAYFIELD);
	if (p_difficulty == NULL)
		Fail(brindlePLAYER_ERROR__NULL_DIFFICULTY);
	// Reset reads m_difficulty, which is checked above. The definition is read before the grids
	// are created, so a missing or empty definition fails before anything is allocated.
	InputHighLevelPlayerDefinition();
	Reset();
	// If one grid cannot be made, CreateGrids releases the ones already made and rethrows.
	CreateGrids(p_parentTiledBackground);
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	m_collisionSound = brindle2Music::LoadSoundEffect(brindlePLAYER_COLLISION_SOUND, errorStrings);
	m_actionSound = brindle2Music::LoadSoundEffect(brindlePLAYER_ACTION_SOUND, errorStrings);
}

brindlePlayer::~brindlePlayer() noexcept(false)
{
	Release();
}

// Members are defined from "player.hlld" before the file is read into the list. The move, rotate
// and opacity values are rates: Update multiplies each by p_elapsed.
void brindlePlayer::InputHighLevelPlayerDefinition()
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	brindle2DataFile file(brindlePLAYER_DEFINITION_PATH, errorStrings);
	file.Open(brindlePLAYER_ERROR__UNABLE_TO_OPEN_DEFINITION);
	zelHighLevelList list(errorStrings);
	zelHighLevelListDefinition definition(errorStrings);
	definition.DefineHighLevelList(&list, brindlePLAYER_HLLD_PATH);
	file.ReadOnlyListing(list, brindlePLAYER_ERROR__EMPTY_DEFINITION);

	m_moveRate = list.Double(brindlePLAYER_DEFINITION_MEMBER__MOVE);
	m_turnRate = list.Double(brindlePLAYER_DEFINITION_MEMBER__ROTATE);
	m_opacityRate = list.Double(brindlePLAYER_DEFINITION_MEMBER__OPACITY);
	// The shadow offsets are pixels added to where the piece is drawn, and they are held in a
	// signed char.
	m_shadowXOffset = (signed char)list.Int(brindlePLAYER_DEFINITION_MEMBER__SHADOW_X_OFF);
	m_shadowYOffset = (signed char)list.Int(brindlePLAYER_DEFINITION_MEMBER__SHADOW_Y_OFF);
}

void brindlePlayer::CreateGrids(zelplayTiledBackground* p_parentTiledBackground)
{
	zelStringQueue* errorStrings = brindle2ErrorStrings::ErrorStrings();
	try
	{
		// Both piece grids take their tiles from the block tile set. The shadow grid loads its own
		// tiles from "shadow_playfield.txt", and the square's shadow grid is made as its child.
		m_pieceGrid = new zelplayTiledBackground(p_parentTiledBackground, GRID_SIZE, GRID_SIZE, errorStrings);
		m_squareGrid = new zelplayTiledBackground(p_parentTiledBackground, SQUARE_GRID_SIZE, SQUARE_GRID_SIZE, errorStrings);
		m_shadowGrid = new zelplayTiledBackground(brindlePLAYER_SHADOW_TILES_PATH, GRID_SIZE, GRID_SIZE, errorStrings);
		m_squareShadowGrid = new zelplayTiledBackground(m_shadowGrid, SQUARE_GRID_SIZE, SQUARE_GRID_SIZE, errorStrings);
	}
	catch (const char*)
	{
		// A partly built set of grids must be released here, because a destructor never runs for a
		// constructor that throws.
		Release();
		throw;
	}
}

// Children before their parents; any of them may not exist yet.
void brindlePlayer::Release()
{
	delete m_pieceGrid;
	m_pieceGrid = NULL;
	delete m_squareGrid;
	m_squareGrid = NULL;
	// m_squareShadowGrid is a child of m_shadowGrid, so it is deleted first.
	delete m_squareShadowGrid;
	m_squareShadowGrid = NULL;
	delete m_shadowGrid;
	m_shadowGrid = NULL;
	// When CreateGrids fails during construction, the sounds have not been loaded yet.
	brindle2Music::FreeSoundEffect(m_collisionSound);
	m_collisionSound = NULL;
	brindle2Music::FreeSoundEffect(m_actionSound);
	m_actionSound = NULL;
}

// Also called by the constructor. It leaves the piece and its position alone and only sets whether
// a piece is in play and how long until the next one.
void brindlePlayer::Reset()
{
	m_gameOver = false;
	m_active = false;
	// The delay is read from the difficulty each time, so a new game waits the delay of whatever
	// level is current.
	m_spawnCountdown = m_difficulty->SpawnDelay();
}

// While waiting for a spawn, Update returns before anything else, so a piece spawned this frame is
// not faded, dropped or animated until the next frame.
void brindlePlayer::Update(Uint32 p_elapsed)
{
	if (m_gameOver)
		return;
	if (!m_active)
	{
		// In 64 bits: a frame of any length ends the wait.
		const long long countdown = (long long)m_spawnCountdown - p_elapsed;
		// For example, with 500 left and a frame of 16, the countdown becomes 484. With a frame of
		// 600, the result of -100 is clamped to 0 and the piece spawns.
		m_spawnCountdown = countdown > 0 ? (int)countdown : 0;
		if (m_spawnCountdown == 0)
			SpawnPiece();
		return;
	}

	if (!m_opaque)
	{
		// For example, at a rate of 0.002 the fade reaches 1.0 after 500 of elapsed time. The
		// opacity is then pinned at 1.0, and m_opaque stops any further adding.
		m_opacity += p_elapsed * m_opacityRate;
		if (m_opacity >= 1.0)
		{
			m_opacity = 1.0;
			m_opaque = true;
		}
	}

	// A row at the most, however long the frame: Drop starts the next row afresh.
	m_dropCountdown -= m_difficulty->DropDelay() * p_elapsed;
	// At zero or below, the piece steps a row. Drop(false) plays no step sound, so that sound is
	// kept for steps the player makes.
	if (m_dropCountdown <= 0.0)
		Drop(false);

	if (m_animation == brindlePLAYER_ANIMATION__SLIDING)
	{
		// The slide offset shrinks from a full cell to zero, and PositionPiece draws the piece
		// that far back towards the column it left.
		m_moveOffset -= p_elapsed * m_moveRate;
		if (m_moveOffset <= 0.0)
			m_animation = brindlePLAYER_ANIMATION__NONE;
	}
	else if (m_animation == brindlePLAYER_ANIMATION__TURNING)
	{
		// m_remainingTurn counts the degrees still to turn, and m_turnAngle counts the degrees
		// turned so far, signed by direction. When the remainder runs out, FinishTurn sets the
		// target rotation and the angle is no longer drawn.
		m_remainingTurn -= p_elapsed * m_turnRate;
		if (m_remainingTurn <= 0.0)
			FinishTurn();
		else
			m_turnAngle += p_elapsed * m_turnRate * m_turnDirection;
	}
}

// The piece starts transparent and fades in through Update. Setting m_dropCountdown to a full cell
// draws the piece one row above its position, and it then glides down.
void brindlePlayer::SpawnPiece()
{
	m_opacity = 0.0;
	m_opaque = false;
	m_animation = brindlePLAYER_ANIMATION__NONE;
	m_active = true;
	// Asked before the piece is retrieved: they are the ready piece's.
	m_x = m_pieceGenerator->SpawnX();
	m_y = m_pieceGenerator->SpawnY();
	m_pieceGenerator->RetrievePiece(&m_pieceType, m_blocks);
	// Every piece enters in rotation 0, which is the rotation the generator's spawn check tests.
	m_rotation = 0;
	m_dropCountdown = brindlePLAYFIELD_CELL_SIZE;
}

// Playing is false both while waiting for a spawn and after the game ends, and every player action
// checks it first.
bool brindlePlayer::Playing() const
{
	return !m_gameOver && m_active;
}

void brindlePlayer::Move(int p_direction)
{
	if (!Playing())
		return;
	// A move during a turn first completes the turn, so the collision test uses the rotation the
	// piece is turning to. A move during a slide simply starts a new slide from a full cell.
	FinishTurn();
	// Blocks above the playfield's top do not stop a move.
	const Collision_struct collision = Collision(p_direction, 0, m_rotation);
	if (!collision.overlap && !collision.outsideSides)
	{
		m_x = (unsigned char)(m_x + p_direction);
		m_animation = brindlePLAYER_ANIMATION__SLIDING;
		m_moveDirection = p_direction;
		m_moveOffset = brindlePLAYFIELD_CELL_SIZE;
		PlaySound(m_actionSound);
	}
	else
	{
		// A refused move also cancels any slide under way, so the piece snaps to its column.
		m_animation = brindlePLAYER_ANIMATION__NONE;
		PlaySound(m_collisionSound);
	}
}

// p_stepSound only chooses whether a successful step makes a sound. A landing plays the collision
// sound either way.
void brindlePlayer::Drop(bool p_stepSound)
{
	if (!Playing())
		return;
	// Any slide or turn is settled first, so the test below uses the column and rotation the piece
	// is heading for.
	EndSlide();
	FinishTurn();
	const Collision_struct collision = Collision(0, -1, m_rotation);
	// Only the row changes, so an overlap or falling below row 0 are the only things that can
	// block the step.
	if (collision.overlap || collision.belowFloor)
	{
		// A countdown of zero draws the piece exactly on its row. After a landing that ends the
		// game, the piece stays active and is still drawn there.
		m_dropCountdown = 0.0;
		Land();
		PlaySound(m_collisionSound);
		return;
	}
	// After --m_y, a full cell of countdown draws the piece at the same height as before the step,
	// and it glides down from there.
	m_dropCountdown = brindlePLAYFIELD_CELL_SIZE;
	--m_y;
	if (p_stepSound)
		PlaySound(m_actionSound);
}

// Each Drop either lowers m_y or lands. A landing clears m_active or sets m_gameOver, and either
// one ends the loop.
void brindlePlayer::HardDrop()
{
	while (Playing())
		Drop(false);
}

// A piece resting with a block at the top row or above ends the game, and
// the playfield is left as it was.
void brindlePlayer::Land()
{
	signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
	signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	// Land is called only from Drop, after its FinishTurn, so no turn is under way and m_rotation
	// is the final rotation.
	Offsets(m_rotation, x, y);
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		if (m_y + y[block] >= m_playfield->Height())
		{
			m_gameOver = true;
			// The last piece stays on screen; a fade cut short would leave it ghostly.
			m_opacity = 1.0;
			m_opaque = true;
			return;
		}
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		m_playfield->Attach((unsigned char)(m_x + x[block]), (unsigned char)(m_y + y[block]), m_blocks[block]);
	m_active = false;
	// The next piece waits the current level's spawn delay, read afresh from the difficulty.
	m_spawnCountdown = m_difficulty->SpawnDelay();
}

// Collision returns at the first overlapping block, so the outside flags may not account for the
// blocks after it; every caller tests overlap. A block outside the playfield is never passed to
// Occupied. For example, m_x 0, p_dx -1 and a block offset of 0 give column -1, which sets
// outsideSides and skips Occupied.
brindlePlayer::Collision_struct brindlePlayer::Collision(int p_dx, int p_dy, int p_rotation) const
{
	Collision_struct collision = { false, false, false, false };
	signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
	signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	Offsets(p_rotation, x, y);
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
	{
		const int column = m_x + p_dx + x[block];
		const int row = m_y + p_dy + y[block];
		bool outside = false;
		if (column < 0 || column >= m_playfield->Width())
			collision.outsideSides = outside = true;
		if (row < 0)
			collision.belowFloor = outside = true;
		else if (row >= m_playfield->Height())
			collision.aboveTop = outside = true;
		if (!outside && m_playfield->Occupied((unsigned char)column, (unsigned char)row))
		{
			collision.overlap = true;
			return collision;
		}
	}
	return collision;
}

bool brindlePlayer::Fits(int p_rotation) const
{
	const Collision_struct collision = Collision(0, 0, p_rotation);
	return !collision.overlap && !collision.outsideSides && !collision.belowFloor;
}

// A quarter turn, else a half turn, else three quarters, the same way round
// (p_direction +1 clockwise, -1 anticlockwise); the rotation itself when
// none fits.
int brindlePlayer::FittingRotation(int p_direction) const
{
	// With four rotations, turning clockwise from rotation 3 tries the candidates 0, 1 and 2 in
	// that order; turning anticlockwise tries 2, 1 and 0.
	for (int quarterTurns = 1; quarterTurns < brindleNO_OF_ROTATIONS; ++quarterTurns)
	{
		const int candidate = RotationAfter(m_rotation, p_direction * quarterTurns);
		if (Fits(candidate))
			return candidate;
	}
	return m_rotation;
}

void brindlePlayer::RotateClockwise()
{
	Rotate(1);
}

void brindlePlayer::RotateAnticlockwise()
{
	Rotate(-1);
}

void brindlePlayer::Rotate(int p_direction)
{
	if (!Playing())
		return;
	// A new turn starts from a settled piece: the slide is dropped, and any running turn jumps to
	// its target, which becomes the rotation the new turn starts from.
	EndSlide();
	FinishTurn();
	const int target = FittingRotation(p_direction);
	// When no rotation fits, nothing changes and no sound plays.
	if (target != m_rotation)
		StartTurn(target, p_direction);
}

// The rotation changes when the turn ends; until then the piece is drawn
// turning from the rotation it had.
void brindlePlayer::StartTurn(int p_target, int p_direction)
{
	m_animation = brindlePLAYER_ANIMATION__TURNING;
	m_targetRotation = p_target;
	m_turnAngle = 0.0;
	m_turnDirection = p_direction;
	// The quarter turns from the rotation to the target, the way it turns.
	m_remainingTurn = RotationAfter(0, (p_target - m_rotation) * p_direction) * QUARTER_TURN;
	PlaySound(m_actionSound);
}

// The slide offset is left as it was, but it is only drawn while the animation is SLIDING.
void brindlePlayer::EndSlide()
{
	if (m_animation == brindlePLAYER_ANIMATION__SLIDING)
		m_animation = brindlePLAYER_ANIMATION__NONE;
}

// The turn angle is left as it was; StartTurn resets it, and it is only drawn while the animation
// is TURNING.
void brindlePlayer::FinishTurn()
{
	if (m_animation != brindlePLAYER_ANIMATION__TURNING)
		return;
	m_rotation = m_targetRotation;
	m_animation = brindlePLAYER_ANIMATION__NONE;
}

// p_x and p_y each need room for brindleNO_OF_BLOCKS_IN_A_PIECE offsets.
void brindlePlayer::Offsets(int p_rotation, signed char* p_x, signed char* p_y) const
{
	m_pieceOffsets[m_pieceType]->PieceOffsets((unsigned char)p_rotation, p_x, p_y);
}

// Disabling sound effects only silences this player's sounds; all game logic runs the same.
void brindlePlayer::PlaySound(Mix_Chunk* p_sound) const
{
	if (m_soundEffects)
		brindle2Music::PlaySoundEffect(p_sound);
}

bool brindlePlayer::IsGameOver() const
{
	return m_gameOver;
}

bool brindlePlayer::Active() const
{
	return m_active;
}

brindlePIECE_TYPE brindlePlayer::PieceType() const
{
	return m_pieceType;
}

unsigned char brindlePlayer::X() const
{
	return m_x;
}

unsigned char brindlePlayer::Y() const
{
	return m_y;
}

int brindlePlayer::Rotation() const
{
	return m_rotation;
}

// The saved rotation is the target of any turn under way, which matches Piece(p_piece) restoring
// the piece with no turn running.
brindlePlayerPiece_struct brindlePlayer::Piece() const
{
	brindlePlayerPiece_struct piece;
	piece.active = m_active;
	piece.spawnCountdown = m_spawnCountdown;
	piece.piece.type = m_pieceType;
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		piece.piece.blocks[block] = m_blocks[block];
	piece.x = m_x;
	piece.y = m_y;
	piece.rotation = m_animation == brindlePLAYER_ANIMATION__TURNING ? m_targetRotation : m_rotation;
	piece.dropCountdown = m_dropCountdown;
	return piece;
}

void brindlePlayer::Piece(const brindlePlayerPiece_struct& p_piece)
{
	m_gameOver = false;
	m_active = p_piece.active;
	m_spawnCountdown = p_piece.spawnCountdown;
	m_pieceType = p_piece.piece.type;
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
		m_blocks[block] = p_piece.piece.blocks[block];
	m_x = p_piece.x;
	m_y = p_piece.y;
	m_rotation = p_piece.rotation;
	// The saved countdown is kept, so the restored piece is drawn at the same height above its row
	// as when it was saved.
	m_dropCountdown = p_piece.dropCountdown;
	m_animation = brindlePLAYER_ANIMATION__NONE;
	// A restored piece is shown fully opaque, without the spawn fade.
	m_opacity = 1.0;
	m_opaque = true;
}

// Both grids are filled every time, but RenderGrids draws only the one that matches the piece
// type.
void brindlePlayer::PositionPiece(zelplayTiledBackground* p_grid, zelplayTiledBackground* p_squareGrid, int p_xOffset, int p_yOffset)
{
	signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
	signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
	Offsets(m_rotation, x, y);
	p_grid->Tiles(EMPTY_TILE);
	p_squareGrid->Tiles(EMPTY_TILE);
	for (int block = 0; block < brindleNO_OF_BLOCKS_IN_A_PIECE; ++block)
	{
		const unsigned char tile = (unsigned char)m_blocks[block];
		// Offsets are shifted by GRID_CENTRE, so they must lie within -GRID_CENTRE to GRID_CENTRE
		// to fall inside the 7 x 7 grid. The square's offsets are used unshifted, so they must be
		// 0 or 1 for its 2 x 2 grid.
		p_grid->Tile((unsigned char)(x[block] + GRID_CENTRE), (unsigned char)(y[block] + GRID_CENTRE), tile);
		if (m_pieceType == brindlePIECE_TYPE__SQUARE)
			p_squareGrid->Tile((unsigned char)x[block], (unsigned char)y[block], tile);
	}

	// Drawn where the piece came from, gliding to its cell as the slide and
	// the row's countdown run out.
	int left = brindlePLAYFIELD_CELL_SIZE * m_x + m_playfield->BottomLeftX() + p_xOffset;
	// For example, when moving right, an m_moveDirection of +1 and an m_moveOffset of a full cell
	// draw the piece one cell to the left, on the column it left. As the offset falls to 0, the
	// piece reaches its own column.
	if (m_animation == brindlePLAYER_ANIMATION__SLIDING)
		left -= m_moveDirection * (int)m_moveOffset;
	const int bottom = brindlePLAYFIELD_CELL_SIZE * m_y + m_playfield->BottomLeftY() + p_yOffset + (int)m_dropCountdown;
	// The 7 x 7 grid's corner is moved GRID_CENTRE_PIXELS left and down so its centre tile covers
	// the piece's cell. The square's grid already has its tile (0, 0) on that cell.
	p_grid->BottomLeftX((short)(left - GRID_CENTRE_PIXELS));
	p_grid->BottomLeftY((short)(bottom - GRID_CENTRE_PIXELS));
	p_squareGrid->BottomLeftX((short)left);
	p_squareGrid->BottomLeftY((short)bottom);

	// Both grids turn about their centres: the piece's cell, or the middle of the square.
	if (m_animation == brindlePLAYER_ANIMATION__TURNING)
	{
		p_grid->EnableRotation__DisableWrapping();
		p_grid->AngleOfRotation((float)m_turnAngle);
		p_squareGrid->EnableRotation__DisableWrapping();
		p_squareGrid->AngleOfRotation((float)m_turnAngle);
	}
	else
	{
		p_grid->DisableRotation();
		p_squareGrid->DisableRotation();
	}
}

void brindlePlayer::RenderGrids(zelplayTiledBackground* p_grid, zelplayTiledBackground* p_squareGrid, int p_xOffset, int p_yOffset)
{
	// Nothing is drawn while waiting for a spawn. After the game ends, the piece stays active and
	// is still drawn.
	if (!m_active)
		return;
	PositionPiece(p_grid, p_squareGrid, p_xOffset, p_yOffset);
	// Alpha is set only while the piece is fading. It is set back to 1 afterwards so that whatever
	// is drawn next is not faded.
	if (!m_opaque)
		glColor4f(1.0f, 1.0f, 1.0f, (float)m_opacity);
	if (m_pieceType == brindlePIECE_TYPE__SQUARE)
		p_squareGrid->Render(0, 0);
	else
		p_grid->Render(0, 0);
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void brindlePlayer::Render()
{
	RenderGrids(m_pieceGrid, m_squareGrid, 0, 0);
}

// The shadow is drawn with its own tiles, shifted from the piece by the offsets read from the
// definition.
void brindlePlayer::RenderShadow()
{
	RenderGrids(m_shadowGrid, m_squareShadowGrid, m_shadowXOffset, m_shadowYOffset);
}

// Sound effects are on from construction.
void brindlePlayer::EnableSoundEffects()
{
	m_soundEffects = true;
}

void brindlePlayer::DisableSoundEffects()
{
	m_soundEffects = false;
}
