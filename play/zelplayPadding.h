// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ZELPLAY_PADDING_H
#define ZELPLAY_PADDING_H

// A picture stands at the bottom left of its power-of-two texture, padded
// with transparent texels. Drawn at its own size, a quad over the picture's
// texels and one texel more shows the same pixels as a quad over the whole
// texture: beyond that, whatever the filtering and wherever the quad starts
// between pixels, only transparent padding would be sampled, which changes
// nothing under the game's blending.
inline unsigned short zelplayTexelsReached(unsigned short p_pictureSize, unsigned short p_textureSize)
{
	return p_pictureSize < p_textureSize ? static_cast<unsigned short>(p_pictureSize + 1) : p_textureSize;
}

#endif
