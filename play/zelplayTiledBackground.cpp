// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayTiledBackground.h"

#include "zel2DTexture.h"
#include "zelNo2String.h"
#include "zelStringConcatenation.h"
#include "zelStringQueue.h"
#include "zelplayPadding.h"
#include "zelplayTileAtlas.h"

#include <GL/gl.h>
#include <cstdlib>
#include <new>

// Each message is pushed onto the error queue when there is one, and the same array is then thrown
// as a const char*, so a caller can compare the caught pointer against these names to tell
// failures apart.
const char zelplayTILED_BACKGROUND_ERROR__TILE_TEXTURE_LIST_PATH_NULL[] = "(zelplayTiledBackground::[constructor (as potential parent)]) passed NULL as the path to the texture list from which the tile textures of this background are to be created";
const char zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT[] = "(zelplayTiledBackground::[constructor (as potential parent)]) zero passed as the width of the background to create";
const char zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__PARENT[] = "(zelplayTiledBackground::[constructor (as potential parent)]) zero passed as the height of the background to create";
const char zelplayTILED_BACKGROUND_ERROR__TEXTURE_DIMENSIONS_NOT_UNIFORM[] = "(zelplayTiledBackground::[constructor (as potential parent)]) the textures listed within the specified texture list from which the tiles textures of this background are to be created are not of uniform dimensions";
const char zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES[] = "(zelplayTiledBackground::[constructor (as potential parent)]) too many textures listed within the texture list from which the tile textures of the background are to be created";
const char zelplayTILED_BACKGROUND_ERROR__PARENT_NULL[] = "(zelplayTiledBackground::[constructor (as child)]) passed NULL as the parent background this child will share tile textures with";
const char zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__CHILD[] = "(zelplayTiledBackground::[constructor (as child)]) zero passed as the width of the background to create";
const char zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__CHILD[] = "(zelplayTiledBackground::[constructor (as child)]) zero passed as the height of the background to create";
const char zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE[] = "(zelplayTiledBackground::Tile) the no. of the tile texture specified to apply to a tile of the background is invalid";
const char zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES[] = "(zelplayTiledBackground::Tile) the coordinates of the tile specified to apply a tile texture to, or to retrieve the no. of the tile texture from, are invalid";
const char zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILES[] = "(zelplayTiledBackground::Tiles) the no. of the tile texture specified to apply to all tiles of the background is invalid";
const char zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH[] = "(zelplayTiledBackground::TileXOffset) the specified x offset is less than the width of the texture of a tile";
const char zelplayTILED_BACKGROUND_ERROR__Y_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH[] = "(zelplayTiledBackground::TileXOffset) the specified y offset is less than the height of the texture of a tile";
const char zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT[] = "(zelplayTiledBackground::[constructor (as potential parent)]) not enough memory for the tiles of the background";
const char zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD[] = "(zelplayTiledBackground::[constructor (as child)]) not enough memory for the tiles of the background";
const char zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT[] = "(zelplayTiledBackground::[destructor]) unable to delete that background, as it is a parent to a child which has not been deleted; parent-child background relationships must be deleted in the opposite order they were created in";

namespace
{
	// 255 marks an empty tile, so at most 254 tile textures can be numbered.
	const unsigned char EMPTY_TILE = 255;
	// Kept as an unsigned short so that NoOfTextures, which can count well past 255, is compared
	// with it without wrapping.
	const unsigned short MAX_NO_OF_TILE_TEXTURES = 254;

	// Where the copy of a background that crosses an edge of the area goes.
	// Returns false (and the position unchanged) when it crosses neither edge.
	bool WrappedPosition(short p_position, unsigned short p_size, unsigned short p_area, short* p_wrapped)
	{
		*p_wrapped = p_position;
		// Example with an area 640 wide and a background 100 wide: at -10 the copy goes to 630 and
		// shows the 10 pixels cut off on the left; at 600 it goes to -40 and shows the 60 pixels
		// beyond the right edge. Only one edge is tried, the lower one first.
		if (p_position < 0)
			*p_wrapped = static_cast<short>(p_position + p_area);
		else if (p_position + p_size > p_area)
			*p_wrapped = static_cast<short>(p_position - p_area);
		else
			return false;
		return true;
	}
}

// The parent loads every listed texture into one zel2DTexture, then checks them, numbers them in
// list order and allocates its own empty grid. Children made later share all of this except the
// grid.
zelplayTiledBackground::zelplayTiledBackground(const char* p_tileTextureListPath, unsigned char p_widthInTiles,
	unsigned char p_heightInTiles, zelStringQueue* p_errorStrings)
	: m_textures(NULL), m_tileTextures(NULL), m_noOfTileTextures(0), m_widthInTiles(p_widthInTiles),
	m_heightInTiles(p_heightInTiles), m_tiles(NULL), m_bottomLeftX(0), m_bottomLeftY(0), m_tileXOffset(0),
	m_tileYOffset(0), m_isChild(false), m_parent(NULL), m_noOfChildren(0), m_errorStrings(p_errorStrings),
	m_wrappingEnabled(false), m_rotationEnabled(false), m_angleOfRotation(0.0f), m_atlas(NULL), m_firstColumn(1),
	m_lastColumn(0), m_firstRow(1), m_lastRow(0)
{
	// Nothing is allocated yet, so throwing here needs no cleanup.
	if (p_tileTextureListPath == NULL)
		Fail(zelplayTILED_BACKGROUND_ERROR__TILE_TEXTURE_LIST_PATH_NULL);
	if (p_widthInTiles == 0)
	{
		// Unlike Fail, these errors carry the list's path as detail in the pushed line.
		PushErrorString(zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT, p_tileTextureListPath);
		throw zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT;
	}
	if (p_heightInTiles == 0)
	{
		PushErrorString(zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__PARENT, p_tileTextureListPath);
		throw zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__PARENT;
	}

	zelStringQueue labels;
	// Made before the try block, so a throw from this constructor leaves nothing to free. From
	// here on, every throw must release it, which the catch below does.
	m_textures = new zel2DTexture(p_tileTextureListPath, &labels, m_errorStrings);
	try
	{
		CheckTileTextures(p_tileTextureListPath, &labels);
		// CheckTileTextures has already refused more than 254 textures, so the count fits in an
		// unsigned char.
		m_noOfTileTextures = static_cast<unsigned char>(NoOfTextures(&labels));
		// On failure this stays null and m_tiles is never made. The single null check below
		// therefore covers both allocations.
		m_tileTextures = new (std::nothrow) zel2DTexture*[m_noOfTileTextures];
		if (m_tileTextures != NULL)
			m_tiles = NewEmptyTiles();
		if (m_tiles == NULL)
		{
			PushErrorString(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT, p_tileTextureListPath);
			throw zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT;
		}
		// Tile texture number n becomes the n-th texture in the list, the same order the atlas
		// cells follow.
		AssignTileTextures(&labels);
		// Without memory for it, the tiles are drawn from their own textures.
		m_atlas = new (std::nothrow) zelplayTileAtlas(m_tileTextures, m_noOfTileTextures);
	}
	catch (...)
	{
		// The destructor does not run for a failed constructor.
		delete m_atlas;
		// Members not reached before the throw are still null, and deleting null does nothing.
		delete[] m_tiles;
		delete[] m_tileTextures;
		delete m_textures;
		throw;
	}
}

// A child borrows its parent's textures, tile texture table and atlas. It owns only its own grid,
// so its size in tiles may differ from the parent's.
zelplayTiledBackground::zelplayTiledBackground(zelplayTiledBackground* p_parent, unsigned char p_widthInTiles,
	unsigned char p_heightInTiles, zelStringQueue* p_errorStrings)
	: m_textures(NULL), m_tileTextures(NULL), m_noOfTileTextures(0), m_widthInTiles(p_widthInTiles),
	m_heightInTiles(p_heightInTiles), m_tiles(NULL), m_bottomLeftX(0), m_bottomLeftY(0), m_tileXOffset(0),
	m_tileYOffset(0), m_isChild(true), m_parent(p_parent), m_noOfChildren(0), m_errorStrings(p_errorStrings),
	m_wrappingEnabled(false), m_rotationEnabled(false), m_angleOfRotation(0.0f), m_atlas(NULL), m_firstColumn(1),
	m_lastColumn(0), m_firstRow(1), m_lastRow(0)
{
	// Checked first, since everything after it reads from the parent.
	if (p_parent == NULL)
		Fail(zelplayTILED_BACKGROUND_ERROR__PARENT_NULL);
	if (p_widthInTiles == 0)
		Fail(zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__CHILD);
	if (p_heightInTiles == 0)
		Fail(zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__CHILD);

	m_tiles = NewEmptyTiles();
	if (m_tiles == NULL)
		Fail(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD);
	// Only pointers are copied. The parent must outlive the child, which the parent's destructor
	// enforces by refusing while children remain.
	m_noOfTileTextures = p_parent->NoOfTileTextures();
	m_textures = p_parent->Textures();
	m_tileTextures = p_parent->TileTextures();
	m_atlas = p_parent->m_atlas;
	// Counted only once the child is complete, so that a refused child does
	// not keep its parent from being destroyed.
	p_parent->IncrementNoOfChildren();
}

// Throwing before anything is freed leaves the background whole, so it can be deleted again once
// its children are gone. noexcept(false) is needed because a destructor is otherwise noexcept, and
// a throw would terminate the program.
zelplayTiledBackground::~zelplayTiledBackground() noexcept(false)
{
	if (m_noOfChildren != 0)
		Fail(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT);

	// The grid is the only thing a child owns, so a child frees nothing else and releases its hold
	// on the parent.
	delete[] m_tiles;
	if (m_isChild)
	{
		m_parent->DecrementNoOfChildren();
		return;
	}
	// Only a parent reaches here; it owns the shared atlas, textures and table.
	delete m_atlas;
	delete m_textures;
	delete[] m_tileTextures;
}

// The texture number is checked before the coordinates. The grid is stored row by row: with a
// width of 10 tiles, (3, 2) is index 23. Clearing a tile to empty never shrinks the drawn box;
// rendering simply skips it.
void zelplayTiledBackground::Tile(unsigned char p_x, unsigned char p_y, unsigned char p_tileTextureNo)
{
	if (!TileTextureNoValid(p_tileTextureNo))
		Fail(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE);
	if (!TileCoordinatesValid(p_x, p_y))
		Fail(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES);
	m_tiles[p_x + p_y * m_widthInTiles] = p_tileTextureNo;
	if (p_tileTextureNo != EMPTY_TILE)
		TakeIn(p_x, p_y);
}

// An empty tile reads back as 255.
unsigned char zelplayTiledBackground::Tile(unsigned char p_x, unsigned char p_y) const
{
	if (!TileCoordinatesValid(p_x, p_y))
		Fail(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES);
	return m_tiles[p_x + p_y * m_widthInTiles];
}

// The box is emptied and then spans the whole grid, or stays empty when every tile is cleared.
void zelplayTiledBackground::Tiles(unsigned char p_tileTextureNo)
{
	if (!TileTextureNoValid(p_tileTextureNo))
		Fail(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILES);
	const int noOfTiles = m_widthInTiles * m_heightInTiles;
	for (int i = 0; i < noOfTiles; ++i)
		m_tiles[i] = p_tileTextureNo;
	EmptyBox();
	if (p_tileTextureNo != EMPTY_TILE)
	{
		TakeIn(0, 0);
		TakeIn(static_cast<unsigned char>(m_widthInTiles - 1), static_cast<unsigned char>(m_heightInTiles - 1));
	}
}

// Grows the box of columns and rows that rendering scans so that it holds (p_x, p_y). Example: an
// empty box after TakeIn(4, 2) spans column 4 and row 2; a following TakeIn(1, 5) widens it to
// columns 1 to 4 and rows 2 to 5.
void zelplayTiledBackground::TakeIn(unsigned char p_x, unsigned char p_y)
{
	if (m_firstColumn > m_lastColumn)
	{
		m_firstColumn = m_lastColumn = p_x;
		m_firstRow = m_lastRow = p_y;
		return;
	}
	if (p_x < m_firstColumn)
		m_firstColumn = p_x;
	if (p_x > m_lastColumn)
		m_lastColumn = p_x;
	if (p_y < m_firstRow)
		m_firstRow = p_y;
	if (p_y > m_lastRow)
		m_lastRow = p_y;
}

// First above last marks an empty box: the render loops run zero times and RenderBackground draws
// nothing.
void zelplayTiledBackground::EmptyBox()
{
	m_firstColumn = m_firstRow = 1;
	m_lastColumn = m_lastRow = 0;
}

short zelplayTiledBackground::BottomLeftX() const
{
	return m_bottomLeftX;
}

short zelplayTiledBackground::BottomLeftY() const
{
	return m_bottomLeftY;
}

void zelplayTiledBackground::BottomLeftX(short p_x)
{
	m_bottomLeftX = p_x;
}

void zelplayTiledBackground::BottomLeftY(short p_y)
{
	m_bottomLeftY = p_y;
}

signed char zelplayTiledBackground::TileXOffset() const
{
	return m_tileXOffset;
}

signed char zelplayTiledBackground::TileYOffset() const
{
	return m_tileYOffset;
}

// Offsets may be negative so that tiles overlap, down to minus the tile width, where every column
// lands in the same place. With 16-pixel tiles, an offset of -4 gives a step of 12. The bound is
// negated as an int, so a width above 127 cannot wrap round in a signed char.
void zelplayTiledBackground::TileXOffset(signed char p_offset)
{
	if (p_offset < -static_cast<int>(TileWidth()))
		Fail(zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH);
	m_tileXOffset = p_offset;
}

void zelplayTiledBackground::TileYOffset(signed char p_offset)
{
	if (p_offset < -static_cast<int>(TileHeight()))
		Fail(zelplayTILED_BACKGROUND_ERROR__Y_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH);
	m_tileYOffset = p_offset;
}

// Wrapping and rotation are never enabled together; each enabling setter turns the other off.
void zelplayTiledBackground::EnableWrapping__DisableRotation()
{
	m_wrappingEnabled = true;
	m_rotationEnabled = false;
}

void zelplayTiledBackground::DisableWrapping()
{
	m_wrappingEnabled = false;
}

bool zelplayTiledBackground::WrappingEnabled() const
{
	return m_wrappingEnabled;
}

void zelplayTiledBackground::EnableRotation__DisableWrapping()
{
	m_rotationEnabled = true;
	m_wrappingEnabled = false;
}

void zelplayTiledBackground::DisableRotation()
{
	m_rotationEnabled = false;
}

bool zelplayTiledBackground::RotationEnabled() const
{
	return m_rotationEnabled;
}

// Degrees. RenderBackground passes the value negated to glRotatef.
void zelplayTiledBackground::AngleOfRotation(float p_degrees)
{
	m_angleOfRotation = p_degrees;
}

float zelplayTiledBackground::AngleOfRotation() const
{
	return m_angleOfRotation;
}

// n tiles are separated by n - 1 offsets. Example: 10 tiles 16 wide with an offset of -4 give 10 *
// 12 + 4 = 124, which equals 9 * 12 + 16.
unsigned short zelplayTiledBackground::WidthInPixels() const
{
	return static_cast<unsigned short>(m_widthInTiles * (TileWidth() + m_tileXOffset) - m_tileXOffset);
}

unsigned short zelplayTiledBackground::HeightInPixels() const
{
	return static_cast<unsigned short>(m_heightInTiles * (TileHeight() + m_tileYOffset) - m_tileYOffset);
}

unsigned char zelplayTiledBackground::WidthInTiles() const
{
	return m_widthInTiles;
}

unsigned char zelplayTiledBackground::HeightInTiles() const
{
	return m_heightInTiles;
}

unsigned short zelplayTiledBackground::TileWidth() const
{
	return m_textures->Width();
}

unsigned short zelplayTiledBackground::TileHeight() const
{
	return m_textures->Height();
}

unsigned char zelplayTiledBackground::NoOfTileTextures() const
{
	return m_noOfTileTextures;
}

// When wrapping is on and the background crosses an edge, it is drawn again shifted across the
// area vertically, horizontally and diagonally, so that corner crossings are filled too.
void zelplayTiledBackground::Render(unsigned short p_areaWidth, unsigned short p_areaHeight)
{
	RenderBackground(m_bottomLeftX, m_bottomLeftY);
	if (!m_wrappingEnabled)
		return;

	short wrappedX;
	short wrappedY;
	const bool wrapsX = WrappedPosition(m_bottomLeftX, WidthInPixels(), p_areaWidth, &wrappedX);
	const bool wrapsY = WrappedPosition(m_bottomLeftY, HeightInPixels(), p_areaHeight, &wrappedY);
	if (!wrapsX && !wrapsY)
		return;
	RenderBackground(m_bottomLeftX, wrappedY);
	RenderBackground(wrappedX, m_bottomLeftY);
	RenderBackground(wrappedX, wrappedY);
}

// The matrix is pushed and popped so that translation and rotation do not leak into later drawing.
// Rotation turns about the background's centre: move there, rotate, move back.
void zelplayTiledBackground::RenderBackground(short p_x, short p_y)
{
	glPushMatrix();
	glTranslatef(p_x, p_y, 0.0f);
	if (m_rotationEnabled)
	{
		const double halfWidth = WidthInPixels() * 0.5;
		const double halfHeight = HeightInPixels() * 0.5;
		glTranslatef(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f);
		glRotatef(-m_angleOfRotation, 0.0f, 0.0f, 1.0f);
		glTranslatef(static_cast<float>(-halfWidth), static_cast<float>(-halfHeight), 0.0f);
	}
	// Each tile's quad stands at its column and row times the steps, in whole
	// pixels: the same places as translating from tile to tile.
	const int columnStep = TileWidth() + m_tileXOffset;
	const int rowStep = TileHeight() + m_tileYOffset;
	// An empty box binds nothing and starts no glBegin.
	if (m_firstColumn <= m_lastColumn)
	{
		if (m_atlas != NULL && m_atlas->Usable())
			RenderFromAtlas(columnStep, rowStep);
		else
			RenderFromTileTextures(columnStep, rowStep);
	}
	glPopMatrix();
}

// Every tile in one glBegin, in the order of the grid, so that tiles that
// overlap blend as they would one by one.
void zelplayTiledBackground::RenderFromAtlas(int p_columnStep, int p_rowStep) const
{
	// Upright, a quad need only reach as far as the tile's picture can show;
	// turned, it covers the whole padded texture as it always did.
	const zel2DTexture* first = m_tileTextures[0];
	const int width = m_rotationEnabled ? first->POTWidth() : zelplayTexelsReached(first->Width(), first->POTWidth());
	const int height = m_rotationEnabled ? first->POTHeight() : zelplayTexelsReached(first->Height(), first->POTHeight());
	// Every tile has the same padded size, so the first tile's sizes serve for all cells of the
	// atlas.
	const float s = m_atlas->Width(width);
	const float t = m_atlas->Height(height);
	// Binding and glBegin wait for the first non-empty tile, so a box holding only empty tiles
	// issues no glBegin and no glEnd.
	bool begun = false;
	for (int y = m_firstRow; y <= m_lastRow; ++y)
		for (int x = m_firstColumn; x <= m_lastColumn; ++x)
		{
			const unsigned char tile = m_tiles[x + y * m_widthInTiles];
			if (tile == EMPTY_TILE)
				continue;
			if (!begun)
			{
				m_atlas->Bind();
				glBegin(GL_QUADS);
				begun = true;
			}
			const int left = x * p_columnStep;
			const int bottom = y * p_rowStep;
			const float s0 = m_atlas->Left(tile);
			const float t0 = m_atlas->Bottom(tile);
			// Corners go top left, top right, bottom right, bottom left, each with its matching
			// atlas coordinate; t0 + t is the top of the cell's picture.
			glTexCoord2f(s0, t0 + t);
			glVertex2i(left, bottom + height);
			glTexCoord2f(s0 + s, t0 + t);
			glVertex2i(left + width, bottom + height);
			glTexCoord2f(s0 + s, t0);
			glVertex2i(left + width, bottom);
			glTexCoord2f(s0, t0);
			glVertex2i(left, bottom);
		}
	if (begun)
		glEnd();
}

// Without a usable atlas, each tile gets its own binding and its own glBegin/glEnd, since OpenGL
// allows no glBindTexture inside glBegin/glEnd. The quad covers the whole padded texture, from 0
// to 1 in both coordinates.
void zelplayTiledBackground::RenderFromTileTextures(int p_columnStep, int p_rowStep) const
{
	for (int y = m_firstRow; y <= m_lastRow; ++y)
		for (int x = m_firstColumn; x <= m_lastColumn; ++x)
		{
			const unsigned char tile = m_tiles[x + y * m_widthInTiles];
			if (tile == EMPTY_TILE)
				continue;
			const zel2DTexture* texture = m_tileTextures[tile];
			const int left = x * p_columnStep;
			const int bottom = y * p_rowStep;
			const int potWidth = texture->POTWidth();
			const int potHeight = texture->POTHeight();
			texture->Bind();
			glBegin(GL_QUADS);
			glTexCoord2i(0, 1);
			glVertex2i(left, bottom + potHeight);
			glTexCoord2i(1, 1);
			glVertex2i(left + potWidth, bottom + potHeight);
			glTexCoord2i(1, 0);
			glVertex2i(left + potWidth, bottom);
			glTexCoord2i(0, 0);
			glVertex2i(left, bottom);
			glEnd();
		}
}

// Read by the child constructor to share the parent's textures.
zel2DTexture* zelplayTiledBackground::Textures() const
{
	return m_textures;
}

zel2DTexture** zelplayTiledBackground::TileTextures() const
{
	return m_tileTextures;
}

// Children call these from their constructor and destructor; the count keeps the parent's
// destructor from freeing what they borrow.
void zelplayTiledBackground::IncrementNoOfChildren()
{
	++m_noOfChildren;
}

void zelplayTiledBackground::DecrementNoOfChildren()
{
	--m_noOfChildren;
}

// Refuses tile textures of differing sizes, and more than can be numbered.
void zelplayTiledBackground::CheckTileTextures(const char* p_path, zelStringQueue* p_labels)
{
	// Sizes are checked before the count, so uneven lists are reported as such even when they are
	// also too long.
	if (!TextureDimensionsUniform(p_labels))
	{
		PushErrorString(zelplayTILED_BACKGROUND_ERROR__TEXTURE_DIMENSIONS_NOT_UNIFORM, p_path);
		throw zelplayTILED_BACKGROUND_ERROR__TEXTURE_DIMENSIONS_NOT_UNIFORM;
	}
	if (NoOfTextures(p_labels) > MAX_NO_OF_TILE_TEXTURES)
	{
		if (m_errorStrings != NULL)
		{
			// Both strings are heap-allocated and released with free once pushed. They are only
			// built when there is a queue to receive them.
			char* cap = zelNo2String().Int2String(MAX_NO_OF_TILE_TEXTURES, false);
			char* line = zelStringConcatenation::ConcatenateStrings(zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES,
				" (cap on no. of tile textures is ", cap, "; \"", p_path, "\")", static_cast<const char*>(NULL));
			m_errorStrings->Push(line);
			free(line);
			free(cap);
		}
		throw zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES;
	}
}

// Binds each listed texture by its label and compares its size with the first. The whole queue is
// read even after a mismatch.
bool zelplayTiledBackground::TextureDimensionsUniform(zelStringQueue* p_labels)
{
	bool uniform = true;
	bool first = true;
	unsigned short width = 0;
	unsigned short height = 0;
	// The labels are read in three passes (check, count, assign), so each pass rewinds the queue
	// first.
	p_labels->Reset();
	while (!p_labels->IsEndOfQueue())
	{
		char* label = p_labels->Pop();
		const zel2DTexture* texture = m_textures->Bind(label);
		free(label);
		if (first)
		{
			width = texture->Width();
			height = texture->Height();
			first = false;
		}
		else if (texture->Width() != width || texture->Height() != height)
			uniform = false;
	}
	return uniform;
}

// Counts the labels by popping them all, freeing each one.
unsigned short zelplayTiledBackground::NoOfTextures(zelStringQueue* p_labels)
{
	unsigned long count = 0;
	p_labels->Reset();
	while (!p_labels->IsEndOfQueue())
	{
		free(p_labels->Pop());
		++count;
	}
	// Saturates rather than wrapping round to a small, acceptable count.
	return count > 0xFFFF ? 0xFFFF : static_cast<unsigned short>(count);
}

// The table was sized from a count of this same queue, so n stays within it.
void zelplayTiledBackground::AssignTileTextures(zelStringQueue* p_labels)
{
	p_labels->Reset();
	for (int n = 0; !p_labels->IsEndOfQueue(); ++n)
	{
		char* label = p_labels->Pop();
		m_tileTextures[n] = m_textures->Bind(label);
		free(label);
	}
}

// Null when there is no memory for them.
unsigned char* zelplayTiledBackground::NewEmptyTiles() const
{
	// At most 255 * 255 = 65025 tiles, which fits in an int.
	const int noOfTiles = m_widthInTiles * m_heightInTiles;
	unsigned char* tiles = new (std::nothrow) unsigned char[noOfTiles];
	if (tiles == NULL)
		return NULL;
	for (int i = 0; i < noOfTiles; ++i)
		tiles[i] = EMPTY_TILE;
	return tiles;
}

bool zelplayTiledBackground::TileCoordinatesValid(unsigned char p_x, unsigned char p_y) const
{
	return p_x < m_widthInTiles && p_y < m_heightInTiles;
}

// With 3 tile textures, 0, 1, 2 and 255 (empty) are accepted.
bool zelplayTiledBackground::TileTextureNoValid(unsigned char p_tileTextureNo) const
{
	return p_tileTextureNo < m_noOfTileTextures || p_tileTextureNo == EMPTY_TILE;
}

// const so that const methods such as the tile getter can also report and throw.
void zelplayTiledBackground::Fail(const char* p_error) const
{
	if (m_errorStrings != NULL)
		m_errorStrings->Push(p_error);
	throw p_error;
}

// With no queue, nothing is pushed, but callers still throw. The detail is appended in quotes
// within brackets after the message.
void zelplayTiledBackground::PushErrorString(const char* p_error, const char* p_detail) const
{
	if (m_errorStrings == NULL)
		return;
	char* line = zelStringConcatenation::ConcatenateStrings(p_error, " (\"", p_detail, "\")",
		static_cast<const char*>(NULL));
	m_errorStrings->Push(line);
	free(line);
}
