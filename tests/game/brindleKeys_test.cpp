// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleKeys.h"

#include <gtest/gtest.h>

namespace
{
	// Builds a key event from only a key and a modifier mask, so each test row shows exactly the
	// two fields the mapping functions read.
	SDL_keysym Key(SDLKey p_key, int p_modifiers = KMOD_NONE)
	{
		// Value-initialised, so the scancode and the unicode field are zero and cannot sway any
		// mapping.
		SDL_keysym key = {};
		key.sym = p_key;
		// The mask arrives as an int because combined flags such as KMOD_RSHIFT | KMOD_NUM are
		// ints, and it is cast back to SDLMod here.
		key.mod = static_cast<SDLMod>(p_modifiers);
		return key;
	}
}

// The keys of a game, with and without the modifiers that change them.
TEST(brindleKeys, EachKeyAsksForItsAction)
{
	// Either Ctrl or Meta turns Q and S into commands, while bare Q or Shift+Q asks nothing.
	// Return and keypad Enter both submit, and Up and X both rotate clockwise. Shift does not stop
	// movement (Right with left Shift still moves right). A modifier key pressed on its own asks
	// for nothing.
	const struct { SDLKey key; int modifiers; brindlePLAY_KEY action; } cases[] =
	{
		{ SDLK_q, KMOD_LCTRL, brindlePLAY_KEY__QUIT },
		{ SDLK_q, KMOD_RMETA, brindlePLAY_KEY__QUIT },
		{ SDLK_q, KMOD_NONE, brindlePLAY_KEY__NONE },
		{ SDLK_q, KMOD_LSHIFT, brindlePLAY_KEY__NONE },
		{ SDLK_s, KMOD_RCTRL, brindlePLAY_KEY__SWITCH_SOUND_FX },
		{ SDLK_s, KMOD_NONE, brindlePLAY_KEY__NONE },
		{ SDLK_ESCAPE, KMOD_NONE, brindlePLAY_KEY__PAUSE },
		{ SDLK_RETURN, KMOD_NONE, brindlePLAY_KEY__SUBMIT },
		{ SDLK_KP_ENTER, KMOD_NONE, brindlePLAY_KEY__SUBMIT },
		{ SDLK_UP, KMOD_NONE, brindlePLAY_KEY__ROTATE_CLOCKWISE },
		{ SDLK_x, KMOD_NONE, brindlePLAY_KEY__ROTATE_CLOCKWISE },
		{ SDLK_z, KMOD_NONE, brindlePLAY_KEY__ROTATE_ANTICLOCKWISE },
		{ SDLK_LEFT, KMOD_NONE, brindlePLAY_KEY__MOVE_LEFT },
		{ SDLK_RIGHT, KMOD_LSHIFT, brindlePLAY_KEY__MOVE_RIGHT },
		{ SDLK_DOWN, KMOD_NONE, brindlePLAY_KEY__DROP },
		{ SDLK_SPACE, KMOD_NONE, brindlePLAY_KEY__HARD_DROP },
		{ SDLK_a, KMOD_NONE, brindlePLAY_KEY__NONE },
		{ SDLK_LSHIFT, KMOD_LSHIFT, brindlePLAY_KEY__NONE },
		{ SDLK_LCTRL, KMOD_LCTRL, brindlePLAY_KEY__NONE },
	};
	// On a mismatch the message gives the key's name and the numeric mask, so the failing row can
	// be told apart from rows with the same key.
	for (const auto& c : cases)
		EXPECT_EQ(c.action, PlayKey(Key(c.key, c.modifiers))) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
}

// F11 and Alt+Return switch full screen; Return alone still submits and presses.
TEST(brindleKeys, F11AndAltReturnSwitchFullScreen)
{
	// Alt switches with either Return or keypad Enter and with either Alt key. F11 switches
	// whether or not Shift is held. Ctrl+Return and Alt with any other key do not switch.
	const struct { SDLKey key; int modifiers; bool switches; } cases[] =
	{
		{ SDLK_F11, KMOD_NONE, true },
		{ SDLK_F11, KMOD_LSHIFT, true },
		{ SDLK_RETURN, KMOD_LALT, true },
		{ SDLK_KP_ENTER, KMOD_RALT, true },
		{ SDLK_RETURN, KMOD_NONE, false },
		{ SDLK_RETURN, KMOD_LCTRL, false },
		{ SDLK_F10, KMOD_NONE, false },
		{ SDLK_SPACE, KMOD_LALT, false },
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.switches, FullscreenKey(Key(c.key, c.modifiers))) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
}

// Held keys are read from each key event: a release the screen never saw
// (during a fade) leaves nothing held.
TEST(brindleKeys, ShiftAndCommandAreReadFromTheKeyEvent)
{
	// Only the Shift bits count: a Num Lock bit beside them still counts as Shift, but Caps Lock
	// alone or Ctrl does not.
	EXPECT_TRUE(ShiftHeld(Key(SDLK_a, KMOD_LSHIFT)));
	EXPECT_TRUE(ShiftHeld(Key(SDLK_a, KMOD_RSHIFT | KMOD_NUM)));
	EXPECT_FALSE(ShiftHeld(Key(SDLK_a, KMOD_CAPS)));
	EXPECT_FALSE(ShiftHeld(Key(SDLK_a, KMOD_LCTRL)));
	// Ctrl and Meta both count as Command, while Alt with Shift does not.
	EXPECT_TRUE(CommandHeld(Key(SDLK_a, KMOD_LCTRL)));
	EXPECT_TRUE(CommandHeld(Key(SDLK_a, KMOD_LMETA)));
	EXPECT_FALSE(CommandHeld(Key(SDLK_a, KMOD_LALT | KMOD_LSHIFT)));
}

// The keys of the dialog in front; nothing with Command held (Command+Q quits).
TEST(brindleKeys, EachKeyAsksTheDialogForItsAction)
{
	// Tab steps forward and Shift+Tab steps back. Period and comma raise and lower the level with
	// or without Shift. The "<" key flips to raising when Shift is held, and the page keys work
	// too. Ctrl+Return and Meta+Q give the dialog nothing.
	const struct { SDLKey key; int modifiers; brindleMENU_KEY action; } cases[] =
	{
		{ SDLK_UP, KMOD_NONE, brindleMENU_KEY__UP },
		{ SDLK_DOWN, KMOD_NONE, brindleMENU_KEY__DOWN },
		{ SDLK_LEFT, KMOD_NONE, brindleMENU_KEY__PREVIOUS },
		{ SDLK_RIGHT, KMOD_NONE, brindleMENU_KEY__NEXT },
		{ SDLK_TAB, KMOD_NONE, brindleMENU_KEY__NEXT },
		{ SDLK_TAB, KMOD_RSHIFT, brindleMENU_KEY__PREVIOUS },
		{ SDLK_RETURN, KMOD_NONE, brindleMENU_KEY__PRESS },
		{ SDLK_KP_ENTER, KMOD_NUM, brindleMENU_KEY__PRESS },
		{ SDLK_SPACE, KMOD_NONE, brindleMENU_KEY__PRESS },
		{ SDLK_ESCAPE, KMOD_NONE, brindleMENU_KEY__BACK },
		// "<" and ">": Shift with "," and "." on a US keyboard, the key
		// beside the left Shift (with Shift for ">") on many others.
		{ SDLK_PERIOD, KMOD_LSHIFT, brindleMENU_KEY__LEVEL_UP },
		{ SDLK_COMMA, KMOD_LSHIFT, brindleMENU_KEY__LEVEL_DOWN },
		{ SDLK_PERIOD, KMOD_NONE, brindleMENU_KEY__LEVEL_UP },
		{ SDLK_COMMA, KMOD_NONE, brindleMENU_KEY__LEVEL_DOWN },
		{ SDLK_LESS, KMOD_NONE, brindleMENU_KEY__LEVEL_DOWN },
		{ SDLK_LESS, KMOD_RSHIFT, brindleMENU_KEY__LEVEL_UP },
		{ SDLK_GREATER, KMOD_NONE, brindleMENU_KEY__LEVEL_UP },
		{ SDLK_PAGEUP, KMOD_NONE, brindleMENU_KEY__LEVEL_UP },
		{ SDLK_PAGEDOWN, KMOD_NONE, brindleMENU_KEY__LEVEL_DOWN },
		{ SDLK_RETURN, KMOD_LCTRL, brindleMENU_KEY__NONE },
		{ SDLK_q, KMOD_LMETA, brindleMENU_KEY__NONE },
		{ SDLK_x, KMOD_NONE, brindleMENU_KEY__NONE },
		{ SDLK_LSHIFT, KMOD_LSHIFT, brindleMENU_KEY__NONE },
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.action, MenuKey(Key(c.key, c.modifiers))) << SDL_GetKeyName(c.key) << " with modifiers " << c.modifiers;
}
