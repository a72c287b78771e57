// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayUIRoundedButtons.h"

#include "Feedback.h"
#include "TestWindow.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayCharacterBackground.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "FailingArrays.h"
#include "Failures.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
	// Digits from tile 0, capitals from tile 10, each glyph a white 8 x 8 square.
	const char FONT[] = "fixtures/buttons_font.txt";
	// HELLO (40 x 8 pixels) at (100, 100), message 1; GO (16 x 8) at (300, 200), message 2.
	const char BUTTONS[] = "fixtures/rounded_buttons.txt";
	// One point per corner, margin 4; stipple 0x0FFF x 1, width 1; hover 0xF0F0 x 2,
	// width 7; disabled opacity 0.5. The patterns are written with a 17th bit.
	const char OCTAGON[] = "fixtures/rounded_octagon.txt";

	// Builds the recorded shape of a message followed by one path in double quotes, the same shape
	// as Quoted in Failures.h, so expected lines can be written next to the path they name.
	std::string WithPath(const char* p_message, const std::string& p_path)
	{
		return std::string(p_message) + " (\"" + p_path + "\")";
	}

	class UIRoundedButtonsTest : public ::testing::Test
	{
	protected:
		// Every test gets a freshly cleared window and its own font, and the font reports any
		// failure into m_errors, the same queue the buttons use.
		void SetUp() override
		{
			TestWindow::Open();
			TestWindow::Clear();
			m_font = new zelplayCharacterBackground(FONT, 1, 1, &m_errors);
		}

		// The font refuses destruction while a button's text surface lives.
		void TearDown() override
		{
			// Buttons are locals of the test bodies, or are deleted there, so they are gone before
			// TearDown runs; a throw here means a button left its text surface behind.
			EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
		}

		// Shared by the font and every buttons object of a test; tests pop its lines with
		// NextRecordedLine and finish by checking that nothing else was recorded.
		zelStringQueue m_errors;
		zelplayCharacterBackground* m_font;
	};
}

TEST_F(UIRoundedButtonsTest, OutlinesFollowTheCornerPoints)
{
	// HELLO's text rectangle is x 100 ... 140, y 100 ... 108.
	struct Case { const char* definition; int margin; std::vector<Point> outline; };
	// Worked example for the first case: a margin of 4 at 45 degrees gives offsets of 2.83,
	// truncated to 2, so the corner after the top edge's right end (140, 112) is (142, 110). Each
	// corner contributes its own points plus the two ends of the straight edge before it. The
	// first and third cases give 4 x 3 = 12 vertices, and the square gives 20, so it has three
	// points per corner.
	const Case cases[] = {
		// One point per corner, at 45 degrees: (2.83, 2.83) truncated toward zero.
		{ OCTAGON, 4, { { 100, 112 }, { 140, 112 }, { 142, 110 }, { 144, 108 }, { 144, 100 }, { 142, 98 },
			{ 140, 96 }, { 100, 96 }, { 98, 98 }, { 96, 100 }, { 96, 108 }, { 98, 110 } } },
		// Margin 0: every corner point is the text rectangle's corner.
		{ "fixtures/rounded_square.txt", 0, { { 100, 108 }, { 140, 108 }, { 140, 108 }, { 140, 108 },
			{ 140, 108 }, { 140, 108 }, { 140, 100 }, { 140, 100 }, { 140, 100 }, { 140, 100 },
			{ 140, 100 }, { 100, 100 }, { 100, 100 }, { 100, 100 }, { 100, 100 }, { 100, 100 },
			{ 100, 108 }, { 100, 108 }, { 100, 108 }, { 100, 108 } } },
		// A margin changed afterwards moves the straight edges, not the corner points.
		{ OCTAGON, 0, { { 100, 108 }, { 140, 108 }, { 142, 110 }, { 140, 108 }, { 140, 100 }, { 142, 98 },
			{ 140, 100 }, { 100, 100 }, { 98, 98 }, { 100, 100 }, { 100, 108 }, { 98, 110 } } },
	};
	// A new object is built for each case because the corner points come from the definition at
	// construction, and only the margin is changed afterwards.
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.definition) + ", margin " + std::to_string(c.margin));
		zelplayUIRoundedButtons buttons(c.definition, BUTTONS, m_font, &m_errors);
		// Changing the margin after construction is what the third case checks: the edges move to
		// the text rectangle while (142, 110) stays where margin 4 put it.
		buttons.SetMargin(static_cast<unsigned char>(c.margin));
		// Hiding GO leaves one outline to compare.
		buttons.Hide(2);

		const Drawing drawing = Capture([&] { buttons.Render(1.0); });

		ASSERT_EQ(1u, drawing.outlines.size());
		EXPECT_EQ(c.outline, drawing.outlines[0]);
	}
	// None of these definitions may record an error.
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIRoundedButtonsTest, EveryCornerIsDrawnWithAllItsPoints)
{
	// 255 points per corner at a margin of 20: each point's offsets are summed
	// and truncated toward zero, so 19.9999 gives 19 and -0.06 gives 0.
	zelplayUIRoundedButtons buttons("fixtures/rounded_round.txt", BUTTONS, m_font, &m_errors);
	// Only HELLO stays visible, so the single outline is its own.
	buttons.Hide(2);

	const Drawing drawing = Capture([&] { buttons.Render(1.0); });

	ASSERT_EQ(1u, drawing.outlines.size());
	const std::vector<Point>& outline = drawing.outlines[0];
	// Each corner's 255 points come after the two ends of the edge before it, so corner k spans
	// indices 2 + 257k to 256 + 257k. For example, the second corner runs from 259 to 513, and the
	// last vertex, at 1027, closes the chain.
	ASSERT_EQ(4u * 255u + 8u, outline.size());
	struct Case { size_t index; Point point; };
	// The pairs around each straight edge show the truncation: index 2 is (140, 127), one pixel
	// short of the edge at y 128, because its offset 19.9999 truncates to 19.
	const Case cases[] = {
		{ 0, { 100, 128 } }, { 1, { 140, 128 } }, { 2, { 140, 127 } }, { 256, { 159, 108 } },
		{ 257, { 160, 108 } }, { 258, { 160, 100 } }, { 259, { 159, 100 } }, { 513, { 140, 81 } },
		{ 514, { 140, 80 } }, { 515, { 100, 80 } }, { 516, { 100, 81 } }, { 770, { 81, 100 } },
		{ 771, { 80, 100 } }, { 772, { 80, 108 } }, { 773, { 81, 108 } }, { 1027, { 100, 127 } },
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.point, outline[c.index]) << "vertex " << c.index;
}

TEST_F(UIRoundedButtonsTest, OpacityIsClampedAndCappedForDisabledButtons)
{
	struct Case { double opacity; bool disabled; float alpha; };
	// Opacity is clamped into 0 ... 1 and NaN gives 0. When the button is disabled, it is also
	// capped at the definition's disabled opacity of 0.5, so 0.3 passes unchanged while 1.0 and
	// 1.5 both give 0.5.
	const Case cases[] = {
		{ 0.7, false, 0.7f }, { 1.5, false, 1.0f }, { -0.2, false, 0.0f }, { std::nan(""), false, 0.0f },
		{ 0.3, true, 0.3f }, { 1.0, true, 0.5f }, { 1.5, true, 0.5f },
	};
	// One object serves every case, so each case sets the enabled state itself rather than
	// inheriting the previous case's.
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);
	buttons.Hide(2);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.opacity) + (c.disabled ? ", disabled" : ""));
		if (c.disabled)
			buttons.Disable(1);
		else
			buttons.Enable(1);

		const Drawing drawing = Capture([&] { buttons.Render(c.opacity); });

		// Without these checks, empty captures would pass the colour loops below vacuously.
		ASSERT_FALSE(drawing.fillColours.empty());
		ASSERT_FALSE(drawing.outlineColours.empty());
		for (const Colour& colour : drawing.fillColours)
		{
			// Only red, blue and alpha are compared: the fills carry 1 in red and blue, and the
			// outlines carry 0 in both.
			EXPECT_FLOAT_EQ(1.0f, colour.red);
			EXPECT_FLOAT_EQ(1.0f, colour.blue);
			EXPECT_NEAR(c.alpha, colour.alpha, 1e-6);
		}
		for (const Colour& colour : drawing.outlineColours)
		{
			EXPECT_FLOAT_EQ(0.0f, colour.red);
			EXPECT_FLOAT_EQ(0.0f, colour.blue);
			EXPECT_NEAR(c.alpha, colour.alpha, 1e-6);
		}
	}
}

TEST_F(UIRoundedButtonsTest, RenderLeavesTheDrawingStateAsTheGameExpectsIt)
{
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);

	// Drawn for real, not captured, so the state checked below is what Render leaves behind.
	buttons.Render(0.5);

	// GL_POLYGON_MODE reports two values, front faces and back faces, and both must be back to
	// GL_FILL.
	GLint polygonMode[2] = { 0, 0 };
	glGetIntegerv(GL_POLYGON_MODE, polygonMode);
	EXPECT_EQ(GL_FILL, polygonMode[0]);
	EXPECT_EQ(GL_FILL, polygonMode[1]);
	EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
	EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
	GLfloat colour[4] = { 0, 0, 0, 0 };
	glGetFloatv(GL_CURRENT_COLOR, colour);
	EXPECT_EQ(std::vector<GLfloat>({ 1, 1, 1, 1 }), std::vector<GLfloat>(colour, colour + 4));
}

TEST_F(UIRoundedButtonsTest, OnlyTheEnabledButtonUnderTheMouseGetsTheHoverLine)
{
	// OCTAGON's normal line is 0x0FFF x 1 at width 1, and its hover line is 0xF0F0 x 2 at width 7.
	// The thick hover line darkens many pixels across the sampled span, while the thin normal line
	// darkens at most a couple.
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);
	// The top edges lie at y 112 (HELLO) and 212 (GO); 10 pixels in from the
	// left both stipple patterns draw.
	const auto helloLine = [] { return TestWindow::DarkPixels(110, 100, 125); };
	const auto goLine = [] { return TestWindow::DarkPixels(310, 200, 225); };
	// Reads the stipple and width that the last outline drawn left in place. Since HELLO's line is
	// normal when GO is hovered and the reverse, GO is drawn after HELLO.
	const auto lastStipple = [] {
		GLint pattern = 0;
		GLint repeat = 0;
		GLfloat width = 0;
		glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
		glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
		glGetFloatv(GL_LINE_WIDTH, &width);
		return std::to_string(pattern) + " x " + std::to_string(repeat) + ", width " + std::to_string(width);
	};
	// Built with std::to_string exactly as lastStipple formats its values, so the strings match
	// digit for digit.
	const std::string normal = std::to_string(0x0FFF) + " x 1, width " + std::to_string(1.0f);
	const std::string hover = std::to_string(0xF0F0) + " x 2, width " + std::to_string(7.0f);

	// The point (105, 105) lies inside HELLO's text rectangle.
	buttons.MoveMouse(105, 105);
	// A white background makes the black outline the only dark pixels.
	TestWindow::Clear(1, 1, 1);
	buttons.Render(1.0);
	EXPECT_GE(helloLine(), 5);
	EXPECT_LE(goLine(), 2);
	EXPECT_EQ(normal, lastStipple());

	buttons.MoveMouse(305, 205);
	TestWindow::Clear(1, 1, 1);
	buttons.Render(1.0);
	EXPECT_LE(helloLine(), 2);
	EXPECT_GE(goLine(), 5);
	EXPECT_EQ(hover, lastStipple());

	// Disabled, it loses the hover line at once, though the mouse has not moved.
	buttons.Disable(2);
	TestWindow::Clear(1, 1, 1);
	buttons.Render(1.0);
	// The mouse still counts as over a button, so the hover line depends on the enabled state as
	// well as the position.
	EXPECT_TRUE(buttons.MouseIsOverAButton());
	EXPECT_LE(goLine(), 2);
	EXPECT_EQ(normal, lastStipple());
}

TEST_F(UIRoundedButtonsTest, InheritedRenderDrawsTheTextsWithoutOutlines)
{
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);
	zelplayUIButtons& plain = buttons;

	// Called through the base reference, Render takes the base class's form, which draws the texts
	// only.
	const Drawing drawing = Capture([&] { plain.Render(); });
	// Called directly with no argument, it must behave the same and draw no outlines, not fall
	// back to the outlined form.
	const Drawing direct = Capture([&] { buttons.Render(); });

	EXPECT_TRUE(drawing.outlines.empty());
	EXPECT_FALSE(drawing.fillColours.empty());
	EXPECT_TRUE(direct.outlines.empty());
	EXPECT_EQ(drawing.fillColours.size(), direct.fillColours.size());
}

TEST_F(UIRoundedButtonsTest, HiddenButtonsGetNoOutline)
{
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);

	// Both buttons start visible, so there are two outlines.
	EXPECT_EQ(2u, Capture([&] { buttons.Render(1.0); }).outlines.size());
	buttons.Hide(1);
	const Drawing drawing = Capture([&] { buttons.Render(1.0); });
	ASSERT_EQ(1u, drawing.outlines.size());
	// GO's text starts at (300, 200) and is 8 high, so the left end of its top edge is at 200 + 8
	// + 4 = 212, just as HELLO's starts at (100, 112).
	EXPECT_EQ((Point { 300, 212 }), drawing.outlines[0][0]);
}

TEST_F(UIRoundedButtonsTest, TheMarginIsTheHitTestEnlargement)
{
	zelplayUIRoundedButtons buttons(OCTAGON, BUTTONS, m_font, &m_errors);
	unsigned char button = 0;

	EXPECT_EQ(4, buttons.Margin());
	// The hit area is the text rectangle widened by the margin on every side, so HELLO's area is x
	// 96 ... 144, y 96 ... 112. The low sides are inclusive and the high ones exclusive. (96, 96)
	// hits even though the octagon's outline cuts that corner at (98, 98).
	EXPECT_TRUE(buttons.MouseIsInButton(96, 96, &button));
	EXPECT_TRUE(buttons.MouseIsInButton(143, 111, &button));
	EXPECT_FALSE(buttons.MouseIsInButton(144, 104, &button));
	EXPECT_FALSE(buttons.MouseIsInButton(120, 95, &button));
}

TEST_F(UIRoundedButtonsTest, DefinitionValuesAreCheckedAgainstTheirBounds)
{
	// Integer ranges are inclusive; the doubles' bounds are exclusive ("width"
	// 0 and "disabled_a" 1 are among the construction failures below).
	struct Case { const char* label; const char* value; bool accepted; };
	// The accepted ranges follow from these pairs: vertices 1 ... 255, both stipple repeats 1 ...
	// 256, margin 0 ... 255; widths must be above 0, and disabled_a must lie strictly between 0
	// and 1.
	const Case cases[] = {
		{ "vertices", "0", false }, { "vertices", "256", false },
		{ "stipple_repeat", "0", false }, { "stipple_repeat", "256", true }, { "stipple_repeat", "257", false },
		{ "hover_stipple_repeat", "0", false }, { "hover_stipple_repeat", "256", true },
		{ "hover_stipple_repeat", "257", false },
		{ "width", "0.001", true }, { "hover_width", "0.0", false }, { "hover_width", "0.001", true },
		{ "disabled_a", "0.0", false }, { "disabled_a", "0.999", true },
		{ "margin", "-1", false }, { "margin", "255", true }, { "margin", "256", false },
	};
	// Every definition lists all nine labels in this order, each with the valid value below,
	// except the one label under test.
	const char* const labels[] = { "vertices", "stipple", "stipple_repeat", "hover_stipple", "hover_stipple_repeat",
		"width", "hover_width", "disabled_a", "margin" };
	const char* const values[] = { "1", "FFFF", "1", "FFFF", "1", "1.0", "1.0", "0.5", "4" };
	TempFolder folder;
	const std::string path = folder.File("definition.txt");
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.label) + " " + c.value);
		std::string definition;
		// Each line has the form .label="value", matching the fixture files.
		for (size_t i = 0; i < std::size(labels); ++i)
			definition += std::string(".") + labels[i] + "=\"" + (labels[i] == std::string(c.label) ? c.value : values[i])
				+ "\"\n";
		folder.Write("definition.txt", definition);

		zelplayUIRoundedButtons* made = NULL;
		// When the constructor throws, the assignment never happens and made stays NULL.
		const char* error = Thrown([&] { made = new zelplayUIRoundedButtons(path.c_str(), BUTTONS, m_font, &m_errors); });
		EXPECT_EQ(c.accepted, made != NULL);
		// Deleting NULL does nothing, so this also covers the refused cases.
		delete made;
		if (c.accepted)
			EXPECT_EQ(nullptr, error);
		else
		{
			// EXPECT_EQ on two const char* compares the pointers, so the exact error constant must
			// be thrown, not an equal copy of it.
			EXPECT_EQ(zelHLL_ERROR__OUT_OF_RANGE, error);
			// A refused value records two lines: first the label, then the definition's path.
			EXPECT_EQ(std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (" + c.label + ")", NextRecordedLine(m_errors));
			EXPECT_EQ(WithPath(zelHLL_ERROR__OUT_OF_RANGE, path), NextRecordedLine(m_errors));
		}
		// Each case must leave the queue drained, so the next case's lines start fresh.
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}
}

TEST_F(UIRoundedButtonsTest, OutlinesThatDoNotFitInMemoryAreRefused)
{
	TempFolder folder;
	const std::string path = folder.File("definition.txt");
	folder.Write("definition.txt", ".vertices=\"255\"\n.stipple=\"FFFF\"\n.stipple_repeat=\"1\"\n.hover_stipple=\"FFFF\"\n"
		".hover_stipple_repeat=\"1\"\n.width=\"1.0\"\n.hover_width=\"1.0\"\n.disabled_a=\"0.5\"\n.margin=\"4\"\n");
	zelplayUIRoundedButtons* made = NULL;
	{
		// Four corners of 255 points, two coordinates each.
		FailingArrays failing(4 * 255 * 2 * sizeof(double));
		EXPECT_EQ(zelplayUIROUNDED_BUTTONS_ERROR__NOT_ENOUGH_MEMORY,
			Thrown([&] { made = new zelplayUIRoundedButtons(path.c_str(), BUTTONS, m_font, &m_errors); }));
	}
	EXPECT_EQ(nullptr, made);
	// A single line is recorded, naming the definition that could not be held in memory.
	EXPECT_EQ(WithPath(zelplayUIROUNDED_BUTTONS_ERROR__NOT_ENOUGH_MEMORY, path), NextRecordedLine(m_errors));
	EXPECT_TRUE(m_errors.IsEndOfQueue());
	// The same definition with memory enough.
	made = new zelplayUIRoundedButtons(path.c_str(), BUTTONS, m_font, &m_errors);
	// A successful construction, and then its deletion, must record nothing.
	delete made;
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}

TEST_F(UIRoundedButtonsTest, FailedConstructionReleasesWhatItBuilt)
{
	struct Case { const char* definition; const char* list; bool withFont; const char* error;
		std::vector<std::string> lines; };
	const std::string missing = "fixtures/rounded_missing.txt";
	// The first six cases fail while the definition is read. The last two fail in the button list
	// after the corner points exist, and must still release them.
	const Case cases[] = {
		{ NULL, BUTTONS, true, zelplayUIROUNDED_BUTTONS_ERROR__NULL_DEFINITION_PATH,
			{ "(zelplayUIRoundedButtons::[constructor]) p_definitionPath == NULL" } },
		{ missing.c_str(), BUTTONS, true, zelplayUIROUNDED_BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ "(zelplayUIRoundedButtons::[constructor]) unable to open p_defintionPath (\"" + missing + "\")" } },
		{ "fixtures/rounded_empty.txt", BUTTONS, true, zelplayUIROUNDED_BUTTONS_ERROR__EMPTY_DEFINITION,
			{ "(zelplayUIRoundedButtons::[constructor]) empty p_definitionPath (\"fixtures/rounded_empty.txt\")" } },
		{ "fixtures/rounded_no_margin.txt", BUTTONS, true, zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ WithPath(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, "fixtures/rounded_no_margin.txt") } },
		{ "fixtures/rounded_disabled_a_1.txt", BUTTONS, true, zelHLL_ERROR__OUT_OF_RANGE,
			{ std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (disabled_a)",
				WithPath(zelHLL_ERROR__OUT_OF_RANGE, "fixtures/rounded_disabled_a_1.txt") } },
		{ "fixtures/rounded_width_0.txt", BUTTONS, true, zelHLL_ERROR__OUT_OF_RANGE,
			{ std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (width)",
				WithPath(zelHLL_ERROR__OUT_OF_RANGE, "fixtures/rounded_width_0.txt") } },
		// Failures of the button list, after the corner points were made.
		{ OCTAGON, missing.c_str(), true, zelplayUIBUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ WithPath(zelplayUIBUTTONS_ERROR__UNABLE_TO_OPEN_LIST, missing) } },
		{ OCTAGON, BUTTONS, false, zelplayUIBUTTONS_ERROR__NULL_PARENT_CHARACTER_BACKGROUND,
			{ zelplayUIBUTTONS_ERROR__NULL_PARENT_CHARACTER_BACKGROUND } },
	};
	for (const Case& c : cases)
	{
		// SCOPED_TRACE is given a literal for the null case, since building a std::string from a
		// null pointer is undefined.
		SCOPED_TRACE(c.definition != NULL ? c.definition : "NULL");
		// A null font makes the button list fail with its own error.
		zelplayCharacterBackground* font = c.withFont ? m_font : NULL;
		zelplayUIRoundedButtons* made = NULL;
		EXPECT_EQ(c.error, Thrown([&] { made = new zelplayUIRoundedButtons(c.definition, c.list, font, &m_errors); }));
		// A constructor that throws never yields an object.
		EXPECT_EQ(nullptr, made);
		// Only the failure itself is recorded: the unfinished object is released quietly.
		for (const std::string& line : c.lines)
			EXPECT_EQ(line, NextRecordedLine(m_errors));
		EXPECT_TRUE(m_errors.IsEndOfQueue());
	}
}
