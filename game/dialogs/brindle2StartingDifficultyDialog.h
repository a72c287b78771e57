// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_STARTING_DIFFICULTY_DIALOG_H
#define BRINDLE2_STARTING_DIFFICULTY_DIALOG_H

class zelHighLevelList;
class zelStringQueue;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2Difficulty;
class brindle2SpeechBubble;

extern const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_DIFFICULTY[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__NULL_PARENT[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_ERROR__OPACITY_LEVEL_NOT_ABOVE_SCALE_LEVEL[];

extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_X_OFF[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__LEVEL_Y_OFF[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MIN_SCALE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_SCALE_LEVEL[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_MEMBER__MAX_OPACITY_LEVEL[];

extern const char brindle2STARTING_DIFFICULTY_DIALOG_DEFINITION_FILE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_BUBBLE_FILE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_BUTTONS_FILE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_KITTEN_SPRITE_FILE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_EVIL_KITTEN_SPRITE_FILE[];
extern const char brindle2STARTING_DIFFICULTY_DIALOG_PROMPT[];

// Where the player chooses the level a game starts at ("Level n", with the
// "mIncrease_level" and "mDecrease_level" buttons of its list, each enabled
// while it can move the level) and sees how hard it is: the kitten grows
// from min_scale over the levels below max_scale_level and from
// max_opacity_level on fades away over an evil kitten, gone at the last
// level. The level chosen is the difficulty levels' current level at once.
// Read from "starting_difficulty_dialog.txt" in the working directory;
// failures are recorded on the queue (when there is one) and thrown.
class brindle2StartingDifficultyDialog
{
public:
	brindle2StartingDifficultyDialog(brindle2Difficulty* p_difficulty, zelplayTiledBackground* p_parent,
		zelStringQueue* p_errorStrings);
	~brindle2StartingDifficultyDialog();

	// The bubble and the buttons at the point; the label and the kittens at their offsets from it.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	// Selects a level below the number of levels.
	void Level(unsigned char p_level);
	unsigned char Level() const;

	// Clears the hover of the buttons.
	void Prepare();
	void MoveMouse(short p_x, short p_y);
	// The level buttons move the level; other clicks do nothing.
	void ClickMouse(short p_x, short p_y);
	// The level one up (p_step 1) or down (-1), as the buttons move it:
	// never beyond the first or the last level.
	void ChangeLevel(int p_step);
	// The level buttons, over which the title's highlight moves too.
	brindle2Buttons& Buttons();

	void Render();

	// How the kitten shows the level: its sprite (with its scales) and its opacity.
	const zelplaySprite& Kitten() const;
	double KittenOpacity() const;

private:
	brindle2StartingDifficultyDialog(const brindle2StartingDifficultyDialog&) = delete;
	brindle2StartingDifficultyDialog& operator=(const brindle2StartingDifficultyDialog&) = delete;

	void ReadDefinition(unsigned char p_noOfLevels);
	void Create(zelplayTiledBackground* p_parent);
	void Destroy();
	void UpdateDisplay();
	void PlaceLevelAndKittens(short p_x, short p_y);

	unsigned char m_level;
	brindle2Difficulty* m_difficulty;
	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
	zelplayTiledBackground* m_levelTiles;
	signed char m_levelXOffset;
	signed char m_levelYOffset;
	zelplaySprite* m_kitten;
	zelplaySprite* m_evilKitten;
	signed char m_kittenXOffset;
	signed char m_kittenYOffset;
	double m_minScale;
	unsigned char m_maxScaleLevel;
	double m_scaleStep;
	unsigned char m_maxOpacityLevel;
	double m_opacityStep;
	double m_kittenOpacity;
	zelStringQueue* m_errorStrings;
};

#endif
