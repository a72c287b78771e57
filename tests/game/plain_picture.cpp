// SPDX-License-Identifier: GPL-3.0-or-later
// plain_picture PATH WIDTH HEIGHT: writes a PNG picture of one colour, for
// the end-to-end test's picture too large for the memory left.
#include "PlainPicture.h"

#include <cstdio>
#include <cstdlib>

int main(int p_argc, char* p_argv[])
{
	if (p_argc != 4)
	{
		std::fprintf(stderr, "usage: plain_picture PATH WIDTH HEIGHT\n");
		return EXIT_FAILURE;
	}
	const bool written = WritePlainPicture(p_argv[1], std::atoi(p_argv[2]), std::atoi(p_argv[3]), 250, 190, 140);
	return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
