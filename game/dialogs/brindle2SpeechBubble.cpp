// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2SpeechBubble.h"

#include "brindle2DataFile.h"
#include "brindle2ErrorStrings.h"
#include "brindle2SpeechBubble__StringToTiledBackground.h"

#include "zelHighLevelList.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <new>

const char brindle2SPEECH_BUBBLE_ERROR__NULL_DEFINITION_PATH[] = "(brindle2SpeechBubble::[constructor]) passed NULL as the path to the speech bubble definition";
const char brindle2SPEECH_BUBBLE_ERROR__NULL_PARENT[] = "(brindle2SpeechBubble::[constructor]) passed NULL as the tiled background the speech bubble is to be derived from";
const char brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(brindle2SpeechBubble::[constructor]) unable to open the speech bubble definition";
const char brindle2SPEECH_BUBBLE_ERROR__INCOMPLETE_DEFINITION[] = "(brindle2SpeechBubble::[constructor]) the speech bubble definition does not contain the members necessary to define the speech bubble";
const char brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW[] = "(brindle2SpeechBubble::[constructor]) either *all* shadow-related members of a speech bubble definition should be present in that definition, or *no* shadow-related members of a speech bubble definition should be present in that definition";
const char brindle2SPEECH_BUBBLE_ERROR__NOT_ENOUGH_MEMORY[] = "(brindle2SpeechBubble::[constructor]) not enough memory for the outline of the speech bubble";

const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__MARGIN[] = "margin";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CORNER[] = "corner";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE[] = "line";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR[] = "connector";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__FADE[] = "fade";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__XOFF[] = "xoff";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__YOFF[] = "yoff";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_R[] = "colour_r";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_G[] = "colour_g";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_B[] = "colour_b";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_A[] = "colour_a";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_XOFF[] = "char_xoff";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_YOFF[] = "char_yoff";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__W[] = "w";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__H[] = "h";

const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__NONE[] = "none";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_LEFT[] = "tl";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_LEFT[] = "bl";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_RIGHT[] = "tr";
const char brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_RIGHT[] = "br";

namespace
{
	typedef brindle2SpeechBubble__StringToTiledBackground Layout;

	// The text tiles are as large as a tiled background can be.
	const unsigned char TEXT_TILES = 255;

	// The six optional members of the shadow; ReadShadow wants all of them or none.
	const char* const SHADOW_MEMBERS[] =
	{
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__XOFF, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__YOFF,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_R, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_G,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_B, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_A,
	};

	// The connector's values, in the order of brindle2CONNECTOR.
	const char* const CONNECTORS[] =
	{
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_LEFT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_LEFT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_RIGHT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_RIGHT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__NONE,
	};

	// Colour parts are doubles from 0 to 1, as glColor4f takes them.
	void DefineFraction(zelHighLevelList& p_list, const char* p_label)
	{
		p_list.NewMember(p_label, zelHLL_MEMBER_TYPE__DOUBLE);
		p_list.SetDoubleMemberRange(p_label, 0.0, 1.0);
	}

	brindle2CONNECTOR ConnectorOf(zelHighLevelList& p_list)
	{
		// Compares the connector value without case against each corner's name in enum order;
		// "none" matches none of them and falls through to brindle2CONNECTOR__NONE. DefineMembers
		// already limits the value to the five names.
		for (unsigned int c = brindle2CONNECTOR__TOP_LEFT; c < brindle2CONNECTOR__NONE; ++c)
			if (p_list.CompareStringToIgnoreCase(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR, CONNECTORS[c]))
				return static_cast<brindle2CONNECTOR>(c);
		return brindle2CONNECTOR__NONE;
	}
}

brindle2SpeechBubble::brindle2SpeechBubble(const char* p_definitionPath, zelplayTiledBackground* p_parent,
	zelStringQueue* p_errorStrings)
	: m_tiles(NULL), m_bottomLeftX(0), m_bottomLeftY(0), m_width(0), m_height(0), m_fade(0),
	m_state(brindle2SPEECH_BUBBLE_STATE__SHOWN), m_opacity(1.0f), m_shadowOpacity(0.0f), m_opacityStep(0.0f),
	m_shadowOpacityStep(0.0f), m_margin(0), m_corner(0), m_outline(NULL), m_connector(brindle2CONNECTOR__NONE),
	m_shadow(false), m_shadowXOffset(0), m_shadowYOffset(0), m_shadowRed(0.0f), m_shadowGreen(0.0f),
	m_shadowBlue(0.0f), m_shadowAlpha(0.0f), m_line(1.0f), m_errorStrings(p_errorStrings), m_widthInCharacters(0),
	m_heightInCharacters(0), m_fixedWidth(false), m_fixedHeight(false)
{
	// Both arguments are checked before the definition is opened.
	if (p_definitionPath == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2SPEECH_BUBBLE_ERROR__NULL_DEFINITION_PATH);
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2SPEECH_BUBBLE_ERROR__NULL_PARENT);

	zelHighLevelList list(m_errorStrings);
	DefineMembers(list);
	brindle2DataFile file(p_definitionPath, m_errorStrings);
	file.Open(brindle2SPEECH_BUBBLE_ERROR__UNABLE_TO_OPEN_DEFINITION);
	file.ReadOnlyListing(list, brindle2SPEECH_BUBBLE_ERROR__INCOMPLETE_DEFINITION, brindle2DATA_FILE_LISTING__BREAK_MEMBERS);
	// Reads everything but the sizes; those need m_tiles, which is made next.
	ReadDefinition(list, file);

	// The text grid is 255 by 255 tiles whatever the text; m_width and m_height decide how much of
	// it the bubble frames.
	m_tiles = new zelplayTiledBackground(p_parent, TEXT_TILES, TEXT_TILES, m_errorStrings);
	// From here m_tiles exists and no destructor runs if construction fails, so both handlers
	// delete it.
	try
	{
		SizeTextArea(list);
		m_outline = new brindle2RoundedOutline(m_margin, m_corner);
	}
	catch (const std::bad_alloc&)
	{
		// Running out of memory is reported against this definition file, whose corner sizes the
		// outline's points. An exception thrown from this handler is not caught by the catch (...)
		// below, which belongs to the same try, so m_tiles is not deleted twice.
		delete m_tiles;
		file.Fail(brindle2SPEECH_BUBBLE_ERROR__NOT_ENOUGH_MEMORY);
	}
	catch (...)
	{
		delete m_tiles;
		throw;
	}
}

brindle2SpeechBubble::~brindle2SpeechBubble()
{
	delete m_outline;
	delete m_tiles;
}

void brindle2SpeechBubble::DefineMembers(zelHighLevelList& p_list) const
{
	// Margin and corner fit an unsigned char, and corner is at least 2 so each rounded corner gets
	// at least one point.
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__MARGIN, 0, 255);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CORNER, 2, 255);
	p_list.NewMember(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE, zelHLL_MEMBER_TYPE__DOUBLE);
	// The line width must be above 0.
	p_list.SetDoubleMemberRange(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	p_list.NewMember(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR, zelHLL_MEMBER_TYPE__STRING);
	p_list.SetAcceptableStrings__DisableMinMaxLength(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__NONE, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_LEFT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_LEFT, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__TOP_RIGHT,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR__BOTTOM_RIGHT, (const char*)NULL);
	p_list.SetIgnoreCaseOfAcceptableStrings(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR, true);
	// The time of a whole fade, in the units Render's p_elapsed is given in; 0 means no fade.
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__FADE, 0, 65535);

	// The shadow and character offsets are kept to -127..127 for the signed char casts, and w and
	// h to 1..255 for the unsigned char character counts.
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__XOFF, -127, 127);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__YOFF, -127, 127);
	DefineFraction(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_R);
	DefineFraction(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_G);
	DefineFraction(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_B);
	DefineFraction(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_A);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_XOFF, -127, 127);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_YOFF, -127, 127);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__W, 1, 255);
	brindle2DataFile::DefineInt(p_list, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__H, 1, 255);

	// These five are read without a MemberHasBeenInput check; all the others are optional.
	p_list.NewBreakMembers(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__MARGIN, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CORNER,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE, brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CONNECTOR,
		brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__FADE, (const char*)NULL);
}

void brindle2SpeechBubble::ReadDefinition(zelHighLevelList& p_list, brindle2DataFile& p_file)
{
	// The shadow is read first: m_shadowAlpha must be set before the shadow's fade step is derived
	// from it and before Show copies it into m_shadowOpacity.
	ReadShadow(p_list, p_file);
	m_margin = static_cast<unsigned char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__MARGIN));
	m_corner = static_cast<unsigned char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CORNER));
	m_line = static_cast<float>(p_list.Double(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__LINE));
	m_connector = ConnectorOf(p_list);
	m_fade = static_cast<unsigned short>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__FADE));
	// A fade of 0 has no steps: Open and Close then show and hide at once.
	if (m_fade != 0)
	{
		// With fade 250 and a shadow alpha of 0.5 the bubble gains 0.004 and the shadow 0.002 per
		// unit of elapsed time, so both arrive at their full opacity together.
		m_opacityStep = 1.0f / m_fade;
		m_shadowOpacityStep = m_shadowAlpha / m_fade;
	}
	// A freshly read bubble is fully shown; owners that want it hidden call Hide, as the pause
	// dialog does.
	Show();
}

void brindle2SpeechBubble::ReadShadow(zelHighLevelList& p_list, brindle2DataFile& p_file)
{
	unsigned int given = 0;
	for (const char* member : SHADOW_MEMBERS)
		if (p_list.MemberHasBeenInput(member))
			++given;
	// No shadow: m_shadow stays false and m_shadowAlpha 0, so the shadow's opacity and its step
	// stay 0 too.
	if (given == 0)
		return;
	// Anything from one to five of the six fails the file.
	if (given != sizeof(SHADOW_MEMBERS) / sizeof(SHADOW_MEMBERS[0]))
		p_file.Fail(brindle2SPEECH_BUBBLE_ERROR__PARTIAL_SHADOW);
	m_shadow = true;
	m_shadowXOffset = static_cast<signed char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__XOFF));
	m_shadowYOffset = static_cast<signed char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__YOFF));
	m_shadowRed = static_cast<float>(p_list.Double(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_R));
	m_shadowGreen = static_cast<float>(p_list.Double(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_G));
	m_shadowBlue = static_cast<float>(p_list.Double(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_B));
	m_shadowAlpha = static_cast<float>(p_list.Double(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__COLOUR_A));
}

void brindle2SpeechBubble::SizeTextArea(zelHighLevelList& p_list)
{
	// Character offsets change the spacing of the text tiles and are applied before any size is
	// worked out from them.
	if (p_list.MemberHasBeenInput(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_XOFF))
		m_tiles->TileXOffset(static_cast<signed char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_XOFF)));
	if (p_list.MemberHasBeenInput(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_YOFF))
		m_tiles->TileYOffset(static_cast<signed char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__CHAR_YOFF)));
	// A w or h from the file fixes that dimension; Text then leaves it as it is and only sizes the
	// other from the text.
	m_fixedWidth = p_list.MemberHasBeenInput(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__W);
	if (m_fixedWidth)
	{
		m_widthInCharacters = static_cast<unsigned char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__W));
		// For example w 10 with 8-pixel tiles and an x offset of 1 gives 89 pixels.
		m_width = PixelsOf(m_widthInCharacters, m_tiles->TileWidth(), m_tiles->TileXOffset());
	}
	m_fixedHeight = p_list.MemberHasBeenInput(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__H);
	if (m_fixedHeight)
	{
		m_heightInCharacters = static_cast<unsigned char>(p_list.Int(brindle2SPEECH_BUBBLE_DEFINITION_MEMBER__H));
		m_height = PixelsOf(m_heightInCharacters, m_tiles->TileHeight(), m_tiles->TileYOffset());
	}
	// So that text written before any Text already starts at the top.
	PlaceTextTiles();
}

unsigned short brindle2SpeechBubble::PixelsOf(unsigned char p_characters, unsigned short p_tileSize,
	signed char p_tileOffset) const
{
	// Zero characters give 0 pixels instead of minus the offset.
	if (p_characters == 0)
		return 0;
	// n tiles and n - 1 gaps between them: (8 + 1) * 10 - 1 = 89; a negative offset overlaps them
	// instead, (8 - 1) * 10 + 1 = 71.
	return static_cast<unsigned short>((p_tileSize + p_tileOffset) * p_characters - p_tileOffset);
}

void brindle2SpeechBubble::PlaceTextTiles()
{
	// Puts the grid's top edge at y = m_height, the top of the text area; the grid's lower rows
	// lie below the bubble's frame.
	m_tiles->BottomLeftY(static_cast<short>(m_height - m_tiles->HeightInPixels()));
}

void brindle2SpeechBubble::Text(const char* p_text)
{
	// Layout writes the text and, for a dimension not fixed by the definition, stores the text's
	// size in characters through the pointers; the pixel sizes below follow from those.
	Layout::String(p_text, m_tiles, m_fixedWidth, m_fixedHeight, &m_widthInCharacters, &m_heightInCharacters,
		m_errorStrings);
	if (!m_fixedWidth)
		m_width = PixelsOf(m_widthInCharacters, m_tiles->TileWidth(), m_tiles->TileXOffset());
	if (!m_fixedHeight)
		m_height = PixelsOf(m_heightInCharacters, m_tiles->TileHeight(), m_tiles->TileYOffset());
	// The height may have changed, so the grid is moved again to keep its top at the top of the
	// area.
	PlaceTextTiles();
}

void brindle2SpeechBubble::TextAt(const char* p_text, unsigned char p_column, unsigned char p_line)
{
	// This and the other positioned writers pass the sizes by value: they write into the area as
	// it stands and never resize the bubble.
	Layout::StringAt(p_text, m_tiles, m_fixedWidth, m_fixedHeight, m_widthInCharacters, m_heightInCharacters,
		p_column, p_line, m_errorStrings);
}

void brindle2SpeechBubble::IntAt(int p_value, unsigned char p_column, unsigned char p_line)
{
	Layout::IntAt(p_value, m_tiles, m_fixedWidth, m_fixedHeight, m_widthInCharacters, m_heightInCharacters,
		p_column, p_line, m_errorStrings);
}

void brindle2SpeechBubble::TextRightAligned(const char* p_text, unsigned char p_line)
{
	Layout::StringRightAligned(p_text, m_tiles, m_fixedWidth, m_fixedHeight, m_widthInCharacters,
		m_heightInCharacters, p_line, m_errorStrings);
}

void brindle2SpeechBubble::IntRightAligned(int p_value, unsigned char p_line)
{
	Layout::IntRightAligned(p_value, m_tiles, m_fixedWidth, m_fixedHeight, m_widthInCharacters,
		m_heightInCharacters, p_line, m_errorStrings);
}

void brindle2SpeechBubble::BottomLeftX(short p_x)
{
	m_bottomLeftX = p_x;
}

void brindle2SpeechBubble::BottomLeftY(short p_y)
{
	m_bottomLeftY = p_y;
}

short brindle2SpeechBubble::BottomLeftX() const
{
	return m_bottomLeftX;
}

short brindle2SpeechBubble::BottomLeftY() const
{
	return m_bottomLeftY;
}

unsigned short brindle2SpeechBubble::WidthInPixels() const
{
	return m_width;
}

unsigned short brindle2SpeechBubble::HeightInPixels() const
{
	return m_height;
}

short brindle2SpeechBubble::Top() const
{
	// Top and Bottom include the margin around the text area: at y 100 with height 40 and margin 6
	// they are 146 and 94.
	return static_cast<short>(m_bottomLeftY + m_height + m_margin);
}

short brindle2SpeechBubble::Bottom() const
{
	return static_cast<short>(m_bottomLeftY - m_margin);
}

void brindle2SpeechBubble::Show()
{
	m_state = brindle2SPEECH_BUBBLE_STATE__SHOWN;
	m_opacity = 1.0f;
	// The shadow's full opacity is its own alpha, not 1.
	m_shadowOpacity = m_shadowAlpha;
}

void brindle2SpeechBubble::Hide()
{
	m_state = brindle2SPEECH_BUBBLE_STATE__HIDDEN;
	m_opacity = 0.0f;
	m_shadowOpacity = 0.0f;
}

void brindle2SpeechBubble::Open()
{
	// With no fade the bubble jumps straight to shown.
	if (m_fade == 0)
	{
		Show();
		return;
	}
	// Starts from fully hidden even if the bubble was shown or half faded, so each opening takes
	// the whole fade.
	Hide();
	m_state = brindle2SPEECH_BUBBLE_STATE__OPENING;
}

void brindle2SpeechBubble::Close()
{
	if (m_fade == 0)
	{
		Hide();
		return;
	}
	// Likewise a close always starts from fully shown.
	Show();
	m_state = brindle2SPEECH_BUBBLE_STATE__CLOSING;
}

brindle2SPEECH_BUBBLE_STATE brindle2SpeechBubble::State() const
{
	return m_state;
}

float brindle2SpeechBubble::Opacity() const
{
	return m_opacity;
}

void brindle2SpeechBubble::Fade(uint32_t p_elapsed)
{
	if (m_state == brindle2SPEECH_BUBBLE_STATE__OPENING)
	{
		// Opacity grows by elapsed time times the step: with fade 250 and 16 a frame it passes 1
		// after 16 frames (1.024), and Show snaps it back to exactly 1.
		m_opacity += p_elapsed * m_opacityStep;
		m_shadowOpacity += p_elapsed * m_shadowOpacityStep;
		if (m_opacity >= 1.0f)
			Show();
	}
	else if (m_state == brindle2SPEECH_BUBBLE_STATE__CLOSING)
	{
		// The shadow falls as fast as the bubble, from less: it is gone first.
		const float step = p_elapsed * m_opacityStep;
		m_opacity -= step;
		m_shadowOpacity -= step;
		// Hide sets both opacities to exactly 0 once the bubble's reaches it, whatever the
		// shadow's has become.
		if (m_opacity <= 0.0f)
			Hide();
	}
}

void brindle2SpeechBubble::Render(uint32_t p_elapsed)
{
	// The fade advances before the hidden check, so a bubble that has just finished closing draws
	// nothing this frame.
	Fade(p_elapsed);
	if (m_state == brindle2SPEECH_BUBBLE_STATE__HIDDEN)
		return;

	glPushMatrix();
	// Everything below is drawn relative to the text area's bottom-left corner; the matrix is
	// popped at the end.
	glTranslatef(m_bottomLeftX, m_bottomLeftY, 0.0f);
	// The fills and lines are untextured; texturing comes back on for the text tiles.
	glDisable(GL_TEXTURE_2D);
	if (m_shadow)
	{
		glColor4f(m_shadowRed, m_shadowGreen, m_shadowBlue, m_shadowOpacity);
		// The shadow is the same filled outline shifted by its offsets and then shifted back.
		glTranslatef(m_shadowXOffset, m_shadowYOffset, 0.0f);
		m_outline->Fill(m_width, m_height, m_connector);
		glTranslatef(-m_shadowXOffset, -m_shadowYOffset, 0.0f);
	}
	glColor4f(1.0f, 1.0f, 1.0f, m_opacity);
	// Fully shown, the box is opaque: blending would give its own white.
	const bool opaque = m_opacity == 1.0f;
	// The exact comparison holds because Show stores exactly 1.0f; a bubble part way through a
	// fade is always blended.
	if (opaque)
		glDisable(GL_BLEND);
	m_outline->Fill(m_width, m_height, m_connector);
	if (opaque)
		glEnable(GL_BLEND);
	glColor4f(0.0f, 0.0f, 0.0f, m_opacity);
	// The outline is drawn as lines of width m_line, and the polygon mode and line width are set
	// back to fill and 1 afterwards.
	glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
	glLineWidth(m_line);
	m_outline->Draw(m_width, m_height, m_connector);
	glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
	glLineWidth(1.0f);

	// The text tiles are tinted by the bubble's opacity so they fade with it; the colour is then
	// reset to opaque white for whatever draws next.
	glColor4f(1.0f, 1.0f, 1.0f, m_opacity);
	glEnable(GL_TEXTURE_2D);
	m_tiles->Render(0, 0);
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glPopMatrix();
}
