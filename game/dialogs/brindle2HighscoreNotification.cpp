// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2HighscoreNotification.h"

#include "brindle2Buttons.h"
#include "brindle2Cursor.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Music.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

const char brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP[] = "(brindle2HighscoreNotification::[constructor]) passed zero as the cap on the length of the name of the player";
const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_PARENT[] = "(brindle2HighscoreNotification::[constructor]) passed NUll as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NO_NAME[] = "(brindle2HighscoreNotification::NameOfPlayer) no name of the player has been entered";
const char brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_CURSOR[] = "(brindle2HighscoreNotification::EmbedCursorIn) passed NULL as the cursor to embed in the speech bubble of the highscore notification";

const char brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE[] = "highscore_notification_bubble.txt";
const char brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE[] = "highscore_notification_buttons.txt";
const char brindle2HIGHSCORE_NOTIFICATION_TYPING_SOUND[] = "action.wav";
const char brindle2HIGHSCORE_NOTIFICATION_REFUSAL_SOUND[] = "collision.wav";

namespace
{
	// The text above the name, and the lines below it that leave room for
	// the button.
	const char TEXT_BEFORE_NAME[] = "You have achieved a highscore!&n&n&nPlease enter your name!&n&n&n";
	const char TEXT_AFTER_NAME[] = "&n&n";
	const char FREE_CHARACTER = '_';

	// SDL's key codes of these keys are the characters themselves.
	bool MakesACharacter(SDLKey p_key)
	{
		return p_key == SDLK_SPACE || p_key == SDLK_COMMA || p_key == SDLK_MINUS || p_key == SDLK_PERIOD
			|| (p_key >= SDLK_0 && p_key <= SDLK_9) || (p_key >= SDLK_a && p_key <= SDLK_z);
	}

	// Every character a name may hold, in the order a pad turns through them.
	const char CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,- ";
	// The count leaves out the terminator: 26 + 26 + 10 + 4 = 66 characters.
	const int NO_OF_CHARACTERS = sizeof(CHARACTERS) - 1;
	// Where a new place of the name starts.
	const char FIRST_CHARACTER = 'A';
}

brindle2HighscoreNotification::brindle2HighscoreNotification(unsigned char p_cap, zelplayTiledBackground* p_parent,
	zelStringQueue* p_errorStrings)
	: m_bubble(NULL), m_buttons(NULL), m_name(NULL), m_nameLength(0), m_cap(p_cap), m_soundEffects(true),
	m_typingSound(NULL), m_refusalSound(NULL), m_errorStrings(p_errorStrings), m_text(NULL)
{
	// The cap is checked before anything is allocated.
	if (p_cap == 0)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORE_NOTIFICATION_ERROR__ZERO_CAP);
	// Thrown without being recorded: the entry prints it all the same.
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(NULL, brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_PARENT);
	// Every member starts NULL, so Release can free a half-built notification. This is needed
	// because the destructor does not run when the constructor throws.
	try
	{
		Create(p_parent);
	}
	catch (...)
	{
		Release();
		throw;
	}
	// The sounds are loaded outside the try. Their failures are only recorded and leave NULL
	// behind.
	m_typingSound = brindle2Music::LoadSoundEffect(brindle2HIGHSCORE_NOTIFICATION_TYPING_SOUND, m_errorStrings);
	m_refusalSound = brindle2Music::LoadSoundEffect(brindle2HIGHSCORE_NOTIFICATION_REFUSAL_SOUND, m_errorStrings);
}

brindle2HighscoreNotification::~brindle2HighscoreNotification()
{
	Release();
}

void brindle2HighscoreNotification::Create(zelplayTiledBackground* p_parent)
{
	m_bubble = new brindle2SpeechBubble(brindle2HIGHSCORE_NOTIFICATION_BUBBLE_FILE, p_parent, m_errorStrings);
	// The bubble stays hidden until Open.
	m_bubble->Hide();
	// There is room for the terminator after the longest name.
	m_name = new char[m_cap + 1];
	m_name[0] = '\0';
	// The buffer holds TEXT_BEFORE_NAME without its terminator, then m_cap characters (the name
	// padded with '_'), then TEXT_AFTER_NAME with its terminator. The text is therefore the same
	// length whatever the name.
	m_text = new char[sizeof(TEXT_BEFORE_NAME) - 1 + m_cap + sizeof(TEXT_AFTER_NAME)];
	// UpdateText passes the text to the bubble, so the bubble must already exist at this point.
	UpdateText();
	m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2HIGHSCORE_NOTIFICATION_BUTTONS_FILE,
		p_parent, m_errorStrings);
	m_buttons->EmbedInSpeechBubble(m_bubble);
	// "mYes" stays disabled while the name is empty.
	m_buttons->Disable(SCREEN_YES);
}

// Pointers are set back to NULL so that a second call frees nothing twice.
void brindle2HighscoreNotification::Release()
{
	delete[] m_name;
	delete[] m_text;
	delete m_bubble;
	delete m_buttons;
	brindle2Music::FreeSoundEffect(m_typingSound);
	brindle2Music::FreeSoundEffect(m_refusalSound);
	m_bubble = NULL;
	m_buttons = NULL;
	m_name = NULL;
	m_text = NULL;
	m_typingSound = NULL;
	m_refusalSound = NULL;
}

// With cap 5 and name "Bo", the text is TEXT_BEFORE_NAME, then "Bo___", then "&n&n".
void brindle2HighscoreNotification::UpdateText()
{
	char* end = m_text;
	memcpy(end, TEXT_BEFORE_NAME, sizeof(TEXT_BEFORE_NAME) - 1);
	end += sizeof(TEXT_BEFORE_NAME) - 1;
	memcpy(end, m_name, m_nameLength);
	end += m_nameLength;
	memset(end, FREE_CHARACTER, m_cap - m_nameLength);
	end += m_cap - m_nameLength;
	// The copy takes TEXT_AFTER_NAME's terminator with it, which ends m_text.
	memcpy(end, TEXT_AFTER_NAME, sizeof(TEXT_AFTER_NAME));
	m_bubble->Text(m_text);
}

void brindle2HighscoreNotification::BottomLeftX(short p_x)
{
	m_bubble->BottomLeftX(p_x);
	m_buttons->BottomLeftX(p_x);
}

void brindle2HighscoreNotification::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
	m_buttons->BottomLeftY(p_y);
}

void brindle2HighscoreNotification::Open()
{
	m_bubble->Open();
}

short brindle2HighscoreNotification::Top() const
{
	return m_bubble->Top();
}

bool brindle2HighscoreNotification::IsOpen() const
{
	// Only fully shown counts; a bubble that is still fading in does not.
	return m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__SHOWN;
}

void brindle2HighscoreNotification::ClearName()
{
	// The bubble is hidden and "mYes" disabled, returning to the state right after construction.
	m_bubble->Hide();
	m_nameLength = 0;
	m_name[0] = '\0';
	UpdateText();
	m_buttons->Disable(SCREEN_YES);
}

void brindle2HighscoreNotification::TypeCharacter(SDLKey p_key, bool p_shift)
{
	// A space first would be a name that starts blank: the spaces of a hard
	// drop hammered as the game ended, say.
	if (!IsOpen() || !MakesACharacter(p_key) || (p_key == SDLK_SPACE && m_nameLength == 0))
		return;
	// The key code is used as the character itself. toupper changes only letters, so Shift leaves
	// digits, space, ",", "-" and "." as they are.
	char character = static_cast<char>(p_key);
	if (p_shift)
		character = static_cast<char>(toupper(static_cast<unsigned char>(character)));
	Append(character);
}

void brindle2HighscoreNotification::AddCharacter()
{
	if (IsOpen())
		Append(FIRST_CHARACTER);
}

void brindle2HighscoreNotification::TurnCharacter(int p_step)
{
	if (!IsOpen())
		return;
	if (m_nameLength == 0)
	{
		Append(FIRST_CHARACTER);
		return;
	}
	char& last = m_name[m_nameLength - 1];
	// Each character that TypeCharacter or TurnCharacter can append is in CHARACTERS, so strchr
	// finds the last one.
	int index = static_cast<int>(strchr(CHARACTERS, last) - CHARACTERS);
	// The second modulo brings a negative remainder back into 0..65. From 'A' (0) with step -1: -1
	// % 66 is -1, plus 66 is 65, and 65 % 66 is 65, which is the space.
	index = ((index + p_step) % NO_OF_CHARACTERS + NO_OF_CHARACTERS) % NO_OF_CHARACTERS;
	// The first place passes the space by, the way it was turning.
	if (m_nameLength == 1 && CHARACTERS[index] == ' ')
		index = (index + (p_step < 0 ? NO_OF_CHARACTERS - 1 : 1)) % NO_OF_CHARACTERS;
	last = CHARACTERS[index];
	UpdateText();
	PlaySound(m_typingSound);
}

void brindle2HighscoreNotification::Append(char p_character)
{
	// A full name stays unchanged and only the refusal sound plays.
	if (m_nameLength == m_cap)
	{
		PlaySound(m_refusalSound);
		return;
	}
	m_name[m_nameLength++] = p_character;
	m_name[m_nameLength] = '\0';
	UpdateText();
	PlaySound(m_typingSound);
	// Each append enables "mYes", since the name is now non-empty.
	m_buttons->Enable(SCREEN_YES);
}

void brindle2HighscoreNotification::DeleteCharacter()
{
	// Deletion does not check IsOpen, so it also works while the bubble is fading or hidden.
	if (m_nameLength == 0)
	{
		PlaySound(m_refusalSound);
		return;
	}
	m_name[--m_nameLength] = '\0';
	UpdateText();
	PlaySound(m_typingSound);
	// Only the deletion that empties the name disables "mYes" again.
	if (m_nameLength == 0)
		m_buttons->Disable(SCREEN_YES);
}

unsigned char brindle2HighscoreNotification::NameLength() const
{
	return m_nameLength;
}

char* brindle2HighscoreNotification::NameOfPlayer() const
{
	if (m_nameLength == 0)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORE_NOTIFICATION_ERROR__NO_NAME);
	// The copy uses malloc, so the caller frees it with free. The terminator is copied along with
	// the name.
	char* name = static_cast<char*>(malloc(m_nameLength + 1));
	if (name == NULL)
		throw std::bad_alloc();
	memcpy(name, m_name, m_nameLength + 1);
	return name;
}

void brindle2HighscoreNotification::Unhover()
{
	m_buttons->Unhover();
}

void brindle2HighscoreNotification::MoveMouse(short p_x, short p_y)
{
	m_buttons->MoveMouse(p_x, p_y);
}

bool brindle2HighscoreNotification::ClickMouse(short p_x, short p_y)
{
	// Any other message, or SCREEN_NONE from a miss, counts as no click on "mYes".
	return m_buttons->ClickMouse(p_x, p_y) == SCREEN_YES;
}

void brindle2HighscoreNotification::EmbedCursorIn(brindle2Cursor* p_cursor)
{
	if (p_cursor == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORE_NOTIFICATION_ERROR__NULL_CURSOR);
	// The cursor then takes its opacity from this notification's bubble.
	p_cursor->EmbedInSpeechBubble(m_bubble);
}

void brindle2HighscoreNotification::EnableSoundEffects()
{
	m_soundEffects = true;
}

void brindle2HighscoreNotification::DisableSoundEffects()
{
	m_soundEffects = false;
}

void brindle2HighscoreNotification::PlaySound(Mix_Chunk* p_sound) const
{
	// Both sounds go through here, so disabling sound effects silences typing and refusals alike.
	if (m_soundEffects)
		brindle2Music::PlaySoundEffect(p_sound);
}

void brindle2HighscoreNotification::Render(uint32_t p_elapsed)
{
	// The bubble advances its fade and draws first, and the buttons draw over it at the bubble's
	// current opacity.
	m_bubble->Render(p_elapsed);
	m_buttons->Render();
}
