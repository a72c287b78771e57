// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// Feedback coordinates arrive as floats, such as 139.9999, and are rounded to the nearest
	// integer, not truncated.
	Point VertexPoint(const GLfloat* p_vertex)
	{
		return Point { static_cast<int>(std::lround(p_vertex[0])), static_cast<int>(std::lround(p_vertex[1])) };
	}

	// In GL_3D_COLOR feedback, each vertex is x, y, z followed by red, green, blue and alpha, so
	// the colour sits at offsets 3 ... 6.
	Colour VertexColour(const GLfloat* p_vertex)
	{
		return Colour { p_vertex[3], p_vertex[4], p_vertex[5], p_vertex[6] };
	}
}

Drawing Capture(const std::function<void()>& p_draw)
{
	const int VALUES_PER_VERTEX = 7;	// x, y, z, red, green, blue, alpha
	// Room for 262144 values; when the drawing produces more, glRenderMode returns a negative
	// count.
	std::vector<GLfloat> buffer(1 << 18);
	glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
	glRenderMode(GL_FEEDBACK);
	p_draw();
	const int size = glRenderMode(GL_RENDER);
	EXPECT_GE(size, 0) << "feedback buffer too small";

	Drawing drawing;
	for (int i = 0; i < size;)
	{
		const int token = static_cast<int>(buffer[i++]);
		int noOfVertices = 0;
		// Each line token carries two vertices, but only the first is kept, so a closed outline
		// contributes each polygon vertex once.
		if (token == GL_LINE_RESET_TOKEN || token == GL_LINE_TOKEN)
		{
			// A polygon drawn as lines is a closed chain of edges; each edge's
			// first vertex is the next vertex of the polygon.
			if (token == GL_LINE_RESET_TOKEN || drawing.outlines.empty())
				drawing.outlines.push_back(std::vector<Point>());
			drawing.outlines.back().push_back(VertexPoint(&buffer[i]));
			drawing.outlineColours.push_back(VertexColour(&buffer[i]));
			noOfVertices = 2;
		}
		else if (token == GL_POLYGON_TOKEN)
		{
			// A polygon token is followed by its vertex count, and then that many vertices.
			noOfVertices = static_cast<int>(buffer[i++]);
			std::vector<Point> fill;
			for (int v = 0; v < noOfVertices; ++v)
				fill.push_back(VertexPoint(&buffer[i + v * VALUES_PER_VERTEX]));
			drawing.fills.push_back(fill);
			drawing.fillColours.push_back(VertexColour(&buffer[i]));
		}
		else
		{
			// With the token unknown, its length is too, so reading stops rather than misparsing
			// the rest.
			ADD_FAILURE() << "unexpected feedback token " << token;
			break;
		}
		i += noOfVertices * VALUES_PER_VERTEX;
	}
	return drawing;
}
