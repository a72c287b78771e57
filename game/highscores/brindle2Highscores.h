// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HIGHSCORES_H
#define BRINDLE2_HIGHSCORES_H

#include "brindle2HighscoreTable.h"
#include "brindleHighlightOrder.h"

#include <string>

class zelStringQueue;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2Highlight;
class brindle2SpeechBubble;

extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2HIGHSCORES_ERROR__NULL_PARENT[];
extern const char brindle2HIGHSCORES_ERROR__NULL_KITTEN[];
extern const char brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW[];

extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF[];

extern const char brindle2HIGHSCORES_DEFINITION_FILE[];
extern const char brindle2HIGHSCORES_BUBBLE_FILE[];
extern const char brindle2HIGHSCORES_BUTTONS_FILE[];

// The two working-directory switches the highscores make: the layout and
// the table's look are read from the resources folder, the table itself
// from the preferences folder. The game's own switches (brindlePlatform.h)
// unless a caller, a test for instance, hands in others.
struct brindle2HighscoresFolders_struct
{
	void (*changeToResourcesFolder)();
	void (*changeToPreferencesFolder)();
};

extern const brindle2HighscoresFolders_struct brindle2HIGHSCORES_GAME_FOLDERS;

// The table of the ten best games (brindle2HighscoreTable), read at
// construction from the preferences folder and written back by Save into
// the working directory; everything but a problem with the table's file
// that fails is recorded and thrown.
//
// On the highscore screen it shows the table in a speech bubble
// ("highscores_bubble.txt"), its buttons ("highscores_buttons.txt", not
// embedded in the bubble) and the big kitten with its shadow, placed by
// "highscores.txt" relative to the table. Lines are recorded on the queue
// given, when there is one.
class brindle2Highscores
{
public:
	brindle2Highscores(zelplayTiledBackground* p_parentTiledBackground, zelplaySprite* p_kittenSprite,
		zelplaySprite* p_kittenShadowSprite, unsigned char p_noOfLevels, zelStringQueue* p_errorStrings,
		const brindle2HighscoresFolders_struct& p_folders = brindle2HIGHSCORES_GAME_FOLDERS);
	~brindle2Highscores();

	// Whether a game with these totals earns a place.
	bool IsHighscore(unsigned short p_kittens, unsigned char p_bestKittens) const;
	// The place (0 to 9) it would take; fails when it earns none.
	unsigned char HighscorePosition(unsigned short p_kittens, unsigned char p_bestKittens) const;
	// Takes the game into its place, in use; the last entry drops out. A
	// name longer than 16 characters is cut to 16.
	void InsertHighscore(const brindle2Highscore_struct* p_highscore);
	// The entry at a place, 0 to 9.
	const brindle2Highscore_struct& Highscore(unsigned char p_position) const;

	// Writes the table into the working directory (brindle2HighscoreTable::Save).
	void Save();

	void Render();
	// Hover for the buttons; whether the point lies on one.
	bool MouseMotion(short p_x, short p_y);
	// The message of the button under the point, or SCREEN_NONE.
	int Click(short p_x, short p_y);
	// As the screen shows: no hover of the mouse, and the highlight of the
	// keys on the first button.
	void ResetButtons();
	// The keys: the highlight moves over the buttons; a press gives what a
	// click on the highlighted button gives (SCREEN_NONE while no button
	// shows the highlight).
	void MoveHighlight(brindleHIGHLIGHT_MOVE p_move);
	int PressHighlighted();

	// The table with its buttons; the kitten and its shadow keep their offsets.
	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);
	short BottomLeftX() const;
	short BottomLeftY() const;

	// Reads "highscores.txt" in the working directory.
	void InputHighLevelHighscoresDefinition();

	// The identifier of the application followed by ".highscores".
	static std::string FileName();

private:
	brindle2Highscores(const brindle2Highscores&) = delete;
	brindle2Highscores& operator=(const brindle2Highscores&) = delete;

	void CheckArguments(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow) const;
	// Reads the table in the preferences folder.
	void InputHighscores();
	void CreateDisplay(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow);
	void DestroyDisplay();
	void UpdateText();
	void PlaceKitten();

	brindle2HighscoreTable m_table;
	unsigned char m_noOfLevels;
	bool m_ready;
	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
	brindle2Highlight* m_highlight;
	unsigned short m_kittenXOffset;
	unsigned short m_kittenYOffset;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	zelplaySprite* m_kitten;
	zelplaySprite* m_kittenShadow;
	zelStringQueue* m_errorStrings;
	brindle2HighscoresFolders_struct m_folders;
};

#endif
