// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2TitleDialog.h"

#include "brindle2Buttons.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble.h"
#include "brindle2SpeechBubble__StringToTiledBackground.h"
#include "brindle2StartingDifficultyDialog.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <cstdlib>

// Messages for Fail when an argument is NULL or the definition cannot be opened or lacks members.
const char brindle2TITLE_DIALOG_ERROR__NULL_DIFFICULTY[] = "(brindle2TitleDialog::[constructor]) passed NULL as the difficulty levels";
const char brindle2TITLE_DIALOG_ERROR__NULL_PARENT[] = "(brindle2TitleDialog::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2TITLE_DIALOG_ERROR__NULL_KITTEN[] = "(brindle2TitleDialog::[constructor]) passed NULL as the sprite the kitten is to be derived from";
const char brindle2TITLE_DIALOG_ERROR__NULL_KITTEN_SHADOW[] = "(brindle2TitleDialog::[constructor]) passed NULL as the sprite the shadow of the kitten is to be derived from";
const char brindle2TITLE_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2TitleDialog::[constructor]) unable to open the title dialog definition";
const char brindle2TITLE_DIALOG_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2TitleDialog::[constructor]) the title dialog definition does not contain the members necessary to define the title dialog";

// Members of title_dialog.txt; ReadDefinition gives each its type and range.
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_X_OFF[] = "difficulty_x_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_Y_OFF[] = "difficulty_y_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF[] = "kitten_x_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF[] = "kitten_y_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF[] = "kitten_shadow_x_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF[] = "kitten_shadow_y_off";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_X[] = "credits_x";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_Y[] = "credits_y";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_SCROLL[] = "credits_scroll";
const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS[] = "credits";

const char brindle2TITLE_DIALOG_DEFINITION_FILE[] = "title_dialog.txt";
const char brindle2TITLE_DIALOG_BUBBLE_FILE[] = "title_dialog_bubble.txt";
const char brindle2TITLE_DIALOG_BUTTONS_FILE[] = "title_dialog_buttons.txt";
const char brindle2TITLE_DIALOG_CREDITS_BUBBLE_FILE[] = "credits_bubble.txt";

namespace
{
	typedef brindle2SpeechBubble__StringToTiledBackground Layout;

	// The credits are laid out on one row of at most 255 characters.
	const unsigned int MAX_CREDITS_LENGTH = 255;
}

brindle2TitleDialog::brindle2TitleDialog(bool p_music, bool p_soundFx, bool p_fullscreen,
	brindle2Difficulty* p_difficulty, zelplayTiledBackground* p_parent, zelplaySprite* p_kittenSprite,
	zelplaySprite* p_kittenShadowSprite, zelStringQueue* p_errorStrings)
	: m_errorStrings(p_errorStrings), m_difficultyDialog(NULL), m_difficultyXOffset(0), m_difficultyYOffset(0),
	m_bubble(NULL), m_creditsBubble(NULL), m_creditsTiles(NULL), m_creditsX(0), m_creditsY(0), m_creditsScroll(0.0),
	m_creditsScrollDistance(0.0), m_kitten(NULL), m_kittenShadow(NULL), m_kittenXOffset(0), m_kittenYOffset(0),
	m_shadowXOffset(0), m_shadowYOffset(0), m_buttons(NULL)
{
	// Arguments are checked before anything is read or made, so a failure here leaves nothing to
	// free.
	CheckArguments(p_difficulty, p_parent, p_kittenSprite, p_kittenShadowSprite);
	// The credits text is held here from now on and released with free on both paths below.
	char* credits = ReadDefinition();
	try
	{
		Create(p_music, p_soundFx, p_fullscreen, p_difficulty, p_parent, p_kittenSprite, p_kittenShadowSprite, credits);
	}
	catch (...)
	{
		// Freed before Destroy and the rethrow, since nothing else holds the text; Destroy frees
		// whatever parts Create made so far.
		free(credits);
		Destroy();
		throw;
	}
	// The text is needed only while Create lays it out into tiles, so it goes as soon as Create
	// succeeds.
	free(credits);
}

brindle2TitleDialog::~brindle2TitleDialog()
{
	Destroy();
}

void brindle2TitleDialog::CheckArguments(brindle2Difficulty* p_difficulty, zelplayTiledBackground* p_parent,
	zelplaySprite* p_kitten, zelplaySprite* p_shadow) const
{
	if (p_difficulty == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2TITLE_DIALOG_ERROR__NULL_DIFFICULTY);
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2TITLE_DIALOG_ERROR__NULL_PARENT);
	if (p_kitten == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2TITLE_DIALOG_ERROR__NULL_KITTEN);
	if (p_shadow == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2TITLE_DIALOG_ERROR__NULL_KITTEN_SHADOW);
}

char* brindle2TitleDialog::ReadDefinition()
{
	zelHighLevelList list(m_errorStrings);
	// Offsets that place whole parts range over most of short; the shadow's offset from the kitten
	// is kept within signed char.
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_X_OFF, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_Y_OFF, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_X, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_Y, -32767, 32767);
	// RenderCredits moves the credits left by this much per millisecond, so it must be positive
	// for them to move.
	brindle2DataFile::DefinePositiveDouble(list, brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_SCROLL);
	list.NewMember(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS, zelHLL_MEMBER_TYPE__STRING);
	// Between 1 and MAX_CREDITS_LENGTH characters, with no list of accepted strings.
	list.SetStringMemberLength__DisableAcceptableStrings(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS, 1,
		MAX_CREDITS_LENGTH);
	brindle2DataFile file(brindle2TITLE_DIALOG_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2TITLE_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2TITLE_DIALOG_ERROR__INCOMPLETE_DEFINITION);
	m_difficultyXOffset = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_X_OFF));
	m_difficultyYOffset = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_Y_OFF));
	m_kittenXOffset = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF));
	m_kittenYOffset = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF));
	m_shadowXOffset = static_cast<signed char>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF));
	m_shadowYOffset = static_cast<signed char>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF));
	m_creditsX = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_X));
	m_creditsY = static_cast<short>(list.Int(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_Y));
	m_creditsScroll = list.Double(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_SCROLL);
	return list.String(brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS);
}

void brindle2TitleDialog::Create(bool p_music, bool p_soundFx, bool p_fullscreen, brindle2Difficulty* p_difficulty,
	zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow, const char* p_credits)
{
	// Scrolling starts with the credits just past the bubble's right edge.
	m_creditsScrollDistance = 0.0;
	// The difficulty dialog is made first and placed at its offsets from the origin; BottomLeftX
	// and BottomLeftY at the end place it again the same way.
	m_difficultyDialog = new brindle2StartingDifficultyDialog(p_difficulty, p_parent, m_errorStrings);
	m_difficultyDialog->BottomLeftX(m_difficultyXOffset);
	m_difficultyDialog->BottomLeftY(m_difficultyYOffset);

	m_bubble = new brindle2SpeechBubble(brindle2TITLE_DIALOG_BUBBLE_FILE, p_parent, m_errorStrings);
	m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2TITLE_DIALOG_BUTTONS_FILE, p_parent,
		m_errorStrings);
	// With music on the Disable button shows, with it off the Enable button; the buttons must
	// exist before any switch is set.
	ShowSwitch(p_music, SCREEN_DISABLE_MUSIC, SCREEN_ENABLE_MUSIC);
	SoundFx(p_soundFx);
	ShowSwitch(p_fullscreen, SCREEN_DISABLE_FULLSCREEN, SCREEN_ENABLE_FULLSCREEN);
	// The Resume button starts hidden; the caller shows it through Resumable.
	Resumable(false);

	// The credits bubble is placed before CreateCredits, which reads its width to put the credits
	// past its right edge.
	m_creditsBubble = new brindle2SpeechBubble(brindle2TITLE_DIALOG_CREDITS_BUBBLE_FILE, p_parent, m_errorStrings);
	m_creditsBubble->BottomLeftX(m_creditsX);
	m_creditsBubble->BottomLeftY(m_creditsY);
	CreateCredits(p_parent, p_credits);

	// The kitten and shadow are made from the sprites passed in; this dialog keeps no pointer to
	// those.
	m_kitten = new zelplaySprite(p_kitten, m_errorStrings);
	m_kittenShadow = new zelplaySprite(p_shadow, m_errorStrings);
	// Needs every part made above, since it moves them all.
	BottomLeftX(0);
	BottomLeftY(0);
}

void brindle2TitleDialog::CreateCredits(zelplayTiledBackground* p_parent, const char* p_credits)
{
	unsigned char width = 0;
	unsigned char height = 0;
	// The first call, with NULL tiles, gets the size; the second, into the tiles just made, lays
	// out the text.
	Layout::String(p_credits, NULL, false, false, &width, &height, m_errorStrings);
	m_creditsTiles = new zelplayTiledBackground(p_parent, width, height, m_errorStrings);
	Layout::String(p_credits, m_creditsTiles, false, false, &width, &height, m_errorStrings);
	m_creditsTiles->BottomLeftY(m_creditsY);
	// The start x is the bubble's right edge, where the scissor in RenderCredits hides the credits
	// until they scroll in; RenderCredits sets x again every frame.
	m_creditsTiles->BottomLeftX(static_cast<short>(m_creditsX + m_creditsBubble->WidthInPixels()));
}

void brindle2TitleDialog::Destroy()
{
	// Pointers are nulled after delete so Destroy can follow a partial Create and still run from
	// the destructor; deleting the difficulty dialog runs its own Destroy.
	delete m_difficultyDialog;
	m_difficultyDialog = NULL;
	delete m_bubble;
	m_bubble = NULL;
	delete m_buttons;
	m_buttons = NULL;
	delete m_creditsBubble;
	m_creditsBubble = NULL;
	delete m_creditsTiles;
	m_creditsTiles = NULL;
	delete m_kitten;
	m_kitten = NULL;
	delete m_kittenShadow;
	m_kittenShadow = NULL;
}

void brindle2TitleDialog::ShowSwitch(bool p_on, int p_whenOn, int p_whenOff)
{
	// With p_on the p_whenOn button shows and p_whenOff hides, and the reverse without it, so one
	// of the pair shows and the other hides.
	m_buttons->ShowButton(p_on ? p_whenOn : p_whenOff);
	m_buttons->HideButton(p_on ? p_whenOff : p_whenOn);
}

void brindle2TitleDialog::BottomLeftX(short p_x)
{
	// The difficulty dialog and the kitten take offsets from the point; the shadow's offset is
	// from the kitten, so it follows the kitten.
	m_difficultyDialog->BottomLeftX(static_cast<short>(p_x + m_difficultyXOffset));
	m_bubble->BottomLeftX(p_x);
	m_buttons->BottomLeftX(p_x);
	const short kittenX = static_cast<short>(p_x + m_kittenXOffset);
	m_kitten->BottomLeftX(kittenX);
	m_kittenShadow->BottomLeftX(static_cast<short>(kittenX + m_shadowXOffset));
}

void brindle2TitleDialog::BottomLeftY(short p_y)
{
	m_difficultyDialog->BottomLeftY(static_cast<short>(p_y + m_difficultyYOffset));
	m_bubble->BottomLeftY(p_y);
	m_buttons->BottomLeftY(p_y);
	const short kittenY = static_cast<short>(p_y + m_kittenYOffset);
	m_kitten->BottomLeftY(kittenY);
	m_kittenShadow->BottomLeftY(static_cast<short>(kittenY + m_shadowYOffset));
}

void brindle2TitleDialog::SoundFx(bool p_on)
{
	ShowSwitch(p_on, SCREEN_DISABLE_SOUND_FX, SCREEN_ENABLE_SOUND_FX);
}

void brindle2TitleDialog::Resumable(bool p_resumable)
{
	if (p_resumable)
		m_buttons->ShowButton(SCREEN_RESUME);
	else
		m_buttons->HideButton(SCREEN_RESUME);
}

void brindle2TitleDialog::Fullscreen(bool p_on)
{
	ShowSwitch(p_on, SCREEN_DISABLE_FULLSCREEN, SCREEN_ENABLE_FULLSCREEN);
}

void brindle2TitleDialog::Prepare()
{
	m_buttons->Unhover();
	m_difficultyDialog->Prepare();
}

void brindle2TitleDialog::Level(unsigned char p_level)
{
	m_difficultyDialog->Level(p_level);
}

void brindle2TitleDialog::MoveMouse(short p_x, short p_y)
{
	m_buttons->MoveMouse(p_x, p_y);
	m_difficultyDialog->MoveMouse(p_x, p_y);
}

int brindle2TitleDialog::ClickMouse(short p_x, short p_y)
{
	const int code = m_buttons->ClickMouse(p_x, p_y);
	switch (code)
	{
	case SCREEN_ENABLE_MUSIC:
	case SCREEN_DISABLE_MUSIC:
		// A click on Enable turns music on, so the Disable button shows next, and the reverse; the
		// full-screen switch is not flipped here and changes only through Fullscreen.
		ShowSwitch(code == SCREEN_ENABLE_MUSIC, SCREEN_DISABLE_MUSIC, SCREEN_ENABLE_MUSIC);
		break;
	case SCREEN_ENABLE_SOUND_FX:
	case SCREEN_DISABLE_SOUND_FX:
		ShowSwitch(code == SCREEN_ENABLE_SOUND_FX, SCREEN_DISABLE_SOUND_FX, SCREEN_ENABLE_SOUND_FX);
		break;
	default:
		break;
	}
	// Every click also reaches the difficulty dialog, whose level buttons belong to its own set;
	// the code returned is only that of the title's buttons.
	m_difficultyDialog->ClickMouse(p_x, p_y);
	return code;
}

void brindle2TitleDialog::Render(uint32_t p_elapsed)
{
	// Credits first, so the bubble, buttons, kitten and difficulty dialog all draw over them; the
	// shadow goes under the kitten.
	RenderCredits(p_elapsed);
	m_bubble->Render(0);
	m_buttons->Render();
	m_kittenShadow->Render(0);
	m_kitten->Render(0);
	m_difficultyDialog->Render();
}

void brindle2TitleDialog::RenderCredits(uint32_t p_elapsed)
{
	m_creditsBubble->Render(0);
	const unsigned short width = m_creditsBubble->WidthInPixels();
	// The scissor box is the credits bubble's rectangle, so only the part of the credits inside it
	// is drawn.
	glEnable(GL_SCISSOR_TEST);
	glScissor(m_creditsX, m_creditsY, width, m_creditsBubble->HeightInPixels());
	// The distance grows by elapsed milliseconds times credits_scroll. With the bubble at x 100,
	// 200 wide, and credits_scroll 0.05, 1000 ms move the credits 50 pixels left, to x 250.
	m_creditsScrollDistance += p_elapsed * m_creditsScroll;
	int x = static_cast<int>(m_creditsX + width - m_creditsScrollDistance);
	// Wholly past the left edge: in again from the right.
	if (x + m_creditsTiles->WidthInPixels() < m_creditsX)
	{
		// With credits 400 pixels wide this happens once x falls below -300, when the distance
		// passes 600; they restart at the bubble's right edge, x 300, with the distance cleared.
		x = m_creditsX + width;
		m_creditsScrollDistance = 0.0;
	}
	m_creditsTiles->BottomLeftX(static_cast<short>(x));
	m_creditsTiles->Render(0, 0);
	// Turned off before the rest of Render draws, which must not be clipped to the credits bubble.
	glDisable(GL_SCISSOR_TEST);
}
