// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_KEYS_H
#define BRINDLE_KEYS_H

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

// The held keys come from the modifier state that SDL keeps with every key
// event, not from remembered presses: a screen drops the events of its
// fades, and a key released during one would otherwise stay held.

// The Command keys of this platform: Ctrl, and Meta where a keyboard has it.
bool CommandHeld(const SDL_keysym& p_key);
bool ShiftHeld(const SDL_keysym& p_key);
// Command+Q, which quits from every screen.
bool QuitKey(const SDL_keysym& p_key);

// Command+Q quits, Command+S switches the sound effects, Escape pauses,
// Return (or the keypad's Enter) submits; the arrows, "x", "z" and Space move the piece (one press,
// one action); every other key asks for nothing.
brindlePLAY_KEY PlayKey(const SDL_keysym& p_key);

#endif
