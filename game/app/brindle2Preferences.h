// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_PREFERENCES_H
#define BRINDLE2_PREFERENCES_H

#include <string>

class zelStringQueue;
class brindle2DataFile;

extern const char brindle2PREFERENCES_ERROR__UNABLE_TO_OPEN_PREFERENCES[];
extern const char brindle2PREFERENCES_ERROR__INCOMPLETE_PREFERENCES[];
extern const char brindle2PREFERENCES_ERROR__UNABLE_TO_SAVE_PREFERENCES[];
// Recorded by the first save after a file that could not be read to its
// end, with the file's name and the name it is kept under.
extern const char brindle2PREFERENCES_ERROR__DAMAGED_PREFERENCES_KEPT[];

extern const char brindle2PREFERENCES_DEFINITION_MEMBER__MUSIC[];
extern const char brindle2PREFERENCES_DEFINITION_MEMBER__SOUND_FX[];
extern const char brindle2PREFERENCES_DEFINITION_MEMBER__FULLSCREEN[];
extern const char brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_WIDTH[];
extern const char brindle2PREFERENCES_DEFINITION_MEMBER__WINDOW_HEIGHT[];

// The player's choices kept between runs, in a file of the working directory
// (the game makes the preferences folder the working directory first).
// Nothing here throws: a problem leaves the defaults or the old file and a
// line on the error-string queue. A file that could not be read to its end
// is not lost to the defaults: the first save keeps it beside the new one.
// The window's size, once the player has changed it, follows the three
// choices as a second listing of its own, so that a file from before it
// reads as it did.
class brindle2Preferences
{
public:
	explicit brindle2Preferences(zelStringQueue* p_errorStrings);

	bool MusicEnabled() const;
	bool SoundFxEnabled() const;
	bool FullscreenEnabled() const;

	void EnableMusic();
	void DisableMusic();
	void EnableSoundFx();
	void DisableSoundFx();
	void EnableFullscreen();
	void DisableFullscreen();

	// The window's size the player left it at; none until one is remembered.
	bool WindowSizeRemembered() const;
	int WindowWidth() const;
	int WindowHeight() const;
	// p_width and p_height within the window sizes the file accepts.
	void RememberWindowSize(int p_width, int p_height);

	void Save();
	void SetDefaults();

	// The identifier of the application followed by ".preferences".
	static std::string FileName();

private:
	// The second listing; a bad or incomplete one leaves no size remembered.
	void ReadWindowSize(brindle2DataFile& p_file);

	bool m_music;
	bool m_soundFx;
	bool m_fullscreen;
	bool m_windowSizeRemembered;
	int m_windowWidth;
	int m_windowHeight;
	// The file could not be read to its end and is not saved over yet.
	bool m_damaged;
	zelStringQueue* m_errorStrings;
};

#endif
