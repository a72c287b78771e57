// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Music.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"

const char brindle2MUSIC_ERROR__UNABLE_TO_OPEN_MUSIC_DEFINITION[] = "(brindle2Music::[constructor]) unable to open the music definition";
const char brindle2MUSIC_ERROR__INCOMPLETE_MUSIC_DEFINITION[] = "(brindle2Music::[constructor]) the music definition does not contain the members necessary to define the music";

const char brindle2MUSIC_DEFINITION_MEMBER__FADE_IN[] = "fade_in";
const char brindle2MUSIC_DEFINITION_MEMBER__FADE_OUT[] = "fade_out";

const char brindle2MUSIC_FILE[] = "music.ogg";
const char brindle2MUSIC_DEFINITION_FILE[] = "music.txt";

brindle2Music::brindle2Music(zelStringQueue* p_errorStrings)
	: m_music(NULL), m_enabled(false), m_fadeIn(0), m_fadeOut(0), m_errorStrings(p_errorStrings)
{
	// With the audio device closed, m_music stays NULL but the definition is still read, so a bad
	// "music.txt" fails even in a silent game.
	if (AudioOpen())
	{
		m_music = Mix_LoadMUS(brindle2MUSIC_FILE);
		// A missing or unplayable music file is recorded and the constructor returns early.
		// m_enabled stays false, and the definition is not read, so both fades stay 0.
		if (m_music == NULL)
		{
			brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, SDL_GetError(), brindle2MUSIC_FILE);
			return;
		}
	}
	try
	{
		ReadDefinition();
	}
	catch (const char*)
	{
		// The destructor does not run for a constructor that throws, so the loaded music is freed
		// here before the failure goes on.
		Mix_FreeMusic(m_music);
		m_music = NULL;
		throw;
	}
	// Music is enabled only once the file has loaded and the definition has been read.
	m_enabled = true;
}

brindle2Music::~brindle2Music()
{
	if (m_music != NULL)
		Mix_FreeMusic(m_music);
}

void brindle2Music::ReadDefinition()
{
	brindle2DataFile file(brindle2MUSIC_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2MUSIC_ERROR__UNABLE_TO_OPEN_MUSIC_DEFINITION);
	zelHighLevelList list(m_errorStrings);
	list.NewMember(brindle2MUSIC_DEFINITION_MEMBER__FADE_IN, zelHLL_MEMBER_TYPE__INT);
	// Both fades are in milliseconds, as SDL_mixer takes them. The range 0 to 65535 fits the
	// unsigned short casts below.
	list.SetIntMemberRange(brindle2MUSIC_DEFINITION_MEMBER__FADE_IN, 0, 65535);
	list.NewMember(brindle2MUSIC_DEFINITION_MEMBER__FADE_OUT, zelHLL_MEMBER_TYPE__INT);
	list.SetIntMemberRange(brindle2MUSIC_DEFINITION_MEMBER__FADE_OUT, 0, 65535);
	file.ReadOnlyListing(list, brindle2MUSIC_ERROR__INCOMPLETE_MUSIC_DEFINITION);
	m_fadeIn = (unsigned short)list.Int(brindle2MUSIC_DEFINITION_MEMBER__FADE_IN);
	m_fadeOut = (unsigned short)list.Int(brindle2MUSIC_DEFINITION_MEMBER__FADE_OUT);
}

void brindle2Music::Enable()
{
	m_enabled = true;
}

void brindle2Music::Disable()
{
	// SDL_mixer is only told to halt when there is music loaded; the flag is cleared in any case.
	if (m_music != NULL)
		Mix_HaltMusic();
	m_enabled = false;
}

bool brindle2Music::Enabled() const
{
	return m_enabled;
}

bool brindle2Music::HasMusic() const
{
	return m_music != NULL;
}

void brindle2Music::FadeIn()
{
	// A loop count of -1 repeats the music until it is halted or faded out.
	if (m_enabled && m_music != NULL)
		Mix_FadeInMusic(m_music, -1, m_fadeIn);
}

void brindle2Music::FadeOut()
{
	// The fade-out ignores m_enabled, so music already playing can still be faded after Disable.
	if (m_music != NULL)
		Mix_FadeOutMusic(m_fadeOut);
}

bool brindle2Music::AudioOpen()
{
	// Mix_QuerySpec returns 0 while the mixer has not been opened.
	return Mix_QuerySpec(NULL, NULL, NULL) != 0;
}

Mix_Chunk* brindle2Music::LoadSoundEffect(const char* p_fileName, zelStringQueue* p_errorStrings)
{
	if (!AudioOpen())
		return NULL;
	// Checked here rather than by the loader, so that the error names the file.
	SDL_RWops* source = SDL_RWFromFile(p_fileName, "rb");
	// The 1 hands the RWops to the loader to close. When SDL_RWFromFile fails, SDL_GetError
	// already holds that failure, and it is recorded with the file name below.
	Mix_Chunk* soundEffect = source != NULL ? Mix_LoadWAV_RW(source, 1) : NULL;
	if (soundEffect == NULL)
		brindle2ErrorStrings::PushErrorStringOnto(p_errorStrings, SDL_GetError(), p_fileName);
	return soundEffect;
}

void brindle2Music::PlaySoundEffect(Mix_Chunk* p_soundEffect)
{
	if (p_soundEffect != NULL)
		Mix_PlayChannelTimed(-1, p_soundEffect, 0, -1);
}

void brindle2Music::FreeSoundEffect(Mix_Chunk* p_soundEffect)
{
	if (p_soundEffect != NULL)
		Mix_FreeChunk(p_soundEffect);
}
