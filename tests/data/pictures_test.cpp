// SPDX-License-Identifier: GPL-3.0-or-later
#include "zel2DTexture.h"
#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayBackground.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include "TestWindow.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	// The game reads its pictures with the resources folder as working
	// directory; the paths inside the lists are relative to it.
	const char DATA_FOLDER[] = "../../data";

	// Sprite definitions, relative to the data folder, that are checked for loading, frame sizes
	// and masks.
	const char* const STILL_SPRITES[] = {
		"_big_kitten/big_kitten_sprite.txt",
		"_big_kitten_shadow/big_kitten_shadow_sprite.txt",
		"_big_kitten_paw/big_kitten_paw_sprite.txt",
		"_big_kitten_paw_shadow/big_kitten_paw_shadow_sprite.txt",
		"_difficulty_kitten/difficulty_kitten_sprite.txt",
		"_difficulty_evil_kitten/difficulty_evil_kitten_sprite.txt",
		"snowflake_sprite.txt",
		"_font_sprites_others/dot_sprite.txt",
	};
	// Animations that must stop by themselves; VanishingAnimationsHaltOnCellSizedFrames times
	// them.
	const char* const VANISHING_SPRITES[] = {"_ice/ice_sprite.txt", "_kitten/kitten_sprite.txt"};
	// Texture lists loaded directly, besides the ones that the sprite definitions name.
	const char* const TEXTURE_LISTS[] = {"font.txt", "playfield.txt", "shadow_playfield.txt", "background.txt"};

	// The spinning text's letters, one sprite per letter.
	std::vector<std::string> LetterSprites()
	{
		std::vector<std::string> paths;
		// 26 lower-case and 26 upper-case paths, for example
		// "_font_sprites_lowercase_letters/a_sprite.txt".
		for (char letter = 'a'; letter <= 'z'; ++letter)
			paths.push_back(std::string("_font_sprites_lowercase_letters/") + letter + "_sprite.txt");
		for (char letter = 'A'; letter <= 'Z'; ++letter)
			paths.push_back(std::string("_font_sprites_uppercase_letters/") + letter + "_sprite.txt");
		return paths;
	}

	std::vector<std::string> AllSprites()
	{
		// 8 still sprites, 2 vanishing ones and 52 letters give 62 paths, in that order.
		std::vector<std::string> paths(std::begin(STILL_SPRITES), std::end(STILL_SPRITES));
		paths.insert(paths.end(), std::begin(VANISHING_SPRITES), std::end(VANISHING_SPRITES));
		std::vector<std::string> letters = LetterSprites();
		paths.insert(paths.end(), letters.begin(), letters.end());
		return paths;
	}

	// Every line recorded in the queue, for failure messages.
	std::string Recorded(zelStringQueue& p_errors)
	{
		std::string lines;
		p_errors.Reset();
		while (!p_errors.IsEndOfQueue())
		{
			// Each popped line is a heap copy that the caller frees.
			char* line = p_errors.Pop();
			lines += std::string("\n  ") + line;
			free(line);
		}
		return lines;
	}

	// Label and mask path stay empty when the listing leaves them out.
	struct Listing
	{
		std::string label;
		std::string path;
		std::string maskPath;
	};

	std::string TakeString(zelHighLevelList& p_list, const char* p_label)
	{
		// String hands over a heap copy, freed once it is copied into the std::string.
		char* value = p_list.String(p_label);
		std::string text(value);
		free(value);
		return text;
	}

	// The listings of a texture list, read as the texture library reads them.
	std::vector<Listing> TextureListings(const std::string& p_path)
	{
		std::vector<Listing> listings;
		zelStringQueue errors;
		FILE* file = fopen(p_path.c_str(), "r");
		if (file == NULL)
		{
			ADD_FAILURE() << "cannot open " << p_path;
			return listings;
		}
		zelHighLevelList list(&errors);
		// Members the test does not keep are still registered so that listings using them parse.
		const char* members[] = {"label", "path", "mpath", "type", "filtering", "nosclamp", "notclamp"};
		for (const char* member : members)
			list.NewMember(member, zelHLL_MEMBER_TYPE__STRING);
		// A listing counts as complete once path, type and filtering have all been read; the loop
		// below stops at the first Input that leaves them incomplete, such as at the end of the
		// file.
		list.NewBreakMembers("path", "type", "filtering", NULL);
		try
		{
			for (list.Input(file); list.AllBreakMembersHaveBeenInput(); list.Input(file))
			{
				Listing listing;
				listing.label = list.MemberHasBeenInput("label") ? TakeString(list, "label") : "";
				listing.path = TakeString(list, "path");
				listing.maskPath = list.MemberHasBeenInput("mpath") ? TakeString(list, "mpath") : "";
				listings.push_back(listing);
				// Cleared so a listing without a label or mask cannot inherit the previous
				// listing's value.
				list.ClearInput();
			}
		}
		catch (const char* message)
		{
			// Listings collected before the error are still returned.
			ADD_FAILURE() << p_path << ": " << message << Recorded(errors);
		}
		fclose(file);
		return listings;
	}

	// The texture list that a sprite definition names.
	std::string SpriteTextureList(const std::string& p_definition)
	{
		zelStringQueue errors;
		std::string path;
		FILE* file = fopen(p_definition.c_str(), "r");
		if (file == NULL)
		{
			ADD_FAILURE() << "cannot open " << p_definition;
			return path;
		}
		zelHighLevelList list(&errors);
		list.NewMember("path", zelHLL_MEMBER_TYPE__STRING);
		list.NewMember("delay", zelHLL_MEMBER_TYPE__INT);
		list.NewMember("behaviour", zelHLL_MEMBER_TYPE__STRING);
		list.NewMember("bRepeatFrom", zelHLL_MEMBER_TYPE__INT);
		// Only the first listing is read; its path is the texture list that the sprite draws from.
		list.NewBreakMembers("path", "delay", "behaviour", NULL);
		try
		{
			list.Input(file);
			if (list.AllBreakMembersHaveBeenInput())
				path = TakeString(list, "path");
			else
				ADD_FAILURE() << p_definition << " is not a complete sprite definition";
		}
		catch (const char* message)
		{
			// On failure the returned path is empty.
			ADD_FAILURE() << p_definition << ": " << message << Recorded(errors);
		}
		fclose(file);
		return path;
	}

	class PicturesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Resolved once, while the working directory is still the test's own.
			static const std::string data = AbsolutePath(DATA_FOLDER);
			TestWindow::Open();
			TestWindow::Clear();
			// The lists' relative paths resolve only from the data folder.
			ASSERT_EQ(0, chdir(data.c_str())) << "no data folder at " << data;
		}

		static std::string AbsolutePath(const char* p_path)
		{
			char resolved[PATH_MAX];
			// An unresolvable path is returned as given, so the chdir in SetUp fails with it in
			// the message.
			return realpath(p_path, resolved) != NULL ? resolved : p_path;
		}

		// Each loader fails the test with the thrown and recorded messages.
		zelplaySprite* LoadSprite(const std::string& p_path)
		{
			try
			{
				// The caller owns and deletes the result; NULL means the failure has already been
				// reported.
				return new zelplaySprite(p_path.c_str(), &m_errors);
			}
			catch (const char* message)
			{
				ADD_FAILURE() << p_path << ": " << message << Recorded(m_errors);
				return NULL;
			}
		}

		zelplayTiledBackground* LoadTiles(const std::string& p_path)
		{
			try
			{
				// The loaders return NULL rather than asserting, so one bad file does not hide
				// checks on the others.
				return new zelplayTiledBackground(p_path.c_str(), 3, 1, &m_errors);
			}
			catch (const char* message)
			{
				ADD_FAILURE() << p_path << ": " << message << Recorded(m_errors);
				return NULL;
			}
		}

		zelplayBackground* LoadBackground(const std::string& p_path)
		{
			try
			{
				return new zelplayBackground(p_path.c_str(), &m_errors);
			}
			catch (const char* message)
			{
				ADD_FAILURE() << p_path << ": " << message << Recorded(m_errors);
				return NULL;
			}
		}

		void LoadTextures(const std::string& p_path)
		{
			try
			{
				// Built and destroyed within the try; only whether construction succeeds is
				// checked, with no label queue.
				zel2DTexture textures(p_path.c_str(), NULL, &m_errors);
			}
			catch (const char* message)
			{
				ADD_FAILURE() << p_path << ": " << message << Recorded(m_errors);
			}
		}

		// Shared by all loaders of a test; Recorded pops it into each failure message.
		zelStringQueue m_errors;
	};

	// Mean red minus mean blue of a square of the screen: above 0 warm,
	// below 0 cool.
	int Warmth(int p_x, int p_y, int p_size)
	{
		// The sum over the square is divided by its pixel count with integer division: a 12 x 12
		// square of red 200 and blue 50 gives 150.
		int warmth = 0;
		for (int y = p_y; y < p_y + p_size; ++y)
			for (int x = p_x; x < p_x + p_size; ++x)
			{
				unsigned char rgba[4];
				TestWindow::Pixel(x, y, rgba);
				warmth += rgba[0] - rgba[2];
			}
		return warmth / (p_size * p_size);
	}

	// Width and height of every frame of a sprite.
	std::vector<std::pair<int, int>> FrameSizes(zelplaySprite& p_sprite)
	{
		std::vector<std::pair<int, int>> sizes;
		// Frames are indexed 0 ... NoOfFrames() - 1.
		for (int frame = 0; frame < p_sprite.NoOfFrames(); ++frame)
		{
			zel2DTexture* texture = p_sprite.FrameTextures()[frame];
			sizes.push_back(std::make_pair(texture->Width(), texture->Height()));
		}
		return sizes;
	}
}

TEST_F(PicturesTest, FontHasUniformGlyphsForEveryCharacterAndEscapeThatFitTheLongestTexts)
{
	zelplayTiledBackground* font = LoadTiles("font.txt");
	zelplaySprite* kitten = LoadSprite("_big_kitten/big_kitten_sprite.txt");
	ASSERT_TRUE(font != NULL && kitten != NULL);
	// Digits, both cases, 13 marks and the three escape glyphs.
	EXPECT_GE(font->NoOfTileTextures(), 78);
	const int glyphWidth = font->TileWidth();
	const int glyphHeight = font->TileHeight();
	// The highscore table, 43 columns by 21 lines placed at (56, 36), with
	// the big kitten beside it on the 640 x 480 screen.
	EXPECT_LE(56 + 43 * glyphWidth + kitten->WidthInPixels(), 640);
	// 36 + 21 x 21 = 477 fits, so glyphs up to 21 pixels high pass.
	EXPECT_LE(36 + 21 * glyphHeight, 480);
	// The status panel's four lines, from y 360 up to the top of the screen.
	EXPECT_LE(360 + 4 * glyphHeight, 480);
	delete kitten;
	delete font;
}

TEST_F(PicturesTest, PlayfieldTilesAndTheirShadowsAreThreeCellSizedBlocks)
{
	for (const char* path : {"playfield.txt", "shadow_playfield.txt"})
	{
		SCOPED_TRACE(path);
		zelplayTiledBackground* tiles = LoadTiles(path);
		ASSERT_TRUE(tiles != NULL);
		// Three tile types, each the 24-pixel size of a playfield cell.
		EXPECT_EQ(3, tiles->NoOfTileTextures());
		EXPECT_EQ(24, tiles->TileWidth());
		EXPECT_EQ(24, tiles->TileHeight());
		delete tiles;
	}
}

TEST_F(PicturesTest, IceIsCoolAndKittensAreWarmOnScreen)
{
	// Frozen kittens wear the ice's cool frame around a warm face, so all
	// three blocks part at a glance by colour alone.
	zelplayTiledBackground* tiles = LoadTiles("playfield.txt");
	ASSERT_TRUE(tiles != NULL);
	// Tile type t is drawn in the t-th 24-pixel cell of the row, which the offsets 0, 24 and 48
	// below rely on.
	for (unsigned char type = 0; type < 3; ++type)
		tiles->Tile(type, 0, type);
	tiles->Render(0, 0);
	const int ice = 0, frozen = 24, kitten = 48;
	// Central 12 x 12 squares first, then 2 x 2 squares near each tile's corner, where the frozen
	// kitten shows the ice's frame.
	EXPECT_LT(Warmth(ice + 6, 6, 12), -30);
	EXPECT_GT(Warmth(frozen + 6, 6, 12), 30);
	EXPECT_GT(Warmth(kitten + 6, 6, 12), 30);
	EXPECT_LT(Warmth(ice + 2, 2, 2), -30);
	EXPECT_LT(Warmth(frozen + 2, 2, 2), -30);
	EXPECT_GT(Warmth(kitten + 2, 11, 2), 100);
	// The kitten's mask leaves the corners beside its cheeks see-through.
	EXPECT_TRUE(TestWindow::PixelIs(kitten, 0, 0, 0, 0));
	delete tiles;
}

TEST_F(PicturesTest, VanishingAnimationsHaltOnCellSizedFrames)
{
	for (const char* path : VANISHING_SPRITES)
	{
		SCOPED_TRACE(path);
		zelplaySprite* sprite = LoadSprite(path);
		ASSERT_TRUE(sprite != NULL);
		EXPECT_EQ(zelplaySPRITE_BEHAVIOUR__HALT, sprite->Behaviour());
		EXPECT_GE(sprite->NoOfFrames(), 2);
		for (const std::pair<int, int>& size : FrameSizes(*sprite))
			EXPECT_EQ(std::make_pair(24, 24), size);
		// The playfield waits for these to halt, so they must, and soon.
		unsigned int elapsed = 0;
		// elapsed adds one frame delay per Render; the 2000 cap ends a sprite that never halts,
		// and 600 is the limit actually required.
		while (!sprite->Halted() && elapsed < 2000)
		{
			sprite->Render(sprite->DelayBetweenFrames());
			elapsed += sprite->DelayBetweenFrames();
		}
		EXPECT_TRUE(sprite->Halted());
		EXPECT_LE(elapsed, 600u);
		delete sprite;
	}
}

TEST_F(PicturesTest, EverySpriteHasFramesOfOneSize)
{
	for (const std::string& path : AllSprites())
	{
		SCOPED_TRACE(path);
		zelplaySprite* sprite = LoadSprite(path);
		// A failed load is already reported; the remaining sprites are still checked.
		if (sprite == NULL)
			continue;
		std::vector<std::pair<int, int>> sizes = FrameSizes(*sprite);
		// An empty frame list stops the whole test.
		ASSERT_FALSE(sizes.empty());
		for (const std::pair<int, int>& size : sizes)
			EXPECT_EQ(sizes.front(), size);
		delete sprite;
	}
}

TEST_F(PicturesTest, PicturesDrawnInPlaceOfEachOtherShareTheirSize)
{
	// A shadow lies under its picture at an offset; the evil kitten shows
	// through where the difficulty kitten fades; letters stand evenly on a circle.
	std::vector<std::pair<std::string, std::string>> pairs = {
		{"_big_kitten/big_kitten_sprite.txt", "_big_kitten_shadow/big_kitten_shadow_sprite.txt"},
		{"_big_kitten_paw/big_kitten_paw_sprite.txt", "_big_kitten_paw_shadow/big_kitten_paw_shadow_sprite.txt"},
		{"_difficulty_kitten/difficulty_kitten_sprite.txt", "_difficulty_evil_kitten/difficulty_evil_kitten_sprite.txt"},
	};
	// The dot is paired with each of the 52 letters.
	for (const std::string& letter : LetterSprites())
		pairs.push_back(std::make_pair(std::string("_font_sprites_others/dot_sprite.txt"), letter));
	for (const std::pair<std::string, std::string>& pair : pairs)
	{
		SCOPED_TRACE(pair.first + " and " + pair.second);
		zelplaySprite* first = LoadSprite(pair.first);
		zelplaySprite* second = LoadSprite(pair.second);
		// A failed load is already reported, and deleting a NULL pointer does nothing.
		if (first != NULL && second != NULL)
		{
			EXPECT_EQ(first->WidthInPixels(), second->WidthInPixels());
			EXPECT_EQ(first->HeightInPixels(), second->HeightInPixels());
		}
		delete second;
		delete first;
	}
}

TEST_F(PicturesTest, BackgroundCoversThePlayfieldColumn)
{
	zelplayBackground* background = LoadBackground("background.txt");
	ASSERT_TRUE(background != NULL);
	EXPECT_EQ(240, background->WidthInPixels());
	EXPECT_EQ(480, background->HeightInPixels());
	delete background;
}

TEST_F(PicturesTest, EveryPictureHasAMaskOfItsOwnSize)
{
	// The four direct lists plus one per sprite, 66 in all; a list named by several sprites is
	// checked each time.
	std::vector<std::string> lists(std::begin(TEXTURE_LISTS), std::end(TEXTURE_LISTS));
	for (const std::string& sprite : AllSprites())
		lists.push_back(SpriteTextureList(sprite));
	for (const std::string& list : lists)
	{
		SCOPED_TRACE(list);
		// The library's own load reports its failure first; TextureListings then parses the same
		// file independently for the paths.
		LoadTextures(list);
		std::vector<Listing> listings = TextureListings(list);
		EXPECT_FALSE(listings.empty());
		for (const Listing& listing : listings)
		{
			SCOPED_TRACE(listing.label);
			// Stops the test at the first listing without a mask.
			ASSERT_FALSE(listing.maskPath.empty()) << "no mask";
			SDL_Surface* image = IMG_Load(listing.path.c_str());
			SDL_Surface* mask = IMG_Load(listing.maskPath.c_str());
			EXPECT_TRUE(image != NULL) << listing.path << ": " << IMG_GetError();
			EXPECT_TRUE(mask != NULL) << listing.maskPath << ": " << IMG_GetError();
			if (image != NULL && mask != NULL)
			{
				EXPECT_EQ(image->w, mask->w);
				EXPECT_EQ(image->h, mask->h);
			}
			// SDL_FreeSurface accepts NULL, so surfaces that failed to load need no separate case.
			SDL_FreeSurface(mask);
			SDL_FreeSurface(image);
		}
	}
}

// The fake reporter captures the failures, so this test passes only when the loaders report them.
TEST_F(PicturesTest, TheCheckFailsOnAMissingFile)
{
	::testing::TestPartResultArray failures;
	{
		::testing::ScopedFakeTestPartResultReporter reporter(
			::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
		EXPECT_TRUE(LoadSprite("_kitten/no_such_sprite.txt") == NULL);
		LoadTextures("no_such_list.txt");
	}
	// Exactly two: one from LoadSprite and one from LoadTextures, the EXPECT_TRUE itself adding
	// none.
	ASSERT_EQ(2, failures.size());
	for (int i = 0; i < failures.size(); ++i)
	{
		std::string message = failures.GetTestPartResult(i).message();
		// Relies on the libraries' "unable to open" wording in what they throw or record.
		EXPECT_NE(std::string::npos, message.find("unable to open")) << message;
	}
}
