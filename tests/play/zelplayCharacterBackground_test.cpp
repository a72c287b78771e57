// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayCharacterBackground.h"

#include "TestWindow.h"
#include "zel2DTexture.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayTiledBackground.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "FailingArrays.h"
#include "Failures.h"

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace
{
	// The fixture font: 40 glyph tiles, digits from 0, capitals from 10 and
	// the specials "-+&!" from 36.
	const int NO_OF_GLYPHS = 40;
	// The order of SPECIALS gives their tiles: '-' 36, '+' 37, '&' 38, '!' 39. The same text is
	// written into the definition as cSpecials.
	const char SPECIALS[] = "-+&!";

	// Decodes a tile back into the character of the fixture font ('.' when empty).
	char Decode(unsigned char p_tile)
	{
		// 255 marks an empty tile; a newly made grid reads as all dots.
		if (p_tile == 255)
			return '.';
		if (p_tile < 10)
			return static_cast<char>('0' + p_tile);
		if (p_tile < 36)
			return static_cast<char>('A' + p_tile - 10);
		// Tiles 36..39 index SPECIALS, and the fixture font has no tile above 39.
		return SPECIALS[p_tile - 36];
	}

	// The grid as text, top row first.
	std::vector<std::string> Rows(const zelplayCharacterBackground& p_background)
	{
		std::vector<std::string> rows;
		// Tile row 0 is the bottom row, so the loop starts at HeightInTiles - 1; for a 5 x 2 grid,
		// rows[0] holds y = 1.
		for (int y = p_background.HeightInTiles() - 1; y >= 0; --y)
		{
			std::string row;
			for (int x = 0; x < p_background.WidthInTiles(); ++x)
				row += Decode(p_background.Tile(x, y));
			rows.push_back(row);
		}
		return rows;
	}

	// SetUp writes one white glyph image, a 40-entry texture list that uses it for every glyph,
	// and a font definition. The definition places digits at tile 0, capitals at 10 and specials
	// at 36, and has no lowercase member.
	class CharacterBackgroundTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			// 8 x 8 pixels, which is why TileWidth and TileHeight read 8.
			SDL_Surface* glyph = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
			ASSERT_TRUE(glyph != NULL);
			SDL_FillRect(glyph, NULL, SDL_MapRGB(glyph->format, 255, 255, 255));
			ASSERT_EQ(0, SDL_SaveBMP(glyph, m_folder.File("glyph.bmp").c_str()));
			SDL_FreeSurface(glyph);

			std::string list;
			for (int i = 0; i < NO_OF_GLYPHS; ++i)
				list += ".label=\"g" + std::to_string(i) + "\"\n.path=\"" + m_folder.File("glyph.bmp")
					+ "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n";
			m_folder.Write("font.txt", list);
			// The definition's numbers are the first tile of each class of characters. PathMember
			// comes last here and in every other definition the tests write.
			m_font = WriteDefinition("font.def", ".digits=\"0\"\n.uppercase=\"10\"\n.specials=\"36\"\n.cSpecials=\""
				+ std::string(SPECIALS) + "\"\n" + PathMember());
		}

		std::string PathMember() const
		{
			return ".path=\"" + m_folder.File("font.txt") + "\"\n";
		}

		// Returns the full path, for the constructor and for matching the queued message.
		std::string WriteDefinition(const std::string& p_name, const std::string& p_text)
		{
			m_folder.Write(p_name, p_text);
			return m_folder.File(p_name);
		}

		TempFolder m_folder;
		zelStringQueue m_errors;
		std::string m_font;
	};
}

TEST_F(CharacterBackgroundTest, ParentIsATiledBackgroundOfTheFont)
{
	zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);

	// One tile texture per listing in the font list.
	EXPECT_EQ(NO_OF_GLYPHS, background.NoOfTileTextures());
	EXPECT_EQ(5, background.WidthInTiles());
	EXPECT_EQ(2, background.HeightInTiles());
	EXPECT_EQ(8, background.TileWidth());
	EXPECT_EQ(8, background.TileHeight());
	EXPECT_EQ((std::vector<std::string>{".....", "....."}), Rows(background));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, OperationsReachTheTiledBackground)
{
	zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);

	background.BottomLeftX(-3);
	background.BottomLeftY(40);
	background.TileXOffset(-2);
	background.TileYOffset(1);
	background.AngleOfRotation(45.0f);
	background.EnableRotation__DisableWrapping();
	// Tiles(3) fills every cell with 3; emptying (4, 1) then clears the top-right cell, which is
	// why the top row reads "3333.".
	background.Tiles(3);
	background.Tile(4, 1, 255);

	EXPECT_EQ(-3, background.BottomLeftX());
	EXPECT_EQ(40, background.BottomLeftY());
	EXPECT_EQ(-2, background.TileXOffset());
	EXPECT_EQ(1, background.TileYOffset());
	EXPECT_EQ(32, background.WidthInPixels());
	EXPECT_EQ(17, background.HeightInPixels());
	EXPECT_EQ(45.0f, background.AngleOfRotation());
	EXPECT_TRUE(background.RotationEnabled());
	background.EnableWrapping__DisableRotation();
	EXPECT_TRUE(background.WrappingEnabled());
	EXPECT_FALSE(background.RotationEnabled());
	background.DisableWrapping();
	EXPECT_FALSE(background.WrappingEnabled());
	background.EnableRotation__DisableWrapping();
	background.DisableRotation();
	EXPECT_FALSE(background.RotationEnabled());
	EXPECT_EQ((std::vector<std::string>{"3333.", "33333"}), Rows(background));

	// Their failures are the tiled background's, and are thrown.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE,
		Thrown([&] { background.Tile(0, 0, NO_OF_GLYPHS); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_TEXTURE_NO__TILE, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, DefinitionChecksInTheirOrder)
{
	struct Case
	{
		const char* what;
		std::string text;
		const char* error;
	};
	// Each case stops at the first check that fails, so the order of the checks shows. A class
	// must fit within tiles 0..39: digits at 31 need 31..40, and letters at 15 need 15..40. With
	// both uppercase and digits out of range, digits are reported. Specials at 37 with four
	// characters need 37..40, and that range check comes before the check that each special is not
	// a letter or digit.
	const Case cases[] = {
		{"empty file", "", zelplayCHARACTER_BACKGROUND_ERROR__EMPTY_DEFINITION},
		{"only the path", PathMember(), zelplayCHARACTER_BACKGROUND_ERROR__EMPTY_DEFINITION},
		{"specials without characters", ".digits=\"0\"\n.specials=\"36\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__MALFORMED_DEFINITION},
		{"characters without specials", ".cSpecials=\"-\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__MALFORMED_DEFINITION},
		{"digits past the last glyph", ".digits=\"31\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__DIGITS_EXCEED_TILE_TEXTURES},
		{"digits 256 past", ".digits=\"256\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__DIGITS_EXCEED_TILE_TEXTURES},
		{"lowercase past", ".lowercase=\"15\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__LOWERCASE_LETTERS_EXCEED_TILE_TEXTURES},
		{"uppercase past", ".uppercase=\"15\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__UPPERCASE_LETTERS_EXCEED_TILE_TEXTURES},
		{"digits before uppercase", ".uppercase=\"15\"\n.digits=\"31\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__DIGITS_EXCEED_TILE_TEXTURES},
		{"specials past", ".specials=\"37\"\n.cSpecials=\"-+&!\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__SPECIALS_EXCEED_TILE_TEXTURES},
		{"specials past before a letter", ".specials=\"37\"\n.cSpecials=\"-a&!\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__SPECIALS_EXCEED_TILE_TEXTURES},
		{"a letter among the specials", ".specials=\"36\"\n.cSpecials=\"-z\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__SPECIAL_IS_NOT},
		{"a capital among the specials", ".specials=\"36\"\n.cSpecials=\"Q\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__SPECIAL_IS_NOT},
		{"a digit among the specials", ".specials=\"36\"\n.cSpecials=\"-5\"\n" + PathMember(),
			zelplayCHARACTER_BACKGROUND_ERROR__SPECIAL_IS_NOT},
	};
	for (const Case& c : cases)
	{
		// case.def is written anew for each case, and each refusal must queue exactly one line.
		const std::string path = WriteDefinition("case.def", c.text);
		EXPECT_EQ(c.error, Thrown([&] { zelplayCharacterBackground background(path.c_str(), 5, 2, &m_errors); }))
			<< c.what;
		EXPECT_EQ(Quoted(c.error, path), NextRecordedLine(m_errors)) << c.what;
		EXPECT_TRUE(m_errors.IsEndOfQueue()) << c.what;
	}
}

TEST_F(CharacterBackgroundTest, ClassesMayEndOnTheLastGlyph)
{
	// Each class ends exactly on tile 39: digits 30 + 9, letters 14 + 25, specials 36 + 3. So '9',
	// 'z', 'Z' and '!' all land on 39, and 'a' and 'A' on 14.
	const std::string path = WriteDefinition("edge.def",
		".digits=\"30\"\n.lowercase=\"14\"\n.uppercase=\"14\"\n.specials=\"36\"\n.cSpecials=\"-+&!\"\n" + PathMember());
	zelplayCharacterBackground background(path.c_str(), 4, 1, &m_errors);

	background.String("9az!", 0, 0, false);
	EXPECT_EQ(39, background.Tile(0, 0));
	EXPECT_EQ(14, background.Tile(1, 0));
	EXPECT_EQ(39, background.Tile(2, 0));
	EXPECT_EQ(39, background.Tile(3, 0));
	background.String("AZ", 0, 0, false);
	EXPECT_EQ(14, background.Tile(0, 0));
	EXPECT_EQ(39, background.Tile(1, 0));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, ConstructorFailuresThatQueueTheirOwnLines)
{
	const std::string missing = m_folder.File("missing.def");
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__DEFINITION_PATH_NULL,
		Thrown([&] { zelplayCharacterBackground background(static_cast<const char*>(NULL), 5, 2, &m_errors); }));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__DEFINITION_PATH_NULL, NextRecordedLine(m_errors));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__UNABLE_TO_OPEN_DEFINITION,
		Thrown([&] { zelplayCharacterBackground background(missing.c_str(), 5, 2, &m_errors); }));
	// The missing file's line names its path; the NULL path's line above has none.
	EXPECT_EQ(Quoted(zelplayCHARACTER_BACKGROUND_ERROR__UNABLE_TO_OPEN_DEFINITION, missing), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	// Without a queue they only throw.
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__UNABLE_TO_OPEN_DEFINITION,
		Thrown([&] { zelplayCharacterBackground background(missing.c_str(), 5, 2, NULL); }));
}

TEST_F(CharacterBackgroundTest, FailuresOfTheListAndTheTiledBackgroundReachTheCaller)
{
	const std::string negative = WriteDefinition("negative.def", ".digits=\"-1\"\n" + PathMember());
	EXPECT_EQ(zelHLL_ERROR__OUT_OF_RANGE,
		Thrown([&] { zelplayCharacterBackground background(negative.c_str(), 5, 2, &m_errors); }));
	// A negative number is refused while the definition is read; the line names the member
	// "digits", not a path.
	EXPECT_EQ(std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (digits)", NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	const std::string pathless = WriteDefinition("pathless.def", ".digits=\"0\"\n");
	// A definition that ends before its path throws, but queues nothing.
	EXPECT_EQ(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
		Thrown([&] { zelplayCharacterBackground background(pathless.c_str(), 5, 2, &m_errors); }));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	const std::string noFont = WriteDefinition("nofont.def", ".digits=\"0\"\n.path=\"" + m_folder.File("none.txt") + "\"\n");
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST,
		Thrown([&] { zelplayCharacterBackground background(noFont.c_str(), 5, 2, &m_errors); }));
	EXPECT_EQ(Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, m_folder.File("none.txt")), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT,
		Thrown([&] { zelplayCharacterBackground background(m_font.c_str(), 0, 2, &m_errors); }));
	// Zero width is refused by the tiled background; its line names the font list, not the
	// definition.
	EXPECT_EQ(Quoted(zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__PARENT, m_folder.File("font.txt")), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, TilesThatDoNotFitInMemoryAreRefusedByTheTiledBackground)
{
	// The parent is built with a 1 x 1 grid before FailingArrays is set up, so its own grid is
	// allocated normally.
	zelplayCharacterBackground parent(m_font.c_str(), 1, 1, &m_errors);
	// FailingArrays is given the tile count of a 250 x 250 grid, and with it in place both the
	// parent and the child constructors report not enough memory.
	FailingArrays failing(250 * 250);
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT,
		Thrown([&] { zelplayCharacterBackground background(m_font.c_str(), 250, 250, &m_errors); }));
	EXPECT_EQ(Quoted(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__PARENT, m_folder.File("font.txt")), NextRecordedLine(m_errors));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD,
		Thrown([&] { zelplayCharacterBackground child(&parent, 250, 250, &m_errors); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__NOT_ENOUGH_MEMORY__CHILD, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	// The refused child was not counted: the parent goes at the end of the scope.
}

TEST_F(CharacterBackgroundTest, CharactersMapToTheirGlyphs)
{
	zelplayCharacterBackground background(m_font.c_str(), 1, 1, &m_errors);
	struct Case
	{
		char character;
		unsigned char tile;
	};
	// Digit d maps to 0 + d, capital c to 10 + (c - 'A'), and a special to 36 plus its index in
	// SPECIALS.
	const Case cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'Z', 35}, {'-', 36}, {'+', 37}, {'&', 38}, {'!', 39}};
	for (const Case& c : cases)
	{
		background.Character(c.character, 0, 0);
		EXPECT_EQ(c.tile, background.Tile(0, 0)) << c.character;
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, CharactersThatWriteNothing)
{
	zelplayCharacterBackground background(m_font.c_str(), 2, 1, &m_errors);
	background.Tile(0, 0, 5);

	// A space never changes a tile; the font has no lowercase letters.
	background.Character(' ', 0, 0);
	// 'q' has no class in this font, yet unlike '?' it queues nothing.
	background.Character('q', 0, 0);
	EXPECT_EQ(5, background.Tile(0, 0));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	background.Character('?', 0, 0);
	EXPECT_EQ(5, background.Tile(0, 0));
	EXPECT_EQ(Quoted(zelplayCHARACTER_BACKGROUND_ERROR__UNRECOGNISED_CHARACTER, "?"), NextRecordedLine(m_errors));

	// Writing never throws: a tile outside the grid is only queued.
	EXPECT_TRUE(Thrown([&] { background.Character('1', 2, 0); }) == NULL);
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__INVALID_TILE_COORDINATES, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, StringsWithFormattingSequences)
{
	struct Case
	{
		const char* string;
		unsigned char x;
		unsigned char y;
		std::vector<std::string> rows;
	};
	// String's y counts rows from the top, while Tile's counts from the bottom. A wrap returns to
	// the start column: "ABCDEF" at column 3 gives AB, then CD, and drops E and F. "&n" also
	// returns to the start column, while "&N" keeps the current one. "&R" repeats the next
	// character to the end of the line. "&&" and a lone final '&' write '&', and a space skips a
	// cell. Anything below the bottom row is dropped.
	const Case cases[] = {
		{"AB1", 0, 0, {"AB1..", "....."}},
		{"ABCDEF", 3, 0, {"...AB", "...CD"}},
		{"X&RYZ", 0, 0, {"XYYYY", "Z...."}},
		{"AB&nC", 1, 0, {".AB..", ".C..."}},
		{"AB&NC", 1, 0, {".AB..", "...C."}},
		{"A&&B", 0, 0, {"A&B..", "....."}},
		{"A&", 0, 0, {"A&...", "....."}},
		{"A&RB", 4, 0, {"....A", "....B"}},
		{"A B", 0, 1, {".....", "A.B.."}},
		{"A&nB", 0, 1, {".....", "A...."}},
		{"A&NB", 0, 1, {".....", "A...."}},
		{"A&R-B", 0, 1, {".....", "A----"}},
		{"ABCDEFGH", 0, 1, {".....", "ABCDE"}},
		{"A&R", 0, 0, {"A....", "....."}},
		{"&R", 4, 0, {".....", "....."}},
		{"", 0, 0, {".....", "....."}},
	};
	for (const Case& c : cases)
	{
		// A fresh grid for each case, so earlier writes do not show.
		zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);
		background.String(c.string, c.x, c.y, false);
		EXPECT_EQ(c.rows, Rows(background)) << c.string;
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, StringQueuesUnrecognisedSequencesAndBadStarts)
{
	zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);

	// The unknown sequence "&q" is skipped as a whole and queued, and writing goes on with 'B'.
	background.String("A&qB", 0, 0, true);
	EXPECT_EQ((std::vector<std::string>{"AB...", "....."}), Rows(background));
	EXPECT_EQ(Quoted(zelplayCHARACTER_BACKGROUND_ERROR__UNRECOGNISED_FORMATTING_SEQUENCE, "&q"), NextRecordedLine(m_errors));

	background.String(NULL, 0, 0, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NULL_STRING, NextRecordedLine(m_errors));
	// Column 5 and row 2 equal the width and height, so they are just outside the grid; none of
	// these three writes changes a tile.
	background.String("1", 5, 0, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__START_COORD_OUTSIDE_TILED_BACKGROUND_WIDTH, NextRecordedLine(m_errors));
	background.String("1", 0, 2, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__START_COORD_OUTSIDE_TILED_BACKGROUND_HEIGHT, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	EXPECT_EQ((std::vector<std::string>{"AB...", "....."}), Rows(background));
}

TEST_F(CharacterBackgroundTest, StringWidthAndHeightCountAsWritingWould)
{
	zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);
	const std::string long300(300, 'A');
	std::string lines300;
	for (int i = 0; i < 300; ++i)
		lines300 += "&n";
	struct Case
	{
		std::string string;
		bool limitToWidth;
		int width;
		int height;
	};
	// These counts are made without writing. Without limitToWidth, a line is capped at 255 columns
	// and the line count at 255. Three hundred A's take 255 + 45, that is 2 lines, or 300 / 5 = 60
	// lines when wrapped at the 5-wide grid. An empty string still counts as 1 x 1, and "&R" with
	// nothing after it adds nothing.
	const Case cases[] = {
		{"", false, 1, 1},
		{"A", true, 1, 1},
		{"AB&nCDE", false, 3, 2},
		{"ABC&nD", false, 3, 2},
		{"&n&nAB", false, 2, 3},
		{"AB&NC", false, 3, 2},
		{"A&&B", false, 3, 1},
		{"A&", false, 2, 1},
		{"A&qB", false, 2, 1},
		{"A&R-", false, 255, 1},
		{"A&R-", true, 5, 1},
		{"A&R-B", true, 5, 2},
		{"A&R", false, 1, 1},
		{"ABCDE", true, 5, 1},
		{"ABCDEFG", true, 5, 2},
		{"ABCDEFG", false, 7, 1},
		// A line feed keeps the column, so the line still wraps at the width.
		{"ABCD&NEF", true, 5, 3},
		// The wrap before a final "&R" makes no line of its own.
		{"ABCDE&R", true, 5, 1},
		{long300, false, 255, 2},
		{long300, true, 5, 60},
		{lines300, false, 1, 255},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.width, background.StringWidth(c.string.c_str(), c.limitToWidth)) << c.string;
		EXPECT_EQ(c.height, background.StringHeight(c.string.c_str(), c.limitToWidth)) << c.string;
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	// A NULL string gives 0 and queues a message specific to each method.
	EXPECT_EQ(0, background.StringWidth(NULL, true));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NULL_STRING__STRING_WIDTH, NextRecordedLine(m_errors));
	EXPECT_EQ(0, background.StringHeight(NULL, true));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NULL_STRING__STRING_HEIGHT, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, IntegersOnOneLine)
{
	struct Case
	{
		const char* what;
		std::function<void(zelplayCharacterBackground&)> write;
		std::vector<std::string> rows;
	};
	// The fourth argument picks the end y counts from: true writes at y 0 on the top row, and
	// false puts y 0 on the bottom row. A zero gets no plus sign. The right-aligned form puts the
	// last digit in the last column, so "-123" fills columns 1..4.
	const Case cases[] = {
		{"negative from the top", [](zelplayCharacterBackground& b) { b.Int(-42, 0, 0, true, false); },
			{"-42..", "....."}},
		{"plus sign", [](zelplayCharacterBackground& b) { b.Int(42, 0, 0, true, true); }, {"+42..", "....."}},
		{"zero has no sign", [](zelplayCharacterBackground& b) { b.Int(0, 1, 0, true, true); }, {".0...", "....."}},
		{"from the bottom", [](zelplayCharacterBackground& b) { b.Int(7, 2, 0, false, false); }, {".....", "..7.."}},
		{"filling the line", [](zelplayCharacterBackground& b) { b.Int(12345, 0, 1, false, false); },
			{"12345", "....."}},
		{"right aligned", [](zelplayCharacterBackground& b) { b.Int__RightAligned(7, 0, false, false); },
			{".....", "....7"}},
		{"right aligned from the top", [](zelplayCharacterBackground& b) { b.Int__RightAligned(-123, 0, true, false); },
			{".-123", "....."}},
	};
	for (const Case& c : cases)
	{
		zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);
		c.write(background);
		EXPECT_EQ(c.rows, Rows(background)) << c.what;
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, IntegersThatDoNotFitAreOnlyQueued)
{
	zelplayCharacterBackground background(m_font.c_str(), 5, 2, &m_errors);

	// From column 2 only 3 cells remain for 5 digits.
	background.Int(12345, 2, 0, true, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NO_TOO_LONG, NextRecordedLine(m_errors));
	background.Int(1, 0, 2, true, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__START_COORD_OUTSIDE_TILED_BACKGROUND_HEIGHT, NextRecordedLine(m_errors));
	// Six digits do not fit in 5 columns; this is reported as a start outside the width.
	background.Int__RightAligned(123456, 0, true, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__START_COORD_OUTSIDE_TILED_BACKGROUND_WIDTH, NextRecordedLine(m_errors));
	background.Int__RightAligned(1, 2, false, false);
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__START_COORD_OUTSIDE_TILED_BACKGROUND_HEIGHT, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	// None of the refused writes changed a tile.
	EXPECT_EQ((std::vector<std::string>{".....", "....."}), Rows(background));
}

TEST_F(CharacterBackgroundTest, ChildWritesWithTheParentsFont)
{
	zelplayCharacterBackground parent(m_font.c_str(), 1, 1, &m_errors);
	{
		// The child shares the parent's 40 glyph textures but has its own grid: the parent's
		// single tile stays empty.
		zelplayCharacterBackground child(&parent, 5, 2, &m_errors);
		EXPECT_EQ(NO_OF_GLYPHS, child.NoOfTileTextures());
		child.String("A-1!", 0, 0, false);
		EXPECT_EQ((std::vector<std::string>{"A-1!.", "....."}), Rows(child));
		EXPECT_EQ(255, parent.Tile(0, 0));

		// A grandchild made from the child still writes with the same font.
		zelplayCharacterBackground grandchild(&child, 2, 1, &m_errors);
		grandchild.Int(-9, 0, 0, false, false);
		EXPECT_EQ((std::vector<std::string>{"-9"}), Rows(grandchild));
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, ChildConstructorFailures)
{
	zelplayCharacterBackground parent(m_font.c_str(), 1, 1, &m_errors);

	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NULL_PARENT,
		Thrown([&] { zelplayCharacterBackground child(static_cast<zelplayCharacterBackground*>(NULL), 5, 2, &m_errors); }));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__NULL_PARENT, NextRecordedLine(m_errors));
	// Zero height is refused by the tiled background's child constructor, and its line carries no
	// path.
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__CHILD,
		Thrown([&] { zelplayCharacterBackground child(&parent, 5, 0, &m_errors); }));
	EXPECT_EQ(zelplayTILED_BACKGROUND_ERROR__ZERO_HEIGHT__CHILD, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	// The refused child was not counted: the parent goes at the end of the scope.
}

TEST_F(CharacterBackgroundTest, ParentRefusesDestructionWhileAChildLives)
{
	// Built in place so that a refused destruction can be tried again.
	alignas(zelplayCharacterBackground) unsigned char storage[sizeof(zelplayCharacterBackground)];
	zelplayCharacterBackground* parent = new (storage) zelplayCharacterBackground(m_font.c_str(), 1, 1, &m_errors);
	zelplayCharacterBackground* child = new zelplayCharacterBackground(parent, 2, 1, &m_errors);

	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT,
		Thrown([&] { parent->~zelplayCharacterBackground(); }));
	EXPECT_EQ(zelplayCHARACTER_BACKGROUND_ERROR__UNABLE_TO_DELETE_PARENT, NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	// Nothing was released: the child still writes with the parent's font.
	child->String("+", 0, 0, false);
	// '+' maps to tile 37.
	EXPECT_EQ(37, child->Tile(0, 0));

	delete child;
	EXPECT_TRUE(Thrown([&] { parent->~zelplayCharacterBackground(); }) == NULL);
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(CharacterBackgroundTest, WrittenTextIsDrawn)
{
	zelplayCharacterBackground background(m_font.c_str(), 3, 1, &m_errors);
	// Row 100..107 holds three 8-pixel cells: '1' at x 200..207 and '2' at 216..223, while the
	// space leaves 208..215 empty. The check at y 112 lies above the single row.
	background.String("1 2", 0, 0, false);
	background.BottomLeftX(200);
	background.BottomLeftY(100);
	TestWindow::Clear();
	background.Render(0, 0);

	EXPECT_TRUE(TestWindow::PixelIs(204, 104, 255, 255, 255));
	EXPECT_TRUE(TestWindow::PixelIs(212, 104, 0, 0, 0));
	EXPECT_TRUE(TestWindow::PixelIs(220, 104, 255, 255, 255));
	EXPECT_TRUE(TestWindow::PixelIs(204, 112, 0, 0, 0));
}
