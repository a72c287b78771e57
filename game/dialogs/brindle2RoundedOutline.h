// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_ROUNDED_OUTLINE_H
#define BRINDLE2_ROUNDED_OUTLINE_H

#include "zelplayRoundedOutline.h"

// The corner of a speech bubble that carries its pointed connector.
enum brindle2CONNECTOR
{
	brindle2CONNECTOR__TOP_LEFT = 0,
	brindle2CONNECTOR__BOTTOM_LEFT = 1,
	brindle2CONNECTOR__TOP_RIGHT = 2,
	brindle2CONNECTOR__BOTTOM_RIGHT = 3,
	brindle2CONNECTOR__NONE = 4
};

// The outline of the game's speech bubbles and buttons: a text area of
// w x h pixels grown by the margin on every side, each corner rounded by
// corner - 1 points that keep off the multiples of 90 degrees, one corner
// optionally replaced by a connector point that lies a margin further out
// than the box's side, level with its top or bottom edge. Coordinates are
// relative to the text area's bottom-left corner.
class brindle2RoundedOutline
{
public:
	// p_corner is at least 2. Corner points that do not fit in memory throw
	// std::bad_alloc, which the owner reports with the file that sized them.
	brindle2RoundedOutline(unsigned char p_margin, unsigned char p_corner);
	~brindle2RoundedOutline();

	// The outline as one polygon, in the current polygon mode (the game
	// draws it as lines).
	void Draw(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector) const;
	// Fills the area inside the outline. A connector makes the outline
	// concave, which OpenGL does not fill reliably as one polygon, so it is
	// filled as a triangle beside the convex rest; no pixel is covered twice,
	// which keeps translucent fills even.
	void Fill(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector) const;

private:
	brindle2RoundedOutline(const brindle2RoundedOutline&) = delete;
	brindle2RoundedOutline& operator=(const brindle2RoundedOutline&) = delete;

	// The corners' points; the connector's corner gets the connector point,
	// or none at all (a straight cut) when p_connectorPoint is false.
	void Corners(brindle2CONNECTOR p_connector, bool p_connectorPoint,
		zelplayRoundedOutlineCorner_struct p_corners[zelplayROUNDED_OUTLINE_CORNER__COUNT]) const;
	void Polygon(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector,
		bool p_connectorPoint) const;

	unsigned char m_margin;
	unsigned char m_corner;
	// 4 x (corner - 1) offsets, corner by corner clockwise from the top right.
	double (*m_cornerPoints)[2];
	// The connector point of each corner of the outline, as an offset.
	double m_connectorPoints[zelplayROUNDED_OUTLINE_CORNER__COUNT][2];
};

#endif
