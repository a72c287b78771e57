// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_TITLE_DIALOG_H
#define BRINDLE2_TITLE_DIALOG_H

#include <cstdint>

class zelHighLevelList;
class zelStringQueue;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2Difficulty;
class brindle2SpeechBubble;
class brindle2StartingDifficultyDialog;

extern const char brindle2TITLE_DIALOG_ERROR__NULL_DIFFICULTY[];
extern const char brindle2TITLE_DIALOG_ERROR__NULL_PARENT[];
extern const char brindle2TITLE_DIALOG_ERROR__NULL_KITTEN[];
extern const char brindle2TITLE_DIALOG_ERROR__NULL_KITTEN_SHADOW[];
extern const char brindle2TITLE_DIALOG_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2TITLE_DIALOG_ERROR__INCOMPLETE_DEFINITION[];

extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_X_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__DIFFICULTY_Y_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_X_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_Y_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_X[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_Y[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS_SCROLL[];
extern const char brindle2TITLE_DIALOG_DEFINITION_MEMBER__CREDITS[];

extern const char brindle2TITLE_DIALOG_DEFINITION_FILE[];
extern const char brindle2TITLE_DIALOG_BUBBLE_FILE[];
extern const char brindle2TITLE_DIALOG_BUTTONS_FILE[];
extern const char brindle2TITLE_DIALOG_CREDITS_BUBBLE_FILE[];

// Everything of the title screen in front of the scenery: a bubble of
// buttons ("title_dialog_buttons.txt": play, how to play, highscores, quit,
// and both buttons of each switch of music, sound effects and full screen,
// of which only the one that applies shows), the big kitten and its shadow,
// the starting difficulty dialog, and the credits scrolling from right to
// left through a bubble of their own. Read from "title_dialog.txt" in the
// working directory (with "credits", the credits text, beside the members
// that place things); failures are recorded on the queue (when there is
// one) and thrown.
class brindle2TitleDialog
{
public:
	// The three choices decide which button of each switch shows.
	brindle2TitleDialog(bool p_music, bool p_soundFx, bool p_fullscreen, brindle2Difficulty* p_difficulty,
		zelplayTiledBackground* p_parent, zelplaySprite* p_kittenSprite, zelplaySprite* p_kittenShadowSprite,
		zelStringQueue* p_errorStrings);
	~brindle2TitleDialog();

	// The bubble of buttons at the point; the rest at its offsets from it.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);

	// Clears the hover of every button, as a title screen starts.
	void Prepare();
	// The starting level to show and select.
	void Level(unsigned char p_level);
	// The sound-effects switch shows the choice in effect, which a game can
	// change.
	void SoundFx(bool p_on);
	// Whether the Resume button shows: there is a saved game.
	void Resumable(bool p_resumable);
	// The full-screen switch shows the mode in effect, which stays the
	// window where full screen cannot be had.
	void Fullscreen(bool p_on);

	void MoveMouse(short p_x, short p_y);
	// The message of the title's button under the point, or SCREEN_NONE. A
	// switch of music or sound effects shows its other button at once; the
	// level buttons move the level.
	int ClickMouse(short p_x, short p_y);

	// Scrolls the credits by the milliseconds and draws everything.
	void Render(uint32_t p_elapsed);

private:
	brindle2TitleDialog(const brindle2TitleDialog&) = delete;
	brindle2TitleDialog& operator=(const brindle2TitleDialog&) = delete;

	void CheckArguments(brindle2Difficulty* p_difficulty, zelplayTiledBackground* p_parent,
		zelplaySprite* p_kitten, zelplaySprite* p_shadow) const;
	// Reads the definition; returns the credits text, which the caller frees.
	char* ReadDefinition();
	void Create(bool p_music, bool p_soundFx, bool p_fullscreen, brindle2Difficulty* p_difficulty,
		zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow, const char* p_credits);
	void CreateCredits(zelplayTiledBackground* p_parent, const char* p_credits);
	void Destroy();
	// Shows one button of a switch and hides the other.
	void ShowSwitch(bool p_on, int p_whenOn, int p_whenOff);
	void RenderCredits(uint32_t p_elapsed);

	zelStringQueue* m_errorStrings;
	brindle2StartingDifficultyDialog* m_difficultyDialog;
	short m_difficultyXOffset;
	short m_difficultyYOffset;
	brindle2SpeechBubble* m_bubble;
	brindle2SpeechBubble* m_creditsBubble;
	zelplayTiledBackground* m_creditsTiles;
	short m_creditsX;
	short m_creditsY;
	double m_creditsScroll;
	double m_creditsScrollDistance;
	zelplaySprite* m_kitten;
	zelplaySprite* m_kittenShadow;
	short m_kittenXOffset;
	short m_kittenYOffset;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	brindle2Buttons* m_buttons;
};

#endif
