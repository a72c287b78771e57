// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelStringConcatenation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
	// Copies and then frees with free(), so each string the concatenation returns must come from
	// the malloc family.
	std::string Take(char* p_string)
	{
		std::string result(p_string);
		free(p_string);
		return result;
	}
}

TEST(zelStringConcatenation, JoinsAllArgumentsUpToTheNull)
{
	// Joins the strings in order with no separator. Empty arguments add nothing.
	EXPECT_EQ(Take(zelStringConcatenation::ConcatenateStrings("(X::Y) failed", " (", "label", ")", nullptr)),
		"(X::Y) failed (label)");
	EXPECT_EQ(Take(zelStringConcatenation::ConcatenateStrings("a", "", "b", "", nullptr)), "ab");
	// The list ends at the first null even if more follow.
	EXPECT_EQ(Take(zelStringConcatenation::ConcatenateStrings("a", "b", nullptr, "c", nullptr)), "ab");
}

TEST(zelStringConcatenation, SingleStringGivesACopy)
{
	const char original[] = "alone";
	char* copy = zelStringConcatenation::ConcatenateStrings(original, nullptr);
	// Even a single argument comes back in a new buffer, never as the argument pointer itself.
	EXPECT_NE(copy, original);
	EXPECT_EQ(Take(copy), "alone");
	EXPECT_EQ(Take(zelStringConcatenation::ConcatenateStrings("", nullptr)), "");
}

TEST(zelStringConcatenation, NullFirstThrows)
{
	const char* caught = nullptr;
	try
	{
		// The result is passed to free() so that no memory leaks if the call does not throw.
		free(zelStringConcatenation::ConcatenateStrings(nullptr, "b", nullptr));
	}
	catch (const char* thrown)
	{
		caught = thrown;
	}
	// Checks the address of the thrown message, as callers can compare against the constant.
	EXPECT_EQ(caught, zelSTRING_CONCATENATION_ERROR__NULL_PARAMETER);
	EXPECT_STREQ(zelSTRING_CONCATENATION_ERROR__NULL_PARAMETER, "(zelStringConcatenation::ConcatenateStrings) passed NULL as the first of the strings to concatenate");
}
