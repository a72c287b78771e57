// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_H
#define BRINDLE2_SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_H

class zelStringQueue;
class zelplayTiledBackground;

extern const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING[];
extern const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_SIZE_CONTAINER[];
extern const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__ZERO_SIZE[];
extern const char brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES[];

// The font's tiles beyond the characters: the three special glyphs.
enum brindle2GLYPH
{
	brindle2GLYPH__INFINITY = 75,	// "&I"
	brindle2GLYPH__KITTEN = 76,	// "&t"
	brindle2GLYPH__HEART = 77,	// "&T"
	brindle2GLYPH__EMPTY = 255
};

// Text in the game's font, written into a tiled background whose tiles are
// the font's glyphs. Lines run from the top row of the tiles downwards.
//
// String lays a whole text out after emptying every tile. Its escapes: "&n"
// a new line; "&N" a new line that starts under the last character; "&Rc"
// fills the rest of the line with c (in a text of fixed width; otherwise it
// takes no cell); "&&" an "&"; "&I", "&t", "&T" the special glyphs; "&" with
// anything else, or at the end, an empty cell. A dimension that is fixed is
// read from its container (the text wraps at a fixed width, character by
// character, and stops at a fixed height); one that is not is measured and
// written there. With no tiles String only measures.
//
// The writers put a string or a number into a layout from a column of a
// line (line 0 at the top) without emptying anything first; they know only
// the "&I" escape. Every failure is recorded (when there is a queue) and
// thrown; a failed layout leaves the tiles partly written.
class brindle2SpeechBubble__StringToTiledBackground
{
public:
	static void String(const char* p_string, zelplayTiledBackground* p_tiles, bool p_fixedWidth, bool p_fixedHeight,
		unsigned char* p_widthInCharacters, unsigned char* p_heightInCharacters, zelStringQueue* p_errorStrings);

	static void StringAt(const char* p_string, zelplayTiledBackground* p_tiles, bool p_fixedWidth, bool p_fixedHeight,
		unsigned char p_widthInCharacters, unsigned char p_heightInCharacters, unsigned char p_column,
		unsigned char p_line, zelStringQueue* p_errorStrings);
	static void IntAt(int p_value, zelplayTiledBackground* p_tiles, bool p_fixedWidth, bool p_fixedHeight,
		unsigned char p_widthInCharacters, unsigned char p_heightInCharacters, unsigned char p_column,
		unsigned char p_line, zelStringQueue* p_errorStrings);
	// The last character in the last column; only at a fixed width, and
	// nothing when the text is wider than the layout.
	static void StringRightAligned(const char* p_string, zelplayTiledBackground* p_tiles, bool p_fixedWidth,
		bool p_fixedHeight, unsigned char p_widthInCharacters, unsigned char p_heightInCharacters,
		unsigned char p_line, zelStringQueue* p_errorStrings);
	static void IntRightAligned(int p_value, zelplayTiledBackground* p_tiles, bool p_fixedWidth, bool p_fixedHeight,
		unsigned char p_widthInCharacters, unsigned char p_heightInCharacters, unsigned char p_line,
		zelStringQueue* p_errorStrings);

	// Sets one tile to the character's glyph, or empties it for a character
	// the font does not have (a space); p_row counts from the bottom.
	static void Character(char p_character, zelplayTiledBackground* p_tiles, unsigned char p_column, unsigned char p_row);
};

#endif
