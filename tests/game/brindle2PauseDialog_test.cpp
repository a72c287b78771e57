// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "Failures.h"
#include "brindle2Buttons.h"
#include "brindle2Cursor.h"
#include "brindle2PauseDialog.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

#include <set>

namespace
{
	// A bubble of 20 x 3 characters (160 x 36 pixels) with a margin of 4,
	// fading in and out in 100 ms; three buttons in a row.
	const std::vector<std::pair<std::string, std::string>> BUBBLE = { { "w", "20" }, { "h", "3" }, { "margin", "4" },
		{ "corner", "2" }, { "line", "1" }, { "connector", "none" }, { "fade", "100" } };
	const char BUTTONS[] =
		".x=\"10\"\n.y=\"10\"\n.message=\"mPlay\"\n.message_string=\"Play\"\n\n"
		".x=\"60\"\n.y=\"10\"\n.message=\"mTitle\"\n.message_string=\"Title\"\n\n"
		".x=\"110\"\n.y=\"10\"\n.message=\"mQuit\"\n.message_string=\"Quit\"\n";

	// Where the game puts the dialog, and a point on each button there.
	const short X = 212;
	const short Y = 36;
	const short PLAY_X = X + 14;
	const short TITLE_X = X + 64;
	const short QUIT_X = X + 114;
	const short BUTTON_Y = Y + 15;

	class brindle2PauseDialogTest : public WidgetTest
	{
	protected:
		void SetUp() override
		{
			WidgetTest::SetUp();
			m_folder.Folder().Write(brindle2BUTTONS_DEFINITION_FILE, Listing(BUTTON_LOOK));
			m_folder.Folder().Write(brindle2PAUSE_DIALOG_BUBBLE_FILE, Listing(BUBBLE));
			m_folder.Folder().Write(brindle2PAUSE_DIALOG_BUTTONS_FILE, BUTTONS);
			WriteCursor(m_folder);
		}
	};

	// Opened and faded in completely, whatever its fade time.
	void Opened(brindle2PauseDialog& p_dialog)
	{
		p_dialog.Open();
		p_dialog.Render(60000);
		ASSERT_TRUE(p_dialog.IsOpen());
	}
}

TEST_F(brindle2PauseDialogTest, ButtonsAnswerOnlyWhenFullyOpenAndPlayStartsTheFadeOut)
{
	brindle2PauseDialog dialog(m_font, &m_errors);
	dialog.BottomLeftX(X);
	dialog.BottomLeftY(Y);
	// Hidden at first: nothing drawn, nothing hit.
	EXPECT_TRUE(dialog.IsClosed());
	EXPECT_FALSE(dialog.IsOpen());
	const Drawing hidden = Capture([&] { dialog.Render(0); });
	EXPECT_TRUE(hidden.fills.empty());
	EXPECT_TRUE(hidden.outlines.empty());
	EXPECT_EQ(SCREEN_NONE, dialog.ClickMouse(PLAY_X, BUTTON_Y));

	// Fading in: a click on a button neither resumes nor ends the game.
	dialog.Open();
	dialog.Render(50);
	EXPECT_FALSE(dialog.IsOpen());
	EXPECT_FALSE(dialog.IsClosed());
	EXPECT_EQ(SCREEN_NONE, dialog.ClickMouse(PLAY_X, BUTTON_Y));
	EXPECT_EQ(SCREEN_NONE, dialog.ClickMouse(QUIT_X, BUTTON_Y));
	EXPECT_FALSE(dialog.IsOpen());
	dialog.Render(50);
	EXPECT_TRUE(dialog.IsOpen());

	// Open: the other buttons give their codes and leave it open.
	EXPECT_EQ(SCREEN_TITLE, dialog.ClickMouse(TITLE_X, BUTTON_Y));
	EXPECT_EQ(SCREEN_QUIT, dialog.ClickMouse(QUIT_X, BUTTON_Y));
	EXPECT_EQ(SCREEN_NONE, dialog.ClickMouse(X + 50, Y + 30));
	EXPECT_TRUE(dialog.IsOpen());

	// Play starts the fade-out at once; meanwhile nothing answers.
	EXPECT_EQ(SCREEN_PLAY, dialog.ClickMouse(PLAY_X, BUTTON_Y));
	EXPECT_FALSE(dialog.IsOpen());
	EXPECT_FALSE(dialog.IsClosed());
	EXPECT_EQ(SCREEN_NONE, dialog.ClickMouse(QUIT_X, BUTTON_Y));
	dialog.Render(60);
	EXPECT_FALSE(dialog.IsClosed());
	dialog.Render(45);
	EXPECT_TRUE(dialog.IsClosed());

	// And it opens again for the next pause.
	Opened(dialog);
	EXPECT_EQ(SCREEN_QUIT, dialog.ClickMouse(QUIT_X, BUTTON_Y));
	dialog.Close();
	dialog.Render(100);
	EXPECT_TRUE(dialog.IsClosed());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2PauseDialogTest, TheBubbleAndTheButtonsStandTogetherAndHoverIsCleared)
{
	brindle2PauseDialog dialog(m_font, &m_errors);
	dialog.BottomLeftX(X);
	dialog.BottomLeftY(Y);
	Opened(dialog);

	dialog.MoveMouse(QUIT_X, BUTTON_Y);
	const Drawing drawing = Capture([&] { dialog.Render(0); });
	// The bubble's box first, reaching its margin beyond the text area, then
	// the three buttons around their texts.
	ASSERT_EQ(4u, drawing.outlines.size());
	EXPECT_EQ((Point{ X, Y + 36 + 4 }), drawing.outlines[0].front());
	EXPECT_EQ((Point{ X + 10, Y + 10 + 12 + 4 }), drawing.outlines[1].front());
	EXPECT_EQ((Point{ X + 110, Y + 10 + 12 + 4 }), drawing.outlines[3].front());
	// The last button is the hovered one, until the hover is cleared.
	EXPECT_EQ(std::to_string(0xF0F0) + " x 2", LastStipple());
	dialog.Unhover();
	dialog.Render(0);
	EXPECT_EQ(std::to_string(0x0FFF) + " x 1", LastStipple());
	ExpectTheDrawingStateRestored();
}

TEST_F(brindle2PauseDialogTest, TheEmbeddedCursorFadesInAndOutWithTheDialog)
{
	brindle2PauseDialog dialog(m_font, &m_errors);
	brindle2Cursor cursor(&m_errors);
	dialog.BottomLeftX(X);
	dialog.BottomLeftY(Y);
	dialog.EmbedCursorIn(&cursor);
	const auto alphas = [&] { return FillAlphas([&] { cursor.Render(); }); };
	// Shadow and paw, two triangles each.
	const std::vector<float> full(4, 1.0f);
	const std::vector<float> half(4, 0.5f);

	EXPECT_TRUE(alphas().empty());
	dialog.Open();
	dialog.Render(50);
	EXPECT_EQ(half, alphas());
	dialog.Render(50);
	EXPECT_EQ(full, alphas());
	dialog.ClickMouse(PLAY_X, BUTTON_Y);
	dialog.Render(50);
	EXPECT_EQ(half, alphas());
	dialog.Render(50);
	EXPECT_TRUE(alphas().empty());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// The keys: the highlight starts on "Play on", walks the row round, and a
// press, once the dialog is open, does what a click does.
TEST_F(brindle2PauseDialogTest, TheKeysStartOnPlayOnAndPressAsAClickDoes)
{
	brindle2PauseDialog dialog(m_font, &m_errors);
	dialog.BottomLeftX(X);
	dialog.BottomLeftY(Y);
	dialog.StartHighlight();
	dialog.Open();
	dialog.Render(50);
	EXPECT_EQ(SCREEN_NONE, dialog.PressHighlighted());
	dialog.Render(50);
	dialog.MoveHighlight(brindleHIGHLIGHT_MOVE__PREVIOUS);
	EXPECT_EQ(SCREEN_QUIT, dialog.PressHighlighted());
	dialog.MoveHighlight(brindleHIGHLIGHT_MOVE__DOWN);
	EXPECT_EQ(SCREEN_PLAY, dialog.PressHighlighted());
	EXPECT_FALSE(dialog.IsOpen());
	dialog.Render(100);
	EXPECT_TRUE(dialog.IsClosed());

	// Opened again after the mouse had moved to Title: on "Play on" again.
	dialog.MoveMouse(TITLE_X, BUTTON_Y);
	dialog.StartHighlight();
	Opened(dialog);
	dialog.MoveHighlight(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_TITLE, dialog.PressHighlighted());
	EXPECT_TRUE(dialog.IsOpen());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2PauseDialogTest, FailuresAreRecordedAndThrown)
{
	struct Case { const char* name; std::function<void(zelStringQueue*)> make; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "no font", [&](zelStringQueue* p_errors) { brindle2PauseDialog dialog(NULL, p_errors); },
			brindle2PAUSE_DIALOG_ERROR__NULL_PARENT, { brindle2PAUSE_DIALOG_ERROR__NULL_PARENT } },
		{ "no font, no queue", [&](zelStringQueue*) { brindle2PauseDialog dialog(NULL, NULL); },
			brindle2PAUSE_DIALOG_ERROR__NULL_PARENT, {} },
		{ "no bubble", [&](zelStringQueue* p_errors) {
			EXPECT_EQ(0, remove(brindle2PAUSE_DIALOG_BUBBLE_FILE));
			brindle2PauseDialog dialog(m_font, p_errors);
		}, brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, brindle2PAUSE_DIALOG_BUBBLE_FILE) } },
		// The bubble made first is released again: the font is destroyed
		// after the test, which it refuses while a child lives.
		{ "no buttons", [&](zelStringQueue* p_errors) {
			m_folder.Folder().Write(brindle2PAUSE_DIALOG_BUBBLE_FILE, Listing(BUBBLE));
			EXPECT_EQ(0, remove(brindle2PAUSE_DIALOG_BUTTONS_FILE));
			brindle2PauseDialog dialog(m_font, p_errors);
		}, brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, brindle2PAUSE_DIALOG_BUTTONS_FILE) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { c.make(&errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}

	m_folder.Folder().Write(brindle2PAUSE_DIALOG_BUTTONS_FILE, BUTTONS);
	brindle2PauseDialog dialog(m_font, &m_errors);
	EXPECT_EQ(brindle2PAUSE_DIALOG_ERROR__NULL_CURSOR, Thrown([&] { dialog.EmbedCursorIn(NULL); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2PAUSE_DIALOG_ERROR__NULL_CURSOR }), RecordedLines(m_errors));
}

// The dialog as shipped, where the game puts it: inside the playfield
// column (x 200 to 440) and below the spinning "Paused... ", whose lowest
// letter (38 pixels high, 80 from the centre at y 192) reaches down to y 93;
// every button is inside the box.
TEST(brindle2PauseDialogShippedTest, StandsInThePlayfieldColumnBelowTheSpinningText)
{
	TestWindow::Open();
	WorkingFolder folder;
	for (const char* name : { "font.txt", "_font", "button.txt", "pause_dialog_bubble.txt", "pause_dialog_buttons.txt" })
		folder.LinkData(name);
	zelStringQueue errors;
	zelplayTiledBackground font("font.txt", 1, 1, &errors);
	{
		brindle2PauseDialog dialog(&font, &errors);
		dialog.BottomLeftX(brindleDIALOG_BOTTOM_LEFT_X);
		dialog.BottomLeftY(brindleDIALOG_BOTTOM_LEFT_Y);
		Opened(dialog);
		TestWindow::Clear();
		dialog.Render(0);

		const PixelBox box = WhitePixels();
		EXPECT_GE(box.left, brindlePLAYFIELD_LEFT);
		EXPECT_LT(box.right, brindlePLAYFIELD_RIGHT);
		EXPECT_LT(box.top, 93);
		std::set<int> codes;
		for (int x = 0; x < brindleSCREEN_WIDTH; x += 2)
			for (int y = 0; y < 200; y += 2)
			{
				const int code = dialog.ClickMouse(static_cast<short>(x), static_cast<short>(y));
				if (code == SCREEN_NONE)
					continue;
				codes.insert(code);
				EXPECT_TRUE(x > box.left && x < box.right && y > box.bottom && y < box.top) << x << ", " << y;
				// Play has closed it.
				if (code == SCREEN_PLAY)
					Opened(dialog);
			}
		EXPECT_EQ((std::set<int>{ SCREEN_PLAY, SCREEN_TITLE, SCREEN_QUIT }), codes);
	}
	EXPECT_TRUE(RecordedLines(errors).empty());
}
