// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2OffscreenPicture.h"

#include <GL/gl.h>

#include <vector>

namespace
{
	// A scene as the game draws one: a gradient, blended quads of every
	// opacity and a stippled line of width 2.
	void DrawScene()
	{
		glDisable(GL_TEXTURE_2D);
		glBegin(GL_QUADS);
		glColor4ub(204, 204, 102, 255);
		glVertex2i(0, 0);
		glVertex2i(640, 0);
		glColor4ub(102, 153, 204, 255);
		glVertex2i(640, 480);
		glVertex2i(0, 480);
		for (int step = 0; step < 16; ++step)
		{
			glColor4f(1.0f, 0.5f, 0.25f, step / 15.0f);
			glVertex2i(step * 40, 100);
			glVertex2i(step * 40 + 33, 100);
			glVertex2i(step * 40 + 33, 173);
			glVertex2i(step * 40, 173);
		}
		glEnd();
		glEnable(GL_LINE_STIPPLE);
		glLineStipple(2, 0xF0F0);
		glLineWidth(2.0f);
		glColor4f(0.0f, 0.0f, 0.0f, 0.7f);
		glBegin(GL_LINES);
		glVertex2i(200, 0);
		glVertex2i(200, 480);
		glEnd();
		glLineWidth(1.0f);
		glDisable(GL_LINE_STIPPLE);
		glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
		glEnable(GL_TEXTURE_2D);
	}

	std::vector<unsigned char> WindowPixels()
	{
		std::vector<unsigned char> pixels(640 * 480 * 3);
		glFinish();
		glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
		return pixels;
	}

	const int BAR[3] = { 47, 108, 158 };
}

// At the window's own size the picture reaches the window unchanged, pixel
// for pixel: drawing off screen costs a game at 640 x 480 nothing it shows.
TEST(brindle2OffscreenPicture, AtItsOwnSizeThePictureIsTheSceneDrawnStraight)
{
	TestWindow::Open();
	TestWindow::Clear();
	DrawScene();
	const std::vector<unsigned char> straight = WindowPixels();

	zelStringQueue errors;
	brindle2OffscreenPicture picture(&errors);
	TestWindow::Clear(0.3f, 0.3f, 0.3f);
	picture.Target();
	TestWindow::Clear();
	DrawScene();
	picture.Show(640, 480, PictureRectangle(640, 480));
	EXPECT_TRUE(straight == WindowPixels());
	EXPECT_TRUE(Lines(errors).empty());
}

// Smaller than the window, the picture stands centred between bars, and
// the texture the game had bound stays bound.
TEST(brindle2OffscreenPicture, BarsSurroundAPictureSmallerThanTheWindow)
{
	TestWindow::Open();
	zelStringQueue errors;
	brindle2OffscreenPicture picture(&errors);
	picture.Target();
	TestWindow::Clear(1.0f, 1.0f, 1.0f);
	GLuint texture = 0;
	glGenTextures(1, &texture);
	glBindTexture(GL_TEXTURE_2D, texture);
	// 320 x 240 in the middle of the window, from (160, 120).
	const brindleRectangle_struct middle = { 160, 120, 320, 240 };
	picture.Show(640, 480, middle);
	GLint bound = 0;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ((GLint)texture, bound);
	const int bars[][2] = { { 0, 0 }, { 159, 240 }, { 480, 240 }, { 320, 119 }, { 320, 360 }, { 639, 479 } };
	for (const auto& point : bars)
		EXPECT_TRUE(TestWindow::PixelIs(point[0], point[1], BAR[0], BAR[1], BAR[2], 0)) << point[0] << "," << point[1];
	const int inside[][2] = { { 160, 120 }, { 479, 359 }, { 320, 240 } };
	for (const auto& point : inside)
		EXPECT_TRUE(TestWindow::PixelIs(point[0], point[1], 255, 255, 255, 0)) << point[0] << "," << point[1];
	glDeleteTextures(1, &texture);
	EXPECT_TRUE(Lines(errors).empty());
}
