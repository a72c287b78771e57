// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"
#include "Failures.h"

#include "tallowSpinningString.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace
{
	// A circle of radius 100 turning half a degree per millisecond, so that
	// one millisecond after Reset the angle is exactly 0.
	const std::map<std::string, std::string> HALF_A_DEGREE =
	{
		{ "scale", "1" }, { "distance", "100" }, { "rotation", "0.5" }, { "opacity", "0.01" },
	};

	const char LOWERCASE_FOLDER[] = "_font_sprites_lowercase_letters";
	const char UPPERCASE_FOLDER[] = "_font_sprites_uppercase_letters";
	const char OTHERS_FOLDER[] = "_font_sprites_others";

	// The letters of these tests are 8 x 8 squares: every lowercase letter
	// red, every uppercase letter green, the full stop blue.
	class tallowSpinningStringTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			WriteLetters();
			Define(HALF_A_DEGREE);
		}

		// Every letter sprite, again where one has been removed.
		void WriteLetters()
		{
			for (const char* folder : { LOWERCASE_FOLDER, UPPERCASE_FOLDER, OTHERS_FOLDER })
				mkdir(m_folder.Folder().File(folder).c_str(), 0755);
			WriteSquare("lowercase");
			WriteSquare("uppercase");
			WriteSquare("dot");
			for (char letter = 'a'; letter <= 'z'; ++letter)
				WriteSprite(std::string(LOWERCASE_FOLDER) + "/" + letter + "_sprite.txt", "lowercase");
			for (char letter = 'A'; letter <= 'Z'; ++letter)
				WriteSprite(std::string(UPPERCASE_FOLDER) + "/" + letter + "_sprite.txt", "uppercase");
			WriteSprite(std::string(OTHERS_FOLDER) + "/dot_sprite.txt", "dot");
		}

		void WriteSquare(const std::string& p_name)
		{
			m_folder.Folder().Write(p_name + ".txt", ".label=\"" + p_name + "\"\n.path=\""
				+ m_folder.Fixture("spinning_" + p_name + ".png") + "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n");
		}

		void WriteSprite(const std::string& p_path, const std::string& p_square)
		{
			m_folder.Folder().Write(p_path, ".bRepeatFrom=\"0\"\n.path=\"" + p_square + ".txt\"\n.delay=\"1000\"\n.behaviour=\"bRepeat\"\n");
		}

		void Define(const std::map<std::string, std::string>& p_members, const std::string& p_without = "")
		{
			m_folder.Folder().Write("spinning_string.txt", ListingText(p_members, p_without));
		}

		void Define(const std::string& p_member, const std::string& p_value)
		{
			std::map<std::string, std::string> members = HALF_A_DEGREE;
			members[p_member] = p_value;
			Define(members);
		}

		// Where character p_index stands, as "(x, y)", or "gap".
		static std::string Place(const tallowSpinningString& p_string, unsigned char p_index)
		{
			const zelplaySprite* sprite = p_string.CharacterSprite(p_index);
			if (sprite == NULL)
				return "gap";
			return "(" + std::to_string(sprite->BottomLeftX()) + ", " + std::to_string(sprite->BottomLeftY()) + ")";
		}

		// The colour drawn in the middle of the 8 x 8 square at (x, y).
		static char ColourOfSquareAt(int p_x, int p_y)
		{
			const struct { char name; int red, green, blue; } colours[] =
				{ { 'r', 255, 0, 0 }, { 'g', 0, 255, 0 }, { 'b', 0, 0, 255 }, { '-', 0, 0, 0 } };
			for (const auto& colour : colours)
				if (TestWindow::PixelIs(p_x + 4, p_y + 4, colour.red, colour.green, colour.blue))
					return colour.name;
			return '?';
		}

		static void Draw(tallowSpinningString& p_string)
		{
			TestWindow::Clear();
			p_string.Render();
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
	};
}

TEST_F(tallowSpinningStringTest, PausedStandsAsTenCharacters36DegreesApart)
{
	Define("opacity", "1");
	tallowSpinningString spinning(&m_errors);
	spinning.CentreX(320);
	spinning.CentreY(192);
	spinning.Reset("Paused... ");
	EXPECT_EQ(10, spinning.Length());
	spinning.FadeIn();
	// One millisecond brings the first character to the top, fully shown.
	spinning.Update(1);
	EXPECT_EQ(0.0, spinning.Angle());
	ASSERT_EQ(tallowSPINNING_STRING_STATE__SHOWN, spinning.State());
	Draw(spinning);

	// Clockwise from the top every 36 degrees, 100 pixels out, each offset
	// truncated towards the centre; the trailing space is a gap.
	const struct { const char* place; char colour; } expected[] =
	{
		{ "(320, 292)", 'g' }, { "(378, 272)", 'r' }, { "(415, 222)", 'r' }, { "(415, 162)", 'r' }, { "(378, 112)", 'r' },
		{ "(320, 92)", 'r' }, { "(262, 112)", 'b' }, { "(225, 162)", 'b' }, { "(225, 222)", 'b' }, { "gap", '-' },
	};
	for (unsigned char i = 0; i < 10; ++i)
	{
		EXPECT_EQ(expected[i].place, Place(spinning, i)) << "character " << (int)i;
		const zelplaySprite* sprite = spinning.CharacterSprite(i);
		if (sprite != NULL)
		{
			EXPECT_EQ(expected[i].colour, ColourOfSquareAt(sprite->BottomLeftX(), sprite->BottomLeftY())) << "character " << (int)i;
		}
	}
	// Nothing is drawn where the space stands.
	EXPECT_EQ('-', ColourOfSquareAt(262, 272));

	// A positive rotation turns clockwise: 180 ms later the first character
	// stands at the right, a quarter turn on.
	spinning.Update(180);
	EXPECT_EQ(90.0, spinning.Angle());
	EXPECT_EQ("(420, 192)", Place(spinning, 0));
	Draw(spinning);
	EXPECT_EQ('g', ColourOfSquareAt(420, 192));
	EXPECT_EQ('-', ColourOfSquareAt(320, 292));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

// Centred on a point, the letters' middles circle it: the circle's centre
// lies half a letter (8 x 8 here) below and left of it.
TEST_F(tallowSpinningStringTest, CentringTheLettersMovesTheCentreByHalfALetter)
{
	tallowSpinningString spinning(&m_errors);
	spinning.Reset("Aa.");
	spinning.CentreLettersOn(320, 192);
	EXPECT_EQ(316, spinning.CentreX());
	EXPECT_EQ(188, spinning.CentreY());
	spinning.Update(1);
	EXPECT_EQ("(316, 288)", Place(spinning, 0));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(tallowSpinningStringTest, TheAngleStaysWithinAWholeTurnEitherWay)
{
	// Elapsed milliseconds, one frame each, and the angle after each frame.
	struct Case { const char* rotation; std::vector<Uint32> frames; std::vector<double> angles; const char* firstPlace; };
	const Case cases[] =
	{
		// Anticlockwise: a quarter turn brings the first character to the left.
		{ "-0.5", { 1, 180 }, { 0.0, 270.0 }, "(220, 192)" },
		// Frames longer than a whole turn, either way.
		{ "-0.5", { 1, 180, 2000, 0, 7 }, { 0.0, 270.0, 350.0, 350.0, 346.5 }, "(297, 289)" },
		{ "0.5", { 1, 2000, 882 }, { 0.0, 280.0, 1.0 }, "(321, 291)" },
	};
	for (const Case& c : cases)
	{
		Define("rotation", c.rotation);
		tallowSpinningString spinning(&m_errors);
		spinning.CentreX(320);
		spinning.CentreY(192);
		spinning.Reset("Paused... ");
		for (size_t i = 0; i < c.frames.size(); ++i)
		{
			spinning.Update(c.frames[i]);
			EXPECT_GE(spinning.Angle(), 0.0) << c.rotation << ", frame " << i;
			EXPECT_LT(spinning.Angle(), 360.0) << c.rotation << ", frame " << i;
			EXPECT_NEAR(c.angles[i], spinning.Angle(), 1e-9) << c.rotation << ", frame " << i;
		}
		EXPECT_EQ(c.firstPlace, Place(spinning, 0)) << c.rotation;
	}
}

TEST_F(tallowSpinningStringTest, FadesInAndOutAsAWhole)
{
	// Standing still, one hundredth of the way per millisecond.
	Define("rotation", "0");
	tallowSpinningString spinning(&m_errors);
	// Before the first text there is nothing to turn or draw.
	spinning.FadeIn();
	spinning.Update(50);
	Draw(spinning);
	EXPECT_EQ(0, spinning.Length());
	EXPECT_EQ(0.0, spinning.Opacity());

	spinning.CentreX(320);
	spinning.CentreY(192);
	spinning.Reset("Paused... ");
	// Hidden until asked to fade in.
	spinning.Update(50);
	Draw(spinning);
	EXPECT_EQ('-', ColourOfSquareAt(320, 292));

	struct Step { void (tallowSpinningString::*fade)(); Uint32 elapsed; tallowSPINNING_STRING_STATE state; double opacity; int green; };
	const Step steps[] =
	{
		{ &tallowSpinningString::FadeIn, 50, tallowSPINNING_STRING_STATE__FADING_IN, 0.5, 128 },
		// A frame that carries the opacity past 1 ends the fade.
		{ NULL, 60, tallowSPINNING_STRING_STATE__SHOWN, 1.0, 255 },
		{ &tallowSpinningString::FadeOut, 30, tallowSPINNING_STRING_STATE__FADING_OUT, 0.7, 179 },
		{ NULL, 80, tallowSPINNING_STRING_STATE__HIDDEN, 0.0, 0 },
	};
	for (const Step& step : steps)
	{
		if (step.fade != NULL)
			(spinning.*step.fade)();
		spinning.Update(step.elapsed);
		EXPECT_EQ(step.state, spinning.State()) << step.opacity;
		EXPECT_NEAR(step.opacity, spinning.Opacity(), 1e-9);
		Draw(spinning);
		EXPECT_TRUE(TestWindow::PixelIs(324, 296, 0, step.green, 0, 3)) << step.opacity;
		// Drawing leaves the colour opaque white for whatever comes next.
		GLfloat colour[4];
		glGetFloatv(GL_CURRENT_COLOR, colour);
		EXPECT_EQ(std::vector<GLfloat>(4, 1.0f), std::vector<GLfloat>(colour, colour + 4)) << step.opacity;
	}

	// A new text always starts hidden.
	spinning.FadeIn();
	spinning.Update(200);
	spinning.Reset("Game Over... ");
	EXPECT_EQ(tallowSPINNING_STRING_STATE__HIDDEN, spinning.State());
	EXPECT_EQ(0.0, spinning.Opacity());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(tallowSpinningStringTest, TextsOf1To255CharactersAreAccepted)
{
	tallowSpinningString spinning(&m_errors);
	spinning.Reset(".");
	EXPECT_EQ(1, spinning.Length());
	spinning.Reset(std::string(255, 'a').c_str());
	EXPECT_EQ(255, spinning.Length());
	EXPECT_NE(nullptr, spinning.CharacterSprite(254));

	struct Case { const char* text; const char* thrown; const char* line; };
	const std::string tooLong(256, 'a');
	const Case cases[] =
	{
		{ tooLong.c_str(), tallowSPINNING_STRING_ERROR__STRING_TOO_LONG, " (tallowSpinningString::Reset) the string to create a spinning string of is too long" },
		{ "", tallowSPINNING_STRING_ERROR__STRING_TOO_SHORT, "(tallowSpinningString::Reset) the string to create a spinning string of is too short" },
		{ NULL, tallowSPINNING_STRING_ERROR__NULL_STRING, "(tallowSpinningString::Reset) passed NULL as the string to create a spinning string of" },
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(c.thrown, Thrown([&] { spinning.Reset(c.text); })) << c.line;
		EXPECT_EQ(c.line, NextRecordedLine(m_errors));
		EXPECT_EQ("<no line>", NextRecordedLine(m_errors));
		// A refused text leaves the previous one.
		EXPECT_EQ(255, spinning.Length()) << c.line;
	}

	// Without a queue the refusal is only thrown.
	tallowSpinningString unrecorded(NULL);
	EXPECT_EQ(tallowSPINNING_STRING_ERROR__STRING_TOO_LONG, Thrown([&] { unrecorded.Reset(tooLong.c_str()); }));
}

TEST_F(tallowSpinningStringTest, ABadDefinitionOrAMissingLetterIsRefused)
{
	const std::string range = zelHLL_ERROR__OUT_OF_RANGE;
	const auto inFile = [](const char* p_message) { return Quoted(p_message, "spinning_string.txt"); };
	struct Case { const char* name; std::function<void()> prepare; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "no definition", [&] { std::remove("spinning_string.txt"); }, tallowSPINNING_STRING_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(tallowSPINNING_STRING_ERROR__UNABLE_TO_OPEN_DEFINITION, "spinning_string.txt") } },
		{ "no members", [&] { m_folder.Folder().Write("spinning_string.txt", "no members here"); }, tallowSPINNING_STRING_ERROR__INCOMPLETE_DEFINITION,
			{ Quoted(tallowSPINNING_STRING_ERROR__INCOMPLETE_DEFINITION, "spinning_string.txt") } },
		// The list's own failures are thrown on, recorded once more with the file's name.
		{ "a member missing", [&] { Define(HALF_A_DEGREE, "opacity"); }, zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { inFile(zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY) } },
		{ "scale 0", [&] { Define("scale", "0"); }, zelHLL_ERROR__OUT_OF_RANGE, { range + " (scale)", inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ "opacity 0", [&] { Define("opacity", "0"); }, zelHLL_ERROR__OUT_OF_RANGE, { range + " (opacity)", inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ "distance 65536", [&] { Define("distance", "65536"); }, zelHLL_ERROR__OUT_OF_RANGE, { range + " (distance)", inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ "distance -1", [&] { Define("distance", "-1"); }, zelHLL_ERROR__OUT_OF_RANGE, { range + " (distance)", inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		// The first, a middle and the last letter sprite made.
		{ "no full stop", [&] { std::remove("_font_sprites_others/dot_sprite.txt"); }, zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, "_font_sprites_others/dot_sprite.txt") } },
		{ "no q", [&] { std::remove("_font_sprites_lowercase_letters/q_sprite.txt"); }, zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, "_font_sprites_lowercase_letters/q_sprite.txt") } },
		{ "no Z", [&] { std::remove("_font_sprites_uppercase_letters/Z_sprite.txt"); }, zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, "_font_sprites_uppercase_letters/Z_sprite.txt") } },
	};
	for (const Case& c : cases)
	{
		WriteLetters();
		Define(HALF_A_DEGREE);
		c.prepare();
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { tallowSpinningString spinning(&errors); })) << c.name;
		EXPECT_EQ(c.lines, RecordedLines(errors)) << c.name;
	}
	// A rotation may be anything, 0 and negative included.
	WriteLetters();
	Define("rotation", "-1000");
	EXPECT_EQ(NULL, Thrown([&] { tallowSpinningString spinning(&m_errors); }));
}

// The game's own letters and definition: the letters at least a letter
// apart; the circle turns calmly and fades quickly. Where the circle stands
// among the dialogs: brindleGameLayout_test.cpp.
TEST(tallowSpinningStringData, BothTextsReadWellOverThePlayfield)
{
	TestWindow::Open();
	InFolder data("../../data");
	zelStringQueue errors;
	tallowSpinningString spinning(&errors);
	spinning.CentreLettersOn(320, 192);
	for (const char* text : { "Paused... ", "Game Over... " })
	{
		spinning.Reset(text);
		spinning.FadeIn();
		spinning.Update(500);
		EXPECT_EQ(tallowSPINNING_STRING_STATE__SHOWN, spinning.State()) << text;
		const double before = spinning.Angle();
		spinning.Update(1000);
		const double turn = std::fabs(spinning.Angle() - before);
		const double perSecond = std::min(turn, 360.0 - turn);
		EXPECT_GE(perSecond, 12.0) << text;
		EXPECT_LE(perSecond, 60.0) << text;

		// A whole turn at the slowest, under 2 degrees a frame.
		for (int frame = 0; frame < 1000; ++frame)
		{
			spinning.Update(30);
			for (unsigned char i = 0; i < spinning.Length(); ++i)
			{
				const zelplaySprite* sprite = spinning.CharacterSprite(i);
				if (sprite == NULL)
					continue;
				const zelplaySprite* next = spinning.CharacterSprite((unsigned char)((i + 1) % spinning.Length()));
				if (next != NULL)
				{
					const double apart = std::hypot(next->BottomLeftX() - sprite->BottomLeftX(), next->BottomLeftY() - sprite->BottomLeftY());
					EXPECT_GE(apart, sprite->WidthInPixels() * sprite->HScale()) << text << " " << (int)i;
				}
			}
			if (HasFailure())
				return;
		}
	}
	EXPECT_TRUE(RecordedLines(errors).empty());
}
