// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighscoreFolders.h"
#include "ScreenText.h"

#include "Failures.h"
#include "brindle2Buttons.h"
#include "brindle2Highscores.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// Fifteen levels, as the game has.
	const unsigned char LEVELS = 15;
	// The table's file in the preferences folder; a kept copy of a file not read to its end takes
	// this name plus a suffix, ".damaged" first, then ".damaged.1", ".damaged.2" and so on.
	const std::string FILE_NAME = "org.brindlekittens.brindle.highscores";

	// The table as the game places it.
	const int TABLE_X = 56;
	// The bottom of the table; Shown reads the screen upward from here.
	const int TABLE_Y = 36;
	// The widest row: Row puts the levels at column 37, and "14 - 14" is seven wide, so 37 + 7 =
	// 44.
	const int TABLE_COLUMNS = 44;
	// A heading, then for each of the ten places a blank line and a row: 1 + 10 * 2 = 21.
	const int TABLE_LINES = 21;

	// Plain ints, so a test can list values too large for a record's fields, such as 70000
	// kittens; RecordOf narrows them to the record's types.
	struct Game
	{
		int best;
		int kittens;
		int ice;
		int frozen;
		int lines;
		int start;
		int end;
		std::string name;
	};

	// One game as the table file lists it.
	std::string ListingOf(const Game& p_game)
	{
		// Eight quoted members in a fixed order and a blank line after them: the form Save writes,
		// as SaveWritesEightLinesAndAnEmptyOnePerGame checks byte for byte.
		return ".best_kittens=\"" + std::to_string(p_game.best) + "\"\n.kittens=\"" + std::to_string(p_game.kittens)
			+ "\"\n.ice=\"" + std::to_string(p_game.ice) + "\"\n.frozen_kittens=\"" + std::to_string(p_game.frozen)
			+ "\"\n.lines=\"" + std::to_string(p_game.lines) + "\"\n.start_level=\"" + std::to_string(p_game.start)
			+ "\"\n.end_level=\"" + std::to_string(p_game.end) + "\"\n.name=\"" + p_game.name + "\"\n\n";
	}

	// The line of a save that kept the file read as "<file><p_suffix>".
	std::string KeptLine(const std::string& p_suffix)
	{
		// With ".damaged" this is the message followed by the file's name and then that name with
		// ".damaged" after it, each in quotes.
		return std::string(brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT) + " (\"" + FILE_NAME + "\"; \"" + FILE_NAME + p_suffix + "\")";
	}

	// Listings in the order given; nothing sorts them, so a test can hand the table its games out
	// of order.
	std::string ListingsOf(const std::vector<Game>& p_games)
	{
		std::string text;
		for (const Game& game : p_games)
			text += ListingOf(game);
		return text;
	}

	brindle2Highscore_struct RecordOf(const Game& p_game)
	{
		// A record as InsertHighscore takes it.
		brindle2Highscore_struct record;
		// Zeroed first, so the name bytes past the copied text and any padding hold no leftovers
		// when two records are compared with memcmp.
		memset(&record, 0, sizeof record);
		record.best_kittens = static_cast<unsigned char>(p_game.best);
		record.kittens = static_cast<unsigned short>(p_game.kittens);
		record.ice = static_cast<unsigned short>(p_game.ice);
		record.frozen_kittens = static_cast<unsigned short>(p_game.frozen);
		record.lines = static_cast<unsigned short>(p_game.lines);
		record.start_level = static_cast<unsigned char>(p_game.start);
		record.end_level = static_cast<unsigned char>(p_game.end);
		// Copies at most one byte less than the field; the last byte stays zero from the memset,
		// so the name is always terminated and a longer one is cut.
		strncpy(record.name, p_game.name.c_str(), sizeof record.name - 1);
		// A taken place; the empty places of a first run read in_use false.
		record.in_use = 1;
		return record;
	}

	// A game from a few totals; the rest follow from them.
	Game GameOf(const std::string& p_name, int p_kittens, int p_best)
	{
		return { p_best, p_kittens, p_kittens * 3, p_kittens / 2, p_kittens / 4, 0, p_kittens / 10, p_name };
	}

	// A line of the table as it reads on the screen.
	std::string Row(const std::string& p_name, const std::string& p_kittens, const std::string& p_best, const std::string& p_levels)
	{
		// Each column starts at a fixed place: the name runs to 17, the kittens to 25, the best
		// chain to 37, then the levels; resize pads with spaces and would also cut a longer text.
		std::string row = p_name;
		row.resize(17, ' ');
		row += p_kittens;
		row.resize(25, ' ');
		row += p_best;
		row.resize(37, ' ');
		return row + p_levels;
	}

	// Each test builds its table from a working folder of look and layout files and a temporary
	// preferences folder for the table file.
	class brindle2HighscoresTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			TestWindow::Clear();
			// The look and layout are read from the resources folder and the table file from the
			// preferences folder.
			HighscoreResources() = m_folder.Folder().Path();
			HighscorePreferences() = m_preferences.Path();
			WriteColourFont(m_folder.Folder());
			// The kitten, its shadow and the buttons' look are linked in; only the two layouts
			// below are written here.
			for (const char* data : { "_big_kitten", "_big_kitten_shadow", "button.txt", "highscores_bubble.txt" })
				m_folder.LinkData(data);
			// The kitten 360 pixels right of the table and 10 up, its shadow 8 right and 6 down of it.
			m_folder.Folder().Write("highscores.txt", Listing({ { "x_off", "360" }, { "y_off", "10" },
				{ "shadow_x_off", "8" }, { "shadow_y_off", "-6" } }));
			// Two buttons right of the table.
			m_folder.Folder().Write("highscores_buttons.txt",
				Listing({ { "x", "420" }, { "y", "300" }, { "message", "mPlay" }, { "message_string", "Play" } }) + "\n"
				+ Listing({ { "x", "420" }, { "y", "250" }, { "message", "mTitle" }, { "message_string", "Title" } }));
			// The font and both sprites record into m_errors; each test hands them to the table as
			// its parents.
			m_font = new zelplayTiledBackground("font.txt", 1, 1, &m_errors);
			m_kitten = new zelplaySprite("_big_kitten/big_kitten_sprite.txt", &m_errors);
			m_shadow = new zelplaySprite("_big_kitten_shadow/big_kitten_shadow_sprite.txt", &m_errors);
		}

		void TearDown() override
		{
			// Each refuses while a child made by the table is left.
			EXPECT_EQ(nullptr, Thrown([&] { delete m_shadow; }));
			EXPECT_EQ(nullptr, Thrown([&] { delete m_kitten; }));
			// Deleted last, after both sprites.
			EXPECT_EQ(nullptr, Thrown([&] { delete m_font; }));
		}

		// The table reads its file when it is built, so a test writes the file first.
		void Table(const std::string& p_text) const { m_preferences.Write(FILE_NAME, p_text); }
		std::string TablePath() const { return m_preferences.File(FILE_NAME); }

		// The table's screen lines from the top: the heading at 0, place k at 2k + 2, and a blank
		// line before each place; so the first place is at 2 and the tenth at 20.
		std::vector<std::string> Shown(brindle2Highscores& p_highscores) const
		{
			p_highscores.BottomLeftX(TABLE_X);
			p_highscores.BottomLeftY(TABLE_Y);
			// Cleared to black, so only what this Render draws is read back.
			TestWindow::Clear(0.0f, 0.0f, 0.0f);
			p_highscores.Render();
			return ScreenLines(TABLE_X, TABLE_Y + TABLE_LINES * SCREEN_GLYPH_HEIGHT, TABLE_COLUMNS, TABLE_LINES);
		}

		// The names of the table's first places, best first, "Anon" for an empty one.
		static std::vector<std::string> Names(const brindle2Highscores& p_highscores,
			unsigned char p_places = brindle2HIGHSCORES_NO_OF_HIGHSCORES)
		{
			// Names come from Highscore(i), whether the place is in use or not.
			std::vector<std::string> names;
			for (unsigned char i = 0; i < p_places; ++i)
				names.push_back(p_highscores.Highscore(i).name);
			return names;
		}

		// The working folder, where the look and layout files are written.
		WorkingFolder m_folder;
		// The preferences folder, which holds the table file and any kept copies.
		TempFolder m_preferences;
		zelStringQueue m_errors;
		zelplayTiledBackground* m_font = NULL;
		zelplaySprite* m_kitten = NULL;
		zelplaySprite* m_shadow = NULL;
	};

	// With no name the heading starts with 17 spaces.
	const std::string HEADING = Row("", "Rescued", "Best rescue", "Levels");
}

TEST_F(brindle2HighscoresTest, TheFirstRunShowsTenEmptyPlacesAndSavesOnlyTheGamesPlayedSince)
{
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	// With no file, two lines: the file could not be opened, and it held too few games.
	EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST, FILE_NAME),
		Quoted(brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES, FILE_NAME) }), RecordedLines(m_errors));
	// Ten empty places, each a blank line and an "Anon" row of zeros.
	std::vector<std::string> expected = { HEADING };
	for (int i = 0; i < 10; ++i)
	{
		expected.push_back("");
		expected.push_back(Row("Anon", "0", "0", "0 - 0"));
	}
	EXPECT_EQ(expected, Shown(highscores));
	// The look is read from the resources folder, where it leaves the working directory.
	char* here = getcwd(NULL, 0);
	EXPECT_EQ(HighscoreResources(), here);
	free(here);

	// Levels 3 to 5, shown as "3 - 5".
	const Game game = { 7, 12, 30, 4, 2, 3, 5, "Tabby" };
	const brindle2Highscore_struct record = RecordOf(game);
	highscores.InsertHighscore(&record);
	// The new game takes the first place; the second is still empty.
	EXPECT_EQ(Row("Tabby", "12", "7", "3 - 5"), Shown(highscores)[2]);
	EXPECT_EQ(Row("Anon", "0", "0", "0 - 0"), Shown(highscores)[4]);
	// Each Save in these tests follows ToPreferences.
	ToPreferences();
	highscores.Save();
	// Only the place in use is written; the nine empty ones leave nothing in the file.
	EXPECT_EQ(ListingOf(game), ReadFile(TablePath()));
	// The save adds no line to the two of the first run.
	EXPECT_EQ(2u, RecordedLines(m_errors).size());
}

TEST_F(brindle2HighscoresTest, ElevenListingsLoadTheFirstTen)
{
	// In no order, the eleventh the best of all.
	std::vector<Game> games;
	for (int i = 0; i < 10; ++i)
		games.push_back(GameOf("Game" + std::to_string(i), 10 + (i * 7) % 10, 5));
	// Ninety kittens would top the table, but only the first ten listings load.
	games.push_back(GameOf("Eleventh", 90, 9));
	Table(ListingsOf(games));

	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES, FILE_NAME) }, RecordedLines(m_errors));
	// Best first: Game7 with 19 down to Game0 with 10; "Eleventh" is not among them.
	EXPECT_EQ((std::vector<std::string>{ "Game7", "Game4", "Game1", "Game8", "Game5", "Game2", "Game9", "Game6", "Game3", "Game0" }),
		Names(highscores));
	// Game7 has 19 kittens, best chain 5 and levels 0 to 19 / 10 = 1.
	EXPECT_EQ(Row("Game7", "19", "5", "0 - 1"), Shown(highscores)[2]);
	EXPECT_EQ(Row("Game0", "10", "5", "0 - 1"), Shown(highscores)[20]);
}

// The reading stops at a wrong listing, but the games after it are the
// player's all the same: the first save keeps the file as it was, beside the
// new one, under a name of its own, and says so.
TEST_F(brindle2HighscoresTest, AWrongListingEndsTheReadingWithTheGamesBeforeIt)
{
	// Both games are sound; only the one between them is wrong.
	const Game good = { 6, 20, 1, 2, 3, 0, 1, "Good" };
	const Game later = { 6, 30, 1, 2, 3, 0, 1, "Later" };
	const auto inFile = [](const char* p_message) { return Quoted(p_message, FILE_NAME); };
	struct Case { Game wrong; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ { 9, 7, 0, 0, 0, 0, 0, "Chain" }, { brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS } },
		{ { 5, 9, 0, 0, 0, 4, 3, "Levels" }, { brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL } },
		{ { 5, 3, 0, 0, 0, 0, 0, "Few" }, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "kittens"), inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ { 4, 9, 0, 0, 0, 0, 0, "Small" },
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "best_kittens"), inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ { 5, 9, 0, 0, 0, 0, 15, "High" }, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "end_level"), inFile(zelHLL_ERROR__OUT_OF_RANGE) } },
		{ { 5, 9, 0, 0, 0, 0, 0, "Seventeen letters" },
			{ WithLabelAndString(zelHLL_ERROR__STRING_TOO_LONG, "name", "Seventeen letters"), inFile(zelHLL_ERROR__STRING_TOO_LONG) } },
	};
	for (const Case& c : cases)
	{
		// Each case is traced under the name of its wrong game.
		SCOPED_TRACE(c.wrong.name);
		const std::string original = ListingsOf({ good, c.wrong, later });
		Table(original);
		zelStringQueue errors;
		brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &errors, FOLDERS);
		std::vector<std::string> lines = c.lines;
		// Only one game loads, so every case ends with the too-few line.
		lines.push_back(inFile(brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES));
		EXPECT_EQ(lines, RecordedLines(errors));
		EXPECT_EQ("Good", Names(highscores)[0]);
		// The game after the wrong one is not read: the second place stays empty.
		EXPECT_EQ("Anon", Names(highscores)[1]);
		EXPECT_FALSE(highscores.Highscore(1).in_use);

		ToPreferences();
		highscores.Save();
		EXPECT_EQ(ListingOf(good), ReadFile(TablePath()));
		// The file as it was, all three listings, lies beside the new one.
		EXPECT_EQ(original, ReadFile(TablePath() + ".damaged"));
		EXPECT_EQ(KeptLine(".damaged"), NextRecordedLine(errors));
		// One line for the kept copy and no more.
		EXPECT_EQ("<no line>", NextRecordedLine(errors));
		// Saved over once, the file is the game's own again: no further copy.
		highscores.Save();
		// A second save neither copies the file again nor writes a second kept file.
		EXPECT_EQ((std::vector<std::string>{ FILE_NAME, FILE_NAME + ".damaged" }), FileNames(HighscorePreferences()));
		// Removed so the next case finds ".damaged" free; otherwise its copy would take
		// ".damaged.1".
		ASSERT_EQ(0, unlink((TablePath() + ".damaged").c_str()));
	}
}

// A damaged listing first in the file, ahead of ten good games, a cut file,
// too many listings: each save that follows such a reading keeps the file
// under the first free name, and an older copy is never overwritten.
TEST_F(brindle2HighscoresTest, EveryFileNotReadToItsEndIsKeptUnderANameOfItsOwn)
{
	std::vector<Game> ten;
	for (int i = 0; i < 10; ++i)
		ten.push_back(GameOf("Game" + std::to_string(i), 10 + i, 5));
	// 70000 kittens cannot load, so the reading stops before the ten good games.
	const std::string damagedFirst = ListingsOf({ GameOf("Greedy", 70000, 5) }) + ListingsOf(ten);
	const std::string tenGames = ListingsOf(ten);
	const std::string eleven = tenGames + ListingsOf({ GameOf("Eleventh", 90, 9) });
	// Twenty characters cut from the end of the last listing.
	const std::string cut = tenGames.substr(0, tenGames.size() - 20);
	const std::string texts[] = { damagedFirst, cut, eleven };
	// Nothing is removed between runs, so each run finds the names before it taken.
	const std::string suffixes[] = { ".damaged", ".damaged.1", ".damaged.2" };
	for (int run = 0; run < 3; ++run)
	{
		SCOPED_TRACE(suffixes[run]);
		Table(texts[run]);
		zelStringQueue errors;
		brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &errors, FOLDERS);
		ToPreferences();
		highscores.Save();
		for (int kept = 0; kept <= run; ++kept)
			EXPECT_EQ(texts[kept], ReadFile(TablePath() + suffixes[kept]));
		const std::vector<std::string> lines = RecordedLines(errors);
		// The kept line comes last, after the lines of the reading.
		EXPECT_EQ(KeptLine(suffixes[run]), lines.back());
	}
	// Ten good games and nothing wrong: nothing is kept.
	Table(tenGames);
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	ToPreferences();
	highscores.Save();
	// The table file and the three copies.
	EXPECT_EQ(4u, FileNames(HighscorePreferences()).size());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2HighscoresTest, GamesAreOrderedByKittensThenByTheBestChain)
{
	Table(ListingsOf({ GameOf("Twelve five", 12, 5), GameOf("Twenty", 20, 5), GameOf("Twelve six", 12, 6) }));
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	// Twenty kittens first; of the two with twelve, the best chain of 6 above the one of 5; the
	// fourth place is empty.
	EXPECT_EQ((std::vector<std::string>{ "Twenty", "Twelve six", "Twelve five", "Anon" }), Names(highscores, 4));

	// A tie goes below the game it ties.
	EXPECT_TRUE(highscores.IsHighscore(12, 6));
	// HighscorePosition is the place a game would take: a tie with "Twelve six" goes below it, at
	// 2; a best chain of 7 beats it, at 1; 21 kittens beat all, at 0; 5 kittens take the first
	// empty place, at 3.
	EXPECT_EQ(2, highscores.HighscorePosition(12, 6));
	EXPECT_EQ(1, highscores.HighscorePosition(12, 7));
	EXPECT_EQ(0, highscores.HighscorePosition(21, 5));
	EXPECT_EQ(3, highscores.HighscorePosition(5, 5));
	const brindle2Highscore_struct tie = RecordOf(GameOf("Tie", 12, 6));
	highscores.InsertHighscore(&tie);
	EXPECT_EQ((std::vector<std::string>{ "Twenty", "Twelve six", "Tie", "Twelve five", "Anon" }), Names(highscores, 5));
	EXPECT_EQ(Row("Tie", "12", "6", "0 - 1"), Shown(highscores)[6]);
	EXPECT_EQ(Row("Twelve five", "12", "5", "0 - 1"), Shown(highscores)[8]);
}

TEST_F(brindle2HighscoresTest, AGameOfNoKittensNeverEarnsAPlace)
{
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	// Past the lines of the first run.
	RecordedLines(m_errors);
	// Even against empty places, a game of no kittens is not high enough; one kitten is.
	EXPECT_FALSE(highscores.IsHighscore(0, 0));
	EXPECT_TRUE(highscores.IsHighscore(1, 0));
	// Each refusal throws its message and also records it.
	EXPECT_EQ(brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH, Thrown([&] { highscores.HighscorePosition(0, 0); }));
	const brindle2Highscore_struct none = RecordOf(GameOf("None", 0, 0));
	EXPECT_EQ(brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH, Thrown([&] { highscores.InsertHighscore(&none); }));
	EXPECT_EQ(brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE, Thrown([&] { highscores.InsertHighscore(NULL); }));
	EXPECT_EQ((std::vector<std::string>{ brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH, brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH,
		brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE }), NewlyRecordedLines(m_errors));
	// Nothing went into the table.
	EXPECT_FALSE(highscores.Highscore(0).in_use);
}

TEST_F(brindle2HighscoresTest, AFullTableDropsItsLastGame)
{
	std::vector<Game> games;
	for (int i = 0; i < 10; ++i)
		games.push_back(GameOf("Game" + std::to_string(i), 100 - i, 5));
	Table(ListingsOf(games));
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	EXPECT_TRUE(RecordedLines(m_errors).empty());
	// 91 kittens with a best chain of 5 only ties the last place, and a tie goes below; a best
	// chain of 6 beats it.
	EXPECT_FALSE(highscores.IsHighscore(91, 5));
	EXPECT_TRUE(highscores.IsHighscore(91, 6));
	// Cut to the longest name the file takes back.
	brindle2Highscore_struct record = RecordOf(GameOf("", 95, 5));
	strcpy(record.name, "Nineteen letters !");
	highscores.InsertHighscore(&record);
	// With 95 kittens and a best chain of 5 the new game ties Game5 and goes below it, at place 6;
	// Game9 falls off the end.
	EXPECT_EQ((std::vector<std::string>{ "Game0", "Game1", "Game2", "Game3", "Game4", "Game5", "Nineteen letters",
		"Game6", "Game7", "Game8" }), Names(highscores));
}

TEST_F(brindle2HighscoresTest, SaveWritesEightLinesAndAnEmptyOnePerGame)
{
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	const Game games[] = { { 5, 5, 0, 0, 0, 0, 0, "a" }, { 255, 65535, 65535, 65535, 65535, 14, 14, "Sixteen letters." },
		{ 9, 42, 120, 17, 8, 2, 6, "Mittens" } };
	for (const Game& game : games)
	{
		const brindle2Highscore_struct record = RecordOf(game);
		highscores.InsertHighscore(&record);
	}
	ToPreferences();
	// The file lists the games best first, whatever order they went in.
	highscores.Save();
	EXPECT_EQ(".best_kittens=\"255\"\n.kittens=\"65535\"\n.ice=\"65535\"\n.frozen_kittens=\"65535\"\n.lines=\"65535\"\n"
		".start_level=\"14\"\n.end_level=\"14\"\n.name=\"Sixteen letters.\"\n\n"
		".best_kittens=\"9\"\n.kittens=\"42\"\n.ice=\"120\"\n.frozen_kittens=\"17\"\n.lines=\"8\"\n"
		".start_level=\"2\"\n.end_level=\"6\"\n.name=\"Mittens\"\n\n"
		".best_kittens=\"5\"\n.kittens=\"5\"\n.ice=\"0\"\n.frozen_kittens=\"0\"\n.lines=\"0\"\n"
		".start_level=\"0\"\n.end_level=\"0\"\n.name=\"a\"\n\n", ReadFile(TablePath()));
	// The widest game fits the table.
	EXPECT_EQ(Row("Sixteen letters.", "65535", "255", "14 - 14"), Shown(highscores)[2]);

	// And reads back as it was.
	zelStringQueue errors;
	// A second table reads the file just saved.
	brindle2Highscores again(m_font, m_kitten, m_shadow, LEVELS, &errors, FOLDERS);
	EXPECT_EQ(Names(highscores), Names(again));
	// The best game reads back byte for byte.
	EXPECT_EQ(0, memcmp(&highscores.Highscore(0), &again.Highscore(0), sizeof(brindle2Highscore_struct)));
	// Three games are too few for a full table.
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES, FILE_NAME) }, RecordedLines(errors));
}

TEST_F(brindle2HighscoresTest, ASaveThatFailsLeavesTheOldFileWhole)
{
	const std::string old = ListingOf(GameOf("Old", 30, 6));
	struct Case { const char* name; bool readOnly; };
	const Case cases[] = { { "writes that fail part-way", false }, { "a read-only file", true } };
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Table(old);
		// Set each time, since the read-only case leaves the file read-only and the next Table
		// writes over it.
		ASSERT_EQ(0, chmod(TablePath().c_str(), c.readOnly ? 0444 : 0644));
		zelStringQueue errors;
		brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &errors, FOLDERS);
		const brindle2Highscore_struct record = RecordOf(GameOf("New", 40, 6));
		highscores.InsertHighscore(&record);
		ToPreferences();
		{
			// For the other case the writes themselves fail, under the limit held until the block
			// ends.
			std::optional<SmallFileLimit> limit;
			if (!c.readOnly)
				limit.emplace();
			highscores.Save();
		}
		// The old text is intact, and no other file is left beside it.
		EXPECT_EQ(old, ReadFile(TablePath()));
		EXPECT_EQ(std::vector<std::string>{ FILE_NAME }, FileNames(HighscorePreferences()));
		EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES, FILE_NAME),
			Quoted(brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE, FILE_NAME) }), RecordedLines(errors));
		// Made writable again, so the next case's Table can write over it.
		ASSERT_EQ(0, chmod(TablePath().c_str(), 0644));
	}
}

TEST_F(brindle2HighscoresTest, TheKittenAndTheButtonsStandBesideTheTable)
{
	brindle2Highscores highscores(m_font, m_kitten, m_shadow, LEVELS, &m_errors, FOLDERS);
	// At the window's left edge, so that the kitten's texture lies within the window.
	highscores.BottomLeftX(0);
	highscores.BottomLeftY(TABLE_Y);
	EXPECT_EQ(0, highscores.BottomLeftX());
	EXPECT_EQ(TABLE_Y, highscores.BottomLeftY());
	// The shadow first, then the kitten, each a picture of 160 x 200 on a texture of 256 x 256.
	const auto kittens = [&] { return QuadCorners(Capture([&] { highscores.Render(); }), BIG_KITTEN_QUAD_WIDTH, BIG_KITTEN_QUAD_HEIGHT); };
	// The shadow at 0 + 360 + 8 = 368 and 36 + 10 - 6 = 40, the kitten at 360 and 36 + 10 = 46.
	EXPECT_EQ((std::vector<Point>{ { 368, 40 }, { 360, 46 } }), kittens());
	// Play is listed at 420, 300, which is 420, 336 on the screen; 424, 340 lies within it.
	EXPECT_EQ(SCREEN_PLAY, highscores.Click(424, 340));
	// Title at 250 up, 286 on the screen.
	EXPECT_EQ(SCREEN_TITLE, highscores.Click(424, 290));
	// Left of both buttons.
	EXPECT_EQ(SCREEN_NONE, highscores.Click(300, 340));
	EXPECT_TRUE(highscores.MouseMotion(424, 340));
	EXPECT_FALSE(highscores.MouseMotion(300, 200));

	highscores.BottomLeftX(10);
	highscores.BottomLeftY(100);
	// Moved to 10, 100: the shadow at 378, 104 and the kitten at 370, 110.
	EXPECT_EQ((std::vector<Point>{ { 378, 104 }, { 370, 110 } }), kittens());
	EXPECT_EQ(SCREEN_PLAY, highscores.Click(434, 404));
	// The old place of Play no longer hits a button.
	EXPECT_EQ(SCREEN_NONE, highscores.Click(424, 340));
	ExpectTheDrawingStateRestored();

	// The keys: from Play, the first button, down to Title and round again;
	// Escape, which leaves the screen, is the game's.
	highscores.ResetButtons();
	// After ResetButtons the highlight is on Play.
	EXPECT_EQ(SCREEN_PLAY, highscores.PressHighlighted());
	highscores.MoveHighlight(brindleHIGHLIGHT_MOVE__DOWN);
	EXPECT_EQ(SCREEN_TITLE, highscores.PressHighlighted());
	highscores.MoveHighlight(brindleHIGHLIGHT_MOVE__DOWN);
	// Down from Title, the last button, wraps round to Play.
	EXPECT_EQ(SCREEN_PLAY, highscores.PressHighlighted());
	// The mouse off the buttons takes the highlight away; a key brings it back.
	highscores.MouseMotion(300, 200);
	// The press finds no highlight and only brings it back to Play.
	EXPECT_EQ(SCREEN_NONE, highscores.PressHighlighted());
	EXPECT_EQ(SCREEN_PLAY, highscores.PressHighlighted());
}

TEST_F(brindle2HighscoresTest, AFailedConstructionLeavesNothingBehind)
{
	// Copies each case may set to NULL; the fixture's own stay set, so TearDown deletes them.
	zelplayTiledBackground* font = m_font;
	zelplaySprite* kitten = m_kitten;
	zelplaySprite* shadow = m_shadow;
	const std::string folder = HighscoreResources();
	struct Case
	{
		const char* name;
		std::function<void()> prepare;
		const char* thrown;
		std::vector<std::string> lines;
	};
	const Case cases[] =
	{
		{ "no font", [&] { font = NULL; }, brindle2HIGHSCORES_ERROR__NULL_PARENT, { brindle2HIGHSCORES_ERROR__NULL_PARENT } },
		{ "no kitten", [&] { kitten = NULL; }, brindle2HIGHSCORES_ERROR__NULL_KITTEN, { brindle2HIGHSCORES_ERROR__NULL_KITTEN } },
		{ "no shadow", [&] { shadow = NULL; }, brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW,
			{ brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW } },
		// The layout is read before the arguments are looked at.
		{ "no layout", [&] { font = NULL; unlink("highscores.txt"); }, brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION, "highscores.txt") } },
		{ "a layout without members", [&] { m_folder.Folder().Write("highscores.txt", "none"); },
			brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION,
			{ Quoted(brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION, "highscores.txt") } },
		{ "a layout out of range", [&] { m_folder.Folder().Write("highscores.txt", Listing({ { "x_off", "-1" } })); },
			zelHLL_ERROR__OUT_OF_RANGE, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "x_off"), Quoted(zelHLL_ERROR__OUT_OF_RANGE, "highscores.txt") } },
		// The bubble is made by then, and must go again.
		{ "no buttons", [&] { unlink("highscores_buttons.txt"); }, brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, "highscores_buttons.txt") } },
	};
	// A full table, which records nothing.
	std::vector<Game> games;
	for (int i = 0; i < 10; ++i)
		games.push_back(GameOf("Game" + std::to_string(i), 100 - i, 5));
	Table(ListingsOf(games));
	// The layouts as written by SetUp, written back before each case since some cases remove or
	// replace them.
	const std::string layout = ReadFile(m_folder.Folder().File("highscores.txt"));
	const std::string buttons = ReadFile(m_folder.Folder().File("highscores_buttons.txt"));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		font = m_font;
		kitten = m_kitten;
		shadow = m_shadow;
		m_folder.Folder().Write("highscores.txt", layout);
		m_folder.Folder().Write("highscores_buttons.txt", buttons);
		// The cases remove and rewrite "highscores.txt" by a relative name, so the working
		// directory must be the resources folder before prepare runs.
		ToResources();
		c.prepare();
		zelStringQueue errors;
		// The table is built inside the lambda, so a construction that throws leaves no table
		// behind.
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2Highscores highscores(font, kitten, shadow, LEVELS, &errors, FOLDERS); }));
		// Each case records its own lines and nothing from the table file, which holds ten games.
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
	// TearDown finds no child of the font or the sprites left.
}
