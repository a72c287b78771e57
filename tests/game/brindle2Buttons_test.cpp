// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "FailingArrays.h"
#include "Failures.h"
#include "brindle2Buttons.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>

namespace
{
	// The buttons' look, read by every brindle2Buttons built in these tests; SetUp writes it from
	// LOOK, and single tests overwrite it.
	const char DEFINITION[] = "button.txt";
	// The button list, rewritten by List() before each construction, because brindle2Buttons reads
	// it only when it is built.
	const char LIST[] = "buttons.txt";
	// A speech bubble definition for the embedding test.
	const char BUBBLE[] = "bubble.txt";

	// Margin 4, corner 2, disabled alpha 0.5, a 1-pixel line with pattern 0FFF x 1 at rest, and a
	// 7-pixel line with F0F0 x 2 under the mouse.
	const std::vector<std::pair<std::string, std::string>>& LOOK = BUTTON_LOOK;

	// One entry of the list: where the button's text starts (its bottom-left corner), the message
	// name the list file gives, and the text shown.
	struct Button
	{
		int x;
		int y;
		std::string message;
		std::string text;
	};

	// Each button becomes four members in the order x, y, message, message_string, followed by a
	// blank line; an empty vector gives an empty file.
	std::string ListOf(const std::vector<Button>& p_buttons)
	{
		std::string text;
		for (const Button& button : p_buttons)
			text += Listing({ { "x", std::to_string(button.x) }, { "y", std::to_string(button.y) },
				{ "message", button.message }, { "message_string", button.text } }) + "\n";
		return text;
	}

	// Adds the button and bubble definitions to the font fixture, so a test only has to write its
	// list.
	class brindle2ButtonsTest : public WidgetTest
	{
	protected:
		void SetUp() override
		{
			WidgetTest::SetUp();
			m_folder.Folder().Write(DEFINITION, Listing(LOOK));
			// A bubble that fades in and out in 100 ms.
			m_folder.Folder().Write(BUBBLE, Listing({ { "margin", "4" }, { "corner", "2" }, { "line", "1" },
				{ "connector", "none" }, { "fade", "100" } }));
		}

		// Overwrites the whole list file; the buttons already built keep what they read.
		void List(const std::vector<Button>& p_buttons) const
		{
			m_folder.Folder().Write(LIST, ListOf(p_buttons));
		}
	};
}

// "AB" is two 8 x 12 glyphs at (100, 100), so with margin 4 the box runs from x 96 to 120 and y 96
// to 116, both edges included: 95 and 121 miss, and 117 misses above.
TEST_F(brindle2ButtonsTest, TheClickableAreaReachesExactlyTheMarginBeyondTheText)
{
	// "AB" is 16 x 12 pixels at (100, 100): its text ends at x 116 and y 112.
	List({ { 100, 100, "mQuit", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	struct Case { int x; int y; bool hit; };
	const Case cases[] =
	{
		{ 96, 96, true }, { 120, 116, true }, { 96, 116, true }, { 120, 96, true }, { 108, 106, true },
		{ 95, 100, false }, { 121, 100, false }, { 100, 95, false }, { 100, 117, false },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
		// MoveMouse tells whether the point is over a button, and ClickMouse gives that button's
		// screen code or SCREEN_NONE; both must agree for every point.
		EXPECT_EQ(c.hit, buttons.MoveMouse(static_cast<short>(c.x), static_cast<short>(c.y)));
		EXPECT_EQ(c.hit ? SCREEN_QUIT : SCREEN_NONE, buttons.ClickMouse(static_cast<short>(c.x), static_cast<short>(c.y)));
	}

	// The list moves its buttons with it.
	buttons.BottomLeftX(10);
	// After moving the list by (10, -20), the box runs from x 106 to 130 and y 76 to 96, so each
	// pair below sits on an edge and one pixel past it.
	buttons.BottomLeftY(-20);
	EXPECT_EQ(SCREEN_QUIT, buttons.ClickMouse(106, 76));
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(105, 76));
	EXPECT_EQ(SCREEN_QUIT, buttons.ClickMouse(130, 96));
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(130, 97));
	// A clean run records nothing in the error queue.
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// The boxes overlap (96..120 and 100..124 across), and (110, 105) lies in both, so the answer
// shows which button the list picks.
TEST_F(brindle2ButtonsTest, TheFirstListedVisibleEnabledButtonWins)
{
	// Two buttons over one another, and every message's code.
	List({ { 100, 100, "mPlay", "AB" }, { 104, 100, "mQuit", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	EXPECT_EQ(SCREEN_PLAY, buttons.ClickMouse(110, 105));
	// Hidden Play gives way to Quit; disabling Quit as well leaves no button to answer.
	buttons.HideButton(SCREEN_PLAY);
	EXPECT_EQ(SCREEN_QUIT, buttons.ClickMouse(110, 105));
	buttons.Disable(SCREEN_QUIT);
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(110, 105));
	buttons.ShowButton(SCREEN_PLAY);
	EXPECT_EQ(SCREEN_PLAY, buttons.ClickMouse(110, 105));
	// Play disabled and Quit enabled again: the first button is skipped for being disabled, just
	// as for being hidden.
	buttons.Disable(SCREEN_PLAY);
	buttons.Enable(SCREEN_QUIT);
	EXPECT_EQ(SCREEN_QUIT, buttons.ClickMouse(110, 105));
	// Switching another message leaves these alone.
	buttons.Disable(SCREEN_YES);
	// Neither SCREEN_YES nor SCREEN_NO has a button here, so these calls must not touch the two
	// listed buttons.
	buttons.HideButton(SCREEN_NO);
	EXPECT_EQ(SCREEN_QUIT, buttons.ClickMouse(110, 105));
}

TEST_F(brindle2ButtonsTest, EveryMessageReturnsItsScreenCode)
{
	// Each message name with the code ClickMouse returns for it; no message in this table gives
	// code 6.
	const std::pair<const char*, int> messages[] =
	{
		{ "mPlay", 0 }, { "mHow_to_play", 1 }, { "mTitle", 2 }, { "mHighscores", 3 }, { "mQuit", 4 }, { "mResume", 5 },
		{ "mEnable_fullscreen", 7 }, { "mDisable_fullscreen", 8 }, { "mEnable_music", 9 }, { "mDisable_music", 10 },
		{ "mEnable_sound_fx", 11 }, { "mDisable_sound_fx", 12 }, { "mIncrease_level", 13 }, { "mDecrease_level", 14 },
		{ "mYes", 15 }, { "mNo", 16 },
	};
	std::vector<Button> list;
	// The buttons are stacked 40 pixels apart; each box spans y from i*40-4 to i*40+16, so the
	// boxes never overlap, and a click at (4, i*40+6) lands inside only the i-th one.
	for (size_t i = 0; i < std::size(messages); ++i)
		list.push_back({ 0, static_cast<int>(i) * 40, messages[i].first, "A" });
	List(list);
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	for (size_t i = 0; i < std::size(messages); ++i)
		EXPECT_EQ(messages[i].second, buttons.ClickMouse(4, static_cast<short>(i * 40 + 6))) << messages[i].first;
}

TEST_F(brindle2ButtonsTest, ButtonsWithOneMessageAreSwitchedTogether)
{
	List({ { 10, 10, "mYes", "AB" }, { 110, 10, "mNo", "AB" }, { 210, 10, "mYes", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	// Counts the outlines one Render draws, which is one per shown button.
	const auto outlines = [&] { return Capture([&] { buttons.Render(); }).outlines.size(); };

	// Disabling by message switches off both mYes buttons (at x 10 and 210) and leaves the mNo
	// button between them alone.
	buttons.Disable(SCREEN_YES);
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(15, 15));
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(215, 15));
	EXPECT_EQ(SCREEN_NO, buttons.ClickMouse(115, 15));
	buttons.Enable(SCREEN_YES);
	EXPECT_EQ(SCREEN_YES, buttons.ClickMouse(15, 15));
	EXPECT_EQ(SCREEN_YES, buttons.ClickMouse(215, 15));

	// Hiding mYes leaves only the mNo outline; showing it again brings back all three.
	buttons.HideButton(SCREEN_YES);
	EXPECT_EQ(1u, outlines());
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(215, 15));
	buttons.ShowButton(SCREEN_YES);
	EXPECT_EQ(3u, outlines());
	EXPECT_EQ(SCREEN_YES, buttons.ClickMouse(215, 15));
}

TEST_F(brindle2ButtonsTest, EmbeddedButtonsTakeTheMouseOnlyWhileTheirBubbleIsShown)
{
	List({ { 100, 100, "mYes", "AB" }, { 200, 100, "mNo", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	buttons.EmbedInSpeechBubble(&bubble);
	buttons.Disable(SCREEN_NO);
	// Collapses runs of equal alpha, so each button adds one value however many outline pieces it
	// draws.
	const auto alphas = [&] {
		std::vector<float> alphas;
		for (const Colour& colour : Capture([&] { buttons.Render(); }).outlineColours)
			if (alphas.empty() || alphas.back() != colour.alpha)
				alphas.push_back(colour.alpha);
		return alphas;
	};
	// Before the bubble is opened, the buttons answer and draw as usual: the enabled Yes opaque,
	// the disabled No at disabled_a 0.5.
	EXPECT_EQ(SCREEN_YES, buttons.ClickMouse(105, 105));
	EXPECT_EQ((std::vector<float>{ 1.0f, 0.5f }), alphas());

	// Once the bubble starts opening, the buttons ignore the mouse until it is fully shown.
	bubble.Open();
	EXPECT_FALSE(buttons.MoveMouse(105, 105));
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(105, 105));
	// Half open: half as opaque, the disabled button half of that.
	bubble.Render(50);
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(105, 105));
	EXPECT_EQ((std::vector<float>{ 0.5f, 0.25f }), alphas());
	// Two 50 ms steps complete the 100 ms fade, so the bubble is SHOWN and clicks work again.
	bubble.Render(50);
	EXPECT_EQ(brindle2SPEECH_BUBBLE_STATE__SHOWN, bubble.State());
	EXPECT_EQ(SCREEN_YES, buttons.ClickMouse(105, 105));

	// Closing stops clicks at once; after the 100 ms fade-out the bubble is hidden and the buttons
	// draw nothing at all.
	bubble.Close();
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(105, 105));
	bubble.Render(100);
	EXPECT_EQ(brindle2SPEECH_BUBBLE_STATE__HIDDEN, bubble.State());
	EXPECT_EQ(SCREEN_NONE, buttons.ClickMouse(105, 105));
	const Drawing hidden = Capture([&] { buttons.Render(); });
	EXPECT_TRUE(hidden.outlines.empty());
	EXPECT_TRUE(hidden.fills.empty());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Corner 2 gives three points per rounded corner, at 0, 45 and 90 degrees around the text corner.
// For the top-right corner (116, 112), the 45-degree point is at 116 + 2.83 = 118.83 and 112 +
// 2.83 = 114.83, which are stored as (118, 114). The outline starts at the top-left and runs
// clockwise.
TEST_F(brindle2ButtonsTest, TheOutlineRoundsTheTextAtTheMargin)
{
	// Around "AB" at (100, 100), 16 x 12: one point per corner at 45
	// degrees, 2.83 pixels out, truncated toward zero.
	List({ { 100, 100, "mYes", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);

	const Drawing drawing = Capture([&] { buttons.Render(); });

	ASSERT_EQ(1u, drawing.outlines.size());
	EXPECT_EQ((std::vector<Point>{ { 100, 116 }, { 116, 116 }, { 118, 114 }, { 120, 112 }, { 120, 100 }, { 118, 98 },
		{ 116, 96 }, { 100, 96 }, { 98, 98 }, { 96, 100 }, { 96, 112 }, { 98, 114 } }), drawing.outlines[0]);
	// One glyph quad for each letter, 8 pixels apart, starting at the button's position.
	EXPECT_EQ((std::vector<Point>{ { 100, 100 }, { 108, 100 } }), QuadCorners(drawing, GLYPH_WIDTH, GLYPH_QUAD_HEIGHT));
}

TEST_F(brindle2ButtonsTest, DisabledButtonsAreFaintAndShowNoHover)
{
	List({ { 100, 100, "mYes", "AB" }, { 300, 200, "mNo", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	// The top edges lie at y 116 and 216; 10 pixels in from the left both
	// stipple patterns draw.
	const auto yesLine = [] { return TestWindow::DarkPixels(110, 105, 130); };
	const auto noLine = [] { return TestWindow::DarkPixels(310, 205, 230); };
	const auto draw = [&] {
		TestWindow::Clear(1, 1, 1);
		buttons.Render();
	};

	EXPECT_TRUE(buttons.MoveMouse(305, 205));
	draw();
	EXPECT_LE(yesLine(), 2);
	EXPECT_GE(noLine(), 5);
	// The No button is drawn last, so the stipple state left behind is its own; here it is the
	// hover pattern.
	EXPECT_EQ(std::to_string(0xF0F0) + " x 2", LastStipple());

	buttons.MoveMouse(105, 105);
	draw();
	EXPECT_GE(yesLine(), 5);
	EXPECT_LE(noLine(), 2);
	// With the mouse over Yes, the No button's pattern at rest is the last one set.
	EXPECT_EQ(std::to_string(0x0FFF) + " x 1", LastStipple());

	// Disabled under the mouse: the normal line at once, and faint.
	buttons.MoveMouse(305, 205);
	// A disabled button under the mouse drops the hover line at the next Render.
	buttons.Disable(SCREEN_NO);
	draw();
	EXPECT_LE(noLine(), 2);
	EXPECT_EQ(std::to_string(0x0FFF) + " x 1", LastStipple());
	const Drawing drawing = Capture([&] { buttons.Render(); });
	ASSERT_FALSE(drawing.outlineColours.empty());
	// The disabled No button, drawn last, gives the last outline and glyph fills; its alpha is
	// 0.5. The first fill belongs to the enabled Yes button and stays opaque.
	EXPECT_FLOAT_EQ(0.5f, drawing.outlineColours.back().alpha);
	EXPECT_FLOAT_EQ(0.5f, drawing.fillColours.back().alpha);
	EXPECT_FLOAT_EQ(1.0f, drawing.fillColours.front().alpha);

	// Unhover drops the hover line.
	buttons.Enable(SCREEN_NO);
	// Unhover clears the hover state without moving the mouse.
	buttons.Unhover();
	draw();
	EXPECT_LE(noLine(), 2);
}

TEST_F(brindle2ButtonsTest, RenderLeavesTheDrawingStateAsTheGameExpectsIt)
{
	List({ { 100, 100, "mYes", "AB" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	buttons.MoveMouse(105, 105);

	// Rendered while hovered, so the wide, stippled line's settings have to be undone.
	buttons.Render();

	ExpectTheDrawingStateRestored();
}

TEST_F(brindle2ButtonsTest, ListsHoldAtMost255Buttons)
{
	// 255 copies of the same button all fit and each draws its own outline; a 256th button makes
	// construction fail.
	std::vector<Button> list(255, Button { 10, 10, "mPlay", "A" });
	List(list);
	{
		brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
		EXPECT_EQ(255u, Capture([&] { buttons.Render(); }).outlines.size());
	}
	list.push_back(Button { 0, 0, "mQuit", "B" });
	List(list);
	EXPECT_EQ(brindle2BUTTONS_ERROR__TOO_MANY_BUTTONS,
		Thrown([&] { brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors); }));
	// The failure is both thrown and recorded, with the list's file name attached.
	EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2BUTTONS_ERROR__TOO_MANY_BUTTONS, LIST) }), RecordedLines(m_errors));
}

// Each failure names the file whose numbers sized what did not fit.
TEST_F(brindle2ButtonsTest, ButtonsThatDoNotFitInMemoryAreRefused)
{
	List(std::vector<Button>(255, Button { 10, 10, "mPlay", "A" }));
	{
		// The size of the array holding all 255 buttons; an allocation of that size is made to
		// fail.
		const std::size_t buttons = 255 * sizeof(brindle2Button_struct);
		FailingArrays failing(buttons, buttons);
		EXPECT_EQ(brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY,
			Thrown([&] { brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors); }));
	}
	// Corner 255 makes the outline array the largest the definition allows, so the failure can be
	// pinned to the definition file.
	std::vector<std::pair<std::string, std::string>> roundest = LOOK;
	for (std::pair<std::string, std::string>& member : roundest)
		if (member.first == "corner")
			member.second = "255";
	m_folder.Folder().Write(DEFINITION, Listing(roundest));
	{
		// Four corners of 254 points, two coordinates each.
		const std::size_t outline = 4 * 254 * 2 * sizeof(double);
		FailingArrays failing(outline, outline);
		EXPECT_EQ(brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY,
			Thrown([&] { brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors); }));
	}
	// The button array was sized from the list and the outline from the definition, and each
	// failure is recorded against its own file.
	EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY, LIST),
		Quoted(brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY, DEFINITION) }), RecordedLines(m_errors));
	// With memory enough, the same files make the buttons.
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	// Only lines recorded since the last read are checked, so the earlier failures do not count
	// here.
	EXPECT_TRUE(NewlyRecordedLines(m_errors).empty());
}

TEST_F(brindle2ButtonsTest, BadDefinitionsAndListsAreRefusedWithTheirMessages)
{
	const std::string definition = Quoted(DEFINITION);
	const std::string list = Quoted(LIST);
	struct Case
	{
		const char* name;
		std::string definitionText;
		std::string listText;
		const char* thrown;
		std::vector<std::string> lines;
	};
	const std::string look = Listing(LOOK);
	const std::string one = ListOf({ { 0, 0, "mPlay", "A" } });
	std::vector<std::pair<std::string, std::string>> withoutWidth = LOOK;
	// hover_width is the last member of LOOK, so dropping it makes the file end too early.
	withoutWidth.pop_back();
	std::vector<std::pair<std::string, std::string>> opaqueDisabled = LOOK;
	// LOOK[0] is disabled_a; 1 is out of range and produces a line naming the member, then a line
	// naming the file.
	opaqueDisabled[0].second = "1";
	const Case cases[] =
	{
		{ "empty definition", "", one, brindle2BUTTONS_ERROR__INCOMPLETE_DEFINITION,
			{ brindle2BUTTONS_ERROR__INCOMPLETE_DEFINITION + definition } },
		{ "definition without hover_width", Listing(withoutWidth), one, zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + definition } },
		{ "disabled_a 1", Listing(opaqueDisabled), one, zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "disabled_a"), zelHLL_ERROR__OUT_OF_RANGE + definition } },
		{ "no listing", look, "no buttons here", brindle2BUTTONS_ERROR__EMPTY_LIST, { brindle2BUTTONS_ERROR__EMPTY_LIST + list } },
		{ "unknown message", look, ListOf({ { 0, 0, "mPlay", "A" }, { 0, 0, "mJump", "B" } }),
			zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND,
			{ WithLabelAndString(zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND, "message", "mJump"), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND + list } },
		{ "message in other case", look, ListOf({ { 0, 0, "mplay", "A" } }), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND,
			{ WithLabelAndString(zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND, "message", "mplay"), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND + list } },
		{ "empty text", look, ListOf({ { 0, 0, "mPlay", "" } }), zelHLL_ERROR__STRING_TOO_SHORT,
			{ WithLabelAndString(zelHLL_ERROR__STRING_TOO_SHORT, "message_string", ""), zelHLL_ERROR__STRING_TOO_SHORT + list } },
		{ "x out of range", look, ListOf({ { -32768, 0, "mPlay", "A" } }), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "x"), zelHLL_ERROR__OUT_OF_RANGE + list } },
		{ "cut short", look, one + ".x=\"1\"\n", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + list } },
		// A text that shows nothing cannot be a button.
		{ "text of no width", look, ListOf({ { 0, 0, "mPlay", "A" }, { 0, 0, "mPlay", "&n" } }),
			zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__CHILD, { zelplayTILED_BACKGROUND_ERROR__ZERO_WIDTH__CHILD } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		m_folder.Folder().Write(DEFINITION, c.definitionText);
		List({});
		m_folder.Folder().Write(LIST, c.listText);
		// Each case gets a fresh queue, so its recorded lines are compared on their own.
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2Buttons buttons(DEFINITION, LIST, m_font, &errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}

	m_folder.Folder().Write(DEFINITION, look);
	zelStringQueue errors;
	const char* missing = "missing.txt";
	// A null path, a missing file and a null parent are each thrown, and each recorded in this
	// order.
	EXPECT_EQ(brindle2BUTTONS_ERROR__NULL_DEFINITION_PATH, Thrown([&] { brindle2Buttons buttons(NULL, LIST, m_font, &errors); }));
	EXPECT_EQ(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION,
		Thrown([&] { brindle2Buttons buttons(missing, LIST, m_font, &errors); }));
	EXPECT_EQ(brindle2BUTTONS_ERROR__NULL_LIST_PATH, Thrown([&] { brindle2Buttons buttons(DEFINITION, NULL, m_font, &errors); }));
	EXPECT_EQ(brindle2BUTTONS_ERROR__NULL_PARENT, Thrown([&] { brindle2Buttons buttons(DEFINITION, LIST, NULL, &errors); }));
	EXPECT_EQ(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
		Thrown([&] { brindle2Buttons buttons(DEFINITION, missing, m_font, &errors); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2BUTTONS_ERROR__NULL_DEFINITION_PATH,
		Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION, missing), brindle2BUTTONS_ERROR__NULL_LIST_PATH,
		brindle2BUTTONS_ERROR__NULL_PARENT, Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, missing) }),
		RecordedLines(errors));

	List({ { 0, 0, "mPlay", "A" } });
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &errors);
	// Embedding into a null bubble is refused after construction, both thrown and recorded.
	EXPECT_EQ(brindle2BUTTONS_ERROR__NULL_SPEECH_BUBBLE, Thrown([&] { buttons.EmbedInSpeechBubble(NULL); }));
	EXPECT_EQ(brindle2BUTTONS_ERROR__NULL_SPEECH_BUBBLE, NextRecordedLine(errors));
	// Without a queue failures are only thrown.
	EXPECT_EQ(brindle2BUTTONS_ERROR__EMPTY_LIST, Thrown([&] {
		// The list is emptied inside the lambda, so this construction reads an empty list and
		// throws with no queue to record in.
		m_folder.Folder().Write(LIST, "");
		brindle2Buttons empty(DEFINITION, LIST, m_font, NULL);
	}));
}
