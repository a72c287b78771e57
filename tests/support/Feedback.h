// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FEEDBACK_H
#define FEEDBACK_H

// What OpenGL's feedback mode reports of a drawing, for tests that check the
// exact vertices and colours an object sends rather than the pixels they make.

#include <functional>
#include <ostream>
#include <vector>

struct Point
{
	int x;
	int y;
	bool operator==(const Point& p_other) const { return x == p_other.x && y == p_other.y; }
};

inline std::ostream& operator<<(std::ostream& p_stream, const Point& p_point)
{
	return p_stream << "(" << p_point.x << ", " << p_point.y << ")";
}

struct Colour
{
	float red;
	float green;
	float blue;
	float alpha;
};

// Every polygon drawn with the polygon mode GL_LINE, as its vertices in
// order with the colour of each edge; and every filled polygon as OpenGL
// breaks it up (textured quads and filled shapes arrive as triangles), each
// with the colour of its first vertex.
struct Drawing
{
	std::vector<std::vector<Point>> outlines;
	std::vector<Colour> outlineColours;
	std::vector<std::vector<Point>> fills;
	std::vector<Colour> fillColours;
};

// Runs p_draw in feedback mode; nothing reaches the framebuffer.
Drawing Capture(const std::function<void()>& p_draw);

#endif
