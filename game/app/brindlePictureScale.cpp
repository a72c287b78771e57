// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePictureScale.h"

#include "brindleGame.h"

#include <algorithm>

namespace
{
	// Room for panels and the title bar: a tenth of the monitor each way.
	const int FIRST_WINDOW_SHARE_TENTHS = 9;

	// The game pixel under the centre of a window pixel, along one axis;
	// outside 0 to p_gameLength - 1 when the window pixel is beyond the picture.
	int GameCoordinate(int p_window, int p_pictureStart, int p_pictureLength, int p_gameLength)
	{
		if (p_window < p_pictureStart)
			return -1;
		const long long centre = 2LL * (p_window - p_pictureStart) + 1;
		return (int)std::min<long long>(centre * p_gameLength / (2LL * p_pictureLength), p_gameLength);
	}
}

brindleRectangle_struct PictureRectangle(int p_windowWidth, int p_windowHeight)
{
	brindleRectangle_struct picture = { 0, 0, 1, 1 };
	const long long width = std::max(p_windowWidth, 1);
	const long long height = std::max(p_windowHeight, 1);
	// Full height where the window is wider than the picture's shape, else full width.
	if (width * brindleSCREEN_HEIGHT >= height * brindleSCREEN_WIDTH)
	{
		picture.height = (int)height;
		picture.width = (int)std::max(height * brindleSCREEN_WIDTH / brindleSCREEN_HEIGHT, 1LL);
	}
	else
	{
		picture.width = (int)width;
		picture.height = (int)std::max(width * brindleSCREEN_HEIGHT / brindleSCREEN_WIDTH, 1LL);
	}
	picture.x = ((int)width - picture.width) / 2;
	picture.y = ((int)height - picture.height) / 2;
	return picture;
}

bool WholeMultiple(const brindleRectangle_struct& p_picture)
{
	return p_picture.width % brindleSCREEN_WIDTH == 0 && p_picture.height % brindleSCREEN_HEIGHT == 0
		&& p_picture.width / brindleSCREEN_WIDTH == p_picture.height / brindleSCREEN_HEIGHT;
}

void FirstWindowSize(int p_monitorWidth, int p_monitorHeight, int& p_width, int& p_height)
{
	const int across = p_monitorWidth * FIRST_WINDOW_SHARE_TENTHS / 10 / brindleSCREEN_WIDTH;
	const int down = p_monitorHeight * FIRST_WINDOW_SHARE_TENTHS / 10 / brindleSCREEN_HEIGHT;
	const int scale = std::max(std::min(across, down), 1);
	p_width = brindleSCREEN_WIDTH * scale;
	p_height = brindleSCREEN_HEIGHT * scale;
}

void ClampWindowSize(int& p_width, int& p_height)
{
	p_width = std::clamp(p_width, brindleWINDOW_MINIMUM_WIDTH, brindleWINDOW_MAXIMUM_SIZE);
	p_height = std::clamp(p_height, brindleWINDOW_MINIMUM_HEIGHT, brindleWINDOW_MAXIMUM_SIZE);
}

bool GamePoint(const brindleRectangle_struct& p_picture, int p_windowX, int p_windowY, short& p_x, short& p_y)
{
	const int x = GameCoordinate(p_windowX, p_picture.x, p_picture.width, brindleSCREEN_WIDTH);
	// Down from the picture's top, as the window counts.
	const int down = GameCoordinate(p_windowY, p_picture.y, p_picture.height, brindleSCREEN_HEIGHT);
	const bool onPicture = x >= 0 && x < brindleSCREEN_WIDTH && down >= 0 && down < brindleSCREEN_HEIGHT;
	p_x = (short)std::clamp(x, 0, brindleSCREEN_WIDTH - 1);
	// As the game has always counted: the window's top row is y 480.
	p_y = (short)(brindleSCREEN_HEIGHT - std::clamp(down, 0, brindleSCREEN_HEIGHT - 1));
	return onPicture;
}
