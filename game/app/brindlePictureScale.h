// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PICTURE_SCALE_H
#define BRINDLE_PICTURE_SCALE_H

// The game draws a picture of 640 x 480 pixels; a window of any size shows
// it as large as its shape allows, centred between bars. These are the sums
// of that, apart from the window and OpenGL.

// A window's size in its own pixels; far beyond it a window manager or the
// OpenGL driver gives up, and below it nothing is readable.
const int brindleWINDOW_MINIMUM_WIDTH = 320;
const int brindleWINDOW_MINIMUM_HEIGHT = 240;
const int brindleWINDOW_MAXIMUM_SIZE = 16384;

// Part of a window, in its pixels from its top-left corner, as X and SDL's
// mouse count.
struct brindleRectangle_struct
{
	int x;
	int y;
	int width;
	int height;
};

// The largest rectangle of the picture's shape that fits the window, centred.
brindleRectangle_struct PictureRectangle(int p_windowWidth, int p_windowHeight);

// Whether the picture is a whole multiple of its own size, each of its
// pixels an exact square of the window's: drawn sharp, not smoothed.
bool WholeMultiple(const brindleRectangle_struct& p_picture);

// The window of a first start on a monitor: the largest whole multiple of
// the picture that leaves a tenth of the monitor each way for panels and the
// title bar; the picture's own size where nothing larger fits.
void FirstWindowSize(int p_monitorWidth, int p_monitorHeight, int& p_width, int& p_height);

// A window size brought within the bounds above.
void ClampWindowSize(int& p_width, int& p_height);

// The game's point (origin at the bottom left, as every screen counts) under
// the window's pixel (p_windowX, p_windowY); false for a pixel on a bar,
// whose point is then the nearest one on the picture's edge.
bool GamePoint(const brindleRectangle_struct& p_picture, int p_windowX, int p_windowY, short& p_x, short& p_y);

#endif
