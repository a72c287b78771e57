// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WIDGET_TEST_SUPPORT_H
#define WIDGET_TEST_SUPPORT_H

// What the tests of the speech bubbles, buttons and cursor share: a font
// like the game's, reading its tiles back as text, and where textured quads
// were drawn.

#include "Failures.h"
#include "Feedback.h"
#include "GameTestSupport.h"

#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Every glyph of the test font is an 8 x 12 white block (its texture 8 x 16),
// drawn upright as a quad over the 8 x 13 texels it reaches.
const int GLYPH_WIDTH = 8;
const int GLYPH_HEIGHT = 12;
const int GLYPH_QUAD_HEIGHT = 13;
// The shipped big kitten, 160 x 200 on a 256 x 256 texture, drawn upright as
// a quad over the 161 x 201 texels it reaches.
const int BIG_KITTEN_QUAD_WIDTH = 161;
const int BIG_KITTEN_QUAD_HEIGHT = 201;

// The glyphs in the order of the game's font: digits, small letters,
// capitals, punctuation, then the special glyphs of "&I", "&t" and "&T",
// which read back as '~', '^' and '*'.
const char GLYPHS[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?.,'-_/&()<>~^*";

// Writes the font's texture list, "font.txt", into the working folder.
inline void WriteFont(const WorkingFolder& p_folder)
{
	std::string list;
	for (size_t i = 0; i + 1 < sizeof(GLYPHS); ++i)
		list += ".label=\"glyph" + std::to_string(i) + "\"\n.path=\"" + p_folder.Fixture("glyph.png")
			+ "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n\n";
	p_folder.Folder().Write("font.txt", list);
}

// A test with that font in a working folder of its own. The font refuses
// destruction while a child lives, so the test fails if a widget leaves one.
class WidgetTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWindow::Open();
		TestWindow::Clear();
		WriteFont(m_folder);
		m_font = new zelplayTiledBackground("font.txt", 1, 1, &m_errors);
	}

	void TearDown() override
	{
		EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
	}

	WorkingFolder m_folder;
	zelStringQueue m_errors;
	zelplayTiledBackground* m_font = NULL;
};

// What the game expects after any drawing: polygons filled, no stipple,
// texturing on, lines 1 pixel wide, opaque white, the modelview matrix where
// it was (the identity).
inline void ExpectTheDrawingStateRestored()
{
	GLint polygonMode[2] = { 0, 0 };
	glGetIntegerv(GL_POLYGON_MODE, polygonMode);
	EXPECT_EQ(GL_FILL, polygonMode[0]);
	EXPECT_EQ(GL_FILL, polygonMode[1]);
	EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
	EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
	GLfloat width = 0;
	glGetFloatv(GL_LINE_WIDTH, &width);
	EXPECT_EQ(1.0f, width);
	GLfloat colour[4] = { 0, 0, 0, 0 };
	glGetFloatv(GL_CURRENT_COLOR, colour);
	EXPECT_EQ(std::vector<GLfloat>({ 1, 1, 1, 1 }), std::vector<GLfloat>(colour, colour + 4));
	GLfloat matrix[16];
	glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
	EXPECT_EQ(std::vector<GLfloat>({ 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 }), std::vector<GLfloat>(matrix, matrix + 16));
}

// One row of tiles (counted from the bottom) as text, empty tiles as spaces,
// without the spaces at its end.
inline std::string RowText(const zelplayTiledBackground& p_tiles, int p_row)
{
	std::string text;
	for (int column = 0; column < p_tiles.WidthInTiles(); ++column)
	{
		const unsigned char tile = p_tiles.Tile(static_cast<unsigned char>(column), static_cast<unsigned char>(p_row));
		text += tile == 255 ? ' ' : GLYPHS[tile];
	}
	return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The top rows, as many as asked for.
inline std::vector<std::string> TopRows(const zelplayTiledBackground& p_tiles, int p_count)
{
	std::vector<std::string> rows;
	for (int i = 0; i < p_count; ++i)
		rows.push_back(RowText(p_tiles, p_tiles.HeightInTiles() - 1 - i));
	return rows;
}

// The smallest box around some points.
struct Bounds
{
	int left;
	int bottom;
	int right;
	int top;
};

inline Bounds BoundsOf(const std::vector<Point>& p_points)
{
	Bounds bounds { p_points[0].x, p_points[0].y, p_points[0].x, p_points[0].y };
	for (const Point& point : p_points)
	{
		bounds.left = std::min(bounds.left, point.x);
		bounds.right = std::max(bounds.right, point.x);
		bounds.bottom = std::min(bounds.bottom, point.y);
		bounds.top = std::max(bounds.top, point.y);
	}
	return bounds;
}

// The filled shapes of a drawing that are as large as p_width x p_height
// (OpenGL sends each textured quad as two triangles that span it): for each
// bottom-left corner, the index of its first fill, in drawing order.
inline std::vector<size_t> QuadFills(const Drawing& p_drawing, int p_width, int p_height)
{
	std::vector<size_t> quads;
	std::vector<Point> corners;
	for (size_t i = 0; i < p_drawing.fills.size(); ++i)
	{
		const Bounds bounds = BoundsOf(p_drawing.fills[i]);
		const Point corner { bounds.left, bounds.bottom };
		if (bounds.right - bounds.left == p_width && bounds.top - bounds.bottom == p_height
			&& std::find(corners.begin(), corners.end(), corner) == corners.end())
		{
			corners.push_back(corner);
			quads.push_back(i);
		}
	}
	return quads;
}

// The bottom-left corners of those quads, each once, in drawing order.
inline std::vector<Point> QuadCorners(const Drawing& p_drawing, int p_width, int p_height)
{
	std::vector<Point> corners;
	for (size_t i : QuadFills(p_drawing, p_width, p_height))
	{
		const Bounds bounds = BoundsOf(p_drawing.fills[i]);
		corners.push_back(Point { bounds.left, bounds.bottom });
	}
	return corners;
}

// A high-level list file's text from its members, in the order given.
inline std::string Listing(const std::vector<std::pair<std::string, std::string>>& p_members)
{
	std::string text;
	for (const auto& member : p_members)
		text += "." + member.first + "=\"" + member.second + "\"\n";
	return text;
}

// A button definition: margin 4, two segments per corner; a dash of 12
// pixels in 16 at rest, 8 in 16 doubled and 7 pixels wide under the mouse;
// disabled at half.
const std::vector<std::pair<std::string, std::string>> BUTTON_LOOK = { { "disabled_a", "0.5" }, { "margin", "4" },
	{ "corner", "2" }, { "stipple", "0FFF" }, { "stipple_repeat", "1" }, { "hover_stipple", "F0F0" },
	{ "hover_stipple_repeat", "2" }, { "width", "1" }, { "hover_width", "7" } };

// The stipple of the last line drawn, as "pattern x repeat".
inline std::string LastStipple()
{
	GLint pattern = 0;
	GLint repeat = 0;
	glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
	glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
	return std::to_string(pattern) + " x " + std::to_string(repeat);
}

// The smallest rectangle holding every white pixel of the window, edges
// included, as a dialog's box shows on a black window.
struct PixelBox
{
	int left;
	int right;
	int bottom;
	int top;
};

inline PixelBox WhitePixels()
{
	static unsigned char pixels[640 * 480 * 4];
	glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
	PixelBox box = { 640, -1, 480, -1 };
	for (int y = 0; y < 480; ++y)
		for (int x = 0; x < 640; ++x)
		{
			const unsigned char* pixel = pixels + (y * 640 + x) * 4;
			if (pixel[0] < 250 || pixel[1] < 250 || pixel[2] < 250)
				continue;
			box.left = std::min(box.left, x);
			box.right = std::max(box.right, x);
			box.bottom = std::min(box.bottom, y);
			box.top = std::max(box.top, y);
		}
	return box;
}

// A sprite of one frame from a fixture picture, laid out as the game's data
// lays it out: p_folder/p_name.txt and p_folder/p_name_sprite.txt.
inline void WriteStillSprite(const WorkingFolder& p_working, const std::string& p_folder, const std::string& p_name,
	const std::string& p_picture)
{
	ASSERT_EQ(0, mkdir(p_working.Folder().File(p_folder).c_str(), 0700));
	const std::string list = p_folder + "/" + p_name + ".txt";
	p_working.Folder().Write(list, Listing({ { "label", p_name }, { "path", p_working.Fixture(p_picture) },
		{ "type", "ui8888" }, { "filtering", "nearest" } }));
	p_working.Folder().Write(p_folder + "/" + p_name + "_sprite.txt", Listing({ { "bRepeatFrom", "0" },
		{ "path", list }, { "delay", "1000" }, { "behaviour", "bRepeat" } }));
}

// The paw's picture is 32 x 32, its shadow's 16 x 16, so that each is known by its size.
const int PAW_SIZE = 32;
const int PAW_SHADOW_SIZE = 16;

// A cursor definition: the hot point at (10, 20), the shadow 3 further right and 4 lower.
const std::vector<std::pair<std::string, std::string>> CURSOR_HOT_POINT_10_20 = { { "shadow_x_off", "3" },
	{ "shadow_y_off", "-4" }, { "hotpoint_x_off", "10" }, { "hotpoint_y_off", "20" } };

// The cursor's two sprites, and that definition as "cursor.txt".
inline void WriteCursor(const WorkingFolder& p_working)
{
	WriteStillSprite(p_working, "_big_kitten_paw", "big_kitten_paw", "paw.png");
	WriteStillSprite(p_working, "_big_kitten_paw_shadow", "big_kitten_paw_shadow", "paw_shadow.png");
	p_working.Folder().Write("cursor.txt", Listing(CURSOR_HOT_POINT_10_20));
}

// The alpha of every filled shape a drawing makes, in order.
inline std::vector<float> FillAlphas(const std::function<void()>& p_draw)
{
	std::vector<float> alphas;
	for (const Colour& colour : Capture(p_draw).fillColours)
		alphas.push_back(colour.alpha);
	return alphas;
}

#endif
