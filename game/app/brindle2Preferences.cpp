// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Preferences.h"

#include "brindle2AtomicFile.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindlePictureScale.h"
#include "brindlePlatform.h"

#include "zelHighLevelList.h"


const char brindle2PREFERENCES_ERROR__UNABLE_TO_OPEN_PREFERENCES[] = "(brindle2Preferences::[constructor]) unable to open the preferences definition";
const char brindle2PREFERENCES_ERROR__INCOMPLETE_PREFERENCES[] = "(brindle2Preferences::[constructor]) the preferences definition does not contain the members necessary to define the preferences";
const char brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES[] = "(brindle2Preferences::Save) unable to save the preferences definition";
const char brindle2PREFERENCES_ERROR__DAMAGED_PREFERENCES_KEPT[] = "(brindle2Preferences::Save) the preferences definition could not be read to its end, so it is kept as it was under another name";

// Save writes these names and the constructor reads them back, so renaming one here changes the
// file format.
const char brindle2PREFERENCES_DEFINITION_MEMBER__MUSIC[] = "music";
const char brindle2PREFERENCES_DEFINITION_MEMBER__SOUND_FX[] = "sound_fx";
const char brindle2PREFERENCES_DEFINITION_MEMBER__FULLSCREEN[] = "fullscreen";
const char brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_WIDTH[] = "window_width";
const char brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_HEIGHT[] = "window_height";

namespace
{
	// These are the three yes/no choices of the first listing; the window size is a second
	// listing, read on its own.
	const char* const MEMBERS[] =
	{
		brindle2PREFERENCES_DEFINITION_MEMBER__MUSIC,
		brindle2PREFERENCES_DEFINITION_MEMBER__SOUND_FX,
		brindle2PREFERENCES_DEFINITION_MEMBER__FULLSCREEN
	};

	const char* YesOrNo(bool p_value)
	{
		// These are the strings Save writes for each choice.
		return p_value ? "yes" : "no";
	}
}

brindle2Preferences::brindle2Preferences(zelStringQueue* p_errorStrings)
	: m_windowSizeRemembered(false), m_windowWidth(0), m_windowHeight(0), m_damaged(false), m_errorStrings(p_errorStrings)
{
	// The defaults are set first, so that an absent file leaves them in place.
	SetDefaults();
	const std::string fileName = FileName();
	brindle2DataFile file(fileName.c_str(), m_errorStrings);
	// Without a file, the choices stay at their defaults, no window size is remembered, and the
	// preferences count as undamaged.
	if (!file.OpenIfPresent(brindle2PREFERENCES_ERROR__UNABLE_TO_OPEN_PREFERENCES))
		return;
	zelHighLevelList list(m_errorStrings);
	try
	{
		for (const char* member : MEMBERS)
		{
			list.NewMember(member, zelHLL_MEMBER_TYPE__STRING);
			list.SetAcceptableStringsForBoolFromString__DisableMinMaxLength(member);
		}
		// A file with no listing fails, and the catch below takes it like any other failure.
		if (!file.ReadListing(list))
			file.Fail(brindle2PREFERENCES_ERROR__INCOMPLETE_PREFERENCES);
		// The values are parsed into locals, so the members take all three choices or, after a
		// failure, none of them.
		const bool music = list.BoolFromString(brindle2PREFERENCES_DEFINITION_MEMBER__MUSIC);
		const bool soundFx = list.BoolFromString(brindle2PREFERENCES_DEFINITION_MEMBER__SOUND_FX);
		const bool fullscreen = list.BoolFromString(brindle2PREFERENCES_DEFINITION_MEMBER__FULLSCREEN);
		m_music = music;
		m_soundFx = soundFx;
		m_fullscreen = fullscreen;
	}
	catch (const char*)
	{
		// Recorded by the reader, with the file's name.
		SetDefaults();
		// A damaged file makes the next Save keep the old file under another name rather than
		// overwrite it.
		m_damaged = true;
		return;
	}
	// The window size is read only after the choices were read in full.
	ReadWindowSize(file);
}

void brindle2Preferences::ReadWindowSize(brindle2DataFile& p_file)
{
	zelHighLevelList list(m_errorStrings);
	try
	{
		// Each dimension is bounded by the window limits; a value out of range fails and is caught
		// below.
		brindle2DataFile::DefineInt(list, brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_WIDTH, brindleWINDOW_MINIMUM_WIDTH,
			brindleWINDOW_MAXIMUM_SIZE);
		brindle2DataFile::DefineInt(list, brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_HEIGHT, brindleWINDOW_MINIMUM_HEIGHT,
			brindleWINDOW_MAXIMUM_SIZE);
		// A file from before the window was remembered ends here.
		if (!p_file.ReadListing(list))
			return;
		// The size is remembered only when both members were read.
		m_windowWidth = list.Int(brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_WIDTH);
		m_windowHeight = list.Int(brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_HEIGHT);
		m_windowSizeRemembered = true;
	}
	catch (const char*)
	{
		// Recorded by the reader, with the file's name; the choices read stay.
		m_damaged = true;
	}
}

bool brindle2Preferences::MusicEnabled() const
{
	return m_music;
}

bool brindle2Preferences::SoundFxEnabled() const
{
	return m_soundFx;
}

bool brindle2Preferences::FullscreenEnabled() const
{
	return m_fullscreen;
}

void brindle2Preferences::EnableMusic()
{
	m_music = true;
}

void brindle2Preferences::DisableMusic()
{
	m_music = false;
}

void brindle2Preferences::EnableSoundFx()
{
	m_soundFx = true;
}

void brindle2Preferences::DisableSoundFx()
{
	m_soundFx = false;
}

void brindle2Preferences::EnableFullscreen()
{
	m_fullscreen = true;
}

void brindle2Preferences::DisableFullscreen()
{
	m_fullscreen = false;
}

bool brindle2Preferences::WindowSizeRemembered() const
{
	return m_windowSizeRemembered;
}

int brindle2Preferences::WindowWidth() const
{
	return m_windowWidth;
}

int brindle2Preferences::WindowHeight() const
{
	return m_windowHeight;
}

// ClampWindowSize may adjust p_width and p_height before they are kept.
void brindle2Preferences::RememberWindowSize(int p_width, int p_height)
{
	ClampWindowSize(p_width, p_height);
	m_windowWidth = p_width;
	m_windowHeight = p_height;
	m_windowSizeRemembered = true;
}

void brindle2Preferences::Save()
{
	const std::string fileName = FileName();
	// Nothing reaches the file until Commit. KeepOriginal keeps the damaged file under another
	// name instead of losing it.
	brindle2AtomicFile file(fileName.c_str());
	if (m_damaged)
		file.KeepOriginal();
	file.Print(".%s=\"%s\"\n", brindle2PREFERENCES_DEFINITION_MEMBER__MUSIC, YesOrNo(m_music));
	file.Print(".%s=\"%s\"\n", brindle2PREFERENCES_DEFINITION_MEMBER__SOUND_FX, YesOrNo(m_soundFx));
	// The last line has no trailing newline; each window line starts with one instead. A full file
	// reads .music="yes", .sound_fx="no", .fullscreen="no", .window_width="800" and
	// .window_height="600" on five lines.
	file.Print(".%s=\"%s\"", brindle2PREFERENCES_DEFINITION_MEMBER__FULLSCREEN, YesOrNo(m_fullscreen));
	if (m_windowSizeRemembered)
		file.Print("\n.%s=\"%d\"\n.%s=\"%d\"", brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_WIDTH, m_windowWidth,
			brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_HEIGHT, m_windowHeight);
	// m_damaged is cleared only once a save succeeds, so after a failed save the next one still
	// keeps the old file.
	if (file.Commit(m_errorStrings, brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES, brindle2PREFERENCES_ERROR__DAMAGED_PREFERENCES_KEPT))
		m_damaged = false;
}

void brindle2Preferences::SetDefaults()
{
	m_music = true;
	m_soundFx = true;
	m_fullscreen = false;
}

std::string brindle2Preferences::FileName()
{
	// The name is relative, so the file lives in the working directory.
	return std::string(brindleAPPLICATION_IDENTIFIER) + ".preferences";
}
