// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePictureScale.h"

#include <gtest/gtest.h>

namespace
{
	std::string Text(const brindleRectangle_struct& p_rectangle)
	{
		return std::to_string(p_rectangle.width) + "x" + std::to_string(p_rectangle.height) + "+" + std::to_string(p_rectangle.x)
			+ "+" + std::to_string(p_rectangle.y);
	}
}

// The largest picture of the game's shape, centred; whole multiples sharp.
TEST(brindlePictureScale, ThePictureFillsTheWindowWithItsShapeKept)
{
	const struct { int width, height; const char* picture; bool sharp; } cases[] =
	{
		{ 640, 480, "640x480+0+0", true },
		{ 1280, 960, "1280x960+0+0", true },
		{ 1920, 1080, "1440x1080+240+0", false },
		{ 3840, 2160, "2880x2160+480+0", false },
		{ 2560, 1920, "2560x1920+0+0", true },
		{ 1000, 600, "800x600+100+0", false },
		{ 640, 1000, "640x480+0+260", true },
		{ 700, 480, "640x480+30+0", true },
		{ 1001, 601, "801x601+100+0", false },
		{ 320, 240, "320x240+0+0", false },
		{ 0, 0, "1x1+0+0", false },
	};
	for (const auto& c : cases)
	{
		const brindleRectangle_struct picture = PictureRectangle(c.width, c.height);
		EXPECT_EQ(c.picture, Text(picture)) << c.width << "x" << c.height;
		EXPECT_EQ(c.sharp, WholeMultiple(picture)) << c.width << "x" << c.height;
	}
}

// A first window leaves room for panels and the title bar.
TEST(brindlePictureScale, TheFirstWindowIsTheLargestWholeMultipleThatSuitsTheMonitor)
{
	const struct { int width, height, windowWidth, windowHeight; } cases[] =
	{
		{ 1920, 1080, 1280, 960 },
		{ 3840, 2160, 2560, 1920 },
		{ 2560, 1440, 1280, 960 },
		{ 1366, 768, 640, 480 },
		{ 1024, 768, 640, 480 },
		{ 640, 480, 640, 480 },
		{ 320, 200, 640, 480 },
		{ 7680, 4320, 5120, 3840 },
	};
	for (const auto& c : cases)
	{
		int width = 0;
		int height = 0;
		FirstWindowSize(c.width, c.height, width, height);
		EXPECT_EQ(c.windowWidth, width) << c.width << "x" << c.height;
		EXPECT_EQ(c.windowHeight, height) << c.width << "x" << c.height;
	}
}

// A window pixel maps to the game pixel under its centre, the game counting
// up from the bottom (the window's top row is y 480, as it has always been);
// a pixel on a bar maps to nothing, and to the nearest point of the edge.
TEST(brindlePictureScale, TheMouseMapsBackThroughTheScale)
{
	const brindleRectangle_struct one = PictureRectangle(640, 480);
	const brindleRectangle_struct two = PictureRectangle(1280, 960);
	const brindleRectangle_struct wide = PictureRectangle(1920, 1080);
	const brindleRectangle_struct odd = PictureRectangle(1000, 600);
	const struct { const brindleRectangle_struct& picture; int x, y; bool onPicture; short gameX, gameY; } cases[] =
	{
		{ one, 0, 0, true, 0, 480 },
		{ one, 639, 479, true, 639, 1 },
		{ one, 102, 188, true, 102, 292 },
		{ two, 205, 377, true, 102, 292 },
		{ two, 1279, 959, true, 639, 1 },
		// 2.25 times, 240 pixels of bar on each side.
		{ wide, 240 + 230, 423, true, 102, 292 },
		{ wide, 240, 0, true, 0, 480 },
		{ wide, 1679, 1079, true, 639, 1 },
		{ wide, 239, 500, false, 0, 258 },
		{ wide, 1680, 500, false, 639, 258 },
		{ wide, 0, 0, false, 0, 480 },
		// 1.25 times, 100 pixels of bar on each side.
		{ odd, 100 + 128, 235, true, 102, 292 },
		{ odd, 99, 300, false, 0, 240 },
		{ odd, 900, 300, false, 639, 240 },
	};
	for (const auto& c : cases)
	{
		short x = -1;
		short y = -1;
		EXPECT_EQ(c.onPicture, GamePoint(c.picture, c.x, c.y, x, y)) << c.x << "," << c.y << " in " << Text(c.picture);
		EXPECT_EQ(c.gameX, x) << c.x << "," << c.y << " in " << Text(c.picture);
		EXPECT_EQ(c.gameY, y) << c.x << "," << c.y << " in " << Text(c.picture);
	}
}
