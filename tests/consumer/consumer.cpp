// SPDX-License-Identifier: GPL-3.0-or-later
// A program of someone else, built on the installed zelwick libraries: it
// reads its settings from a high-level list ("consumer.txt"), loads their
// texture list, draws their sprite in a small window and reads the pixels
// back. It prints one line and ends with status 0 when the sprite shows its
// two colours where the list puts it, 1 otherwise.
#include <zel2DTexture.h>
#include <zelHighLevelList.h>
#include <zelStringQueue.h>
#include <zelplaySprite.h>

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	const int WINDOW_SIZE = 64;

	struct Settings_struct
	{
		std::string sprite;
		std::string textures;
		std::string label;
		int x;
		int y;
		unsigned int left;
		unsigned int right;
	};

	// The library's strings are malloc'ed copies for the caller to free.
	std::string Take(char* p_string)
	{
		const std::string taken = p_string;
		std::free(p_string);
		return taken;
	}

	Settings_struct ReadSettings(zelStringQueue* p_errors)
	{
		zelHighLevelList list(p_errors);
		const char* strings[] = { "sprite", "textures", "label" };
		for (const char* label : strings)
			list.NewMember(label, zelHLL_MEMBER_TYPE__STRING);
		list.NewMember("x", zelHLL_MEMBER_TYPE__INT);
		list.NewMember("y", zelHLL_MEMBER_TYPE__INT);
		list.SetIntMemberRange("x", 0, WINDOW_SIZE - 16);
		list.SetIntMemberRange("y", 0, WINDOW_SIZE - 16);
		list.NewMember("left", zelHLL_MEMBER_TYPE__HEX_INT);
		list.NewMember("right", zelHLL_MEMBER_TYPE__HEX_INT);
		FILE* file = std::fopen("consumer.txt", "r");
		if (file == NULL)
			throw "unable to open consumer.txt";
		try
		{
			list.Input(file);
		}
		catch (const char*)
		{
			std::fclose(file);
			throw;
		}
		std::fclose(file);
		return { Take(list.String("sprite")), Take(list.String("textures")), Take(list.String("label")),
			list.Int("x"), list.Int("y"), list.HexInt("left"), list.HexInt("right") };
	}

	void OpenWindow()
	{
		if (SDL_Init(SDL_INIT_VIDEO) != 0)
			throw SDL_GetError();
		SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
		if (SDL_SetVideoMode(WINDOW_SIZE, WINDOW_SIZE, 32, SDL_OPENGL) == NULL)
			throw SDL_GetError();
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		gluOrtho2D(0, WINDOW_SIZE, 0, WINDOW_SIZE);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glEnable(GL_TEXTURE_2D);
		glEnable(GL_BLEND);
		glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
	}

	// True when the pixel is the colour 0xRRGGBB, give or take a little.
	bool PixelIs(int p_x, int p_y, unsigned int p_colour)
	{
		unsigned char rgb[3];
		glReadPixels(p_x, p_y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
		const int expected[3] = { (int)(p_colour >> 16 & 0xFF), (int)(p_colour >> 8 & 0xFF), (int)(p_colour & 0xFF) };
		for (int i = 0; i < 3; i++)
			if (std::abs(rgb[i] - expected[i]) > 4)
			{
				std::printf("consumer: pixel (%d, %d) is %02X%02X%02X, not %06X\n", p_x, p_y, rgb[0], rgb[1], rgb[2], p_colour);
				return false;
			}
		return true;
	}

	bool Draw(const Settings_struct& p_settings, zelStringQueue* p_errors)
	{
		zelStringQueue labels;
		zel2DTexture textures(p_settings.textures.c_str(), &labels, p_errors);
		const zel2DTexture* picture = textures.Bind(p_settings.label.c_str());
		if (picture->Width() != 16 || picture->Height() != 16)
		{
			std::printf("consumer: the texture is %d x %d, not 16 x 16\n", picture->Width(), picture->Height());
			return false;
		}
		zelplaySprite sprite(p_settings.sprite.c_str(), p_errors);
		sprite.BottomLeftX((short)p_settings.x);
		sprite.BottomLeftY((short)p_settings.y);
		glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT);
		sprite.Render(0);
		glFinish();
		const int middle = p_settings.y + 8;
		return PixelIs(p_settings.x + 4, middle, p_settings.left)
			&& PixelIs(p_settings.x + 12, middle, p_settings.right)
			&& PixelIs(p_settings.x - 4, middle, 0x000000)
			&& PixelIs(p_settings.x + 20, middle, 0x000000);
	}
}

int main(int, char**)
{
	zelStringQueue errors;
	bool drawn = false;
	try
	{
		const Settings_struct settings = ReadSettings(&errors);
		OpenWindow();
		drawn = Draw(settings, &errors);
	}
	catch (const char* p_message)
	{
		std::printf("consumer: %s\n", p_message);
		while (!errors.IsEndOfQueue())
		{
			char* line = errors.Pop();
			std::printf("consumer: %s\n", line);
			std::free(line);
		}
	}
	SDL_Quit();
	if (drawn)
		std::printf("consumer: drew the sprite from the list\n");
	return drawn ? 0 : 1;
}
