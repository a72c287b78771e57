// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Snowflakes.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"
#include "zelplayMaths.h"
#include "zelplaySprite.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <new>

const char brindle2SNOWFLAKES_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2Snowflakes::[constructor]) unable to open the definition of the snowflakes";
const char brindle2SNOWFLAKES_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2Snowflakes::[constructor]) the definition of the snowflakes does not contain the members necessary to define the snowflakes";
const char brindle2SNOWFLAKES_ERROR__MIN_VELOCITY_NOT_BELOW_MAX_VELOCITY[] = "(brindle2Snowflakes::[constructor] the definition of the snowflakes is malformed, the min. velocity per tick of a snowflake is >= the max. velocity per tick";
const char brindle2SNOWFLAKES_ERROR__MIN_SCALE_NOT_BELOW_MAX_SCALE[] = "(brindle2Snowflakes::[constructor] the definition of the snowflakes is malformed, the min. scale of a snowflake is >= the max. scale";
const char brindle2SNOWFLAKES_ERROR__NOT_ENOUGH_MEMORY[] = "(brindle2Snowflakes::[constructor]) not enough memory for the snowflakes of the definition";
const char brindle2SNOWFLAKES_ERROR__IMPOSSIBLE_CORNER[] = "(brindle2Snowflakes::BottomLeft{...}/TopRight{...}) tried to set a corner to an impossible coordinate (i.e., the top-right corner <= the bottom-left corner)";

const char brindle2SNOWFLAKES_DEFINITION_MEMBER__SNOWFLAKES[] = "snowflakes";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__FADE[] = "fade";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__ROTATE[] = "rotate";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_VELOCITY[] = "min_velocity";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_VELOCITY[] = "max_velocity";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SPAWN[] = "min_spawn";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SPAWN[] = "max_spawn";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SCALE[] = "min_scale";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SCALE[] = "max_scale";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION_DELAY[] = "direction_delay";
const char brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION[] = "direction";

const char brindle2SNOWFLAKES_DEFINITION_FILE[] = "snowflakes.txt";
const char brindle2SNOWFLAKES_SPRITE_FILE[] = "snowflake_sprite.txt";

namespace
{
	// A value in [low, high) from the game's one generator, in hundredths.
	double RandomFraction(double p_low, double p_high)
	{
		// random() % 100 takes 0 to 99, so the result runs from low up to low + 0.99 × (high −
		// low). For example, (2, 4) gives 2.00 to 3.98 in steps of 0.02, and high itself never
		// comes.
		const long v = random() % 100;
		return (p_high - p_low) / 100.0 * v + p_low;
	}
}

// The corners start at (0, 0) and (1, 1), so each setter's check against the opposite corner
// already holds. The spawn countdown starts at 0, so the first Update spawns a flake at once.
brindle2Snowflakes::brindle2Snowflakes(zelStringQueue* p_errorStrings)
	: m_noOfSnowflakes(0), m_snowflakes(NULL), m_left(0), m_bottom(0), m_right(1), m_top(1),
	m_fade(0.0), m_rotate(0.0), m_minVelocity(0.0), m_maxVelocity(0.0), m_minScale(0.0), m_maxScale(0.0),
	m_direction(0.0), m_spawnCountdown(0), m_minSpawn(0), m_maxSpawn(0), m_directionDelay(0),
	m_snowflakeSprite(NULL), m_errorStrings(p_errorStrings)
{
	// ReadDefinition runs before anything is allocated, so if it fails there is nothing to free.
	ReadDefinition();
	m_snowflakeSprite = new zelplaySprite(brindle2SNOWFLAKES_SPRITE_FILE, m_errorStrings);
	try
	{
		CreatePool();
	}
	catch (const char*)
	{
		delete m_snowflakeSprite;
		throw;
	}
}

// The pool's sprites, made from m_snowflakeSprite, are deleted before it.
brindle2Snowflakes::~brindle2Snowflakes()
{
	DestroyPool();
	delete m_snowflakeSprite;
}

// The snowflake count is read as 1 to 255, which fits the unsigned char it is stored in. Each pair
// of minimum and maximum must be strictly ordered; file.Fail refuses it otherwise, so equal values
// are refused too.
void brindle2Snowflakes::ReadDefinition()
{
	brindle2DataFile file(brindle2SNOWFLAKES_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2SNOWFLAKES_ERROR__UNABLE_TO_OPEN_DEFINITION);
	zelHighLevelList list(m_errorStrings);
	brindle2DataFile::DefineInt(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__SNOWFLAKES, 1, 255);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__FADE);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__ROTATE);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_VELOCITY);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_VELOCITY);
	brindle2DataFile::DefineInt(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SPAWN, 0, 65535);
	brindle2DataFile::DefineInt(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SPAWN, 0, 65535);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SCALE);
	brindle2DataFile::DefinePositiveDouble(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SCALE);
	brindle2DataFile::DefineInt(list, brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION_DELAY, 0, 65535);
	// The direction gets its range by hand because it is half-open, [0, 360); none of the DataFile
	// helpers used here give that.
	list.NewMember(brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION, zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, 0.0);
	list.SetDoubleMemberRange(brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION, zelHLL_MEMBER_RANGE__LESS, 360.0);
	file.ReadOnlyListing(list, brindle2SNOWFLAKES_ERROR__INCOMPLETE_DEFINITION);
	m_noOfSnowflakes = (unsigned char)list.Int(brindle2SNOWFLAKES_DEFINITION_MEMBER__SNOWFLAKES);
	m_fade = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__FADE);
	m_rotate = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__ROTATE);
	m_minVelocity = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_VELOCITY);
	m_maxVelocity = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_VELOCITY);
	if (m_minVelocity >= m_maxVelocity)
		file.Fail(brindle2SNOWFLAKES_ERROR__MIN_VELOCITY_NOT_BELOW_MAX_VELOCITY);
	m_minScale = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SCALE);
	m_maxScale = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SCALE);
	if (m_minScale >= m_maxScale)
		file.Fail(brindle2SNOWFLAKES_ERROR__MIN_SCALE_NOT_BELOW_MAX_SCALE);
	m_minSpawn = (unsigned short)list.Int(brindle2SNOWFLAKES_DEFINITION_MEMBER__MIN_SPAWN);
	m_maxSpawn = (unsigned short)list.Int(brindle2SNOWFLAKES_DEFINITION_MEMBER__MAX_SPAWN);
	m_directionDelay = (unsigned short)list.Int(brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION_DELAY);
	m_direction = list.Double(brindle2SNOWFLAKES_DEFINITION_MEMBER__DIRECTION);
}

// The () value-initialises the array, so every flake starts inactive with a NULL sprite. If a copy
// fails partway through, DestroyPool deletes the sprites made so far and deletes NULL for the
// rest.
void brindle2Snowflakes::CreatePool()
{
	m_snowflakes = new (std::nothrow) brindle2Snowflake_struct[m_noOfSnowflakes]();
	if (m_snowflakes == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2SNOWFLAKES_ERROR__NOT_ENOUGH_MEMORY, brindle2SNOWFLAKES_DEFINITION_FILE);
	for (unsigned int i = 0; i < m_noOfSnowflakes; ++i)
	{
		try
		{
			m_snowflakes[i].sprite = new zelplaySprite(m_snowflakeSprite, m_errorStrings);
		}
		catch (const char*)
		{
			DestroyPool();
			throw;
		}
	}
}

// Resetting to NULL makes a second call do nothing.
void brindle2Snowflakes::DestroyPool()
{
	if (m_snowflakes == NULL)
		return;
	for (unsigned int i = 0; i < m_noOfSnowflakes; ++i)
		delete m_snowflakes[i].sprite;
	delete[] m_snowflakes;
	m_snowflakes = NULL;
}

// The first inactive flake is taken. When every flake is active, no flake appears, and Update
// still restarts the countdown.
void brindle2Snowflakes::SpawnSnowflake()
{
	brindle2Snowflake_struct* snowflake = NULL;
	for (unsigned int i = 0; i < m_noOfSnowflakes && snowflake == NULL; ++i)
		if (!m_snowflakes[i].active)
			snowflake = &m_snowflakes[i];
	if (snowflake == NULL)
		return;

	snowflake->active = true;
	zelplaySprite* sprite = snowflake->sprite;
	sprite->Reset();
	sprite->EnableRotation();
	sprite->EnableHScaling();
	sprite->EnableVScaling();
	// Scaled about the centre, so that flakes of every size turn in place.
	sprite->EnableCompensationForHScaling();
	sprite->EnableCompensationForVScaling();
	// The same factor on both axes keeps the flake's shape.
	const float scale = (float)RandomFraction(m_minScale, m_maxScale);
	sprite->HScale(scale);
	sprite->VScale(scale);

	snowflake->y = m_top;
	// The flake starts on the top edge with its whole unscaled width inside the area. For example,
	// left 0, right 640 and a width of 32 give RandomFraction(0, 608), which is 0 to 601.92, so x
	// is 0 to 601.
	snowflake->x = m_left + (int)RandomFraction(0.0, m_right - m_left - m_snowflakeSprite->WidthInPixels());
	RandomVelocity(*snowflake);
	// Values 50 to 99 turn the flake one way and 0 to 49 the other, so the odds are even.
	snowflake->rotationDirection = random() % 100 > 49 ? -1 : 1;
	snowflake->directionCountdown = m_directionDelay;
	snowflake->fading = false;
	snowflake->opacity = 1.0;
}

void brindle2Snowflakes::RandomVelocity(brindle2Snowflake_struct& p_snowflake)
{
	zelplayMaths maths;
	const double speed = RandomFraction(m_minVelocity, m_maxVelocity);
	// A fan of the spread's width centred on straight down (180 degrees).
	const double angle = RandomFraction(0.0, m_direction) + (360.0 - m_direction) / 2.0;
	p_snowflake.xVelocity = maths.XComponentOfVector(angle, speed);
	p_snowflake.yVelocity = maths.YComponentOfVector(angle, speed);
}

void brindle2Snowflakes::Update(Uint32 p_elapsed)
{
	const int elapsed = (int)p_elapsed;
	// At most one flake spawns per call. The next wait is drawn from [min_spawn, max_spawn); when
	// both are 0 it is 0, so a flake is tried on every call.
	m_spawnCountdown -= elapsed;
	if (m_spawnCountdown <= 0)
	{
		SpawnSnowflake();
		m_spawnCountdown = (unsigned short)(int)RandomFraction(m_minSpawn, m_maxSpawn);
	}

	const unsigned short width = m_snowflakeSprite->WidthInPixels();
	for (unsigned int i = 0; i < m_noOfSnowflakes; ++i)
	{
		brindle2Snowflake_struct& snowflake = m_snowflakes[i];
		if (!snowflake.active)
			continue;
		zelplaySprite* sprite = snowflake.sprite;

		// The angle advances by elapsed × rotate in the flake's own direction and is brought back
		// into [0, 360) once. For example, 350 plus 20 becomes 10.
		float angle = (float)(sprite->AngleOfRotation() + elapsed * m_rotate * snowflake.rotationDirection);
		if (angle >= 360.0f)
			angle -= 360.0f;
		else if (angle < 0.0f)
			angle += 360.0f;
		sprite->AngleOfRotation(angle);

		// A fading flake keeps the last velocity it was given.
		if (!snowflake.fading)
		{
			snowflake.directionCountdown -= elapsed;
			if (snowflake.directionCountdown <= 0)
			{
				snowflake.directionCountdown = m_directionDelay;
				RandomVelocity(snowflake);
			}
		}

		// The position is kept in double so that small steps add up; the sprite is given the
		// truncated values.
		snowflake.x += elapsed * snowflake.xVelocity;
		snowflake.y += elapsed * snowflake.yVelocity;
		sprite->BottomLeftX((short)snowflake.x);
		sprite->BottomLeftY((short)snowflake.y);

		// The opacity starts at 1.0, so with fade 0.002 a flake vanishes 500 ticks after it starts
		// fading. It keeps moving while it fades. A flake starts fading once it passes the left
		// edge, reaches the right edge with its width, or falls below the bottom.
		if (snowflake.fading)
		{
			snowflake.opacity -= elapsed * m_fade;
			if (snowflake.opacity <= 0.0)
				snowflake.active = false;
		}
		else if (snowflake.x < m_left || snowflake.x + width >= m_right || snowflake.y < m_bottom)
			snowflake.fading = true;
	}
}

// The alpha of the current OpenGL colour is set to the opacity only for a fading flake. It is put
// back to opaque white afterwards, so the next flake and later drawing are not dimmed.
void brindle2Snowflakes::Render()
{
	for (unsigned int i = 0; i < m_noOfSnowflakes; ++i)
	{
		const brindle2Snowflake_struct& snowflake = m_snowflakes[i];
		if (!snowflake.active)
			continue;
		if (snowflake.fading)
			glColor4f(1.0f, 1.0f, 1.0f, (float)snowflake.opacity);
		// No time passes here: a flake keeps the frame it was given.
		snowflake.sprite->Render(0);
		if (snowflake.fading)
			glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	}
}

// Every corner setter refuses with this one message.
void brindle2Snowflakes::RefuseCorner()
{
	brindle2ErrorStrings::Fail(m_errorStrings, brindle2SNOWFLAKES_ERROR__IMPOSSIBLE_CORNER);
}

// Each corner is checked against the opposite one, so the order of the calls matters. For example,
// to move an area spanning 0 to 100 to 200 to 300, call TopRightX(300) first, because
// BottomLeftX(200) is refused while the right edge is still at 100.
void brindle2Snowflakes::BottomLeftX(short p_x)
{
	if (!(p_x < m_right))
		RefuseCorner();
	m_left = p_x;
}

void brindle2Snowflakes::BottomLeftY(short p_y)
{
	if (!(p_y < m_top))
		RefuseCorner();
	m_bottom = p_y;
}

void brindle2Snowflakes::TopRightX(short p_x)
{
	if (!(p_x > m_left))
		RefuseCorner();
	m_right = p_x;
}

void brindle2Snowflakes::TopRightY(short p_y)
{
	if (!(p_y > m_bottom))
		RefuseCorner();
	m_top = p_y;
}

// The corners as last accepted; before any setter is called, they are (0, 0) and (1, 1).
short brindle2Snowflakes::BottomLeftX() const
{
	return m_left;
}

short brindle2Snowflakes::BottomLeftY() const
{
	return m_bottom;
}

short brindle2Snowflakes::TopRightX() const
{
	return m_right;
}

short brindle2Snowflakes::TopRightY() const
{
	return m_top;
}
