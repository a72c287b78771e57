// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2Music.h"

#include "zelHighLevelList.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

namespace
{
	// Both entries are needed; a file with only fade_in ends unexpectedly, as
	// ABadDefinitionIsFatal checks.
	const std::string DEFINITION = ".fade_in=\"100\"\n.fade_out=\"50\"\n";

	// The audio device as the game opens it, on the dummy driver.
	class brindle2MusicTest : public ::testing::Test
	{
	protected:
		static void SetUpTestSuite()
		{
			// Overwrite flag 0 keeps any driver already chosen in the environment; the dummy
			// driver lets the suite open audio on a machine without sound hardware.
			setenv("SDL_AUDIODRIVER", "dummy", 0);
			ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
			// SDL_mixer's Mix_OpenAudio returns 0 on success; the format is 22050 Hz, signed
			// 16-bit big-endian samples, two channels, 2048-sample chunks.
			ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16MSB, 2, 2048)) << Mix_GetError();
			// Mix_AllocateChannels returns the number of channels now allocated.
			ASSERT_EQ(16, Mix_AllocateChannels(16));
		}
		static void TearDownTestSuite()
		{
			Mix_CloseAudio();
			SDL_Quit();
		}
		// Stops music and every channel after each test, so a fade or effect still running cannot
		// make Mix_PlayingMusic or Mix_Playing nonzero in the next test.
		void TearDown() override
		{
			Mix_HaltMusic();
			Mix_HaltChannel(-1);
		}
	};
}

// Missing, or not Ogg: the game is silent, with one line naming the file.
TEST_F(brindle2MusicTest, WithoutPlayableMusicTheGameIsSilentWithOneLine)
{
	// NULL means no music.ogg is written at all.
	const char* const musicFiles[] = { NULL, "not Ogg at all\n" };
	for (const char* musicFile : musicFiles)
	{
		SCOPED_TRACE(musicFile == NULL ? "missing" : musicFile);
		WorkingFolder folder;
		folder.Folder().Write("music.txt", DEFINITION);
		if (musicFile != NULL)
			folder.Folder().Write("music.ogg", musicFile);
		zelStringQueue errors;
		brindle2Music music(&errors);
		// Read straight after the failed load, before any other SDL call can replace the message;
		// the recorded line is this reason followed by the quoted file name.
		const std::string reason = SDL_GetError();
		EXPECT_FALSE(music.HasMusic());
		EXPECT_EQ(std::vector<std::string>{ reason + Quoted("music.ogg") }, Lines(errors));
		// With no music loaded, enabling and fading in start nothing.
		music.Enable();
		music.FadeIn();
		EXPECT_EQ(0, Mix_PlayingMusic());
	}
}

TEST_F(brindle2MusicTest, ABadDefinitionIsFatal)
{
	struct Case { const char* text; const char* thrown; std::vector<std::string> lines; };
	const std::string file = Quoted("music.txt");
	// fade_in 65536 is one past the 65535 that PlaysOnlyWhileEnabled accepts; a range error
	// records two lines, the labelled entry first and then the file.
	const Case cases[] =
	{
		{ NULL, brindle2MUSIC_ERROR__UNABLE_TO_OPEN_MUSIC_DEFINITION,
			{ brindle2MUSIC_ERROR__UNABLE_TO_OPEN_MUSIC_DEFINITION + file } },
		{ "no entries at all", brindle2MUSIC_ERROR__INCOMPLETE_MUSIC_DEFINITION,
			{ brindle2MUSIC_ERROR__INCOMPLETE_MUSIC_DEFINITION + file } },
		{ ".fade_in=\"100\"\n", zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY,
			{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY + file } },
		{ ".fade_in=\"65536\"\n.fade_out=\"50\"\n", zelHLL_ERROR__OUT_OF_RANGE,
			{ std::string(zelHLL_ERROR__OUT_OF_RANGE) + " (fade_in)", zelHLL_ERROR__OUT_OF_RANGE + file } },
	};
	for (const Case& c : cases)
	{
		WorkingFolder folder;
		// A playable Ogg is present so every failure comes from the definition alone.
		folder.Copy("music.ogg", "music.ogg");
		if (c.text != NULL)
			folder.Folder().Write("music.txt", c.text);
		zelStringQueue errors;
		const char* caught = NULL;
		try
		{
			brindle2Music music(&errors);
		}
		catch (const char* p_message)
		{
			caught = p_message;
		}
		// EXPECT_EQ on two const char* compares pointers, so the thrown message must be the very
		// error constant, not just equal text.
		EXPECT_EQ(c.thrown, caught) << (c.text ? c.text : "(no file)");
		EXPECT_EQ(c.lines, Lines(errors)) << (c.text ? c.text : "(no file)");
	}
}

TEST_F(brindle2MusicTest, PlaysOnlyWhileEnabled)
{
	WorkingFolder folder;
	folder.Copy("music.ogg", "music.ogg");
	// The entries are listed in reverse order and still accepted. The longest fade_in keeps the
	// music in MIX_FADING_IN while it is checked, and fade_out 0 is exercised by FadeOut below.
	folder.Folder().Write("music.txt", ".fade_out=\"0\"\n.fade_in=\"65535\"\n");
	zelStringQueue errors;
	brindle2Music music(&errors);
	EXPECT_TRUE(music.HasMusic());
	EXPECT_TRUE(music.Enabled());
	EXPECT_TRUE(Lines(errors).empty());

	music.FadeIn();
	EXPECT_EQ(1, Mix_PlayingMusic());
	EXPECT_EQ(MIX_FADING_IN, Mix_FadingMusic());
	// Switched off, the music stops at once, without a fade.
	music.Disable();
	EXPECT_EQ(0, Mix_PlayingMusic());
	// While disabled, FadeIn is ignored rather than queued.
	music.FadeIn();
	EXPECT_EQ(0, Mix_PlayingMusic());
	music.Enable();
	music.FadeIn();
	EXPECT_EQ(1, Mix_PlayingMusic());
	// A fade of no length stops it at once.
	music.FadeOut();
	EXPECT_EQ(0, Mix_PlayingMusic());
}

TEST_F(brindle2MusicTest, SoundEffectsLoadPlayOrStaySilent)
{
	WorkingFolder folder;
	// The shared test sound is copied under the game's name for it.
	folder.Copy("sound.wav", "action.wav");
	zelStringQueue errors;
	// A text file with a .wav name, so loading reaches the decoder and fails there.
	folder.Folder().Write("typing.wav", "not a sound\n");
	Mix_Chunk* action = brindle2Music::LoadSoundEffect("action.wav", &errors);
	ASSERT_TRUE(action != NULL);
	brindle2Music::PlaySoundEffect(action);
	// Mix_Playing(-1) counts all channels currently playing.
	EXPECT_EQ(1, Mix_Playing(-1));

	Mix_Chunk* missing = brindle2Music::LoadSoundEffect("collision.wav", &errors);
	// Captured at once, as in the first test, since the next load overwrites it.
	const std::string reason = SDL_GetError();
	EXPECT_TRUE(missing == NULL);
	Mix_Chunk* notASound = brindle2Music::LoadSoundEffect("typing.wav", &errors);
	const std::string notASoundReason = SDL_GetError();
	EXPECT_TRUE(notASound == NULL);
	EXPECT_EQ((std::vector<std::string>{ reason + Quoted("collision.wav"), notASoundReason + Quoted("typing.wav") }), Lines(errors));
	// A NULL chunk from a failed load plays nothing; the count stays at the one effect already
	// playing.
	brindle2Music::PlaySoundEffect(missing);
	EXPECT_EQ(1, Mix_Playing(-1));

	// Channels are halted before the chunk they play is freed. NULL is passed to FreeSoundEffect
	// too, as a failed load leaves it.
	Mix_HaltChannel(-1);
	brindle2Music::FreeSoundEffect(action);
	brindle2Music::FreeSoundEffect(missing);
}

namespace
{
	// No audio device: the game starts without one and plays in silence.
	class brindle2MusicWithoutAudioTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Nothing in this fixture initialises SDL audio, and brindle2MusicTest closes its
			// device in TearDownTestSuite, so the audio is expected to be closed here.
			ASSERT_FALSE(brindle2Music::AudioOpen());
		}
	};
}

TEST_F(brindle2MusicWithoutAudioTest, NothingIsLoadedPlayedOrRecorded)
{
	WorkingFolder folder;
	folder.Copy("music.ogg", "music.ogg");
	folder.Copy("sound.wav", "action.wav");
	folder.Folder().Write("music.txt", DEFINITION);
	zelStringQueue errors;
	brindle2Music music(&errors);
	// Unlike a missing file, a missing device gives no music but leaves the music enabled and
	// records no line.
	EXPECT_FALSE(music.HasMusic());
	EXPECT_TRUE(music.Enabled());
	music.FadeIn();
	music.FadeOut();
	music.Disable();
	music.Enable();
	Mix_Chunk* action = brindle2Music::LoadSoundEffect("action.wav", &errors);
	EXPECT_TRUE(action == NULL);
	brindle2Music::PlaySoundEffect(action);
	brindle2Music::FreeSoundEffect(action);
	EXPECT_EQ(0, Mix_PlayingMusic());
	// None of the calls above, nor the failed sound load, wrote to the queue.
	EXPECT_TRUE(Lines(errors).empty());

	// The definition is checked all the same: a bad one is as fatal.
	folder.Folder().Write("music.txt", "no entries at all");
	const char* caught = NULL;
	try
	{
		brindle2Music broken(&errors);
	}
	catch (const char* p_message)
	{
		caught = p_message;
	}
	// Checked with the same pointer comparison as ABadDefinitionIsFatal.
	EXPECT_EQ(brindle2MUSIC_ERROR__INCOMPLETE_MUSIC_DEFINITION, caught);
}
