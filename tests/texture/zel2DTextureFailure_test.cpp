// SPDX-License-Identifier: GPL-3.0-or-later
#include "zel2DTexture.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"

#include "PlainPicture.h"
#include "TestWindow.h"
#include "TextureFixtures.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

// The sanitizers' allocator ends the program when memory runs out; told so,
// it fails the allocation instead, as the system's does.
extern "C" const char* __asan_default_options()
{
	// Without this, a sanitized run would end the program on the huge allocations under
	// AddressSpaceLimit, and the texture code would never see an allocation fail.
	return "allocator_may_return_null=1";
}

using namespace TextureFixtures;

namespace
{
	// The constructor's closing line wraps the list path between these two parts, and it comes
	// after the failing listing's own line.
	const std::string WHILST = "(zel2DTexture::[constructor]) exception thrown whilst texture list \"";
	const std::string WAS_BEING_INPUT = "\" was being input";

	// Each test gets a fresh folder, error queue and a 4 x 2 white image; only the window is
	// shared between tests.
	class TextureFailure : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			m_image = m_folder.File("image.bmp");
			WritePlainImage(m_image, 4, 2);
		}

		// list.txt is rewritten on every call, so the returned path is always the same.
		std::string List(const std::string& p_text)
		{
			m_folder.Write("list.txt", p_text);
			return m_folder.File("list.txt");
		}

		// Constructs from the list and returns what was thrown (null if nothing).
		static const char* Construct(const char* p_listPath, zelStringQueue* p_errors)
		{
			// The texture list lives only inside the lambda, so a construction that succeeds is
			// destroyed again at once. No queue is given for labels (NULL).
			return Thrown([&] { zel2DTexture textures(p_listPath, NULL, p_errors); });
		}

		static const char* Construct(const std::string& p_listPath, zelStringQueue* p_errors)
		{
			return Construct(p_listPath.c_str(), p_errors);
		}

		// Quoted("msg", "/tmp/x") gives msg ("/tmp/x"), the form in which a failure line carries
		// its detail.
		static std::string Quoted(const std::string& p_message, const std::string& p_detail)
		{
			return p_message + " (\"" + p_detail + "\")";
		}

		TempFolder m_folder;
		zelStringQueue m_errors;
		std::string m_image;
	};

	// While it lives, the process may map only so many more bytes than it
	// has mapped now, as under a lowered "ulimit -v".
	class AddressSpaceLimit
	{
	public:
		// Only the soft limit moves: it becomes current usage plus p_moreBytes, so the room is
		// counted from what the test process already maps. With 300 MB mapped and 600 MB more
		// allowed, the limit is 900 MB.
		explicit AddressSpaceLimit(unsigned long long p_moreBytes)
		{
			getrlimit(RLIMIT_AS, &m_limit);
			struct rlimit lowered = m_limit;
			lowered.rlim_cur = MappedBytes() + p_moreBytes;
			EXPECT_EQ(0, setrlimit(RLIMIT_AS, &lowered));
		}
		~AddressSpaceLimit()
		{
			// The saved limits come back, so the following cases and tests can map freely.
			setrlimit(RLIMIT_AS, &m_limit);
		}
	private:
		static unsigned long long MappedBytes()
		{
			std::ifstream status("/proc/self/status");
			std::string word;
			unsigned long long kilobytes = 0;
			// Words are read until the "VmSize:" label and the number after it, in kilobytes; if
			// the label never appears, the result is 0.
			while (status >> word)
				if (word == "VmSize:" && status >> kilobytes)
					break;
			return kilobytes * 1024;
		}
		struct rlimit m_limit;
	};
}

TEST_F(TextureFailure, NullListPathIsRecordedBare)
{
	// The cast selects the const char* overload of Construct over the std::string one.
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__NULL_LIST_PATH, Construct(static_cast<const char*>(NULL), &m_errors));
	EXPECT_EQ(std::vector<std::string>{ zel2DTEXTURE_LIST_ERROR__NULL_LIST_PATH }, NewlyRecordedLines(m_errors));
}

TEST_F(TextureFailure, MissingListIsRecordedWithItsPath)
{
	const std::string path = m_folder.File("no such list.txt");
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, Construct(path, &m_errors));
	EXPECT_EQ(std::vector<std::string>{ Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, path) }, NewlyRecordedLines(m_errors));
}

TEST_F(TextureFailure, ListWithoutTexturesIsRefused)
{
	// The text holds no listing at all, so the list yields no texture.
	const std::string path = List("no listings here, only words\n");
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__EMPTY_LIST, Construct(path, &m_errors));
	EXPECT_EQ(std::vector<std::string>{ Quoted(zel2DTEXTURE_LIST_ERROR__EMPTY_LIST, path) }, NewlyRecordedLines(m_errors));
}

// Each broken listing follows a good one, so that what was already made must
// be released too (the sanitizer run checks that nothing leaks).
TEST_F(TextureFailure, BrokenListingsAreRecordedWithTheirDetailAndTheListPath)
{
	const std::string missing = m_folder.File("missing.bmp");
	const std::string garbage = m_folder.File("garbage.png");
	m_folder.Write("garbage.png", "this is not a picture at all");
	const std::string smallMask = m_folder.File("small mask.bmp");
	// 4 x 1, against the 4 x 2 image from SetUp.
	WritePlainImage(smallMask, 4, 1);
	const std::string tall = m_folder.File("tall.bmp");
	// 32769 rows pad to 65536, one more than an unsigned short holds, so this image is too large
	// whatever OpenGL would accept.
	WritePlainImage(tall, 1, 32769);

	struct FailureCase
	{
		const char* name;
		std::string listing;
		const char* thrown;
		std::string line;
	};
	// The "label used twice" case repeats the label "good" of the listing put in front of every
	// case. The "no label" case leaves out the .label member.
	const FailureCase cases[] = {
		{ "missing image", Listing("bad", missing), zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE, missing) },
		{ "unreadable image", Listing("bad", garbage), zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE, garbage) },
		{ "missing mask", Listing("bad", m_image, "ui8888", "nearest", ".mpath=\"" + missing + "\"\n"),
			zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE, missing) },
		{ "unreadable mask", Listing("bad", m_image, "ui8888", "nearest", ".mpath=\"" + garbage + "\"\n"),
			zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_MASK_IMAGE, garbage) },
		{ "mask of another size", Listing("bad", m_image, "ui8888", "nearest", ".mpath=\"" + smallMask + "\"\n"),
			zel2DTEXTURE_LIST_ERROR__IMAGE_AND_MASK_IMAGE_DIMENSIONS_DIFFER,
			std::string(zel2DTEXTURE_LIST_ERROR__IMAGE_AND_MASK_IMAGE_DIMENSIONS_DIFFER)
				+ " (\"" + m_image + "\", \"" + smallMask + "\")" },
		{ "image too tall", Listing("bad", tall), zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE,
			Quoted(zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE, tall) },
		{ "unknown pixel type", Listing("bad", m_image, "rgb565"), zel2DTEXTURE_LIST_ERROR__UNKNOWN_PIXEL_TYPE,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNKNOWN_PIXEL_TYPE, "rgb565") },
		{ "unknown filtering", Listing("bad", m_image, "ui8888", "bilinear"),
			zel2DTEXTURE_LIST_ERROR__UNKNOWN_TEXEL_FILTERING,
			Quoted(zel2DTEXTURE_LIST_ERROR__UNKNOWN_TEXEL_FILTERING, "bilinear") },
		{ "label used twice", Listing("good", m_image), zel2DTEXTURE_LIST_ERROR__LABEL_FOUND,
			Quoted(zel2DTEXTURE_LIST_ERROR__LABEL_FOUND, "good") },
		{ "no label", ".path=\"" + m_image + "\"\n.type=\"ui8888\"\n.filtering=\"nearest\"\n",
			zelHLL_ERROR__MEMBER_NOT_INPUT, std::string(zelHLL_ERROR__MEMBER_NOT_INPUT) + " (label)" },
		// The high-level list throws this one without recording it.
		{ "list ends inside a listing", ".label=\"bad\"\n.path=\"" + m_image + "\"\n",
			zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, "" },
	};
	// Every case follows a good listing, so a texture has already been made when the failure
	// comes.
	for (const FailureCase& failure : cases)
	{
		SCOPED_TRACE(failure.name);
		// A fresh queue for each case keeps the lines of earlier cases out of the comparison.
		zelStringQueue errors;
		const std::string path = List(Listing("good", m_image) + failure.listing);
		EXPECT_EQ(failure.thrown, Construct(path, &errors));
		std::vector<std::string> expected = { failure.line, WHILST + path + WAS_BEING_INPUT };
		// For the case that records nothing of its own, only the constructor's closing line is
		// expected.
		if (failure.line.empty())
			expected.erase(expected.begin());
		EXPECT_EQ(expected, NewlyRecordedLines(errors));
	}
}

TEST_F(TextureFailure, ALabelIsHandedOutBeforeItsImageIsLoaded)
{
	zelStringQueue labels;
	const std::string path = List(Listing("good", m_image) + Listing("bad", m_folder.File("missing.bmp")));
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE,
		Thrown([&] { zel2DTexture textures(path.c_str(), &labels, &m_errors); }));
	// Both labels reach the queue, the second even though its image then fails to load.
	EXPECT_EQ((std::vector<std::string>{ "good", "bad" }), NewlyRecordedLines(labels));
}

TEST_F(TextureFailure, ImageBeyondTheLargestOpenGLTextureIsRefused)
{
	GLint largest = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
	// If the limit is 32768 or more, an image one pixel beyond it pads past 16 bits, which is the
	// "image too tall" case already tested.
	if (largest >= 32768)
		GTEST_SKIP() << "OpenGL takes every size that fits 16 bits";
	// One pixel more than the largest texture pads to twice its size. (SDL
	// cannot load images 16384 pixels wide or wider, so the image is tall.)
	const std::string tall = m_folder.File("tall.bmp");
	// With a limit of 16384, this writes 16385 rows, which pad to 32768, twice the limit.
	WritePlainImage(tall, 1, largest + 1);
	const std::string path = List(Listing("tall", tall));
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE, Construct(path, &m_errors));
	const std::vector<std::string> expected = {
		Quoted(zel2DTEXTURE_LIST_ERROR__IMAGE_TOO_LARGE, tall), WHILST + path + WAS_BEING_INPUT };
	EXPECT_EQ(expected, NewlyRecordedLines(m_errors));
}

// 8193 x 8193 pixels pad to 16384 x 16384 texels, a gigabyte, while the
// picture's surfaces take a quarter of that. With room for the surfaces but
// not the texels, the buffer they are packed in cannot be had; with room for
// that buffer too but not for OpenGL's copy, the upload fails.
TEST_F(TextureFailure, TexelsBeyondTheMemoryLeftAreRefused)
{
	GLint largest = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
	if (largest < 16384)
		GTEST_SKIP() << "OpenGL refuses the picture for its size first";
	const std::string big = m_folder.File("big.png");
	// A PNG of one colour stays small on disk, where a BMP of 8193 x 8193 would take about 200 MB.
	ASSERT_TRUE(WritePlainPicture(big, 8193, 8193, 170, 200, 230));
	// The good listing comes first, so the failure must also release a texture that has already
	// been made.
	const std::string path = List(Listing("good", m_image) + Listing("big", big));
	const unsigned long long MEGABYTE = 1024 * 1024;
	// 16384 x 16384 texels at 4 bytes are 1024 MB. 600 MB leaves room for the surfaces but not for
	// that buffer; 1700 MB leaves room for the buffer too but not for OpenGL's copy.
	const struct { const char* name; unsigned long long room; } cases[] =
	{
		{ "no room for the texels", 600 * MEGABYTE },
		{ "no room for OpenGL's copy", 1700 * MEGABYTE },
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		const char* thrown;
		{
			// The limit covers only the construction; it is lifted before the checks below and
			// before the next case.
			AddressSpaceLimit limit(c.room);
			thrown = Construct(path, &m_errors);
		}
		EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__NOT_ENOUGH_MEMORY, thrown);
		const std::vector<std::string> expected = {
			Quoted(zel2DTEXTURE_LIST_ERROR__NOT_ENOUGH_MEMORY, big), WHILST + path + WAS_BEING_INPUT };
		EXPECT_EQ(expected, NewlyRecordedLines(m_errors));
	}
	// The failed upload's error is not left pending for later calls.
	EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(TextureFailure, WithoutErrorQueueFailuresStillThrow)
{
	// With no error queue, each failure must still come out as a throw.
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_LIST, Construct(m_folder.File("none.txt"), NULL));
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__UNABLE_TO_OPEN_IMAGE,
		Construct(List(Listing("good", m_image) + Listing("bad", m_folder.File("missing.bmp"))), NULL));

	// This construction succeeds, so the Bind calls below test lookup failures alone.
	zel2DTexture textures(List(Listing("good", m_image)).c_str(), NULL, NULL);
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, Thrown([&] { textures.Bind("bad"); }));
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__NULL_LABEL, Thrown([&] { textures.Bind(NULL); }));
}

TEST_F(TextureFailure, BindOfAnUnknownOrNullLabelIsRecorded)
{
	zel2DTexture textures(List(Listing("m", m_image) + Listing("c", m_image) + Listing("x", m_image)).c_str(),
		NULL, &m_errors);

	// Against the listed labels m, c and x, these sort before, between and after them, plus the
	// empty string.
	for (const char* label : { "a", "n", "z", "" })
	{
		SCOPED_TRACE(label);
		EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, Thrown([&] { textures.Bind(label); }));
		EXPECT_EQ(std::vector<std::string>{ Quoted(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, label) }, NewlyRecordedLines(m_errors));
	}

	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__NULL_LABEL, Thrown([&] { textures.Bind(NULL); }));
	EXPECT_EQ(std::vector<std::string>{ zel2DTEXTURE_LIST_ERROR__NULL_LABEL }, NewlyRecordedLines(m_errors));

	// Every entry records in the queue the list was given.
	zel2DTexture* entry = textures.Bind("c");
	EXPECT_EQ(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, Thrown([&] { entry->Bind("zz"); }));
	EXPECT_EQ(std::vector<std::string>{ Quoted(zel2DTEXTURE_LIST_ERROR__LABEL_NOT_FOUND, "zz") }, NewlyRecordedLines(m_errors));
}
