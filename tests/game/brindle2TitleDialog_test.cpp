// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestSupport.h"

#include "brindle2Buttons.h"
#include "brindle2SpeechBubble.h"
#include "brindle2TitleDialog.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"

#include <memory>
#include <unistd.h>

namespace
{
	// The credits scroll 8 pixels, one character, per 128 ms through a
	// bubble of ten characters at (100, 420).
	const std::vector<std::pair<std::string, std::string>> DEFINITION = { { "difficulty_x_off", "0" },
		{ "difficulty_y_off", "200" }, { "kitten_x_off", "300" }, { "kitten_y_off", "0" },
		{ "kitten_shadow_x_off", "8" }, { "kitten_shadow_y_off", "-6" }, { "credits_x", "100" },
		{ "credits_y", "420" }, { "credits_scroll", "0.0625" }, { "credits", "ABCDEFGHIJKL" } };
	const int CREDITS_X = 100;
	const int CREDITS_TOP = 436;

	// The dialog at (50, 50); its buttons in two columns, 30 pixels apart.
	const int X = 50;
	const int Y = 50;
	const int LEFT = X + 4;
	const int RIGHT = X + 104;
	const int ROW[] = { Y + 90 + 8, Y + 60 + 8, Y + 30 + 8, Y + 8 };

	class brindle2TitleDialogTest : public DialogTest
	{
	protected:
		void SetUp() override
		{
			DialogTest::SetUp();
			WriteStartingDifficultyDialog();
			Write("title_dialog.txt", Listing(DEFINITION));
			Write("title_dialog_bubble.txt", Bubble(24, 7));
			Write("title_dialog_buttons.txt", Buttons({ { "0", "90", "mPlay", "Play" },
				{ "0", "60", "mHow_to_play", "How" }, { "0", "30", "mHighscores", "Best" }, { "0", "0", "mQuit", "Quit" },
				{ "100", "90", "mDisable_music", "Music on" }, { "100", "90", "mEnable_music", "Music off" },
				{ "100", "60", "mDisable_sound_fx", "Sound on" }, { "100", "60", "mEnable_sound_fx", "Sound off" },
				{ "100", "30", "mEnable_fullscreen", "Windowed" }, { "100", "30", "mDisable_fullscreen", "Full screen" },
				{ "100", "0", "mResume", "Resume" } }));
			Write("credits_bubble.txt", Bubble(10, 1));
			m_kitten = new zelplaySprite("_big_kitten/big_kitten_sprite.txt", &m_errors);
			m_shadow = new zelplaySprite("_big_kitten_shadow/big_kitten_shadow_sprite.txt", &m_errors);
		}

		void TearDown() override
		{
			EXPECT_EQ(nullptr, Thrown([&] { delete m_shadow; }));
			EXPECT_EQ(nullptr, Thrown([&] { delete m_kitten; }));
			DialogTest::TearDown();
		}

		brindle2TitleDialog* Make(bool p_music, bool p_soundFx, bool p_fullscreen)
		{
			brindle2TitleDialog* dialog = new brindle2TitleDialog(p_music, p_soundFx, p_fullscreen, m_difficulty, m_font,
				m_kitten, m_shadow, &m_errors);
			dialog->BottomLeftX(X);
			dialog->BottomLeftY(Y);
			return dialog;
		}

		// The three switches as they read on the screen.
		static std::vector<std::string> Switches(brindle2TitleDialog& p_dialog)
		{
			TestWindow::Clear(0.0f, 0.0f, 0.0f);
			p_dialog.Render(0);
			std::vector<std::string> switches;
			for (int row = 0; row < 3; ++row)
				switches.push_back(ScreenLines(X + 100, Y + 90 - 30 * row + SCREEN_GLYPH_HEIGHT, 11, 1)[0]);
			return switches;
		}

		zelplaySprite* m_kitten = NULL;
		zelplaySprite* m_shadow = NULL;
	};
}

TEST_F(brindle2TitleDialogTest, EachSwitchShowsTheChoiceThatAppliesAndFlipsWhenClicked)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));

	EXPECT_EQ(SCREEN_DISABLE_MUSIC, dialog->ClickMouse(RIGHT, ROW[0]));
	EXPECT_EQ((std::vector<std::string>{ "Music off", "Sound on", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_MUSIC, dialog->ClickMouse(RIGHT, ROW[0]));
	EXPECT_EQ(SCREEN_DISABLE_SOUND_FX, dialog->ClickMouse(RIGHT, ROW[1]));
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound off", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_SOUND_FX, dialog->ClickMouse(RIGHT, ROW[1]));
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));
	// The full-screen switch is the game's to make: it shows the mode it got.
	EXPECT_EQ(SCREEN_ENABLE_FULLSCREEN, dialog->ClickMouse(RIGHT, ROW[2]));
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));

	EXPECT_EQ(SCREEN_PLAY, dialog->ClickMouse(LEFT, ROW[0]));
	EXPECT_EQ(SCREEN_HOW_TO_PLAY, dialog->ClickMouse(LEFT, ROW[1]));
	EXPECT_EQ(SCREEN_HIGHSCORES, dialog->ClickMouse(LEFT, ROW[2]));
	EXPECT_EQ(SCREEN_QUIT, dialog->ClickMouse(LEFT, ROW[3]));
	EXPECT_EQ(SCREEN_NONE, dialog->ClickMouse(RIGHT, ROW[3]));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2TitleDialogTest, ADialogBuiltAfterTheChoicesChangedShowsTheNewOnes)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(false, false, true));
	EXPECT_EQ((std::vector<std::string>{ "Music off", "Sound off", "Full screen" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_MUSIC, dialog->ClickMouse(RIGHT, ROW[0]));
	EXPECT_EQ(SCREEN_ENABLE_SOUND_FX, dialog->ClickMouse(RIGHT, ROW[1]));
	EXPECT_EQ(SCREEN_DISABLE_FULLSCREEN, dialog->ClickMouse(RIGHT, ROW[2]));
}

// A game switches the sound effects with Ctrl+S; the title shows it after.
TEST_F(brindle2TitleDialogTest, TheSoundEffectsSwitchShowsTheChoiceGiven)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	dialog->SoundFx(false);
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound off", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_SOUND_FX, dialog->ClickMouse(RIGHT, ROW[1]));
	dialog->SoundFx(false);
	dialog->SoundFx(true);
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_DISABLE_SOUND_FX, dialog->ClickMouse(RIGHT, ROW[1]));
}

// Resume shows only while there is a saved game, which the game says.
TEST_F(brindle2TitleDialogTest, ResumeShowsOnlyWhileThereIsAGameToResume)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	const auto resumeShown = [&] {
		TestWindow::Clear(0.0f, 0.0f, 0.0f);
		dialog->Render(0);
		return ScreenLines(X + 100, Y + SCREEN_GLYPH_HEIGHT, 6, 1)[0];
	};
	EXPECT_EQ("", resumeShown());
	EXPECT_EQ(SCREEN_NONE, dialog->ClickMouse(RIGHT, ROW[3]));
	dialog->Resumable(true);
	EXPECT_EQ("Resume", resumeShown());
	EXPECT_EQ(SCREEN_RESUME, dialog->ClickMouse(RIGHT, ROW[3]));
	dialog->Resumable(false);
	EXPECT_EQ(SCREEN_NONE, dialog->ClickMouse(RIGHT, ROW[3]));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// The game switches full screen and shows the mode it got, which stays the
// window where full screen cannot be had.
TEST_F(brindle2TitleDialogTest, TheFullScreenSwitchShowsTheModeGiven)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	dialog->Fullscreen(true);
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Full screen" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_DISABLE_FULLSCREEN, dialog->ClickMouse(RIGHT, ROW[2]));
	dialog->Fullscreen(false);
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_FULLSCREEN, dialog->ClickMouse(RIGHT, ROW[2]));
}

TEST_F(brindle2TitleDialogTest, TheStartingLevelIsChosenInTheDialogWithin)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	dialog->Level(3);
	EXPECT_EQ(3, m_difficulty->Level());
	// The starting difficulty dialog at (50, 250): its label 40 below, its increase button 100 right.
	const auto label = [&] { return ScreenAfter([&] { dialog->Render(0); }, X + 20, Y + 200 - 40 + SCREEN_GLYPH_HEIGHT, 8, 1)[0]; };
	EXPECT_EQ("Level 3", label());
	EXPECT_EQ(SCREEN_NONE, dialog->ClickMouse(X + 104, Y + 200 - 40 + 6));
	EXPECT_EQ(4, m_difficulty->Level());
	EXPECT_EQ("Level 4", label());
	dialog->Prepare(SCREEN_PLAY);
	dialog->MoveMouse(X + 4, Y + 200 - 40 + 6);
	EXPECT_EQ(SCREEN_NONE, dialog->ClickMouse(X + 4, Y + 200 - 40 + 6));
	EXPECT_EQ(3, m_difficulty->Level());
}

// The keys: the highlight starts on Play and walks the title's buttons and
// the level buttons above them; a press does what a click on the button
// does, a switch's twin taking over the highlight, and the level buttons,
// and "<" and ">", move the level.
TEST_F(brindle2TitleDialogTest, TheKeysWalkEveryButtonAndPressAsAClickDoes)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	dialog->Level(0);
	dialog->Prepare(SCREEN_PLAY);
	EXPECT_EQ(SCREEN_PLAY, dialog->PressHighlighted());
	dialog->MoveHighlight(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_DISABLE_MUSIC, dialog->PressHighlighted());
	EXPECT_EQ((std::vector<std::string>{ "Music off", "Sound on", "Windowed" }), Switches(*dialog));
	EXPECT_EQ(SCREEN_ENABLE_MUSIC, dialog->PressHighlighted());
	EXPECT_EQ((std::vector<std::string>{ "Music on", "Sound on", "Windowed" }), Switches(*dialog));

	// Up to ">", the level button above the switch; "<" is disabled at level 0.
	dialog->MoveHighlight(brindleHIGHLIGHT_MOVE__UP);
	EXPECT_EQ(SCREEN_INCREASE_LEVEL, dialog->PressHighlighted());
	EXPECT_EQ(1, m_difficulty->Level());
	dialog->MoveHighlight(brindleHIGHLIGHT_MOVE__PREVIOUS);
	EXPECT_EQ(SCREEN_DECREASE_LEVEL, dialog->PressHighlighted());
	EXPECT_EQ(0, m_difficulty->Level());
	// "<" disabled under the highlight: it goes along the row to ">".
	EXPECT_EQ(SCREEN_INCREASE_LEVEL, dialog->PressHighlighted());
	for (int step = 0; step < DIALOG_TEST_LEVELS; ++step)
		dialog->ChangeLevel(1);
	EXPECT_EQ(DIALOG_TEST_LEVELS - 1, m_difficulty->Level());
	EXPECT_EQ(SCREEN_DECREASE_LEVEL, dialog->PressHighlighted());
	EXPECT_EQ(DIALOG_TEST_LEVELS - 2, m_difficulty->Level());
	for (int step = 0; step < DIALOG_TEST_LEVELS; ++step)
		dialog->ChangeLevel(-1);
	EXPECT_EQ(0, m_difficulty->Level());

	// Wrapping from the last button, Quit, round to the first, ">".
	dialog->Prepare(SCREEN_PLAY);
	for (int step = 0; step < 6; ++step)
		dialog->MoveHighlight(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_QUIT, dialog->PressHighlighted());
	dialog->MoveHighlight(brindleHIGHLIGHT_MOVE__NEXT);
	EXPECT_EQ(SCREEN_INCREASE_LEVEL, dialog->PressHighlighted());
	// After the full-screen switch, on the switch.
	dialog->Prepare(SCREEN_ENABLE_FULLSCREEN);
	EXPECT_EQ(SCREEN_ENABLE_FULLSCREEN, dialog->PressHighlighted());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2TitleDialogTest, TheCreditsEnterFromTheRightAndComeBackWhenTheyHaveLeft)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	// One character more on each side than the credits' bubble shows.
	const auto credits = [&](uint32_t p_elapsed) {
		return ScreenAfter([&] { dialog->Render(p_elapsed); }, CREDITS_X - SCREEN_GLYPH_WIDTH, CREDITS_TOP, 12, 1)[0];
	};
	EXPECT_EQ("", credits(0));
	EXPECT_EQ("          A", credits(128));
	EXPECT_EQ("      ABCDE", credits(512));
	EXPECT_EQ(" ABCDEFGHIJ", credits(640));
	EXPECT_EQ(" CDEFGHIJKL", credits(256));
	EXPECT_EQ(" L", credits(1152));
	// The last character has just left; once the text lies wholly to the
	// left, it comes in again from the right.
	EXPECT_EQ("", credits(128));
	EXPECT_EQ("", credits(128));
	EXPECT_EQ("          A", credits(128));
	ExpectTheDrawingStateRestored();
	EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(brindle2TitleDialogTest, TheKittenAndItsShadowStandAtTheirOffsets)
{
	std::unique_ptr<brindle2TitleDialog> dialog(Make(true, true, false));
	// Each a picture of 160 x 200 on a texture of 256 x 256: the shadow first.
	const auto kittens = [&] { return QuadCorners(Capture([&] { dialog->Render(0); }), BIG_KITTEN_QUAD_WIDTH, BIG_KITTEN_QUAD_HEIGHT); };
	EXPECT_EQ((std::vector<Point>{ { 358, 44 }, { 350, 50 } }), kittens());
	dialog->BottomLeftX(20);
	dialog->BottomLeftY(60);
	EXPECT_EQ((std::vector<Point>{ { 328, 54 }, { 320, 60 } }), kittens());
	EXPECT_EQ(SCREEN_PLAY, dialog->ClickMouse(24, 154));
}

TEST_F(brindle2TitleDialogTest, AFailedConstructionLeavesNothingBehind)
{
	const std::string definition = Listing(DEFINITION);
	const std::string bubble = Bubble(10, 1);
	struct Case
	{
		const char* name;
		std::function<void()> prepare;
		const char* thrown;
		std::vector<std::string> lines;
		int nullArgument;
	};
	const Case cases[] =
	{
		{ "no levels", [] {}, brindle2TITLE_DIALOG_ERROR__NULL_DIFFICULTY, { brindle2TITLE_DIALOG_ERROR__NULL_DIFFICULTY }, 1 },
		{ "no font", [] {}, brindle2TITLE_DIALOG_ERROR__NULL_PARENT, { brindle2TITLE_DIALOG_ERROR__NULL_PARENT }, 2 },
		{ "no kitten", [] {}, brindle2TITLE_DIALOG_ERROR__NULL_KITTEN, { brindle2TITLE_DIALOG_ERROR__NULL_KITTEN }, 3 },
		{ "no shadow", [] {}, brindle2TITLE_DIALOG_ERROR__NULL_KITTEN_SHADOW,
			{ brindle2TITLE_DIALOG_ERROR__NULL_KITTEN_SHADOW }, 4 },
		{ "no definition", [] { unlink("title_dialog.txt"); }, brindle2TITLE_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2TITLE_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION, "title_dialog.txt") }, 0 },
		{ "a definition without members", [&] { Write("title_dialog.txt", "none"); },
			brindle2TITLE_DIALOG_ERROR__INCOMPLETE_DEFINITION,
			{ Quoted(brindle2TITLE_DIALOG_ERROR__INCOMPLETE_DEFINITION, "title_dialog.txt") }, 0 },
		{ "a scroll of 0", [&] { Write("title_dialog.txt", Listing({ { "credits_scroll", "0" } })); },
			zelHLL_ERROR__OUT_OF_RANGE, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "credits_scroll"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, "title_dialog.txt") }, 0 },
		// Made last but one: everything before it must go again.
		{ "no credits bubble", [] { unlink("credits_bubble.txt"); }, brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, "credits_bubble.txt") }, 0 },
		{ "no buttons", [] { unlink("title_dialog_buttons.txt"); }, brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, "title_dialog_buttons.txt") }, 0 },
	};
	const std::string buttons = ReadFile(m_folder.Folder().File("title_dialog_buttons.txt"));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Write("title_dialog.txt", definition);
		Write("title_dialog_buttons.txt", buttons);
		Write("credits_bubble.txt", bubble);
		c.prepare();
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] {
			brindle2TitleDialog dialog(true, true, false, c.nullArgument == 1 ? NULL : m_difficulty,
				c.nullArgument == 2 ? NULL : m_font, c.nullArgument == 3 ? NULL : m_kitten,
				c.nullArgument == 4 ? NULL : m_shadow, &errors);
		}));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
	// TearDown finds no child of the font or the sprites left.
}
