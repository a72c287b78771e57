// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_GAMEPADS_H
#define BRINDLE2_GAMEPADS_H

#include "brindleKeys.h"

#include <SDL/SDL_events.h>
#include <SDL/SDL_joystick.h>

class zelHighLevelList;
class zelStringQueue;

extern const char brindle2GAMEPADS_ERROR__UNABLE_TO_OPEN_MAPPING[];
extern const char brindle2GAMEPADS_ERROR__EMPTY_MAPPING[];
extern const char brindle2GAMEPADS_ERROR__TOO_MANY_LAYOUTS[];

extern const char brindle2GAMEPADS_LIST_MEMBER__PAD[];
extern const char brindle2GAMEPADS_LIST_MEMBER__CLOCKWISE[];
extern const char brindle2GAMEPADS_LIST_MEMBER__ANTICLOCKWISE[];
extern const char brindle2GAMEPADS_LIST_MEMBER__DROP[];
extern const char brindle2GAMEPADS_LIST_MEMBER__START[];
extern const char brindle2GAMEPADS_LIST_MEMBER__PRESS[];
extern const char brindle2GAMEPADS_LIST_MEMBER__BACK[];
extern const char brindle2GAMEPADS_LIST_MEMBER__STICK_X[];
extern const char brindle2GAMEPADS_LIST_MEMBER__STICK_Y[];
extern const char brindle2GAMEPADS_LIST_MEMBER__DEAD_ZONE[];

// The game's mapping, in the resources folder.
extern const char brindle2GAMEPADS_MAPPING_FILE[];

const unsigned int brindle2GAMEPADS_MAX_LAYOUTS = 16;
const unsigned int brindle2GAMEPADS_MAX_NAME_LENGTH = 255;

// The buttons and the stick of one layout of pads.
struct brindle2GamepadLayout_struct
{
	// A part of the names of the pads it is for ("" for any pad).
	char pad[brindle2GAMEPADS_MAX_NAME_LENGTH + 1];
	// The button number of each of brindlePAD's buttons, in their order:
	// clockwise, anticlockwise, drop, start, press, back.
	unsigned char buttons[6];
	unsigned char stickX;
	unsigned char stickY;
	// How far the stick must lean (of 32767) before it counts.
	short deadZone;
};

// Every joystick or gamepad that SDL finds when it is made (none is fine,
// and nothing is recorded then), and what their events do. The mapping is a
// list of layouts, one listing each, all members required ("pad", the
// button numbers "clockwise", "anticlockwise", "drop", "start", "press" and
// "back", the axes "stick_x" and "stick_y" of the stick and its
// "dead_zone"); a pad takes the first layout whose "pad" is part of its
// name, case ignored. Any d-pad (hat) and the stick move; a position held
// acts once, as a key does. Failures of the mapping (a layout left half
// written among them) are recorded on the queue (when there is one) with
// its name and thrown.
class brindle2Gamepads
{
public:
	brindle2Gamepads(const char* p_mappingPath, zelStringQueue* p_errorStrings);
	// Closes the pads.
	~brindle2Gamepads();

	// What a joystick event did, as bits of brindlePAD: the directions that
	// the d-pad or the stick has newly reached, and the meanings of a button
	// pressed. Every joystick event must come here (also those a screen then
	// ignores), so that the positions held are known; other events do nothing.
	unsigned int Read(const SDL_Event& p_event);

	unsigned int NoOfPads() const;
	// The layout for a pad of the name, or -1 when none fits.
	int LayoutFor(const char* p_name) const;
	const brindle2GamepadLayout_struct& Layout(unsigned int p_layout) const;

private:
	brindle2Gamepads(const brindle2Gamepads&) = delete;
	brindle2Gamepads& operator=(const brindle2Gamepads&) = delete;

	void ReadMapping(const char* p_mappingPath);
	void KeepLayout(zelHighLevelList& p_list);
	void OpenPads();
	// The directions a pad's d-pad and stick hold together.
	unsigned int Held(Uint8 p_pad) const;
	unsigned int Directions(Uint8 p_pad, const SDL_Event& p_event);
	unsigned int Buttons(Uint8 p_pad, Uint8 p_button) const;

	// SDL numbers pads with 8 bits.
	static const unsigned int MAX_NO_OF_PADS = 256;
	brindle2GamepadLayout_struct m_layouts[brindle2GAMEPADS_MAX_LAYOUTS];
	unsigned int m_noOfLayouts;
	SDL_Joystick* m_pads[MAX_NO_OF_PADS];
	unsigned int m_noOfPads;
	// Per pad: its layout (-1: none), its d-pad's directions, its stick's
	// leaning (-1, 0 or 1 on each axis), and the directions held.
	int m_layoutOfPad[MAX_NO_OF_PADS];
	unsigned int m_hat[MAX_NO_OF_PADS];
	signed char m_stickX[MAX_NO_OF_PADS];
	signed char m_stickY[MAX_NO_OF_PADS];
	unsigned int m_held[MAX_NO_OF_PADS];
	bool m_joysticks;
	zelStringQueue* m_errorStrings;
};

#endif
