// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowSpinningString.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"

#include "zelHighLevelList.h"
#include "zelplayMaths.h"
#include "zelplaySprite.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstring>

// The messages Reset and the constructor record and throw; each names the method that raises it.
const char tallowSPINNING_STRING_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(tallowSpinningString::[constructor]) unable to open the spinning string definition";
const char tallowSPINNING_STRING_ERROR__INCOMPLETE_DEFINITION[] = "(tallowSpinningString::[constructor]) the spinning string definition does not contain the members necessary to define the spinning string";
const char tallowSPINNING_STRING_ERROR__NULL_STRING[] = "(tallowSpinningString::Reset) passed NULL as the string to create a spinning string of";
const char tallowSPINNING_STRING_ERROR__STRING_TOO_LONG[] = " (tallowSpinningString::Reset) the string to create a spinning string of is too long";
const char tallowSPINNING_STRING_ERROR__STRING_TOO_SHORT[] = "(tallowSpinningString::Reset) the string to create a spinning string of is too short";

// The members ReadDefinition declares on its list before reading the definition file into it.
const char tallowSPINNING_STRING_DEFINITION_MEMBER__SCALE[] = "scale";
const char tallowSPINNING_STRING_DEFINITION_MEMBER__DISTANCE[] = "distance";
const char tallowSPINNING_STRING_DEFINITION_MEMBER__ROTATION[] = "rotation";
const char tallowSPINNING_STRING_DEFINITION_MEMBER__OPACITY[] = "opacity";

// Paths are opened from the working directory; NewLetterSprite builds a letter's path from a
// folder, the letter and the suffix.
const char tallowSPINNING_STRING_DEFINITION_FILE[] = "spinning_string.txt";
const char tallowSPINNING_STRING_DOT_SPRITE_FILE[] = "_font_sprites_others/dot_sprite.txt";
const char tallowSPINNING_STRING_LOWERCASE_LETTERS_FOLDER[] = "_font_sprites_lowercase_letters/";
const char tallowSPINNING_STRING_UPPERCASE_LETTERS_FOLDER[] = "_font_sprites_uppercase_letters/";
const char tallowSPINNING_STRING_LETTER_SPRITE_SUFFIX[] = "_sprite.txt";

namespace
{
	// One slot per letter in each case's table, indexed by the letter minus 'a' or 'A'.
	const int NO_OF_LETTERS = 26;

	// The sprite of one letter, e.g. "_font_sprites_lowercase_letters/a_sprite.txt".
	zelplaySprite* NewLetterSprite(const char* p_folder, char p_letter, zelStringQueue* p_errorStrings)
	{
		// The longest path built here is the uppercase folder (32 characters), one letter, the
		// 11-character suffix and the terminator, 45 bytes in all; snprintf would cut anything
		// longer.
		char path[64];
		snprintf(path, sizeof(path), "%s%c%s", p_folder, p_letter, tallowSPINNING_STRING_LETTER_SPRITE_SUFFIX);
		return new zelplaySprite(path, p_errorStrings);
	}

	// Any number of degrees as 0 <= angle < 360, so that even a frame longer
	// than a whole turn leaves the angle in range.
	double WrappedAngle(double p_angle)
	{
		// std::fmod keeps the sign of its first argument: 750 gives 30, while -30 stays -30 and is
		// lifted to 330 below.
		double angle = std::fmod(p_angle, 360.0);
		if (angle < 0.0)
			angle += 360.0;
		// A tiny negative angle rounds up to 360 when 360 is added.
		if (angle >= 360.0)
			angle -= 360.0;
		return angle;
	}
}

// Every sprite slot is set to NULL before anything can throw, so the cleanup in
// CreateLetterSprites deletes only sprites that were made.
tallowSpinningString::tallowSpinningString(zelStringQueue* p_errorStrings)
	: m_dotSprite(NULL), m_length(0), m_distance(0), m_angle(0.0), m_rotation(0.0), m_scale(1.0),
	m_opacity(0.0), m_fadeRate(0.0), m_state(tallowSPINNING_STRING_STATE__HIDDEN),
	m_centreX(0), m_centreY(0), m_errorStrings(p_errorStrings)
{
	// Slots past the current text must stay NULL: Reset leaves a gap's slot unwritten, and
	// DestroyCharacterSprites clears only the previous text's slots, so a gap beyond them reads
	// this NULL.
	for (unsigned int i = 0; i < tallowSPINNING_STRING_MAXIMUM_LENGTH; ++i)
		m_characterSprites[i] = NULL;
	for (int i = 0; i < NO_OF_LETTERS; ++i)
	{
		m_lowercaseLetterSprites[i] = NULL;
		m_uppercaseLetterSprites[i] = NULL;
	}
	// The definition is read before any sprite is loaded, so a missing or incomplete file throws
	// while nothing has been allocated.
	ReadDefinition();
	CreateLetterSprites();
}

tallowSpinningString::~tallowSpinningString()
{
	DestroyCharacterSprites();
	DestroyLetterSprites();
}

// Scale must be above 0. Distance is limited to 0..65535 so that it fits the unsigned short cast.
// Rotation may take either sign, and a negative one turns anticlockwise. Opacity must be above 0,
// so a fade moves whenever time passes.
void tallowSpinningString::ReadDefinition()
{
	brindle2DataFile file(tallowSPINNING_STRING_DEFINITION_FILE, m_errorStrings);
	file.Open(tallowSPINNING_STRING_ERROR__UNABLE_TO_OPEN_DEFINITION);
	zelHighLevelList list(m_errorStrings);
	list.NewMember(tallowSPINNING_STRING_DEFINITION_MEMBER__SCALE, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(tallowSPINNING_STRING_DEFINITION_MEMBER__SCALE, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	list.NewMember(tallowSPINNING_STRING_DEFINITION_MEMBER__DISTANCE, zelHLL_MEMBER_TYPE__INT);
	list.SetIntMemberRange(tallowSPINNING_STRING_DEFINITION_MEMBER__DISTANCE, 0, 65535);
	list.NewMember(tallowSPINNING_STRING_DEFINITION_MEMBER__ROTATION, zelHLL_MEMBER_TYPE__DOUBLE);
	list.NewMember(tallowSPINNING_STRING_DEFINITION_MEMBER__OPACITY, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(tallowSPINNING_STRING_DEFINITION_MEMBER__OPACITY, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	file.ReadOnlyListing(list, tallowSPINNING_STRING_ERROR__INCOMPLETE_DEFINITION);
	m_scale = list.Double(tallowSPINNING_STRING_DEFINITION_MEMBER__SCALE);
	m_distance = (unsigned short)list.Int(tallowSPINNING_STRING_DEFINITION_MEMBER__DISTANCE);
	m_rotation = list.Double(tallowSPINNING_STRING_DEFINITION_MEMBER__ROTATION);
	// The opacity member is a rate per millisecond: 0.002 completes a fade in 500 ms.
	m_fadeRate = list.Double(tallowSPINNING_STRING_DEFINITION_MEMBER__OPACITY);
}

// If one sprite definition fails, the sprites made so far are deleted before the message is
// rethrown; slots not yet reached are still NULL.
void tallowSpinningString::CreateLetterSprites()
{
	try
	{
		m_dotSprite = new zelplaySprite(tallowSPINNING_STRING_DOT_SPRITE_FILE, m_errorStrings);
		for (int i = 0; i < NO_OF_LETTERS; ++i)
			m_lowercaseLetterSprites[i] = NewLetterSprite(tallowSPINNING_STRING_LOWERCASE_LETTERS_FOLDER, (char)('a' + i), m_errorStrings);
		for (int i = 0; i < NO_OF_LETTERS; ++i)
			m_uppercaseLetterSprites[i] = NewLetterSprite(tallowSPINNING_STRING_UPPERCASE_LETTERS_FOLDER, (char)('A' + i), m_errorStrings);
	}
	catch (const char*)
	{
		DestroyLetterSprites();
		throw;
	}
}

// Each pointer is reset to NULL, so a later call deletes nothing twice.
void tallowSpinningString::DestroyLetterSprites()
{
	for (int i = 0; i < NO_OF_LETTERS; ++i)
	{
		delete m_lowercaseLetterSprites[i];
		m_lowercaseLetterSprites[i] = NULL;
		delete m_uppercaseLetterSprites[i];
		m_uppercaseLetterSprites[i] = NULL;
	}
	delete m_dotSprite;
	m_dotSprite = NULL;
}

// Only the current text's slots are touched; slots past m_length are already NULL.
void tallowSpinningString::DestroyCharacterSprites()
{
	for (unsigned int i = 0; i < m_length; ++i)
	{
		delete m_characterSprites[i];
		m_characterSprites[i] = NULL;
	}
}

// The letter ranges assume contiguous a-z and A-Z, as in ASCII: 'c' gives index 2. Digits, spaces
// and every other byte give NULL, which is a gap.
zelplaySprite* tallowSpinningString::LetterSprite(char p_character) const
{
	if (p_character >= 'a' && p_character <= 'z')
		return m_lowercaseLetterSprites[p_character - 'a'];
	if (p_character >= 'A' && p_character <= 'Z')
		return m_uppercaseLetterSprites[p_character - 'A'];
	if (p_character == '.')
		return m_dotSprite;
	return NULL;
}

void tallowSpinningString::Reset(const char* p_string)
{
	if (p_string == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, tallowSPINNING_STRING_ERROR__NULL_STRING);
	// The length is checked as a size_t before the cast to unsigned char, which would otherwise
	// turn 256 into 0.
	const size_t length = strlen(p_string);
	if (length > tallowSPINNING_STRING_MAXIMUM_LENGTH)
		brindle2ErrorStrings::Fail(m_errorStrings, tallowSPINNING_STRING_ERROR__STRING_TOO_LONG);
	if (length == 0)
		brindle2ErrorStrings::Fail(m_errorStrings, tallowSPINNING_STRING_ERROR__STRING_TOO_SHORT);

	// Opacity and state are reset even when a shown text is replaced, so the new text never
	// appears part-way through a fade.
	m_opacity = 0.0;
	m_state = tallowSPINNING_STRING_STATE__HIDDEN;
	DestroyCharacterSprites();
	m_length = (unsigned char)length;
	for (unsigned int i = 0; i < m_length; ++i)
	{
		zelplaySprite* letter = LetterSprite(p_string[i]);
		if (letter == NULL)
			continue;
		// Each character gets a sprite of its own, made from its letter's sprite, so that repeated
		// letters can stand at different places on the circle.
		zelplaySprite* sprite = new zelplaySprite(letter, m_errorStrings);
		// Scaled about its centre, so that every scale keeps the circle's shape.
		sprite->EnableHScaling();
		sprite->HScale((float)m_scale);
		sprite->EnableCompensationForHScaling();
		sprite->EnableVScaling();
		sprite->VScale((float)m_scale);
		sprite->EnableCompensationForVScaling();
		m_characterSprites[i] = sprite;
	}
	// One millisecond of turning brings the first character to the top.
	m_angle = -m_rotation;
	// With a rotation of 0.1, the angle wraps to 359.9 here, and the next 1 ms adds 0.1 and wraps
	// 360 to 0, the top. The zero-length Update places the letters at once without moving them.
	Update(0);
}

void tallowSpinningString::Update(Uint32 p_elapsed)
{
	// Before the first text m_length is 0, and PlaceCharacters would divide 360 by it.
	if (m_length == 0)
		return;
	UpdateFade(p_elapsed);
	// The rotation is in degrees per millisecond: 16 ms at 0.1 adds 1.6 degrees.
	m_angle = WrappedAngle(m_angle + p_elapsed * m_rotation);
	PlaceCharacters();
}

// Each end is clamped and switches the state there, so Render drops the alpha once the text is
// shown and draws nothing once it is hidden; HIDDEN and SHOWN leave the opacity as it is.
void tallowSpinningString::UpdateFade(Uint32 p_elapsed)
{
	if (m_state == tallowSPINNING_STRING_STATE__FADING_IN)
	{
		m_opacity += p_elapsed * m_fadeRate;
		if (m_opacity >= 1.0)
		{
			m_opacity = 1.0;
			m_state = tallowSPINNING_STRING_STATE__SHOWN;
		}
	}
	else if (m_state == tallowSPINNING_STRING_STATE__FADING_OUT)
	{
		m_opacity -= p_elapsed * m_fadeRate;
		if (m_opacity <= 0.0)
		{
			m_opacity = 0.0;
			m_state = tallowSPINNING_STRING_STATE__HIDDEN;
		}
	}
}

void tallowSpinningString::PlaceCharacters()
{
	// Clockwise from the top, the first character at the current angle.
	zelplayMaths maths;
	// Gaps count in the spacing: "Hi there" has 8 characters, so they stand 45 degrees apart, the
	// space included.
	const double spacing = 360.0 / m_length;
	for (unsigned int i = 0; i < m_length; ++i)
	{
		zelplaySprite* sprite = m_characterSprites[i];
		if (sprite == NULL)
			continue;
		const double angle = spacing * i + m_angle;
		// The int casts cut each offset to whole pixels.
		sprite->BottomLeftX((short)(m_centreX + (int)maths.XComponentOfVector(angle, m_distance)));
		sprite->BottomLeftY((short)(m_centreY + (int)maths.YComponentOfVector(angle, m_distance)));
	}
}

void tallowSpinningString::Render()
{
	if (m_length == 0 || m_state == tallowSPINNING_STRING_STATE__HIDDEN)
		return;
	// Only FADING_IN and FADING_OUT reach this point as well as SHOWN, since HIDDEN has returned;
	// a shown text keeps the current colour.
	const bool fading = m_state != tallowSPINNING_STRING_STATE__SHOWN;
	if (fading)
		glColor4f(1.0f, 1.0f, 1.0f, (float)m_opacity);
	// No time passes here: the letters are still pictures.
	for (unsigned int i = 0; i < m_length; ++i)
		if (m_characterSprites[i] != NULL)
			m_characterSprites[i]->Render(0);
	// The colour goes back to opaque white, so drawing after this does not inherit the fade's
	// alpha.
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// Each fade restarts at its own end whatever the opacity was, so calling one part-way through the
// other makes the opacity jump.
void tallowSpinningString::FadeIn()
{
	m_opacity = 0.0;
	m_state = tallowSPINNING_STRING_STATE__FADING_IN;
}

void tallowSpinningString::FadeOut()
{
	m_opacity = 1.0;
	m_state = tallowSPINNING_STRING_STATE__FADING_OUT;
}

void tallowSpinningString::CentreX(short p_x)
{
	m_centreX = p_x;
}

void tallowSpinningString::CentreY(short p_y)
{
	m_centreY = p_y;
}

// Example: an "a" of 20 by 24 pixels and a target of (320, 240) put the centre at (310, 228).
void tallowSpinningString::CentreLettersOn(short p_x, short p_y)
{
	const zelplaySprite* letter = m_lowercaseLetterSprites[0];
	CentreX((short)(p_x - letter->WidthInPixels() / 2));
	CentreY((short)(p_y - letter->HeightInPixels() / 2));
}

short tallowSpinningString::CentreX() const
{
	return m_centreX;
}

short tallowSpinningString::CentreY() const
{
	return m_centreY;
}

unsigned char tallowSpinningString::Length() const
{
	return m_length;
}

double tallowSpinningString::Angle() const
{
	return m_angle;
}

double tallowSpinningString::Opacity() const
{
	return m_opacity;
}

tallowSPINNING_STRING_STATE tallowSpinningString::State() const
{
	return m_state;
}

const zelplaySprite* tallowSpinningString::CharacterSprite(unsigned char p_index) const
{
	// An index past the text gives NULL, like a gap, rather than reading a stale slot.
	if (p_index >= m_length)
		return NULL;
	return m_characterSprites[p_index];
}
