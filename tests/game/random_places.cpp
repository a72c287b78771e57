// SPDX-License-Identifier: GPL-3.0-or-later
// random_places PATTERN [SEED]: seeds the generator with SEED, or with the
// time as the game does, then draws once for each letter of PATTERN, from
// one place in the code for "a" and from another for "b", and prints
// "a NUMBER" or "b NUMBER". The end-to-end test runs it with the random
// seed library (random_seed.cpp) in different orders.
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
	__attribute__((noinline)) long DrawA()
	{
		return random();
	}

	__attribute__((noinline)) long DrawB()
	{
		return random();
	}
}

int main(int p_argc, char* p_argv[])
{
	if (p_argc < 2 || p_argc > 3)
	{
		std::fprintf(stderr, "usage: random_places PATTERN [SEED]\n");
		return EXIT_FAILURE;
	}
	srandom(p_argc == 3 ? (unsigned int)std::strtoul(p_argv[2], NULL, 10) : (unsigned int)std::time(NULL));
	for (const char* letter = p_argv[1]; *letter != '\0'; ++letter)
		std::printf("%c %ld\n", *letter, *letter == 'a' ? DrawA() : DrawB());
	return EXIT_SUCCESS;
}
