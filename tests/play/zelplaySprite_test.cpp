// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplaySprite.h"

#include "zel2DTexture.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"

#include "FailingArrays.h"
#include "PictureChecks.h"
#include "TestWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

using namespace PictureChecks;

namespace
{
	// Four frames: a 100 x 50 picture of four coloured quadrants (in a
	// 128 x 64 texture), then 8 x 8 red, green, and blue with its right half
	// masked out.
	const char FRAMES[] = "fixtures/sprite_frames.txt";
	// The quadrants picture alone.
	const char FRAME[] = "fixtures/sprite_frame.txt";

	// Builds a sprite definition of name="value" lines. The bRepeatFrom line comes first and is
	// written only when p_repeatFrom is 0 or more; path, delay and behaviour follow. For example
	// Definition("a.txt", 100, "bHalt") gives .path="a.txt", .delay="100" and .behaviour="bHalt",
	// one per line.
	std::string Definition(const std::string& p_list, int p_delay, const std::string& p_behaviour, int p_repeatFrom = -1)
	{
		std::string text;
		if (p_repeatFrom >= 0)
			text += ".bRepeatFrom=\"" + std::to_string(p_repeatFrom) + "\"\n";
		return text + ".path=\"" + p_list + "\"\n.delay=\"" + std::to_string(p_delay)
			+ "\"\n.behaviour=\"" + p_behaviour + "\"\n";
	}

	// Storage for a sprite whose refused destruction is to be retried:
	// deleting it would release the storage although the sprite refuses.
	struct Placed
	{
		// Aligned and sized for a zelplaySprite, so one can be built here with placement new. Its
		// destructor can then be called by hand, and called again after a refusal, while the bytes
		// stay put.
		alignas(zelplaySprite) unsigned char storage[sizeof(zelplaySprite)];
	};

	class SpriteTest : public ::testing::Test
	{
	protected:
		// Each test opens the test window and clears it, so pictures are read from a cleared
		// framebuffer.
		void SetUp() override
		{
			TestWindow::Open();
			TestWindow::Clear();
		}

		// Calls Render once per entry of p_elapsed and records FrameNo after each call. The result
		// holds one frame number per elapsed time and never the starting frame.
		std::vector<int> Frames(zelplaySprite& p_sprite, const std::vector<unsigned int>& p_elapsed)
		{
			std::vector<int> frames;
			for (unsigned int elapsed : p_elapsed)
			{
				p_sprite.Render(elapsed);
				frames.push_back(p_sprite.FrameNo());
			}
			return frames;
		}

		zelStringQueue m_errors;
		TempFolder m_folder;
	};
}

// The fixture gives four frames, a 100 ms delay and repetition from frame 1. The sizes are those
// of each frame's picture, not of its padded texture.
TEST_F(SpriteTest, DefinitionGivesFramesInListOrderAndTiming)
{
	zelplaySprite sprite("fixtures/sprite_walk.txt", &m_errors);
	EXPECT_EQ(4, sprite.NoOfFrames());
	EXPECT_EQ(100, sprite.DelayBetweenFrames());
	EXPECT_EQ(zelplaySPRITE_BEHAVIOUR__REPEAT, sprite.Behaviour());
	EXPECT_EQ(1, sprite.RepeatFromFrameNo());
	const unsigned short widths[] = {100, 8, 8, 8};
	const unsigned short heights[] = {50, 8, 8, 8};
	for (int frame = 0; frame < 4; ++frame)
	{
		EXPECT_EQ(frame, sprite.FrameNo());
		EXPECT_EQ(widths[frame], sprite.WidthInPixels());
		EXPECT_EQ(heights[frame], sprite.HeightInPixels());
		EXPECT_EQ(sprite.FrameTextures()[frame]->Width(), sprite.WidthInPixels());
		// Stepping by hand wraps from the last frame to 0, not to the repeat-from frame 1.
		sprite.IncrementFrameNo();
	}
	EXPECT_EQ(0, sprite.FrameNo());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(SpriteTest, AnimationStepsFrameByFrame)
{
	const std::vector<unsigned int> zeros(10, 0);
	struct Case
	{
		const char* name;
		std::string definition;
		std::vector<unsigned int> elapsed;
		std::vector<int> frames;
		bool halted;
	};
	// With delay 0 every Render moves one frame. Repeat from 1 cycles 1, 2, 3; reverse turns at
	// both ends without showing an end frame twice; halt stops on the last frame. In the exact-100
	// case, 99 leaves 1 ms and the next 1 reaches zero, giving frame 1. Then 100 gives frame 2,
	// and four billion still moves only one frame, to 3, where halting holds it.
	const Case cases[] = {
		{"repeat from 1", Definition(FRAMES, 0, "bRepeat", 1), zeros, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, false},
		{"reverse", Definition(FRAMES, 0, "bReverse"), zeros, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, false},
		{"halt", Definition(FRAMES, 0, "BHALT"), zeros, {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}, true},
		{"repeat from 0, one frame", Definition(FRAME, 0, "bRepeat", 0), {0, 0, 0}, {0, 0, 0}, false},
		{"reverse, one frame", Definition(FRAME, 0, "bReverse"), {0, 0, 0}, {0, 0, 0}, false},
		// 100 - 40 - 40 - 40 <= 0; the 20 ms overshoot is not carried over.
		{"delay 100, 40 ms frames", Definition(FRAMES, 100, "bRepeat", 1), {40, 40, 40, 40, 40, 40, 40}, {0, 0, 1, 1, 1, 2, 2}, false},
		{"delay 100, no time passing", Definition(FRAMES, 100, "bRepeat", 1), {0, 0, 0, 0}, {0, 0, 0, 0}, false},
		{"delay 100, exactly 100 ms", Definition(FRAMES, 100, "bHalt"), {99, 1, 100, 4000000000u, 100}, {0, 1, 2, 3, 3}, true},
		{"at most one frame per call", Definition(FRAMES, 100, "bRepeat", 1), {100000, 100000, 100000, 100000}, {1, 2, 3, 1}, false},
	};
	for (const Case& c : cases)
	{
		// Every case rewrites the same file and builds a new sprite from it, so no animation state
		// carries between cases. Errors from all cases go to one queue, which must stay empty.
		m_folder.Write("sprite.txt", c.definition);
		zelplaySprite sprite(m_folder.File("sprite.txt").c_str(), &m_errors);
		EXPECT_EQ(c.frames, Frames(sprite, c.elapsed)) << c.name;
		EXPECT_EQ(c.halted, sprite.Halted()) << c.name;
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(SpriteTest, ResetRestartsTheAnimationAndClearsTheTransformation)
{
	m_folder.Write("sprite.txt", Definition(FRAMES, 100, "bHalt"));
	zelplaySprite sprite(m_folder.File("sprite.txt").c_str(), &m_errors);
	// With a 100 ms delay, 60 then 60 crosses zero on the second call, so frame 1 appears there.
	// Each 100 after that moves one frame until the sprite halts on 3.
	EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 3}), Frames(sprite, {60, 60, 100, 100, 100}));
	EXPECT_TRUE(sprite.Halted());
	sprite.BottomLeftX(300);
	sprite.BottomLeftY(-20);
	sprite.EnableRotation();
	sprite.AngleOfRotation(45.0f);
	sprite.EnableHFlip();
	sprite.EnableVFlip();
	sprite.EnableHScaling();
	sprite.HScale(2.0f);
	sprite.EnableCompensationForHScaling();
	sprite.EnableVScaling();
	sprite.VScale(0.5f);
	sprite.EnableCompensationForVScaling();

	// Reset clears the halt, the frame number, the position and every flag, and restores unit
	// scales and a zero angle.
	sprite.Reset();
	EXPECT_FALSE(sprite.Halted());
	EXPECT_EQ(0, sprite.FrameNo());
	EXPECT_EQ(0, sprite.BottomLeftX());
	EXPECT_EQ(0, sprite.BottomLeftY());
	EXPECT_FALSE(sprite.RotationEnabled());
	EXPECT_EQ(0.0f, sprite.AngleOfRotation());
	EXPECT_FALSE(sprite.HFlipEnabled());
	EXPECT_FALSE(sprite.VFlipEnabled());
	EXPECT_FALSE(sprite.HScalingEnabled());
	EXPECT_EQ(1.0f, sprite.HScale());
	EXPECT_FALSE(sprite.CompensationForHScalingEnabled());
	EXPECT_FALSE(sprite.VScalingEnabled());
	EXPECT_EQ(1.0f, sprite.VScale());
	EXPECT_FALSE(sprite.CompensationForVScalingEnabled());
	// The full delay runs again from the reset.
	EXPECT_EQ((std::vector<int>{0, 1}), Frames(sprite, {60, 40}));
}

TEST_F(SpriteTest, StepsFrameByHandWithoutTouchingTheTiming)
{
	zelplaySprite sprite("fixtures/sprite_walk.txt", &m_errors);
	// Stepping back from frame 0 wraps to the last frame, 3.
	sprite.DecrementFrameNo();
	EXPECT_EQ(3, sprite.FrameNo());
	sprite.IncrementFrameNo();
	EXPECT_EQ(0, sprite.FrameNo());
	sprite.IncrementFrameNo();
	// Stepping by hand neither uses up nor restarts the 100 ms count that began at construction.
	// 60 leaves frame 1, and 40 more reaches 100 and gives frame 2.
	sprite.Render(60);
	EXPECT_EQ(1, sprite.FrameNo());
	sprite.Render(40);
	EXPECT_EQ(2, sprite.FrameNo());
}

TEST_F(SpriteTest, ChildrenShareFramesAndTimingButAnimateOnTheirOwn)
{
	zelplaySprite parent("fixtures/sprite_walk.txt", &m_errors);
	parent.BottomLeftX(50);
	// The parent is moved to frame 2 and x 50 first, to show that the child takes neither.
	Frames(parent, {100, 100});
	// A child shares the parent's texture set and frame table by pointer. It copies the frame
	// count, delay, behaviour and repeat frame, but starts at frame 0 at the origin.
	zelplaySprite child(&parent, &m_errors);
	EXPECT_EQ(parent.Textures(), child.Textures());
	EXPECT_EQ(parent.FrameTextures(), child.FrameTextures());
	EXPECT_EQ(4, child.NoOfFrames());
	EXPECT_EQ(100, child.DelayBetweenFrames());
	EXPECT_EQ(zelplaySPRITE_BEHAVIOUR__REPEAT, child.Behaviour());
	EXPECT_EQ(1, child.RepeatFromFrameNo());
	EXPECT_EQ(0, child.FrameNo());
	EXPECT_EQ(0, child.BottomLeftX());

	zelplaySprite grandchild(&child, &m_errors);
	EXPECT_EQ(parent.FrameTextures(), grandchild.FrameTextures());
	// Animating the child moves neither its parent, still on 2, nor its own child, still on 0.
	EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), Frames(child, {100, 100, 100, 100}));
	EXPECT_EQ(2, parent.FrameNo());
	EXPECT_EQ(0, grandchild.FrameNo());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(SpriteTest, DestructionIsRefusedWhileChildrenLive)
{
	Placed parentStorage;
	Placed childStorage;
	// Parent and child live in Placed storage so their refused destructions can be tried again.
	// The grandchild is on the heap because it has no child and is deleted once.
	zelplaySprite* parent = new (parentStorage.storage) zelplaySprite("fixtures/sprite_walk.txt", &m_errors);
	zelplaySprite* child = new (childStorage.storage) zelplaySprite(parent, &m_errors);
	zelplaySprite* grandchild = new zelplaySprite(child, &m_errors);

	// A sprite with a live child refuses destruction. Its destructor throws
	// UNABLE_TO_DELETE_PARENT and records the bare message.
	EXPECT_EQ(zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT, Thrown([&] { parent->~zelplaySprite(); }));
	EXPECT_EQ(zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT, Thrown([&] { child->~zelplaySprite(); }));
	EXPECT_EQ((std::vector<std::string>{zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT, zelplaySPRITE_ERROR__UNABLE_TO_DELETE_PARENT}),
		RecordedLines(m_errors));

	// Refused sprites are untouched and still animate and draw.
	child->Render(100);
	EXPECT_EQ(1, child->FrameNo());

	// Children go first: the grandchild, then the child, then the parent are destroyed without a
	// throw, and no further line is recorded.
	EXPECT_EQ(nullptr, Thrown([&] { delete grandchild; }));
	EXPECT_EQ(nullptr, Thrown([&] { child->~zelplaySprite(); }));
	EXPECT_EQ(nullptr, Thrown([&] { parent->~zelplaySprite(); }));
	EXPECT_EQ(2u, RecordedLines(m_errors).size());
}

TEST_F(SpriteTest, FailuresThrowTheirMessageAndRecordTheirLine)
{
	std::string frames256;
	for (int frame = 0; frame < 256; ++frame)
		frames256 += ".label=\"f" + std::to_string(frame) + "\"\n.path=\"fixtures/sprite_red.png\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n";
	m_folder.Write("frames256.txt", frames256);
	// Cutting at the f1 label drops the first of the 256 listings, leaving 255.
	m_folder.Write("frames255.txt", frames256.substr(frames256.find(".label=\"f1\"")));

	const std::string path = m_folder.File("sprite.txt");
	// A sprite's own error lines end with the definition path quoted in parentheses.
	const std::string detail = " (\"" + path + "\")";
	const std::string malformed = zelplaySPRITE_ERROR__MALFORMED_DEFINITION + detail;
	struct Case
	{
		const char* name;
		std::string definition;
		const char* thrown;
		std::vector<std::string> lines;
	};
	// Repeating needs a repeat frame, and repeat-from must be below the frame count: 4 is refused
	// here, and 1 for a single frame even when halting. Failures in the lower layers throw their
	// own message and record their own line, followed by the sprite's malformed line. A file with
	// no members records only the missing behaviour, and 256 frames are refused.
	const Case cases[] = {
		{"repeating without a frame to repeat from", Definition(FRAMES, 10, "bRepeat"),
			zelplaySPRITE_ERROR__INCOMPLETE_DEFINITION, {zelplaySPRITE_ERROR__INCOMPLETE_DEFINITION + detail}},
		{"repeat from the frame count", Definition(FRAMES, 10, "bRepeat", 4),
			zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO, {zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO + detail}},
		{"repeat from past the end, halting", Definition(FRAME, 10, "bHalt", 1),
			zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO, {zelplaySPRITE_ERROR__ILLEGAL_REPEAT_FROM_FRAME_NO + detail}},
		{"unknown behaviour", Definition(FRAMES, 10, "bLoop"),
			zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND,
			{std::string(zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND) + " (\"behaviour\"; \"bLoop\")", malformed}},
		{"delay out of range", Definition(FRAMES, 65536, "bHalt"),
			zelHLL_ERROR__OUT_OF_RANGE, {std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (delay)", malformed}},
		{"missing texture list", Definition("fixtures/nowhere.txt", 10, "bHalt"),
			zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST,
			{std::string(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST) + " (\"fixtures/nowhere.txt\")", malformed}},
		{"no listing", "no listing here\n",
			zelHLL_ERROR__MEMBER_NOT_INPUT, {std::string(zelHLL_ERROR__MEMBER_NOT_INPUT) + " (behaviour)"}},
		{"more than 255 frames", Definition(m_folder.File("frames256.txt"), 10, "bHalt"),
			zelplaySPRITE_ERROR__ILLEGAL_NO_OF_FRAMES, {zelplaySPRITE_ERROR__ILLEGAL_NO_OF_FRAMES + detail}},
	};
	for (const Case& c : cases)
	{
		// A fresh queue per case, so the recorded lines are compared exactly.
		zelStringQueue errors;
		m_folder.Write("sprite.txt", c.definition);
		EXPECT_EQ(c.thrown, Thrown([&] { zelplaySprite sprite(path.c_str(), &errors); })) << c.name;
		EXPECT_EQ(c.lines, RecordedLines(errors)) << c.name;
		// Without a queue the same failure is only thrown.
		EXPECT_EQ(c.thrown, Thrown([&] { zelplaySprite sprite(path.c_str(), NULL); })) << c.name;
	}

	// The limit is 255 frames, and the last frame, 254, may be the one to repeat from.
	m_folder.Write("sprite.txt", Definition(m_folder.File("frames255.txt"), 10, "bRepeat", 254));
	zelplaySprite longest(path.c_str(), &m_errors);
	EXPECT_EQ(255, longest.NoOfFrames());
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(SpriteTest, FramesThatDoNotFitInMemoryAreRefused)
{
	const std::string path = m_folder.File("sprite.txt");
	m_folder.Write("sprite.txt", Definition(FRAMES, 10, "bHalt"));
	{
		// Sized as a table of four texture pointers, the frame table of the four-frame list. The
		// allocation of that table is what is made to fail.
		FailingArrays failing(4 * sizeof(zel2DTexture*));
		EXPECT_EQ(zelplaySPRITE_ERROR__NOT_ENOUGH_MEMORY, Thrown([&] { zelplaySprite sprite(path.c_str(), &m_errors); }));
	}
	EXPECT_EQ(std::vector<std::string>{ zelplaySPRITE_ERROR__NOT_ENOUGH_MEMORY + std::string(" (\"") + path + "\")" },
		RecordedLines(m_errors));
}

TEST_F(SpriteTest, MissingArgumentsAndFilesAreRefused)
{
	// Null arguments record the bare message; the unopenable file adds its quoted path.
	EXPECT_EQ(zelplaySPRITE_ERROR__NULL_DEFINITION_PATH, Thrown([&] { zelplaySprite sprite(static_cast<const char*>(NULL), &m_errors); }));
	EXPECT_EQ(zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION, Thrown([&] { zelplaySprite sprite("fixtures/nowhere.txt", &m_errors); }));
	EXPECT_EQ(zelplaySPRITE_ERROR__NULL_PARENT, Thrown([&] { zelplaySprite sprite(static_cast<zelplaySprite*>(NULL), &m_errors); }));
	EXPECT_EQ((std::vector<std::string>{zelplaySPRITE_ERROR__NULL_DEFINITION_PATH,
		zelplaySPRITE_ERROR__UNABLE_TO_OPEN_DEFINITION + std::string(" (\"fixtures/nowhere.txt\")"), zelplaySPRITE_ERROR__NULL_PARENT}),
		RecordedLines(m_errors));
}

TEST_F(SpriteTest, DrawsTheCurrentFrameAtItsPosition)
{
	zelplaySprite sprite("fixtures/sprite_walk.txt", &m_errors);
	sprite.BottomLeftX(100);
	sprite.BottomLeftY(100);
	sprite.Render(0);
	// Frame 0, the 100 x 50 picture, covers 100..199 by 100..149 in its four quadrant colours.
	ExpectPicture(100, 100, 199, 149, "RGBW");

	// Frame 3 is blue with its right half masked out.
	for (int frame = 0; frame < 3; ++frame)
		sprite.IncrementFrameNo();
	TestWindow::Clear();
	sprite.Render(0);
	// Frame 3 is 8 x 8 at x 100. Its left half, 100..103, is blue, the masked half from 104 draws
	// nothing, and 99 lies outside.
	EXPECT_EQ('B', ColourAt(101, 104));
	EXPECT_EQ('B', ColourAt(103, 104));
	EXPECT_EQ('-', ColourAt(104, 104));
	EXPECT_EQ('-', ColourAt(99, 104));
}

TEST_F(SpriteTest, FlipsMirrorTheWholePaddedTexture)
{
	// The 100 x 50 frame fills 100 x 50 of a 128 x 64 quad drawn at (100, 100);
	// a flip moves it to the far end of the quad.
	struct Case { bool hFlip, vFlip; int x0, y0; const char* quadrants; };
	// The quad is 128 x 64, so an h flip puts the image at 100 + 128 - 100 = 128 and a v flip at
	// 100 + 64 - 50 = 114, with the quadrants mirrored.
	const Case cases[] = {
		{false, false, 100, 100, "RGBW"},
		{true, false, 128, 100, "GRWB"},
		{false, true, 100, 114, "BWRG"},
		{true, true, 128, 114, "WBGR"},
	};
	zelplaySprite sprite("fixtures/sprite_quadrants.txt", &m_errors);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::string(c.hFlip ? "h flip " : "") + (c.vFlip ? "v flip" : ""));
		TestWindow::Clear();
		sprite.BottomLeftX(100);
		sprite.BottomLeftY(100);
		// Both flags are set in every case, because they persist on the one sprite.
		c.hFlip ? sprite.EnableHFlip() : sprite.DisableHFlip();
		c.vFlip ? sprite.EnableVFlip() : sprite.DisableVFlip();
		EXPECT_EQ(c.hFlip, sprite.HFlipEnabled());
		EXPECT_EQ(c.vFlip, sprite.VFlipEnabled());
		sprite.Render(0);
		ExpectPicture(c.x0, c.y0, c.x0 + 99, c.y0 + 49, c.quadrants);
	}
}

TEST_F(SpriteTest, ScalingStretchesTheQuadAndCompensationKeepsTheCentre)
{
	// For v 2 compensated, the 100 tall image moves down by (100 - 50) / 2 = 25, to 75..174. With
	// both scales at 0.5, the 50 wide image moves right by 25 to 225..274, while the uncompensated
	// 25 tall image stays at 100..124. A scale that is set but disabled draws at natural size even
	// with compensation on.
	struct Case
	{
		const char* name;
		bool hScaling; float hScale; bool hCompensation;
		bool vScaling; float vScale; bool vCompensation;
		bool hFlip;
		int x0, y0, x1, y1;
	};
	// All at (200, 100). The quad of 1.5 x 128 = 192 pixels starts at
	// 200 - (150 - 100) / 2 = 175 and ends at 367: the 150 wide image covers
	// 175..324 unflipped and 217..366 flipped.
	const Case cases[] = {
		{"h 1.5 compensated", true, 1.5f, true, false, 1.0f, false, false, 175, 100, 324, 149},
		{"h 1.5 compensated, flipped", true, 1.5f, true, false, 1.0f, false, true, 217, 100, 366, 149},
		{"h 1.5", true, 1.5f, false, false, 1.0f, false, false, 200, 100, 349, 149},
		{"h scale set but disabled", false, 1.5f, true, false, 1.0f, false, false, 200, 100, 299, 149},
		{"v 2 compensated", false, 1.0f, false, true, 2.0f, true, false, 200, 75, 299, 174},
		{"v 2", false, 1.0f, false, true, 2.0f, false, false, 200, 100, 299, 199},
		{"both 0.5, h compensated", true, 0.5f, true, true, 0.5f, false, false, 225, 100, 274, 124},
	};
	zelplaySprite sprite("fixtures/sprite_quadrants.txt", &m_errors);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		TestWindow::Clear();
		// Reset in each case, so flags from an earlier case do not carry over.
		sprite.Reset();
		sprite.BottomLeftX(200);
		sprite.BottomLeftY(100);
		sprite.HScale(c.hScale);
		sprite.VScale(c.vScale);
		if (c.hScaling)
			sprite.EnableHScaling();
		if (c.hCompensation)
			sprite.EnableCompensationForHScaling();
		if (c.vScaling)
			sprite.EnableVScaling();
		if (c.vCompensation)
			sprite.EnableCompensationForVScaling();
		if (c.hFlip)
			sprite.EnableHFlip();
		sprite.Render(0);
		ExpectPicture(c.x0, c.y0, c.x1, c.y1, c.hFlip ? "GRWB" : "RGBW");
		// Scaling changes only what is drawn; the reported size stays that of the frame.
		EXPECT_EQ(100, sprite.WidthInPixels());
		EXPECT_EQ(50, sprite.HeightInPixels());
	}
}

TEST_F(SpriteTest, RotationTurnsClockwiseAboutTheVisibleImage)
{
	// Turned 90 degrees clockwise about (250, 225), the image stands 50 wide and 100 tall,
	// covering 225..274 by 175..274. Scaled to 200 wide about (300, 225), a half turn keeps the
	// 200..399 span.
	struct Case { const char* name; float angle; bool hScaling; int x0, y0, x1, y1; const char* quadrants; };
	// At (200, 200) the 100 x 50 image's centre is (250, 225); scaled twice
	// as wide it is (300, 225).
	const Case cases[] = {
		{"90", 90.0f, false, 225, 175, 274, 274, "BRWG"},
		{"-90", -90.0f, false, 225, 175, 274, 274, "GWRB"},
		{"180", 180.0f, false, 200, 200, 299, 249, "WBGR"},
		{"180, h scale 2", 180.0f, true, 200, 200, 399, 249, "WBGR"},
	};
	zelplaySprite sprite("fixtures/sprite_quadrants.txt", &m_errors);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		TestWindow::Clear();
		sprite.Reset();
		sprite.BottomLeftX(200);
		sprite.BottomLeftY(200);
		sprite.EnableRotation();
		sprite.AngleOfRotation(c.angle);
		if (c.hScaling)
		{
			sprite.EnableHScaling();
			sprite.HScale(2.0f);
		}
		sprite.Render(0);
		ExpectPicture(c.x0, c.y0, c.x1, c.y1, c.quadrants, 2);
	}

	TestWindow::Clear();
	sprite.DisableRotation();
	// Disabling rotation keeps the angle of 180 but draws upright. The h scale of 2 from the last
	// case is still on, hence the 200 wide span.
	EXPECT_EQ(180.0f, sprite.AngleOfRotation());
	sprite.Render(0);
	ExpectPicture(200, 200, 399, 249, "RGBW");
}

TEST_F(SpriteTest, ChildDrawsTheSharedFrameWhereItStands)
{
	zelplaySprite parent("fixtures/sprite_quadrants.txt", &m_errors);
	zelplaySprite child(&parent, &m_errors);
	parent.BottomLeftX(10);
	parent.BottomLeftY(10);
	child.BottomLeftX(300);
	child.BottomLeftY(300);
	child.EnableHFlip();
	parent.Render(0);
	child.Render(0);
	ExpectPicture(10, 10, 109, 59, "RGBW");
	// The flipped child draws the shared frame at 300 + 128 - 100 = 328, while the parent stays at
	// 10.
	ExpectPicture(328, 300, 427, 349, "GRWB");
}

// Upright at its own size, a sprite draws only the part of its quad that the
// picture reaches (its texels and one more); the pixels are those of the
// whole padded quad, flipped or not, filtered either way, wherever it starts.
TEST_F(SpriteTest, UprightSpritesDrawThePixelsOfTheWholePaddedQuad)
{
	const struct
	{
		const char* filtering;
		bool hFlip;
		bool vFlip;
		float x;
		float y;
	} cases[] = {
		{ "nearest", false, false, 0.0f, 0.0f },
		{ "nearest", true, true, 0.0f, 0.0f },
		{ "nearest", true, false, 0.3f, 0.7f },
		{ "linear", false, false, 0.3f, 0.7f },
		{ "linear", false, true, 0.5f, 0.5f },
		{ "linear", true, true, 0.8f, 0.1f },
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::string(c.filtering) + (c.hFlip ? ", h flip" : "") + (c.vFlip ? ", v flip" : "") + " at +"
			+ std::to_string(c.x) + ", +" + std::to_string(c.y));
		// Each case loads a list whose one texture uses the case's filtering.
		m_folder.Write("list.txt", std::string(".label=\"quadrants\"\n.path=\"fixtures/sprite_quadrants.png\"\n")
			+ ".type=\"ui8888\"\n.filtering=\"" + c.filtering + "\"\n");
		m_folder.Write("sprite.txt", Definition(m_folder.File("list.txt"), 0, "bHalt"));
		zelplaySprite sprite(m_folder.File("sprite.txt").c_str(), &m_errors);
		sprite.BottomLeftX(100);
		sprite.BottomLeftY(100);
		c.hFlip ? sprite.EnableHFlip() : sprite.DisableHFlip();
		c.vFlip ? sprite.EnableVFlip() : sprite.DisableVFlip();
		// A 128 x 64 quad at (100, 100), +1 pixel around it.
		const auto read = [] {
			// 130 x 66 pixels from (99, 99): the 128 x 64 quad and one pixel around it.
			std::vector<unsigned char> pixels(130 * 66 * 4);
			glFinish();
			glReadPixels(99, 99, 130, 66, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
			return pixels;
		};

		TestWindow::Clear(0.2f, 0.3f, 0.4f);
		// The reference quad maps the whole padded 128 x 64 texture from 0 to 1 and is moved to
		// the sprite's place plus the case's fraction.
		glTranslatef(100.0f + c.x, 100.0f + c.y, 0.0f);
		sprite.FrameTextures()[sprite.FrameNo()]->Bind();
		// A flip swaps which edge gets texture coordinate 1. An h flip gives the left vertices s =
		// 1, and a v flip gives the bottom ones t = 1.
		const int left = c.hFlip ? 1 : 0;
		const int bottom = c.vFlip ? 1 : 0;
		glBegin(GL_QUADS);
		glTexCoord2i(left, 1 - bottom);
		glVertex2i(0, 64);
		glTexCoord2i(1 - left, 1 - bottom);
		glVertex2i(128, 64);
		glTexCoord2i(1 - left, bottom);
		glVertex2i(128, 0);
		glTexCoord2i(left, bottom);
		glVertex2i(0, 0);
		glEnd();
		const std::vector<unsigned char> whole = read();

		TestWindow::Clear(0.2f, 0.3f, 0.4f);
		// Only the fraction is applied here, as the sprite adds its own (100, 100).
		glTranslatef(c.x, c.y, 0.0f);
		sprite.Render(0);
		const std::vector<unsigned char> drawn = read();
		int largest = 0;
		for (size_t i = 0; i < drawn.size(); ++i)
			largest = std::max(largest, std::abs(drawn[i] - whole[i]));
		// The two drawings must match to the byte.
		EXPECT_EQ(0, largest);
	}
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}
