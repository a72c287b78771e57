// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "brindle2Scenery.h"

#include "zelplayBackground.h"

#include <GL/gl.h>

#include <memory>
#include <vector>

namespace
{
	class brindle2SceneryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestWindow::Open();
			m_folder.LinkData("background.txt");
			m_folder.LinkData("_background");
			m_background.reset(new zelplayBackground("background.txt", &m_errors));
			m_background->BottomLeftX(200);
		}

		// Every pixel of the window, as RGBA bytes from the bottom left.
		static std::vector<unsigned char> Frame()
		{
			std::vector<unsigned char> pixels(640 * 480 * 4);
			glFinish();
			glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
			return pixels;
		}

		WorkingFolder m_folder;
		zelStringQueue m_errors;
		std::unique_ptr<zelplayBackground> m_background;
	};
}

// The first frame draws the layers; later frames show the picture kept of
// them, which replaces whatever the frame held, pixel for pixel.
TEST_F(brindle2SceneryTest, LaterFramesShowThePixelsOfTheFirst)
{
	brindle2Scenery scenery(m_background.get(), 0xF0F0, 2, 2.0, 288);
	TestWindow::Clear(1.0f, 0.0f, 1.0f);
	scenery.Render();
	const std::vector<unsigned char> first = Frame();

	// The sky shows beside the column, cream at the middle and blue at the
	// top; the mist is white at the window's sides; the lines are dashed.
	EXPECT_TRUE(TestWindow::PixelIs(198, 1, 204, 204, 102, 12));
	EXPECT_TRUE(TestWindow::PixelIs(198, 240, 204, 204, 153, 12));
	EXPECT_TRUE(TestWindow::PixelIs(198, 478, 102, 153, 204, 12));
	EXPECT_TRUE(TestWindow::PixelIs(0, 240, 255, 255, 255, 2));
	EXPECT_TRUE(TestWindow::PixelIs(639, 240, 255, 255, 255, 2));
	int dashes = 0;
	for (int x = 201; x < 440; ++x)
		if (TestWindow::PixelIs(x, 288, 255, 255, 255, 0) && !TestWindow::PixelIs(x - 1, 288, 255, 255, 255, 0))
			++dashes;
	EXPECT_GE(dashes, 5);

	for (int frame = 0; frame < 2; ++frame)
	{
		TestWindow::Clear(1.0f, 0.0f, 1.0f);
		scenery.Render();
		const std::vector<unsigned char> later = Frame();
		int differing = 0;
		for (size_t i = 0; i < later.size(); i += 4)
			if (later[i] != first[i] || later[i + 1] != first[i + 1] || later[i + 2] != first[i + 2])
				++differing;
		EXPECT_EQ(0, differing) << "frame " << frame + 2;
	}
	// Drawing goes on as before: texturing and blending on, opaque white.
	EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
	EXPECT_TRUE(glIsEnabled(GL_BLEND));
	EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
	GLfloat colour[4];
	glGetFloatv(GL_CURRENT_COLOR, colour);
	EXPECT_EQ(1.0f, colour[0] * colour[1] * colour[2] * colour[3]);
	EXPECT_TRUE(m_errors.IsEndOfQueue());
}
