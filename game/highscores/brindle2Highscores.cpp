// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Highscores.h"

#include "brindle2AtomicFile.h"
#include "brindle2Buttons.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble.h"
#include "brindlePlatform.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

const char brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH[] = "(brindle2Highscores::HighscorePosition/InsertHighscore) the score is not high enough to occupy a position in the list of highscores";
const char brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE[] = "(brindle2Highscores::InsertHighscore) passed NULL as the highscore to insert into the list of highscores";
const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2Highscores::InputHighLevelHighscoresDefinition) unable to open the highscore definition";
const char brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2Highscores::InputHighLevelHighscoresDefinition) the highscore definition does not contain the members necessary to define the highscores";
const char brindle2HIGHSCORES_ERROR__NULL_PARENT[] = "(brindle2Highscores::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2HIGHSCORES_ERROR__NULL_KITTEN[] = "(brindle2Highscores::[constructor]) passed NULL as the sprite the kitten is to be derived from";
const char brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW[] = "(brindle2Highscores::[constructor]) passed NULL as the sprite the shadow of the kitten is to be derived from";
const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST[] = "(brindle2Highscores::[constructor]) unable to open the list of highscores";
const char brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES[] = "(brindle2Highscores::[constructor]) too many highscores in the list of highscores";
const char brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS[] = "(brindle2Highscores::[constructor]) the best chain of kittens rescued is > the number of kittens rescued";
const char brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL[] = "(brindle2Highscores::[constructor]) the level at which the game ended is < the level at which the game started";
const char brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES[] = "(brindle2Highscores::[constructor]) too few highscores in the list of highscores";
const char brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE[] = "(brindle2Highscores::Save) unable to save the list of highscores";
const char brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT[] = "(brindle2Highscores::Save) the list of highscores could not be read to its end, so it is kept as it was under another name";

const char brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF[] = "x_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF[] = "y_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF[] = "shadow_x_off";
const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF[] = "shadow_y_off";

const char brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS[] = "best_kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__KITTENS[] = "kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__ICE[] = "ice";
const char brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS[] = "frozen_kittens";
const char brindle2HIGHSCORES_LIST_MEMBER__LINES[] = "lines";
const char brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL[] = "start_level";
const char brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL[] = "end_level";
const char brindle2HIGHSCORES_LIST_MEMBER__NAME[] = "name";

const char brindle2HIGHSCORES_DEFINITION_FILE[] = "highscores.txt";
const char brindle2HIGHSCORES_BUBBLE_FILE[] = "highscores_bubble.txt";
const char brindle2HIGHSCORES_BUTTONS_FILE[] = "highscores_buttons.txt";

const brindle2HighscoresFolders_struct brindle2HIGHSCORES_GAME_FOLDERS = { ChangeToResourcesFolder, ChangeToPreferencesFolder };

namespace
{
	const char EMPTY_NAME[] = "Anon";

	// Where the table's columns start (line 0 is the heading, entry i on line 2 + 2i).
	const unsigned char NAME_COLUMN = 0;
	const unsigned char KITTENS_COLUMN = 17;
	const unsigned char BEST_KITTENS_COLUMN = 25;
	const unsigned char LEVELS_COLUMN = 37;

	// Beats: more kittens, or as many and a larger best chain.
	bool Beats(unsigned short p_kittens, unsigned char p_bestKittens, const brindle2Highscore_struct& p_entry)
	{
		return p_entry.kittens < p_kittens || (p_entry.kittens == p_kittens && p_entry.best_kittens < p_bestKittens);
	}

	void CopyName(char* p_name, const char* p_source)
	{
		strncpy(p_name, p_source, brindle2HIGHSCORE_MAX_NAME_LENGTH);
		p_name[brindle2HIGHSCORE_MAX_NAME_LENGTH] = '\0';
	}
}

brindle2Highscores::brindle2Highscores(zelplayTiledBackground* p_parentTiledBackground, zelplaySprite* p_kittenSprite,
	zelplaySprite* p_kittenShadowSprite, unsigned char p_noOfLevels, zelStringQueue* p_errorStrings,
	const brindle2HighscoresFolders_struct& p_folders)
	: m_ready(false), m_damaged(false), m_bubble(NULL), m_buttons(NULL), m_kittenXOffset(0), m_kittenYOffset(0), m_shadowXOffset(0),
	m_shadowYOffset(0), m_kitten(NULL), m_kittenShadow(NULL), m_errorStrings(p_errorStrings), m_folders(p_folders)
{
	m_folders.changeToResourcesFolder();
	InputHighLevelHighscoresDefinition();
	CheckArguments(p_parentTiledBackground, p_kittenSprite, p_kittenShadowSprite);
	DefaultHighscores();
	InputHighscores(p_noOfLevels);
	m_ready = true;
	m_folders.changeToResourcesFolder();
	CreateDisplay(p_parentTiledBackground, p_kittenSprite, p_kittenShadowSprite);
}

brindle2Highscores::~brindle2Highscores()
{
	DestroyDisplay();
}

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

void brindle2Highscores::DefaultHighscores()
{
	for (brindle2Highscore_struct& highscore : m_highscores)
	{
		memset(&highscore, 0, sizeof highscore);
		CopyName(highscore.name, EMPTY_NAME);
	}
}

void brindle2Highscores::DefineHighscoresList(zelHighLevelList& p_list, unsigned char p_noOfLevels) const
{
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS, 5, 255);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__KITTENS, 5, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__ICE, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__LINES, 0, 65535);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL, 0, p_noOfLevels - 1);
	brindle2DataFile::DefineInt(p_list, brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL, 0, p_noOfLevels - 1);
	p_list.NewMember(brindle2HIGHSCORES_LIST_MEMBER__NAME, zelHLL_MEMBER_TYPE__STRING);
	p_list.SetStringMemberLength__DisableAcceptableStrings(brindle2HIGHSCORES_LIST_MEMBER__NAME, 1,
		brindle2HIGHSCORE_MAX_NAME_LENGTH);
}

void brindle2Highscores::InputHighscores(unsigned char p_noOfLevels)
{
	zelHighLevelList list(m_errorStrings);
	DefineHighscoresList(list, p_noOfLevels);
	m_folders.changeToPreferencesFolder();
	const std::string fileName = FileName();
	brindle2DataFile file(fileName.c_str(), m_errorStrings);
	unsigned int loaded = 0;
	if (file.OpenIfPresent(brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST))
	{
		loaded = InputHighscores(file, list);
		m_damaged = !file.Exhausted();
	}
	if (loaded < brindle2HIGHSCORES_NO_OF_HIGHSCORES)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES, fileName.c_str());
}

unsigned int brindle2Highscores::InputHighscores(brindle2DataFile& p_file, zelHighLevelList& p_list)
{
	unsigned int loaded = 0;
	for (;;)
	{
		try
		{
			if (!p_file.ReadListing(p_list))
				return loaded;
		}
		catch (const char*)
		{
			// The list has recorded what was wrong; the games read so far stay.
			return loaded;
		}
		if (loaded == brindle2HIGHSCORES_NO_OF_HIGHSCORES)
		{
			brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES, p_file.FileName());
			return loaded;
		}
		brindle2Highscore_struct highscore;
		if (!HighscoreFrom(p_list, highscore))
			return loaded;
		InsertHighscore(&highscore);
		++loaded;
		p_list.ClearInput();
	}
}

bool brindle2Highscores::HighscoreFrom(zelHighLevelList& p_list, brindle2Highscore_struct& p_highscore) const
{
	memset(&p_highscore, 0, sizeof p_highscore);
	p_highscore.best_kittens = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS));
	p_highscore.kittens = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__KITTENS));
	p_highscore.ice = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__ICE));
	p_highscore.frozen_kittens = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS));
	p_highscore.lines = static_cast<unsigned short>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__LINES));
	p_highscore.start_level = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL));
	p_highscore.end_level = static_cast<unsigned char>(p_list.Int(brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL));
	char* name = p_list.String(brindle2HIGHSCORES_LIST_MEMBER__NAME);
	CopyName(p_highscore.name, name);
	free(name);
	p_highscore.in_use = 1;
	if (p_highscore.kittens < p_highscore.best_kittens)
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS);
		return false;
	}
	if (p_highscore.end_level < p_highscore.start_level)
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL);
		return false;
	}
	return true;
}

void brindle2Highscores::CreateDisplay(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow)
{
	try
	{
		m_bubble = new brindle2SpeechBubble(brindle2HIGHSCORES_BUBBLE_FILE, p_parent, m_errorStrings);
		m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2HIGHSCORES_BUTTONS_FILE, p_parent, m_errorStrings);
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

void brindle2Highscores::DestroyDisplay()
{
	delete m_bubble;
	m_bubble = NULL;
	delete m_buttons;
	m_buttons = NULL;
	delete m_kitten;
	m_kitten = NULL;
	delete m_kittenShadow;
	m_kittenShadow = NULL;
}

bool brindle2Highscores::IsHighscore(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	for (int position = brindle2HIGHSCORES_NO_OF_HIGHSCORES - 1; position >= 0; --position)
		if (Beats(p_kittens, p_bestKittens, m_highscores[position]))
			return true;
	return false;
}

unsigned char brindle2Highscores::HighscorePosition(unsigned short p_kittens, unsigned char p_bestKittens) const
{
	if (!IsHighscore(p_kittens, p_bestKittens))
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH);
	unsigned char position = 0;
	while (!Beats(p_kittens, p_bestKittens, m_highscores[position]))
		++position;
	return position;
}

void brindle2Highscores::InsertHighscore(const brindle2Highscore_struct* p_highscore)
{
	if (p_highscore == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE);
	// Fails, as the game earns no place, before anything changes.
	const unsigned char position = HighscorePosition(p_highscore->kittens, p_highscore->best_kittens);
	for (int entry = brindle2HIGHSCORES_NO_OF_HIGHSCORES - 1; entry > position; --entry)
		m_highscores[entry] = m_highscores[entry - 1];
	brindle2Highscore_struct& highscore = m_highscores[position];
	highscore = *p_highscore;
	// Longer names would be written into a file that refuses them.
	CopyName(highscore.name, p_highscore->name);
	highscore.in_use = 1;
	UpdateText();
}

const brindle2Highscore_struct& brindle2Highscores::Highscore(unsigned char p_position) const
{
	return m_highscores[p_position];
}

void brindle2Highscores::Save()
{
	const std::string fileName = FileName();
	brindle2AtomicFile file(fileName.c_str());
	// The games after a damaged listing are not in the table, but stay the player's.
	if (m_damaged)
		file.KeepOriginal();
	for (const brindle2Highscore_struct& highscore : m_highscores)
	{
		if (!highscore.in_use)
			continue;
		const std::pair<const char*, int> members[] =
		{
			{ brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS, highscore.best_kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__KITTENS, highscore.kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__ICE, highscore.ice },
			{ brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS, highscore.frozen_kittens },
			{ brindle2HIGHSCORES_LIST_MEMBER__LINES, highscore.lines },
			{ brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL, highscore.start_level },
			{ brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL, highscore.end_level },
		};
		for (const std::pair<const char*, int>& member : members)
			file.Print(".%s=\"%d\"\n", member.first, member.second);
		file.Print(".%s=\"%s\"\n\n", brindle2HIGHSCORES_LIST_MEMBER__NAME, highscore.name);
	}
	if (!file.Commit())
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE, fileName.c_str());
		return;
	}
	if (!file.OriginalCopy().empty())
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT, fileName.c_str(),
			file.OriginalCopy().c_str());
	m_damaged = false;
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
		const brindle2Highscore_struct& highscore = m_highscores[entry];
		const unsigned char line = static_cast<unsigned char>(2 + 2 * entry);
		m_bubble->TextAt(highscore.name, NAME_COLUMN, line);
		m_bubble->IntAt(highscore.kittens, KITTENS_COLUMN, line);
		m_bubble->IntAt(highscore.best_kittens, BEST_KITTENS_COLUMN, line);
		char levels[16];
		snprintf(levels, sizeof levels, "%d - %d", highscore.start_level, highscore.end_level);
		m_bubble->TextAt(levels, LEVELS_COLUMN, line);
	}
}

void brindle2Highscores::Render()
{
	m_bubble->Render(0);
	m_buttons->Render();
	m_kittenShadow->Render(0);
	m_kitten->Render(0);
}

bool brindle2Highscores::MouseMotion(short p_x, short p_y)
{
	return m_buttons->MoveMouse(p_x, p_y);
}

int brindle2Highscores::Click(short p_x, short p_y)
{
	return m_buttons->ClickMouse(p_x, p_y);
}

void brindle2Highscores::ResetButtons()
{
	m_buttons->Unhover();
}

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

void brindle2Highscores::PlaceKitten()
{
	const int kittenX = m_bubble->BottomLeftX() + m_kittenXOffset;
	const int kittenY = m_bubble->BottomLeftY() + m_kittenYOffset;
	m_kitten->BottomLeftX(static_cast<short>(kittenX));
	m_kitten->BottomLeftY(static_cast<short>(kittenY));
	m_kittenShadow->BottomLeftX(static_cast<short>(kittenX + m_shadowXOffset));
	m_kittenShadow->BottomLeftY(static_cast<short>(kittenY + m_shadowYOffset));
}

std::string brindle2Highscores::FileName()
{
	return std::string(brindleAPPLICATION_IDENTIFIER) + ".highscores";
}
