// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HIGHSCORE_NOTIFICATION_H
#define BRINDLE2_HIGHSCORE_NOTIFICATION_H

#include <SDL/SDL_keysym.h>
#include <cstdint>

struct Mix_Chunk;
class zelStringQueue;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2Cursor;
class brindle2SpeechBubble;

extern const char brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP[];
extern const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_PARENT[];
extern const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NO_NAME[];
extern const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_CURSOR[];

extern const char brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE[];
extern const char brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE[];
extern const char brindle2HIGHSCORE_NOTIFICATION_TYPING_SOUND[];
extern const char brindle2HIGHSCORE_NOTIFICATION_REFUSAL_SOUND[];

// Name entry after a game that earned a place in the highscore table: a
// bubble that says so and shows the name being typed, one "_" for each
// character still free, and a "mYes" button that is enabled exactly while
// the name is not empty. Names are made of letters (capitals with Shift),
// digits, spaces, ",", "-" and "." up to the cap on their length; every
// other key is ignored in silence. Typing and deleting click, a character
// too many or a deletion from an empty name bump, while sound effects are on.
// Hidden after construction and after ClearName.
class brindle2HighscoreNotification
{
public:
	// p_cap: the longest name, at least 1. Failures are recorded on
	// p_errorStrings (when there is one) and thrown; nothing is left behind.
	// A sound that cannot be loaded is only recorded, and stays silent.
	brindle2HighscoreNotification(unsigned char p_cap, zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings);
	~brindle2HighscoreNotification();

	// The bubble and the buttons together.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	// Fades in from hidden.
	void Open();
	// Fully shown.
	bool IsOpen() const;
	// The top edge of the bubble.
	short Top() const;

	// Hides the bubble and empties the name, ready for the next highscore.
	void ClearName();
	// Appends the character of p_key, only while the bubble is fully shown;
	// a name never starts with a space.
	void TypeCharacter(SDLKey p_key, bool p_shift);
	// A pad's name entry, also only while the bubble is fully shown: a new
	// last place, holding "A"; the character of the last place turned
	// p_step characters on (back, when negative) through the capitals, the
	// small letters, the digits, ".", ",", "-" and the space (which the
	// first place skips); an empty name gets its first place.
	void AddCharacter();
	void TurnCharacter(int p_step);
	// Removes the last character, whatever the bubble does.
	void DeleteCharacter();

	unsigned char NameLength() const;
	// A copy of the name, which the caller frees; fails while it is empty.
	char* NameOfPlayer() const;

	void Unhover();
	void MoveMouse(short p_x, short p_y);
	// Whether the click hit the "mYes" button.
	bool ClickMouse(short p_x, short p_y);

	// The cursor fades with the notification from now on.
	void EmbedCursorIn(brindle2Cursor* p_cursor);

	void EnableSoundEffects();
	void DisableSoundEffects();

	// Advances the fade by p_elapsed milliseconds and draws.
	void Render(uint32_t p_elapsed);

private:
	brindle2HighscoreNotification(const brindle2HighscoreNotification&) = delete;
	brindle2HighscoreNotification& operator=(const brindle2HighscoreNotification&) = delete;

	void Create(zelplayTiledBackground* p_parent);
	void Release();
	// The bubble's text from the name.
	void UpdateText();
	// Appends a character, or bumps when the name is full.
	void Append(char p_character);
	void PlaySound(Mix_Chunk* p_sound) const;

	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
	char* m_name;
	unsigned char m_nameLength;
	unsigned char m_cap;
	bool m_soundEffects;
	Mix_Chunk* m_typingSound;
	Mix_Chunk* m_refusalSound;
	zelStringQueue* m_errorStrings;
	// The bubble's text, made once for the longest name, so that typing
	// allocates nothing.
	char* m_text;
};

#endif
