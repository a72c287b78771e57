// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayUIRoundedButtons.h"

#include "zelHighLevelList.h"
#include "zelplayMaths.h"
#include "zelplayRoundedOutline.h"

#include <GL/gl.h>

#include <cstdio>
#include <new>

// Labels of the definition file's members; InitialiseHighLevelRoundedButtonDefinition registers
// each with its type and range, and the values are read back under the same label by
// TakeDefinition and, for the margin, by the constructor.
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__NO_OF_VERTICES[] = "vertices";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN[] = "stipple";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN_BIT_REPEAT[] = "stipple_repeat";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN[] = "hover_stipple";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN_BIT_REPEAT[] = "hover_stipple_repeat";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_WIDTH[] = "width";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_WIDTH[] = "hover_width";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__DISABLED_OPACITY[] = "disabled_a";
const char zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__MARGIN[] = "margin";

// Messages handed to Fail; the ones raised after the path is known are passed the definition's
// path as well, so the report names the file.
const char zelplayUIROUNDED_BUTTONS_ERROR__NULL_DEFINITION_PATH[] = "(zelplayUIRoundedButtons::[constructor]) p_definitionPath == NULL";
const char zelplayUIROUNDED_BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION[] = "(zelplayUIRoundedButtons::[constructor]) unable to open p_defintionPath";
const char zelplayUIROUNDED_BUTTONS_ERROR__EMPTY_DEFINITION[] = "(zelplayUIRoundedButtons::[constructor]) empty p_definitionPath";
const char zelplayUIROUNDED_BUTTONS_ERROR__NOT_ENOUGH_MEMORY[] = "(zelplayUIRoundedButtons::[constructor]) not enough memory for the outlines of the buttons defined in p_definitionPath";

zelplayUIRoundedButtons::zelplayUIRoundedButtons(const char* p_definitionPath, const char* p_listPath,
	zelplayCharacterBackground* p_parentCharacterBackground, zelStringQueue* p_errorStrings)
	: zelplayUIButtons(),
	m_vertices(0),
	m_cornerPoints(NULL),
	m_stipple(0),
	m_stippleRepeat(0),
	m_hoverStipple(0),
	m_hoverStippleRepeat(0),
	m_width(0.0),
	m_hoverWidth(0.0),
	m_disabledOpacity(0.0)
{
	// Set first, before any step that can report an error into the queue.
	SetErrorStrings(p_errorStrings);
	if (p_definitionPath == NULL)
		Fail(zelplayUIROUNDED_BUTTONS_ERROR__NULL_DEFINITION_PATH);

	// Local to the constructor: every value needed later is copied out by TakeDefinition and the
	// margin read, before it goes out of scope.
	zelHighLevelList definition(p_errorStrings);
	// Order matters: members must be registered before Input can fill them, and filled before
	// TakeDefinition reads them.
	InitialiseHighLevelRoundedButtonDefinition(&definition);
	InputDefinition(&definition, p_definitionPath);
	TakeDefinition(&definition);
	// The margin's range of 0 ... 255 makes the cast lossless; the one value is both the hit-test
	// enlargement and the corner radius.
	const unsigned char margin = static_cast<unsigned char>(
		definition.Int(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__MARGIN));
	SetMargin(margin);
	// Needs m_vertices, so it must come after TakeDefinition.
	ComputeCornerPoints(margin, p_definitionPath);
	try
	{
		Initialise(p_listPath, p_parentCharacterBackground, p_errorStrings);
	}
	catch (const char*)
	{
		// The destructor does not run for a failed construction.
		delete[] m_cornerPoints;
		// Reset so the member never points at freed memory while the exception leaves.
		m_cornerPoints = NULL;
		throw;
	}
}

zelplayUIRoundedButtons::~zelplayUIRoundedButtons() noexcept(false)
{
	// Pairs with the array new in ComputeCornerPoints.
	delete[] m_cornerPoints;
}

// The ranges bound what TakeDefinition later casts: vertices 1 ... 255 and margin 0 ... 255 fit an
// unsigned char, and the repeats 1 ... 256 fit an unsigned short.
void zelplayUIRoundedButtons::InitialiseHighLevelRoundedButtonDefinition(zelHighLevelList* p_definition)
{
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__NO_OF_VERTICES, zelHLL_MEMBER_TYPE__INT);
	// At least 1, so ComputeCornerPoints never divides 90 by zero and each corner has a point.
	p_definition->SetIntMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__NO_OF_VERTICES, 1, 255);
	// Read as hexadecimal; TakeDefinition keeps its low 16 bits, one bit per stretch of line drawn
	// or skipped, as glLineStipple takes them.
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN, zelHLL_MEMBER_TYPE__HEX_INT);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN_BIT_REPEAT,
		zelHLL_MEMBER_TYPE__INT);
	// 1 ... 256 is the range glLineStipple accepts for its repeat factor.
	p_definition->SetIntMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN_BIT_REPEAT, 1, 256);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN,
		zelHLL_MEMBER_TYPE__HEX_INT);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN_BIT_REPEAT,
		zelHLL_MEMBER_TYPE__INT);
	p_definition->SetIntMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN_BIT_REPEAT,
		1, 256);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_WIDTH, zelHLL_MEMBER_TYPE__DOUBLE);
	p_definition->SetDoubleMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_WIDTH,
		zelHLL_MEMBER_RANGE__GREATER, 0.0);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_WIDTH, zelHLL_MEMBER_TYPE__DOUBLE);
	p_definition->SetDoubleMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_WIDTH,
		zelHLL_MEMBER_RANGE__GREATER, 0.0);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__DISABLED_OPACITY, zelHLL_MEMBER_TYPE__DOUBLE);
	// Together with the next call this gives the open interval 0 < a < 1: a disabled button's cap
	// is never fully transparent or fully opaque.
	p_definition->SetDoubleMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__DISABLED_OPACITY,
		zelHLL_MEMBER_RANGE__GREATER, 0.0);
	p_definition->SetDoubleMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__DISABLED_OPACITY,
		zelHLL_MEMBER_RANGE__LESS, 1.0);
	p_definition->NewMember(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__MARGIN, zelHLL_MEMBER_TYPE__INT);
	p_definition->SetIntMemberRange(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__MARGIN, 0, 255);
}

// Reads the definition's single listing.
void zelplayUIRoundedButtons::InputDefinition(zelHighLevelList* p_definition, const char* p_definitionPath)
{
	FILE* file = fopen(p_definitionPath, "r");
	if (file == NULL)
		Fail(zelplayUIROUNDED_BUTTONS_ERROR__UNABLE_TO_OPEN_DEFINITION, p_definitionPath);
	try
	{
		p_definition->Input(file);
	}
	catch (const char* error)
	{
		// Closed on the failing path too, before the exception goes on to the caller.
		fclose(file);
		// Adds the path so the queued message tells which definition failed.
		PushErrorString(error, p_definitionPath);
		throw;
	}
	fclose(file);
	// A file that yields no member at all is refused rather than leaving every value unset.
	if (!p_definition->AnyMemberHasBeenInput())
		Fail(zelplayUIROUNDED_BUTTONS_ERROR__EMPTY_DEFINITION, p_definitionPath);
}

void zelplayUIRoundedButtons::TakeDefinition(zelHighLevelList* p_definition)
{
	// Each cast fits the range set for its member; the hex patterns alone are cut to 16 bits.
	m_vertices = static_cast<unsigned char>(
		p_definition->Int(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__NO_OF_VERTICES));
	m_stipple = static_cast<unsigned short>(
		p_definition->HexInt(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN));
	m_stippleRepeat = static_cast<unsigned short>(
		p_definition->Int(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_STIPPLE_PATTERN_BIT_REPEAT));
	m_hoverStipple = static_cast<unsigned short>(
		p_definition->HexInt(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN));
	m_hoverStippleRepeat = static_cast<unsigned short>(
		p_definition->Int(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_STIPPLE_PATTERN_BIT_REPEAT));
	m_width = p_definition->Double(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__LINE_WIDTH);
	m_hoverWidth = p_definition->Double(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__HOVER_LINE_WIDTH);
	m_disabledOpacity = p_definition->Double(zelplayUIROUNDED_BUTTONS_DEFINITION_MEMBER__DISABLED_OPACITY);
}

// Point k of the 4n points lies at the bearing (k + 0.5) x 90 / n degrees, at
// the margin's distance: each corner's points run clockwise, half a step away
// from the axes.
void zelplayUIRoundedButtons::ComputeCornerPoints(unsigned char p_margin, const char* p_definitionPath)
{
	const zelplayMaths maths;
	const unsigned int noOfPoints = 4u * m_vertices;
	// For example, 2 vertices give a step of 45 degrees and 8 points at 22.5, 67.5, 112.5 ...
	// 337.5 degrees, two per corner.
	const double step = 90.0 / m_vertices;
	// The nothrow form returns NULL instead of throwing std::bad_alloc, so a failed allocation is
	// reported through Fail with the definition's path.
	m_cornerPoints = new (std::nothrow) double[noOfPoints][2];
	if (m_cornerPoints == NULL)
		Fail(zelplayUIROUNDED_BUTTONS_ERROR__NOT_ENOUGH_MEMORY, p_definitionPath);
	for (unsigned int k = 0; k < noOfPoints; ++k)
	{
		const double angle = step * (k + 0.5);
		m_cornerPoints[k][0] = maths.XComponentOfVector(angle, p_margin);
		m_cornerPoints[k][1] = maths.YComponentOfVector(angle, p_margin);
	}
}

void zelplayUIRoundedButtons::Render(double p_opacity)
{
	// The negated test also sends a NaN to 0.
	if (p_opacity > 1.0)
		p_opacity = 1.0;
	else if (!(p_opacity >= 0.0))
		p_opacity = 0.0;

	for (unsigned int i = 0; i < NoOfButtons(); ++i)
	{
		// The base class addresses buttons by unsigned char index.
		const unsigned char button = static_cast<unsigned char>(i);
		if (!Visible(button))
			continue;
		const bool enabled = Enabled(button);
		double opacity = p_opacity;
		// The disabled opacity is a cap, not a factor: with 0.8 passed and a cap of 0.5 the button
		// is drawn at 0.5, while with 0.3 passed it stays at 0.3, so fading the whole menu fades
		// disabled buttons too.
		if (!enabled && m_disabledOpacity < opacity)
			opacity = m_disabledOpacity;

		// Only the alpha varies for the button itself.
		glColor4d(1.0, 1.0, 1.0, opacity);
		RenderButton(button);

		// The outline is drawn black and untextured, as the edges of a filled polygon, with the
		// stipple applied.
		glColor4d(0.0, 0.0, 0.0, opacity);
		glDisable(GL_TEXTURE_2D);
		glEnable(GL_LINE_STIPPLE);
		glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
		// The hover style is given only to an enabled button, and only when the mouse is over some
		// button is its index compared.
		if (enabled && MouseIsOverAButton() && ButtonMouseIsOver() == button)
		{
			glLineStipple(m_hoverStippleRepeat, m_hoverStipple);
			glLineWidth(static_cast<GLfloat>(m_hoverWidth));
		}
		else
		{
			glLineStipple(m_stippleRepeat, m_stipple);
			glLineWidth(static_cast<GLfloat>(m_width));
		}
		RenderRoundedRect(button);

		// State is put back after each button, so every iteration and whatever draws after Render
		// starts with filling, texturing and opaque white.
		glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
		glDisable(GL_LINE_STIPPLE);
		glEnable(GL_TEXTURE_2D);
		glColor4d(1.0, 1.0, 1.0, 1.0);
	}
}

// The text rectangle grown by the margin on every side, each corner replaced by
// a quarter circle of the corner points around the text rectangle's corner.
void zelplayUIRoundedButtons::RenderRoundedRect(unsigned char p_button)
{
	// One slice of the shared point array per corner, built afresh for each button since only the
	// translation changes.
	zelplayRoundedOutlineCorner_struct corners[zelplayROUNDED_OUTLINE_CORNER__COUNT];
	for (unsigned int corner = 0; corner < zelplayROUNDED_OUTLINE_CORNER__COUNT; ++corner)
	{
		// Pointer arithmetic steps by (x, y) pairs: with 3 vertices, corner 0 takes points 0 ...
		// 2, corner 1 points 3 ... 5 and so on.
		corners[corner].m_points = m_cornerPoints + corner * m_vertices;
		corners[corner].m_noOfPoints = m_vertices;
	}

	// Push and pop keep each button's translation from adding to the next one's.
	glPushMatrix();
	glTranslatef(ButtonBottomLeftX(p_button), ButtonBottomLeftY(p_button), 0.0f);
	// Render has set the polygon mode to lines, so this polygon comes out as its stippled outline.
	glBegin(GL_POLYGON);
	zelplayRoundedOutline::Vertices(ButtonWidthInPixels(p_button), ButtonHeightInPixels(p_button), Margin(), corners);
	glEnd();
	glPopMatrix();
}
