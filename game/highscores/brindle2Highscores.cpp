// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Highscores.h"

#include "brindle2Buttons.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Highlight.h"
#include "brindleGame.h"
#include "brindle2SpeechBubble.h"
#include "brindlePlatform.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2Highscores::InputHighLevelHighscoresDefinition) unable to open the highscore definition";
const char brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2Highscores::InputHighLevelHighscoresDefinition) the highscore definition does not contain the members necessary to define the highscores";
const char brindle2HIGHSCORES_ERROR__NULL_PARENT[] = "(brindle2Highscores::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2HIGHSCORES_ERROR__NULL_KITTEN[] = "(brindle2Highscores::[constructor]) passed NULL as the sprite the kitten is to be derived from";
const char brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW[] = "(brindle2Highscores::[constructor]) passed NULL as the sprite the shadow of the kitten is to be derived from";

const char brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF[] = "x_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF[] = "y_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF[] = "shadow_x_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF[] = "shadow_y_off";

const char brindle2HIGHSCORES_DEFINITION_FILE[] = "highscores.txt";
const char brindle2HIGHSCORES_BUBBLE_FILE[] = "highscores_bubble.txt";
const char brindle2HIGHSCORES_BUTTONS_FILE[] = "highscores_buttons.txt";

const brindle2HighscoresFolders_struct brindle2HIGHSCORES_GAME_FOLDERS = { ChangeToResourcesFolder, ChangeToPreferencesFolder };

namespace
{
	// Where the table's columns start (line 0 is the heading, entry i on line 2 + 2i).
	const unsigned char NAME_COLUMN = 0;
	const unsigned char KITTENS_COLUMN = 17;
	const unsigned char BEST_KITTENS_COLUMN = 25;
	const unsigned char LEVELS_COLUMN = 37;
}

// Read in this order: the layout first, then the arguments, then the table, then the display. A
// NULL argument is therefore only caught after "highscores.txt" has been read. m_ready is set
// before CreateDisplay so that the UpdateText call inside CreateDisplay fills the bubble with the
// table just read.
brindle2Highscores::brindle2Highscores(zelplayTiledBackground* p_parentTiledBackground, zelplaySprite* p_kittenSprite,
	zelplaySprite* p_kittenShadowSprite, unsigned char p_noOfLevels, zelStringQueue* p_errorStrings,
	const brindle2HighscoresFolders_struct& p_folders)
	: m_table(p_errorStrings), m_noOfLevels(p_noOfLevels), m_ready(false), m_bubble(NULL), m_buttons(NULL), m_highlight(NULL), m_kittenXOffset(0),
	m_kittenYOffset(0), m_shadowXOffset(0), m_shadowYOffset(0), m_kitten(NULL), m_kittenShadow(NULL), m_errorStrings(p_errorStrings), m_folders(p_folders)
{
	// The layout, "highscores.txt", is read from the resources folder.
	m_folders.changeToResourcesFolder();
	InputHighLevelHighscoresDefinition();
	CheckArguments(p_parentTiledBackground, p_kittenSprite, p_kittenShadowSprite);
	// InputHighscores leaves the working directory at the preferences folder.
	InputHighscores();
	m_ready = true;
	// Back to the resources folder, where the bubble's and the buttons' files are read by
	// CreateDisplay. The constructor ends with the resources folder as the working directory.
	m_folders.changeToResourcesFolder();
	CreateDisplay(p_parentTiledBackground, p_kittenSprite, p_kittenShadowSprite);
}

// Only the display is allocated; the table is a member and goes with the object.
brindle2Highscores::~brindle2Highscores()
{
	DestroyDisplay();
}

// The ranges given to DefineInt keep the casts below from wrapping: 0 to 65535 fits an unsigned
// short and -127 to 127 fits a signed char. Open and ReadOnlyListing are handed the message each
// records when it cannot go on. The file is looked up in the working directory, so a later call
// needs the resources folder there.
void brindle2Highscores::InputHighLevelHighscoresDefinition()
{
	zelHighLevelList list(m_errorStrings);
	brindle2DataFile::DefineInt(list, brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF, 0, 65535);
	brindle2DataFile::DefineInt(list, brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF, 0, 65535);
	brindle2DataFile::DefineInt(list, brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF, -127, 127);
	brindle2DataFile file(brindle2HIGHSCORES_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION);
	m_kittenXOffset = static_cast<unsigned short>(list.Int(brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF));
	m_kittenYOffset = static_cast<unsigned short>(list.Int(brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF));
	m_shadowXOffset = static_cast<signed char>(list.Int(brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF));
	m_shadowYOffset = static_cast<signed char>(list.Int(brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF));
}

// Each NULL is refused with its own message, checked in the order of the parameters.
void brindle2Highscores::CheckArguments(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten,
	zelplaySprite* p_shadow) const
{
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NULL_PARENT);
	if (p_kitten == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NULL_KITTEN);
	if (p_shadow == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW);
}






// Read empties the table before reading, so a missing or damaged file leaves empty places ("Anon",
// every number 0) rather than old entries.
void brindle2Highscores::InputHighscores()
{
	m_folders.changeToPreferencesFolder();
	m_table.Read(m_noOfLevels);
}

bool brindle2Highscores::IsHighscore(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	return m_table.IsHighscore(p_kittens, p_bestKittens);
}

unsigned char brindle2Highscores::HighscorePosition(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	return m_table.HighscorePosition(p_kittens, p_bestKittens);
}

// The bubble is rewritten at once so the screen shows the new entry; nothing is written to disk
// until Save is called.
void brindle2Highscores::InsertHighscore(const brindle2Highscore_struct* p_highscore)
{
	m_table.Insert(p_highscore);
	UpdateText();
}

const brindle2Highscore_struct& brindle2Highscores::Highscore(unsigned char p_position) const
{
	return m_table.Highscore(p_position);
}

void brindle2Highscores::Save()
{
	m_table.Save();
}

std::string brindle2Highscores::FileName()
{
	return brindle2HighscoreTable::FileName();
}

// The highlight is built on the buttons, so it must come after them. UpdateText needs the bubble.
// Every pointer starts NULL, so on any exception DestroyDisplay frees exactly what was made before
// the exception is passed on. PlaceKitten runs only once both the bubble and the kitten exist.
void brindle2Highscores::CreateDisplay(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow)
{
	try
	{
		m_bubble = new brindle2SpeechBubble(brindle2HIGHSCORES_BUBBLE_FILE, p_parent, m_errorStrings);
		m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2HIGHSCORES_BUTTONS_FILE, p_parent, m_errorStrings);
		m_highlight = new brindle2Highlight(m_buttons);
		UpdateText();
		m_kitten = new zelplaySprite(p_kitten, m_errorStrings);
		m_kittenShadow = new zelplaySprite(p_shadow, m_errorStrings);
	}
	catch (...)
	{
		DestroyDisplay();
		throw;
	}
	PlaceKitten();
}

// The highlight is deleted before the buttons it was built on. Deleting NULL does nothing, so a
// display left half-made by CreateDisplay is freed the same way. Resetting each pointer to NULL
// lets a second call do nothing.
void brindle2Highscores::DestroyDisplay()
{
	delete m_bubble;
	m_bubble = NULL;
	delete m_highlight;
	m_highlight = NULL;
	delete m_buttons;
	m_buttons = NULL;
	delete m_kitten;
	m_kitten = NULL;
	delete m_kittenShadow;
	m_kittenShadow = NULL;
}






void brindle2Highscores::UpdateText()
{
	if (!m_ready || m_bubble == NULL)
		return;
	m_bubble->Text("");
	m_bubble->TextAt("Rescued", KITTENS_COLUMN, 0);
	m_bubble->TextAt("Best rescue", BEST_KITTENS_COLUMN, 0);
	m_bubble->TextAt("Levels", LEVELS_COLUMN, 0);
	for (unsigned char entry = 0; entry < brindle2HIGHSCORES_NO_OF_HIGHSCORES; ++entry)
	{
		const brindle2Highscore_struct& highscore = m_table.Highscore(entry);
		const unsigned char line = static_cast<unsigned char>(2 + 2 * entry);
		m_bubble->TextAt(highscore.name, NAME_COLUMN, line);
		m_bubble->IntAt(highscore.kittens, KITTENS_COLUMN, line);
		m_bubble->IntAt(highscore.best_kittens, BEST_KITTENS_COLUMN, line);
		// Both levels are unsigned chars of at most three digits, so the longest text, "255 -
		// 255", needs 10 bytes with the NUL.
		char levels[16];
		snprintf(levels, sizeof levels, "%d - %d", highscore.start_level, highscore.end_level);
		m_bubble->TextAt(levels, LEVELS_COLUMN, line);
	}
}

// The shadow is drawn before the kitten so the kitten lies over it.
void brindle2Highscores::Render()
{
	m_bubble->Render(0);
	m_buttons->Render();
	m_kittenShadow->Render(0);
	m_kitten->Render(0);
}

bool brindle2Highscores::MouseMotion(short p_x, short p_y)
{
	return m_highlight->MoveMouse(p_x, p_y);
}

int brindle2Highscores::Click(short p_x, short p_y)
{
	return m_buttons->ClickMouse(p_x, p_y);
}

void brindle2Highscores::ResetButtons()
{
	m_highlight->Start(SCREEN_NONE);
}

void brindle2Highscores::MoveHighlight(brindleHIGHLIGHT_MOVE p_move)
{
	m_highlight->Move(p_move);
}

int brindle2Highscores::PressHighlighted()
{
	return m_highlight->Press();
}

// The bubble and the buttons move together, and the kitten follows with its offsets.
void brindle2Highscores::BottomLeftX(short p_x)
{
	m_bubble->BottomLeftX(p_x);
	m_buttons->BottomLeftX(p_x);
	PlaceKitten();
}

void brindle2Highscores::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
	m_buttons->BottomLeftY(p_y);
	PlaceKitten();
}

short brindle2Highscores::BottomLeftX() const
{
	return m_bubble->BottomLeftX();
}

short brindle2Highscores::BottomLeftY() const
{
	return m_bubble->BottomLeftY();
}

// The sums are made in int before they are cut to short. For example, a bubble at (100, 50) with
// offsets (20, 300) and a shadow offset of (-4, -6) puts the kitten at (120, 350) and its shadow
// at (116, 344).
void brindle2Highscores::PlaceKitten()
{
	const int kittenX = m_bubble->BottomLeftX() + m_kittenXOffset;
	const int kittenY = m_bubble->BottomLeftY() + m_kittenYOffset;
	m_kitten->BottomLeftX(static_cast<short>(kittenX));
	m_kitten->BottomLeftY(static_cast<short>(kittenY));
	m_kittenShadow->BottomLeftX(static_cast<short>(kittenX + m_shadowXOffset));
	m_kittenShadow->BottomLeftY(static_cast<short>(kittenY + m_shadowYOffset));
}

