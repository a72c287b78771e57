// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestSupport.h"

#include "brindle2Buttons.h"
#include "brindle2HowToPlay.h"
#include "brindleGame.h"

#include <memory>
#include <unistd.h>

namespace
{
	// The bubble at (40, 100), the kitten 300 right of it.
	const std::vector<std::pair<std::string, std::string>> DEFINITION = { { "x", "40" }, { "y", "100" },
		{ "kitten_x_off", "300" }, { "kitten_y_off", "0" }, { "kitten_shadow_x_off", "8" },
		{ "kitten_shadow_y_off", "-6" }, { "text", "Ab&ncd\nef" } };
	// Must match the bubble's "x" in DEFINITION, since every expected position in the tests is
	// offset from it.
	const int X = 40;
	const int Y = 100;

	// Playfield tiles of one colour each: ice, frozen kitten, kitten.
	const int TILE = 24;
	// Row order matters: BlockAt maps row 0, 1 and 2 to "i", "f" and "k", and SetUp writes
	// tileN.png from row N.
	const unsigned char COLOURS[3][3] = { { 200, 220, 250 }, { 100, 150, 200 }, { 230, 140, 40 } };

	// Builds one pictures listing with an x, a y and a block string. The trailing newline lets
	// several calls be concatenated into one file, as the seventeen-picture case does.
	std::string Picture(int p_x, int p_y, const std::string& p_blocks)
	{
		return Listing({ { "x", std::to_string(p_x) }, { "y", std::to_string(p_y) }, { "blocks", p_blocks } }) + "\n";
	}

	class brindle2HowToPlayTest : public DialogTest
	{
	protected:
		// Each fixture file is built from its own helper. The three playfield tiles become plain
		// pictures of TILE x TILE pixels in their COLOURS, so a rendered block can later be told
		// apart by colour alone.
		void SetUp() override
		{
			DialogTest::SetUp();
			std::string tiles;
			for (int tile = 0; tile < 3; ++tile)
			{
				const std::string name = "tile" + std::to_string(tile) + ".png";
				ASSERT_TRUE(WritePlainPicture(m_folder.Folder().File(name), TILE, TILE, COLOURS[tile][0], COLOURS[tile][1],
					COLOURS[tile][2]));
				// Labels tile0 to tile2 follow COLOURS' row order, which is the order BlockAt
				// tests them in.
				tiles += Listing({ { "label", "tile" + std::to_string(tile) }, { "path", name }, { "type", "ui8888" },
					{ "filtering", "nearest" } }) + "\n";
			}
			Write("tiles.txt", tiles);
			Write("how_to_play.txt", Listing(DEFINITION));
			Write("how_to_play_bubble.txt", Bubble(0, 0));
			Write("how_to_play_buttons.txt", Buttons({ { "300", "200", "mTitle", "Back" } }));
			// The picture sits 100 right of the bubble. The first block row ends up one tile above
			// the second, and the short second row ".k" leaves its third cell empty, which the
			// first test reads back as "if..k.".
			Write("how_to_play_pictures.txt", Picture(100, 0, "if./.k"));
			// The tiles and both sprites are created after every file is written, and are handed
			// to each brindle2HowToPlay the tests build.
			m_tiles = new zelplayTiledBackground("tiles.txt", 1, 1, &m_errors);
			m_kitten = new zelplaySprite("_big_kitten/big_kitten_sprite.txt", &m_errors);
			m_shadow = new zelplaySprite("_big_kitten_shadow/big_kitten_shadow_sprite.txt", &m_errors);
		}

		// Deletes in reverse order of creation. Each delete runs inside Thrown, so a destructor
		// that refuses because a child was left behind fails the test instead of aborting it.
		void TearDown() override
		{
			EXPECT_EQ(nullptr, Thrown([&] { delete m_shadow; }));
			EXPECT_EQ(nullptr, Thrown([&] { delete m_kitten; }));
			EXPECT_EQ(nullptr, Thrown([&] { delete m_tiles; }));
			DialogTest::TearDown();
		}

		// The block whose colour the pixel shows: "i", "f", "k", or "." for none.
		static std::string BlockAt(int p_x, int p_y)
		{
			// The first colour within the tolerance wins. Text, the bubble and the background
			// match none and give ".".
			for (int tile = 0; tile < 3; ++tile)
				if (TestWindow::PixelIs(p_x, p_y, COLOURS[tile][0], COLOURS[tile][1], COLOURS[tile][2], 2))
					return std::string(1, "ifk"[tile]);
			return ".";
		}

		zelplayTiledBackground* m_tiles = NULL;
		zelplaySprite* m_kitten = NULL;
		zelplaySprite* m_shadow = NULL;
	};
}

TEST_F(brindle2HowToPlayTest, TheTextItsPicturesAndItsButtonStandWhereTheFilesSay)
{
	// With no other setup, every argument is non-null and every file is intact, so construction
	// must succeed.
	brindle2HowToPlay howToPlay(m_font, m_tiles, m_kitten, m_shadow, &m_errors);
	// The file's own line break starts a new line, as "&n" does.
	EXPECT_EQ((std::vector<std::string>{ "Ab", "cd", "ef", "" }),
		ScreenAfter([&] { howToPlay.Render(); }, X, Y + 3 * SCREEN_GLYPH_HEIGHT, 3, 4));
	// The picture at (140, 100): two rows of three blocks, the top row first.
	std::string blocks;
	// Samples the centre of each tile. For example, row 0, column 2 is read at (40 + 100 + 48 +
	// 12, 100 + 24 + 12) = (200, 136).
	for (int row = 0; row < 2; ++row)
		for (int column = 0; column < 3; ++column)
			blocks += BlockAt(X + 100 + column * TILE + TILE / 2, Y + (1 - row) * TILE + TILE / 2);
	EXPECT_EQ("if..k.", blocks);

	// The button file places the button at (300, 200) from the bubble, so (344, 304) is inside it.
	// X + 280 is 20 pixels left of the button's x and hits nothing.
	EXPECT_EQ(SCREEN_TITLE, howToPlay.Click(X + 304, Y + 204));
	EXPECT_EQ(SCREEN_NONE, howToPlay.Click(X + 280, Y + 204));
	// MouseMotion reports true only when the pointer lands on a button. The bubble's own corner
	// gives false.
	EXPECT_TRUE(howToPlay.MouseMotion(X + 304, Y + 204));
	EXPECT_FALSE(howToPlay.MouseMotion(X, Y));
	// The keys: its one button, whichever way they move.
	howToPlay.ResetButtons();
	howToPlay.MoveHighlight(brindleHIGHLIGHT_MOVE__DOWN);
	// The button's "mTitle" message becomes SCREEN_TITLE, as the mouse click above also shows.
	EXPECT_EQ(SCREEN_TITLE, howToPlay.PressHighlighted());
	// The kitten 300 right of the bubble, its shadow 8 right and 6 down of it.
	EXPECT_EQ((std::vector<Point>{ { 348, 94 }, { 340, 100 } }), QuadCorners(Capture([&] { howToPlay.Render(); }), BIG_KITTEN_QUAD_WIDTH, BIG_KITTEN_QUAD_HEIGHT));
	ExpectTheDrawingStateRestored();
	// Any recorded line, even without a throw, would mean a resource went missing.
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2HowToPlayTest, AFailedConstructionLeavesNothingBehind)
{
	std::string seventeen;
	// Seventeen one-block pictures stacked a tile apart, one over the limit that the sixteen below
	// stay within.
	for (int picture = 0; picture < 17; ++picture)
		seventeen += Picture(0, picture * TILE, "k");
	// nullArgument 1 to 4 picks which constructor argument is passed as NULL (font, tiles, kitten,
	// shadow), and 0 passes all four.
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
		{ "no font", [] {}, brindle2HOW_TO_PLAY_ERROR__NULL_PARENT, { brindle2HOW_TO_PLAY_ERROR__NULL_PARENT }, 1 },
		{ "no tiles", [] {}, brindle2HOW_TO_PLAY_ERROR__NULL_PICTURE_PARENT, { brindle2HOW_TO_PLAY_ERROR__NULL_PICTURE_PARENT }, 2 },
		{ "no kitten", [] {}, brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN, { brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN }, 3 },
		{ "no shadow", [] {}, brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN_SHADOW, { brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN_SHADOW }, 4 },
		{ "no definition", [] { unlink("how_to_play.txt"); }, brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_DEFINITION,
			{ Quoted(brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_DEFINITION, "how_to_play.txt") }, 0 },
		{ "a definition without members", [&] { Write("how_to_play.txt", "none"); },
			brindle2HOW_TO_PLAY_ERROR__INCOMPLETE_DEFINITION,
			{ Quoted(brindle2HOW_TO_PLAY_ERROR__INCOMPLETE_DEFINITION, "how_to_play.txt") }, 0 },
		// The bubble and the buttons are made by then.
		{ "no pictures", [] { unlink("how_to_play_pictures.txt"); }, brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_PICTURES,
			{ Quoted(brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_PICTURES, "how_to_play_pictures.txt") }, 0 },
		// And so are the pictures before it.
		{ "a block that is none", [&] { Write("how_to_play_pictures.txt", Picture(0, 0, "ifk") + Picture(0, 30, "kx")); },
			brindle2HOW_TO_PLAY_ERROR__UNKNOWN_BLOCK,
			{ Quoted(brindle2HOW_TO_PLAY_ERROR__UNKNOWN_BLOCK, "how_to_play_pictures.txt") }, 0 },
		{ "seventeen pictures", [&] { Write("how_to_play_pictures.txt", seventeen); }, brindle2HOW_TO_PLAY_ERROR__TOO_MANY_PICTURES,
			{ Quoted(brindle2HOW_TO_PLAY_ERROR__TOO_MANY_PICTURES, "how_to_play_pictures.txt") }, 0 },
		{ "no buttons", [] { unlink("how_to_play_buttons.txt"); }, brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST,
			{ Quoted(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST, "how_to_play_buttons.txt") }, 0 },
	};
	// The intact files are kept so each case starts from them, whatever the case before deleted or
	// overwrote.
	const std::string definition = ReadFile(m_folder.Folder().File("how_to_play.txt"));
	const std::string buttons = ReadFile(m_folder.Folder().File("how_to_play_buttons.txt"));
	const std::string pictures = ReadFile(m_folder.Folder().File("how_to_play_pictures.txt"));
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Write("how_to_play.txt", definition);
		Write("how_to_play_buttons.txt", buttons);
		Write("how_to_play_pictures.txt", pictures);
		c.prepare();
		// A fresh queue per case, so only that case's lines are compared.
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] {
			// Built inside the lambda, so a construction that wrongly succeeds is destroyed at
			// once and leaves no child for TearDown to find.
			brindle2HowToPlay howToPlay(c.nullArgument == 1 ? NULL : m_font, c.nullArgument == 2 ? NULL : m_tiles,
				c.nullArgument == 3 ? NULL : m_kitten, c.nullArgument == 4 ? NULL : m_shadow, &errors);
		}));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}
	// 16 pictures are taken.
	std::string sixteen;
	for (int picture = 0; picture < 16; ++picture)
		sixteen += Picture(0, picture * TILE, "k");
	// The loop's last case deleted the buttons file, so it has to be written back. The definition
	// is still intact from that iteration's restore.
	Write("how_to_play_buttons.txt", buttons);
	Write("how_to_play_pictures.txt", sixteen);
	EXPECT_EQ(nullptr, Thrown([&] { brindle2HowToPlay howToPlay(m_font, m_tiles, m_kitten, m_shadow, &m_errors); }));
	// TearDown finds no child of the font, the tiles or the sprites left.
}
