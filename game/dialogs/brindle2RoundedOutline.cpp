// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2RoundedOutline.h"

#include "zelplayMaths.h"

#include <GL/gl.h>
#include <cstddef>

namespace
{
	zelplayROUNDED_OUTLINE_CORNER OutlineCorner(brindle2CONNECTOR p_connector)
	{
		// Maps the bubble's connector onto the outline's corner; NONE gives
		// zelplayROUNDED_OUTLINE_CORNER__COUNT, which Corners and Fill take as no connector.
		switch (p_connector)
		{
		case brindle2CONNECTOR__TOP_LEFT:
			return zelplayROUNDED_OUTLINE_CORNER__TOP_LEFT;
		case brindle2CONNECTOR__BOTTOM_LEFT:
			return zelplayROUNDED_OUTLINE_CORNER__BOTTOM_LEFT;
		case brindle2CONNECTOR__TOP_RIGHT:
			return zelplayROUNDED_OUTLINE_CORNER__TOP_RIGHT;
		case brindle2CONNECTOR__BOTTOM_RIGHT:
			return zelplayROUNDED_OUTLINE_CORNER__BOTTOM_RIGHT;
		default:
			return zelplayROUNDED_OUTLINE_CORNER__COUNT;
		}
	}

	// The way each corner of the outline points from the text area, as the
	// signs of x and y.
	const int SIGNS[zelplayROUNDED_OUTLINE_CORNER__COUNT][2] = { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } };
}

brindle2RoundedOutline::brindle2RoundedOutline(unsigned char p_margin, unsigned char p_corner)
	: m_margin(p_margin), m_corner(p_corner), m_cornerPoints(NULL)
{
	// Step through the circle in 90 / corner degrees, skipping the steps
	// that would fall on a multiple of 90 degrees (the straight edges' ends).
	const zelplayMaths maths;
	// Each corner gets corner - 1 points; with corner 3 the step is 30 degrees and the angles are
	// 30, 60, 120, 150, 210, 240, 300 and 330, never 0, 90, 180 or 270.
	const unsigned int noOfPoints = 4u * (m_corner - 1u);
	const double step = 90.0 / m_corner;
	double angle = step;
	m_cornerPoints = new double[noOfPoints][2];
	for (unsigned int i = 0; i < noOfPoints; ++i)
	{
		// The extra step falls on the first point of the second, third and fourth corners, jumping
		// the angle past 90, 180 and 270.
		if (i + 1 == m_corner || i + 2 == 2u * m_corner || i + 3 == 3u * m_corner)
			angle += step;
		// Points lie on a circle of radius m_margin, as offsets from the corner of the text area
		// they belong to.
		m_cornerPoints[i][0] = maths.XComponentOfVector(angle, m_margin);
		m_cornerPoints[i][1] = maths.YComponentOfVector(angle, m_margin);
		angle += step;
	}
	for (unsigned int corner = 0; corner < zelplayROUNDED_OUTLINE_CORNER__COUNT; ++corner)
	{
		// The connector point lies twice the margin out in x and one margin in y: at the top right
		// with a margin of 4 it is 8 right of and 4 above the text area's corner, level with the
		// outline's top edge.
		m_connectorPoints[corner][0] = 2.0 * m_margin * SIGNS[corner][0];
		m_connectorPoints[corner][1] = 1.0 * m_margin * SIGNS[corner][1];
	}
}

brindle2RoundedOutline::~brindle2RoundedOutline()
{
	delete[] m_cornerPoints;
}

void brindle2RoundedOutline::Corners(brindle2CONNECTOR p_connector, bool p_connectorPoint,
	zelplayRoundedOutlineCorner_struct p_corners[zelplayROUNDED_OUTLINE_CORNER__COUNT]) const
{
	const unsigned int perCorner = m_corner - 1u;
	for (unsigned int corner = 0; corner < zelplayROUNDED_OUTLINE_CORNER__COUNT; ++corner)
	{
		// Corner k takes the k-th run of corner - 1 points, so the order of
		// zelplayROUNDED_OUTLINE_CORNER must match the order the constructor generates them in.
		p_corners[corner].m_points = m_cornerPoints + corner * perCorner;
		p_corners[corner].m_noOfPoints = perCorner;
	}
	const zelplayROUNDED_OUTLINE_CORNER connector = OutlineCorner(p_connector);
	if (connector == zelplayROUNDED_OUTLINE_CORNER__COUNT)
		return;
	p_corners[connector].m_points = &m_connectorPoints[connector];
	// Without the point the corner has no points at all, and the outline cuts straight from one
	// edge to the next.
	p_corners[connector].m_noOfPoints = p_connectorPoint ? 1 : 0;
}

void brindle2RoundedOutline::Polygon(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector,
	bool p_connectorPoint) const
{
	zelplayRoundedOutlineCorner_struct corners[zelplayROUNDED_OUTLINE_CORNER__COUNT];
	Corners(p_connector, p_connectorPoint, corners);
	// Vertices emits the outline's points inside one GL_POLYGON; whether that shows as lines or a
	// fill depends on the caller's polygon mode.
	glBegin(GL_POLYGON);
	zelplayRoundedOutline::Vertices(p_width, p_height, m_margin, corners);
	glEnd();
}

void brindle2RoundedOutline::Draw(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector) const
{
	Polygon(p_width, p_height, p_connector, true);
}

void brindle2RoundedOutline::Fill(unsigned short p_width, unsigned short p_height, brindle2CONNECTOR p_connector) const
{
	Polygon(p_width, p_height, p_connector, false);
	const zelplayROUNDED_OUTLINE_CORNER connector = OutlineCorner(p_connector);
	if (connector == zelplayROUNDED_OUTLINE_CORNER__COUNT)
		return;
	// The triangle between the straight cut (from the end of one edge to
	// the start of the next) and the connector point.
	const int m = m_margin;
	const int sx = SIGNS[connector][0];
	const int sy = SIGNS[connector][1];
	// x, y is the text area's corner on the connector's side; with a margin of 4 on a 100 by 20
	// area and a top-right connector the triangle is (100, 24), (108, 24) and (104, 20).
	const int x = sx > 0 ? p_width : 0;
	const int y = sy > 0 ? p_height : 0;
	glBegin(GL_TRIANGLES);
	glVertex2i(x, y + sy * m);
	glVertex2i(static_cast<GLint>(x + m_connectorPoints[connector][0]), static_cast<GLint>(y + m_connectorPoints[connector][1]));
	glVertex2i(x + sx * m, y);
	glEnd();
}
