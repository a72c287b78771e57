// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2StartingDifficultyDialog.h"

#include "brindle2Buttons.h"
#include "brindle2DataFile.h"
#include "brindle2Difficulty.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble.h"
#include "brindle2SpeechBubble__StringToTiledBackground.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <cstdio>

// Messages passed to brindle2ErrorStrings::Fail or file.Fail when an argument is NULL or the
// definition cannot be opened, read or accepted.
const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_DIFFICULTY[] = "(brindle2StartingDifficultyDialog::[constructor]) passed NULL as the difficulty levels";
const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_PARENT[] = "(brindle2StartingDifficultyDialog::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2StartingDifficultyDialog::[constructor]) unable to open the starting difficulty dialog definition";
const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2StartingDifficultyDialog::[constructor]) the starting difficulty dialog definition does not contain the members necessary to define the starting difficulty dialog";
const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL[] = "(brindle2StartingDifficultyDialog::[constructor]) the level at which the kitten is at full opacity is, or is below, the level at which the kitten is at full scale";

// Names of the members looked up in starting_difficulty_dialog.txt; ReadDefinition gives each the
// type and range it must have.
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_X_OFF[] = "level_x_off";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_Y_OFF[] = "level_y_off";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF[] = "kitten_x_off";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF[] = "kitten_y_off";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MIN_SCALE[] = "min_scale";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_SCALE_LEVEL[] = "max_scale_level";
const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_OPACITY_LEVEL[] = "max_opacity_level";

const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_FILE[] = "starting_difficulty_dialog.txt";
const char brindle2STARTING_DIFFICULTY_DIALOG_BUBBLE_FILE[] = "starting_difficulty_dialog_bubble.txt";
const char brindle2STARTING_DIFFICULTY_DIALOG_BUTTONS_FILE[] = "starting_difficulty_dialog_buttons.txt";
const char brindle2STARTING_DIFFICULTY_DIALOG_KITTEN_SPRITE_FILE[] = "_difficulty_kitten/difficulty_kitten_sprite.txt";
const char brindle2STARTING_DIFFICULTY_DIALOG_EVIL_KITTEN_SPRITE_FILE[] = "_difficulty_evil_kitten/difficulty_evil_kitten_sprite.txt";
const char brindle2STARTING_DIFFICULTY_DIALOG_PROMPT[] = "Select the level&nyou want to start to play at!";

namespace
{
	typedef brindle2SpeechBubble__StringToTiledBackground Layout;

	// "Level " and the level's number.
	void LevelLabel(unsigned int p_level, char (&p_label)[16])
	{
		// snprintf writes at most 15 characters and a terminator, so an overlong number is cut
		// rather than overrunning the buffer; "Level 255", the widest an unsigned char level
		// gives, takes 9.
		snprintf(p_label, sizeof p_label, "Level %u", p_level);
	}
}

brindle2StartingDifficultyDialog::brindle2StartingDifficultyDialog(brindle2Difficulty* p_difficulty,
	zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings)
	: m_level(0), m_difficulty(p_difficulty), m_bubble(NULL), m_buttons(NULL), m_levelTiles(NULL), m_levelXOffset(0),
	m_levelYOffset(0), m_kitten(NULL), m_evilKitten(NULL), m_kittenXOffset(0), m_kittenYOffset(0), m_minScale(1.0),
	m_maxScaleLevel(0), m_scaleStep(0.0), m_maxOpacityLevel(0), m_opacityStep(0.0), m_kittenOpacity(0.0),
	m_errorStrings(p_errorStrings)
{
	// Both arguments are checked before m_difficulty is used just below; p_parent is only passed
	// on to Create.
	if (p_difficulty == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_DIFFICULTY);
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_PARENT);
	// The number of levels bounds the two level members while they are read, so it is taken before
	// ReadDefinition.
	const unsigned char noOfLevels = m_difficulty->NoOfLevels();
	ReadDefinition(noOfLevels);
	// Spreads the growth from min_scale to full size over max_scale_level + 1 steps, a divisor
	// never zero. With min_scale 0.5 and max_scale_level 4 the step is 0.1, so levels 0 to 3 show
	// 0.5, 0.6, 0.7 and 0.8, and levels from 4 on show 1.0.
	m_scaleStep = (1.0 - m_minScale) / (m_maxScaleLevel + 1);
	// max_opacity_level is read no higher than the last level, so the divisor is at least 1. With
	// 10 levels and max_opacity_level 6 the step is 0.25, and levels 6 to 9 show opacities 0.75,
	// 0.5, 0.25 and 0.
	m_opacityStep = 1.0 / (noOfLevels - m_maxOpacityLevel);
	// Whatever Create throws is rethrown after Destroy frees the parts made so far; the destructor
	// does not run for an object whose constructor throws, so without this they would leak.
	try
	{
		Create(p_parent);
	}
	catch (...)
	{
		Destroy();
		throw;
	}
}

brindle2StartingDifficultyDialog::~brindle2StartingDifficultyDialog()
{
	Destroy();
}

void brindle2StartingDifficultyDialog::ReadDefinition(unsigned char p_noOfLevels)
{
	// Each member is defined with its type and range before the file is read, so out-of-range
	// values fail the read instead of reaching the casts below.
	zelHighLevelList list(m_errorStrings);
	// Offsets are kept within -127 to 127 so they fit the signed char fields they are cast to.
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_Y_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF, -127, 127);
	brindle2DataFile::DefinePositiveDouble(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MIN_SCALE);
	// Together with the positive definition above, min_scale ends up strictly between 0 and 1,
	// which keeps m_scaleStep above zero.
	list.SetDoubleMemberRange(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MIN_SCALE, zelHLL_MEMBER_RANGE__LESS, 1.0);
	// Both level members range over valid level numbers, 0 to the last level, so they fit unsigned
	// char.
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_SCALE_LEVEL, 0, p_noOfLevels - 1);
	brindle2DataFile::DefineInt(list, brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_OPACITY_LEVEL, 0, p_noOfLevels - 1);
	brindle2DataFile file(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2STARTING_DIFFICULTY_DIALOG_ERROR__INCOMPLETE_DEFINITION);
	m_levelXOffset = static_cast<signed char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_X_OFF));
	m_levelYOffset = static_cast<signed char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_Y_OFF));
	m_kittenXOffset = static_cast<signed char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF));
	m_kittenYOffset = static_cast<signed char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF));
	m_minScale = list.Double(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MIN_SCALE);
	m_maxScaleLevel = static_cast<unsigned char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_SCALE_LEVEL));
	m_maxOpacityLevel = static_cast<unsigned char>(list.Int(brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_OPACITY_LEVEL));
	// Fading must start strictly after growing ends, so UpdateDisplay's two phases never meet on
	// one level; levels from max_scale_level up to max_opacity_level - 1 show the kitten at full
	// size and full opacity.
	if (m_maxOpacityLevel <= m_maxScaleLevel)
		file.Fail(brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL);
}

void brindle2StartingDifficultyDialog::Create(zelplayTiledBackground* p_parent)
{
	// Sized for the widest label, that of the last level.
	char label[16];
	// The label tiles are sized once here; UpdateDisplay writes every later label into these same
	// tiles.
	LevelLabel(m_difficulty->NoOfLevels() - 1u, label);
	unsigned char width = 0;
	unsigned char height = 0;
	// Passed NULL instead of tiles, to get the width and height the tiles are then made with.
	Layout::String(label, NULL, false, false, &width, &height, m_errorStrings);
	m_levelTiles = new zelplayTiledBackground(p_parent, width, height, m_errorStrings);

	m_bubble = new brindle2SpeechBubble(brindle2STARTING_DIFFICULTY_DIALOG_BUBBLE_FILE, p_parent, m_errorStrings);
	m_bubble->Text(brindle2STARTING_DIFFICULTY_DIALOG_PROMPT);
	m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2STARTING_DIFFICULTY_DIALOG_BUTTONS_FILE,
		p_parent, m_errorStrings);
	m_kitten = new zelplaySprite(brindle2STARTING_DIFFICULTY_DIALOG_KITTEN_SPRITE_FILE, m_errorStrings);
	m_evilKitten = new zelplaySprite(brindle2STARTING_DIFFICULTY_DIALOG_EVIL_KITTEN_SPRITE_FILE, m_errorStrings);
	// Grows from its feet, and keeps its middle where it is.
	m_kitten->EnableHScaling();
	m_kitten->EnableCompensationForHScaling();
	m_kitten->EnableVScaling();
	// Places every part at the origin, the label and kittens at their offsets, before the first
	// display update needs them placed.
	BottomLeftX(0);
	BottomLeftY(0);
	// Starts at the first level without calling SetLevel, so the difficulty's current level stays
	// as it was until Level is called.
	m_level = 0;
	UpdateDisplay();
}

void brindle2StartingDifficultyDialog::Destroy()
{
	// Each pointer is set to NULL after its delete, and deleting NULL does nothing, so Destroy can
	// run after a partial Create and again from the destructor.
	delete m_bubble;
	m_bubble = NULL;
	delete m_buttons;
	m_buttons = NULL;
	delete m_levelTiles;
	m_levelTiles = NULL;
	delete m_kitten;
	m_kitten = NULL;
	delete m_evilKitten;
	m_evilKitten = NULL;
}

void brindle2StartingDifficultyDialog::BottomLeftX(short p_x)
{
	m_bubble->BottomLeftX(p_x);
	m_buttons->BottomLeftX(p_x);
	// Offsets are added to the point on every move, so the label and kittens keep their place
	// relative to the bubble.
	m_levelTiles->BottomLeftX(static_cast<short>(p_x + m_levelXOffset));
	m_kitten->BottomLeftX(static_cast<short>(p_x + m_kittenXOffset));
	// Both kittens take the same offset, so the evil kitten sits exactly under the fading kitten.
	m_evilKitten->BottomLeftX(static_cast<short>(p_x + m_kittenXOffset));
}

void brindle2StartingDifficultyDialog::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
	m_buttons->BottomLeftY(p_y);
	m_levelTiles->BottomLeftY(static_cast<short>(p_y + m_levelYOffset));
	m_kitten->BottomLeftY(static_cast<short>(p_y + m_kittenYOffset));
	m_evilKitten->BottomLeftY(static_cast<short>(p_y + m_kittenYOffset));
}

void brindle2StartingDifficultyDialog::Level(unsigned char p_level)
{
	// No range check here: callers pass a level below NoOfLevels, as ChangeLevel does. The
	// difficulty is set first, then the dialog's copy and the display.
	m_difficulty->SetLevel(p_level);
	m_level = p_level;
	UpdateDisplay();
}

unsigned char brindle2StartingDifficultyDialog::Level() const
{
	return m_level;
}

void brindle2StartingDifficultyDialog::Prepare()
{
	m_buttons->Unhover();
}

void brindle2StartingDifficultyDialog::MoveMouse(short p_x, short p_y)
{
	m_buttons->MoveMouse(p_x, p_y);
}

void brindle2StartingDifficultyDialog::ClickMouse(short p_x, short p_y)
{
	// Only the two level codes matter; any other code, including a click on no button, leaves the
	// level alone.
	const int code = m_buttons->ClickMouse(p_x, p_y);
	if (code == SCREEN_INCREASE_LEVEL)
		ChangeLevel(1);
	else if (code == SCREEN_DECREASE_LEVEL)
		ChangeLevel(-1);
}

void brindle2StartingDifficultyDialog::ChangeLevel(int p_step)
{
	// Only the sign of p_step counts and the level moves one at most: a step of 3 at level 2 gives
	// level 3, and at the last level nothing happens.
	const unsigned char lastLevel = static_cast<unsigned char>(m_difficulty->NoOfLevels() - 1);
	if (p_step > 0 && m_level < lastLevel)
		Level(static_cast<unsigned char>(m_level + 1));
	else if (p_step < 0 && m_level > 0)
		Level(static_cast<unsigned char>(m_level - 1));
}

brindle2Buttons& brindle2StartingDifficultyDialog::Buttons()
{
	return *m_buttons;
}

// Each button is enabled exactly while it can move the level, whichever way
// the level was reached.
void brindle2StartingDifficultyDialog::UpdateDisplay()
{
	const unsigned char lastLevel = static_cast<unsigned char>(m_difficulty->NoOfLevels() - 1);
	if (m_level > 0)
		m_buttons->Enable(SCREEN_DECREASE_LEVEL);
	else
		m_buttons->Disable(SCREEN_DECREASE_LEVEL);
	if (m_level < lastLevel)
		m_buttons->Enable(SCREEN_INCREASE_LEVEL);
	else
		m_buttons->Disable(SCREEN_INCREASE_LEVEL);

	char label[16];
	LevelLabel(m_level, label);
	unsigned char width = 0;
	unsigned char height = 0;
	// Writes the label into the tiles Create sized for the widest label.
	Layout::String(label, m_levelTiles, false, false, &width, &height, m_errorStrings);

	// Below max_scale_level only the size changes; m_kittenOpacity is not touched there.
	if (m_level < m_maxScaleLevel)
	{
		// With the example step of 0.1 from 0.5, level 2 gives 0.5 + 2 × 0.1 = 0.7.
		const float scale = static_cast<float>(m_minScale + m_level * m_scaleStep);
		m_kitten->HScale(scale);
		m_kitten->VScale(scale);
		return;
	}
	m_kitten->HScale(1.0f);
	m_kitten->VScale(1.0f);
	// Reset first so levels between the two thresholds show the kitten fully opaque.
	m_kittenOpacity = 1.0;
	// One step less opacity for each level from max_opacity_level on, that level included, so the
	// last level reaches 0.
	if (m_level >= m_maxOpacityLevel)
		m_kittenOpacity = 1.0 - (m_level - m_maxOpacityLevel + 1) * m_opacityStep;
}

void brindle2StartingDifficultyDialog::Render()
{
	// Drawn back to front: bubble, label, buttons, then the kittens on top.
	m_bubble->Render(0);
	m_levelTiles->Render(0, 0);
	m_buttons->Render();
	// Same threshold as UpdateDisplay: a growing kitten is drawn alone, in whatever colour is
	// current.
	if (m_level < m_maxScaleLevel)
	{
		m_kitten->Render(0);
		return;
	}
	// The evil kitten is drawn under the kitten only while the kitten is see-through, so it shows
	// through as the kitten fades.
	if (m_kittenOpacity < 1.0)
		m_evilKitten->Render(0);
	// The current GL colour carries the kitten's opacity as its alpha while the kitten is drawn.
	glColor4f(1.0f, 1.0f, 1.0f, static_cast<float>(m_kittenOpacity));
	m_kitten->Render(0);
	// Opaque white is restored so later drawing does not take on the kitten's alpha.
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

const zelplaySprite& brindle2StartingDifficultyDialog::Kitten() const
{
	// Its scales are those UpdateDisplay set for the current level.
	return *m_kitten;
}

double brindle2StartingDifficultyDialog::KittenOpacity() const
{
	// Set only by UpdateDisplay at levels from max_scale_level up; below them it keeps its last
	// value, 0.0 before any such level.
	return m_kittenOpacity;
}
