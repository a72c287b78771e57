// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2HowToPlay.h"

#include "brindle2Buttons.h"
#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Highlight.h"
#include "brindle2SpeechBubble.h"
#include "brindleBlockType.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char brindle2HOW_TO_PLAY_ERROR__NULL_PARENT[] = "(brindle2HowToPlay::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2HOW_TO_PLAY_ERROR__NULL_PICTURE_PARENT[] = "(brindle2HowToPlay::[constructor]) passed NULL as the tiled background the pictures are to be derived from";
const char brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN[] = "(brindle2HowToPlay::[constructor]) passed NULL as the sprite the kitten is to be derived from";
const char brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN_SHADOW[] = "(brindle2HowToPlay::[constructor]) passed NULL as the sprite the shadow of the kitten is to be derived from";
const char brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2HowToPlay::[constructor]) unable to open the how-to-play definition";
const char brindle2HOW_TO_PLAY_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2HowToPlay::[constructor]) the how-to-play definition does not contain the members necessary to define the how-to-play screen";
const char brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_PICTURES[] = "(brindle2HowToPlay::[constructor]) unable to open the list of pictures";
const char brindle2HOW_TO_PLAY_ERROR__TOO_MANY_PICTURES[] = "(brindle2HowToPlay::[constructor]) the list of pictures contains too many pictures";
const char brindle2HOW_TO_PLAY_ERROR__UNKNOWN_BLOCK[] = "(brindle2HowToPlay::[constructor]) the blocks of a picture hold a character that names no block";

const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__X[] = "x";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__Y[] = "y";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_X_OFF[] = "kitten_x_off";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_Y_OFF[] = "kitten_y_off";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF[] = "kitten_shadow_x_off";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF[] = "kitten_shadow_y_off";
const char brindle2HOW_TO_PLAY_DEFINITION_MEMBER__TEXT[] = "text";

const char brindle2HOW_TO_PLAY_LIST_MEMBER__X[] = "x";
const char brindle2HOW_TO_PLAY_LIST_MEMBER__Y[] = "y";
const char brindle2HOW_TO_PLAY_LIST_MEMBER__BLOCKS[] = "blocks";

const char brindle2HOW_TO_PLAY_DEFINITION_FILE[] = "how_to_play.txt";
const char brindle2HOW_TO_PLAY_BUBBLE_FILE[] = "how_to_play_bubble.txt";
const char brindle2HOW_TO_PLAY_BUTTONS_FILE[] = "how_to_play_buttons.txt";
const char brindle2HOW_TO_PLAY_PICTURES_FILE[] = "how_to_play_pictures.txt";

namespace
{
	// Parts the rows of a picture's blocks string, as in "ii/.k" for two rows of two.
	const char ROW_SEPARATOR = '/';
	// The tile written for "." and a space, so those places are still set rather than skipped.
	const unsigned char NO_BLOCK = 255;

	// The playfield tile a character of a picture names; false for none.
	bool BlockTile(char p_block, unsigned char& p_tile)
	{
		// An unknown character returns false without touching p_tile, and the caller fails the
		// file; case matters, so "I" is unknown.
		switch (p_block)
		{
		case 'i':
			p_tile = brindleBLOCK_TYPE__ICE;
			return true;
		case 'f':
			p_tile = brindleBLOCK_TYPE__FROZEN_KITTEN;
			return true;
		case 'k':
			p_tile = brindleBLOCK_TYPE__KITTEN;
			return true;
		case '.':
		case ' ':
			p_tile = NO_BLOCK;
			return true;
		default:
			return false;
		}
	}

	// The file's own line breaks are new lines of the text, as "&n" is.
	std::string WithNewLines(const char* p_text)
	{
		std::string text;
		// Walks the text once: "a\r\nb" becomes "a&nb", the carriage return dropped and the line
		// feed turned into the bubble's own line break.
		for (const char* character = p_text; *character != '\0'; ++character)
		{
			if (*character == '\n')
				text += "&n";
			else if (*character != '\r')
				text += *character;
		}
		return text;
	}

	// The size of a picture in blocks: its longest row and its rows.
	void PictureSize(const char* p_blocks, unsigned int& p_width, unsigned int& p_height)
	{
		// Height starts at 1 because a string without "/" is one row; each "/" adds one, so a
		// trailing "/" adds an empty row. Width is the longest run between separators: "ii/.k/iii"
		// gives 3 by 3.
		p_width = 0;
		p_height = 1;
		unsigned int row = 0;
		for (const char* block = p_blocks; *block != '\0'; ++block)
		{
			if (*block == ROW_SEPARATOR)
			{
				++p_height;
				row = 0;
				continue;
			}
			if (++row > p_width)
				p_width = row;
		}
	}
}

brindle2HowToPlay::brindle2HowToPlay(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent,
	zelplaySprite* p_kittenSprite, zelplaySprite* p_kittenShadowSprite, zelStringQueue* p_errorStrings)
	: m_x(0), m_y(0), m_kittenXOffset(0), m_kittenYOffset(0), m_shadowXOffset(0), m_shadowYOffset(0), m_bubble(NULL),
	m_buttons(NULL), m_highlight(NULL), m_noOfPictures(0), m_kitten(NULL), m_kittenShadow(NULL), m_errorStrings(p_errorStrings)
{
	// The arguments are checked before anything is read or allocated, so a failure there leaves
	// nothing to free.
	CheckArguments(p_parent, p_pictureParent, p_kittenSprite, p_kittenShadowSprite);
	// Sets m_x, m_y and the kitten offsets, which Create uses for every placement, and hands over
	// the text, freed with free on both paths below.
	char* text = ReadDefinition();
	try
	{
		Create(p_parent, p_pictureParent, p_kittenSprite, p_kittenShadowSprite, text);
	}
	catch (...)
	{
		free(text);
		// Every pointer member starts NULL and m_noOfPictures at 0, so Destroy frees just the
		// parts Create got to before it threw; the destructor does not run for a constructor that
		// throws.
		Destroy();
		throw;
	}
	free(text);
}

brindle2HowToPlay::~brindle2HowToPlay()
{
	Destroy();
}

void brindle2HowToPlay::CheckArguments(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent,
	zelplaySprite* p_kitten, zelplaySprite* p_shadow) const
{
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HOW_TO_PLAY_ERROR__NULL_PARENT);
	if (p_pictureParent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HOW_TO_PLAY_ERROR__NULL_PICTURE_PARENT);
	if (p_kitten == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN);
	if (p_shadow == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2HOW_TO_PLAY_ERROR__NULL_KITTEN_SHADOW);
}

char* brindle2HowToPlay::ReadDefinition()
{
	zelHighLevelList list(m_errorStrings);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__X, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__Y, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_X_OFF, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_Y_OFF, -32767, 32767);
	// The shadow offsets are kept to -127..127 so the casts to signed char below keep their
	// values; the other ranges fit a short the same way.
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF, -127, 127);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF, -127, 127);
	list.NewMember(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__TEXT, zelHLL_MEMBER_TYPE__STRING);
	// The text must have at least one character.
	list.SetStringMemberLength__DisableAcceptableStrings(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__TEXT, zelHLL_MEMBER_LENGTH__MINIMUM, 1);
	brindle2DataFile file(brindle2HOW_TO_PLAY_DEFINITION_FILE, m_errorStrings);
	file.Open(brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_DEFINITION);
	// Reads the definition's one listing into the list; the message given is the one used when the
	// listing lacks members it needs.
	file.ReadOnlyListing(list, brindle2HOW_TO_PLAY_ERROR__INCOMPLETE_DEFINITION);
	m_x = static_cast<short>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__X));
	m_y = static_cast<short>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__Y));
	m_kittenXOffset = static_cast<short>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_X_OFF));
	m_kittenYOffset = static_cast<short>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_Y_OFF));
	m_shadowXOffset = static_cast<signed char>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_X_OFF));
	m_shadowYOffset = static_cast<signed char>(list.Int(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__KITTEN_SHADOW_Y_OFF));
	// The string is returned for the caller to free with free, as the constructor does.
	return list.String(brindle2HOW_TO_PLAY_DEFINITION_MEMBER__TEXT);
}

void brindle2HowToPlay::Create(zelplayTiledBackground* p_parent, zelplayTiledBackground* p_pictureParent,
	zelplaySprite* p_kitten, zelplaySprite* p_shadow, const char* p_text)
{
	// The text is laid out before the bubble is placed, and the buttons take the same bottom-left
	// corner, so both move together with m_x and m_y.
	m_bubble = new brindle2SpeechBubble(brindle2HOW_TO_PLAY_BUBBLE_FILE, p_parent, m_errorStrings);
	m_bubble->Text(WithNewLines(p_text).c_str());
	m_bubble->BottomLeftX(m_x);
	m_bubble->BottomLeftY(m_y);
	m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2HOW_TO_PLAY_BUTTONS_FILE, p_parent,
		m_errorStrings);
	// The highlight works on the buttons created just before, and Destroy deletes it before them.
	m_highlight = new brindle2Highlight(m_buttons);
	m_buttons->BottomLeftX(m_x);
	m_buttons->BottomLeftY(m_y);
	// Pictures come after the bubble and the buttons; each is placed from m_x and m_y as it is
	// made.
	CreatePictures(p_pictureParent);
	m_kitten = new zelplaySprite(p_kitten, m_errorStrings);
	m_kitten->BottomLeftX(static_cast<short>(m_x + m_kittenXOffset));
	m_kitten->BottomLeftY(static_cast<short>(m_y + m_kittenYOffset));
	m_kittenShadow = new zelplaySprite(p_shadow, m_errorStrings);
	// The shadow is placed from the kitten's position, not the bubble's: with m_x 40, a kitten
	// offset of 200 and a shadow offset of 3 the kitten's left edge is at 240 and the shadow's at
	// 243.
	m_kittenShadow->BottomLeftX(static_cast<short>(m_x + m_kittenXOffset + m_shadowXOffset));
	m_kittenShadow->BottomLeftY(static_cast<short>(m_y + m_kittenYOffset + m_shadowYOffset));
}

void brindle2HowToPlay::CreatePictures(zelplayTiledBackground* p_pictureParent)
{
	zelHighLevelList list(m_errorStrings);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_LIST_MEMBER__X, -32767, 32767);
	brindle2DataFile::DefineInt(list, brindle2HOW_TO_PLAY_LIST_MEMBER__Y, -32767, 32767);
	// Each blocks string is 1 to 255 characters, which keeps a row's width within the unsigned
	// char the tiled background takes.
	list.NewMember(brindle2HOW_TO_PLAY_LIST_MEMBER__BLOCKS, zelHLL_MEMBER_TYPE__STRING);
	list.SetStringMemberLength__DisableAcceptableStrings(brindle2HOW_TO_PLAY_LIST_MEMBER__BLOCKS, 1, 255);
	brindle2DataFile file(brindle2HOW_TO_PLAY_PICTURES_FILE, m_errorStrings);
	file.Open(brindle2HOW_TO_PLAY_ERROR__UNABLE_TO_OPEN_PICTURES);
	// One listing per picture until the file has no more; a file with no listings leaves the
	// screen without pictures.
	while (file.ReadListing(list))
	{
		// Checked before the picture is made, so m_pictures is never indexed past its last slot: a
		// seventeenth listing fails the file with 16 pictures already built, which Destroy then
		// frees.
		if (m_noOfPictures == brindle2HOW_TO_PLAY_MAX_PICTURES)
			file.Fail(brindle2HOW_TO_PLAY_ERROR__TOO_MANY_PICTURES);
		CreatePicture(file, list, p_pictureParent);
		// Clears the values just read so the next listing starts empty instead of keeping this
		// one's members.
		list.ClearInput();
	}
}

void brindle2HowToPlay::CreatePicture(brindle2DataFile& p_file, zelHighLevelList& p_list,
	zelplayTiledBackground* p_pictureParent)
{
	char* blocks = p_list.String(brindle2HOW_TO_PLAY_LIST_MEMBER__BLOCKS);
	unsigned int width = 0;
	unsigned int height = 0;
	// Sizing first lets the background be made once at its final size; "ii/.k" gives 2 by 2.
	PictureSize(blocks, width, height);
	zelplayTiledBackground* picture = NULL;
	try
	{
		picture = new zelplayTiledBackground(p_pictureParent, static_cast<unsigned char>(width),
			static_cast<unsigned char>(height), m_errorStrings);
		// The picture is counted before its tiles are set, so if an unknown character fails the
		// file, Destroy still frees it; the catch below only frees the string.
		m_pictures[m_noOfPictures++] = picture;
		unsigned int column = 0;
		unsigned int row = 0;
		// Writes each character to its tile: for "ii/.k" with height 2 the ice goes to (0,1) and
		// (1,1), no block to (0,0) and the kitten to (1,0).
		for (const char* block = blocks; *block != '\0'; ++block)
		{
			if (*block == ROW_SEPARATOR)
			{
				++row;
				column = 0;
				continue;
			}
			unsigned char tile = NO_BLOCK;
			// A "/" never reaches here, so every other character must be one BlockTile knows.
			if (!BlockTile(*block, tile))
				p_file.Fail(brindle2HOW_TO_PLAY_ERROR__UNKNOWN_BLOCK);
			// Rows are listed from the top; tiles count from the bottom.
			picture->Tile(static_cast<unsigned char>(column++), static_cast<unsigned char>(height - 1 - row), tile);
		}
	}
	catch (...)
	{
		free(blocks);
		throw;
	}
	free(blocks);
	// The listing's x and y are offsets from the bubble's corner; the list still holds them after
	// the string is freed, until ClearInput.
	picture->BottomLeftX(static_cast<short>(m_x + p_list.Int(brindle2HOW_TO_PLAY_LIST_MEMBER__X)));
	picture->BottomLeftY(static_cast<short>(m_y + p_list.Int(brindle2HOW_TO_PLAY_LIST_MEMBER__Y)));
}

void brindle2HowToPlay::Destroy()
{
	// Each pointer is set back to NULL and the count to 0 after deleting, so calling Destroy again
	// deletes nothing twice.
	delete m_bubble;
	m_bubble = NULL;
	// The highlight goes before the buttons it was made from.
	delete m_highlight;
	m_highlight = NULL;
	delete m_buttons;
	m_buttons = NULL;
	for (unsigned int picture = 0; picture < m_noOfPictures; ++picture)
		delete m_pictures[picture];
	m_noOfPictures = 0;
	delete m_kitten;
	m_kitten = NULL;
	delete m_kittenShadow;
	m_kittenShadow = NULL;
}

void brindle2HowToPlay::Render()
{
	// Render(0) advances no fade: this bubble is never opened or closed, and stays shown from its
	// definition.
	m_bubble->Render(0);
	// The drawing order sets what covers what: pictures over the bubble, then the buttons, then
	// the kitten over its own shadow.
	for (unsigned int picture = 0; picture < m_noOfPictures; ++picture)
		m_pictures[picture]->Render(0, 0);
	m_buttons->Render();
	m_kittenShadow->Render(0);
	m_kitten->Render(0);
}

bool brindle2HowToPlay::MouseMotion(short p_x, short p_y)
{
	return m_highlight->MoveMouse(p_x, p_y);
}

int brindle2HowToPlay::Click(short p_x, short p_y)
{
	return m_buttons->ClickMouse(p_x, p_y);
}

void brindle2HowToPlay::ResetButtons()
{
	m_highlight->Start(SCREEN_NONE);
}

void brindle2HowToPlay::MoveHighlight(brindleHIGHLIGHT_MOVE p_move)
{
	m_highlight->Move(p_move);
}

int brindle2HowToPlay::PressHighlighted()
{
	return m_highlight->Press();
}
