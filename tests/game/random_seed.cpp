// SPDX-License-Identifier: GPL-3.0-or-later
// Repeatable random numbers for tests that play the real game: a library
// put between the game and the C library with LD_PRELOAD (after the
// sanitizer's runtime in a sanitized build), which makes random() give the
// same numbers every run. The game itself reads no environment variable;
// only this library does:
//   BRINDLE_RANDOM_SEED   the seed used instead of the one srandom() is
//                         given (the game seeds with the time). Unset: the
//                         library changes nothing.
//   BRINDLE_RANDOM_LOG    a file that gets a line for each srandom() call,
//                         "srandom ASKED SEED", and one for each of the first
//                         numbers random() returns at each calling place,
//                         "random PLACE NUMBER"; PLACE is the caller's file
//                         and offset in it ("brindle+0x3a2f1"), the same in
//                         every run of one build.
//                         Numbers of rand_r(), the sequence with a state
//                         of its own that deals the pieces, are logged
//                         likewise, "rand_r PLACE NUMBER", and left as the C
//                         library makes them: they follow from the state,
//                         which the game seeds with random().
//   BRINDLE_RANDOM_LOG_LIMIT  how many numbers are logged for each place
//                         (100 if unset).
//
// Each place in the code that calls random() draws from a sequence of its
// own, and every sequence is glibc's for the seed: srandom(SEED) followed by
// random(), random(), ... So the k-th number a place draws is the same in
// every run, whatever other places drew in between. That matters: the
// snowflakes draw as time passes, a different number of times in each run,
// and with one shared sequence the pieces of a game would change with them.
// A place is the return address of the call, so a helper that calls
// random() for several purposes is one place (and a helper the compiler
// inlines is one place per caller). Places run in step: the k-th number is
// the same at every place. srandom() starts every sequence again from the
// seed.
//
// Use, from tests/game/end_to_end.sh for example:
//   BRINDLE_RANDOM_SEED=42 LD_PRELOAD="$asan build/tests/librandomSeed.so" build/brindle
#include "PreloadedLibrary.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
	const unsigned int MAX_NO_OF_PLACES = 64;
	const unsigned long DEFAULT_LOG_LIMIT = 100;

	struct Place
	{
		const void* returnAddress;
		char name[64];
		random_data data;
		char state[128];
		unsigned long drawn;
	};

	// One more than the places, for calls from places beyond the last.
	Place places[MAX_NO_OF_PLACES + 1];
	unsigned int noOfPlaces = 0;
	pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

	// The seed from the environment; false when none is given.
	bool FixedSeed(unsigned int* p_seed)
	{
		static int given = -1;
		static unsigned int seed = 0;
		if (given < 0)
		{
			const char* text = getenv("BRINDLE_RANDOM_SEED");
			given = text != NULL && *text != '\0';
			if (given)
				seed = static_cast<unsigned int>(strtoul(text, NULL, 10));
		}
		*p_seed = seed;
		return given != 0;
	}

	unsigned long LogLimit()
	{
		const char* text = getenv("BRINDLE_RANDOM_LOG_LIMIT");
		return text != NULL ? strtoul(text, NULL, 10) : DEFAULT_LOG_LIMIT;
	}

	void Start(Place& p_place, unsigned int p_seed)
	{
		// glibc wants the record zeroed before its first initstate_r.
		memset(&p_place.data, 0, sizeof(p_place.data));
		initstate_r(p_seed, p_place.state, sizeof(p_place.state), &p_place.data);
		p_place.drawn = 0;
	}

	// The calling place's file and offset in it, stable from run to run.
	void Name(Place& p_place)
	{
		Dl_info info;
		if (dladdr(p_place.returnAddress, &info) == 0 || info.dli_fname == NULL)
		{
			snprintf(p_place.name, sizeof(p_place.name), "%p", p_place.returnAddress);
			return;
		}
		const char* file = strrchr(info.dli_fname, '/');
		file = file != NULL ? file + 1 : info.dli_fname;
		const uintptr_t offset = reinterpret_cast<uintptr_t>(p_place.returnAddress) - reinterpret_cast<uintptr_t>(info.dli_fbase);
		snprintf(p_place.name, sizeof(p_place.name), "%s+0x%lx", file, static_cast<unsigned long>(offset));
	}

	Place& PlaceOf(const void* p_returnAddress, unsigned int p_seed)
	{
		for (unsigned int i = 0; i < noOfPlaces; ++i)
			if (places[i].returnAddress == p_returnAddress)
				return places[i];
		Place& place = places[noOfPlaces];
		if (noOfPlaces < MAX_NO_OF_PLACES)
			++noOfPlaces;
		else if (place.returnAddress != NULL)
			return place;
		place.returnAddress = p_returnAddress;
		Name(place);
		Start(place, p_seed);
		return place;
	}
}

extern "C" void srandom(unsigned int p_seed)
{
	static auto next = Next<void (*)(unsigned int)>("srandom");
	unsigned int seed = 0;
	if (!FixedSeed(&seed))
	{
		next(p_seed);
		return;
	}
	pthread_mutex_lock(&lock);
	LogTo("BRINDLE_RANDOM_LOG", "srandom %u %u\n", p_seed, seed);
	for (unsigned int i = 0; i <= MAX_NO_OF_PLACES; ++i)
		if (places[i].returnAddress != NULL)
			Start(places[i], seed);
	next(seed);
	pthread_mutex_unlock(&lock);
}

extern "C" long random()
{
	static auto next = Next<long (*)()>("random");
	unsigned int seed = 0;
	if (!FixedSeed(&seed))
		return next();
	pthread_mutex_lock(&lock);
	Place& place = PlaceOf(__builtin_return_address(0), seed);
	int32_t number = 0;
	random_r(&place.data, &number);
	if (place.drawn++ < LogLimit())
		LogTo("BRINDLE_RANDOM_LOG", "random %s %ld\n", place.name, static_cast<long>(number));
	pthread_mutex_unlock(&lock);
	return number;
}

extern "C" int rand_r(unsigned int* p_state)
{
	static auto next = Next<int (*)(unsigned int*)>("rand_r");
	const int number = next(p_state);
	unsigned int seed = 0;
	if (!FixedSeed(&seed))
		return number;
	pthread_mutex_lock(&lock);
	Place& place = PlaceOf(__builtin_return_address(0), seed);
	if (place.drawn++ < LogLimit())
		LogTo("BRINDLE_RANDOM_LOG", "rand_r %s %d\n", place.name, number);
	pthread_mutex_unlock(&lock);
	return number;
}
