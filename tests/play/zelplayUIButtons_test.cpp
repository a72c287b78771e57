// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayUIButtons.h"

#include "TestWindow.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayCharacterBackground.h"

#include <gtest/gtest.h>

#include "FailingArrays.h"
#include "Failures.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
	// The fixture font: digits from tile 0, capitals from tile 10, each glyph
	// an opaque white 8 x 8 square.
	const char FONT[] = "fixtures/buttons_font.txt";
	// HELLO at (10, 20), message 1; A above BC at (100, 50), message 2; GO at
	// (200, 20), message 2.
	const char THREE[] = "fixtures/buttons_three.txt";

	// Builds the form in which a failure about a list is expected to be recorded: the message, a
	// space, then the path in quotes inside parentheses. For example, WithPath("E", "a.txt") gives
	// E ("a.txt").
	std::string WithPath(const char* p_message, const std::string& p_path)
	{
		return std::string(p_message) + " (\"" + p_path + "\")";
	}

	// A white glyph pixel on the black background.
	bool Lit(int p_x, int p_y)
	{
		// Only an exact 255, 255, 255 pixel counts as lit, so a pixel left at the cleared
		// background colour reads as unlit.
		return TestWindow::PixelIs(p_x, p_y, 255, 255, 255);
	}

	// Each test gets a freshly opened and cleared window and its own font, and font and buttons
	// record into the one queue m_errors. Buttons are locals of the test body, so they are gone
	// before TearDown deletes the font.
	class UIButtonsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			TestWindow::Clear();
			m_font = new zelplayCharacterBackground(FONT, 1, 1, &m_errors);
		}

		// The font refuses destruction while a button's text surface lives.
		void TearDown() override
		{
			EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
		}

		// Writes a list of p_noOfButtons entries, all at (0, 0) with the text "A", and returns the
		// full path of the file in the temporary folder. The message is i % 256 so that it stays
		// within a byte for any count.
		std::string WriteList(const std::string& p_name, unsigned int p_noOfButtons)
		{
			std::string list;
			for (unsigned int i = 0; i < p_noOfButtons; ++i)
				list += ".x=\"0\"\n.y=\"0\"\n.message_str=\"A\"\n.message=\"" + std::to_string(i % 256) + "\"\n";
			m_folder.Write(p_name, list);
			return m_folder.File(p_name);
		}

		TempFolder m_folder;
		zelStringQueue m_errors;
		zelplayCharacterBackground* m_font;
	};
}

TEST_F(UIButtonsTest, ReadsTheButtonsInFileOrder)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);

	ASSERT_EQ(3, buttons.NoOfButtons());
	struct Expected { short x; short y; unsigned short width; unsigned short height; unsigned char message; };
	// Sizes follow from 8 x 8 glyphs: HELLO is 5 glyphs, 5 * 8 = 40 wide and one line, 8 high; A
	// above BC is two columns and two lines, 16 x 16; GO is 16 x 8.
	const Expected expected[] = { { 10, 20, 40, 8, 1 }, { 100, 50, 16, 16, 2 }, { 200, 20, 16, 8, 2 } };
	for (unsigned char i = 0; i < 3; ++i)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(expected[i].x, buttons.ButtonBottomLeftX(i));
		EXPECT_EQ(expected[i].y, buttons.ButtonBottomLeftY(i));
		EXPECT_EQ(expected[i].width, buttons.ButtonWidthInPixels(i));
		EXPECT_EQ(expected[i].height, buttons.ButtonHeightInPixels(i));
		EXPECT_TRUE(buttons.Visible(i));
		EXPECT_TRUE(buttons.Enabled(i));
	}
	// Before any mouse call there is no hover, and the margin and the set's offset both start at
	// 0.
	EXPECT_FALSE(buttons.MouseIsOverAButton());
	EXPECT_EQ(0, buttons.Margin());
	EXPECT_EQ(0, buttons.BottomLeftX());
	EXPECT_EQ(0, buttons.BottomLeftY());
	for (const Expected& button : expected)
	{
		// 99 is not among the fixture's messages, so a click that wrote nothing would be caught.
		// Each click lands on a button's bottom-left corner, which must count as inside.
		unsigned char message = 99;
		EXPECT_TRUE(buttons.ClickMouse(button.x, button.y, &message));
		EXPECT_EQ(button.message, message);
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, RenderDrawsEachTextWhereItsButtonIs)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);

	buttons.Render();

	// HELLO covers x 10 ... 49 and y 20 ... 27, so (49, 27) is the last pixel of the fifth glyph
	// and (50, 24) lies just past it.
	EXPECT_TRUE(Lit(10, 20));
	EXPECT_TRUE(Lit(49, 27));
	EXPECT_FALSE(Lit(50, 24));
	// A above BC: the new line starts again at the first column.
	EXPECT_TRUE(Lit(104, 62));
	// y grows upwards: the block at (100, 50) has its lower line BC at y 50 ... 57 and its upper
	// line A at y 58 ... 65, so y 62 is the upper line and y 54 the lower.
	EXPECT_FALSE(Lit(112, 62));
	EXPECT_TRUE(Lit(104, 54));
	EXPECT_TRUE(Lit(112, 54));
	// GO spans x 200 ... 215, so 215 is the last column of O.
	EXPECT_TRUE(Lit(215, 27));
}

TEST_F(UIButtonsTest, ALineThatFillsTheButtonKeepsTheLinesAfterIt)
{
	// The longest line fills the text exactly; writing on after it must not
	// wrap to a row of its own and push the last line off the surface.
	struct Case { std::string text; unsigned short width; unsigned short height; std::vector<std::string> rows; };
	// In the second case the expected rows put C one row below B in the third column and D at the
	// first column of the row after. The last case's width is 255 columns of 8 pixels.
	const Case cases[] = {
		{ "AB&nC", 16, 16, { "##", "#." } },
		{ "AB&NC&nD", 24, 24, { "##.", "..#", "#.." } },
		{ "ABC&N&nD", 24, 24, { "###", "...", "#.." } },
		// A fill makes the text as wide as it can be (only its first columns are checked).
		{ "A&R1B", 255 * 8, 16, { "###", "#.." } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.text);
		// Every case rewrites the same file at (10, 20) with message 1. The buttons object lives
		// only for one pass of the loop, so its text is gone before the next case is read.
		m_folder.Write("full.txt", ".x=\"10\"\n.y=\"20\"\n.message_str=\"" + c.text + "\"\n.message=\"1\"\n");
		const std::string path = m_folder.File("full.txt");
		zelplayUIButtons buttons(path.c_str(), m_font, &m_errors);
		EXPECT_EQ(c.width, buttons.ButtonWidthInPixels(0));
		EXPECT_EQ(c.height, buttons.ButtonHeightInPixels(0));

		// Without clearing, glyphs from the previous case would still light cells that this case
		// expects empty.
		TestWindow::Clear();
		buttons.Render();

		// Rows from the top, from the first column; "#" is a glyph, "." an empty cell.
		for (size_t row = 0; row < c.rows.size(); ++row)
			for (size_t column = 0; column < c.rows[row].size(); ++column)
			{
				// The centre of each 8 x 8 cell is sampled: column 2 is at x 10 + 16 + 4 = 30.
				const int x = 10 + 8 * static_cast<int>(column) + 4;
				// Rows are listed from the top but y counts upwards, so row 0 of a three-row text
				// is sampled at y 20 + 16 + 4 = 40 and the last row at y 24.
				const int y = 20 + 8 * static_cast<int>(c.rows.size() - 1 - row) + 4;
				EXPECT_EQ(c.rows[row][column] == '#', Lit(x, y)) << "row " << row << ", column " << column;
			}
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, HitTestGrowsEveryButtonByTheMargin)
{
	zelplayUIButtons buttons;
	// The margin is set on an uninitialised object and survives Initialise, as Margin() shows.
	buttons.SetMargin(4);
	buttons.Initialise(THREE, m_font, &m_errors);
	EXPECT_EQ(4, buttons.Margin());

	// HELLO covers x 10 ... 49 and y 20 ... 27; with the margin x 6 ... 53 and y 16 ... 31.
	struct Case { unsigned short x; unsigned short y; bool hit; };
	// Each edge is checked inclusively: the last hit pixel and the first miss on all four sides.
	const Case cases[] = {
		{ 6, 24, true }, { 53, 24, true }, { 5, 24, false }, { 54, 24, false },
		{ 30, 16, true }, { 30, 31, true }, { 30, 15, false }, { 30, 32, false },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
		unsigned char button = 99;
		EXPECT_EQ(c.hit, buttons.MouseIsInButton(c.x, c.y, &button));
		// MouseIsInButton writes the button's index (HELLO is index 0), not its message, and
		// leaves the output untouched on a miss.
		EXPECT_EQ(c.hit ? 0 : 99, button);
	}
}

TEST_F(UIButtonsTest, OverlappingButtonsResolveToTheFirstListed)
{
	zelplayUIButtons buttons("fixtures/buttons_overlap.txt", m_font, &m_errors);
	unsigned char message = 0;

	// At (12, 22) the first listed button wins, giving message 7 and index 0.
	EXPECT_TRUE(buttons.ClickMouse(12, 22, &message));
	EXPECT_EQ(7, message);
	EXPECT_EQ(0, buttons.ButtonMouseIsOver());

	// Disable takes a message number, not an index: disabling 7 lets the click fall through to the
	// next button, with message 9 and index 1.
	buttons.Disable(7);
	EXPECT_TRUE(buttons.ClickMouse(12, 22, &message));
	EXPECT_EQ(9, message);
	EXPECT_EQ(1, buttons.ButtonMouseIsOver());
}

TEST_F(UIButtonsTest, HiddenOrDisabledButtonsAreNeverHit)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	unsigned char button = 0;

	// Hide takes a message number and affects every button carrying it: message 2 hides both index
	// 1 (A above BC) and index 2 (GO), while Visible takes an index.
	buttons.Hide(2);
	EXPECT_TRUE(buttons.Visible(0));
	EXPECT_FALSE(buttons.Visible(1));
	EXPECT_FALSE(buttons.Visible(2));
	// (104, 54) is inside A above BC and (204, 24) inside GO; both miss because the buttons are
	// hidden.
	EXPECT_FALSE(buttons.MouseIsInButton(104, 54, &button));
	EXPECT_FALSE(buttons.MouseIsInButton(204, 24, &button));

	buttons.Show(2);
	// Message 1 belongs only to HELLO, index 0, which stays visible but can no longer be hit.
	buttons.Disable(1);
	EXPECT_TRUE(buttons.MouseIsInButton(204, 24, &button));
	EXPECT_EQ(2, button);
	EXPECT_FALSE(buttons.Enabled(0));
	EXPECT_TRUE(buttons.Visible(0));
	EXPECT_FALSE(buttons.MouseIsInButton(12, 22, &button));

	buttons.Enable(1);
	EXPECT_TRUE(buttons.MouseIsInButton(12, 22, &button));
	EXPECT_EQ(0, button);

	// A message number that no button carries changes nothing.
	buttons.Hide(3);
	buttons.Disable(3);
	for (unsigned char i = 0; i < 3; ++i)
		EXPECT_TRUE(buttons.Visible(i) && buttons.Enabled(i));
}

// Hiding affects drawing; disabling affects only hit tests.
TEST_F(UIButtonsTest, RenderSkipsHiddenButtonsButDrawsDisabledOnes)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	buttons.Hide(2);
	buttons.Disable(1);

	buttons.Render();

	EXPECT_TRUE(Lit(12, 22));
	// Both hidden buttons (indices 1 and 2) stay dark, while the disabled HELLO is drawn.
	EXPECT_FALSE(Lit(104, 54));
	EXPECT_FALSE(Lit(204, 24));

	// RenderButton draws a hidden button all the same.
	buttons.RenderButton(2);
	EXPECT_TRUE(Lit(204, 24));
}

TEST_F(UIButtonsTest, HoverStateFollowsTheMouseOnly)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);

	// (105, 60) lies in A above BC (x 100 ... 115, y 50 ... 65), so the hovered index is 1.
	buttons.MoveMouse(105, 60);
	EXPECT_TRUE(buttons.MouseIsOverAButton());
	EXPECT_EQ(1, buttons.ButtonMouseIsOver());

	// Hiding or disabling the button does not touch the hover state.
	buttons.Hide(2);
	// The hover is not re-tested here, so it can still name a button that is hidden and disabled
	// until the mouse moves again.
	buttons.Disable(2);
	EXPECT_TRUE(buttons.MouseIsOverAButton());
	EXPECT_EQ(1, buttons.ButtonMouseIsOver());

	buttons.Show(2);
	buttons.Enable(2);
	// Moving to empty space clears the hover.
	buttons.MoveMouse(300, 300);
	EXPECT_FALSE(buttons.MouseIsOverAButton());

	buttons.MoveMouse(12, 22);
	EXPECT_TRUE(buttons.MouseIsOverAButton());
	// Clears the hover without a mouse position.
	buttons.ClearMouseIsOverAButton();
	EXPECT_FALSE(buttons.MouseIsOverAButton());
}

TEST_F(UIButtonsTest, ClickOnEmptySpaceClearsTheHoverAndKeepsTheMessage)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	unsigned char message = 42;

	// A click also sets the hover, as MoveMouse does.
	EXPECT_TRUE(buttons.ClickMouse(202, 22, &message));
	EXPECT_EQ(2, message);
	EXPECT_TRUE(buttons.MouseIsOverAButton());

	message = 42;
	// A missed click returns false, writes nothing to the message and clears the hover.
	EXPECT_FALSE(buttons.ClickMouse(300, 300, &message));
	EXPECT_EQ(42, message);
	EXPECT_FALSE(buttons.MouseIsOverAButton());
}

TEST_F(UIButtonsTest, ClickWithoutAPlaceForTheMessageFails)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	buttons.MoveMouse(12, 22);

	// The click would miss and so clear the hover; the hover still being set afterwards shows that
	// the null check comes before any change.
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__NULL_MESSAGE, Thrown([&] { buttons.ClickMouse(300, 300, NULL); }));
	EXPECT_EQ("(zelplayUIButtons::ClickMouse) p_message == NULL", NextRecordedLine(m_errors));
	// A refused click changes nothing.
	EXPECT_TRUE(buttons.MouseIsOverAButton());
}

TEST_F(UIButtonsTest, MovingTheSetMovesTextsAndHitRectangles)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	unsigned char button = 0;

	// The set's offset is added to every button: HELLO moves to 10 + 100 = 110, 20 - 10 = 10, and
	// GO to 200 + 100 = 300.
	buttons.BottomLeftX(100);
	buttons.BottomLeftY(-10);
	EXPECT_EQ(100, buttons.BottomLeftX());
	EXPECT_EQ(-10, buttons.BottomLeftY());
	EXPECT_EQ(110, buttons.ButtonBottomLeftX(0));
	EXPECT_EQ(10, buttons.ButtonBottomLeftY(0));
	EXPECT_EQ(300, buttons.ButtonBottomLeftX(2));

	// Rendering uses the offset positions, so the old position (12, 22) stays dark.
	buttons.Render();
	EXPECT_FALSE(Lit(12, 22));
	EXPECT_TRUE(Lit(112, 12));
	EXPECT_TRUE(Lit(302, 12));

	EXPECT_FALSE(buttons.MouseIsInButton(12, 22, &button));
	EXPECT_TRUE(buttons.MouseIsInButton(112, 12, &button));
	EXPECT_EQ(0, button);
	// With the offset HELLO covers x 110 ... 149 and y 10 ... 17, so 149 hits and 150 misses.
	EXPECT_TRUE(buttons.MouseIsInButton(149, 17, &button));
	EXPECT_FALSE(buttons.MouseIsInButton(150, 17, &button));
}

TEST_F(UIButtonsTest, HitBoundsAreSixteenBitValues)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	unsigned char button = 0;

	// Left of the screen, HELLO covers x -10 ... 29.
	buttons.BottomLeftX(-20);
	// -20 + 10 = -10 and -10 + 40 - 1 = 29, so the mouse's 0 and 29 hit and 30 misses.
	EXPECT_TRUE(buttons.MouseIsInButton(0, 22, &button));
	EXPECT_TRUE(buttons.MouseIsInButton(29, 22, &button));
	EXPECT_FALSE(buttons.MouseIsInButton(30, 22, &button));

	// At 32760 HELLO's bounds wrap to negative values, so even a position
	// that lies between them as plain integers misses.
	buttons.BottomLeftX(32760);
	// 32760 + 10 = 32770 does not fit in a signed 16-bit value and becomes 32770 - 65536 = -32766.
	EXPECT_EQ(-32766, buttons.ButtonBottomLeftX(0));
	EXPECT_FALSE(buttons.MouseIsInButton(32780, 22, &button));
}

TEST_F(UIButtonsTest, AListOf255ButtonsIsAccepted)
{
	const std::string path = WriteList("many.txt", 255);

	zelplayUIButtons buttons(path.c_str(), m_font, &m_errors);

	// 255 entries is the most that is accepted; the last index is 254.
	EXPECT_EQ(255, buttons.NoOfButtons());
	EXPECT_TRUE(buttons.Visible(254));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, ListFailuresAreRecordedWithThePath)
{
	struct Case { std::string path; const char* error; std::vector<std::string> lines; };
	// One entry more than the largest accepted list.
	const std::string tooMany = WriteList("too_many.txt", 256);
	const Case cases[] = {
		{ "fixtures/buttons_missing.txt", zelplayUIBUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ WithPath(zelplayUIBUTTONS_ERROR__UNABLE_TO_OPEN_LIST, "fixtures/buttons_missing.txt") } },
		{ "fixtures/buttons_empty.txt", zelplayUIBUTTONS_ERROR__NO_BUTTONS_IN_LIST,
			{ WithPath(zelplayUIBUTTONS_ERROR__NO_BUTTONS_IN_LIST, "fixtures/buttons_empty.txt") } },
		{ tooMany, zelplayUIBUTTONS_ERROR__TOO_MANY_BUTTONS_IN_LIST,
			{ WithPath(zelplayUIBUTTONS_ERROR__TOO_MANY_BUTTONS_IN_LIST, tooMany) } },
		{ "fixtures/buttons_empty_text.txt", zelHLL_ERROR__STRING_TOO_SHORT,
			{ std::string(zelHLL_ERROR__STRING_TOO_SHORT) + " (\"message_str\"; \"\")",
				WithPath(zelHLL_ERROR__STRING_TOO_SHORT, "fixtures/buttons_empty_text.txt") } },
		// The list records nothing for a listing cut short; only the path is recorded.
		{ "fixtures/buttons_incomplete.txt", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ WithPath(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, "fixtures/buttons_incomplete.txt") } },
		{ "fixtures/buttons_message_256.txt", zelHLL_ERROR__OUT_OF_RANGE,
			{ std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (message)",
				WithPath(zelHLL_ERROR__OUT_OF_RANGE, "fixtures/buttons_message_256.txt") } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.path);
		zelplayUIButtons* made = NULL;
		// The constructor throws, so the result of new is never assigned and made stays NULL.
		EXPECT_EQ(c.error, Thrown([&] { made = new zelplayUIButtons(c.path.c_str(), m_font, &m_errors); }));
		EXPECT_EQ(nullptr, made);
		for (const std::string& line : c.lines)
			EXPECT_EQ(line, NextRecordedLine(m_errors));
		// Each case records exactly its listed lines and nothing more, so the queue is empty
		// before the next case.
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}
}

TEST_F(UIButtonsTest, ButtonsThatDoNotFitInMemoryAreRefused)
{
	const std::string path = WriteList("many.txt", 255);
	zelplayUIButtons* made = NULL;
	{
		// The size given matches an array of 255 button structs, the array this list needs.
		FailingArrays failing(255 * sizeof(zelplayUIButton_struct));
		EXPECT_EQ(zelplayUIBUTTONS_ERROR__NOT_ENOUGH_MEMORY,
			Thrown([&] { made = new zelplayUIButtons(path.c_str(), m_font, &m_errors); }));
	}
	EXPECT_EQ(nullptr, made);
	// Running out of memory is recorded with the path, like the list failures.
	EXPECT_EQ(WithPath(zelplayUIBUTTONS_ERROR__NOT_ENOUGH_MEMORY, path), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, NullArgumentsAreRefusedBare)
{
	struct Case { const char* path; bool withFont; const char* error; };
	const Case cases[] = {
		{ NULL, true, zelplayUIBUTTONS_ERROR__NULL_LIST_PATH },
		{ NULL, false, zelplayUIBUTTONS_ERROR__NULL_LIST_PATH },
		{ THREE, false, zelplayUIBUTTONS_ERROR__NULL_PARENT_CHARACTER_BACKGROUND },
	};
	for (const Case& c : cases)
	{
		// With both path and font null the path error is the one reported, so the path is checked
		// first.
		zelplayCharacterBackground* font = c.withFont ? m_font : NULL;
		EXPECT_EQ(c.error, Thrown([&] { zelplayUIButtons buttons(c.path, font, &m_errors); }));
		// Null arguments are recorded as the bare message, without a path appended.
		EXPECT_EQ(c.error, NextRecordedLine(m_errors));
	}
	EXPECT_EQ("(zelplayUIButtons::[constructor]/Initialise) p_listPath == NULL",
		std::string(zelplayUIBUTTONS_ERROR__NULL_LIST_PATH));
	EXPECT_EQ("(zelplayUIButtons::[constructor]/Initialise) p_parentCharacterBackground == NULL",
		std::string(zelplayUIBUTTONS_ERROR__NULL_PARENT_CHARACTER_BACKGROUND));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, AFailedInitialiseLeavesTheObjectUninitialisedAndQuiet)
{
	// The object goes out of scope while the failure unwinds: it is released
	// without a second report.
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__NO_BUTTONS_IN_LIST, Thrown([&] {
		// Default construction followed by Initialise fails just as the constructor does.
		zelplayUIButtons buttons;
		buttons.Initialise("fixtures/buttons_empty.txt", m_font, &m_errors);
	}));
	// Only the one line is recorded; unwinding the object adds nothing.
	EXPECT_EQ(WithPath(zelplayUIBUTTONS_ERROR__NO_BUTTONS_IN_LIST, "fixtures/buttons_empty.txt"), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());

	// After a failure the same object can be initialised with a good list.
	zelplayUIButtons buttons;
	// Any error will do; the failure must leave the object uninitialised, which the next call
	// confirms.
	EXPECT_NE(nullptr, Thrown([&] { buttons.Initialise("fixtures/buttons_message_256.txt", m_font, &m_errors); }));
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__NOT_INITIALISED, Thrown([&] { buttons.NoOfButtons(); }));
	// After the failure the same object accepts a good list.
	buttons.Initialise(THREE, m_font, &m_errors);
	EXPECT_EQ(3, buttons.NoOfButtons());
}

TEST_F(UIButtonsTest, SecondInitialiseIsRefused)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);
	zelStringQueue otherErrors;

	// Refused before the new queue is taken: the line goes to the object's queue.
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__INITIALISED, Thrown([&] { buttons.Initialise(THREE, m_font, &otherErrors); }));
	// The refusal comes before the new queue is taken, so the line goes to m_errors, otherErrors
	// stays empty, and the three buttons from the first list remain.
	EXPECT_EQ("(zelplayUIButtons::Initialise) m_initialised == true", NextRecordedLine(m_errors));
	EXPECT_TRUE(otherErrors.IsEndOfQueue());
	EXPECT_EQ(3, buttons.NoOfButtons());
}

TEST_F(UIButtonsTest, AnUninitialisedObjectRefusesEveryOperation)
{
	zelplayUIButtons* buttons = new zelplayUIButtons();
	// SetErrorStrings and SetMargin are allowed before Initialise.
	buttons->SetErrorStrings(&m_errors);
	buttons->SetMargin(3);
	unsigned char place = 0;
	// MouseIsInButton just reports a miss on an uninitialised object and records nothing; the
	// first line in the loop below must still be the refusal of Render.
	EXPECT_FALSE(buttons->MouseIsInButton(0, 0, &place));

	const std::vector<std::function<void()>> operations = {
		[&] { buttons->Render(); },
		[&] { buttons->RenderButton(0); },
		[&] { buttons->MoveMouse(0, 0); },
		[&] { buttons->ClickMouse(0, 0, &place); },
		[&] { buttons->MouseIsOverAButton(); },
		[&] { buttons->ClearMouseIsOverAButton(); },
		[&] { buttons->ButtonMouseIsOver(); },
		[&] { buttons->Show(0); },
		[&] { buttons->Hide(0); },
		[&] { buttons->Enable(0); },
		[&] { buttons->Disable(0); },
		[&] { buttons->Visible(0); },
		[&] { buttons->Enabled(0); },
		[&] { buttons->ButtonWidthInPixels(0); },
		[&] { buttons->ButtonHeightInPixels(0); },
		[&] { buttons->ButtonBottomLeftX(0); },
		[&] { buttons->ButtonBottomLeftY(0); },
		[&] { buttons->BottomLeftX(); },
		[&] { buttons->BottomLeftY(); },
		[&] { buttons->BottomLeftX(5); },
		[&] { buttons->BottomLeftY(5); },
		[&] { buttons->NoOfButtons(); },
		[&] { buttons->Margin(); },
	};
	for (size_t i = 0; i < operations.size(); ++i)
	{
		SCOPED_TRACE(i);
		// Every operation in the list throws NOT_INITIALISED and records the same generic line.
		EXPECT_EQ(zelplayUIBUTTONS_ERROR__NOT_INITIALISED, Thrown(operations[i]));
		EXPECT_EQ("(zelplayUIButtons::{...}) m_initialised == false", NextRecordedLine(m_errors));
	}

	// Deleting an object that was never initialised throws its own error, so the delete is wrapped
	// in Thrown.
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__NOT_INITIALISED__DESTRUCTOR, Thrown([&] { delete buttons; }));
	EXPECT_EQ("(zelplayUIButtons::[destructor]) m_initialised == false", NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIButtonsTest, ButtonIndicesAreCheckedAgainstTheNumberOfButtons)
{
	zelplayUIButtons buttons(THREE, m_font, &m_errors);

	const std::vector<std::function<void(unsigned char)>> operations = {
		[&](unsigned char p_button) { buttons.RenderButton(p_button); },
		[&](unsigned char p_button) { buttons.Visible(p_button); },
		[&](unsigned char p_button) { buttons.Enabled(p_button); },
		[&](unsigned char p_button) { buttons.ButtonWidthInPixels(p_button); },
		[&](unsigned char p_button) { buttons.ButtonHeightInPixels(p_button); },
		[&](unsigned char p_button) { buttons.ButtonBottomLeftX(p_button); },
		[&](unsigned char p_button) { buttons.ButtonBottomLeftY(p_button); },
	};
	for (size_t i = 0; i < operations.size(); ++i)
	{
		SCOPED_TRACE(i);
		// With three buttons index 2 is the last valid one, and 3 is refused with one recorded
		// line.
		EXPECT_EQ(nullptr, Thrown([&] { operations[i](2); }));
		EXPECT_EQ(zelplayUIBUTTONS_ERROR__ILLEGAL_BUTTON, Thrown([&] { operations[i](3); }));
		EXPECT_EQ("(zelplayUIButtons::{...}) p_button >= m_noOfButtons", NextRecordedLine(m_errors));
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

namespace
{
	// The using-declaration makes the protected PushErrorString callable from the test.
	class ExposedButtons : public zelplayUIButtons
	{
	public:
		using zelplayUIButtons::PushErrorString;
	};
}

TEST_F(UIButtonsTest, RecordedLinesReportMissingTexts)
{
	ExposedButtons* buttons = new ExposedButtons();
	buttons->SetErrorStrings(&m_errors);

	// A detail is appended as a space and the detail in quotes inside parentheses.
	buttons->PushErrorString("(x) failed", "here");
	// A null text, with or without a detail, is replaced by a line naming the null argument. A
	// null detail gets a line of its own.
	buttons->PushErrorString(NULL);
	buttons->PushErrorString(NULL, "here");
	buttons->PushErrorString("(x) failed", NULL);
	EXPECT_EQ("(x) failed (\"here\")", NextRecordedLine(m_errors));
	EXPECT_EQ("(zelplayUIButtons::PushErrorString) p_errorString == NULL", NextRecordedLine(m_errors));
	EXPECT_EQ("(zelplayUIButtons::PushErrorString) p_errorString == NULL", NextRecordedLine(m_errors));
	EXPECT_EQ("(zelplayUIButtons::PushErrorString) p_errorStringDetail == NULL", NextRecordedLine(m_errors));

	// With no queue set, the destructor's refusal still throws but records nothing, so the queue
	// stays empty.
	buttons->SetErrorStrings(NULL);
	EXPECT_EQ(zelplayUIBUTTONS_ERROR__NOT_INITIALISED__DESTRUCTOR, Thrown([&] { delete buttons; }));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}
