// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleKeys.h"

bool CommandHeld(const SDL_keysym& p_key)
{
	// KMOD_CTRL and KMOD_META each cover both the left and right keys, so either side counts.
	return (p_key.mod & (KMOD_CTRL | KMOD_META)) != 0;
}

bool ShiftHeld(const SDL_keysym& p_key)
{
	return (p_key.mod & KMOD_SHIFT) != 0;
}

bool QuitKey(const SDL_keysym& p_key)
{
	return p_key.sym == SDLK_q && CommandHeld(p_key);
}

bool FullscreenKey(const SDL_keysym& p_key)
{
	// F11 counts with any modifiers, but Return or the keypad's Enter counts only with Alt.
	const bool altReturn = (p_key.sym == SDLK_RETURN || p_key.sym == SDLK_KP_ENTER) && (p_key.mod & KMOD_ALT) != 0;
	return p_key.sym == SDLK_F11 || altReturn;
}

brindlePLAY_KEY PlayKey(const SDL_keysym& p_key)
{
	switch (p_key.sym)
	{
	case SDLK_q:
		// A plain "q" (and below, a plain "s") asks for nothing, so letters without Command never
		// quit or switch the sound.
		return QuitKey(p_key) ? brindlePLAY_KEY__QUIT : brindlePLAY_KEY__NONE;
	case SDLK_s:
		return CommandHeld(p_key) ? brindlePLAY_KEY__SWITCH_SOUND_FX : brindlePLAY_KEY__NONE;
	case SDLK_ESCAPE:
		return brindlePLAY_KEY__PAUSE;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
		// Return submits whatever the modifiers are; SubmitHighscore ignores it outside name
		// entry.
		return brindlePLAY_KEY__SUBMIT;
	case SDLK_UP:
	case SDLK_x:
		return brindlePLAY_KEY__ROTATE_CLOCKWISE;
	case SDLK_z:
		return brindlePLAY_KEY__ROTATE_ANTICLOCKWISE;
	case SDLK_LEFT:
		return brindlePLAY_KEY__MOVE_LEFT;
	case SDLK_RIGHT:
		return brindlePLAY_KEY__MOVE_RIGHT;
	case SDLK_DOWN:
		return brindlePLAY_KEY__DROP;
	case SDLK_SPACE:
		return brindlePLAY_KEY__HARD_DROP;
	default:
		return brindlePLAY_KEY__NONE;
	}
}

brindleMENU_KEY MenuKey(const SDL_keysym& p_key)
{
	// This is checked before the switch, so Command+Q and Command+S never press or move anything
	// in a dialog.
	if (CommandHeld(p_key))
		return brindleMENU_KEY__NONE;
	switch (p_key.sym)
	{
	case SDLK_UP:
		return brindleMENU_KEY__UP;
	case SDLK_DOWN:
		return brindleMENU_KEY__DOWN;
	case SDLK_LEFT:
		return brindleMENU_KEY__PREVIOUS;
	case SDLK_RIGHT:
		return brindleMENU_KEY__NEXT;
	case SDLK_TAB:
		return ShiftHeld(p_key) ? brindleMENU_KEY__PREVIOUS : brindleMENU_KEY__NEXT;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
	case SDLK_SPACE:
		return brindleMENU_KEY__PRESS;
	case SDLK_ESCAPE:
		return brindleMENU_KEY__BACK;
	// A keyboard with a key of its own for "<" gives ">" with Shift.
	case SDLK_LESS:
		// The symbol SDL reports for Shift+","/"." is the unshifted key, so those combinations
		// arrive as SDLK_COMMA and SDLK_PERIOD below.
		return ShiftHeld(p_key) ? brindleMENU_KEY__LEVEL_UP : brindleMENU_KEY__LEVEL_DOWN;
	case SDLK_GREATER:
	case SDLK_PERIOD:
	case SDLK_PAGEUP:
		return brindleMENU_KEY__LEVEL_UP;
	case SDLK_COMMA:
	case SDLK_PAGEDOWN:
		return brindleMENU_KEY__LEVEL_DOWN;
	default:
		return brindleMENU_KEY__NONE;
	}
}

// Press and Back map to no play key; Back in a running game does nothing.
brindlePLAY_KEY PlayKeyOfPad(brindlePAD p_pad)
{
	switch (p_pad)
	{
	case brindlePAD__UP:
	case brindlePAD__CLOCKWISE:
		return brindlePLAY_KEY__ROTATE_CLOCKWISE;
	case brindlePAD__ANTICLOCKWISE:
		return brindlePLAY_KEY__ROTATE_ANTICLOCKWISE;
	case brindlePAD__LEFT:
		return brindlePLAY_KEY__MOVE_LEFT;
	case brindlePAD__RIGHT:
		return brindlePLAY_KEY__MOVE_RIGHT;
	case brindlePAD__DOWN:
		return brindlePLAY_KEY__DROP;
	case brindlePAD__DROP:
		return brindlePLAY_KEY__HARD_DROP;
	case brindlePAD__START:
		return brindlePLAY_KEY__PAUSE;
	default:
		return brindlePLAY_KEY__NONE;
	}
}

brindleMENU_KEY MenuKeyOfPad(brindlePAD p_pad)
{
	switch (p_pad)
	{
	case brindlePAD__UP:
		return brindleMENU_KEY__UP;
	case brindlePAD__DOWN:
		return brindleMENU_KEY__DOWN;
	case brindlePAD__LEFT:
		return brindleMENU_KEY__PREVIOUS;
	case brindlePAD__RIGHT:
		return brindleMENU_KEY__NEXT;
	case brindlePAD__PRESS:
	case brindlePAD__START:
		return brindleMENU_KEY__PRESS;
	case brindlePAD__BACK:
		return brindleMENU_KEY__BACK;
	default:
		return brindleMENU_KEY__NONE;
	}
}

brindleHIGHLIGHT_MOVE HighlightMove(brindleMENU_KEY p_key)
{
	switch (p_key)
	{
	case brindleMENU_KEY__UP:
		return brindleHIGHLIGHT_MOVE__UP;
	case brindleMENU_KEY__DOWN:
		return brindleHIGHLIGHT_MOVE__DOWN;
	case brindleMENU_KEY__PREVIOUS:
		return brindleHIGHLIGHT_MOVE__PREVIOUS;
	case brindleMENU_KEY__NEXT:
	// Any key other than the first three gives NEXT, so callers pass only the four highlight keys.
	default:
		return brindleHIGHLIGHT_MOVE__NEXT;
	}
}
