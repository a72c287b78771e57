// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_HOW_TO_PLAY_H
#define BRINDLE2_HOW_TO_PLAY_H

#include "brindleHighlightOrder.h"

class zelHighLevelList;
class zelStringQueue;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Buttons;
class brindle2DataFile;
class brindle2Highlight;
class brindle2SpeechBubble;

extern const char brindle2HOW_TO_PLAY_ERROR__NULL_PARENT[];
extern const char brindle2HOW_TO_PLAY_ERROR__NULL_PICTURE_PARENT[];
extern const char brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN[];
extern const char brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN_SHADOW[];
extern const char brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_DEFINITION[];
extern const char brindle2HOW_TO_PLAY_ERROR__INCOMPLETE_DEFINITION[];
extern const char brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_PICTURES[];
extern const char brindle2HOW_TO_PLAY_ERROR__TOO_MANY_PICTURES[];
extern const char brindle2HOW_TO_PLAY_ERROR__UNKNOWN_BLOCK[];

extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__X[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__Y[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_X_OFF[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_Y_OFF[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF[];
extern const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__TEXT[];

extern const char brindle2HOW_TO_PLAY_LIST_MEMBER__X[];
extern const char brindle2HOW_TO_PLAY_LIST_MEMBER__Y[];
extern const char brindle2HOW_TO_PLAY_LIST_MEMBER__BLOCKS[];

extern const char brindle2HOW_TO_PLAY_DEFINITION_FILE[];
extern const char brindle2HOW_TO_PLAY_BUBBLE_FILE[];
extern const char brindle2HOW_TO_PLAY_BUTTONS_FILE[];
extern const char brindle2HOW_TO_PLAY_PICTURES_FILE[];

const unsigned int brindle2HOW_TO_PLAY_MAX_PICTURES = 16;

// The screen that tells how the game is played: a speech bubble of text
// ("how_to_play.txt": where the bubble stands, the big kitten beside it and
// the text itself, whose line breaks start new lines), small pictures of playfield blocks over it
// ("how_to_play_pictures.txt": each at x, y from the bubble's corner, its
// blocks a row at a time from the top, rows parted by "/", "i" ice, "f" a
// frozen kitten, "k" a kitten, "." or a space none) and buttons
// ("how_to_play_buttons.txt", placed from the bubble's corner). Read from the
// working directory; failures are recorded on the queue (when there is one)
// and thrown.
class brindle2HowToPlay
{
public:
	// The pictures are children of p_pictureParent, the playfield tiles.
	brindle2HowToPlay(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent,
		zelplaySprite* p_kittenSprite, zelplaySprite* p_kittenShadowSprite, zelStringQueue* p_errorStrings);
	~brindle2HowToPlay();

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

private:
	brindle2HowToPlay(const brindle2HowToPlay&) = delete;
	brindle2HowToPlay& operator=(const brindle2HowToPlay&) = delete;

	void CheckArguments(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent,
		zelplaySprite* p_kitten, zelplaySprite* p_shadow) const;
	// Reads the definition; returns the text, which the caller frees.
	char* ReadDefinition();
	void Create(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent, zelplaySprite* p_kitten,
		zelplaySprite* p_shadow, const char* p_text);
	void CreatePictures(zelplayTiledBackground* p_pictureParent);
	void CreatePicture(brindle2DataFile& p_file, zelHighLevelList& p_list, zelplayTiledBackground* p_pictureParent);
	void Destroy();

	short m_x;
	short m_y;
	short m_kittenXOffset;
	short m_kittenYOffset;
	signed char m_shadowXOffset;
	signed char m_shadowYOffset;
	brindle2SpeechBubble* m_bubble;
	brindle2Buttons* m_buttons;
	brindle2Highlight* m_highlight;
	zelplayTiledBackground* m_pictures[brindle2HOW_TO_PLAY_MAX_PICTURES];
	unsigned int m_noOfPictures;
	zelplaySprite* m_kitten;
	zelplaySprite* m_kittenShadow;
	zelStringQueue* m_errorStrings;
};

#endif
