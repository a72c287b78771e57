// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HIGHSCORES_H
#define BRINDLE2_HIGHSCORES_H

#include <cstdint>
#include <string>

class zelHighLevelList;
class zelStringQueue;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2DataFile;
class brindle2SpeechBubble;

extern const char brindle2HIGHSCORES_ERROR__NOT_HIGH_ENOUGH[];
extern const char brindle2HIGHSCORES_ERROR__NULL_HIGHSCORE[];
extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2HIGHSCORES_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2HIGHSCORES_ERROR__NULL_PARENT[];
extern const char brindle2HIGHSCORES_ERROR__NULL_KITTEN[];
extern const char brindle2HIGHSCORES_ERROR__NULL_KITTEN_SHADOW[];
extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_OPEN_LIST[];
extern const char brindle2HIGHSCORES_ERROR__TOO_MANY_HIGHSCORES[];
extern const char brindle2HIGHSCORES_ERROR__BEST_CHAIN_ABOVE_KITTENS[];
extern const char brindle2HIGHSCORES_ERROR__END_LEVEL_BELOW_START_LEVEL[];
extern const char brindle2HIGHSCORES_ERROR__TOO_FEW_HIGHSCORES[];
extern const char brindle2HIGHSCORES_ERROR__UNABLE_TO_SAVE[];
// Recorded by the first save after a file that could not be read to its end
// (a damaged listing, too many listings, a cut file), with the file's name
// and the name it is kept under.
extern const char brindle2HIGHSCORES_ERROR__DAMAGED_LIST_KEPT[];

extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__X_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__Y_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_X_OFF[];
extern const char brindle2HIGHSCORES_DEFINITION_MEMBER__SHADOW_Y_OFF[];

extern const char brindle2HIGHSCORES_LIST_MEMBER__BEST_KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__ICE[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__FROZEN_KITTENS[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__LINES[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__START_LEVEL[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__END_LEVEL[];
extern const char brindle2HIGHSCORES_LIST_MEMBER__NAME[];

extern const char brindle2HIGHSCORES_DEFINITION_FILE[];
extern const char brindle2HIGHSCORES_BUBBLE_FILE[];
extern const char brindle2HIGHSCORES_BUTTONS_FILE[];

const unsigned char brindle2HIGHSCORES_NO_OF_HIGHSCORES = 10;
// The longest name a game is kept under; the file refuses longer ones.
const unsigned int brindle2HIGHSCORE_MAX_NAME_LENGTH = 16;

// One finished game.
struct brindle2Highscore_struct
{
	unsigned char best_kittens;	// the largest group of kittens rescued at once
	unsigned short kittens;	// kittens rescued
	unsigned short ice;	// ice melted
	unsigned short frozen_kittens;	// frozen kittens thawed
	unsigned short lines;
	unsigned char start_level;
	unsigned char end_level;
	char name[20];	// at most 16 characters and the NUL
	int32_t in_use;	// 1 for a real game, 0 for an empty place
};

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

// The table of the ten best games, entry 0 the best: a game beats another
// with more kittens rescued, or as many and a larger best chain; a game that
// ties an entry in both goes below it. The table is read at construction
// from "<application identifier>.highscores" in the preferences folder and
// written back by Save into the working directory. A missing or damaged
// table is only recorded (the places it does not fill stay empty: "Anon",
// every number 0); everything else that fails is recorded and thrown.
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

	// Writes the entries in use, best first, through a temporary file: a
	// save that fails is recorded and leaves the old file whole. The first
	// save after a file that could not be read to its end keeps that file
	// beside the new one (brindle2AtomicFile::KeepOriginal).
	void Save();

	void Render();
	// Hover for the buttons; whether the point lies on one.
	bool MouseMotion(short p_x, short p_y);
	// The message of the button under the point, or SCREEN_NONE.
	int Click(short p_x, short p_y);
	void ResetButtons();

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
	void DefaultHighscores();
	void DefineHighscoresList(zelHighLevelList& p_list, unsigned char p_noOfLevels) const;
	void InputHighscores(unsigned char p_noOfLevels);
	// Reads games until the file ends or something is wrong; returns how many.
	unsigned int InputHighscores(brindle2DataFile& p_file, zelHighLevelList& p_list);
	// Builds a game from the list's members; false (recorded) when it cannot be.
	bool HighscoreFrom(zelHighLevelList& p_list, brindle2Highscore_struct& p_highscore) const;
	void CreateDisplay(zelplayTiledBackground* p_parent, zelplaySprite* p_kitten, zelplaySprite* p_shadow);
	void DestroyDisplay();
	void UpdateText();
	void PlaceKitten();

	brindle2Highscore_struct m_highscores[brindle2HIGHSCORES_NO_OF_HIGHSCORES];
	bool m_ready;
	// The file could not be read to its end and is not saved over yet.
	bool m_damaged;
	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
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
