// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayTiledBackground.h"

#include "TestWindow.h"
#include "zel2DTexture.h"
#include "zelStringQueue.h"

#include <SDL/SDL.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "FailingArrays.h"
#include "Failures.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace
{
	// A solid-colour BMP of the given size.
	void WriteImage(const std::string& p_path, int p_width, int p_height, Uint8 p_red, Uint8 p_green, Uint8 p_blue)
	{
		// A 32-bit surface with red, green and blue masks and no alpha mask, filled with one
		// colour. A failed ASSERT here leaves only this helper, with the fatal failure recorded.
		SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, p_width, p_height, 32,
			0x00FF0000, 0x0000FF00, 0x000000FF, 0);
		ASSERT_TRUE(surface != NULL);
		SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, p_red, p_green, p_blue));
		ASSERT_EQ(0, SDL_SaveBMP(surface, p_path.c_str()));
		SDL_FreeSurface(surface);
	}

	// One listing of a texture list: its label, its image path and, when not empty, a mask path.
	struct Listing
	{
		std::string label;
		std::string image;
		std::string mask;
	};

	// Writes each listing as a label line, an mpath line only for a non-empty mask, then path,
	// type ui8888 and nearest filtering. A blank line follows each listing.
	std::string ListText(const std::vector<Listing>& p_listings)
	{
		std::string text;
		for (const Listing& listing : p_listings)
		{
			text += ".label=\"" + listing.label + "\"\n";
			if (!listing.mask.empty())
				text += ".mpath=\"" + listing.mask + "\"\n";
			text += ".path=\"" + listing.image + "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n\n";
		}
		return text;
	}

	class TiledBackgroundTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			WriteImage(m_folder.File("red.bmp"), 12, 12, 255, 0, 0);
			WriteImage(m_folder.File("green.bmp"), 12, 12, 0, 255, 0);
			WriteImage(m_folder.File("blue.bmp"), 12, 12, 0, 0, 255);
			// Listed red, green, blue, so these are tile textures 0, 1 and 2, each 12 x 12.
			m_colours = WriteList("colours.txt", {
				{"red", m_folder.File("red.bmp"), ""},
				{"green", m_folder.File("green.bmp"), ""},
				{"blue", m_folder.File("blue.bmp"), ""}});
		}

		std::string WriteList(const std::string& p_name, const std::vector<Listing>& p_listings)
		{
			// Writes the text into the temporary folder and returns the file's full path.
			m_folder.Write(p_name, ListText(p_listings));
			return m_folder.File(p_name);
		}

		// A list of p_count listings of one 1 x 1 image.
		std::string WriteListOf(int p_count)
		{
			// Every listing names the same 1 x 1 image under labels t0, t1 and so on. Each call
			// rewrites many.txt.
			WriteImage(m_folder.File("dot.bmp"), 1, 1, 255, 255, 255);
			std::vector<Listing> listings;
			for (int i = 0; i < p_count; ++i)
				listings.push_back({"t" + std::to_string(i), m_folder.File("dot.bmp"), ""});
			return WriteList("many.txt", listings);
		}

		TempFolder m_folder;
		zelStringQueue m_errors;
		std::string m_colours;
	};

}

TEST_F(TiledBackgroundTest, NewParentHasEmptyTilesAndDefaultSettings)
{
	// 3 x 2 tiles of 12 pixels make 36 x 24. Every tile starts as 255, the empty tile, with no
	// position, offset, wrapping or rotation.
	zelplayTiledBackground background(m_colours.c_str(), 3, 2, &m_errors);

	EXPECT_EQ(3, background.NoOfTileTextures());
	EXPECT_EQ(3, background.WidthInTiles());
	EXPECT_EQ(2, background.HeightInTiles());
	EXPECT_EQ(12, background.TileWidth());
	EXPECT_EQ(12, background.TileHeight());
	EXPECT_EQ(36, background.WidthInPixels());
	EXPECT_EQ(24, background.HeightInPixels());
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			EXPECT_EQ(255, background.Tile(x, y));
	EXPECT_EQ(0, background.BottomLeftX());
	EXPECT_EQ(0, background.BottomLeftY());
	EXPECT_EQ(0, background.TileXOffset());
	EXPECT_EQ(0, background.TileYOffset());
	EXPECT_FALSE(background.WrappingEnabled());
	EXPECT_FALSE(background.RotationEnabled());
	EXPECT_EQ(0.0f, background.AngleOfRotation());
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, TileTexturesFollowTheOrderOfTheList)
{
	zelplayTiledBackground background(m_colours.c_str(), 1, 1, &m_errors);
	zel2DTexture* textures = background.Textures();

	// Bind with a label gives that label's texture, which shows the tile texture table follows
	// list order.
	EXPECT_EQ(textures->Bind("red"), background.TileTextures()[0]);
	EXPECT_EQ(textures->Bind("green"), background.TileTextures()[1]);
	EXPECT_EQ(textures->Bind("blue"), background.TileTextures()[2]);
}

TEST_F(TiledBackgroundTest, ParentConstructorRefusesNullPathAndZeroSizes)
{
	struct Case
	{
		const char* path;
		unsigned char width;
		unsigned char height;
		const char* error;
		std::string line;
	};
	// A null path records the bare message; the size messages add the quoted list path. Width is
	// checked before height, so 0 x 0 gives the width message.
	const Case cases[] = {
		{NULL, 1, 1, zelplayTILED_BACKGROUND_ERROR__TILE_TEXTURE_LIST_PATH_NULL,
			zelplayTILED_BACKGROUND_ERROR__TILE_TEXTURE_LIST_PATH_NULL},
		{m_colours.c_str(), 0, 0, zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT,
			Quoted(zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT, m_colours)},
		{m_colours.c_str(), 1, 0, zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__PARENT,
			Quoted(zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__PARENT, m_colours)},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.error, Thrown([&] { zelplayTiledBackground background(c.path, c.width, c.height, &m_errors); }));
		EXPECT_EQ(c.line, NextRecordedLine(m_errors));
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}
}

TEST_F(TiledBackgroundTest, TextureListFailuresReachTheCallerUnchanged)
{
	const std::string missing = m_folder.File("missing.txt");

	// The list's own failure is thrown and recorded unchanged, with the list path quoted.
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST,
		Thrown([&] { zelplayTiledBackground background(missing.c_str(), 1, 1, &m_errors); }));
	EXPECT_EQ(Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, missing), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

// What was made is released on the way out (the sanitizer run checks it).
TEST_F(TiledBackgroundTest, TilesThatDoNotFitInMemoryAreRefused)
{
	// The 200 x 100 grid takes one byte per tile, 20000 bytes; the other size is a table of three
	// texture pointers. Failing either allocation refuses the parent.
	const struct { const char* name; size_t failingBytes; } cases[] = {
		{"the grid of 200 x 100 tiles", 200 * 100},
		{"the list of three tile textures", 3 * sizeof(zel2DTexture*)},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		FailingArrays failing(c.failingBytes);
		EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT,
			Thrown([&] { zelplayTiledBackground background(m_colours.c_str(), 200, 100, &m_errors); }));
		EXPECT_EQ(Quoted(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT, m_colours), NextRecordedLine(m_errors));
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}

	zelplayTiledBackground parent(m_colours.c_str(), 1, 1, &m_errors);
	{
		// The child's 200 x 100 grid fails. The 100 x 100 grid, 10000 bytes, is not the size made
		// to fail, so that child is built.
		FailingArrays failing(200 * 100);
		EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD,
			Thrown([&] { zelplayTiledBackground child(&parent, 200, 100, &m_errors); }));
		zelplayTiledBackground smaller(&parent, 100, 100, &m_errors);
	}
	// A child's failure records the bare message, as a child has no list path.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	// The refused child was never counted: the parent goes at the scope's end.
}

TEST_F(TiledBackgroundTest, TexturesOfDifferentSizesAreRefusedEvenWithTheSamePaddedSize)
{
	// 15 and 16 pixels both pad to 16 texels.
	WriteImage(m_folder.File("wide.bmp"), 16, 16, 255, 0, 0);
	// The two pictures are 16 and 15 wide. Equal padded sizes are not enough; the image sizes
	// themselves must match.
	WriteImage(m_folder.File("narrow.bmp"), 15, 16, 255, 0, 0);
	const std::string list = WriteList("uneven.txt", {
		{"wide", m_folder.File("wide.bmp"), ""},
		{"narrow", m_folder.File("narrow.bmp"), ""}});

	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__TEXTURE_DIMENSIONS_NOT_UNIFORM,
		Thrown([&] { zelplayTiledBackground background(list.c_str(), 1, 1, &m_errors); }));
	EXPECT_EQ(Quoted(zelplayTILED_BACKGROUND_ERROR__TEXTURE_DIMENSIONS_NOT_UNIFORM, list), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, AcceptsAtMost254TileTextures)
{
	// 254 textures are accepted, and the highest number, 253, can be set.
	const std::string list254 = WriteListOf(254);
	{
		zelplayTiledBackground background(list254.c_str(), 1, 1, &m_errors);
		EXPECT_EQ(254, background.NoOfTileTextures());
		background.Tile(0, 0, 253);
		EXPECT_EQ(253, background.Tile(0, 0));
	}

	// 255 is the number of an empty tile, so a 255th texture could not be shown.
	const std::string list255 = WriteListOf(255);
	// The recorded line states the cap of 254 and the list path.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES,
		Thrown([&] { zelplayTiledBackground background(list255.c_str(), 1, 1, &m_errors); }));
	EXPECT_EQ(std::string(zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES)
		+ " (cap on no. of tile textures is 254; \"" + list255 + "\")", NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, FailuresWithoutAnErrorQueueOnlyThrow)
{
	const std::string list255 = WriteListOf(255);
	// With a null queue the failure is thrown and nothing is recorded.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__TOO_MANY_TEXTURES,
		Thrown([&] { zelplayTiledBackground background(list255.c_str(), 1, 1, NULL); }));

	zelplayTiledBackground background(m_colours.c_str(), 1, 1, NULL);
	// x 1 lies outside a 1 x 1 grid.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES, Thrown([&] { background.Tile(1, 0, 0); }));
}

TEST_F(TiledBackgroundTest, TilesAreStoredRowByRowFromTheBottomLeft)
{
	zelplayTiledBackground background(m_colours.c_str(), 3, 2, &m_errors);

	// Tile with three arguments sets (x, y) and with two reads it. x counts columns and y counts
	// rows from the bottom.
	background.Tile(2, 0, 1);
	background.Tile(0, 1, 2);
	EXPECT_EQ(1, background.Tile(2, 0));
	EXPECT_EQ(2, background.Tile(0, 1));
	EXPECT_EQ(255, background.Tile(1, 0));
	EXPECT_EQ(255, background.Tile(2, 1));

	// Setting 255 empties a tile.
	background.Tile(2, 0, 255);
	EXPECT_EQ(255, background.Tile(2, 0));

	// Tiles sets every tile to one number; 255 empties them all.
	background.Tiles(1);
	for (int y = 0; y < 2; ++y)
		for (int x = 0; x < 3; ++x)
			EXPECT_EQ(1, background.Tile(x, y));
	background.Tiles(255);
	EXPECT_EQ(255, background.Tile(1, 1));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, TileChecksTheTextureNumberBeforeTheCoordinates)
{
	zelplayTiledBackground background(m_colours.c_str(), 3, 2, &m_errors);
	background.Tile(1, 1, 2);
	struct Case
	{
		const char* what;
		std::function<void()> operation;
		const char* error;
	};
	// The texture number is checked first, so a bad number with bad coordinates reports the
	// number. 255 passes that check, so at y = 2 it fails on the coordinates. Reads check the
	// coordinates too, and Tiles has its own message. Every failure records the bare message.
	const Case cases[] = {
		{"number = no. of textures", [&] { background.Tile(0, 0, 3); },
			zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE},
		{"bad number and coordinates", [&] { background.Tile(200, 200, 3); },
			zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE},
		{"x = width", [&] { background.Tile(3, 0, 0); }, zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES},
		{"y = height", [&] { background.Tile(0, 2, 255); }, zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES},
		{"read at y = height", [&] { background.Tile(0, 2); }, zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES},
		{"read at x = width", [&] { background.Tile(3, 0); }, zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES},
		{"all tiles", [&] { background.Tiles(3); }, zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILES},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.error, Thrown(c.operation)) << c.what;
		EXPECT_EQ(c.error, NextRecordedLine(m_errors)) << c.what;
		EXPECT_TRUE(m_errors.IsEndOfQueue()) << c.what;
	}
	// The failed calls changed nothing.
	EXPECT_EQ(2, background.Tile(1, 1));
	EXPECT_EQ(255, background.Tile(0, 0));
}

TEST_F(TiledBackgroundTest, OffsetsGiveThePixelSizes)
{
	WriteImage(m_folder.File("eight.bmp"), 8, 8, 255, 255, 255);
	const std::string list = WriteList("eight.txt", {{"eight", m_folder.File("eight.bmp"), ""}});
	zelplayTiledBackground background(list.c_str(), 10, 10, &m_errors);
	struct Case
	{
		signed char offset;
		unsigned short pixels;
	};
	// Each size is n tiles stepped by tile + offset, less one offset: 10 x (8 + o) - o. For -2
	// that is 60 + 2 = 62; for 3, 110 - 3 = 107; for -8, 0 + 8 = 8; for 127, 1350 - 127 = 1223.
	const Case cases[] = {{0, 80}, {-2, 62}, {-8, 8}, {3, 107}, {127, 1223}};
	for (const Case& c : cases)
	{
		background.TileXOffset(c.offset);
		background.TileYOffset(c.offset);
		EXPECT_EQ(c.offset, background.TileXOffset());
		EXPECT_EQ(c.offset, background.TileYOffset());
		EXPECT_EQ(c.pixels, background.WidthInPixels()) << int(c.offset);
		EXPECT_EQ(c.pixels, background.HeightInPixels()) << int(c.offset);
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, OffsetsBelowMinusTheTileSizeAreRefused)
{
	zelplayTiledBackground background(m_colours.c_str(), 2, 2, &m_errors);
	// -12, minus the 12 pixel tile size, is the lowest accepted offset.
	background.TileXOffset(-12);
	background.TileYOffset(-12);

	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH,
		Thrown([&] { background.TileXOffset(-13); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH, NextRecordedLine(m_errors));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__Y_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH,
		Thrown([&] { background.TileYOffset(-13); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__Y_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH, NextRecordedLine(m_errors));
	// Refused offsets leave the earlier -12 in place.
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	EXPECT_EQ(-12, background.TileXOffset());
	EXPECT_EQ(-12, background.TileYOffset());
}

TEST_F(TiledBackgroundTest, WrappingAndRotationExcludeEachOther)
{
	zelplayTiledBackground background(m_colours.c_str(), 1, 1, &m_errors);
	background.AngleOfRotation(30.0f);

	// Enabling rotation disables wrapping and the other way round. Each Disable call clears only
	// its own flag, and the angle is kept throughout.
	background.EnableRotation__DisableWrapping();
	EXPECT_TRUE(background.RotationEnabled());
	background.EnableWrapping__DisableRotation();
	EXPECT_TRUE(background.WrappingEnabled());
	EXPECT_FALSE(background.RotationEnabled());
	background.EnableRotation__DisableWrapping();
	EXPECT_FALSE(background.WrappingEnabled());
	background.DisableRotation();
	EXPECT_FALSE(background.RotationEnabled());
	background.EnableWrapping__DisableRotation();
	background.DisableWrapping();
	EXPECT_FALSE(background.WrappingEnabled());
	EXPECT_EQ(30.0f, background.AngleOfRotation());

	// The position holds the full signed 16-bit range.
	background.BottomLeftX(-32768);
	background.BottomLeftY(32767);
	EXPECT_EQ(-32768, background.BottomLeftX());
	EXPECT_EQ(32767, background.BottomLeftY());
}

TEST_F(TiledBackgroundTest, ChildSharesTheTileTexturesWithItsOwnGrid)
{
	zelplayTiledBackground parent(m_colours.c_str(), 2, 2, &m_errors);
	parent.Tile(0, 0, 1);
	parent.TileXOffset(4);
	{
		// The child shares the texture set, the texture table and the tile size with its parent.
		// It has its own 5 x 1 grid, all empty, and its own zero offset, and setting its tiles
		// leaves the parent's untouched.
		zelplayTiledBackground child(&parent, 5, 1, &m_errors);
		EXPECT_EQ(parent.Textures(), child.Textures());
		EXPECT_EQ(parent.TileTextures(), child.TileTextures());
		EXPECT_EQ(3, child.NoOfTileTextures());
		EXPECT_EQ(12, child.TileWidth());
		EXPECT_EQ(5, child.WidthInTiles());
		EXPECT_EQ(1, child.HeightInTiles());
		EXPECT_EQ(0, child.TileXOffset());
		EXPECT_EQ(255, child.Tile(0, 0));
		child.Tile(4, 0, 2);
		EXPECT_EQ(2, child.Tile(4, 0));
		EXPECT_EQ(1, parent.Tile(0, 0));
		// Texture numbers are limited by the shared table's 3 entries.
		EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE,
			Thrown([&] { child.Tile(0, 0, 3); }));
		// Consumes the recorded line so the queue ends empty.
		NextRecordedLine(m_errors);
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundTest, ChildConstructorRefusesNullParentAndZeroSizes)
{
	zelplayTiledBackground parent(m_colours.c_str(), 1, 1, &m_errors);
	struct Case
	{
		zelplayTiledBackground* parent;
		unsigned char width;
		unsigned char height;
		const char* error;
	};
	// A null parent or a zero size is refused with the bare message. Width is checked with height
	// 1, and height with width 1.
	const Case cases[] = {
		{NULL, 1, 1, zelplayTILED_BACKGROUND_ERROR__PARENT_NULL},
		{&parent, 0, 1, zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__CHILD},
		{&parent, 1, 0, zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__CHILD},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.error, Thrown([&] { zelplayTiledBackground child(c.parent, c.width, c.height, &m_errors); }));
		EXPECT_EQ(c.error, NextRecordedLine(m_errors));
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}
	// The refused children were never counted: the parent can still go
	// (the scope's end destroys it without a throw).
}

TEST_F(TiledBackgroundTest, ParentRefusesDestructionWhileAChildLives)
{
	// Built in place so that a refused destruction can be tried again.
	alignas(zelplayTiledBackground) unsigned char parentStorage[sizeof(zelplayTiledBackground)];
	alignas(zelplayTiledBackground) unsigned char childStorage[sizeof(zelplayTiledBackground)];
	zelplayTiledBackground* parent = new (parentStorage) zelplayTiledBackground(m_colours.c_str(), 2, 1, &m_errors);
	zelplayTiledBackground* child = new (childStorage) zelplayTiledBackground(parent, 1, 1, &m_errors);
	// The grandchild is on the heap and deleted once, as nothing depends on it.
	zelplayTiledBackground* grandchild = new zelplayTiledBackground(child, 1, 1, &m_errors);

	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT,
		Thrown([&] { parent->~zelplayTiledBackground(); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT, NextRecordedLine(m_errors));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT,
		Thrown([&] { child->~zelplayTiledBackground(); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT, NextRecordedLine(m_errors));

	// Nothing was released: both still work.
	parent->Tile(1, 0, 2);
	EXPECT_EQ(2, parent->Tile(1, 0));
	EXPECT_EQ(parent->Textures(), grandchild->Textures());

	delete grandchild;
	// With the grandchild gone the parent still refuses, as the child lives.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT,
		Thrown([&] { parent->~zelplayTiledBackground(); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT, NextRecordedLine(m_errors));
	// Child, then parent, now go without a throw, and nothing more is recorded.
	EXPECT_TRUE(Thrown([&] { child->~zelplayTiledBackground(); }) == NULL);
	EXPECT_TRUE(Thrown([&] { parent->~zelplayTiledBackground(); }) == NULL);
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

// Drawing, read back from the framebuffer (640 x 480, origin bottom left).

TEST_F(TiledBackgroundTest, DrawsEachTileAtItsPlaceFromTheBottomLeft)
{
	zelplayTiledBackground background(m_colours.c_str(), 2, 2, &m_errors);
	background.Tile(0, 0, 0);
	background.Tile(1, 0, 1);
	background.Tile(0, 1, 2);
	background.BottomLeftX(100);
	background.BottomLeftY(50);
	TestWindow::Clear();
	background.Render(0, 0);

	// 12 x 12 tiles: the columns start at x 100 and 112, the rows at y 50 and 62.
	EXPECT_TRUE(TestWindow::PixelIs(100, 50, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(111, 61, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(112, 50, 0, 255, 0));
	EXPECT_TRUE(TestWindow::PixelIs(123, 61, 0, 255, 0));
	EXPECT_TRUE(TestWindow::PixelIs(100, 62, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(111, 73, 0, 0, 255));
	// The empty tile, the transparent padding of the 16-texel textures, and outside.
	EXPECT_TRUE(TestWindow::PixelIs(117, 67, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(125, 55, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(99, 55, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(105, 49, 0, 0, 0));
}

TEST_F(TiledBackgroundTest, OffsetsOpenGapsAndOverlapRows)
{
	zelplayTiledBackground background(m_colours.c_str(), 2, 2, &m_errors);
	background.Tile(0, 0, 0);
	background.Tile(1, 0, 1);
	background.Tile(0, 1, 2);
	background.BottomLeftX(100);
	background.BottomLeftY(50);
	background.TileXOffset(3);
	background.TileYOffset(-2);
	TestWindow::Clear();
	background.Render(0, 0);

	// An x offset of 3 starts column 1 at 100 + 12 + 3 = 115, leaving a gap over 112..114. A y
	// offset of -2 starts row 1 at 50 + 12 - 2 = 60.
	EXPECT_TRUE(TestWindow::PixelIs(111, 55, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(113, 55, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(115, 55, 0, 255, 0));
	EXPECT_TRUE(TestWindow::PixelIs(126, 55, 0, 255, 0));
	// The upper row starts at y 60 and is drawn over the top of the lower one.
	EXPECT_TRUE(TestWindow::PixelIs(105, 59, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(105, 60, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(105, 71, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(105, 72, 0, 0, 0));
}

TEST_F(TiledBackgroundTest, RotatesClockwiseAboutItsCentre)
{
	// 16 x 16 pictures, so the 3 x 1 row is 48 x 16 at (100, 100), with its centre at (124, 108).
	WriteImage(m_folder.File("red16.bmp"), 16, 16, 255, 0, 0);
	WriteImage(m_folder.File("green16.bmp"), 16, 16, 0, 255, 0);
	WriteImage(m_folder.File("blue16.bmp"), 16, 16, 0, 0, 255);
	const std::string list = WriteList("sixteen.txt", {
		{"red", m_folder.File("red16.bmp"), ""},
		{"green", m_folder.File("green16.bmp"), ""},
		{"blue", m_folder.File("blue16.bmp"), ""}});
	zelplayTiledBackground background(list.c_str(), 3, 1, &m_errors);
	background.Tile(0, 0, 0);
	background.Tile(1, 0, 1);
	background.Tile(2, 0, 2);
	background.BottomLeftX(100);
	background.BottomLeftY(100);
	background.AngleOfRotation(90.0f);

	// The angle alone changes nothing.
	TestWindow::Clear();
	background.Render(0, 0);
	// Unrotated, red is centred on x 108 and blue on x 140.
	EXPECT_TRUE(TestWindow::PixelIs(108, 108, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(140, 108, 0, 0, 255));

	// About (124, 108): the row now runs from top to bottom.
	background.EnableRotation__DisableWrapping();
	TestWindow::Clear();
	background.Render(0, 0);
	// Turned clockwise by 90, the red tile left of the centre goes above it, to y 124, and blue
	// goes below, to 92. The old places and the area beyond the turned row stay clear.
	EXPECT_TRUE(TestWindow::PixelIs(124, 124, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(124, 108, 0, 255, 0));
	EXPECT_TRUE(TestWindow::PixelIs(124, 92, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(108, 108, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(140, 108, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(124, 134, 0, 0, 0));

	background.AngleOfRotation(-90.0f);
	TestWindow::Clear();
	background.Render(0, 0);
	// -90 turns the other way: red ends up below and blue above.
	EXPECT_TRUE(TestWindow::PixelIs(124, 92, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(124, 124, 0, 0, 255));
}

// A half-transparent 100 x 50 tile shows how often each place is drawn:
// once gives red 128 over black, twice about 191.
class TiledBackgroundWrappingTest : public TiledBackgroundTest
{
protected:
	void SetUp() override
	{
		// The wide picture is listed with half.bmp as its mask, so it is drawn half transparent.
		TiledBackgroundTest::SetUp();
		WriteImage(m_folder.File("wide.bmp"), 100, 50, 255, 0, 0);
		WriteImage(m_folder.File("half.bmp"), 100, 50, 128, 128, 128);
		m_list = WriteList("wide.txt", {{"wide", m_folder.File("wide.bmp"), m_folder.File("half.bmp")}});
	}

	// Clears the screen and renders the background at (p_x, p_y) over 640 x 480.
	void Draw(zelplayTiledBackground& p_background, short p_x, short p_y)
	{
		// Sets the position, clears, then renders with a 640 x 480 area for the wrapped copies.
		p_background.BottomLeftX(p_x);
		p_background.BottomLeftY(p_y);
		TestWindow::Clear();
		p_background.Render(640, 480);
	}

	static int Red(int p_x, int p_y)
	{
		// Reads the red channel of one framebuffer pixel.
		unsigned char rgba[4];
		TestWindow::Pixel(p_x, p_y, rgba);
		return rgba[0];
	}

	std::string m_list;
};

TEST_F(TiledBackgroundWrappingTest, CopiesAcrossOneEdgeAreDrawnTwice)
{
	zelplayTiledBackground background(m_list.c_str(), 1, 1, &m_errors);
	background.Tile(0, 0, 0);
	background.EnableWrapping__DisableRotation();

	// At (600, 10): drawn at (600, 10), (600, 10), (-40, 10) and (-40, 10).
	Draw(background, 600, 10);
	// At 600 the 100 wide tile overhangs the right edge by 60, so its copy goes to 600 - 640 = -40
	// and covers -40..59. x 70 is past the copy.
	EXPECT_NEAR(191, Red(620, 30), 8);
	EXPECT_NEAR(191, Red(30, 30), 8);
	EXPECT_EQ(0, Red(70, 30));

	// At x -20 the copy goes to 620.
	Draw(background, -20, 10);
	// At -20 the copy goes to -20 + 640 = 620 and covers 620..719, so x 600 is in neither drawing.
	EXPECT_NEAR(191, Red(10, 30), 8);
	EXPECT_NEAR(191, Red(630, 30), 8);
	EXPECT_EQ(0, Red(600, 30));

	// Off the top: the copy comes in at the bottom.
	Draw(background, 300, 460);
	// The top at 510 passes 480, so the copy goes to 460 - 480 = -20 and covers rows -20..29.
	EXPECT_NEAR(191, Red(350, 470), 8);
	EXPECT_NEAR(191, Red(350, 10), 8);
}

TEST_F(TiledBackgroundWrappingTest, CopiesAcrossACornerAreDrawnOnceEach)
{
	zelplayTiledBackground background(m_list.c_str(), 1, 1, &m_errors);
	background.Tile(0, 0, 0);
	background.EnableWrapping__DisableRotation();

	// At (-20, 460): (-20, 460), (-20, -20), (620, 460) and (620, -20).
	Draw(background, -20, 460);
	// Across a corner the places are -20 and 620 horizontally and 460 and -20 vertically, and each
	// place is covered once.
	EXPECT_NEAR(128, Red(10, 470), 8);
	EXPECT_NEAR(128, Red(10, 10), 8);
	EXPECT_NEAR(128, Red(630, 470), 8);
	EXPECT_NEAR(128, Red(630, 10), 8);
	EXPECT_EQ(0, Red(320, 240));
}

TEST_F(TiledBackgroundWrappingTest, NoCopiesInsideTheAreaOrWithWrappingOff)
{
	zelplayTiledBackground background(m_list.c_str(), 1, 1, &m_errors);
	background.Tile(0, 0, 0);
	background.EnableWrapping__DisableRotation();

	// Ending exactly at the right and top edges is still inside.
	Draw(background, 540, 430);
	// 540 + 100 = 640 and 430 + 50 = 480 end exactly on the edges, so no copies appear at the left
	// or bottom.
	EXPECT_NEAR(128, Red(600, 450), 8);
	EXPECT_EQ(0, Red(10, 450));
	EXPECT_EQ(0, Red(600, 10));

	background.DisableWrapping();
	// With wrapping off, the same overhang at 600 gives no copy at the left.
	Draw(background, 600, 10);
	EXPECT_NEAR(128, Red(620, 30), 8);
	EXPECT_EQ(0, Red(30, 30));
}

// Every tile of a parent is drawn from one atlas texture, in one glBegin; the
// pixels must be those of each tile drawn from its own texture, one quad at a
// time, as before: wherever a quad starts between pixels, however the tile
// textures are filtered and wrap, and when the grid is turned.
class TiledBackgroundAtlasTest : public TiledBackgroundTest
{
protected:
	// A 14 x 14 picture (padded to 16) whose every texel differs, so that any
	// texel sampled in the wrong place shows.
	void WritePattern(const std::string& p_path, int p_seed)
	{
		// 14 x 14 pixels, so padded to 16. The red channel steps 18 per column and shifts 40 per
		// seed, so each texture also differs from the others.
		SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 14, 14, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
		ASSERT_TRUE(surface != NULL);
		for (int y = 0; y < 14; ++y)
			for (int x = 0; x < 14; ++x)
			{
				SDL_Rect texel = { static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1 };
				SDL_FillRect(surface, &texel, SDL_MapRGB(surface->format, static_cast<Uint8>(x * 18 + p_seed * 40),
					static_cast<Uint8>(y * 18), static_cast<Uint8>(255 - x * 9 - y * 8)));
			}
		ASSERT_EQ(0, SDL_SaveBMP(surface, p_path.c_str()));
		SDL_FreeSurface(surface);
	}

	// Patterned tile textures, each listed with its members (the wrap, then
	// the filtering, which ends a listing).
	std::string WritePatterns(const std::vector<std::string>& p_members)
	{
		// Writes patternN.bmp with seed N for each member string and lists it as pN, with that
		// string after its type.
		std::string text;
		for (size_t n = 0; n < p_members.size(); ++n)
		{
			const std::string image = m_folder.File("pattern" + std::to_string(n) + ".bmp");
			WritePattern(image, static_cast<int>(n));
			text += ".label=\"p" + std::to_string(n) + "\"\n.path=\"" + image + "\"\n.type=\"ui8888\"\n" + p_members[n] + "\n";

		}
		m_folder.Write("patterns.txt", text);
		return m_folder.File("patterns.txt");
	}

	// The region's pixels after drawing.
	static std::vector<unsigned char> Read()
	{
		// The REGION x REGION square from (REGION_X, REGION_Y), four bytes per pixel.
		std::vector<unsigned char> pixels(REGION * REGION * 4);
		glFinish();
		glReadPixels(REGION_X, REGION_Y, REGION, REGION, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
		return pixels;
	}

	// Each tile from its own texture: a quad per tile, the matrix stepped to it.
	static void DrawTileByTile(const zelplayTiledBackground& p_background)
	{
		// The reference drawing moves to the background's position. When rotation is on, it turns
		// about the centre of the pixel size by the negated angle, so that positive angles turn
		// clockwise.
		glPushMatrix();
		glTranslatef(p_background.BottomLeftX(), p_background.BottomLeftY(), 0.0f);
		if (p_background.RotationEnabled())
		{
			const float halfWidth = p_background.WidthInPixels() * 0.5f;
			const float halfHeight = p_background.HeightInPixels() * 0.5f;
			glTranslatef(halfWidth, halfHeight, 0.0f);
			glRotatef(-p_background.AngleOfRotation(), 0.0f, 0.0f, 1.0f);
			glTranslatef(-halfWidth, -halfHeight, 0.0f);
		}
		for (unsigned char y = 0; y < p_background.HeightInTiles(); ++y)
			for (unsigned char x = 0; x < p_background.WidthInTiles(); ++x)
			{
				const unsigned char tile = p_background.Tile(x, y);
				if (tile == 255)
					continue;
				const zel2DTexture* texture = p_background.TileTextures()[tile];
				glPushMatrix();
				// Each tile steps by its size plus the offset, the same layout the pixel size
				// formula follows.
				glTranslatef(static_cast<float>(x * (p_background.TileWidth() + p_background.TileXOffset())),
					static_cast<float>(y * (p_background.TileHeight() + p_background.TileYOffset())), 0.0f);
				texture->Bind();
				glBegin(GL_QUADS);
				// The quad covers the whole power-of-two texture, padding included, with
				// coordinates from 0 to 1.
				glTexCoord2i(0, 1);
				glVertex2i(0, texture->POTHeight());
				glTexCoord2i(1, 1);
				glVertex2i(texture->POTWidth(), texture->POTHeight());
				glTexCoord2i(1, 0);
				glVertex2i(texture->POTWidth(), 0);
				glTexCoord2i(0, 0);
				glVertex2i(0, 0);
				glEnd();
				glPopMatrix();
			}
		glPopMatrix();
	}

	// 96 x 96 from (80, 80) reaches 176, around the grid drawn at (100, 100) with a margin for the
	// turned cases.
	static const int REGION_X = 80;
	static const int REGION_Y = 80;
	static const int REGION = 96;
};

TEST_F(TiledBackgroundAtlasTest, DrawsThePixelsOfEachTileFromItsOwnTexture)
{
	const std::string nearest = ".filtering=\"nearest\"\n";
	const std::string linear = ".filtering=\"linear\"\n";
	const std::string repeat = ".nosclamp=\"yes\"\n.notclamp=\"yes\"\n";
	const struct
	{
		const char* name;
		std::vector<std::string> members;
		float x;
		float y;
		float angle;
	} cases[] = {
		{ "nearest, on whole pixels", { nearest, nearest, nearest }, 0.0f, 0.0f, 0.0f },
		{ "nearest, between pixels", { nearest, nearest, nearest }, 0.37f, 0.61f, 0.0f },
		{ "linear, clamped, between pixels", { linear, linear, linear }, 0.37f, 0.61f, 0.0f },
		{ "linear, repeating, between pixels", { repeat + linear, repeat + linear, repeat + linear }, 0.5f, 0.25f, 0.0f },
		{ "linear, turned", { linear, linear, linear }, 0.0f, 0.0f, 30.0f },
		{ "nearest, repeating, turned", { repeat + nearest, repeat + nearest, repeat + nearest }, 0.2f, 0.7f, -75.0f },
		{ "filtered differently, without an atlas", { nearest, linear, nearest }, 0.37f, 0.61f, 0.0f },
	};
	for (const auto& sampling : cases)
	{
		SCOPED_TRACE(sampling.name);
		const std::string list = WritePatterns(sampling.members);
		// A throwaway background first checks that the list loads. On failure the message and the
		// folder are shown and the test stops.
		const char* thrown = Thrown([&] { zelplayTiledBackground(list.c_str(), 1, 1, &m_errors); });
		ASSERT_TRUE(thrown == NULL) << thrown << "\n" << m_folder.Path();
		zelplayTiledBackground background(list.c_str(), 3, 3, &m_errors);
		// Row 1 holds an empty tile, so 8 of the 9 tiles draw.
		const unsigned char tiles[3][3] = { { 0, 1, 2 }, { 2, 255, 0 }, { 1, 1, 0 } };
		for (unsigned char y = 0; y < 3; ++y)
			for (unsigned char x = 0; x < 3; ++x)
				background.Tile(x, y, tiles[y][x]);
		// Overlapping rows and a gap between columns.
		background.TileXOffset(2);
		background.TileYOffset(-3);
		background.BottomLeftX(100);
		background.BottomLeftY(100);
		if (sampling.angle != 0.0f)
		{
			background.AngleOfRotation(sampling.angle);
			background.EnableRotation__DisableWrapping();
		}

		// Both drawings get the same fractional shift. The reference drawing and the background's
		// own drawing are then read from the same region.
		TestWindow::Clear(0.2f, 0.3f, 0.4f);
		glTranslatef(sampling.x, sampling.y, 0.0f);
		DrawTileByTile(background);
		const std::vector<unsigned char> expected = Read();
		TestWindow::Clear(0.2f, 0.3f, 0.4f);
		glTranslatef(sampling.x, sampling.y, 0.0f);
		background.Render(0, 0);
		const std::vector<unsigned char> drawn = Read();

		int largest = 0;
		int covered = 0;
		for (size_t i = 0; i < drawn.size(); ++i)
		{
			largest = std::max(largest, std::abs(drawn[i] - expected[i]));
			// The clear red of 0.2 reads as 51, so a pixel whose red differs from 51 is taken as
			// drawn.
			if (i % 4 == 0 && drawn[i] != 51)
				++covered;
		}
		// A difference of 1 per channel is allowed.
		EXPECT_LE(largest, 1);
		// The tiles were drawn: most of 8 of 9 tiles of 14 x 14 pixels.
		EXPECT_GT(covered, 7 * 14 * 14);
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(TiledBackgroundAtlasTest, OnlyTheTilesSetSinceTheGridWasEmptiedAreDrawn)
{
	// The largest grid, placed far down and to the left, at 12 pixels a tile.
	zelplayTiledBackground background(m_colours.c_str(), 255, 255, &m_errors);
	background.BottomLeftX(-3000);
	background.BottomLeftY(-3000);
	// Far from the corner, as a speech bubble's text stands at the top.
	background.Tile(254, 254, 0);
	// Tile (253, 250) lands at -3000 + 253 x 12 = 36 and -3000 + 250 x 12 = 0, covering 36..47 by
	// 0..11.
	background.Tile(253, 250, 1);
	TestWindow::Clear();
	background.Render(0, 0);
	// 12 pixels a tile: column 254 of row 254 from -3000 is at 48, 48.
	EXPECT_TRUE(TestWindow::PixelIs(50, 50, 255, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(38, 2, 0, 255, 0));

	// Emptying one tile leaves the other drawn.
	background.Tile(254, 254, 255);
	TestWindow::Clear();
	background.Render(0, 0);
	EXPECT_TRUE(TestWindow::PixelIs(50, 50, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(38, 2, 0, 255, 0));

	// Emptying every tile leaves nothing drawn.
	background.Tiles(255);
	TestWindow::Clear();
	background.Render(0, 0);
	EXPECT_TRUE(TestWindow::PixelIs(38, 2, 0, 0, 0));

	// Filling every tile with blue draws the whole grid. The last tile ends at 60, so x 70 stays
	// clear.
	background.Tiles(2);
	TestWindow::Clear();
	background.Render(0, 0);
	// Every tile, up to the last, which ends at 60.
	EXPECT_TRUE(TestWindow::PixelIs(0, 0, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(59, 59, 0, 0, 255));
	EXPECT_TRUE(TestWindow::PixelIs(70, 70, 0, 0, 0));
}
