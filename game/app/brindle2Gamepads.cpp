// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Gamepads.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"

#include <SDL/SDL.h>
#include <cstdlib>
#include <cstring>
#include <strings.h>

const char brindle2GAMEPADS_ERROR__UNABLE_TO_OPEN_MAPPING[] = "(brindle2Gamepads::[constructor]) unable to open the gamepad mapping";
const char brindle2GAMEPADS_ERROR__EMPTY_MAPPING[] = "(brindle2Gamepads::[constructor]) the gamepad mapping contains no layout";
const char brindle2GAMEPADS_ERROR__TOO_MANY_LAYOUTS[] = "(brindle2Gamepads::[constructor]) the gamepad mapping contains too many layouts";

const char brindle2GAMEPADS_LIST_MEMBER__PAD[] = "pad";
const char brindle2GAMEPADS_LIST_MEMBER__CLOCKWISE[] = "clockwise";
const char brindle2GAMEPADS_LIST_MEMBER__ANTICLOCKWISE[] = "anticlockwise";
const char brindle2GAMEPADS_LIST_MEMBER__DROP[] = "drop";
const char brindle2GAMEPADS_LIST_MEMBER__START[] = "start";
const char brindle2GAMEPADS_LIST_MEMBER__PRESS[] = "press";
const char brindle2GAMEPADS_LIST_MEMBER__BACK[] = "back";
const char brindle2GAMEPADS_LIST_MEMBER__STICK_X[] = "stick_x";
const char brindle2GAMEPADS_LIST_MEMBER__STICK_Y[] = "stick_y";
const char brindle2GAMEPADS_LIST_MEMBER__DEAD_ZONE[] = "dead_zone";

const char brindle2GAMEPADS_MAPPING_FILE[] = "gamepad.txt";

namespace
{
	// The buttons of a layout, with what each does.
	struct Button
	{
		const char* member;
		brindlePAD pad;
	};

	// The order of these entries fixes which mapping member fills each slot of a layout's buttons
	// and which brindlePAD bit that slot yields: KeepLayout and Buttons both pair BUTTONS[i] with
	// buttons[i]. It must match the order named at the struct's buttons field.
	const Button BUTTONS[] =
	{
		{ brindle2GAMEPADS_LIST_MEMBER__CLOCKWISE, brindlePAD__CLOCKWISE },
		{ brindle2GAMEPADS_LIST_MEMBER__ANTICLOCKWISE, brindlePAD__ANTICLOCKWISE },
		{ brindle2GAMEPADS_LIST_MEMBER__DROP, brindlePAD__DROP },
		{ brindle2GAMEPADS_LIST_MEMBER__START, brindlePAD__START },
		{ brindle2GAMEPADS_LIST_MEMBER__PRESS, brindlePAD__PRESS },
		{ brindle2GAMEPADS_LIST_MEMBER__BACK, brindlePAD__BACK },
	};
	// Because buttons is an array of unsigned char, its sizeof is its count. This keeps the loops
	// bounded by sizeof(layout.buttons) from ever indexing past BUTTONS.
	static_assert(sizeof(BUTTONS) / sizeof(BUTTONS[0]) == sizeof(brindle2GamepadLayout_struct::buttons),
		"a button number for every button of a layout");

	// -1, 0 or 1: how an axis leans beyond the dead zone.
	signed char Leaning(Sint16 p_value, short p_deadZone)
	{
		// The comparisons are strict, so a value exactly at the dead zone is still 0. With a dead
		// zone of 8000, -8000 gives 0 and -8001 gives -1. The mapping caps the dead zone at 32766,
		// so a stick pushed fully either way (-32768 or 32767) always leans.
		if (p_value < -p_deadZone)
			return -1;
		if (p_value > p_deadZone)
			return 1;
		return 0;
	}

	unsigned int HatDirections(Uint8 p_hat)
	{
		// A diagonal sets two bits: up and right together give brindlePAD__UP | brindlePAD__RIGHT.
		// A centred hat gives brindlePAD__NONE.
		unsigned int directions = brindlePAD__NONE;
		if (p_hat & SDL_HAT_UP)
			directions |= brindlePAD__UP;
		if (p_hat & SDL_HAT_DOWN)
			directions |= brindlePAD__DOWN;
		if (p_hat & SDL_HAT_LEFT)
			directions |= brindlePAD__LEFT;
		if (p_hat & SDL_HAT_RIGHT)
			directions |= brindlePAD__RIGHT;
		return directions;
	}
}

brindle2Gamepads::brindle2Gamepads(const char* p_mappingPath, zelStringQueue* p_errorStrings)
	: m_layouts(), m_noOfLayouts(0), m_pads(), m_noOfPads(0), m_layoutOfPad(), m_hat(), m_stickX(), m_stickY(),
	m_held(), m_joysticks(false), m_errorStrings(p_errorStrings)
{
	// The mapping must be read before LayoutFor is asked anything, here and in OpenPads.
	ReadMapping(p_mappingPath);
	// A pad SDL does not know (no pad open, or events made by a program)
	// takes the layout for any pad.
	const int anyPad = LayoutFor("");
	// Every one of the 256 slots gets the any-pad layout first. OpenPads then overwrites only the
	// slots of the pads it opens.
	for (int& layout : m_layoutOfPad)
		layout = anyPad;
	OpenPads();
}

brindle2Gamepads::~brindle2Gamepads()
{
	// Only slots below m_noOfPads were opened. A slot holds NULL where SDL_JoystickOpen failed, so
	// it is skipped.
	for (unsigned int pad = 0; pad < m_noOfPads; ++pad)
		if (m_pads[pad] != NULL)
			SDL_JoystickClose(m_pads[pad]);
	// This pairs with the successful SDL_InitSubSystem in OpenPads; when that call failed, nothing
	// is shut down.
	if (m_joysticks)
		SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void brindle2Gamepads::ReadMapping(const char* p_mappingPath)
{
	zelHighLevelList list(m_errorStrings);
	list.NewMember(brindle2GAMEPADS_LIST_MEMBER__PAD, zelHLL_MEMBER_TYPE__STRING);
	// A name may be 0 to 255 characters long, which fits layout.pad together with its terminator.
	list.SetStringMemberLength__DisableAcceptableStrings(brindle2GAMEPADS_LIST_MEMBER__PAD, 0,
		brindle2GAMEPADS_MAX_NAME_LENGTH);
	for (const Button& button : BUTTONS)
		brindle2DataFile::DefineInt(list, button.member, 0, 255);
	brindle2DataFile::DefineInt(list, brindle2GAMEPADS_LIST_MEMBER__STICK_X, 0, 255);
	brindle2DataFile::DefineInt(list, brindle2GAMEPADS_LIST_MEMBER__STICK_Y, 0, 255);
	// 32766 is the highest dead zone that a stick at full tilt (32767) still exceeds in Leaning.
	brindle2DataFile::DefineInt(list, brindle2GAMEPADS_LIST_MEMBER__DEAD_ZONE, 0, 32766);

	brindle2DataFile file(p_mappingPath, m_errorStrings);
	file.Open(brindle2GAMEPADS_ERROR__UNABLE_TO_OPEN_MAPPING);
	// Each listing in the file is one layout. The list is reused for every listing, and ClearInput
	// is called once each layout has been copied out.
	while (file.ReadListing(list))
	{
		// The check comes before KeepLayout, so a seventeenth listing fails before anything is
		// written past m_layouts.
		if (m_noOfLayouts == brindle2GAMEPADS_MAX_LAYOUTS)
			file.Fail(brindle2GAMEPADS_ERROR__TOO_MANY_LAYOUTS);
		KeepLayout(list);
		list.ClearInput();
	}
	// A file with no listing at all fails here, after the loop.
	if (m_noOfLayouts == 0)
		file.Fail(brindle2GAMEPADS_ERROR__EMPTY_MAPPING);
}

void brindle2Gamepads::KeepLayout(zelHighLevelList& p_list)
{
	// The post-increment counts the layout as kept before its members are copied in.
	brindle2GamepadLayout_struct& layout = m_layouts[m_noOfLayouts++];
	char* pad = p_list.String(brindle2GAMEPADS_LIST_MEMBER__PAD);
	// strncpy leaves the copy unterminated when the name is exactly 255 characters long; the next
	// line terminates it in every case. The list hands over its own copy of the string, which is
	// freed here.
	strncpy(layout.pad, pad, brindle2GAMEPADS_MAX_NAME_LENGTH);
	layout.pad[brindle2GAMEPADS_MAX_NAME_LENGTH] = '\0';
	free(pad);
	for (unsigned int i = 0; i < sizeof(layout.buttons); ++i)
		layout.buttons[i] = static_cast<unsigned char>(p_list.Int(BUTTONS[i].member));
	layout.stickX = static_cast<unsigned char>(p_list.Int(brindle2GAMEPADS_LIST_MEMBER__STICK_X));
	layout.stickY = static_cast<unsigned char>(p_list.Int(brindle2GAMEPADS_LIST_MEMBER__STICK_Y));
	layout.deadZone = static_cast<short>(p_list.Int(brindle2GAMEPADS_LIST_MEMBER__DEAD_ZONE));
}

void brindle2Gamepads::OpenPads()
{
	// Without joystick support the game plays on with the keys, and says nothing.
	if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
		return;
	m_joysticks = true;
	const int found = SDL_NumJoysticks();
	// At most 256 pads are opened, because SDL's 8-bit pad number indexes every per-pad array.
	for (int pad = 0; pad < found && pad < static_cast<int>(MAX_NO_OF_PADS); ++pad)
	{
		m_pads[pad] = SDL_JoystickOpen(pad);
		// The count is raised even when the open fails, so it covers every slot tried; the
		// destructor skips the NULL ones.
		m_noOfPads = static_cast<unsigned int>(pad + 1);
		// A pad without a name is matched as "", so it can only take a layout meant for any pad.
		const char* name = SDL_JoystickName(pad);
		m_layoutOfPad[pad] = LayoutFor(name != NULL ? name : "");
	}
	// Joystick events are on from SDL's start. SDL_JoystickEventState is
	// not asked: setting an event state in SDL 1.2 throws away every event
	// pending, a window manager's resize of the window going full screen
	// among them.
}

unsigned int brindle2Gamepads::NoOfPads() const
{
	return m_noOfPads;
}

int brindle2Gamepads::LayoutFor(const char* p_name) const
{
	// The first layout in file order whose "pad" occurs anywhere in the name wins, with case
	// ignored. A pad named "USB Gamepad 2" takes a layout "gamepad", but an earlier layout ""
	// would take it first.
	for (unsigned int layout = 0; layout < m_noOfLayouts; ++layout)
		if (strcasestr(p_name, m_layouts[layout].pad) != NULL)
			return static_cast<int>(layout);
	return -1;
}

const brindle2GamepadLayout_struct& brindle2Gamepads::Layout(unsigned int p_layout) const
{
	// There is no bounds check: p_layout must be below the number of layouts read, as LayoutFor's
	// non-negative results are.
	return m_layouts[p_layout];
}

unsigned int brindle2Gamepads::Read(const SDL_Event& p_event)
{
	switch (p_event.type)
	{
	case SDL_JOYHATMOTION:
	case SDL_JOYAXISMOTION:
		// Both which fields are Uint8, so the pad number always indexes within the 256-entry
		// arrays.
		return Directions(p_event.type == SDL_JOYHATMOTION ? p_event.jhat.which : p_event.jaxis.which, p_event);
	case SDL_JOYBUTTONDOWN:
		// Only presses count; a button's release falls through to default and gives nothing.
		return Buttons(p_event.jbutton.which, p_event.jbutton.button);
	default:
		return brindlePAD__NONE;
	}
}

unsigned int brindle2Gamepads::Held(Uint8 p_pad) const
{
	// The hat's bits and the stick's bits are ORed, so the hat and the stick pointing the same way
	// give one bit, not two.
	unsigned int held = m_hat[p_pad];
	if (m_stickX[p_pad] < 0)
		held |= brindlePAD__LEFT;
	if (m_stickX[p_pad] > 0)
		held |= brindlePAD__RIGHT;
	// SDL's axes count downwards.
	if (m_stickY[p_pad] < 0)
		held |= brindlePAD__UP;
	if (m_stickY[p_pad] > 0)
		held |= brindlePAD__DOWN;
	return held;
}

unsigned int brindle2Gamepads::Directions(Uint8 p_pad, const SDL_Event& p_event)
{
	// A pad without a layout updates no state, so its stick and hat are not tracked at all.
	if (m_layoutOfPad[p_pad] < 0)
		return brindlePAD__NONE;
	const brindle2GamepadLayout_struct& layout = m_layouts[m_layoutOfPad[p_pad]];
	// An axis that is neither stickX nor stickY changes nothing, and the result below is then 0.
	// If stickX and stickY are the same axis, only the X leaning is updated.
	if (p_event.type == SDL_JOYHATMOTION)
		m_hat[p_pad] = HatDirections(p_event.jhat.value);
	else if (p_event.jaxis.axis == layout.stickX)
		m_stickX[p_pad] = Leaning(p_event.jaxis.value, layout.deadZone);
	else if (p_event.jaxis.axis == layout.stickY)
		m_stickY[p_pad] = Leaning(p_event.jaxis.value, layout.deadZone);
	const unsigned int held = Held(p_pad);
	// Only what was not held before: a position held acts once.
	const unsigned int reached = held & ~m_held[p_pad];
	m_held[p_pad] = held;
	return reached;
}

unsigned int brindle2Gamepads::Buttons(Uint8 p_pad, Uint8 p_button) const
{
	if (m_layoutOfPad[p_pad] < 0)
		return brindlePAD__NONE;
	const brindle2GamepadLayout_struct& layout = m_layouts[m_layoutOfPad[p_pad]];
	unsigned int pressed = brindlePAD__NONE;
	// One button number given to several members yields all their bits: with drop and press both
	// set to 2, button 2 gives DROP|PRESS.
	for (unsigned int i = 0; i < sizeof(layout.buttons); ++i)
		if (layout.buttons[i] == p_button)
			pressed |= BUTTONS[i].pad;
	return pressed;
}
