// SPDX-License-Identifier: GPL-3.0-or-later
// random_places PATTERN [SEED]: seeds the generator with SEED, or with the
// time as the game does, then draws once for each letter of PATTERN, from
// one place in the code for "a" and from another for "b", and prints
// "a NUMBER" or "b NUMBER". The end-to-end test runs it with the random
// seed library (random_seed.cpp) in different orders.
// random_places deal COUNT SEED: the first COUNT numbers that deal the
// pieces of a game seeded with SEED, "deal NUMBER": the piece generator
// seeds its own state with the first number random() gives, then draws
// with rand_r(). tests/game/plan_game.py plans games on them.
#include <cstdio>
#include <cstring>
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
	if (p_argc == 4 && std::strcmp(p_argv[1], "deal") == 0)
	{
		srandom((unsigned int)std::strtoul(p_argv[3], NULL, 10));
		unsigned int state = (unsigned int)random();
		for (unsigned long n = std::strtoul(p_argv[2], NULL, 10); n > 0; --n)
			std::printf("deal %d\n", rand_r(&state));
		return EXIT_SUCCESS;
	}
	if (p_argc < 2 || p_argc > 3)
	{
		std::fprintf(stderr, "usage: random_places PATTERN [SEED] | random_places deal COUNT SEED\n");
		return EXIT_FAILURE;
	}
	srandom(p_argc == 3 ? (unsigned int)std::strtoul(p_argv[2], NULL, 10) : (unsigned int)std::time(NULL));
	for (const char* letter = p_argv[1]; *letter != '\0'; ++letter)
		std::printf("%c %ld\n", *letter, *letter == 'a' ? DrawA() : DrawB());
	return EXIT_SUCCESS;
}
