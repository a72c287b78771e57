// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_PAUSE_DIALOG_H
#define BRINDLE2_PAUSE_DIALOG_H

#include "brindleHighlightOrder.h"

#include <cstdint>

class zelStringQueue;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2Cursor;
class brindle2Highlight;
class brindle2SpeechBubble;

extern const char brindle2PAUSE_DIALOG_ERROR__NULL_PARENT[];
extern const char brindle2PAUSE_DIALOG_ERROR__NULL_CURSOR[];

extern const char brindle2PAUSE_DIALOG_BUBBLE_FILE[];
extern const char brindle2PAUSE_DIALOG_BUTTONS_FILE[];

// The bubble of buttons that fades in over the frozen game while it is
// paused: "mPlay" resumes, any other button ends the game with its screen
// code. The bubble holds no text; its definition fixes its size. The buttons
// and an embedded cursor fade with the bubble, and the buttons take the
// mouse only while it is fully shown, so a click during the fade-in does
// nothing. Hidden after construction.
class brindle2PauseDialog
{
public:
	// Reads the bubble and the buttons. Failures are recorded on
	// p_errorStrings (when there is one) and thrown; nothing is left behind.
	brindle2PauseDialog(zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings);
	~brindle2PauseDialog();

	// The bubble and the buttons together.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	// Fades in from hidden, respectively out from shown.
	void Open();
	void Close();
	// Fully shown; fully hidden.
	bool IsOpen() const;
	bool IsClosed() const;

	void Unhover();
	void MoveMouse(short p_x, short p_y);
	// The screen code of the button clicked, or SCREEN_NONE; "mPlay" also
	// starts the fade-out.
	int ClickMouse(short p_x, short p_y);

	// The keys: the highlight starts on "mPlay" as the dialog opens, moves
	// over the buttons and, once the dialog is fully open, a press gives
	// what a click on the highlighted button gives.
	void StartHighlight();
	void MoveHighlight(brindleHIGHLIGHT_MOVE p_move);
	int PressHighlighted();

	// The cursor fades with the dialog from now on.
	void EmbedCursorIn(brindle2Cursor* p_cursor);

	// Advances the fade by p_elapsed milliseconds and draws.
	void Render(uint32_t p_elapsed);

private:
	brindle2PauseDialog(const brindle2PauseDialog&) = delete;
	brindle2PauseDialog& operator=(const brindle2PauseDialog&) = delete;

	// What a button's message does here: "mPlay" closes the dialog.
	int Pressed(int p_code);

	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
	brindle2Highlight* m_highlight;
	zelStringQueue* m_errorStrings;
};

#endif
