// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTestSupport.h"

#include "FailingArrays.h"
#include "Failures.h"
#include "brindle2SpeechBubble.h"
#include "brindle2SpeechBubble__StringToTiledBackground.h"

#include "zelHighLevelList.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>

namespace
{
	typedef brindle2SpeechBubble__StringToTiledBackground Layout;
	typedef std::vector<std::pair<std::string, std::string>> Members;

	const char BUBBLE[] = "bubble.txt";

	// A bubble of 5 x 2 characters, 40 x 24 pixels: margin 10, three
	// segments per corner, no connector, no shadow. Optional members come
	// first: the break members end the listing.
	const Members PLAIN = { { "w", "5" }, { "h", "2" }, { "margin", "10" }, { "corner", "3" }, { "line", "2" },
		{ "connector", "none" }, { "fade", "100" } };
	const Members SHADOW = { { "xoff", "4" }, { "yoff", "-4" }, { "colour_r", "0.25" }, { "colour_g", "0.5" },
		{ "colour_b", "0.75" }, { "colour_a", "0.5" } };

	Members With(Members p_members, const Members& p_changes)
	{
		for (const auto& change : p_changes)
		{
			auto member = std::find_if(p_members.begin(), p_members.end(),
				[&](const std::pair<std::string, std::string>& p_member) { return p_member.first == change.first; });
			if (member != p_members.end())
				member->second = change.second;
			else
				p_members.insert(p_members.begin(), change);
		}
		return p_members;
	}

	Members Without(Members p_members, const std::string& p_label)
	{
		p_members.erase(std::remove_if(p_members.begin(), p_members.end(),
			[&](const std::pair<std::string, std::string>& p_member) { return p_member.first == p_label; }),
			p_members.end());
		return p_members;
	}

	class brindle2SpeechBubbleTest : public WidgetTest
	{
	protected:
		void Define(const Members& p_members) const
		{
			m_folder.Folder().Write(BUBBLE, Listing(p_members));
		}
	};

	// A layout's tiles, 24 x 6, like a bubble's but smaller.
	class LayoutTest : public brindle2SpeechBubbleTest
	{
	protected:
		void SetUp() override
		{
			brindle2SpeechBubbleTest::SetUp();
			m_tiles = new zelplayTiledBackground(m_font, 24, 6, &m_errors);
		}
		void TearDown() override
		{
			delete m_tiles;
			brindle2SpeechBubbleTest::TearDown();
		}

		zelplayTiledBackground* m_tiles = NULL;
	};
}

TEST_F(LayoutTest, TextIsLaidOutMeasuredAndWrittenIntoTheTiles)
{
	// A fixed size is given as the width or height; 0 means measured.
	struct Case { const char* text; int fixedWidth; int fixedHeight; int width; int height; std::vector<std::string> rows; };
	const Case cases[] =
	{
		{ "abcdefghijkl", 10, 0, 10, 2, { "abcdefghij", "kl" } },
		{ "ab&ncde", 0, 0, 3, 2, { "ab", "cde" } },
		// A new line that starts under the last character.
		{ "abc&Nde", 0, 0, 4, 2, { "abc", "  de" } },
		{ "&Nab", 0, 0, 2, 2, { "", "ab" } },
		// The fill, to the end of a fixed width; it adds no line of its own.
		{ "ab&R-", 5, 0, 5, 1, { "ab---" } },
		{ "ab&R-cd", 5, 0, 5, 2, { "ab---", "cd" } },
		{ "ab&R-", 0, 0, 2, 1, { "ab" } },
		{ "ab&R", 0, 0, 3, 1, { "ab" } },
		{ "a&&b", 0, 0, 3, 1, { "a&b" } },
		{ "a&xb", 0, 0, 3, 1, { "a b" } },
		{ "ab&", 0, 0, 3, 1, { "ab" } },
		{ "a b#", 0, 0, 4, 1, { "a b" } },
		{ "&I&t&T", 0, 0, 3, 1, { "~^*" } },
		{ "09azAZ!?.,'-_/&&()<>", 0, 0, 19, 1, { "09azAZ!?.,'-_/&()<>" } },
		{ "", 0, 0, 0, 0, { "" } },
		// A fixed height stops the text.
		{ "a&nb&nc", 0, 2, 1, 2, { "a", "b", "" } },
		// A line that fills the width breaks once before a new line, not twice.
		{ "abcde&nfg", 5, 0, 5, 2, { "abcde", "fg" } },
		{ "abcde&R-fg", 5, 0, 5, 2, { "abcde", "fg" } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string("\"") + c.text + "\" " + std::to_string(c.fixedWidth) + " x " + std::to_string(c.fixedHeight));
		// Every tile is emptied first.
		m_tiles->Tiles(0);
		unsigned char width = static_cast<unsigned char>(c.fixedWidth);
		unsigned char height = static_cast<unsigned char>(c.fixedHeight);
		Layout::String(c.text, m_tiles, c.fixedWidth != 0, c.fixedHeight != 0, &width, &height, &m_errors);
		EXPECT_EQ(c.width, width);
		EXPECT_EQ(c.height, height);
		EXPECT_EQ(c.rows, TopRows(*m_tiles, static_cast<int>(c.rows.size())));
		EXPECT_EQ("", RowText(*m_tiles, 6 - 1 - static_cast<int>(c.rows.size())));

		// Without tiles the same text only measures.
		unsigned char measuredWidth = static_cast<unsigned char>(c.fixedWidth);
		unsigned char measuredHeight = static_cast<unsigned char>(c.fixedHeight);
		Layout::String(c.text, NULL, c.fixedWidth != 0, c.fixedHeight != 0, &measuredWidth, &measuredHeight, &m_errors);
		EXPECT_EQ(width, measuredWidth);
		EXPECT_EQ(height, measuredHeight);
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(LayoutTest, LayoutFailuresAreRecordedAndThrown)
{
	unsigned char size = 3;
	unsigned char zero = 0;
	struct Case { std::function<void(zelStringQueue*)> call; const char* message; };
	const Case cases[] =
	{
		{ [&](zelStringQueue* q) { Layout::String(NULL, m_tiles, false, false, &size, &size, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING },
		{ [&](zelStringQueue* q) { Layout::String("a", m_tiles, false, false, NULL, &size, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_SIZE_CONTAINER },
		{ [&](zelStringQueue* q) { Layout::String("a", m_tiles, false, false, &size, NULL, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_SIZE_CONTAINER },
		{ [&](zelStringQueue* q) { Layout::String("a", m_tiles, true, false, &zero, &size, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__ZERO_SIZE },
		{ [&](zelStringQueue* q) { Layout::String("a", m_tiles, false, true, &size, &zero, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__ZERO_SIZE },
		{ [&](zelStringQueue* q) { Layout::StringAt(NULL, m_tiles, false, false, 0, 0, 0, 0, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_STRING },
		{ [&](zelStringQueue* q) { Layout::StringAt("a", NULL, false, false, 0, 0, 0, 0, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES },
		{ [&](zelStringQueue* q) { Layout::IntAt(1, NULL, false, false, 0, 0, 0, 0, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES },
		{ [&](zelStringQueue* q) { Layout::StringRightAligned("a", NULL, true, false, 5, 0, 0, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES },
		{ [&](zelStringQueue* q) { Layout::IntRightAligned(1, NULL, true, false, 5, 0, 0, q); },
			brindle2SPEECH_BUBBLE__STRING_TO_TILED_BACKGROUND_ERROR__NULL_TILES },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.message);
		EXPECT_EQ(c.message, Thrown([&] { c.call(&m_errors); }));
		EXPECT_EQ((std::vector<std::string>{ c.message }), NewlyRecordedLines(m_errors));
		// Without a queue the message is only thrown.
		EXPECT_EQ(c.message, Thrown([&] { c.call(NULL); }));
	}
}

TEST_F(LayoutTest, WritersPutTextIntoTheLayoutWithoutEmptyingIt)
{
	// A fixed width of 5 characters and a fixed height of 4 lines.
	const auto at = [&](const char* p_text, int p_column, int p_line) {
		Layout::StringAt(p_text, m_tiles, true, true, 5, 4, static_cast<unsigned char>(p_column),
			static_cast<unsigned char>(p_line), &m_errors);
	};
	m_tiles->Tiles(255);
	at("xx", 0, 0);
	at("ab", 1, 0);
	// Cut at the width; "&I" is one character; no other escape is known.
	at("abcdef", 3, 1);
	at("&I&n", 0, 2);
	// A line beyond the fixed height is not written.
	at("zz", 0, 4);
	Layout::IntAt(-42, m_tiles, true, true, 5, 4, 1, 3, &m_errors);
	EXPECT_EQ((std::vector<std::string>{ "xab", "   ab", "~&n", " -42", "" }), TopRows(*m_tiles, 5));

	// Right-aligned: the last character in the last column.
	m_tiles->Tiles(255);
	Layout::StringRightAligned("x&Iy", m_tiles, true, true, 5, 4, 0, &m_errors);
	Layout::IntRightAligned(123, m_tiles, true, true, 5, 4, 1, &m_errors);
	Layout::IntRightAligned(12345, m_tiles, true, true, 5, 4, 2, &m_errors);
	// Wider than the layout, or without a fixed width: nothing.
	Layout::StringRightAligned("abcdef", m_tiles, true, true, 5, 4, 3, &m_errors);
	Layout::StringRightAligned("ab", m_tiles, false, true, 5, 4, 3, &m_errors);
	Layout::IntRightAligned(1, m_tiles, false, true, 5, 4, 3, &m_errors);
	EXPECT_EQ((std::vector<std::string>{ "  x~y", "  123", "12345", "" }), TopRows(*m_tiles, 4));

	// Without a fixed size the writers go on past any width.
	Layout::StringAt("abcdefgh", m_tiles, false, false, 5, 4, 2, 3, &m_errors);
	EXPECT_EQ("  abcdefgh", RowText(*m_tiles, 2));
	// A space empties its cell.
	Layout::StringAt(" ", m_tiles, false, false, 0, 0, 3, 3, &m_errors);
	EXPECT_EQ("  a cdefgh", RowText(*m_tiles, 2));
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2SpeechBubbleTest, BadDefinitionsAreRefusedWithTheirMessages)
{
	const std::string file = Quoted(BUBBLE);
	const std::string partial = brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW + file;
	struct Case { const char* name; std::string text; const char* thrown; std::vector<std::string> lines; };
	const Case cases[] =
	{
		{ "no members", "a speech bubble without members", brindle2SPEECH_BUBBLE_ERROR__INCOMPLETE_DEFINITION,
			{ brindle2SPEECH_BUBBLE_ERROR__INCOMPLETE_DEFINITION + file } },
		// A break member missing: the file ends part-way, the list's failure is thrown on.
		{ "no fade", Listing(Without(PLAIN, "fade")), zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, { zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + file } },
		{ "offsets without colours", Listing(With(PLAIN, { { "xoff", "2" }, { "yoff", "2" } })),
			brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW, { partial } },
		{ "only colour_r", Listing(With(PLAIN, { { "colour_r", "0.5" } })), brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW, { partial } },
		{ "five of six", Listing(Without(With(PLAIN, SHADOW), "colour_a")), brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW, { partial } },
		{ "connector up", Listing(With(PLAIN, { { "connector", "up" } })), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND,
			{ WithLabelAndString(zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND, "connector", "up"), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND + file } },
		{ "corner 1", Listing(With(PLAIN, { { "corner", "1" } })), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "corner"), zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ "line 0", Listing(With(PLAIN, { { "line", "0" } })), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "line"), zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ "colour_a 1.5", Listing(With(PLAIN, { { "colour_a", "1.5" } })), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "colour_a"), zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ "w 0", Listing(With(PLAIN, { { "w", "0" } })), zelHLL_ERROR__OUT_OF_RANGE, { WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "w"), zelHLL_ERROR__OUT_OF_RANGE + file } },
		{ "fade 65536", Listing(With(PLAIN, { { "fade", "65536" } })), zelHLL_ERROR__OUT_OF_RANGE,
			{ WithLabel(zelHLL_ERROR__OUT_OF_RANGE, "fade"), zelHLL_ERROR__OUT_OF_RANGE + file } },
		// Characters may overlap, but by no more than a glyph's width; the
		// text tiles made for it are released again.
		{ "char_xoff -9", Listing(With(PLAIN, { { "char_xoff", "-9" } })),
			zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH,
			{ zelplayTILED_BACKGROUND_ERROR__X_OFFSET_LESS_THAN_TILE_TEXTURE_WIDTH } },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		m_folder.Folder().Write(BUBBLE, c.text);
		zelStringQueue errors;
		EXPECT_EQ(c.thrown, Thrown([&] { brindle2SpeechBubble bubble(BUBBLE, m_font, &errors); }));
		EXPECT_EQ(c.lines, RecordedLines(errors));
	}

	zelStringQueue errors;
	EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION,
		Thrown([&] { brindle2SpeechBubble bubble("missing.txt", m_font, &errors); }));
	EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__NULL_DEFINITION_PATH, Thrown([&] { brindle2SpeechBubble bubble(NULL, m_font, &errors); }));
	EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__NULL_PARENT, Thrown([&] { brindle2SpeechBubble bubble(BUBBLE, NULL, &errors); }));
	EXPECT_EQ((std::vector<std::string>{ Quoted(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION, "missing.txt"),
		brindle2SPEECH_BUBBLE_ERROR__NULL_DEFINITION_PATH, brindle2SPEECH_BUBBLE_ERROR__NULL_PARENT }), RecordedLines(errors));
	// Without a queue failures are only thrown.
	Define(With(PLAIN, { { "xoff", "2" } }));
	EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW, Thrown([&] { brindle2SpeechBubble bubble(BUBBLE, m_font, NULL); }));
}

TEST_F(brindle2SpeechBubbleTest, AnOutlineThatDoesNotFitInMemoryIsRefused)
{
	Define(With(PLAIN, { { "corner", "255" } }));
	{
		// Four corners of 254 points, two coordinates each.
		const std::size_t outline = 4 * 254 * 2 * sizeof(double);
		FailingArrays failing(outline, outline);
		EXPECT_EQ(brindle2SPEECH_BUBBLE_ERROR__NOT_ENOUGH_MEMORY,
			Thrown([&] { brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors); }));
	}
	EXPECT_EQ(std::vector<std::string>{ Quoted(brindle2SPEECH_BUBBLE_ERROR__NOT_ENOUGH_MEMORY, BUBBLE) },
		RecordedLines(m_errors));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	EXPECT_TRUE(NewlyRecordedLines(m_errors).empty());
}

TEST_F(brindle2SpeechBubbleTest, TheTextAreaHasTheSizeOfItsCharacters)
{
	struct Case { Members members; const char* text; int width; int height; };
	const Case cases[] =
	{
		// Fixed: 5 x 2 characters of 8 x 12 pixels, whatever the text.
		{ PLAIN, "ab", 40, 24 },
		{ With(PLAIN, { { "char_xoff", "2" }, { "char_yoff", "-3" } }), "ab", 5 * 10 - 2, 2 * 9 + 3 },
		// Measured: the text's own size.
		{ Without(Without(PLAIN, "w"), "h"), "abc&nde", 24, 24 },
		{ Without(With(PLAIN, { { "char_xoff", "2" } }), "w"), "abc", 3 * 10 - 2, 24 },
		{ Without(Without(PLAIN, "w"), "h"), "", 0, 0 },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(Listing(c.members) + c.text);
		Define(c.members);
		brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
		bubble.Text(c.text);
		EXPECT_EQ(c.width, bubble.WidthInPixels());
		EXPECT_EQ(c.height, bubble.HeightInPixels());
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2SpeechBubbleTest, TheFirstLineStandsAtTheTopOfTheTextArea)
{
	Define(Without(Without(PLAIN, "w"), "h"));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	bubble.BottomLeftX(100);
	bubble.BottomLeftY(200);
	bubble.Text("ab&nc");

	const Drawing drawing = Capture([&] { bubble.Render(0); });

	EXPECT_EQ((std::vector<Point>{ { 100, 200 }, { 100, 212 }, { 108, 212 } }),
		QuadCorners(drawing, GLYPH_WIDTH, GLYPH_QUAD_HEIGHT));
}

TEST_F(brindle2SpeechBubbleTest, TheWritersOfABubbleOfFixedWidth)
{
	// 5 x 2 characters at (100, 200): line 0 stands at y 212, line 1 at y 200,
	// even before any Text.
	Define(PLAIN);
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	bubble.BottomLeftX(100);
	bubble.BottomLeftY(200);
	const auto glyphs = [&] { return QuadCorners(Capture([&] { bubble.Render(0); }), GLYPH_WIDTH, GLYPH_QUAD_HEIGHT); };

	bubble.TextAt("a", 1, 0);
	bubble.IntAt(7, 3, 1);
	EXPECT_EQ((std::vector<Point>{ { 124, 200 }, { 108, 212 } }), glyphs());

	bubble.Text("");
	bubble.TextRightAligned("ab", 0);
	bubble.IntRightAligned(-5, 1);
	EXPECT_EQ((std::vector<Point>{ { 124, 200 }, { 132, 200 }, { 124, 212 }, { 132, 212 } }), glyphs());

	// Without a fixed width the right-aligned forms write nothing.
	Define(Without(PLAIN, "w"));
	brindle2SpeechBubble free(BUBBLE, m_font, &m_errors);
	free.Text("abcde&nfghij");
	free.TextRightAligned("x", 0);
	free.IntRightAligned(1, 1);
	EXPECT_EQ(10u, QuadCorners(Capture([&] { free.Render(0); }), GLYPH_WIDTH, GLYPH_QUAD_HEIGHT).size());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2SpeechBubbleTest, TheOutlineFollowsTheCornerPointsAndTheConnector)
{
	// The text area is 40 x 24 at (100, 200), the margin 10. With three
	// segments per corner the points lie at 30 and 60 degrees from each axis;
	// their sums are truncated toward zero: 4.9999999988 gives 4, -4.99999 -4.
	const std::vector<Point> topRight = { { 145, 232 }, { 148, 228 } };
	const std::vector<Point> bottomRight = { { 148, 195 }, { 144, 192 } };
	const std::vector<Point> bottomLeft = { { 95, 192 }, { 92, 196 } };
	const std::vector<Point> topLeft = { { 92, 229 }, { 96, 232 } };
	const auto outline = [](const std::vector<Point>& p_topRight, const std::vector<Point>& p_bottomRight,
		const std::vector<Point>& p_bottomLeft, const std::vector<Point>& p_topLeft) {
		std::vector<Point> points = { { 100, 234 }, { 140, 234 } };
		points.insert(points.end(), p_topRight.begin(), p_topRight.end());
		points.insert(points.end(), { { 150, 224 }, { 150, 200 } });
		points.insert(points.end(), p_bottomRight.begin(), p_bottomRight.end());
		points.insert(points.end(), { { 140, 190 }, { 100, 190 } });
		points.insert(points.end(), p_bottomLeft.begin(), p_bottomLeft.end());
		points.insert(points.end(), { { 90, 200 }, { 90, 224 } });
		points.insert(points.end(), p_topLeft.begin(), p_topLeft.end());
		return points;
	};
	struct Case { Members changes; std::vector<Point> outline; };
	const Case cases[] =
	{
		{ {}, outline(topRight, bottomRight, bottomLeft, topLeft) },
		// A connector point lies a margin beyond the side, level with the top or bottom edge.
		{ { { "connector", "tl" } }, outline(topRight, bottomRight, bottomLeft, { { 80, 234 } }) },
		{ { { "connector", "BL" } }, outline(topRight, bottomRight, { { 80, 190 } }, topLeft) },
		{ { { "connector", "TR" } }, outline({ { 160, 234 } }, bottomRight, bottomLeft, topLeft) },
		{ { { "connector", "br" } }, outline(topRight, { { 160, 190 } }, bottomLeft, topLeft) },
		// Two segments: one point per corner, at 45 degrees (7.07 gives 7).
		{ { { "corner", "2" } }, outline({ { 147, 231 } }, { { 147, 193 } }, { { 93, 193 } }, { { 93, 231 } }) },
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(Listing(c.changes));
		Define(With(PLAIN, c.changes));
		brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
		bubble.BottomLeftX(100);
		bubble.BottomLeftY(200);

		const Drawing drawing = Capture([&] { bubble.Render(0); });

		ASSERT_EQ(1u, drawing.outlines.size());
		EXPECT_EQ(c.outline, drawing.outlines[0]);
		// The edges others keep clear of.
		EXPECT_EQ(234, bubble.Top());
		EXPECT_EQ(190, bubble.Bottom());
		for (const Colour& colour : drawing.outlineColours)
			EXPECT_EQ(0.0f, colour.red + colour.green + colour.blue);
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(brindle2SpeechBubbleTest, TheConnectorIsFilledWithoutSpillingBeyondTheOutline)
{
	// On black: the bubble's 40 x 24 text area at (100, 100), margin 10, the
	// connector at the bottom left, its point at (80, 90).
	Define(With(PLAIN, { { "connector", "bl" } }));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	bubble.BottomLeftX(100);
	bubble.BottomLeftY(100);
	TestWindow::Clear();

	bubble.Render(0);

	// Inside the connector, near its point, and inside the box.
	EXPECT_TRUE(TestWindow::PixelIs(85, 92, 255, 255, 255));
	EXPECT_TRUE(TestWindow::PixelIs(96, 94, 255, 255, 255));
	EXPECT_TRUE(TestWindow::PixelIs(120, 110, 255, 255, 255));
	// Beyond the connector's upper edge, left of the box: the outline runs
	// from (80, 90) to (90, 100), so (87, 99) lies outside.
	for (int y = 99; y < 130; ++y)
		EXPECT_TRUE(TestWindow::PixelIs(86, y, 0, 0, 0)) << "y " << y;
}

TEST_F(brindle2SpeechBubbleTest, FadesInAndOutAndTheShadowVanishesFirst)
{
	// A fade of 100 ms: 0.01 of opacity per millisecond; the shadow's alpha
	// is 0.5, so it rises by 0.005 per millisecond but falls by 0.01.
	Define(With(PLAIN, SHADOW));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	EXPECT_EQ(brindle2SPEECH_BUBBLE_STATE__SHOWN, bubble.State());
	EXPECT_EQ(1.0f, bubble.Opacity());

	struct Step { void (brindle2SpeechBubble::*change)(); uint32_t elapsed; brindle2SPEECH_BUBBLE_STATE state;
		float opacity; float shadow; };
	const Step steps[] =
	{
		{ &brindle2SpeechBubble::Open, 0, brindle2SPEECH_BUBBLE_STATE__OPENING, 0.0f, 0.0f },
		{ NULL, 40, brindle2SPEECH_BUBBLE_STATE__OPENING, 0.4f, 0.2f },
		{ NULL, 70, brindle2SPEECH_BUBBLE_STATE__SHOWN, 1.0f, 0.5f },
		{ &brindle2SpeechBubble::Close, 20, brindle2SPEECH_BUBBLE_STATE__CLOSING, 0.8f, 0.3f },
		{ NULL, 30, brindle2SPEECH_BUBBLE_STATE__CLOSING, 0.5f, 0.0f },
		// Below 0 the shadow draws as transparent.
		{ NULL, 30, brindle2SPEECH_BUBBLE_STATE__CLOSING, 0.2f, 0.0f },
		{ NULL, 30, brindle2SPEECH_BUBBLE_STATE__HIDDEN, 0.0f, -1.0f },
		{ &brindle2SpeechBubble::Show, 0, brindle2SPEECH_BUBBLE_STATE__SHOWN, 1.0f, 0.5f },
		{ &brindle2SpeechBubble::Hide, 0, brindle2SPEECH_BUBBLE_STATE__HIDDEN, 0.0f, -1.0f },
	};
	int i = 0;
	for (const Step& step : steps)
	{
		SCOPED_TRACE("step " + std::to_string(i++));
		if (step.change != NULL)
			(bubble.*step.change)();
		const Drawing drawing = Capture([&] { bubble.Render(step.elapsed); });
		EXPECT_EQ(step.state, bubble.State());
		EXPECT_NEAR(step.opacity, bubble.Opacity(), 1e-5);
		if (step.shadow < 0.0f)
		{
			// Hidden: nothing is drawn.
			EXPECT_TRUE(drawing.fills.empty());
			EXPECT_TRUE(drawing.outlines.empty());
			continue;
		}
		ASSERT_FALSE(drawing.fills.empty());
		// The shadow's colour first, then the white box, then the black outline.
		EXPECT_FLOAT_EQ(0.25f, drawing.fillColours.front().red);
		EXPECT_FLOAT_EQ(0.75f, drawing.fillColours.front().blue);
		EXPECT_NEAR(step.shadow, drawing.fillColours.front().alpha, 1e-5);
		EXPECT_NEAR(step.opacity, drawing.fillColours.back().alpha, 1e-5);
		EXPECT_NEAR(step.opacity, drawing.outlineColours.front().alpha, 1e-5);
	}
}

TEST_F(brindle2SpeechBubbleTest, TheShadowLiesAtItsOffsets)
{
	Define(With(PLAIN, SHADOW));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	bubble.BottomLeftX(100);
	bubble.BottomLeftY(200);

	const Drawing drawing = Capture([&] { bubble.Render(0); });

	// The first vertex of the shadow is the box's (100, 234), moved by (4, -4).
	ASSERT_FALSE(drawing.fills.empty());
	const std::vector<Point>& first = drawing.fills.front();
	EXPECT_NE(first.end(), std::find(first.begin(), first.end(), Point { 104, 230 }));
}

TEST_F(brindle2SpeechBubbleTest, AFadeOfZeroOpensAndClosesAtOnce)
{
	Define(With(With(PLAIN, SHADOW), { { "fade", "0" } }));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);

	bubble.Close();
	EXPECT_EQ(brindle2SPEECH_BUBBLE_STATE__HIDDEN, bubble.State());
	EXPECT_TRUE(Capture([&] { bubble.Render(0); }).fills.empty());

	bubble.Open();
	EXPECT_EQ(brindle2SPEECH_BUBBLE_STATE__SHOWN, bubble.State());
	const Drawing drawing = Capture([&] { bubble.Render(0); });
	ASSERT_FALSE(drawing.fills.empty());
	EXPECT_FLOAT_EQ(0.5f, drawing.fillColours.front().alpha);
	EXPECT_FLOAT_EQ(1.0f, drawing.fillColours.back().alpha);
	EXPECT_EQ(1.0f, bubble.Opacity());
}

TEST_F(brindle2SpeechBubbleTest, RenderLeavesTheDrawingStateAsTheGameExpectsIt)
{
	Define(With(PLAIN, SHADOW));
	brindle2SpeechBubble bubble(BUBBLE, m_font, &m_errors);
	bubble.Text("ab");

	bubble.Render(0);

	ExpectTheDrawingStateRestored();
}
