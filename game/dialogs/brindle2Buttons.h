// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_BUTTONS_H
#define BRINDLE2_BUTTONS_H

#include "brindleHighlightOrder.h"

class zelHighLevelList;
class zelStringQueue;
class zelplayTiledBackground;
class brindle2RoundedOutline;
class brindle2SpeechBubble;

extern const char brindle2BUTTONS_ERROR__NULL_DEFINITION_PATH[];
extern const char brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2BUTTONS_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2BUTTONS_ERROR__NULL_LIST_PATH[];
extern const char brindle2BUTTONS_ERROR__NULL_PARENT[];
extern const char brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST[];
extern const char brindle2BUTTONS_ERROR__TOO_MANY_BUTTONS[];
extern const char brindle2BUTTONS_ERROR__EMPTY_LIST[];
extern const char brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY[];
extern const char brindle2BUTTONS_ERROR__NULL_SPEECH_BUBBLE[];

extern const char brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__MARGIN[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__CORNER[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE_REPEAT[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE_REPEAT[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__WIDTH[];
extern const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_WIDTH[];

extern const char brindle2BUTTONS_LIST_MEMBER__X[];
extern const char brindle2BUTTONS_LIST_MEMBER__Y[];
extern const char brindle2BUTTONS_LIST_MEMBER__MESSAGE[];
extern const char brindle2BUTTONS_LIST_MEMBER__MESSAGE_STRING[];

// The definition every list of the game's buttons shares.
extern const char brindle2BUTTONS_DEFINITION_FILE[];

// One button of a list.
struct brindle2Button_struct
{
	short x;	// bottom-left corner of the text, relative to the list
	short y;
	int right;	// edges of the text on the screen
	int top;
	zelplayTiledBackground* tiles;	// the text, sized to it; owned
	int message;	// the screen code a click returns
	bool enabled;
	bool visible;
};

// Clickable text buttons in the game's font, each inside a stippled rounded
// outline that turns bolder under the mouse, read from a button list (x, y,
// message and message_string of each button) with the look of "button.txt".
// A click returns the button's message, a screen code; SCREEN_NONE when no
// button is hit. The clickable area reaches the margin beyond the text, as
// the outline does. Embedded in a speech bubble, the buttons fade with it,
// vanish while it is hidden and take no mouse while it is not fully shown.
// At most 255 buttons.
class brindle2Buttons
{
public:
	// Failures are recorded on p_errorStrings (when there is one) and thrown;
	// buttons that do not fit in memory name the file that sized them.
	brindle2Buttons(const char* p_definitionPath, const char* p_listPath, zelplayTiledBackground* p_parent,
		zelStringQueue* p_errorStrings);
	~brindle2Buttons();

	// Places the list: every button moves with it.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	// The button under the point becomes the hovered one (or none); returns
	// whether there is one.
	bool MoveMouse(short p_x, short p_y);
	// The message of the button under the point, or SCREEN_NONE.
	int ClickMouse(short p_x, short p_y);
	void Unhover();

	// On every button with the message.
	void Enable(int p_message);
	void Disable(int p_message);
	void ShowButton(int p_message);
	void HideButton(int p_message);

	void EmbedInSpeechBubble(brindle2SpeechBubble* p_bubble);

	// What the highlight of the keys (brindle2Highlight) needs: each
	// button's box and message, and the hover, which it moves.
	unsigned char NoOfButtons() const;
	brindleHighlightPlace Place(unsigned char p_button) const;
	int Message(unsigned char p_button) const;
	// Whether a button is drawn as the one under the mouse, and which.
	bool Hovered(unsigned char* p_button) const;
	void Hover(unsigned char p_button);
	// Not embedded, or the bubble fully shown: the buttons answer.
	bool TakesInput() const;

	void Render();

private:
	brindle2Buttons(const brindle2Buttons&) = delete;
	brindle2Buttons& operator=(const brindle2Buttons&) = delete;

	void InputHighLevelButtonDefinition(const char* p_definitionPath);
	void InputButtons(const char* p_listPath, zelplayTiledBackground* p_parent);
	void DestroyButtons();
	// The first button in list order that is visible, enabled and within
	// the margin of the point.
	bool ButtonAt(short p_x, short p_y, unsigned char* p_button) const;
	// Sets the flag of every button with the message.
	void Switch(int p_message, bool brindle2Button_struct::*p_flag, bool p_value);
	void RenderButton(unsigned char p_button, float p_alpha) const;

	unsigned char m_noOfButtons;
	brindle2Button_struct* m_buttons;
	short m_bottomLeftX;
	short m_bottomLeftY;
	brindle2SpeechBubble* m_bubble;
	bool m_embedded;
	bool m_hover;
	unsigned char m_hoverIndex;
	float m_disabledA;
	unsigned char m_margin;
	unsigned char m_corner;
	unsigned short m_stipple;
	unsigned short m_stippleRepeat;
	unsigned short m_hoverStipple;
	unsigned short m_hoverStippleRepeat;
	float m_width;
	float m_hoverWidth;
	brindle2RoundedOutline* m_outline;
	zelStringQueue* m_errorStrings;
};

#endif
