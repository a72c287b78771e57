// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SCREEN_TEXT_H
#define SCREEN_TEXT_H

// Text read back from the screen as a player sees it: a font like the
// game's (8 x 16 pixels a glyph, in the game's glyph order) whose every glyph
// is a block of a colour of its own, so that each character cell of a
// drawing names its character.

#include "PlainPicture.h"
#include "TestWindow.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

const int SCREEN_GLYPH_WIDTH = 8;
const int SCREEN_GLYPH_HEIGHT = 16;

// The colour of glyph i: red steps by 3, green and blue fixed; never white,
// the colour of a bubble behind the text.
inline int GlyphRed(size_t p_glyph) { return 10 + 3 * static_cast<int>(p_glyph); }
const int GLYPH_GREEN = 60;
const int GLYPH_BLUE = 120;

// Writes the glyphs and their texture list, "font.txt", into the folder.
inline void WriteColourFont(const TempFolder& p_folder)
{
	std::string list;
	for (size_t i = 0; i + 1 < sizeof(GLYPHS); ++i)
	{
		const std::string name = "colour_glyph" + std::to_string(i) + ".png";
		ASSERT_TRUE(WritePlainPicture(p_folder.File(name), SCREEN_GLYPH_WIDTH, SCREEN_GLYPH_HEIGHT,
			static_cast<unsigned char>(GlyphRed(i)), GLYPH_GREEN, GLYPH_BLUE));
		list += ".label=\"glyph" + std::to_string(i) + "\"\n.path=\"" + name
			+ "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n\n";
	}
	p_folder.Write("font.txt", list);
}

// The character whose glyph colours the pixel, or a space.
inline char ScreenCharacter(int p_x, int p_y)
{
	unsigned char rgba[4];
	TestWindow::Pixel(p_x, p_y, rgba);
	if (std::abs(rgba[1] - GLYPH_GREEN) > 1 || std::abs(rgba[2] - GLYPH_BLUE) > 1)
		return ' ';
	const int glyph = (rgba[0] - 10 + 1) / 3;
	return glyph >= 0 && glyph + 1 < static_cast<int>(sizeof(GLYPHS)) ? GLYPHS[glyph] : ' ';
}

// The lines of text of a text area whose top-left corner is at (p_left,
// p_top), each p_columns characters read at the cells' centres, without the
// spaces at their ends.
inline std::vector<std::string> ScreenLines(int p_left, int p_top, int p_columns, int p_lines)
{
	std::vector<std::string> lines;
	for (int line = 0; line < p_lines; ++line)
	{
		std::string text;
		for (int column = 0; column < p_columns; ++column)
			text += ScreenCharacter(p_left + column * SCREEN_GLYPH_WIDTH + SCREEN_GLYPH_WIDTH / 2,
				p_top - line * SCREEN_GLYPH_HEIGHT - SCREEN_GLYPH_HEIGHT / 2);
		lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
	}
	return lines;
}

#endif
