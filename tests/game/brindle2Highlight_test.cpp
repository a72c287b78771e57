// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "brindle2Buttons.h"
#include "brindle2Highlight.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

namespace
{
	const char DEFINITION[] = "button.txt";
	const char LIST[] = "buttons.txt";
	const char MORE[] = "more_buttons.txt";
	const char BUBBLE[] = "bubble.txt";

	// Buttons of two letters (16 x 12 pixels) at their corners: Play and
	// Title side by side, Quit below Play; in a second list Yes and No above.
	struct Button
	{
		int x;
		int y;
		const char* message;
	};
	const std::vector<Button> BUTTONS = { { 100, 200, "mPlay" }, { 200, 200, "mTitle" }, { 100, 100, "mQuit" } };
	const std::vector<Button> MORE_BUTTONS = { { 100, 300, "mYes" }, { 200, 300, "mNo" } };
	enum { PLAY, TITLE, QUIT, NOTHING };

	std::string ListOf(const std::vector<Button>& p_buttons)
	{
		std::string text;
		for (const Button& button : p_buttons)
			text += Listing({ { "x", std::to_string(button.x) }, { "y", std::to_string(button.y) },
				{ "message", button.message }, { "message_string", "AB" } }) + "\n";
		return text;
	}

	// A point on the button.
	short X(const Button& p_button) { return static_cast<short>(p_button.x + 5); }
	short Y(const Button& p_button) { return static_cast<short>(p_button.y + 5); }

	class brindle2HighlightTest : public WidgetTest
	{
	protected:
		void SetUp() override
		{
			WidgetTest::SetUp();
			m_folder.Folder().Write(DEFINITION, Listing(BUTTON_LOOK));
			m_folder.Folder().Write(LIST, ListOf(BUTTONS));
			m_folder.Folder().Write(MORE, ListOf(MORE_BUTTONS));
			m_folder.Folder().Write(BUBBLE, Listing({ { "margin", "4" }, { "corner", "2" }, { "line", "1" },
				{ "connector", "none" }, { "fade", "100" } }));
		}

		// The buttons whose top edge the window shows with the hover's thick
		// line (its stipple draws 10 pixels in from the left).
		static std::vector<int> Highlighted(const std::vector<Button>& p_buttons, const std::function<void()>& p_draw)
		{
			TestWindow::Clear(1, 1, 1);
			p_draw();
			std::vector<int> thick;
			for (size_t i = 0; i < p_buttons.size(); ++i)
				if (TestWindow::DarkPixels(p_buttons[i].x + 10, p_buttons[i].y + 5, p_buttons[i].y + 30) >= 5)
					thick.push_back(static_cast<int>(i));
			return thick;
		}
	};
}

// The highlight is the mouse's hover: it shows where the keys put it, the
// arrows move it, and a key press gives what a click on that button gives.
TEST_F(brindle2HighlightTest, KeysMoveTheHoverAndPressWhatAClickWouldHit)
{
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	brindle2Highlight highlight(&buttons);
	const auto shown = [&] { return Highlighted(BUTTONS, [&] { buttons.Render(); }); };
	EXPECT_EQ(std::vector<int>{}, shown());

	highlight.Start(SCREEN_TITLE);
	EXPECT_EQ(std::vector<int>{ TITLE }, shown());
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(std::vector<int>{ QUIT }, shown());
	EXPECT_EQ(buttons.ClickMouse(X(BUTTONS[QUIT]), Y(BUTTONS[QUIT])), highlight.Press());
	EXPECT_EQ(SCREEN_QUIT, highlight.Press());
	highlight.Move(brindleHIGHLIGHT_MOVE__DOWN);
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());
	EXPECT_EQ(SCREEN_PLAY, highlight.Press());

	// A message no button has: the first button.
	highlight.Start(SCREEN_YES);
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Moving the mouse hands the highlight to it; a key hands it back to the
// keys, first showing it again where the keys left it.
TEST_F(brindle2HighlightTest, TheMouseAndTheKeysHandTheHighlightOver)
{
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	brindle2Highlight highlight(&buttons);
	const auto shown = [&] { return Highlighted(BUTTONS, [&] { buttons.Render(); }); };
	highlight.Start(SCREEN_PLAY);

	EXPECT_TRUE(highlight.MoveMouse(X(BUTTONS[QUIT]), Y(BUTTONS[QUIT])));
	EXPECT_EQ(std::vector<int>{ QUIT }, shown());
	// The keys move on from the button under the mouse.
	highlight.Move(brindleHIGHLIGHT_MOVE__UP);
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(std::vector<int>{ TITLE }, shown());

	// The mouse off the buttons: no highlight; a press then only shows it.
	EXPECT_FALSE(highlight.MoveMouse(10, 10));
	EXPECT_EQ(std::vector<int>{}, shown());
	EXPECT_EQ(SCREEN_NONE, highlight.Press());
	EXPECT_EQ(std::vector<int>{ TITLE }, shown());
	EXPECT_EQ(SCREEN_TITLE, highlight.Press());
	// A move likewise: shown again where it was, not moved.
	highlight.MoveMouse(10, 10);
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(std::vector<int>{ TITLE }, shown());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// A disabled or hidden button is never highlighted: the keys pass it by,
// and a highlight of the keys on a button that is disabled goes to its
// neighbour on the row; under the mouse it stays, as a click left it.
TEST_F(brindle2HighlightTest, DisabledButtonsAreNeverHighlighted)
{
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	brindle2Highlight highlight(&buttons);
	const auto shown = [&] { return Highlighted(BUTTONS, [&] { buttons.Render(); }); };
	highlight.Start(SCREEN_PLAY);
	buttons.Disable(SCREEN_TITLE);
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(std::vector<int>{ QUIT }, shown());
	buttons.HideButton(SCREEN_PLAY);
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(std::vector<int>{ QUIT }, shown());

	buttons.ShowButton(SCREEN_PLAY);
	buttons.Enable(SCREEN_TITLE);
	highlight.Start(SCREEN_TITLE);
	buttons.Disable(SCREEN_TITLE);
	EXPECT_EQ(std::vector<int>{}, shown());
	highlight.Follow();
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());
	EXPECT_EQ(SCREEN_PLAY, highlight.Press());

	buttons.Enable(SCREEN_TITLE);
	highlight.MoveMouse(X(BUTTONS[TITLE]), Y(BUTTONS[TITLE]));
	buttons.Disable(SCREEN_TITLE);
	highlight.Follow();
	EXPECT_EQ(std::vector<int>{}, shown());
	// A press on the disabled button under the mouse presses nothing.
	EXPECT_EQ(SCREEN_NONE, highlight.Press());
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());

	buttons.Disable(SCREEN_PLAY);
	buttons.Disable(SCREEN_QUIT);
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_NONE, highlight.Press());
	EXPECT_EQ(std::vector<int>{}, shown());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Two lists shown together share one highlight.
TEST_F(brindle2HighlightTest, OneHighlightMovesOverTwoLists)
{
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	brindle2Buttons more(DEFINITION, MORE, m_font, &m_errors);
	brindle2Highlight highlight(&buttons, &more);
	std::vector<Button> all = BUTTONS;
	all.insert(all.end(), MORE_BUTTONS.begin(), MORE_BUTTONS.end());
	const auto shown = [&] { return Highlighted(all, [&] { buttons.Render(); more.Render(); }); };

	highlight.Start(SCREEN_PLAY);
	EXPECT_EQ(std::vector<int>{ PLAY }, shown());
	highlight.Move(brindleHIGHLIGHT_MOVE__UP);
	EXPECT_EQ(std::vector<int>{ 3 }, shown());
	EXPECT_EQ(SCREEN_YES, highlight.Press());
	highlight.Move(brindleHIGHLIGHT_MOVE__PREVIOUS);
	EXPECT_EQ(std::vector<int>{ QUIT }, shown());
	highlight.MoveMouse(X(MORE_BUTTONS[1]), Y(MORE_BUTTONS[1]));
	EXPECT_EQ(std::vector<int>{ 4 }, shown());
	highlight.Move(brindleHIGHLIGHT_MOVE__DOWN);
	EXPECT_EQ(std::vector<int>{ TITLE }, shown());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Buttons in a bubble take no keys while it opens, as they take no clicks.
TEST_F(brindle2HighlightTest, EmbeddedButtonsTakeKeysOnlyOnceTheBubbleIsOpen)
{
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	brindle2Buttons buttons(DEFINITION, LIST, m_font, &m_errors);
	buttons.EmbedInSpeechBubble(&bubble);
	brindle2Highlight highlight(&buttons);
	highlight.Start(SCREEN_PLAY);
	bubble.Open();
	bubble.Render(50);
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_NONE, highlight.Press());
	bubble.Render(50);
	EXPECT_EQ(SCREEN_PLAY, highlight.Press());
	highlight.Move(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_TITLE, highlight.Press());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}
