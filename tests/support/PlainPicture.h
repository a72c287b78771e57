// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLAIN_PICTURE_H
#define PLAIN_PICTURE_H

#include <string>

// Writes a PNG picture of one colour (8-bit RGB). Plain pictures compress to
// almost nothing, so tests can make pictures far larger than memory allows
// to unpack, as a few hundred kilobytes on disk. False if it cannot be written.
bool WritePlainPicture(const std::string& p_path, int p_width, int p_height,
	unsigned char p_red, unsigned char p_green, unsigned char p_blue);

#endif
