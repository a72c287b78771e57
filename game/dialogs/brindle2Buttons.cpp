// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2Buttons.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2RoundedOutline.h"
#include "brindle2SpeechBubble.h"
#include "brindle2SpeechBubble__StringToTiledBackground.h"
#include "brindleGame.h"

#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>
#include <new>

// Each message names the method that reports it; file problems go through the data file's own
// reporting, the others through brindle2ErrorStrings::Fail.
const char brindle2BUTTONS_ERROR__NULL_DEFINITION_PATH[] = "(brindle2Buttons::InputHighLevelButtonDefinition) passed NULL as the path to the button definition";
const char brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2Buttons::InputHighLevelButtonDefinition) unable to open the button definition";
const char brindle2BUTTONS_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2Buttons::InputHighLevelButtonDefinition) the button definition does not contain the members necessary to define the buttons";
const char brindle2BUTTONS_ERROR__NULL_LIST_PATH[] = "(brindle2Buttons::[constructor]) passed NULL as the path to the list of buttons";
const char brindle2BUTTONS_ERROR__NULL_PARENT[] = "(brindle2Buttons::[constructor]) passed NULL as the tiled background the buttons are to be derived from";
const char brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST[] = "(brindle2Buttons::[constructor]) unable to open the list of buttons";
const char brindle2BUTTONS_ERROR__TOO_MANY_BUTTONS[] = "(brindle2Buttons::[constructor]) the list of buttons contains too many button listings";
const char brindle2BUTTONS_ERROR__EMPTY_LIST[] = "(brindle2Buttons::[constructor]) the list of buttons is empty";
const char brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY[] = "(brindle2Buttons::[constructor]) not enough memory for the buttons";
const char brindle2BUTTONS_ERROR__NULL_SPEECH_BUBBLE[] = "(brindle2Buttons::EmbedInSpeechBubble) passed NULL as the speech bubble to embed the buttons in";

// Member names read from the button definition; InputHighLevelButtonDefinition gives each one its
// type and range.
const char brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A[] = "disabled_a";
const char brindle2BUTTONS_DEFINITION_MEMBER__MARGIN[] = "margin";
const char brindle2BUTTONS_DEFINITION_MEMBER__CORNER[] = "corner";
const char brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE[] = "stipple";
const char brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE_REPEAT[] = "stipple_repeat";
const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE[] = "hover_stipple";
const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE_REPEAT[] = "hover_stipple_repeat";
const char brindle2BUTTONS_DEFINITION_MEMBER__WIDTH[] = "width";
const char brindle2BUTTONS_DEFINITION_MEMBER__HOVER_WIDTH[] = "hover_width";

// Member names of each listing in the list of buttons; DefineListing gives each one its type and
// range.
const char brindle2BUTTONS_LIST_MEMBER__X[] = "x";
const char brindle2BUTTONS_LIST_MEMBER__Y[] = "y";
const char brindle2BUTTONS_LIST_MEMBER__MESSAGE[] = "message";
const char brindle2BUTTONS_LIST_MEMBER__MESSAGE_STRING[] = "message_string";

const char brindle2BUTTONS_DEFINITION_FILE[] = "button.txt";

namespace
{
	typedef brindle2SpeechBubble__StringToTiledBackground Layout;

	// At most 255, so a count always fits the unsigned char m_noOfButtons and any button index
	// fits an unsigned char.
	const unsigned int MAX_NO_OF_BUTTONS = 255;

	// A button's message as its list writes it, and the screen code it stands for.
	struct Message
	{
		const char* name;
		int code;
	};

	// DefineListing offers exactly these names as the message member's acceptable strings, so a
	// name added here becomes acceptable and maps to its code.
	const Message MESSAGES[] =
	{
		{ "mPlay", SCREEN_PLAY }, { "mHow_to_play", SCREEN_HOW_TO_PLAY }, { "mTitle", SCREEN_TITLE },
		{ "mHighscores", SCREEN_HIGHSCORES }, { "mQuit", SCREEN_QUIT }, { "mResume", SCREEN_RESUME },
		{ "mEnable_fullscreen", SCREEN_ENABLE_FULLSCREEN }, { "mDisable_fullscreen", SCREEN_DISABLE_FULLSCREEN },
		{ "mEnable_music", SCREEN_ENABLE_MUSIC }, { "mDisable_music", SCREEN_DISABLE_MUSIC },
		{ "mEnable_sound_fx", SCREEN_ENABLE_SOUND_FX }, { "mDisable_sound_fx", SCREEN_DISABLE_SOUND_FX },
		{ "mIncrease_level", SCREEN_INCREASE_LEVEL }, { "mDecrease_level", SCREEN_DECREASE_LEVEL },
		{ "mYes", SCREEN_YES }, { "mNo", SCREEN_NO },
	};

	// Linear search in table order; SCREEN_NONE when no name matches.
	int MessageCode(zelHighLevelList& p_list)
	{
		for (const Message& message : MESSAGES)
			if (p_list.CompareStringTo(brindle2BUTTONS_LIST_MEMBER__MESSAGE, message.name))
				return message.code;
		return SCREEN_NONE;
	}

	void DefineListing(zelHighLevelList& p_list)
	{
		// The range fits a short, which Keep casts these values to.
		brindle2DataFile::DefineInt(p_list, brindle2BUTTONS_LIST_MEMBER__X, -32767, 32767);
		brindle2DataFile::DefineInt(p_list, brindle2BUTTONS_LIST_MEMBER__Y, -32767, 32767);
		p_list.NewMember(brindle2BUTTONS_LIST_MEMBER__MESSAGE, zelHLL_MEMBER_TYPE__STRING);
		zelStringQueue names;
		for (const Message& message : MESSAGES)
			names.Push(message.name);
		p_list.SetAcceptableStrings__DisableMinMaxLength(brindle2BUTTONS_LIST_MEMBER__MESSAGE, &names);
		p_list.NewMember(brindle2BUTTONS_LIST_MEMBER__MESSAGE_STRING, zelHLL_MEMBER_TYPE__STRING);
		// A label must be 1 to 255 bytes long.
		p_list.SetStringMemberLength__DisableAcceptableStrings(brindle2BUTTONS_LIST_MEMBER__MESSAGE_STRING, 1, 255);
	}

	// The listings read so far; their texts are freed on every path.
	class Listings
	{
	public:
		struct Listing
		{
			short x;
			short y;
			int message;
			char* text;
		};

		Listings() : m_count(0) {}
		~Listings()
		{
			for (unsigned int i = 0; i < m_count; ++i)
				free(m_listings[i].text);
		}
		Listings(const Listings&) = delete;
		Listings& operator=(const Listings&) = delete;

		// InputButtons checks Full before each Keep, so Keep never writes past the array.
		bool Full() const { return m_count == MAX_NO_OF_BUTTONS; }
		void Keep(zelHighLevelList& p_list)
		{
			// The text returned by String is owned from here on and freed by the destructor with
			// free, whether building the buttons succeeds or throws.
			Listing& listing = m_listings[m_count++];
			listing.x = static_cast<short>(p_list.Int(brindle2BUTTONS_LIST_MEMBER__X));
			listing.y = static_cast<short>(p_list.Int(brindle2BUTTONS_LIST_MEMBER__Y));
			listing.message = MessageCode(p_list);
			listing.text = p_list.String(brindle2BUTTONS_LIST_MEMBER__MESSAGE_STRING);
		}
		unsigned int Count() const { return m_count; }
		const Listing& operator[](unsigned int p_index) const { return m_listings[p_index]; }

	private:
		Listing m_listings[MAX_NO_OF_BUTTONS];
		unsigned int m_count;
	};
}

brindle2Buttons::brindle2Buttons(const char* p_definitionPath, const char* p_listPath,
	zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings)
	: m_noOfButtons(0), m_buttons(NULL), m_bottomLeftX(0), m_bottomLeftY(0), m_bubble(NULL), m_embedded(false),
	m_hover(false), m_hoverIndex(0), m_disabledA(0.0f), m_margin(0), m_corner(0), m_stipple(0), m_stippleRepeat(1),
	m_hoverStipple(0), m_hoverStippleRepeat(1), m_width(1.0f), m_hoverWidth(1.0f), m_outline(NULL),
	m_errorStrings(p_errorStrings)
{
	// The definition is read first because its margin and corner size the outline built last; the
	// NULL checks on the list path and the parent come after it.
	InputHighLevelButtonDefinition(p_definitionPath);
	if (p_listPath == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NULL_LIST_PATH);
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NULL_PARENT);
	InputButtons(p_listPath, p_parent);
	try
	{
		m_outline = new brindle2RoundedOutline(m_margin, m_corner);
	}
	catch (const std::bad_alloc&)
	{
		// The definition's corner count sized the outline.
		DestroyButtons();
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY, p_definitionPath);
	}
}

brindle2Buttons::~brindle2Buttons()
{
	delete m_outline;
	DestroyButtons();
}

void brindle2Buttons::InputHighLevelButtonDefinition(const char* p_definitionPath)
{
	if (p_definitionPath == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NULL_DEFINITION_PATH);
	zelHighLevelList list(m_errorStrings);
	// disabled_a lies strictly between 0 and 1; margin and corner fit the unsigned char fields;
	// the repeats stay within 1 to 256, the factor range of glLineStipple.
	list.NewMember(brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	list.SetDoubleMemberRange(brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A, zelHLL_MEMBER_RANGE__LESS, 1.0);
	brindle2DataFile::DefineInt(list, brindle2BUTTONS_DEFINITION_MEMBER__MARGIN, 0, 255);
	brindle2DataFile::DefineInt(list, brindle2BUTTONS_DEFINITION_MEMBER__CORNER, 2, 255);
	list.NewMember(brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE, zelHLL_MEMBER_TYPE__HEX_INT);
	brindle2DataFile::DefineInt(list, brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE_REPEAT, 1, 256);
	list.NewMember(brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE, zelHLL_MEMBER_TYPE__HEX_INT);
	brindle2DataFile::DefineInt(list, brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE_REPEAT, 1, 256);
	brindle2DataFile::DefinePositiveDouble(list, brindle2BUTTONS_DEFINITION_MEMBER__WIDTH);
	brindle2DataFile::DefinePositiveDouble(list, brindle2BUTTONS_DEFINITION_MEMBER__HOVER_WIDTH);

	brindle2DataFile file(p_definitionPath, m_errorStrings);
	// Open and ReadOnlyListing are each given the message to report if the file cannot be opened
	// or lacks a member.
	file.Open(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2BUTTONS_ERROR__INCOMPLETE_DEFINITION);
	m_disabledA = static_cast<float>(list.Double(brindle2BUTTONS_DEFINITION_MEMBER__DISABLED_A));
	m_margin = static_cast<unsigned char>(list.Int(brindle2BUTTONS_DEFINITION_MEMBER__MARGIN));
	m_corner = static_cast<unsigned char>(list.Int(brindle2BUTTONS_DEFINITION_MEMBER__CORNER));
	// The hex values are line stipple patterns; the cast keeps their low 16 bits, the bits
	// glLineStipple uses.
	m_stipple = static_cast<unsigned short>(list.HexInt(brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE));
	m_stippleRepeat = static_cast<unsigned short>(list.Int(brindle2BUTTONS_DEFINITION_MEMBER__STIPPLE_REPEAT));
	m_hoverStipple = static_cast<unsigned short>(list.HexInt(brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE));
	m_hoverStippleRepeat = static_cast<unsigned short>(list.Int(brindle2BUTTONS_DEFINITION_MEMBER__HOVER_STIPPLE_REPEAT));
	m_width = static_cast<float>(list.Double(brindle2BUTTONS_DEFINITION_MEMBER__WIDTH));
	m_hoverWidth = static_cast<float>(list.Double(brindle2BUTTONS_DEFINITION_MEMBER__HOVER_WIDTH));
}

void brindle2Buttons::InputButtons(const char* p_listPath, zelplayTiledBackground* p_parent)
{
	// Declared outside the block so the labels outlive the file and the list, which close at the
	// block's end before the buttons are built.
	Listings listings;
	{
		zelHighLevelList list(m_errorStrings);
		DefineListing(list);
		brindle2DataFile file(p_listPath, m_errorStrings);
		file.Open(brindle2BUTTONS_ERROR__UNABLE_TO_OPEN_LIST);
		while (file.ReadListing(list))
		{
			// Checked before Keep, so a 256th listing fails instead of overrunning the array.
			if (listings.Full())
				file.Fail(brindle2BUTTONS_ERROR__TOO_MANY_BUTTONS);
			listings.Keep(list);
			list.ClearInput();
		}
		if (listings.Count() == 0)
			file.Fail(brindle2BUTTONS_ERROR__EMPTY_LIST);
	}

	// The trailing () value-initialises every button, so tiles start as NULL; if building throws
	// part-way, DestroyButtons deletes the tiles already made and NULL for the rest.
	m_buttons = new (std::nothrow) brindle2Button_struct[listings.Count()]();
	if (m_buttons == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NOT_ENOUGH_MEMORY, p_listPath);
	// Set before the loop so DestroyButtons walks every slot if a later step throws.
	m_noOfButtons = static_cast<unsigned char>(listings.Count());
	try
	{
		for (unsigned int i = 0; i < m_noOfButtons; ++i)
		{
			brindle2Button_struct& button = m_buttons[i];
			button.x = listings[i].x;
			button.y = listings[i].y;
			button.message = listings[i].message;
			button.enabled = true;
			button.visible = true;
			unsigned char width = 0;
			unsigned char height = 0;
			// The first pass, with no target, gives the label's width and height so the background
			// can be made that size; the second pass lays the label into it.
			Layout::String(listings[i].text, NULL, false, false, &width, &height, m_errorStrings);
			button.tiles = new zelplayTiledBackground(p_parent, width, height, m_errorStrings);
			Layout::String(listings[i].text, button.tiles, false, false, &width, &height, m_errorStrings);
		}
	}
	catch (...)
	{
		DestroyButtons();
		throw;
	}
	// Places every button at its offset from the origin and fills in the cached right and top
	// edges that ButtonAt needs.
	BottomLeftX(0);
	BottomLeftY(0);
}

void brindle2Buttons::DestroyButtons()
{
	if (m_buttons == NULL)
		return;
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
		delete m_buttons[i].tiles;
	delete[] m_buttons;
	// Resetting to NULL and 0 makes a second call do nothing.
	m_buttons = NULL;
	m_noOfButtons = 0;
}

void brindle2Buttons::BottomLeftX(short p_x)
{
	m_bottomLeftX = p_x;
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
	{
		brindle2Button_struct& button = m_buttons[i];
		// Example: origin 100, button x 20, tiles 64 pixels wide: the tiles start at 120 and right
		// becomes 184.
		button.tiles->BottomLeftX(static_cast<short>(m_bottomLeftX + button.x));
		button.right = button.tiles->BottomLeftX() + button.tiles->WidthInPixels();
	}
}

void brindle2Buttons::BottomLeftY(short p_y)
{
	m_bottomLeftY = p_y;
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
	{
		brindle2Button_struct& button = m_buttons[i];
		button.tiles->BottomLeftY(static_cast<short>(m_bottomLeftY + button.y));
		button.top = button.tiles->BottomLeftY() + button.tiles->HeightInPixels();
	}
}

bool brindle2Buttons::TakesMouse() const
{
	// Free-standing buttons always take the mouse; embedded ones only while their bubble is in the
	// SHOWN state.
	return !m_embedded || m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__SHOWN;
}

bool brindle2Buttons::ButtonAt(short p_x, short p_y, unsigned char* p_button) const
{
	if (!TakesMouse())
		return false;
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
	{
		const brindle2Button_struct& button = m_buttons[i];
		if (!button.visible || !button.enabled)
			continue;
		// The hit box reaches m_margin pixels beyond the tiles on every side, with sums in int so
		// shorts near their limits do not wrap; origin 100, x 20 and margin 4 give left 116, and
		// the first matching button in list order wins.
		const int left = m_bottomLeftX + button.x - m_margin;
		const int bottom = m_bottomLeftY + button.y - m_margin;
		if (left <= p_x && p_x <= button.right + m_margin && bottom <= p_y && p_y <= button.top + m_margin)
		{
			*p_button = static_cast<unsigned char>(i);
			return true;
		}
	}
	return false;
}

bool brindle2Buttons::MoveMouse(short p_x, short p_y)
{
	// m_hoverIndex only means something while m_hover is true; a miss leaves the old index in
	// place.
	m_hover = ButtonAt(p_x, p_y, &m_hoverIndex);
	return m_hover;
}

int brindle2Buttons::ClickMouse(short p_x, short p_y)
{
	// A click also moves the hover, so the clicked button is the one shown as hovered.
	if (!MoveMouse(p_x, p_y))
		return SCREEN_NONE;
	return m_buttons[m_hoverIndex].message;
}

void brindle2Buttons::Unhover()
{
	m_hover = false;
}

void brindle2Buttons::Switch(int p_message, bool brindle2Button_struct::*p_flag, bool p_value)
{
	// Every button carrying p_message changes, so one call covers duplicates; none change when no
	// button has it.
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
		if (m_buttons[i].message == p_message)
			m_buttons[i].*p_flag = p_value;
}

void brindle2Buttons::Enable(int p_message)
{
	Switch(p_message, &brindle2Button_struct::enabled, true);
}

void brindle2Buttons::Disable(int p_message)
{
	Switch(p_message, &brindle2Button_struct::enabled, false);
}

void brindle2Buttons::ShowButton(int p_message)
{
	Switch(p_message, &brindle2Button_struct::visible, true);
}

void brindle2Buttons::HideButton(int p_message)
{
	Switch(p_message, &brindle2Button_struct::visible, false);
}

void brindle2Buttons::EmbedInSpeechBubble(brindle2SpeechBubble* p_bubble)
{
	if (p_bubble == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2BUTTONS_ERROR__NULL_SPEECH_BUBBLE);
	// The bubble is not owned or deleted here; TakesMouse and Render read it, so it must outlive
	// these buttons.
	m_bubble = p_bubble;
	m_embedded = true;
}

void brindle2Buttons::Render()
{
	float enabledAlpha = 1.0f;
	float disabledAlpha = m_disabledA;
	if (m_embedded)
	{
		// A hidden bubble hides its buttons entirely; otherwise both alphas follow its opacity, so
		// a disabled_a of 0.5 at opacity 0.4 gives 0.2.
		if (m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__HIDDEN)
			return;
		enabledAlpha *= m_bubble->Opacity();
		disabledAlpha *= m_bubble->Opacity();
	}
	for (unsigned int i = 0; i < m_noOfButtons; ++i)
		if (m_buttons[i].visible)
			RenderButton(static_cast<unsigned char>(i), m_buttons[i].enabled ? enabledAlpha : disabledAlpha);
}

void brindle2Buttons::RenderButton(unsigned char p_button, float p_alpha) const
{
	const brindle2Button_struct& button = m_buttons[p_button];
	// The outline is drawn untextured in black, with the stipple and width of the button's state,
	// as lines only through GL_LINE polygon mode.
	glDisable(GL_TEXTURE_2D);
	glEnable(GL_LINE_STIPPLE);
	glColor4f(0.0f, 0.0f, 0.0f, p_alpha);
	// A disabled button never shows the hover line.
	if (button.enabled && m_hover && m_hoverIndex == p_button)
	{
		glLineStipple(m_hoverStippleRepeat, m_hoverStipple);
		glLineWidth(m_hoverWidth);
	}
	else
	{
		glLineStipple(m_stippleRepeat, m_stipple);
		glLineWidth(m_width);
	}
	glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
	glPushMatrix();
	// The outline is drawn relative to the tiles' bottom-left corner.
	glTranslatef(button.tiles->BottomLeftX(), button.tiles->BottomLeftY(), 0.0f);
	m_outline->Draw(button.tiles->WidthInPixels(), button.tiles->HeightInPixels(), brindle2CONNECTOR__NONE);
	glPopMatrix();

	// Undoes each state set above, so the tile render and later drawing see textures on, plain
	// lines and filled polygons.
	glDisable(GL_LINE_STIPPLE);
	glLineWidth(1.0f);
	glEnable(GL_TEXTURE_2D);
	glColor4f(1.0f, 1.0f, 1.0f, p_alpha);
	glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
	button.tiles->Render(0, 0);
	// Resets to opaque white so later drawing is not tinted by this button's alpha.
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
