// SPDX-License-Identifier: GPL-3.0-or-later
// screen_shows NAME PICTURE LEFT TOP [NAME PICTURE LEFT TOP ...]: for the
// soak test, which tells the screen shown by pictures on it. Reads the root
// window of $DISPLAY once and prints, one a line, the NAME of each picture
// (PICTURE.png with its mask PICTURE_mask.png, as the data folder keeps them)
// that the screen shows with the picture's top-left corner at (LEFT, TOP) in
// X's coordinates: at least 95% of the picture's opaque pixels (mask 255)
// within 8 of each colour component, as the end-to-end test reads pictures
// off its screenshots. Far faster than a screenshot read by ImageMagick, so
// that the soak test can look at every step.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	const int TOLERANCE = 8;
	const int MIN_OPAQUE_PIXELS = 5;

	struct Colour
	{
		int r;
		int g;
		int b;
	};

	// A component of an X pixel, scaled to 0..255, by its mask in the visual.
	int Component(unsigned long p_pixel, unsigned long p_mask)
	{
		if (p_mask == 0)
			return 0;
		int shift = 0;
		while (((p_mask >> shift) & 1UL) == 0)
			shift++;
		const unsigned long maximum = p_mask >> shift;
		return static_cast<int>(((p_pixel & p_mask) >> shift) * 255UL / maximum);
	}

	Colour SurfacePixel(SDL_Surface* p_surface, int p_x, int p_y)
	{
		const Uint8* row = static_cast<const Uint8*>(p_surface->pixels) + p_y * p_surface->pitch;
		const Uint8* bytes = row + p_x * p_surface->format->BytesPerPixel;
		Uint32 value = 0;
		switch (p_surface->format->BytesPerPixel)
		{
		case 1:
			value = *bytes;
			break;
		case 2:
			value = *reinterpret_cast<const Uint16*>(bytes);
			break;
		case 3:
			value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (bytes[0] | bytes[1] << 8 | bytes[2] << 16)
			                                        : (bytes[2] | bytes[1] << 8 | bytes[0] << 16);
			break;
		default:
			value = *reinterpret_cast<const Uint32*>(bytes);
			break;
		}
		Uint8 r = 0;
		Uint8 g = 0;
		Uint8 b = 0;
		SDL_GetRGB(value, p_surface->format, &r, &g, &b);
		return Colour{r, g, b};
	}

	bool Near(int p_a, int p_b)
	{
		return std::abs(p_a - p_b) <= TOLERANCE;
	}

	// Whether the screen image shows the picture at (p_left, p_top).
	bool Shows(XImage* p_screen, const Visual* p_visual, const std::string& p_picture, int p_left, int p_top)
	{
		SDL_Surface* picture = IMG_Load((p_picture + ".png").c_str());
		SDL_Surface* mask = IMG_Load((p_picture + "_mask.png").c_str());
		bool shown = false;
		if (picture == NULL || mask == NULL || mask->w != picture->w || mask->h != picture->h)
			std::fprintf(stderr, "screen_shows: cannot read %s.png with its mask\n", p_picture.c_str());
		else
		{
			SDL_LockSurface(picture);
			SDL_LockSurface(mask);
			int opaque = 0;
			int matched = 0;
			for (int y = 0; y < picture->h; y++)
				for (int x = 0; x < picture->w; x++)
				{
					if (SurfacePixel(mask, x, y).r != 255)
						continue;
					opaque++;
					const int screenX = p_left + x;
					const int screenY = p_top + y;
					if (screenX < 0 || screenY < 0 || screenX >= p_screen->width || screenY >= p_screen->height)
						continue;
					const unsigned long pixel = XGetPixel(p_screen, screenX, screenY);
					const Colour wanted = SurfacePixel(picture, x, y);
					if (Near(Component(pixel, p_visual->red_mask), wanted.r) &&
					    Near(Component(pixel, p_visual->green_mask), wanted.g) &&
					    Near(Component(pixel, p_visual->blue_mask), wanted.b))
						matched++;
				}
			SDL_UnlockSurface(mask);
			SDL_UnlockSurface(picture);
			shown = opaque >= MIN_OPAQUE_PIXELS && matched * 100 >= opaque * 95;
		}
		if (mask != NULL)
			SDL_FreeSurface(mask);
		if (picture != NULL)
			SDL_FreeSurface(picture);
		return shown;
	}
}

int main(int p_argc, char* p_argv[])
{
	if (p_argc < 5 || (p_argc - 1) % 4 != 0)
	{
		std::fprintf(stderr, "usage: screen_shows NAME PICTURE LEFT TOP [NAME PICTURE LEFT TOP ...]\n");
		return EXIT_FAILURE;
	}
	Display* display = XOpenDisplay(NULL);
	if (display == NULL)
	{
		std::fprintf(stderr, "screen_shows: cannot open the display\n");
		return EXIT_FAILURE;
	}
	const Window root = DefaultRootWindow(display);
	XWindowAttributes attributes;
	XGetWindowAttributes(display, root, &attributes);
	XImage* screen = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
	if (screen == NULL)
	{
		std::fprintf(stderr, "screen_shows: cannot read the screen\n");
		XCloseDisplay(display);
		return EXIT_FAILURE;
	}
	for (int i = 1; i + 3 < p_argc; i += 4)
		if (Shows(screen, attributes.visual, p_argv[i + 1], std::atoi(p_argv[i + 2]), std::atoi(p_argv[i + 3])))
			std::printf("%s\n", p_argv[i]);
	XDestroyImage(screen);
	XCloseDisplay(display);
	return EXIT_SUCCESS;
}
