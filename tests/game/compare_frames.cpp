// SPDX-License-Identifier: GPL-3.0-or-later
// compare_frames EXPECTED ACTUAL [TOLERANCE]: compares two pictures of the
// same size (any format SDL_image reads: the references are PNG, the frames
// read back PPM) channel by channel. Prints the largest difference of each
// channel and, when some pixel differs by more than TOLERANCE (1 if not
// given) in a channel, how many do, the box around them and the first few;
// exits 1 then, 2 when a picture cannot be read or the sizes differ.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
	const int SHOWN_PIXELS = 8;

	// The picture as 24-bit RGB, or NULL.
	SDL_Surface* LoadRGB(const char* p_path)
	{
		SDL_Surface* loaded = IMG_Load(p_path);
		if (loaded == NULL)
		{
			std::fprintf(stderr, "compare_frames: cannot read %s: %s\n", p_path, IMG_GetError());
			return NULL;
		}
		SDL_PixelFormat format = SDL_PixelFormat();
		format.BitsPerPixel = 24;
		format.BytesPerPixel = 3;
		format.Rmask = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0x0000FF : 0xFF0000;
		format.Gmask = 0x00FF00;
		format.Bmask = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xFF0000 : 0x0000FF;
		format.Rshift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0 : 16;
		format.Gshift = 8;
		format.Bshift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 16 : 0;
		format.alpha = 255;
		SDL_Surface* converted = SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
		SDL_FreeSurface(loaded);
		return converted;
	}

	const Uint8* Pixel(const SDL_Surface* p_picture, int p_x, int p_y)
	{
		return static_cast<const Uint8*>(p_picture->pixels) + p_y * p_picture->pitch + p_x * 3;
	}
}

int main(int p_argc, char* p_argv[])
{
	if (p_argc != 3 && p_argc != 4)
	{
		std::fprintf(stderr, "usage: compare_frames EXPECTED ACTUAL [TOLERANCE]\n");
		return 2;
	}
	const int tolerance = p_argc == 4 ? std::atoi(p_argv[3]) : 1;
	SDL_Surface* expected = LoadRGB(p_argv[1]);
	SDL_Surface* actual = LoadRGB(p_argv[2]);
	if (expected == NULL || actual == NULL || expected->w != actual->w || expected->h != actual->h)
	{
		if (expected != NULL && actual != NULL)
			std::fprintf(stderr, "compare_frames: %dx%d and %dx%d\n", expected->w, expected->h, actual->w, actual->h);
		return 2;
	}
	int largest[3] = { 0, 0, 0 };
	long differing = 0;
	int left = expected->w, right = -1, top = expected->h, bottom = -1;
	for (int y = 0; y < expected->h; ++y)
		for (int x = 0; x < expected->w; ++x)
		{
			const Uint8* e = Pixel(expected, x, y);
			const Uint8* a = Pixel(actual, x, y);
			int worst = 0;
			for (int channel = 0; channel < 3; ++channel)
			{
				const int difference = std::abs(e[channel] - a[channel]);
				largest[channel] = std::max(largest[channel], difference);
				worst = std::max(worst, difference);
			}
			if (worst <= tolerance)
				continue;
			if (differing < SHOWN_PIXELS)
				std::printf("  (%d, %d): expected %d %d %d, got %d %d %d\n", x, y, e[0], e[1], e[2], a[0], a[1], a[2]);
			++differing;
			left = std::min(left, x);
			right = std::max(right, x);
			top = std::min(top, y);
			bottom = std::max(bottom, y);
		}
	std::printf("largest difference: red %d, green %d, blue %d", largest[0], largest[1], largest[2]);
	if (differing > 0)
		std::printf("; %ld pixels differ by more than %d, within (%d, %d)-(%d, %d)", differing, tolerance, left, top,
			right, bottom);
	std::printf("\n");
	SDL_FreeSurface(expected);
	SDL_FreeSurface(actual);
	return differing > 0 ? 1 : 0;
}
