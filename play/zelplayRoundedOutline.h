// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ZELPLAY_ROUNDED_OUTLINE_H
#define ZELPLAY_ROUNDED_OUTLINE_H

// The corners of a rounded outline, in the order the outline passes them.
enum zelplayROUNDED_OUTLINE_CORNER
{
	zelplayROUNDED_OUTLINE_CORNER__TOP_RIGHT = 0,
	zelplayROUNDED_OUTLINE_CORNER__BOTTOM_RIGHT = 1,
	zelplayROUNDED_OUTLINE_CORNER__BOTTOM_LEFT = 2,
	zelplayROUNDED_OUTLINE_CORNER__TOP_LEFT = 3,
	zelplayROUNDED_OUTLINE_CORNER__COUNT = 4
};

// One corner's points, as offsets (x, y) from the corner of the rectangle
// they round; a corner without points is cut straight.
struct zelplayRoundedOutlineCorner_struct
{
	const double (*m_points)[2];
	unsigned int m_noOfPoints;
};

// The outline of a rectangle of p_width x p_height pixels (its bottom-left
// corner at the origin) grown by p_margin on every side, each corner replaced
// by its points. Emits the vertices with glVertex2i, inside the caller's
// glBegin and glEnd, clockwise from the top edge's left end: the top edge,
// the top-right corner, the right edge, and so on. A corner's offsets are
// added in doubles and the sums truncated toward zero.
class zelplayRoundedOutline
{
public:
	static void Vertices(int p_width, int p_height, int p_margin,
		const zelplayRoundedOutlineCorner_struct p_corners[zelplayROUNDED_OUTLINE_CORNER__COUNT]);
};

#endif
