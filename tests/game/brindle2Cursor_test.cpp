// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "Failures.h"
#include "brindle2Cursor.h"
#include "brindle2SpeechBubble.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>

namespace
{
	// Label and value pairs for a definition listing; tests copy a valid one and then change or
	// drop a pair to make a bad one.
	typedef std::vector<std::pair<std::string, std::string>> Members;

	// Before each test the fixture opens and clears the test window and writes a valid cursor
	// definition into the working folder, which every cursor built in the test reads.
	class brindle2CursorTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			TestWindow::Clear();
			// Cases that need a broken or absent definition overwrite or remove this file after
			// SetUp has written it.
			WriteCursor(m_folder);
		}

		WorkingFolder m_folder;
		// Cursors record their failures here; each test that builds a valid cursor ends by
		// checking that nothing was recorded.
		zelStringQueue m_errors;
	};

	// Where the shadow and the paw were drawn, in that order.
	std::vector<Point> Drawn(brindle2Cursor& p_cursor)
	{
		const Drawing drawing = Capture([&] { p_cursor.Render(); });
		// Quads are told apart only by their size, so the shadow's corners are gathered first and
		// the paw's appended after them, giving a fixed order to compare against.
		std::vector<Point> corners = QuadCorners(drawing, PAW_SHADOW_SIZE, PAW_SHADOW_SIZE);
		const std::vector<Point> paw = QuadCorners(drawing, PAW_SIZE, PAW_SIZE);
		corners.insert(corners.end(), paw.begin(), paw.end());
		return corners;
	}

	std::vector<float> Alphas(brindle2Cursor& p_cursor)
	{
		// One alpha for each fill made during a single render of the cursor.
		return FillAlphas([&] { p_cursor.Render(); });
	}
}

// CURSOR_HOT_POINT_10_20 puts the hot point 10 right of and 20 below the paw's corner, so the paw
// is drawn at the mouse minus (10, 20). For a mouse at (40, 300) that gives the paw (30, 280) and
// the shadow (33, 276); shadow corners come first in Drawn's result.
TEST_F(brindle2CursorTest, TheHotPointGoesToTheMouse)
{
	brindle2Cursor cursor(&m_errors);
	// Until the mouse moves, where the sprites start.
	EXPECT_EQ((std::vector<Point>{ { 0, 0 }, { 0, 0 } }), Drawn(cursor));

	cursor.MoveMouse(100, 100);
	// The paw at (100 - 10, 100 - 20), the shadow 3 further right and 4 lower.
	EXPECT_EQ((std::vector<Point>{ { 93, 76 }, { 90, 80 } }), Drawn(cursor));
	cursor.MoveMouse(40, 300);
	EXPECT_EQ((std::vector<Point>{ { 33, 276 }, { 30, 280 } }), Drawn(cursor));
	// Moving the mouse must record nothing.
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2CursorTest, AnEmbeddedCursorFadesWithItsBubble)
{
	WriteFont(m_folder);
	// The bubble draws its text with this font, read from the font.txt that WriteFont created.
	zelplayTiledBackground font("font.txt", 1, 1, &m_errors);
	m_folder.Folder().Write("bubble.txt", Listing({ { "margin", "4" }, { "corner", "2" }, { "line", "1" },
		{ "connector", "none" }, { "fade", "100" } }));
	{
		brindle2SpeechBubble bubble("bubble.txt", &font, &m_errors);
		brindle2Cursor cursor(&m_errors);
		cursor.EmbedInSpeechBubble(&bubble);
		// An embedded cursor whose bubble has not been opened still draws both its quads.
		EXPECT_EQ(2u, Drawn(cursor).size());

		bubble.Open();
		// The bubble is open but has not been rendered yet, so every fill is drawn fully
		// transparent.
		EXPECT_EQ((std::vector<float>(4, 0.0f)), Alphas(cursor));
		// The definition's fade is 100, so rendering 50 into it leaves every cursor fill at alpha
		// 0.5.
		bubble.Render(50);
		for (float alpha : Alphas(cursor))
			EXPECT_FLOAT_EQ(0.5f, alpha);
		// Reading the current GL colour back as opaque white shows that the cursor's faded colour
		// does not stay in GL state after it renders.
		GLfloat colour[4] = { 0, 0, 0, 0 };
		glGetFloatv(GL_CURRENT_COLOR, colour);
		EXPECT_EQ(std::vector<GLfloat>({ 1, 1, 1, 1 }), std::vector<GLfloat>(colour, colour + 4));

		bubble.Hide();
		// While its bubble is hidden, an embedded cursor draws nothing at all.
		EXPECT_TRUE(Drawn(cursor).empty());
		// Back on its own, it is drawn in full whatever its bubble does.
		cursor.Unembed();
		EXPECT_EQ((std::vector<float>(4, 1.0f)), Alphas(cursor));
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2CursorTest, BadDefinitionsAreRefusedWithTheirMessages)
{
	const std::string file = Quoted("cursor.txt");
	Members outOfRange = CURSOR_HOT_POINT_10_20;
	// The list refuses 256 with its out-of-range error. It records the error under the member's
	// label, and the cursor then records it again with the file name.
	outOfRange[2].second = "256";
	Members short_ = CURSOR_HOT_POINT_10_20;
	// With the last member dropped, the list reaches the end of the file while it still expects
	// that member.
	short_.pop_back();
	struct Case { const char* name; std::string text; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "empty", "", brindle2CURSOR_ERROR__INCOMPLETE_DEFINITION, { brindle2CURSOR_ERROR__INCOMPLETE_DEFINITION + file } },
		{ "cut short", Listing(short_), zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + file } },
		{ "hot point 256", Listing(outOfRange), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "hotpoint_x_off"), zelHLL_ERROR__OUT_OF_RANGE + file } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		m_folder.Folder().Write("cursor.txt", c.text);
		zelStringQueue errors;
		// A fresh queue for each case keeps one case's lines out of the next; the thrown message
		// and the recorded lines are checked separately.
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2Cursor cursor(&errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}

	zelStringQueue errors;
	// With the definition gone, the constructor fails to open it, and the line it records names
	// the file.
	EXPECT_EQ(0, remove("cursor.txt"));
	EXPECT_EQ(brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] { brindle2Cursor cursor(&errors); }));
	EXPECT_EQ(brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION + file, NextRecordedLine(errors));
	// Without a queue the failure is only thrown.
	EXPECT_EQ(brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] { brindle2Cursor cursor(NULL); }));
}

TEST_F(brindle2CursorTest, AMissingShadowReleasesThePaw)
{
	// Only the shadow's sprite definition is removed, so the paw's sprite is still found and the
	// failure comes from the shadow.
	EXPECT_EQ(0, remove("_big_kitten_paw_shadow/big_kitten_paw_shadow_sprite.txt"));
	EXPECT_EQ(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] { brindle2Cursor cursor(&m_errors); }));
	// The sprite records one line with its own path, and the cursor adds none of its own.
	EXPECT_EQ((std::vector<std::string>{ Quoted(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION,
		"_big_kitten_paw_shadow/big_kitten_paw_shadow_sprite.txt") }), RecordedLines(m_errors));
}

TEST_F(brindle2CursorTest, ABubbleToEmbedInIsNeeded)
{
	brindle2Cursor cursor(&m_errors);
	// A null bubble is refused, with the same message thrown and recorded, and the line carries no
	// file name.
	EXPECT_EQ(brindle2CURSOR_ERROR__NULL_SPEECH_BUBBLE, Thrown([&] { cursor.EmbedInSpeechBubble(NULL); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2CURSOR_ERROR__NULL_SPEECH_BUBBLE }), RecordedLines(m_errors));
	// Still on its own.
	EXPECT_EQ(2u, Drawn(cursor).size());
}
