// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardPictures.h"
#include "HighscoreFolders.h"
#include "ScreenText.h"

#include "Failures.h"
#include "brindle2Highscores.h"
#include "brindle2SpeechBubble.h"
#include "brindlePlayerStatus.h"

#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <memory>
#include <unistd.h>

namespace
{
	// A place for the status on the screen, and the shipped bubble's size.
	const int STATUS_X = 212;
	const int STATUS_Y = 360;
	const int STATUS_COLUMNS = 22;
	const int STATUS_LINES = 4;

	const unsigned char GAME_LEVELS = 15;

	// Level 1 after 5 kittens, level 2 after 7 more.
	const std::string THREE_LEVELS = LevelListing(0.024, 0, 0.024, 0, 0) + LevelListing(0.024, 0, 0.024, 0, 5)
		+ LevelListing(0.024, 0, 0.024, 0, 7);

	const char* const ALL_EMPTY = "..........";
	// A group of 5 kittens and one of 7.
	const BoardPicture FIVE_AND_SEVEN = { "......KKK.", "KKKKK.KKKK" };
	const BoardPicture FIVE = { "KKKKK....." };
	// A complete row that melts, its six thawed kittens then rescued.
	const BoardPicture MELT_AND_SIX = { "FFFFFFIIII" };

	// A label on the left of the bubble, its value on the right.
	std::string Line(const std::string& p_label, const std::string& p_value)
	{
		return p_label + std::string(STATUS_COLUMNS - p_label.size() - p_value.size(), ' ') + p_value;
	}

	// The four lines; "~" is the font's infinity glyph.
	std::vector<std::string> Lines(const std::string& p_rescued, const std::string& p_best, const std::string& p_level,
		const std::string& p_rank)
	{
		return { Line("Rescued", p_rescued), Line("Best rescue", p_best), Line("Level", p_level), Line("Rank", p_rank) };
	}

	// One game of the highscore table's file.
	std::string Game(int p_kittens, int p_best)
	{
		return ".best_kittens=\"" + std::to_string(p_best) + "\"\n.kittens=\"" + std::to_string(p_kittens)
			+ "\"\n.ice=\"0\"\n.frozen_kittens=\"0\"\n.lines=\"0\"\n.start_level=\"0\"\n.end_level=\"0\"\n.name=\"Tabby\"\n\n";
	}

	class brindlePlayerStatusTest : public ::testing::Test
	{
	protected:
		// The status over a playfield of the board's size, with the level
		// list and the highscore table (no file when empty) given.
		brindlePlayerStatus& Start(const BoardPicture& p_board, const std::string& p_levels = THREE_LEVELS,
			const std::string& p_table = "")
		{
			Release();
			m_preferences.reset(new TempFolder);
			m_world.reset(new GameplayWorld(p_levels));
			m_world->Build(p_board);
			const WorkingFolder& folder = m_world->Folder();
			HighscoreResources() = folder.Folder().Path();
			HighscorePreferences() = m_preferences->Path();
			if (!p_table.empty())
				m_preferences->Write(brindle2Highscores::FileName(), p_table);
			WriteColourFont(folder.Folder());
			for (const char* data : { "player_status_bubble.txt", "_big_kitten", "_big_kitten_shadow", "button.txt",
				"highscores.txt", "highscores_bubble.txt", "highscores_buttons.txt" })
				folder.LinkData(data);
			m_font.reset(new zelplayTiledBackground("font.txt", 1, 1, &Errors()));
			m_kitten.reset(new zelplaySprite("_big_kitten/big_kitten_sprite.txt", &Errors()));
			m_shadow.reset(new zelplaySprite("_big_kitten_shadow/big_kitten_shadow_sprite.txt", &Errors()));
			// As many levels as the game has: the table's file refuses a single level.
			m_highscores.reset(new brindle2Highscores(m_font.get(), m_kitten.get(), m_shadow.get(), GAME_LEVELS, NULL, FOLDERS));
			m_status.reset(new brindlePlayerStatus(m_font.get(), &m_world->Difficulty(), &m_world->Eliminations(),
				&m_world->Playfield(), m_highscores.get()));
			m_status->BottomLeftX(STATUS_X);
			m_status->BottomLeftY(STATUS_Y);
			return *m_status;
		}

		void TearDown() override
		{
			Release();
		}

		// Children before their parents, the working folder last.
		void Release()
		{
			m_status.reset();
			m_highscores.reset();
			m_shadow.reset();
			m_kitten.reset();
			m_font.reset();
			m_world.reset();
			m_preferences.reset();
		}

		// Frames of the play screen until the playfield is idle again: the
		// playfield's Update, then the status's. Returns the busy frames.
		int Resolve()
		{
			for (int frame = 0; frame < 1000; ++frame)
			{
				const bool busy = m_world->Playfield().Update(ONE_ROW);
				m_status->Update(ONE_ROW);
				if (!busy)
					return frame;
				m_world->Playfield().Render(ONE_ROW);
			}
			ADD_FAILURE() << "the playfield is still busy";
			return -1;
		}

		// A new landing on the idle playfield, resolved.
		void Land(const BoardPicture& p_board)
		{
			Draw(m_world->Playfield(), p_board);
			Resolve();
		}

		std::vector<std::string> Shown() const
		{
			TestWindow::Clear();
			m_status->Render();
			return ScreenLines(STATUS_X, STATUS_Y + STATUS_LINES * SCREEN_GLYPH_HEIGHT, STATUS_COLUMNS, STATUS_LINES);
		}

		zelStringQueue& Errors() { return m_world->Errors(); }

		std::unique_ptr<TempFolder> m_preferences;
		std::unique_ptr<GameplayWorld> m_world;
		std::unique_ptr<zelplayTiledBackground> m_font;
		std::unique_ptr<zelplaySprite> m_kitten;
		std::unique_ptr<zelplaySprite> m_shadow;
		std::unique_ptr<brindle2Highscores> m_highscores;
		std::unique_ptr<brindlePlayerStatus> m_status;
	};
}

TEST_F(brindlePlayerStatusTest, ANewGameShowsItsLevelAndNoRank)
{
	brindlePlayerStatus& status = Start(FIVE);
	EXPECT_EQ(Lines("0", "0", "0 (5)", "..."), Shown());
	EXPECT_EQ(STATUS_X, status.BottomLeftX());
	EXPECT_EQ(STATUS_Y, status.BottomLeftY());
	EXPECT_TRUE(RecordedLines(Errors()).empty());
}

TEST_F(brindlePlayerStatusTest, AResolutionIsCountedOnceWhenThePlayfieldTurnsIdle)
{
	brindlePlayerStatus& status = Start(MELT_AND_SIX);
	// Busy: nothing is counted yet.
	EXPECT_TRUE(m_world->Playfield().Update(ONE_ROW));
	status.Update(ONE_ROW);
	EXPECT_EQ(0, status.Rescued());
	EXPECT_GT(Resolve(), 1);
	EXPECT_EQ(6, status.Rescued());
	EXPECT_EQ(6, status.BestRescue());
	EXPECT_EQ(4, status.Ice());
	EXPECT_EQ(6, status.FrozenKittens());
	EXPECT_EQ(1, status.Lines());
	EXPECT_EQ(nullptr, m_world->Eliminations().First());
	EXPECT_EQ(1, m_world->Difficulty().Level());
	EXPECT_EQ(Lines("6", "6", "1 (7)", "1st"), Shown());
	// Idle frames after it count nothing more.
	for (int frame = 0; frame < 3; ++frame)
	{
		m_world->Playfield().Update(ONE_ROW);
		status.Update(ONE_ROW);
	}
	EXPECT_EQ(6, status.Rescued());
	EXPECT_EQ(1, status.Lines());
}

// A game saved part-way through a resolution: the playfield ends it at once,
// and its eliminations are counted at once, whether or not a frame saw the
// playfield busy; an idle playfield leaves nothing to count.
TEST_F(brindlePlayerStatusTest, AResolutionFinishedAtOnceIsCountedAtOnce)
{
	const int framesSeen[] = { 0, 2 };
	for (int frames : framesSeen)
	{
		SCOPED_TRACE(frames);
		brindlePlayerStatus& status = Start(MELT_AND_SIX);
		for (int frame = 0; frame < frames; ++frame)
		{
			m_world->Playfield().Update(ONE_ROW);
			status.Update(ONE_ROW);
		}
		m_world->Playfield().Settle();
		status.CountResolution();
		EXPECT_EQ(6, status.Rescued());
		EXPECT_EQ(4, status.Ice());
		EXPECT_EQ(1, status.Lines());
		EXPECT_EQ(nullptr, m_world->Eliminations().First());
		EXPECT_EQ(Lines("6", "6", "1 (7)", "1st"), Shown());
		// Counted once: the frames after it find nothing more.
		Resolve();
		EXPECT_EQ(6, status.Rescued());
	}
	brindlePlayerStatus& status = Start({ ALL_EMPTY });
	status.CountResolution();
	EXPECT_EQ(0, status.Lines());
	EXPECT_EQ(5, m_world->Difficulty().KittensToNextLevel());
}

// A resumed game's totals show at once, with the level set before them.
TEST_F(brindlePlayerStatusTest, TheTotalsOfAResumedGameShowAtOnce)
{
	brindlePlayerStatus& status = Start({ ALL_EMPTY });
	m_world->Difficulty().SetLevel(1);
	m_world->Difficulty().KittensToNextLevel(3);
	status.Totals(9, 14, 40, 6, 300);
	EXPECT_EQ(9, status.BestRescue());
	EXPECT_EQ(14, status.Rescued());
	EXPECT_EQ(40, status.Ice());
	EXPECT_EQ(6, status.FrozenKittens());
	EXPECT_EQ(300, status.Lines());
	EXPECT_EQ(Lines("14", "9", "1 (3)", "1st"), Shown());
}

TEST_F(brindlePlayerStatusTest, TwoGroupsOfOneResolutionReachTheLevelsAtOnce)
{
	brindlePlayerStatus& status = Start(FIVE_AND_SEVEN);
	Resolve();
	EXPECT_EQ(12, status.Rescued());
	EXPECT_EQ(7, status.BestRescue());
	EXPECT_EQ(0, status.Lines());
	// Twelve at once raise the level one step, the surplus lost; in two
	// reports of 5 and 7 they would have reached level 2.
	EXPECT_EQ(1, m_world->Difficulty().Level());
	EXPECT_EQ(7, m_world->Difficulty().KittensToNextLevel());
	EXPECT_EQ(Lines("12", "7", "1 (7)", "1st"), Shown());
}

TEST_F(brindlePlayerStatusTest, TheRankShowsOnceTheGameBeatsTheTablesLastEntry)
{
	std::string table;
	for (int kittens = 100; kittens >= 20; kittens -= 10)
		table += Game(kittens, 5);
	table += Game(10, 5);
	brindlePlayerStatus& status = Start(FIVE, THREE_LEVELS, table);
	struct Step
	{
		BoardPicture landing;
		std::vector<std::string> shown;
	};
	const Step steps[] =
	{
		{ FIVE, Lines("5", "5", "1 (7)", "...") },
		// Level with the last entry is not above it.
		{ FIVE, Lines("10", "5", "1 (2)", "...") },
		{ FIVE, Lines("15", "5", "2 (~)", "10th") },
		{ { "KKKKKKK..." }, Lines("22", "7", "2 (~)", "9th") },
	};
	Resolve();
	EXPECT_EQ(steps[0].shown, Shown());
	for (size_t i = 1; i < sizeof steps / sizeof steps[0]; ++i)
	{
		SCOPED_TRACE(i);
		Land(steps[i].landing);
		EXPECT_EQ(steps[i].shown, Shown());
	}
	// A new game starts from nothing again.
	status.Reset();
	EXPECT_EQ(0, status.Rescued());
	EXPECT_EQ(0, status.BestRescue());
	EXPECT_EQ(Lines("0", "0", "2 (~)", "..."), Shown());
}

TEST_F(brindlePlayerStatusTest, EachPlaceHasItsSuffix)
{
	struct Case
	{
		std::string table;
		std::string rank;
	};
	// A game of 12 kittens, the best 7 of them at once.
	const Case cases[] =
	{
		{ "", "1st" },
		{ Game(20, 5), "2nd" },
		{ Game(20, 5) + Game(12, 8), "3rd" },
		{ Game(20, 5) + Game(12, 8) + Game(12, 7), "4th" },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.rank);
		Start(FIVE_AND_SEVEN, THREE_LEVELS, c.table);
		Resolve();
		EXPECT_EQ(Line("Rank", c.rank), Shown()[3]);
	}
}

TEST_F(brindlePlayerStatusTest, AResolutionWithoutKittensAddsItsTotalsOnly)
{
	brindlePlayerStatus& status = Start({ "IIIIIIIIII", "IIIIIFIIII" });
	const std::vector<std::string> before = Shown();
	Resolve();
	EXPECT_EQ(19, status.Ice());
	EXPECT_EQ(1, status.FrozenKittens());
	EXPECT_EQ(2, status.Lines());
	EXPECT_EQ(0, status.Rescued());
	EXPECT_EQ(before, Shown());
}

// Lines are kept in 16 bits, as the highscore table keeps them.
TEST_F(brindlePlayerStatusTest, ALongGameCountsMoreThan255Lines)
{
	brindlePlayerStatus& status = Start({ ALL_EMPTY });
	for (int line = 0; line < 300; ++line)
		Land({ "IIIIIIIIII" });
	EXPECT_EQ(300, status.Lines());
	EXPECT_EQ(3000, status.Ice());
}

TEST_F(brindlePlayerStatusTest, TotalsStopAtTheirLargestValue)
{
	brindlePlayerStatus& status = Start({ ALL_EMPTY });
	// 258 resolutions of 255 kittens each: more than 16 bits hold.
	for (int resolution = 0; resolution < 258; ++resolution)
	{
		m_world->Eliminations().NewElimination(brindleBLOCK_TYPE__KITTEN, 255);
		Land({ "IIIIIIIIII" });
	}
	EXPECT_EQ(65535, status.Rescued());
	EXPECT_EQ(255, status.BestRescue());
	EXPECT_EQ(Line("Rescued", "65535"), Shown()[0]);
}

TEST_F(brindlePlayerStatusTest, AtTheLastLevelTheKittensStillNeededReadInfinity)
{
	brindlePlayerStatus& status = Start(FIVE, LevelListing(0.024, 0, 0.024, 0, 0));
	EXPECT_EQ(Lines("0", "0", "0 (~)", "..."), Shown());
	Resolve();
	EXPECT_EQ(5, status.Rescued());
	EXPECT_EQ(Lines("5", "5", "0 (~)", "1st"), Shown());
}

TEST_F(brindlePlayerStatusTest, MissingArgumentsAreRefused)
{
	Start(FIVE);
	zelplayTiledBackground* font = m_font.get();
	brindle2Difficulty* difficulty = &m_world->Difficulty();
	brindle2Eliminations* eliminations = &m_world->Eliminations();
	brindlePlayfield* playfield = &m_world->Playfield();
	brindle2Highscores* highscores = m_highscores.get();
	struct Case
	{
		zelplayTiledBackground* font;
		brindle2Difficulty* difficulty;
		brindle2Eliminations* eliminations;
		brindlePlayfield* playfield;
		brindle2Highscores* highscores;
		const char* message;
	};
	const Case cases[] =
	{
		{ NULL, difficulty, eliminations, playfield, highscores, brindlePLAYER_STATUS_ERROR__NULL_PARENT_TILED_BACKGROUND },
		{ font, NULL, eliminations, playfield, highscores, brindlePLAYER_STATUS_ERROR__NULL_DIFFICULTY },
		{ font, difficulty, NULL, playfield, highscores, brindlePLAYER_STATUS_ERROR__NULL_ELIMINATIONS },
		{ font, difficulty, eliminations, NULL, highscores, brindlePLAYER_STATUS_ERROR__NULL_PLAYFIELD },
		{ font, difficulty, eliminations, playfield, NULL, brindlePLAYER_STATUS_ERROR__NULL_HIGHSCORES },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.message);
		RecordedLines(Errors());
		EXPECT_EQ(c.message, Thrown([&] { brindlePlayerStatus status(c.font, c.difficulty, c.eliminations, c.playfield, c.highscores); }));
		EXPECT_EQ(std::vector<std::string>{ c.message }, NewlyRecordedLines(Errors()));
	}
}

TEST_F(brindlePlayerStatusTest, WithoutItsBubbleTheStatusIsRefused)
{
	Start(FIVE);
	unlink("player_status_bubble.txt");
	RecordedLines(Errors());
	EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] {
		brindlePlayerStatus status(m_font.get(), &m_world->Difficulty(), &m_world->Eliminations(), &m_world->Playfield(), m_highscores.get()); }));
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, "player_status_bubble.txt") },
		NewlyRecordedLines(Errors()));
}
