// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SOUND_TEST_SUPPORT_H
#define SOUND_TEST_SUPPORT_H

// Sounds observed rather than heard: the audio device opened as the game
// opens it, on the dummy driver, and the sounds its channels are playing.

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Opens the audio device once per test program.
inline void OpenDummyAudio()
{
	if (Mix_QuerySpec(NULL, NULL, NULL) != 0)
		return;
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
	ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16MSB, 2, 2048)) << Mix_GetError();
	ASSERT_EQ(16, Mix_AllocateChannels(16));
}

// Which of the sound files in the working folder each busy channel is
// playing, known by their lengths; a test halts every channel before the
// step it looks at.
inline std::vector<std::string> SoundsPlaying(const std::vector<std::string>& p_sounds)
{
	std::vector<std::string> playing;
	for (int channel = 0; channel < 16; ++channel)
	{
		if (!Mix_Playing(channel))
			continue;
		for (const std::string& sound : p_sounds)
		{
			Mix_Chunk* chunk = Mix_LoadWAV(sound.c_str());
			if (chunk != NULL && chunk->alen == Mix_GetChunk(channel)->alen)
				playing.push_back(sound);
			Mix_FreeChunk(chunk);
		}
	}
	return playing;
}

#endif
