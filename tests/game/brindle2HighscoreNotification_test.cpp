// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "Failures.h"
#include "PlainPicture.h"
#include "SoundTestSupport.h"
#include "brindle2Buttons.h"
#include "brindle2Cursor.h"
#include "brindle2HighscoreNotification.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

#include <cctype>
#include <cstdlib>
#include <memory>

namespace
{
	const std::string TYPING = "action.wav";
	const std::string REFUSAL = "collision.wav";
	const std::vector<std::string> SOUNDS = { TYPING, REFUSAL };
	const std::vector<std::string> SILENCE = {};

	// Measured to its text, which never changes its size: 30 x 9
	// characters of 8 x 12 pixels. It fades in and out in 100 ms.
	const std::vector<std::pair<std::string, std::string>> BUBBLE = { { "margin", "4" }, { "corner", "2" },
		{ "line", "1" }, { "connector", "none" }, { "fade", "100" } };
	const int COLUMNS = 30;
	const int LINES = 9;
	// "mYes" below the bubble, out of the way of the text read back.
	const char BUTTONS[] = ".x=\"100\"\n.y=\"-30\"\n.message=\"mYes\"\n.message_string=\"OK\"\n";

	const short X = 100;
	const short Y = 50;
	const short YES_X = X + 108;
	const short YES_Y = Y - 24;

	const std::string FREE(16, '_');

	// The glyph of each character in a colour of its own, so that the text
	// can be read back from the window.
	unsigned char GlyphRed(size_t p_glyph) { return static_cast<unsigned char>(20 + (p_glyph % 10) * 23); }
	unsigned char GlyphGreen(size_t p_glyph) { return static_cast<unsigned char>(20 + (p_glyph / 10) * 28); }
	const unsigned char GLYPH_BLUE = 90;

	void WriteColourFont(const WorkingFolder& p_folder)
	{
		std::string list;
		for (size_t i = 0; i + 1 < sizeof(GLYPHS); ++i)
		{
			const std::string picture = p_folder.Folder().File("glyph" + std::to_string(i) + ".png");
			ASSERT_TRUE(WritePlainPicture(picture, GLYPH_WIDTH, GLYPH_HEIGHT, GlyphRed(i), GlyphGreen(i), GLYPH_BLUE));
			list += ".label=\"glyph" + std::to_string(i) + "\"\n.path=\"" + picture
				+ "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n\n";
		}
		p_folder.Folder().Write("font.txt", list);
	}

	// The character shown by the pixel: its glyph, a space for the
	// bubble's white, '#' for anything else.
	char CharacterOf(const unsigned char* p_pixel)
	{
		if (p_pixel[0] == 255 && p_pixel[1] == 255 && p_pixel[2] == 255)
			return ' ';
		for (size_t i = 0; i + 1 < sizeof(GLYPHS); ++i)
			if (abs(p_pixel[0] - GlyphRed(i)) <= 4 && abs(p_pixel[1] - GlyphGreen(i)) <= 4 && abs(p_pixel[2] - GLYPH_BLUE) <= 4)
				return GLYPHS[i];
		return '#';
	}

	class brindle2HighscoreNotificationTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			OpenDummyAudio();
			WriteColourFont(m_folder);
			m_font = new zelplayTiledBackground("font.txt", 1, 1, &m_errors);
			m_folder.Folder().Write(brindle2BUTTONS_DEFINITION_FILE, Listing(BUTTON_LOOK));
			m_folder.Folder().Write(brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE, Listing(BUBBLE));
			m_folder.Folder().Write(brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE, BUTTONS);
			m_folder.LinkData(TYPING);
			m_folder.LinkData(REFUSAL);
			WriteCursor(m_folder);
		}

		void TearDown() override
		{
			m_notification.reset();
			EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
		}

		// As the game opens it at a highscore: emptied and faded in.
		brindle2HighscoreNotification& Opened()
		{
			if (!m_notification)
			{
				m_notification.reset(new brindle2HighscoreNotification(16, m_font, &m_errors));
				m_notification->BottomLeftX(X);
				m_notification->BottomLeftY(Y);
			}
			m_notification->ClearName();
			m_notification->Open();
			m_notification->Render(1000);
			EXPECT_TRUE(m_notification->IsOpen());
			return *m_notification;
		}

		// The lines of the text as the window shows them, without the
		// spaces at their ends.
		std::vector<std::string> Shown()
		{
			TestWindow::Clear();
			m_notification->Render(0);
			static unsigned char pixels[640 * 480 * 4];
			glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
			std::vector<std::string> lines;
			for (int line = 0; line < LINES; ++line)
			{
				std::string text;
				const int y = Y + (LINES - 1 - line) * GLYPH_HEIGHT + GLYPH_HEIGHT / 2;
				for (int column = 0; column < COLUMNS; ++column)
					text += CharacterOf(pixels + (y * 640 + X + column * GLYPH_WIDTH + GLYPH_WIDTH / 2) * 4);
				lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
			}
			return lines;
		}

		std::string Name() const
		{
			if (m_notification->NameLength() == 0)
				return "";
			char* name = m_notification->NameOfPlayer();
			const std::string copy = name;
			free(name);
			return copy;
		}

		// Types the text as the play screen passes keys on: a capital is its
		// letter's key with Shift.
		void Type(const std::string& p_text)
		{
			for (char character : p_text)
				m_notification->TypeCharacter(static_cast<SDLKey>(tolower(static_cast<unsigned char>(character))),
					isupper(static_cast<unsigned char>(character)) != 0);
		}

		// The sounds that p_step starts.
		std::vector<std::string> SoundsOf(const std::function<void()>& p_step)
		{
			Mix_HaltChannel(-1);
			p_step();
			return SoundsPlaying(SOUNDS);
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
		zelplayTiledBackground* m_font = NULL;
		std::unique_ptr<brindle2HighscoreNotification> m_notification;
	};

	// The whole text with the name line as given.
	std::vector<std::string> TextWith(const std::string& p_nameLine)
	{
		return { "You have achieved a highscore!", "", "", "Please enter your name!", "", "", p_nameLine, "", "" };
	}
}

TEST_F(brindle2HighscoreNotificationTest, TheTextShowsTheNameAndACellForEveryCharacterStillFree)
{
	struct Case { std::string typed; std::string name; std::string line; };
	const Case cases[] =
	{
		{ "", "", FREE },
		{ "Tom", "Tom", "Tom" + FREE.substr(3) },
		// A space is an empty cell.
		{ "a b", "a b", "a b" + FREE.substr(3) },
		{ "Mr. Frost-2, jr", "Mr. Frost-2, jr", "Mr. Frost-2, jr_" },
		// Full: no cell left free, and the seventeenth character is refused.
		{ "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.typed);
		Opened();
		Type(c.typed);
		EXPECT_EQ(c.name, Name());
		EXPECT_EQ(TextWith(c.line), Shown());
	}
	// Deleting frees the cell again.
	m_notification->DeleteCharacter();
	EXPECT_EQ(TextWith("ABCDEFGHIJKLMNO_"), Shown());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2HighscoreNotificationTest, OnlyCharacterKeysTypeAndOnlyWhatTheyTypeMakesASound)
{
	struct Case { SDLKey key; bool shift; std::string name; std::vector<std::string> sounds; };
	const std::vector<std::string> typing = { TYPING };
	const Case cases[] =
	{
		{ SDLK_a, false, "a", typing }, { SDLK_a, true, "A", typing }, { SDLK_z, true, "Z", typing },
		{ SDLK_1, false, "1", typing }, { SDLK_1, true, "1", typing }, { SDLK_0, false, "0", typing },
		// A name never starts with a space (one hard drop too many as the game ended).
		{ SDLK_9, false, "9", typing }, { SDLK_SPACE, false, "", SILENCE }, { SDLK_COMMA, false, ",", typing },
		{ SDLK_MINUS, true, "-", typing }, { SDLK_PERIOD, false, ".", typing },
		{ SDLK_EXCLAIM, false, "", SILENCE }, { SDLK_EXCLAIM, true, "", SILENCE }, { SDLK_LEFT, false, "", SILENCE },
		{ SDLK_UP, false, "", SILENCE }, { SDLK_RETURN, false, "", SILENCE }, { SDLK_SLASH, false, "", SILENCE },
		{ SDLK_QUOTE, false, "", SILENCE }, { SDLK_KP1, false, "", SILENCE }, { SDLK_LSHIFT, true, "", SILENCE },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.key) + (c.shift ? " with Shift" : ""));
		brindle2HighscoreNotification& notification = Opened();
		EXPECT_EQ(c.sounds, SoundsOf([&] { notification.TypeCharacter(c.key, c.shift); }));
		EXPECT_EQ(c.name, Name());
	}
}

TEST_F(brindle2HighscoreNotificationTest, AFullNameRefusesMoreCharactersWithTheRefusalSound)
{
	brindle2HighscoreNotification& notification = Opened();
	Type("abcdefghijklmnop");
	EXPECT_EQ(std::vector<std::string>{ REFUSAL }, SoundsOf([&] { notification.TypeCharacter(SDLK_q, false); }));
	EXPECT_EQ("abcdefghijklmnop", Name());
	// A key that types nothing stays silent, full or not.
	EXPECT_EQ(SILENCE, SoundsOf([&] { notification.TypeCharacter(SDLK_RIGHT, false); }));
	EXPECT_EQ(std::vector<std::string>{ TYPING }, SoundsOf([&] { notification.DeleteCharacter(); }));
	EXPECT_EQ("abcdefghijklmno", Name());
}

TEST_F(brindle2HighscoreNotificationTest, KeysTypeNothingUntilFullyShownButDeletingWorksAnyTime)
{
	brindle2HighscoreNotification& notification = Opened();
	Type("ab");
	// Opening again: while it fades in, keys add nothing and make no sound.
	notification.Open();
	notification.Render(50);
	EXPECT_FALSE(notification.IsOpen());
	EXPECT_EQ(SILENCE, SoundsOf([&] { notification.TypeCharacter(SDLK_c, false); }));
	EXPECT_EQ("ab", Name());
	EXPECT_EQ(std::vector<std::string>{ TYPING }, SoundsOf([&] { notification.DeleteCharacter(); }));
	EXPECT_EQ("a", Name());

	// Hidden, after ClearName, the same.
	notification.ClearName();
	notification.Render(100);
	EXPECT_EQ(SILENCE, SoundsOf([&] { notification.TypeCharacter(SDLK_c, false); }));
	EXPECT_EQ(0, notification.NameLength());
	EXPECT_EQ(std::vector<std::string>{ REFUSAL }, SoundsOf([&] { notification.DeleteCharacter(); }));
	EXPECT_EQ(0, notification.NameLength());
}

// A pad's name entry: up and down turn the last place through every
// character a name may hold (the first place passing the space by), right
// adds a place holding "A", each with the typing sound; nothing while the
// bubble opens.
TEST_F(brindle2HighscoreNotificationTest, APadTurnsTheLastCharacterAndAddsPlaces)
{
	brindle2HighscoreNotification& notification = Opened();
	struct Step { std::function<void()> act; std::string name; };
	const Step steps[] =
	{
		{ [&] { notification.TurnCharacter(-1); }, "A" },
		{ [&] { notification.TurnCharacter(1); }, "B" },
		{ [&] { notification.TurnCharacter(-2); }, "-" },
		{ [&] { notification.TurnCharacter(1); }, "A" },
		{ [&] { notification.AddCharacter(); }, "AA" },
		{ [&] { notification.TurnCharacter(-1); }, "A " },
		{ [&] { notification.TurnCharacter(27); }, "Aa" },
		{ [&] { notification.TurnCharacter(-66); }, "Aa" },
		{ [&] { notification.TurnCharacter(26); }, "A0" },
		{ [&] { notification.DeleteCharacter(); }, "A" },
	};
	for (const Step& step : steps)
	{
		EXPECT_EQ(std::vector<std::string>{ TYPING }, SoundsOf(step.act));
		EXPECT_EQ(step.name, Name());
	}
	EXPECT_EQ(TextWith("A" + FREE.substr(1)), Shown());
	for (int place = 1; place < 16; ++place)
		notification.AddCharacter();
	EXPECT_EQ(std::vector<std::string>{ REFUSAL }, SoundsOf([&] { notification.AddCharacter(); }));
	EXPECT_EQ(std::string(16, 'A'), Name());

	Opened();
	notification.Open();
	notification.Render(50);
	EXPECT_EQ(SILENCE, SoundsOf([&] { notification.TurnCharacter(1); notification.AddCharacter(); }));
	EXPECT_EQ(0, notification.NameLength());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2HighscoreNotificationTest, YesIsEnabledExactlyWhileTheNameIsNotEmpty)
{
	brindle2HighscoreNotification& notification = Opened();
	EXPECT_FALSE(notification.ClickMouse(YES_X, YES_Y));
	Type("k");
	EXPECT_TRUE(notification.ClickMouse(YES_X, YES_Y));
	EXPECT_FALSE(notification.ClickMouse(X, Y));
	Type("i");
	notification.DeleteCharacter();
	EXPECT_TRUE(notification.ClickMouse(YES_X, YES_Y));
	notification.DeleteCharacter();
	EXPECT_FALSE(notification.ClickMouse(YES_X, YES_Y));
	Type("t");
	EXPECT_TRUE(notification.ClickMouse(YES_X, YES_Y));

	// The next highscore starts without a name.
	Opened();
	EXPECT_EQ(0, notification.NameLength());
	EXPECT_FALSE(notification.ClickMouse(YES_X, YES_Y));

	// Hover follows the mouse until it is cleared.
	Type("t");
	notification.MoveMouse(YES_X, YES_Y);
	notification.Render(0);
	EXPECT_EQ(std::to_string(0xF0F0) + " x 2", LastStipple());
	notification.Unhover();
	notification.Render(0);
	EXPECT_EQ(std::to_string(0x0FFF) + " x 1", LastStipple());
	ExpectTheDrawingStateRestored();
}

TEST_F(brindle2HighscoreNotificationTest, TheNameOfThePlayerIsACopyAndThereMustBeOne)
{
	brindle2HighscoreNotification& notification = Opened();
	EXPECT_EQ(brindle2HIGHSCORE_NOTIFICATION_ERROR__NO_NAME, Thrown([&] { notification.NameOfPlayer(); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2HIGHSCORE_NOTIFICATION_ERROR__NO_NAME }), RecordedLines(m_errors));
	Type("Kit");
	char* name = notification.NameOfPlayer();
	name[0] = 'B';
	free(name);
	EXPECT_EQ("Kit", Name());
	EXPECT_EQ(3, notification.NameLength());
}

TEST_F(brindle2HighscoreNotificationTest, SoundEffectsCanBeSwitchedOffAndOnAgain)
{
	brindle2HighscoreNotification& notification = Opened();
	notification.DisableSoundEffects();
	const std::function<void()> steps[] =
	{
		[&] { notification.TypeCharacter(SDLK_a, false); },
		[&] { notification.DeleteCharacter(); },
		[&] { notification.DeleteCharacter(); },
		[&] { Type("abcdefghijklmnop"); notification.TypeCharacter(SDLK_a, false); },
	};
	for (const std::function<void()>& step : steps)
		EXPECT_EQ(SILENCE, SoundsOf(step));
	EXPECT_EQ(16, notification.NameLength());

	notification.EnableSoundEffects();
	EXPECT_EQ(std::vector<std::string>{ REFUSAL }, SoundsOf([&] { notification.TypeCharacter(SDLK_a, false); }));
	EXPECT_EQ(std::vector<std::string>{ TYPING }, SoundsOf([&] { notification.DeleteCharacter(); }));
}

TEST_F(brindle2HighscoreNotificationTest, TheEmbeddedCursorFadesWithTheNotification)
{
	brindle2Cursor cursor(&m_errors);
	brindle2HighscoreNotification& notification = Opened();
	notification.ClearName();
	notification.EmbedCursorIn(&cursor);
	const auto alphas = [&] { return FillAlphas([&] { cursor.Render(); }); };
	EXPECT_TRUE(alphas().empty());
	notification.Open();
	notification.Render(25);
	EXPECT_EQ(std::vector<float>(4, 0.25f), alphas());
	notification.Render(75);
	EXPECT_EQ(std::vector<float>(4, 1.0f), alphas());

	EXPECT_EQ(brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_CURSOR, Thrown([&] { notification.EmbedCursorIn(NULL); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_CURSOR }), RecordedLines(m_errors));
}

TEST_F(brindle2HighscoreNotificationTest, ConstructionFailuresAreThrownAndRecordedAsTheyShouldBe)
{
	struct Case { const char* name; std::function<void(zelStringQueue*)> make; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "cap 0", [&](zelStringQueue* p_errors) { brindle2HighscoreNotification n(0, m_font, p_errors); },
			brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP, { brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP } },
		{ "cap 0, no queue", [&](zelStringQueue*) { brindle2HighscoreNotification n(0, m_font, NULL); },
			brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP, {} },
		{ "cap 0 and no font", [&](zelStringQueue* p_errors) { brindle2HighscoreNotification n(0, NULL, p_errors); },
			brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP, { brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP } },
		// Thrown, but not recorded.
		{ "no font", [&](zelStringQueue* p_errors) { brindle2HighscoreNotification n(16, NULL, p_errors); },
			brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_PARENT, {} },
		{ "no bubble", [&](zelStringQueue* p_errors) {
			EXPECT_EQ(0, remove(brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE));
			brindle2HighscoreNotification n(16, m_font, p_errors);
		}, brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE) } },
		// The bubble made first is released again: the font is destroyed
		// after the test, which it refuses while a child lives.
		{ "no buttons", [&](zelStringQueue* p_errors) {
			m_folder.Folder().Write(brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE, Listing(BUBBLE));
			EXPECT_EQ(0, remove(brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE));
			brindle2HighscoreNotification n(16, m_font, p_errors);
		}, brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE) } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { c.make(&errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
}

TEST_F(brindle2HighscoreNotificationTest, AMissingSoundIsRecordedWithItsNameAndStaysSilent)
{
	EXPECT_EQ(0, remove(TYPING.c_str()));
	// What SDL says of the missing file.
	EXPECT_EQ(nullptr, SDL_RWFromFile(TYPING.c_str(), "rb"));
	const std::string reason = SDL_GetError();
	ASSERT_FALSE(reason.empty());

	brindle2HighscoreNotification& notification = Opened();
	EXPECT_EQ(std::vector<std::string>{ reason + Quoted(TYPING) }, RecordedLines(m_errors));
	EXPECT_EQ(SILENCE, SoundsOf([&] { notification.TypeCharacter(SDLK_a, false); }));
	EXPECT_EQ("a", Name());
	notification.DeleteCharacter();
	EXPECT_EQ(std::vector<std::string>{ REFUSAL }, SoundsOf([&] { notification.DeleteCharacter(); }));
}

// The notification as shipped, where the game puts it: inside the playfield
// column (x 200 to 440), its text unwrapped, so that the letters of the
// spinning "Game Over... " level with its centre at y 192 (38 pixels high)
// stay clear above it; "mYes" inside the box.
TEST(brindle2HighscoreNotificationShippedTest, StandsInThePlayfieldColumnBelowTheMiddleOfTheSpinningText)
{
	TestWindow::Open();
	OpenDummyAudio();
	WorkingFolder folder;
	for (const char* name : { "font.txt", "_font", "button.txt", "highscore_notification_bubble.txt",
		"highscore_notification_buttons.txt", "action.wav", "collision.wav" })
		folder.LinkData(name);
	zelStringQueue errors;
	zelplayTiledBackground font("font.txt", 1, 1, &errors);
	{
		brindle2HighscoreNotification notification(brindleMAXIMUM_NAME_LENGTH, &font, &errors);
		notification.BottomLeftX(brindleDIALOG_BOTTOM_LEFT_X);
		notification.BottomLeftY(brindleDIALOG_BOTTOM_LEFT_Y);
		notification.Open();
		notification.Render(60000);
		notification.TypeCharacter(SDLK_w, true);
		TestWindow::Clear();
		notification.Render(0);

		const PixelBox box = WhitePixels();
		EXPECT_GE(box.left, brindlePLAYFIELD_LEFT);
		EXPECT_LT(box.right, brindlePLAYFIELD_RIGHT);
		EXPECT_LT(box.top, 192 - 19);
		int hits = 0;
		for (int x = 0; x < brindleSCREEN_WIDTH; x += 2)
			for (int y = 0; y < 250; y += 2)
				if (notification.ClickMouse(static_cast<short>(x), static_cast<short>(y)))
				{
					++hits;
					EXPECT_TRUE(x > box.left && x < box.right && y > box.bottom && y < box.top) << x << ", " << y;
				}
		EXPECT_GT(hits, 0);
	}
	EXPECT_TRUE(RecordedLines(errors).empty());
}
