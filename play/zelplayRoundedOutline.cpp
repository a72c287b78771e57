// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayRoundedOutline.h"

#include <GL/gl.h>

namespace
{
	// Emits a corner's points in array order, each offset added to that corner of the rectangle. A
	// corner with no points emits nothing, so the neighbouring edge vertices join straight across.
	void CornerVertices(const zelplayRoundedOutlineCorner_struct& p_corner, int p_x, int p_y)
	{
		for (unsigned int k = 0; k < p_corner.m_noOfPoints; ++k)
			glVertex2i(static_cast<GLint>(p_x + p_corner.m_points[k][0]),
				static_cast<GLint>(p_y + p_corner.m_points[k][1]));
	}
}

void zelplayRoundedOutline::Vertices(int p_width, int p_height, int p_margin,
	const zelplayRoundedOutlineCorner_struct p_corners[zelplayROUNDED_OUTLINE_CORNER__COUNT])
{
	const int w = p_width;
	const int h = p_height;
	const int m = p_margin;
	// The top edge lies m above the rectangle. For 10 x 4 with a margin of 2 it runs from (0, 6)
	// to (10, 6), and the top-right corner's points lead on to (12, 4).
	glVertex2i(0, h + m);
	glVertex2i(w, h + m);
	CornerVertices(p_corners[zelplayROUNDED_OUTLINE_CORNER__TOP_RIGHT], w, h);
	glVertex2i(w + m, h);
	glVertex2i(w + m, 0);
	CornerVertices(p_corners[zelplayROUNDED_OUTLINE_CORNER__BOTTOM_RIGHT], w, 0);
	glVertex2i(w, -m);
	glVertex2i(0, -m);
	CornerVertices(p_corners[zelplayROUNDED_OUTLINE_CORNER__BOTTOM_LEFT], 0, 0);
	glVertex2i(-m, 0);
	glVertex2i(-m, h);
	CornerVertices(p_corners[zelplayROUNDED_OUTLINE_CORNER__TOP_LEFT], 0, h);
}
