// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleKeys.h"

bool CommandHeld(const SDL_keysym& p_key)
{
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

brindlePLAY_KEY PlayKey(const SDL_keysym& p_key)
{
	switch (p_key.sym)
	{
	case SDLK_q:
		return QuitKey(p_key) ? brindlePLAY_KEY__QUIT : brindlePLAY_KEY__NONE;
	case SDLK_s:
		return CommandHeld(p_key) ? brindlePLAY_KEY__SWITCH_SOUND_FX : brindlePLAY_KEY__NONE;
	case SDLK_ESCAPE:
		return brindlePLAY_KEY__PAUSE;
	case SDLK_RETURN:
	case SDLK_KP_ENTER:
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
