// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TALLOW_SPINNING_STRING_H
#define TALLOW_SPINNING_STRING_H

#include <SDL/SDL.h>

class zelStringQueue;
class zelplaySprite;

extern const char tallowSPINNING_STRING_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char tallowSPINNING_STRING_ERROR__INCOMPLETE_DEFINITION[];
extern const char tallowSPINNING_STRING_ERROR__NULL_STRING[];
extern const char tallowSPINNING_STRING_ERROR__STRING_TOO_LONG[];
extern const char tallowSPINNING_STRING_ERROR__STRING_TOO_SHORT[];

extern const char tallowSPINNING_STRING_DEFINITION_MEMBER__SCALE[];
extern const char tallowSPINNING_STRING_DEFINITION_MEMBER__DISTANCE[];
extern const char tallowSPINNING_STRING_DEFINITION_MEMBER__ROTATION[];
extern const char tallowSPINNING_STRING_DEFINITION_MEMBER__OPACITY[];

extern const char tallowSPINNING_STRING_DEFINITION_FILE[];
extern const char tallowSPINNING_STRING_DOT_SPRITE_FILE[];
extern const char tallowSPINNING_STRING_LOWERCASE_LETTERS_FOLDER[];
extern const char tallowSPINNING_STRING_UPPERCASE_LETTERS_FOLDER[];
extern const char tallowSPINNING_STRING_LETTER_SPRITE_SUFFIX[];

// The longest text: its length is kept in 8 bits.
const unsigned int tallowSPINNING_STRING_MAXIMUM_LENGTH = 255;

enum tallowSPINNING_STRING_STATE
{
	tallowSPINNING_STRING_STATE__FADING_OUT = 0,
	tallowSPINNING_STRING_STATE__HIDDEN = 1,
	tallowSPINNING_STRING_STATE__FADING_IN = 2,
	tallowSPINNING_STRING_STATE__SHOWN = 3
};

// A short text as letters spaced evenly around a turning circle, fading in
// and out as a whole. Letters (a-z, A-Z) and full stops are drawn; any other
// character, a space included, is a gap that keeps its place on the circle.
//
// Read from the working directory at construction: "spinning_string.txt"
// (scale, distance, rotation, opacity) and one sprite definition for the
// full stop and for each letter. Every failure is recorded on the queue
// (nothing when it is NULL) and thrown as the bare message; a failed
// constructor leaves nothing behind.
class tallowSpinningString
{
public:
	explicit tallowSpinningString(zelStringQueue* p_errorStrings);
	~tallowSpinningString();

	// Makes p_string (1 to 255 characters) the text, hidden until FadeIn,
	// its first character at the top of the circle. A refused text leaves
	// the previous one as it was.
	void Reset(const char* p_string);
	// Advances the fade and the turn by p_elapsed milliseconds and places the
	// letters; nothing before the first text.
	void Update(Uint32 p_elapsed);
	// Draws the letters, see-through while fading, nothing while hidden.
	void Render();

	// From transparent to opaque, and back.
	void FadeIn();
	void FadeOut();

	// The circle's centre; letters move to it at the next Update.
	void CentreX(short p_x);
	void CentreY(short p_y);
	// The letters stand on the circle with their bottom-left corners; this
	// centres the circle they show on (p_x, p_y) instead, moving the centre
	// by half a letter (every letter's picture is the size of the "a").
	void CentreLettersOn(short p_x, short p_y);
	short CentreX() const;
	short CentreY() const;

	unsigned char Length() const;
	// Degrees clockwise from the top of the circle to the first character,
	// 0 <= angle < 360.
	double Angle() const;
	double Opacity() const;
	tallowSPINNING_STRING_STATE State() const;
	// The sprite of character p_index of the text, NULL for a gap.
	const zelplaySprite* CharacterSprite(unsigned char p_index) const;

private:
	tallowSpinningString(const tallowSpinningString&) = delete;
	tallowSpinningString& operator=(const tallowSpinningString&) = delete;

	void ReadDefinition();
	void CreateLetterSprites();
	void DestroyLetterSprites();
	void DestroyCharacterSprites();
	// The parent of p_character's sprite, or NULL where it has none.
	zelplaySprite* LetterSprite(char p_character) const;
	void UpdateFade(Uint32 p_elapsed);
	void PlaceCharacters();

	zelplaySprite* m_characterSprites[tallowSPINNING_STRING_MAXIMUM_LENGTH];
	zelplaySprite* m_lowercaseLetterSprites[26];
	zelplaySprite* m_uppercaseLetterSprites[26];
	zelplaySprite* m_dotSprite;
	unsigned char m_length;
	unsigned short m_distance;
	double m_angle;
	double m_rotation;
	double m_scale;
	double m_opacity;
	double m_fadeRate;
	tallowSPINNING_STRING_STATE m_state;
	short m_centreX;
	short m_centreY;
	zelStringQueue* m_errorStrings;
};

#endif
