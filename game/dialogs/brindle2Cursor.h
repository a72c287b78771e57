// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_CURSOR_H
#define BRINDLE2_CURSOR_H

class zelStringQueue;
class zelplaySprite;
class brindle2SpeechBubble;

extern const char brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2CURSOR_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2CURSOR_ERROR__NULL_SPEECH_BUBBLE[];

extern const char brindle2CURSOR_DEFINITION_MEMBER__SHADOW_X_OFF[];
extern const char brindle2CURSOR_DEFINITION_MEMBER__SHADOW_Y_OFF[];
extern const char brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_X_OFF[];
extern const char brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_Y_OFF[];

extern const char brindle2CURSOR_DEFINITION_FILE[];
extern const char brindle2CURSOR_PAW_SPRITE_FILE[];
extern const char brindle2CURSOR_SHADOW_SPRITE_FILE[];

// The kitten's paw with its shadow, drawn in place of the system's pointer.
// Its hot point, the pixel of the paw that points, lies at a fixed offset in
// the paw's picture ("cursor.txt"). Embedded in a speech bubble, it fades
// with the bubble and vanishes while the bubble is hidden.
class brindle2Cursor
{
public:
	// Failures are recorded on p_errorStrings (when there is one) and thrown.
	explicit brindle2Cursor(zelStringQueue* p_errorStrings);
	~brindle2Cursor();

	// The mouse in the game's coordinates (origin at the bottom left): the
	// hot point goes there.
	void MoveMouse(short p_x, short p_y);

	void EmbedInSpeechBubble(brindle2SpeechBubble* p_bubble);
	void Unembed();

	// The shadow, then the paw, each in its current frame.
	void Render();

private:
	brindle2Cursor(const brindle2Cursor&) = delete;
	brindle2Cursor& operator=(const brindle2Cursor&) = delete;

	void ReadDefinition();

	zelplaySprite* m_paw;
	zelplaySprite* m_shadow;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	unsigned char m_hotPointXOffset;
	unsigned char m_hotPointYOffset;
	bool m_embedded;
	brindle2SpeechBubble* m_bubble;
	zelStringQueue* m_errorStrings;
};

#endif
