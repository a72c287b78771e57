// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Cursor.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"

#include <GL/gl.h>

const char brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2Cursor::[constructor]) unable to open the cursor definition";
const char brindle2CURSOR_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2Cursor::[constructor]) the cursor definition does not contain the members necessary to define the cursor";
const char brindle2CURSOR_ERROR__NULL_SPEECH_BUBBLE[] = "(brindle2Cursor::EmbedInSpeechBubble) passed NULL as the speech bubble to embed the cursor in";

const char brindle2CURSOR_DEFINITION_MEMBER__SHADOW_X_OFF[] = "shadow_x_off";
const char brindle2CURSOR_DEFINITION_MEMBER__SHADOW_Y_OFF[] = "shadow_y_off";
const char brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_X_OFF[] = "hotpoint_x_off";
const char brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_Y_OFF[] = "hotpoint_y_off";

const char brindle2CURSOR_DEFINITION_FILE[] = "cursor.txt";
const char brindle2CURSOR_PAW_SPRITE_FILE[] = "_big_kitten_paw/big_kitten_paw_sprite.txt";
const char brindle2CURSOR_SHADOW_SPRITE_FILE[] = "_big_kitten_paw_shadow/big_kitten_paw_shadow_sprite.txt";

// ReadDefinition runs before either sprite exists, so a definition that fails to load leaves
// nothing to free. The paw is freed by hand if the shadow fails, because a constructor that throws
// never reaches its destructor.
brindle2Cursor::brindle2Cursor(zelStringQueue* p_errorStrings)
	: m_paw(NULL), m_shadow(NULL), m_shadowXOffset(0), m_shadowYOffset(0), m_hotPointXOffset(0),
	m_hotPointYOffset(0), m_embedded(false), m_bubble(NULL), m_errorStrings(p_errorStrings)
{
	ReadDefinition();
	m_paw = new zelplaySprite(brindle2CURSOR_PAW_SPRITE_FILE, m_errorStrings);
	try
	{
		m_shadow = new zelplaySprite(brindle2CURSOR_SHADOW_SPRITE_FILE, m_errorStrings);
	}
	catch (...)
	{
		delete m_paw;
		throw;
	}
}

brindle2Cursor::~brindle2Cursor()
{
	delete m_paw;
	delete m_shadow;
}

void brindle2Cursor::ReadDefinition()
{
	zelHighLevelList list(m_errorStrings);
	// The bounds match the fields the values are cast into later: shadow offsets fit a signed char
	// and hot point offsets fit an unsigned char, so the casts in the last four lines change
	// nothing.
	brindle2DataFile::DefineInt(list, brindle2CURSOR_DEFINITION_MEMBER__SHADOW_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2CURSOR_DEFINITION_MEMBER__SHADOW_Y_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_X_OFF, 0, 255);
	brindle2DataFile::DefineInt(list, brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_Y_OFF, 0, 255);
	brindle2DataFile file(brindle2CURSOR_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2CURSOR_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2CURSOR_ERROR__INCOMPLETE_DEFINITION);
	m_shadowXOffset = static_cast<signed char>(list.Int(brindle2CURSOR_DEFINITION_MEMBER__SHADOW_X_OFF));
	m_shadowYOffset = static_cast<signed char>(list.Int(brindle2CURSOR_DEFINITION_MEMBER__SHADOW_Y_OFF));
	m_hotPointXOffset = static_cast<unsigned char>(list.Int(brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_X_OFF));
	m_hotPointYOffset = static_cast<unsigned char>(list.Int(brindle2CURSOR_DEFINITION_MEMBER__HOTPOINT_Y_OFF));
}

void brindle2Cursor::MoveMouse(short p_x, short p_y)
{
	// The sum is worked in int and then cast to short. With the mouse at (100, 50), a hot point
	// offset of (3, 20) and a shadow offset of (4, -4), the paw's corner goes to (97, 30) and the
	// shadow's to (101, 26).
	const int x = p_x - m_hotPointXOffset;
	const int y = p_y - m_hotPointYOffset;
	m_paw->BottomLeftX(static_cast<short>(x));
	m_paw->BottomLeftY(static_cast<short>(y));
	m_shadow->BottomLeftX(static_cast<short>(x + m_shadowXOffset));
	m_shadow->BottomLeftY(static_cast<short>(y + m_shadowYOffset));
}

void brindle2Cursor::EmbedInSpeechBubble(brindle2SpeechBubble* p_bubble)
{
	if (p_bubble == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2CURSOR_ERROR__NULL_SPEECH_BUBBLE);
	m_bubble = p_bubble;
	m_embedded = true;
}

// The bubble pointer is kept; Render reads it only while m_embedded is set.
void brindle2Cursor::Unembed()
{
	m_embedded = false;
}

void brindle2Cursor::Render()
{
	if (m_embedded)
	{
		// Returning here leaves the GL colour untouched, so there is nothing to restore.
		if (m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__HIDDEN)
			return;
		// The bubble's opacity becomes the alpha of the current colour, which the following sprite
		// renders draw with.
		glColor4f(1.0f, 1.0f, 1.0f, m_bubble->Opacity());
	}
	// No time passes for the cursor: it keeps its frame.
	m_shadow->Render(0);
	// The paw is drawn after the shadow so that it lies on top.
	m_paw->Render(0);
	// Back to opaque white, so that whatever is drawn next is not faded by the bubble's opacity.
	if (m_embedded)
		glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
