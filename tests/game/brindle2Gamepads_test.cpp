// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "Failures.h"
#include "brindle2Gamepads.h"
#include "brindleKeys.h"

#include "zelHighLevelList.h"

#include <SDL/SDL.h>

namespace
{
	const char MAPPING[] = "gamepad.txt";

	// One layout: press and turn clockwise on button 0, back and turn the
	// other way on 1, drop on 2, Start on 7; the stick on axes 0 and 1,
	// counting beyond 16000.
	std::vector<std::pair<std::string, std::string>> Layout(const std::string& p_pad, const std::string& p_start = "7")
	{
		return { { "pad", p_pad }, { "clockwise", "0" }, { "anticlockwise", "1" }, { "drop", "2" }, { "start", p_start },
			{ "press", "0" }, { "back", "1" }, { "stick_x", "0" }, { "stick_y", "1" }, { "dead_zone", "16000" } };
	}

	SDL_Event Hat(Uint8 p_pad, Uint8 p_value)
	{
		SDL_Event event = {};
		event.type = SDL_JOYHATMOTION;
		event.jhat.which = p_pad;
		event.jhat.value = p_value;
		return event;
	}

	SDL_Event Axis(Uint8 p_pad, Uint8 p_axis, Sint16 p_value)
	{
		SDL_Event event = {};
		event.type = SDL_JOYAXISMOTION;
		event.jaxis.which = p_pad;
		event.jaxis.axis = p_axis;
		event.jaxis.value = p_value;
		return event;
	}

	SDL_Event Button(Uint8 p_pad, Uint8 p_button, Uint8 p_type = SDL_JOYBUTTONDOWN)
	{
		SDL_Event event = {};
		event.type = p_type;
		event.jbutton.which = p_pad;
		event.jbutton.button = p_button;
		event.jbutton.state = p_type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		return event;
	}

	SDL_Event Key(SDLKey p_key, int p_modifiers = KMOD_NONE)
	{
		SDL_Event event = {};
		event.type = SDL_KEYDOWN;
		event.key.keysym.sym = p_key;
		event.key.keysym.mod = static_cast<SDLMod>(p_modifiers);
		return event;
	}

	// The event as a program's event reaches the game: through SDL's queue.
	SDL_Event Through(const SDL_Event& p_event)
	{
		SDL_Event pushed = p_event;
		EXPECT_EQ(0, SDL_PushEvent(&pushed));
		SDL_Event polled = {};
		EXPECT_EQ(1, SDL_PollEvent(&polled));
		return polled;
	}

	class brindle2GamepadsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			SDL_Event stale;
			while (SDL_PollEvent(&stale))
				;
			Write(Listing(Layout("")));
		}

		void Write(const std::string& p_text) const
		{
			m_folder.Folder().Write(MAPPING, p_text);
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
	};
}

// The d-pad and the stick beyond its dead zone: a direction reached acts
// once, however long it is held, and again once it was let go.
TEST_F(brindle2GamepadsTest, ADirectionHeldActsOnce)
{
	brindle2Gamepads pads(MAPPING, &m_errors);
	struct Step { SDL_Event event; unsigned int pad; };
	const Step steps[] =
	{
		{ Hat(0, SDL_HAT_UP), brindlePAD__UP },
		{ Hat(0, SDL_HAT_UP), brindlePAD__NONE },
		{ Hat(0, SDL_HAT_RIGHTUP), brindlePAD__RIGHT },
		{ Hat(0, SDL_HAT_CENTERED), brindlePAD__NONE },
		{ Hat(0, SDL_HAT_LEFTDOWN), brindlePAD__LEFT | brindlePAD__DOWN },
		{ Hat(0, SDL_HAT_CENTERED), brindlePAD__NONE },
		{ Axis(0, 0, -16000), brindlePAD__NONE },
		{ Axis(0, 0, -16001), brindlePAD__LEFT },
		{ Axis(0, 0, -32768), brindlePAD__NONE },
		{ Axis(0, 0, -3000), brindlePAD__NONE },
		{ Axis(0, 0, -20000), brindlePAD__LEFT },
		{ Axis(0, 0, 32767), brindlePAD__RIGHT },
		{ Axis(0, 1, -20000), brindlePAD__UP },
		{ Axis(0, 1, 20000), brindlePAD__DOWN },
		// The d-pad while the stick holds the same way: nothing new.
		{ Hat(0, SDL_HAT_DOWN), brindlePAD__NONE },
		{ Axis(0, 1, 0), brindlePAD__NONE },
		{ Hat(0, SDL_HAT_CENTERED), brindlePAD__NONE },
		// Another axis (the other stick, a trigger) does nothing.
		{ Axis(0, 2, 32767), brindlePAD__NONE },
		// Each pad holds its own.
		{ Axis(1, 0, 20000), brindlePAD__RIGHT },
		{ Axis(0, 0, 0), brindlePAD__NONE },
		{ Axis(0, 0, 20000), brindlePAD__RIGHT },
	};
	for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
		EXPECT_EQ(steps[i].pad, pads.Read(Through(steps[i].event))) << "step " << i;
}

// A button does everything its number is given for; a release, other
// buttons and other events do nothing.
TEST_F(brindle2GamepadsTest, AButtonDoesWhatTheLayoutGivesItsNumber)
{
	brindle2Gamepads pads(MAPPING, &m_errors);
	EXPECT_EQ(unsigned(brindlePAD__CLOCKWISE | brindlePAD__PRESS), pads.Read(Through(Button(0, 0))));
	EXPECT_EQ(unsigned(brindlePAD__ANTICLOCKWISE | brindlePAD__BACK), pads.Read(Through(Button(3, 1))));
	EXPECT_EQ(unsigned(brindlePAD__DROP), pads.Read(Through(Button(0, 2))));
	EXPECT_EQ(unsigned(brindlePAD__START), pads.Read(Through(Button(0, 7))));
	EXPECT_EQ(unsigned(brindlePAD__NONE), pads.Read(Through(Button(0, 5))));
	EXPECT_EQ(unsigned(brindlePAD__NONE), pads.Read(Through(Button(0, 0, SDL_JOYBUTTONUP))));
	EXPECT_EQ(unsigned(brindlePAD__NONE), pads.Read(Through(Key(SDLK_UP))));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// What a pad does reaches in a game and in a dialog the actions its keys
// reach, through SDL's queue as the screens poll it.
TEST_F(brindle2GamepadsTest, PadEventsReachTheActionsOfTheKeys)
{
	brindle2Gamepads pads(MAPPING, &m_errors);
	// Each with the key that acts alike in a game and the one in a dialog
	// (SDLK_a: a key that asks for nothing there).
	struct Case { const char* name; SDL_Event pad; unsigned int press; SDL_Event release; SDLKey playKey; SDLKey menuKey; };
	const SDL_Event none = {};
	const Case cases[] =
	{
		{ "d-pad up", Hat(0, SDL_HAT_UP), brindlePAD__UP, Hat(0, SDL_HAT_CENTERED), SDLK_UP, SDLK_UP },
		{ "d-pad down", Hat(0, SDL_HAT_DOWN), brindlePAD__DOWN, Hat(0, SDL_HAT_CENTERED), SDLK_DOWN, SDLK_DOWN },
		{ "d-pad left", Hat(0, SDL_HAT_LEFT), brindlePAD__LEFT, Hat(0, SDL_HAT_CENTERED), SDLK_LEFT, SDLK_LEFT },
		{ "stick right", Axis(0, 0, 30000), brindlePAD__RIGHT, Axis(0, 0, 0), SDLK_RIGHT, SDLK_RIGHT },
		{ "stick down", Axis(0, 1, 30000), brindlePAD__DOWN, Axis(0, 1, 0), SDLK_DOWN, SDLK_DOWN },
		{ "button 0", Button(0, 0), brindlePAD__CLOCKWISE, none, SDLK_x, SDLK_a },
		{ "button 0", Button(0, 0), brindlePAD__PRESS, none, SDLK_a, SDLK_RETURN },
		{ "button 1", Button(0, 1), brindlePAD__ANTICLOCKWISE, none, SDLK_z, SDLK_a },
		{ "button 1", Button(0, 1), brindlePAD__BACK, none, SDLK_a, SDLK_ESCAPE },
		{ "button 2", Button(0, 2), brindlePAD__DROP, none, SDLK_SPACE, SDLK_a },
		{ "start", Button(0, 7), brindlePAD__START, none, SDLK_ESCAPE, SDLK_RETURN },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		const unsigned int pad = pads.Read(Through(c.pad));
		ASSERT_NE(0u, pad & c.press);
		const brindlePAD one = static_cast<brindlePAD>(c.press);
		EXPECT_EQ(PlayKey(Through(Key(c.playKey)).key.keysym), PlayKeyOfPad(one));
		EXPECT_EQ(MenuKey(Through(Key(c.menuKey)).key.keysym), MenuKeyOfPad(one));
		if (c.release.type != 0)
			pads.Read(Through(c.release));
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Each pad takes the first layout whose "pad" is part of its name, case
// ignored; "" fits every pad. The shipped mapping knows the common pads.
TEST_F(brindle2GamepadsTest, APadTakesTheFirstLayoutThatNamesIt)
{
	Write(Listing(Layout("sony", "9")) + "\n" + Listing(Layout("", "7")));
	{
		brindle2Gamepads pads(MAPPING, &m_errors);
		EXPECT_EQ(0, pads.LayoutFor("Sony Interactive Entertainment Wireless Controller"));
		EXPECT_EQ(1, pads.LayoutFor("Microsoft X-Box 360 pad"));
		EXPECT_EQ(9, pads.Layout(0).buttons[3]);
	}
	Write(Listing(Layout("Sony")));
	{
		brindle2Gamepads pads(MAPPING, &m_errors);
		EXPECT_EQ(-1, pads.LayoutFor("Microsoft X-Box 360 pad"));
		// Events of a pad no layout fits do nothing.
		EXPECT_EQ(unsigned(brindlePAD__NONE), pads.Read(Through(Button(0, 0))));
		EXPECT_EQ(unsigned(brindlePAD__NONE), pads.Read(Through(Hat(0, SDL_HAT_UP))));
	}
	unlink(MAPPING);
	m_folder.LinkData(MAPPING);
	brindle2Gamepads shipped(MAPPING, &m_errors);
	const struct { const char* name; int start; int press; } pads[] =
	{
		{ "Microsoft X-Box 360 pad", 7, 0 }, { "Generic X-Box pad", 7, 0 },
		{ "Sony Interactive Entertainment Wireless Controller", 9, 0 }, { "Wireless Controller", 9, 0 },
		{ "Sony PLAYSTATION(R)3 Controller", 9, 0 }, { "Nintendo Switch Pro Controller", 9, 1 },
	};
	for (const auto& pad : pads)
	{
		SCOPED_TRACE(pad.name);
		const int layout = shipped.LayoutFor(pad.name);
		ASSERT_GE(layout, 0);
		EXPECT_EQ(pad.start, shipped.Layout(layout).buttons[3]);
		EXPECT_EQ(pad.press, shipped.Layout(layout).buttons[4]);
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2GamepadsTest, ABadMappingIsRefusedWithItsName)
{
	std::string seventeen;
	for (int layout = 0; layout < 17; ++layout)
		seventeen += Listing(Layout("pad " + std::to_string(layout))) + "\n";
	std::vector<std::pair<std::string, std::string>> noDeadZone = Layout("");
	noDeadZone.pop_back();
	std::vector<std::pair<std::string, std::string>> button256 = Layout("");
	button256[1].second = "256";
	struct Case { const char* name; std::string text; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "empty", "", brindle2GAMEPADS_ERROR__EMPTY_MAPPING, { Quoted(brindle2GAMEPADS_ERROR__EMPTY_MAPPING, MAPPING) } },
		{ "seventeen layouts", seventeen, brindle2GAMEPADS_ERROR__TOO_MANY_LAYOUTS,
			{ Quoted(brindle2GAMEPADS_ERROR__TOO_MANY_LAYOUTS, MAPPING) } },
		// A player's mistakes name the file.
		{ "a layout half written", Listing(Layout("")) + "\n" + Listing(noDeadZone),
			zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { Quoted(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, MAPPING) } },
		{ "button 256", Listing(button256), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "clockwise"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, MAPPING) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Write(c.text);
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2Gamepads pads(MAPPING, &errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
	unlink(MAPPING);
	zelStringQueue errors;
	EXPECT_EQ(brindle2GAMEPADS_ERROR__UNABLE_TO_OPEN_MAPPING, Thrown([&] { brindle2Gamepads pads(MAPPING, &errors); }));
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2GAMEPADS_ERROR__UNABLE_TO_OPEN_MAPPING, MAPPING) },
		RecordedLines(errors));
}
