// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_SPEECH_BUBBLE_H
#define BRINDLE2_SPEECH_BUBBLE_H

#include "brindle2RoundedOutline.h"

#include <cstdint>

class zelHighLevelList;
class zelStringQueue;
class zelplayTiledBackground;
class brindle2DataFile;

extern const char brindle2SPEECH_BUBBLE_ERROR__NULL_DEFINITION_PATH[];
extern const char brindle2SPEECH_BUBBLE_ERROR__NULL_PARENT[];
extern const char brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2SPEECH_BUBBLE_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW[];
extern const char brindle2SPEECH_BUBBLE_ERROR__NOT_ENOUGH_MEMORY[];

extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__MARGIN[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CORNER[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__FADE[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__XOFF[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__YOFF[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_R[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_G[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_B[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_A[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_XOFF[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_YOFF[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__W[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__H[];

extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__NONE[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_LEFT[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_LEFT[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_RIGHT[];
extern const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_RIGHT[];

enum brindle2SPEECH_BUBBLE_STATE
{
	brindle2SPEECH_BUBBLE_STATE__SHOWN = 0,
	brindle2SPEECH_BUBBLE_STATE__HIDDEN = 1,
	brindle2SPEECH_BUBBLE_STATE__OPENING = 2,
	brindle2SPEECH_BUBBLE_STATE__CLOSING = 3
};

// The panel every text of the game stands on: a white rounded box with a
// black outline, an optional pointed connector at one corner and an optional
// drop shadow, holding text in the game's font (a child of the font, 255 x 255
// tiles; escapes as in brindle2SpeechBubble__StringToTiledBackground). It
// fades in (Open) and out (Close) over the definition's fade time; a fade of 0
// shows and hides it at once. A new bubble is shown.
//
// The position is the bottom-left corner of the text area; the box reaches
// the margin beyond it on every side. A dimension the definition fixes
// ("w" characters, "h" lines) keeps its size; one it does not fix takes the
// size of the last Text.
class brindle2SpeechBubble
{
public:
	// Reads the definition at p_definitionPath. Failures, an outline that
	// does not fit in memory among them, are recorded on p_errorStrings (when
	// there is one) with the definition's path and thrown.
	brindle2SpeechBubble(const char* p_definitionPath, zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings);
	~brindle2SpeechBubble();

	// Lays the whole text out from the top-left cell.
	void Text(const char* p_text);
	// Write into the layout from a column of a line (line 0 at the top).
	void TextAt(const char* p_text, unsigned char p_column, unsigned char p_line);
	void IntAt(int p_value, unsigned char p_column, unsigned char p_line);
	// The last character in the last column; only in a bubble of fixed width.
	void TextRightAligned(const char* p_text, unsigned char p_line);
	void IntRightAligned(int p_value, unsigned char p_line);

	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);
	short BottomLeftX() const;
	short BottomLeftY() const;
	// The text area's size.
	unsigned short WidthInPixels() const;
	unsigned short HeightInPixels() const;
	// The box's top and bottom edges, the margin beyond the text area.
	short Top() const;
	short Bottom() const;

	void Show();
	void Hide();
	void Open();
	void Close();
	brindle2SPEECH_BUBBLE_STATE State() const;
	float Opacity() const;

	// Advances the fade by p_elapsed milliseconds and draws the bubble.
	void Render(uint32_t p_elapsed);

private:
	brindle2SpeechBubble(const brindle2SpeechBubble&) = delete;
	brindle2SpeechBubble& operator=(const brindle2SpeechBubble&) = delete;

	void DefineMembers(zelHighLevelList& p_list) const;
	void ReadDefinition(zelHighLevelList& p_list, brindle2DataFile& p_file);
	void ReadShadow(zelHighLevelList& p_list, brindle2DataFile& p_file);
	void SizeTextArea(zelHighLevelList& p_list);
	void Fade(uint32_t p_elapsed);
	unsigned short PixelsOf(unsigned char p_characters, unsigned short p_tileSize, signed char p_tileOffset) const;
	// The first line at the top of the text area.
	void PlaceTextTiles();

	zelplayTiledBackground* m_tiles;
	short m_bottomLeftX;
	short m_bottomLeftY;
	unsigned short m_width;
	unsigned short m_height;
	unsigned short m_fade;
	brindle2SPEECH_BUBBLE_STATE m_state;
	float m_opacity;
	float m_shadowOpacity;
	float m_opacityStep;
	float m_shadowOpacityStep;
	unsigned char m_margin;
	unsigned char m_corner;
	brindle2RoundedOutline* m_outline;
	brindle2CONNECTOR m_connector;
	bool m_shadow;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	float m_shadowRed;
	float m_shadowGreen;
	float m_shadowBlue;
	float m_shadowAlpha;
	float m_line;
	zelStringQueue* m_errorStrings;
	unsigned char m_widthInCharacters;
	unsigned char m_heightInCharacters;
	bool m_fixedWidth;
	bool m_fixedHeight;
};

#endif
