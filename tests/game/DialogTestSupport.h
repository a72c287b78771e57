// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DIALOG_TEST_SUPPORT_H
#define DIALOG_TEST_SUPPORT_H

// What the tests of the title screen's dialogs share: a working folder with
// the colour font (ScreenText.h), the game's own buttons, kittens and level
// definition, six difficulty levels, and the dialogs' files written by each
// test.

#include "ScreenText.h"

#include "Failures.h"
#include "Feedback.h"
#include "brindle2Difficulty.h"

#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <functional>
#include <string>
#include <vector>

// Six levels, 0 to 5.
const unsigned char DIALOG_TEST_LEVELS = 6;

// Over the six levels the kitten grows by 0.2 a level from 0.4 and from
// level 4 fades by 0.5 a level.
const std::vector<std::pair<std::string, std::string>> STARTING_DIFFICULTY_DIALOG = { { "level_x_off", "20" },
	{ "level_y_off", "-40" }, { "kitten_x_off", "100" }, { "kitten_y_off", "10" }, { "min_scale", "0.4" },
	{ "max_scale_level", "2" }, { "max_opacity_level", "4" } };

class DialogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		TestWindow::Open();
		TestWindow::Clear();
		WriteColourFont(m_folder.Folder());
		for (const char* data : { "button.txt", "difficulty.hlld", "_difficulty_kitten", "_difficulty_evil_kitten",
			"_big_kitten", "_big_kitten_shadow" })
			m_folder.LinkData(data);
		std::string levels;
		for (int level = 0; level < DIALOG_TEST_LEVELS; ++level)
			levels += Listing({ { "drop_delay", "0.1" }, { "spawn_delay", "500" }, { "pf_drop_delay", "0.5" },
				{ "pf_height", "0" }, { "kittens", std::to_string(level * 10) } }) + "\n";
		Write("difficulty.txt", levels);
		m_font = new zelplayTiledBackground("font.txt", 1, 1, &m_errors);
		m_difficulty = new brindle2Difficulty(12);
	}

	void TearDown() override
	{
		delete m_difficulty;
		// The font refuses while a child made by a dialog is left.
		EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
	}

	// The starting difficulty dialog's files: full scale from level 2,
	// fading from level 4. The label "Level n" stands 20 right of the
	// dialog and 40 below, the decrease button 40 below, the increase
	// button 100 right of it.
	void WriteStartingDifficultyDialog() const
	{
		Write("starting_difficulty_dialog.txt", Listing(STARTING_DIFFICULTY_DIALOG));
		Write("starting_difficulty_dialog_bubble.txt", Bubble(0, 0));
		Write("starting_difficulty_dialog_buttons.txt",
			Buttons({ { "0", "-40", "mDecrease_level", "<" }, { "100", "-40", "mIncrease_level", ">" } }));
	}

	void Write(const std::string& p_name, const std::string& p_text) const
	{
		m_folder.Folder().Write(p_name, p_text);
	}

	// A button list from (x, y, message, text) of each button.
	static std::string Buttons(const std::vector<std::vector<std::string>>& p_buttons)
	{
		std::string text;
		for (const std::vector<std::string>& button : p_buttons)
			text += Listing({ { "x", button[0] }, { "y", button[1] }, { "message", button[2] },
				{ "message_string", button[3] } }) + "\n";
		return text;
	}

	// A plain bubble of fixed size, or measured where a size is 0.
	static std::string Bubble(int p_width, int p_height)
	{
		std::vector<std::pair<std::string, std::string>> members;
		if (p_width > 0)
			members.push_back({ "w", std::to_string(p_width) });
		if (p_height > 0)
			members.push_back({ "h", std::to_string(p_height) });
		for (const auto& member : std::vector<std::pair<std::string, std::string>>{ { "margin", "6" }, { "corner", "3" },
			{ "line", "1" }, { "connector", "none" }, { "fade", "100" } })
			members.push_back(member);
		return Listing(members);
	}

	// The text on the screen from a text area's top-left corner, after p_draw.
	static std::vector<std::string> ScreenAfter(const std::function<void()>& p_draw, int p_left, int p_top,
		int p_columns, int p_lines)
	{
		TestWindow::Clear(0.0f, 0.0f, 0.0f);
		p_draw();
		return ScreenLines(p_left, p_top, p_columns, p_lines);
	}

	// The alpha of each outline of a drawing, in drawing order.
	static std::vector<float> OutlineAlphas(const Drawing& p_drawing)
	{
		std::vector<float> alphas;
		size_t edge = 0;
		for (const std::vector<Point>& outline : p_drawing.outlines)
		{
			alphas.push_back(p_drawing.outlineColours[edge].alpha);
			edge += outline.size();
		}
		return alphas;
	}

	WorkingFolder m_folder;
	GameWideErrorStrings m_gameWide;
	zelStringQueue m_errors;
	zelplayTiledBackground* m_font = NULL;
	brindle2Difficulty* m_difficulty = NULL;
};

#endif
