// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_KEYS_H
#define BRINDLE_KEYS_H

#include "brindleHighlightOrder.h"

#include <SDL/SDL_keyboard.h>

// What a key pressed during a game asks for.
enum brindlePLAY_KEY
{
	brindlePLAY_KEY__NONE = 0,
	brindlePLAY_KEY__QUIT = 1,
	brindlePLAY_KEY__SWITCH_SOUND_FX = 2,
	// Pauses a running game, resumes a paused one.
	brindlePLAY_KEY__PAUSE = 3,
	// Enters the name typed after a highscore.
	brindlePLAY_KEY__SUBMIT = 4,
	brindlePLAY_KEY__ROTATE_CLOCKWISE = 5,
	brindlePLAY_KEY__ROTATE_ANTICLOCKWISE = 6,
	brindlePLAY_KEY__MOVE_LEFT = 7,
	brindlePLAY_KEY__MOVE_RIGHT = 8,
	brindlePLAY_KEY__DROP = 9,
	brindlePLAY_KEY__HARD_DROP = 10
};

// What a key asks of the dialog in front (the title, how-to-play and
// highscore screens, the pause dialog).
enum brindleMENU_KEY
{
	brindleMENU_KEY__NONE = 0,
	brindleMENU_KEY__UP = 1,
	brindleMENU_KEY__DOWN = 2,
	// Left and Shift+Tab go back in reading order, Right and Tab on.
	brindleMENU_KEY__PREVIOUS = 3,
	brindleMENU_KEY__NEXT = 4,
	// Presses the highlighted button.
	brindleMENU_KEY__PRESS = 5,
	// Back to the title (or, in the pause dialog, back to the game).
	brindleMENU_KEY__BACK = 6,
	// The starting level, on the title.
	brindleMENU_KEY__LEVEL_UP = 7,
	brindleMENU_KEY__LEVEL_DOWN = 8
};

// What a gamepad does, as bits: one event may do several things at once (a
// button that turns the piece also presses the highlighted button; the
// d-pad moved from up to up-right also goes right).
enum brindlePAD
{
	brindlePAD__NONE = 0,
	brindlePAD__UP = 1 << 0,
	brindlePAD__DOWN = 1 << 1,
	brindlePAD__LEFT = 1 << 2,
	brindlePAD__RIGHT = 1 << 3,
	brindlePAD__CLOCKWISE = 1 << 4,
	brindlePAD__ANTICLOCKWISE = 1 << 5,
	brindlePAD__DROP = 1 << 6,
	brindlePAD__START = 1 << 7,
	brindlePAD__PRESS = 1 << 8,
	brindlePAD__BACK = 1 << 9
};

// The held keys come from the modifier state that SDL keeps with every key
// event, not from remembered presses: a screen drops the events of its
// fades, and a key released during one would otherwise stay held.

// The Command keys of this platform: Ctrl, and Meta where a keyboard has it.
bool CommandHeld(const SDL_keysym& p_key);
bool ShiftHeld(const SDL_keysym& p_key);
// Command+Q, which quits from every screen.
bool QuitKey(const SDL_keysym& p_key);
// F11, or Alt+Return, which switch between full screen and the window on
// every screen, as desktop programs do.
bool FullscreenKey(const SDL_keysym& p_key);

// Command+Q quits, Command+S switches the sound effects, Escape pauses,
// Return (or the keypad's Enter) submits; the arrows, "x", "z" and Space move the piece (one press,
// one action); every other key asks for nothing.
brindlePLAY_KEY PlayKey(const SDL_keysym& p_key);

// The arrows, Tab and Shift+Tab move the highlight; Return, the keypad's
// Enter and Space press; Escape goes back; "<" and ">" (wherever the
// keyboard has them: their own key, or Shift with "," and ".", which count
// alone too) and Page Up and Page Down change the starting level. Nothing
// while a Command key is held (Command+Q quits).
brindleMENU_KEY MenuKey(const SDL_keysym& p_key);

// One thing a gamepad did (one bit of brindlePAD), in a game and in a
// dialog: the d-pad slides the piece, steps it down and turns it (up, like
// the Up key); the buttons turn and drop it, Start pauses. In a dialog the
// d-pad moves the highlight, the press button (and Start) presses, the back
// button goes back.
brindlePLAY_KEY PlayKeyOfPad(brindlePAD p_pad);
brindleMENU_KEY MenuKeyOfPad(brindlePAD p_pad);

// How a key that moves the highlight (up, down, previous, next) moves it.
brindleHIGHLIGHT_MOVE HighlightMove(brindleMENU_KEY p_key);

#endif
