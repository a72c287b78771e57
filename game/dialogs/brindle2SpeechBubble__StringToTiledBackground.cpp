// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2SpeechBubble__StringToTiledBackground.h"

#include "brindle2ErrorStrings.h"

#include "zelplayTiledBackground.h"

#include <cstdio>
#include <cstring>

// Each message goes to brindle2ErrorStrings::Fail, which records it on the queue when there is one
// and throws, so no code after a failed check runs.
const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING[] = "(brindle2SpeechBubble__StringToTiledBackground::{...}) passed NULL as the string to be rendered to the tiled background";
const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_SIZE_CONTAINER[] = "(brindle2SpeechBubble__StringToTiledBackground::String) passed NULL as the container to receive the width or the height in characters of the speech bubble";
const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__ZERO_SIZE[] = "(brindle2SpeechBubble__StringToTiledBackground::{...}) passed zero as the width or the height in characters of the speech bubble";
const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES[] = "(brindle2SpeechBubble__StringToTiledBackground::{...}) passed NULL as the tiled background to which the int is to be rendered";

namespace
{
	const char ESCAPE = '&';
	// The font's punctuation, from tile 62 on.
	const char PUNCTUATION[] = "!?.,'-_/&()<>";
	// The tile of the first character in PUNCTUATION; a character's tile is this plus its index
	// there, so '?' is 63 and '>' is 74, just below brindle2GLYPH__INFINITY.
	const unsigned char FIRST_PUNCTUATION_TILE = 62;
	// "-2147483648" and its end.
	const int INT_DIGITS = 12;

	// Maps a character to its font tile: digits 0 to 9, lower case 10 to 35, upper case 36 to 61,
	// then punctuation; anything else, a space among them, gives the empty tile.
	unsigned char GlyphOf(char p_character)
	{
		if (p_character >= '0' && p_character <= '9')
			return static_cast<unsigned char>(p_character - '0');
		if (p_character >= 'a' && p_character <= 'z')
			return static_cast<unsigned char>(10 + p_character - 'a');
		if (p_character >= 'A' && p_character <= 'Z')
			return static_cast<unsigned char>(36 + p_character - 'A');
		// The '\0' test is needed because strchr also finds the terminator, which would map to
		// tile 75, the infinity glyph.
		const char* punctuation = p_character != '\0' ? strchr(PUNCTUATION, p_character) : NULL;
		if (punctuation != NULL)
			return static_cast<unsigned char>(FIRST_PUNCTUATION_TILE + (punctuation - PUNCTUATION));
		return brindle2GLYPH__EMPTY;
	}

	// Where a layout stands: the cell for the next character, how long the
	// line is so far and the longest line, the line's number and its row
	// of tiles (counted from the bottom).
	struct Pen
	{
		// The next cell, not the last written one; NewLineKeepingPosition relies on this to find
		// the last character at column - 1.
		int column;
		int lineLength;
		int longest;
		int line;
		int row;
		// Set only by a completed "&R" fill and cleared by any later cell or break, so the height
		// count can drop the empty line that the fill's own break opened.
		bool endedInFill;

		void Measure()
		{
			if (lineLength > longest)
				longest = lineLength;
		}
		void Advance()
		{
			++column;
			++lineLength;
			endedInFill = false;
		}
		void NewLine()
		{
			Measure();
			column = 0;
			lineLength = 0;
			--row;
			++line;
			endedInFill = false;
		}
		// The next row, starting under the last character.
		void NewLineKeepingPosition()
		{
			// Example: "ab&Nc" puts b at column 1, so the pen moves back to column 1 and c lands
			// under b on the next row.
			if (column > 0)
				--column;
			if (lineLength > 0)
				--lineLength;
			Measure();
			--row;
			++line;
			endedInFill = false;
		}
	};

	void Glyph(zelplayTiledBackground* p_tiles, int p_column, int p_row, unsigned char p_glyph)
	{
		// With no tiles, layout still runs so that String can measure a text without drawing it.
		if (p_tiles != NULL)
			p_tiles->Tile(static_cast<unsigned char>(p_column), static_cast<unsigned char>(p_row), p_glyph);
	}

	// The escapes that end a line themselves: at a fixed width, a line that
	// is already full breaks once for them, not twice.
	bool EndsLine(const char* p_escape, bool p_fixedWidth)
	{
		if (p_escape[0] != ESCAPE)
			return false;
		const char kind = p_escape[1];
		// "&R" ends a line only when a fill character follows and the width is fixed; without a
		// fixed width it takes no cell, so it cannot stand for a break.
		return kind == 'n' || kind == 'N' || (kind == 'R' && p_fixedWidth && p_escape[2] != '\0');
	}

	// Characters a writer puts down: "&I" is one.
	int WrittenLength(const char* p_string)
	{
		// Example: "x&I" counts 2, matching the cells that StringAt writes for it.
		int length = 0;
		for (int k = 0; p_string[k] != '\0'; ++k, ++length)
			if (p_string[k] == ESCAPE && p_string[k + 1] == 'I')
				++k;
		return length;
	}

	void CheckWriter(const char* p_string, zelplayTiledBackground* p_tiles, zelStringQueue* p_errorStrings)
	{
		if (p_string == NULL)
			brindle2ErrorStrings::Fail(p_errorStrings, brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING);
		if (p_tiles == NULL)
			brindle2ErrorStrings::Fail(p_errorStrings, brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES);
	}

	void Digits(int p_value, char p_digits[INT_DIGITS])
	{
		// INT_DIGITS holds the 11 characters of the most negative int plus the terminator.
		snprintf(p_digits, INT_DIGITS, "%d", p_value);
	}
}

void brindle2SpeechBubble__StringToTiledBackground::String(const char* p_string, zelplayTiledBackground* p_tiles,
	bool p_fixedWidth, bool p_fixedHeight, unsigned char* p_widthInCharacters, unsigned char* p_heightInCharacters,
	zelStringQueue* p_errorStrings)
{
	if (p_string == NULL)
		brindle2ErrorStrings::Fail(p_errorStrings, brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING);
	if (p_widthInCharacters == NULL || p_heightInCharacters == NULL)
		brindle2ErrorStrings::Fail(p_errorStrings, brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_SIZE_CONTAINER);
	// A fixed dimension is read from its container and must be at least 1; an unfixed one is
	// overwritten at the end.
	if ((p_fixedWidth && *p_widthInCharacters == 0) || (p_fixedHeight && *p_heightInCharacters == 0))
		brindle2ErrorStrings::Fail(p_errorStrings, brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__ZERO_SIZE);

	const int width = *p_widthInCharacters;
	const int height = *p_heightInCharacters;
	// Row starts at the top row of tiles; without tiles 255 is only a placeholder, since Glyph
	// ignores every write.
	Pen pen = { 0, 0, 0, 0, p_tiles != NULL ? p_tiles->HeightInTiles() - 1 : 255, false };
	if (p_tiles != NULL)
		p_tiles->Tiles(brindle2GLYPH__EMPTY);

	for (int k = 0; p_string[k] != '\0'; ++k)
	{
		pen.Measure();
		// Wraps before writing once the fixed width is full. Example: width 3 and "abc&n": after c
		// the column is 3, but "&n" breaks itself, so no blank line appears between them.
		if (p_fixedWidth && pen.column == width && !EndsLine(p_string + k, p_fixedWidth))
		{
			pen.column = 0;
			--pen.row;
			++pen.line;
		}
		// Lines count from 0, so a height of 2 stops at the first character meant for the third
		// line.
		if (p_fixedHeight && pen.line == height)
			break;

		if (p_string[k] != ESCAPE)
		{
			Character(p_string[k], p_tiles, static_cast<unsigned char>(pen.column), static_cast<unsigned char>(pen.row));
			pen.Advance();
			continue;
		}
		if (p_string[k + 1] == '\0')
		{
			// A trailing "&": an empty cell.
			pen.Advance();
			continue;
		}
		// Pre-increment steps past the '&' so k now points at the escape's letter.
		switch (p_string[++k])
		{
		case ESCAPE:
			Character(ESCAPE, p_tiles, static_cast<unsigned char>(pen.column), static_cast<unsigned char>(pen.row));
			pen.Advance();
			break;
		case 'I':
			Glyph(p_tiles, pen.column, pen.row, brindle2GLYPH__INFINITY);
			pen.Advance();
			break;
		case 't':
			Glyph(p_tiles, pen.column, pen.row, brindle2GLYPH__KITTEN);
			pen.Advance();
			break;
		case 'T':
			Glyph(p_tiles, pen.column, pen.row, brindle2GLYPH__HEART);
			pen.Advance();
			break;
		case 'n':
			pen.NewLine();
			break;
		case 'N':
			pen.NewLineKeepingPosition();
			break;
		case 'R':
			if (p_string[k + 1] == '\0')
			{
				// "&R" at the end: an empty cell.
				pen.Advance();
				break;
			}
			// Consumes the fill character so the loop does not also write it as text.
			++k;
			if (!p_fixedWidth)
			{
				// Nothing to fill up to: the sequence takes no cell.
				pen.endedInFill = false;
				break;
			}
			// Example: width 5 with the pen at column 2 fills columns 2 to 4, then breaks.
			for (int column = pen.column; column < width; ++column)
				Character(p_string[k], p_tiles, static_cast<unsigned char>(column), static_cast<unsigned char>(pen.row));
			pen.NewLine();
			pen.endedInFill = true;
			break;
		default:
			// No escape: an empty cell.
			pen.Advance();
			break;
		}
	}

	// Catches the last line, which no break has measured yet.
	pen.Measure();
	if (!p_fixedWidth)
		*p_widthInCharacters = static_cast<unsigned char>(pen.longest);
	if (!p_fixedHeight)
	{
		int lines = pen.line + 1;
		if (pen.endedInFill)
			--lines;
		if (p_string[0] == '\0')
			lines = 0;
		*p_heightInCharacters = static_cast<unsigned char>(lines);
	}
}

void brindle2SpeechBubble__StringToTiledBackground::StringAt(const char* p_string, zelplayTiledBackground* p_tiles,
	bool p_fixedWidth, bool p_fixedHeight, unsigned char p_widthInCharacters, unsigned char p_heightInCharacters,
	unsigned char p_column, unsigned char p_line, zelStringQueue* p_errorStrings)
{
	CheckWriter(p_string, p_tiles, p_errorStrings);
	if (p_fixedHeight && p_line >= p_heightInCharacters)
		return;
	// Converts a line from the top into a row from the bottom, as Tile expects.
	const int row = p_tiles->HeightInTiles() - p_line - 1;
	int column = p_column;
	// Clips at a fixed width; at an unfixed width the string is written in full.
	for (int k = 0; p_string[k] != '\0' && (!p_fixedWidth || column < p_widthInCharacters); ++k, ++column)
	{
		// Only "&I" is an escape here; "&n" writes an '&' and an 'n' in two cells.
		if (p_string[k] == ESCAPE && p_string[k + 1] == 'I')
		{
			Glyph(p_tiles, column, row, brindle2GLYPH__INFINITY);
			++k;
		}
		else
			Character(p_string[k], p_tiles, static_cast<unsigned char>(column), static_cast<unsigned char>(row));
	}
}

void brindle2SpeechBubble__StringToTiledBackground::IntAt(int p_value, zelplayTiledBackground* p_tiles,
	bool p_fixedWidth, bool p_fixedHeight, unsigned char p_widthInCharacters, unsigned char p_heightInCharacters,
	unsigned char p_column, unsigned char p_line, zelStringQueue* p_errorStrings)
{
	char digits[INT_DIGITS];
	Digits(p_value, digits);
	StringAt(digits, p_tiles, p_fixedWidth, p_fixedHeight, p_widthInCharacters, p_heightInCharacters, p_column,
		p_line, p_errorStrings);
}

void brindle2SpeechBubble__StringToTiledBackground::StringRightAligned(const char* p_string,
	zelplayTiledBackground* p_tiles, bool p_fixedWidth, bool p_fixedHeight, unsigned char p_widthInCharacters,
	unsigned char p_heightInCharacters, unsigned char p_line, zelStringQueue* p_errorStrings)
{
	CheckWriter(p_string, p_tiles, p_errorStrings);
	const int length = WrittenLength(p_string);
	// A string wider than the layout is skipped whole rather than clipped.
	if (!p_fixedWidth || length > p_widthInCharacters)
		return;
	// Example: width 10 and "42" start at column 8, so '2' lands in column 9.
	StringAt(p_string, p_tiles, p_fixedWidth, p_fixedHeight, p_widthInCharacters, p_heightInCharacters,
		static_cast<unsigned char>(p_widthInCharacters - length), p_line, p_errorStrings);
}

void brindle2SpeechBubble__StringToTiledBackground::IntRightAligned(int p_value, zelplayTiledBackground* p_tiles,
	bool p_fixedWidth, bool p_fixedHeight, unsigned char p_widthInCharacters, unsigned char p_heightInCharacters,
	unsigned char p_line, zelStringQueue* p_errorStrings)
{
	char digits[INT_DIGITS];
	Digits(p_value, digits);
	StringRightAligned(digits, p_tiles, p_fixedWidth, p_fixedHeight, p_widthInCharacters, p_heightInCharacters,
		p_line, p_errorStrings);
}

void brindle2SpeechBubble__StringToTiledBackground::Character(char p_character, zelplayTiledBackground* p_tiles,
	unsigned char p_column, unsigned char p_row)
{
	Glyph(p_tiles, p_column, p_row, GlyphOf(p_character));
}
