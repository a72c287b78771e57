// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ZELPLAY_TILE_ATLAS_H
#define ZELPLAY_TILE_ATLAS_H

class zel2DTexture;

// The tile textures of a tiled background copied, at load time, into one
// OpenGL texture, so that a whole grid of tiles is drawn with one binding
// and one glBegin. Each tile texture keeps its padded size and has a border
// of one texel around it that repeats what its own wrap mode would sample
// beyond its edges, so that a tile drawn from the atlas shows the same
// pixels as one drawn from its own texture, also where a tile's quad
// starts between pixels. (Only where a pixel's centre falls exactly on the
// edge between two texels of a tile filtered to the nearest texel, as when
// the quad starts exactly halfway between pixels, may rounding pick the
// other texel; either is a right sample.) Tile textures that differ in their filtering, use
// another wrap mode than repeat or clamp to the edge, or do not fit in the
// largest texture allowed, give no atlas: Usable() is false and the tiles
// are drawn from their own textures. Needs a current OpenGL context.
class zelplayTileAtlas
{
public:
	zelplayTileAtlas(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures);
	~zelplayTileAtlas();

	zelplayTileAtlas(const zelplayTileAtlas&) = delete;
	zelplayTileAtlas& operator=(const zelplayTileAtlas&) = delete;

	bool Usable() const;
	void Bind() const;
	// The texture coordinates of a tile texture's corners in the atlas: its
	// left and right, bottom and top.
	float Left(unsigned char p_tileTextureNo) const;
	float Bottom(unsigned char p_tileTextureNo) const;
	// The width and height in texture coordinates of so many texels.
	float Width(int p_texels) const;
	float Height(int p_texels) const;

private:
	bool SameSampling(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures);
	bool Place(unsigned char p_noOfTileTextures);
	void Copy(zel2DTexture** p_tileTextures, unsigned char p_noOfTileTextures);

	unsigned int m_textureName;
	unsigned short m_potWidth;
	unsigned short m_potHeight;
	unsigned short m_width;
	unsigned short m_height;
	unsigned short m_columns;
	int m_filtering;
	int m_wrapS;
	int m_wrapT;
};

#endif
