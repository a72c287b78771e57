// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayTileAtlas.h"

#include "zel2DTexture.h"

#include <GL/gl.h>
#include <new>
#include <vector>

namespace
{
	// Larger atlases are not worth their memory: tile sets are small.
	const int LARGEST_ATLAS = 4096;
	const int BYTES_PER_TEXEL = 4;

	int TexParameter(GLenum p_name)
	{
		GLint value = 0;
		glGetTexParameteriv(GL_TEXTURE_2D, p_name, &value);
		return value;
	}

	unsigned short PowerOfTwoAtLeast(int p_size)
	{
		int power = 1;
		while (power < p_size)
			power *= 2;
		return static_cast<unsigned short>(power);
	}

	// The texel a tile texture samples at p_position, which may lie one texel
	// beyond either edge.
	int Wrapped(int p_position, int p_size, int p_wrap)
	{
		if (p_position >= 0 && p_position < p_size)
			return p_position;
		if (p_wrap == GL_REPEAT)
			return (p_position + p_size) % p_size;
		return p_position < 0 ? 0 : p_size - 1;
	}
}

zelplayTileAtlas::zelplayTileAtlas(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures)
	: m_textureName(0), m_potWidth(0), m_potHeight(0), m_width(0), m_height(0), m_columns(0), m_filtering(GL_NEAREST),
	m_wrapS(GL_REPEAT), m_wrapT(GL_REPEAT)
{
	if (p_noOfTileTextures == 0 || !SameSampling(p_tileTextures, p_noOfTileTextures) || !Place(p_noOfTileTextures))
		return;
	try
	{
		Copy(p_tileTextures, p_noOfTileTextures);
	}
	catch (const std::bad_alloc&)
	{
		// Drawn from the tiles' own textures, as without an atlas.
		m_textureName = 0;
	}
}

zelplayTileAtlas::~zelplayTileAtlas()
{
	if (m_textureName != 0)
	{
		const GLuint name = m_textureName;
		glDeleteTextures(1, &name);
	}
}

bool zelplayTileAtlas::Usable() const
{
	return m_textureName != 0;
}

void zelplayTileAtlas::Bind() const
{
	glBindTexture(GL_TEXTURE_2D, m_textureName);
}

// A tile's texels stand one texel in from its cell's corner, inside the border.
float zelplayTileAtlas::Left(unsigned char p_tileTextureNo) const
{
	const int column = p_tileTextureNo % m_columns;
	return static_cast<float>(column * (m_potWidth + 2) + 1) / m_width;
}

float zelplayTileAtlas::Bottom(unsigned char p_tileTextureNo) const
{
	const int row = p_tileTextureNo / m_columns;
	return static_cast<float>(row * (m_potHeight + 2) + 1) / m_height;
}

float zelplayTileAtlas::Width(int p_texels) const
{
	return static_cast<float>(p_texels) / m_width;
}

float zelplayTileAtlas::Height(int p_texels) const
{
	return static_cast<float>(p_texels) / m_height;
}

// Whether every tile texture samples alike (one filtering for near and far,
// a wrap mode the border can repeat) and has the same padded size.
bool zelplayTileAtlas::SameSampling(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures)
{
	for (int n = 0; n < p_noOfTileTextures; ++n)
	{
		p_tileTextures[n]->Bind();
		const int filtering = TexParameter(GL_TEXTURE_MAG_FILTER);
		const int wrapS = TexParameter(GL_TEXTURE_WRAP_S);
		const int wrapT = TexParameter(GL_TEXTURE_WRAP_T);
		if (n == 0)
		{
			m_filtering = filtering;
			m_wrapS = wrapS;
			m_wrapT = wrapT;
			m_potWidth = p_tileTextures[n]->POTWidth();
			m_potHeight = p_tileTextures[n]->POTHeight();
		}
		if (filtering != m_filtering || TexParameter(GL_TEXTURE_MIN_FILTER) != m_filtering || wrapS != m_wrapS
			|| wrapT != m_wrapT || p_tileTextures[n]->POTWidth() != m_potWidth
			|| p_tileTextures[n]->POTHeight() != m_potHeight)
			return false;
	}
	const bool wrapsKnown = (m_wrapS == GL_REPEAT || m_wrapS == GL_CLAMP_TO_EDGE)
		&& (m_wrapT == GL_REPEAT || m_wrapT == GL_CLAMP_TO_EDGE);
	return wrapsKnown && (m_filtering == GL_NEAREST || m_filtering == GL_LINEAR);
}

// The narrowest power-of-two atlas that holds every cell and is no taller
// than wide.
bool zelplayTileAtlas::Place(unsigned char p_noOfTileTextures)
{
	GLint largest = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
	if (largest > LARGEST_ATLAS)
		largest = LARGEST_ATLAS;
	const int cellWidth = m_potWidth + 2;
	const int cellHeight = m_potHeight + 2;
	for (int width = PowerOfTwoAtLeast(cellWidth); width <= largest; width *= 2)
	{
		const int columns = width / cellWidth;
		const int rows = (p_noOfTileTextures + columns - 1) / columns;
		const int height = PowerOfTwoAtLeast(rows * cellHeight);
		if (height <= width)
		{
			m_width = static_cast<unsigned short>(width);
			m_height = static_cast<unsigned short>(height);
			m_columns = static_cast<unsigned short>(columns);
			return true;
		}
	}
	return false;
}

// Reads each tile texture back from OpenGL, as it stores it, and puts it in
// its cell with the border its wrap mode samples.
void zelplayTileAtlas::Copy(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures)
{
	std::vector<unsigned char> atlas(static_cast<size_t>(m_width) * m_height * BYTES_PER_TEXEL, 0);
	std::vector<unsigned char> tile(static_cast<size_t>(m_potWidth) * m_potHeight * BYTES_PER_TEXEL);
	GLint packAlignment = 4;
	glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	for (int n = 0; n < p_noOfTileTextures; ++n)
	{
		p_tileTextures[n]->Bind();
		glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, tile.data());
		const int left = (n % m_columns) * (m_potWidth + 2) + 1;
		const int bottom = (n / m_columns) * (m_potHeight + 2) + 1;
		for (int y = -1; y <= m_potHeight; ++y)
			for (int x = -1; x <= m_potWidth; ++x)
			{
				const int source = Wrapped(y, m_potHeight, m_wrapT) * m_potWidth + Wrapped(x, m_potWidth, m_wrapS);
				const size_t target = static_cast<size_t>(bottom + y) * m_width + static_cast<size_t>(left + x);
				for (int byte = 0; byte < BYTES_PER_TEXEL; ++byte)
					atlas[target * BYTES_PER_TEXEL + byte] = tile[static_cast<size_t>(source) * BYTES_PER_TEXEL + byte];
			}
	}
	glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);

	GLuint name = 0;
	glGenTextures(1, &name);
	glBindTexture(GL_TEXTURE_2D, name);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_filtering);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_filtering);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// Errors of earlier calls are not this upload's; a few at most are pending.
	for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending)
	{
	}
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.data());
	if (glGetError() != GL_NO_ERROR)
	{
		glDeleteTextures(1, &name);
		return;
	}
	m_textureName = name;
}
