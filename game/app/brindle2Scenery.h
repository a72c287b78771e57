// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_SCENERY_H
#define BRINDLE2_SCENERY_H

class zelplayBackground;

// The still scenery behind every screen: the sky (pale yellow at the bottom,
// through cream, to blue at the top), white mist at both sides clearing
// towards the playfield column, the background picture, and the stippled
// border lines down both sides of the column and across the playfield's
// top. None of it changes from frame to frame, so the first Render draws it
// layer by layer, as it always was, and keeps the pixels it made (a copy of
// the frame's 640 x 480 pixels into a texture); every later Render shows that
// picture with one quad, without blending. Where the copy cannot be made the
// layers are drawn every frame. Needs the window's OpenGL context; leaves
// texturing on, line width 1, stippling off and the colour opaque white.
class brindle2Scenery
{
public:
	// p_background is drawn where it stands, not owned; the lines are
	// stippled with p_stippleRepeat and p_stipple, p_lineWidth wide.
	brindle2Scenery(zelplayBackground* p_background, unsigned short p_stipple, unsigned short p_stippleRepeat,
		double p_lineWidth, int p_playfieldTop);
	~brindle2Scenery();

	void Render();

private:
	brindle2Scenery(const brindle2Scenery&) = delete;
	brindle2Scenery& operator=(const brindle2Scenery&) = delete;

	void RenderLayers() const;
	static void RenderSky();
	static void RenderMist();
	void RenderBorderLines() const;
	// Keeps the frame's pixels drawn so far, where it can.
	void Keep();
	void RenderPicture() const;

	zelplayBackground* m_background;
	unsigned short m_stipple;
	unsigned short m_stippleRepeat;
	double m_lineWidth;
	int m_playfieldTop;
	// The kept picture, 0 until it is made.
	unsigned int m_picture;
	// The copy was tried: it is not tried again after a failure.
	bool m_tried;
};

#endif
