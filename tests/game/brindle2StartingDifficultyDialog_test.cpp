// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestSupport.h"

#include "brindle2Buttons.h"
#include "brindle2SpeechBubble.h"
#include "brindle2StartingDifficultyDialog.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"

#include <functional>
#include <memory>
#include <unistd.h>

namespace
{
	// The dialog at (100, 200): its label "Level n" at (120, 160), the
	// buttons beside it.
	const int X = 100;
	const int Y = 200;
	// The decrease button is clicked 4 pixels right of the dialog's left edge and the increase
	// button 104 right, both at 166, which is 6 above the label's line at 160.
	const int DECREASE_X = 104;
	const int INCREASE_X = 204;
	const int BUTTONS_Y = 166;

	// Copies the standard member list and swaps in p_value for every member labelled p_label; an
	// unknown label leaves the listing as it was.
	std::string DefinitionWith(const std::string& p_label, const std::string& p_value)
	{
		std::vector<std::pair<std::string, std::string>> members = STARTING_DIFFICULTY_DIALOG;
		for (auto& member : members)
			if (member.first == p_label)
				member.second = p_value;
		return Listing(members);
	}

	// SetUp rewrites the dialog's definition files before each test, so Make always finds them,
	// even after a test that unlinked or overwrote one.
	class brindle2StartingDifficultyDialogTest : public DialogTest
	{
	protected:
		void SetUp() override
		{
			DialogTest::SetUp();
			WriteStartingDifficultyDialog();
		}

		// The caller owns the dialog; every test holds it in a unique_ptr so that it is deleted
		// before TearDown checks the font.
		brindle2StartingDifficultyDialog* Make()
		{
			brindle2StartingDifficultyDialog* dialog = new brindle2StartingDifficultyDialog(m_difficulty, m_font, &m_errors);
			dialog->BottomLeftX(X);
			dialog->BottomLeftY(Y);
			return dialog;
		}

		static std::string Label(brindle2StartingDifficultyDialog& p_dialog)
		{
			// Renders, then reads one line of 8 characters at the label's place, which is 20 right
			// of and 40 below the dialog's corner.
			return ScreenAfter([&] { p_dialog.Render(); }, X + 20, Y - 40 + SCREEN_GLYPH_HEIGHT, 8, 1)[0];
		}

		// Whether the decrease and the increase buttons are enabled, as drawn
		// (a disabled one is faint); the bubble's outline comes first.
		static std::pair<bool, bool> Enabled(brindle2StartingDifficultyDialog& p_dialog)
		{
			// Each bubble outline gives one alpha. Index 0 is the bubble, 1 the decrease button
			// and 2 the increase button.
			const std::vector<float> alphas = OutlineAlphas(Capture([&] { p_dialog.Render(); }));
			EXPECT_EQ(3u, alphas.size());
			// EXPECT_EQ does not stop the test, so at() throws std::out_of_range rather than
			// reading past a short vector.
			return { alphas.at(1) == 1.0f, alphas.at(2) == 1.0f };
		}
	};
}

TEST_F(brindle2StartingDifficultyDialogTest, TheButtonsWalkUpToTheLastLevelAndBack)
{
	std::unique_ptr<brindle2StartingDifficultyDialog> dialog(Make());
	EXPECT_EQ(0, dialog->Level());
	EXPECT_EQ("Level 0", Label(*dialog));
	// At level 0 only the increase button is drawn full strength.
	EXPECT_EQ(std::make_pair(false, true), Enabled(*dialog));
	// A disabled button does nothing.
	dialog->ClickMouse(DECREASE_X, BUTTONS_Y);
	EXPECT_EQ(0, dialog->Level());

	for (int level = 1; level < DIALOG_TEST_LEVELS; ++level)
	{
		SCOPED_TRACE(level);
		dialog->ClickMouse(INCREASE_X, BUTTONS_Y);
		EXPECT_EQ(level, dialog->Level());
		// The dialog writes each change through to the shared difficulty, not only to its own
		// label.
		EXPECT_EQ(level, m_difficulty->Level());
		EXPECT_EQ("Level " + std::to_string(level), Label(*dialog));
		// The increase button turns faint only on the last level.
		EXPECT_EQ(std::make_pair(true, level < DIALOG_TEST_LEVELS - 1), Enabled(*dialog));
	}
	// A click on the faint increase button at the last level leaves the level there.
	dialog->ClickMouse(INCREASE_X, BUTTONS_Y);
	EXPECT_EQ(DIALOG_TEST_LEVELS - 1, dialog->Level());

	for (int level = DIALOG_TEST_LEVELS - 2; level >= 0; --level)
	{
		SCOPED_TRACE(level);
		dialog->ClickMouse(DECREASE_X, BUTTONS_Y);
		EXPECT_EQ(level, dialog->Level());
		EXPECT_EQ(level, m_difficulty->Level());
		EXPECT_EQ("Level " + std::to_string(level), Label(*dialog));
		EXPECT_EQ(std::make_pair(level > 0, true), Enabled(*dialog));
	}
	// Clicks beside the buttons change nothing.
	dialog->ClickMouse(150, BUTTONS_Y);
	EXPECT_EQ(0, dialog->Level());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2StartingDifficultyDialogTest, ALevelSelectedDirectlyEnablesTheButtonsThatCanMoveIt)
{
	std::unique_ptr<brindle2StartingDifficultyDialog> dialog(Make());
	struct Case { unsigned char level; bool decrease; bool increase; };
	// The cases jump about, so that each state of the buttons is reached from a different one.
	// Level 5 is the last, and that is why increase is off.
	const Case cases[] = { { 3, true, true }, { 5, true, false }, { 0, false, true }, { 1, true, true } };
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.level));
		dialog->Level(c.level);
		EXPECT_EQ(c.level, m_difficulty->Level());
		EXPECT_EQ("Level " + std::to_string(c.level), Label(*dialog));
		EXPECT_EQ(std::make_pair(c.decrease, c.increase), Enabled(*dialog));
	}
}

TEST_F(brindle2StartingDifficultyDialogTest, TheKittenGrowsThenFadesOverTheEvilKitten)
{
	std::unique_ptr<brindle2StartingDifficultyDialog> dialog(Make());
	// Scale rises from 0.4 to 1.0 by level 2. From there opacity falls from 1 at level 3 to 0.5 at
	// 4 and 0 at 5.
	struct Case { unsigned char level; float scale; double opacity; };
	// Below level 2 the opacity plays no part.
	const Case cases[] = { { 0, 0.4f, -1.0 }, { 1, 0.6f, -1.0 }, { 2, 1.0f, 1.0 }, { 3, 1.0f, 1.0 }, { 4, 1.0f, 0.5 },
		{ 5, 1.0f, 0.0 } };
	for (const Case& c : cases)
	{
		SCOPED_TRACE(static_cast<int>(c.level));
		dialog->Level(c.level);
		EXPECT_FLOAT_EQ(c.scale, dialog->Kitten().HScale());
		EXPECT_FLOAT_EQ(c.scale, dialog->Kitten().VScale());
		// A negative opacity marks a case whose opacity goes unchecked.
		if (c.opacity >= 0.0)
		{
			EXPECT_DOUBLE_EQ(c.opacity, dialog->KittenOpacity());
		}
	}
}

TEST_F(brindle2StartingDifficultyDialogTest, TheEvilKittenShowsThroughTheFadingKitten)
{
	std::unique_ptr<brindle2StartingDifficultyDialog> dialog(Make());
	// Each kitten is a picture of 64 x 80 on a texture of 64 x 128, drawn as
	// two triangles over the 64 x 81 texels it reaches when full size.
	const auto kittens = [&] {
		// Each fill is tested alone, so only fills that are a whole kitten triangle count. Each
		// kitten therefore adds two alphas.
		const Drawing drawing = Capture([&] { dialog->Render(); });
		std::vector<float> alphas;
		for (size_t i = 0; i < drawing.fills.size(); ++i)
			if (QuadCorners(Drawing { {}, {}, { drawing.fills[i] }, {} }, 64, 81).size() == 1)
				alphas.push_back(drawing.fillColours[i].alpha);
		return alphas;
	};
	dialog->Level(3);
	// Up to level 3 only one kitten is drawn.
	EXPECT_EQ((std::vector<float>{ 1.0f, 1.0f }), kittens());
	dialog->Level(4);
	// The opaque pair is drawn first and the fading kitten over it at 0.5. At level 5 the fading
	// kitten is still drawn, at alpha 0.
	EXPECT_EQ((std::vector<float>{ 1.0f, 1.0f, 0.5f, 0.5f }), kittens());
	dialog->Level(5);
	EXPECT_EQ((std::vector<float>{ 1.0f, 1.0f, 0.0f, 0.0f }), kittens());
	// Checks that rendering left the drawing state as it found it.
	ExpectTheDrawingStateRestored();
}

TEST_F(brindle2StartingDifficultyDialogTest, AFailedConstructionLeavesNothingBehind)
{
	struct Case
	{
		const char* name;
		std::function<void()> prepare;
		brindle2Difficulty* difficulty;
		zelplayTiledBackground* font;
		const char* thrown;
		std::vector<std::string> lines;
	};
	// Each case states the message thrown and every line written to the error queue, in order.
	const Case cases[] =
	{
		{ "no levels", [] {}, NULL, m_font, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_DIFFICULTY,
			{ brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_DIFFICULTY } },
		{ "no font", [] {}, m_difficulty, NULL, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_PARENT,
			{ brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_PARENT } },
		{ "no definition", [] { unlink("starting_difficulty_dialog.txt"); }, m_difficulty, m_font,
			brindle2STARTING_DIFFICULTY_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION, "starting_difficulty_dialog.txt") } },
		{ "a definition without members", [&] { Write("starting_difficulty_dialog.txt", "none"); }, m_difficulty, m_font,
			brindle2STARTING_DIFFICULTY_DIALOG_ERROR__INCOMPLETE_DEFINITION,
			{ Quoted(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__INCOMPLETE_DEFINITION, "starting_difficulty_dialog.txt") } },
		{ "fading from the level of full scale", [&] { Write("starting_difficulty_dialog.txt", DefinitionWith("max_opacity_level", "2")); },
			m_difficulty, m_font, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL,
			{ Quoted(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL, "starting_difficulty_dialog.txt") } },
		{ "fading below the level of full scale", [&] { Write("starting_difficulty_dialog.txt", DefinitionWith("max_opacity_level", "1")); },
			m_difficulty, m_font, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL,
			{ Quoted(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL, "starting_difficulty_dialog.txt") } },
		{ "a level beyond the last", [&] { Write("starting_difficulty_dialog.txt", DefinitionWith("max_opacity_level", "6")); },
			m_difficulty, m_font, zelHLL_ERROR__OUT_OF_RANGE, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "max_opacity_level"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, "starting_difficulty_dialog.txt") } },
		{ "a scale of 1", [&] { Write("starting_difficulty_dialog.txt", DefinitionWith("min_scale", "1")); },
			m_difficulty, m_font, zelHLL_ERROR__OUT_OF_RANGE, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "min_scale"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, "starting_difficulty_dialog.txt") } },
		// The label is made by then, and must go again.
		{ "no bubble", [] { unlink("starting_difficulty_dialog_bubble.txt"); }, m_difficulty, m_font,
			brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, "starting_difficulty_dialog_bubble.txt") } },
		{ "no buttons", [] { unlink("starting_difficulty_dialog_buttons.txt"); }, m_difficulty, m_font,
			brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, "starting_difficulty_dialog_buttons.txt") } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// All files are restored before each case, so an unlink or overwrite from the case before
		// has no effect.
		WriteStartingDifficultyDialog();
		c.prepare();
		// A fresh queue per case, so that only this construction's lines are compared.
		zelStringQueue errors;
		// The dialog is built on the stack inside Thrown. When the constructor throws, no
		// destructor runs, so the constructor itself must let go of all it made.
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2StartingDifficultyDialog dialog(c.difficulty, c.font, &errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
	// TearDown finds no child of the font left.
}
