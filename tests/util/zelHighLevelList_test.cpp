// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hllTestHelpers.h"
#include "zelHighLevelList.h"

namespace
{
	// A list with one member of each type, as most tests need.
	class HighLevelListTest : public ::testing::Test
	{
	protected:
		// Every fixture test starts from this list. It records its failures into m_errors and
		// holds one member of each type, so a test can aim a call at the wrong type just by
		// picking another label.
		HighLevelListTest() : m_list(&m_errors)
		{
			m_list.NewMember("count", zelHLL_MEMBER_TYPE__INT);
			m_list.NewMember("tint", zelHLL_MEMBER_TYPE__HEX_INT);
			m_list.NewMember("scale", zelHLL_MEMBER_TYPE__DOUBLE);
			m_list.NewMember("title", zelHLL_MEMBER_TYPE__STRING);
		}

		// Reads one quoted value into a member.
		void Give(const char* p_label, const std::string& p_quoted)
		{
			// Callers pass the value with its double quotes around it. Give turns that text into a
			// FILE for Input.
			FILE* file = TextStream(p_quoted);
			try
			{
				m_list.Input(file, p_label);
			}
			catch (const char*)
			{
				// The stream is closed on both paths. The same const char* is rethrown, so callers
				// can still compare it with an error constant.
				fclose(file);
				throw;
			}
			fclose(file);
		}

		// Declared before m_list, so it is built before the list takes its address and destroyed
		// after the list.
		zelStringQueue m_errors;
		zelHighLevelList m_list;
	};
}

TEST(HighLevelListMessages, HoldTheirTexts)
{
	const struct
	{
		const char* m_constant;
		const char* m_text;
	} cases[] =
	{
		{ zelHLL_ERROR__NOT_YET_INITIALISED, "(zelHighLevelList::{...}) no members of the high-level list have been initialised" },
		{ zelHLL_ERROR__NULL_MEMBER_LABEL, "(zelHighLevelList::{...}) passed NULL as the label of a member in the high-level list" },
		{ zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND, "(zelHighLevelList::{...}) a member with that label was not found in the high-level list" },
		{ zelHLL_ERROR__MEMBER_LABEL_FOUND, "(zelHighLevelList::NewMember) a member with that label is already present in the high-level list" },
		{ zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "(zelHighLevelList::{...}) the member with that label in the high-level list is not a member which may be operated on by that method" },
		{ zelHLL_ERROR__MEMBER_NOT_INPUT, "(zelHighLevelList::{...}) the member with that label in the high-level list has not yet been input" },
		{ zelHLL_ERROR__IMPOSSIBLE_RANGE, "(zelHighLevelList::Set{no}MemberRange) tried to set an impossible range for the member of the high-level list with that label" },
		{ zelHLL_ERROR__IMPOSSIBLE_RANGE_OF_LENGTHS, "(zelHighLevelList::SetStringMemberLength__DisableAcceptableStrings) tried to set an impossible range of lengths for the member of the high-level list with that label" },
		{ zelHLL_ERROR__NO_ACCEPTABLE_STRINGS, "(zelHighLevelList::SetAcceptableStrings__DisableMinMaxLength) passed no acceptable strings for the member of the high-level list with that label" },
		{ zelHLL_ERROR__UNABLE_TO_CONVERT_STRING_TO_BOOL, "(zelHighLevelList::BoolFromString) unable to convert the string of the member in the high-level list to a bool; for example, where \"true\" or \"yes\" or \"1\" is converted to true" },
		{ zelHLL_ERROR__NULL_PARAMETER, "(zelHighLevelList::CompareStringTo/Ignorecase) passed NULL as the string to which the string held in the member of the high-level list with that label is to be compared" },
		{ zelHLL_ERROR__NULL_FIRST_BREAK_MEMBER_LABEL, "(zelHighLevelList::NewBreakMembers) passed NULL as the first label of a break-member in the high-level list" },
		{ zelHLL_ERROR__BREAK_MEMBER_LABEL_NOT_FOUND, "(zelHighlevelList::NewBreakMembers) a member with that label, which is to be defined as a break-member label, was not found in the high-level list" },
		{ zelHLL_ERROR__NULL_BREAK_MEMBER_LABELS, "(zelHighLevelList::NewBreakMembers) passed NULL as the queue of labels of break-members in the high-level list" },
		{ zelHLL_ERROR__NO_BREAK_MEMBER_LABELS, "(zelHighLevelList::NewBreakMembers) passed an empty queue as the queue of labels of break-members in the high-level list" },
		{ zelHLL_ERROR__BREAK_MEMBER_LABELS_NOT_YET_DEFINED, "(zelHighLevelList::AllBreakMembersHaveBeenInput) no break-member labels have been defined for the high-level list" },
		{ zelHLL_ERROR__NULL_FILE, "(zelHighLevelList::Input) passed NULL as the high-level list file which is to be input" },
		{ zelHLL_ERROR__FILE_ENDS_UNEXPECTEDLY, "(zelHighLevelList::Input) the high-level list ends with an incomplete listing" },
		{ zelHLL_ERROR__MEMBER_INPUT, "(zelHighLevelList::Input) the member with that label in the high-level list has already been input" },
		{ zelHLL_ERROR__OUT_OF_RANGE, "(zelHighLevelList::Input) the value input for the member in the high-level list with that label is out of the acceptable range" },
		{ zelHLL_ERROR__STRING_TOO_SHORT, "(zelHighLevelList::Input) the string input for the member of the high-level list with that label is below the minimum string length set for that member" },
		{ zelHLL_ERROR__STRING_TOO_LONG, "(zelHighLevelList::Input) the string input for the member of the high-level list with that label is above the maximum string length set for that member" },
		{ zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND, "(zelHighLevelList::Input) the string input for the member of the high-level list with that label is not an acceptable string for that member" },
	};
	for (const auto& c : cases)
	{
		// Each constant is checked against its full text, so any change to a message shows up
		// here.
		EXPECT_STREQ(c.m_constant, c.m_text);
	}
}

TEST(HighLevelListEmpty, EveryLookUpAndQueryFailsUnrecorded)
{
	zelStringQueue errors;
	zelHighLevelList list(&errors);
	const std::vector<std::pair<const char*, std::function<void()>>> calls =
	{
		{ "Int", [&] { list.Int("a"); } },
		{ "Type", [&] { list.Type("a"); } },
		{ "SetIntMemberRange", [&] { list.SetIntMemberRange("a", 0, 1); } },
		{ "AllMembersHaveBeenInput", [&] { list.AllMembersHaveBeenInput(); } },
		{ "AnyMemberHasBeenInput", [&] { list.AnyMemberHasBeenInput(); } },
		{ "AllBreakMembersHaveBeenInput", [&] { list.AllBreakMembersHaveBeenInput(); } },
		{ "ClearInput()", [&] { list.ClearInput(); } },
		{ "ClearInput(label)", [&] { list.ClearInput("a"); } },
	};
	for (const auto& call : calls)
	{
		// While the list has no members, every call throws NOT_YET_INITIALISED, even the plain
		// queries and both ClearInput forms. EXPECT_EQ compares pointers, so the list must throw
		// that exact constant, not an equal copy of the text.
		EXPECT_EQ(Thrown(call.second), zelHLL_ERROR__NOT_YET_INITIALISED) << call.first;
	}
	// None of these failures is written to the error queue.
	EXPECT_TRUE(RecordedLines(errors).empty());
}

TEST_F(HighLevelListTest, NullLabelFailsUnrecorded)
{
	// A NULL label throws before any lookup and, like the empty-list failures, leaves the queue
	// empty.
	EXPECT_EQ(Thrown([&] { m_list.Int(nullptr); }), zelHLL_ERROR__NULL_MEMBER_LABEL);
	EXPECT_EQ(Thrown([&] { m_list.NewMember(nullptr, zelHLL_MEMBER_TYPE__INT); }), zelHLL_ERROR__NULL_MEMBER_LABEL);
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(HighLevelListTest, UnknownLabelRecordsExactlyOneLine)
{
	EXPECT_EQ(Thrown([&] { m_list.Type("colour"); }), zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND);
	// Unlike a NULL label, an unknown label is recorded as exactly one line built from the message
	// and the label.
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND, "colour") }));
}

TEST_F(HighLevelListTest, NewMemberRecordsOnlyAnExistingLabel)
{
	m_list.NewMember("depth", zelHLL_MEMBER_TYPE__DOUBLE);
	// A fresh label is added without recording anything.
	EXPECT_TRUE(RecordedLines(m_errors).empty());

	EXPECT_EQ(Thrown([&] { m_list.NewMember("count", zelHLL_MEMBER_TYPE__STRING); }), zelHLL_ERROR__MEMBER_LABEL_FOUND);
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__MEMBER_LABEL_FOUND, "count") }));
	// The refused duplicate leaves the existing member untouched, so count keeps INT rather than
	// taking STRING.
	EXPECT_EQ(m_list.Type("count"), zelHLL_MEMBER_TYPE__INT);
}

TEST(HighLevelListTree, FindsEveryMemberWhateverTheOrderOfCreation)
{
	// The labels arrive unsorted and include the empty string and "mm", which shares its first
	// letter with "m"; each must be found again.
	const std::vector<std::string> labels = { "m", "c", "x", "a", "e", "z", "w", "b", "mm", "" };
	// No error queue is given, and failures still throw.
	zelHighLevelList list(nullptr);
	for (size_t i = 0; i < labels.size(); ++i)
	{
		// Types cycle through the enum values 0 to 3 by index. For example, "m" gets 0, "c" gets
		// 1, "mm" (index 8) gets 0 and "" (index 9) gets 1, so a lookup that landed on another
		// member would usually show the wrong type.
		list.NewMember(labels[i].c_str(), static_cast<zelHLL_MEMBER_TYPE>(i % 4));
	}
	for (size_t i = 0; i < labels.size(); ++i)
	{
		EXPECT_EQ(list.Type(labels[i].c_str()), static_cast<zelHLL_MEMBER_TYPE>(i % 4)) << labels[i];
	}
	// Labels are compared byte for byte.
	EXPECT_EQ(Thrown([&] { list.Type("M"); }), zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND);
}

TEST(HighLevelListRanges, IntRangeMustLeaveMoreThanOneValue)
{
	const struct
	{
		int m_lower;
		int m_upper;
		zelHLL_MEMBER_RANGE m_kind;
		int m_bound;
		bool m_possible;
	} cases[] =
	{
		{ 0, 10, zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, 10, false },
		{ 0, 10, zelHLL_MEMBER_RANGE__GREATER, 9, false },
		{ 0, 10, zelHLL_MEMBER_RANGE__GREATER, 8, true },
		{ 0, 10, zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, 9, true },
		{ 0, 10, zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, 0, false },
		{ 0, 10, zelHLL_MEMBER_RANGE__LESS, 1, false },
		{ 0, 10, zelHLL_MEMBER_RANGE__LESS, 2, true },
		{ 0, 10, zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, 1, true },
		// At the edges of int the tests must not overflow.
		{ -5, INT_MAX, zelHLL_MEMBER_RANGE__GREATER, INT_MAX, false },
		{ INT_MIN, 5, zelHLL_MEMBER_RANGE__LESS, INT_MIN, false },
	};
	for (const auto& c : cases)
	{
		// A fresh list per case keeps one case's bounds from affecting the next.
		zelStringQueue errors;
		zelHighLevelList list(&errors);
		list.NewMember("count", zelHLL_MEMBER_TYPE__INT);
		list.SetIntMemberRange("count", c.m_lower, c.m_upper);
		// The expected outcomes treat both ends of 0..10 as held values. GREATER 9 leaves only 10
		// and is refused, while GREATER 8 leaves 9 and 10 and is kept; LESS 1 leaves only 0, while
		// LESS 2 leaves 0 and 1. GREATER INT_MAX and LESS INT_MIN leave no int at all and must be
		// refused without stepping past the int limits.
		const char* thrown = Thrown([&] { list.SetIntMemberRange("count", c.m_kind, c.m_bound); });
		// SCOPED_TRACE labels the expectations after it with the case being checked.
		SCOPED_TRACE(testing::Message() << c.m_lower << ".." << c.m_upper << ", kind " << c.m_kind << ", bound " << c.m_bound);
		if (c.m_possible)
		{
			EXPECT_EQ(thrown, nullptr);
			EXPECT_TRUE(RecordedLines(errors).empty());
		}
		else
		{
			EXPECT_EQ(thrown, zelHLL_ERROR__IMPOSSIBLE_RANGE);
			// A refused bound records one line carrying the label.
			EXPECT_EQ(RecordedLines(errors), Lines({ WithLabel(zelHLL_ERROR__IMPOSSIBLE_RANGE, "count") }));
		}
	}
}

TEST_F(HighLevelListTest, DoubleRangeRefusesOnlyCrossedBounds)
{
	// These leave scale in the open interval from 0 to 0.5.
	m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__GREATER, 0.0);
	m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__LESS, 0.5);
	// LESS_OR_EQUAL 0 would leave nothing above the exclusive lower bound 0, and GREATER_OR_EQUAL
	// 0.5 nothing below the exclusive upper bound 0.5. Both are refused, and each is recorded.
	EXPECT_EQ(Thrown([&] { m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, 0.0); }), zelHLL_ERROR__IMPOSSIBLE_RANGE);
	EXPECT_EQ(Thrown([&] { m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, 0.5); }), zelHLL_ERROR__IMPOSSIBLE_RANGE);
	EXPECT_EQ(RecordedLines(m_errors), Lines(2, WithLabel(zelHLL_ERROR__IMPOSSIBLE_RANGE, "scale")));
	// The former bounds stay.
	EXPECT_EQ(Thrown([&] { Give("scale", "\"0.5\""); }), zelHLL_ERROR__OUT_OF_RANGE);
	// 0.25 lies inside the kept interval. No ClearInput is needed first, because the refused 0.5
	// left the member not input.
	Give("scale", "\"0.25\"");
	EXPECT_DOUBLE_EQ(m_list.Double("scale"), 0.25);
}

TEST_F(HighLevelListTest, ABoundThatIsNotFiniteIsImpossible)
{
	// Each of the three non-finite values is tried with each of the four kinds, twelve calls in
	// all, and every one must be refused.
	const double bounds[] = { INFINITY, -INFINITY, NAN };
	const zelHLL_MEMBER_RANGE kinds[] = { zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, zelHLL_MEMBER_RANGE__LESS_OR_EQUAL,
		zelHLL_MEMBER_RANGE__GREATER, zelHLL_MEMBER_RANGE__LESS };
	for (double bound : bounds)
	{
		for (zelHLL_MEMBER_RANGE kind : kinds)
		{
			SCOPED_TRACE(std::to_string(bound) + " kind " + std::to_string(kind));
			EXPECT_EQ(Thrown([&] { m_list.SetDoubleMemberRange("scale", kind, bound); }), zelHLL_ERROR__IMPOSSIBLE_RANGE);
			// Each refusal adds exactly one new recorded line.
			EXPECT_EQ(NewlyRecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__IMPOSSIBLE_RANGE, "scale") }));
		}
	}
	// Still without bounds.
	Give("scale", "\"-12.5\"");
	// A negative value is read only because none of the twelve refused bounds was kept as a lower
	// bound.
	EXPECT_DOUBLE_EQ(m_list.Double("scale"), -12.5);
}

TEST_F(HighLevelListTest, AnInclusiveBoundReplacesAnExclusiveOne)
{
	// GREATER_OR_EQUAL 3 replaces the earlier GREATER 5 rather than tightening it, so 3 is
	// accepted.
	m_list.SetIntMemberRange("count", zelHLL_MEMBER_RANGE__GREATER, 5);
	m_list.SetIntMemberRange("count", zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, 3);
	Give("count", "\"3\"");
	EXPECT_EQ(m_list.Int("count"), 3);

	// Upper bounds behave the same way: LESS_OR_EQUAL 2.0 replaces LESS 1.0, so 2 is accepted.
	m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__LESS, 1.0);
	m_list.SetDoubleMemberRange("scale", zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, 2.0);
	Give("scale", "\"2\"");
	EXPECT_DOUBLE_EQ(m_list.Double("scale"), 2.0);
}

TEST_F(HighLevelListTest, NumberSettersOnAnotherTypeFailUnrecorded)
{
	// A range setter called on another member type throws without recording. tint is HEX_INT, so
	// SetIntMemberRange refuses it too.
	const std::vector<std::function<void()>> calls =
	{
		[&] { m_list.SetIntMemberRange("scale", 0, 1); },
		[&] { m_list.SetIntMemberRange("tint", zelHLL_MEMBER_RANGE__LESS, 1); },
		[&] { m_list.SetDoubleMemberRange("count", 0.0, 1.0); },
		[&] { m_list.SetDoubleMemberRange("title", zelHLL_MEMBER_RANGE__GREATER, 1.0); },
		[&] { m_list.SetDoubleIsInScientificNotation("count", true); },
	};
	for (size_t i = 0; i < calls.size(); ++i)
	{
		EXPECT_EQ(Thrown(calls[i]), zelHLL_ERROR__INCORRECT_MEMBER_TYPE) << "call " << i;
	}
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(HighLevelListTest, StringSettersOnAnotherTypeFailRecorded)
{
	// The queue holds one string, so the queue overload fails on the member type and not on an
	// empty set of strings.
	zelStringQueue strings;
	strings.Push("a");
	const std::vector<std::function<void()>> calls =
	{
		[&] { m_list.SetStringMemberLength__DisableAcceptableStrings("count", 1, 2); },
		[&] { m_list.SetStringMemberLength__DisableAcceptableStrings("count", zelHLL_MEMBER_LENGTH__MAXIMUM, 2); },
		[&] { m_list.SetAcceptableStrings__DisableMinMaxLength("count", &strings); },
		[&] { m_list.SetAcceptableStrings__DisableMinMaxLength("count", "a", "b", NULL); },
		[&] { m_list.SetIgnoreCaseOfAcceptableStrings("count", true); },
		[&] { m_list.SetAcceptableStringsForBoolFromString__DisableMinMaxLength("count"); },
	};
	for (size_t i = 0; i < calls.size(); ++i)
	{
		EXPECT_EQ(Thrown(calls[i]), zelHLL_ERROR__INCORRECT_MEMBER_TYPE) << "call " << i;
		// Unlike the number setters, each string setter on the wrong type records one line, so the
		// count grows by one per call.
		EXPECT_EQ(RecordedLines(m_errors).size(), i + 1) << "call " << i;
	}
	EXPECT_EQ(RecordedLines(m_errors), Lines(calls.size(), WithLabel(zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "count")));
}

TEST_F(HighLevelListTest, GettersCheckTypeThenInput)
{
	// Each getter is called on a member of its own type that is still empty. It throws
	// MEMBER_NOT_INPUT and records one line naming the label; the bool and comparison getters all
	// work on title.
	const std::vector<std::pair<const char*, std::function<void()>>> getters =
	{
		{ "count", [&] { m_list.Int("count"); } },
		{ "tint", [&] { m_list.HexInt("tint"); } },
		{ "scale", [&] { m_list.Double("scale"); } },
		{ "title", [&] { free(m_list.String("title")); } },
		{ "title", [&] { m_list.BoolFromString("title"); } },
		{ "title", [&] { m_list.CompareStringTo("title", "x"); } },
		{ "title", [&] { m_list.CompareStringToIgnoreCase("title", "x"); } },
	};
	for (const auto& getter : getters)
	{
		EXPECT_EQ(Thrown(getter.second), zelHLL_ERROR__MEMBER_NOT_INPUT) << getter.first;
		EXPECT_EQ(NewlyRecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__MEMBER_NOT_INPUT, getter.first) }));
	}
	// Here every label names a member of another type, and none of those members has been input
	// either.
	const std::vector<std::function<void()>> wrongType =
	{
		[&] { m_list.Int("tint"); },
		[&] { m_list.HexInt("count"); },
		[&] { m_list.Double("title"); },
		[&] { free(m_list.String("scale")); },
	};
	for (const auto& getter : wrongType)
	{
		EXPECT_EQ(Thrown(getter), zelHLL_ERROR__INCORRECT_MEMBER_TYPE);
	}
	// The type is checked first: only the type line is recorded.
	const Lines expected =
	{
		WithLabel(zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "tint"),
		WithLabel(zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "count"),
		WithLabel(zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "title"),
		WithLabel(zelHLL_ERROR__INCORRECT_MEMBER_TYPE, "scale"),
	};
	EXPECT_EQ(NewlyRecordedLines(m_errors), expected);
}

TEST_F(HighLevelListTest, GettersReturnTheInputValues)
{
	// Hex text is read without a prefix, so FF8000 gives 0xff8000.
	Give("count", "\"-12\"");
	Give("tint", "\"FF8000\"");
	Give("scale", "\"2.5\"");
	Give("title", "\"Kittens\"");
	EXPECT_EQ(m_list.Int("count"), -12);
	EXPECT_EQ(m_list.HexInt("tint"), 0xff8000u);
	EXPECT_DOUBLE_EQ(m_list.Double("scale"), 2.5);
	// String hands back a buffer the caller frees. Writing into it does not change the member, as
	// the second read shows.
	char* title = m_list.String("title");
	EXPECT_STREQ(title, "Kittens");
	title[0] = 'X';
	free(title);
	title = m_list.String("title");
	EXPECT_STREQ(title, "Kittens");
	free(title);
	// Successful reads record nothing.
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(HighLevelListTest, StringLengthsAndAcceptableStringsExcludeEachOther)
{
	m_list.SetStringMemberLength__DisableAcceptableStrings("title", 2, 5);
	// The acceptable strings replace the lengths 2 to 5. "toolong" (7 characters) is then read
	// although it is longer than 5, and "a" although it is shorter than 2.
	m_list.SetAcceptableStrings__DisableMinMaxLength("title", "a", "toolong", NULL);
	Give("title", "\"toolong\"");
	// ClearInput is needed before each further Give, since the list refuses to input a member
	// twice (MEMBER_INPUT).
	m_list.ClearInput("title");
	Give("title", "\"a\"");
	m_list.ClearInput("title");

	// A length removes the acceptable strings again.
	m_list.SetStringMemberLength__DisableAcceptableStrings("title", zelHLL_MEMBER_LENGTH__MAXIMUM, 3);
	// "xyz" is not among the earlier acceptable strings yet is read, so the list no longer holds
	// them; the new maximum of 3 still applies.
	Give("title", "\"xyz\"");
	m_list.ClearInput("title");
	EXPECT_EQ(Thrown([&] { Give("title", "\"toolong\""); }), zelHLL_ERROR__STRING_TOO_LONG);
}

TEST_F(HighLevelListTest, ImpossibleLengthsAreRefused)
{
	// A range of exactly one length, 3 to 3, is accepted.
	m_list.SetStringMemberLength__DisableAcceptableStrings("title", 3, 3);
	// A minimum of 4 above the maximum of 3, or a maximum of 2 below the minimum of 3, is refused
	// and recorded.
	EXPECT_EQ(Thrown([&] { m_list.SetStringMemberLength__DisableAcceptableStrings("title", zelHLL_MEMBER_LENGTH__MINIMUM, 4); }), zelHLL_ERROR__IMPOSSIBLE_RANGE_OF_LENGTHS);
	EXPECT_EQ(Thrown([&] { m_list.SetStringMemberLength__DisableAcceptableStrings("title", zelHLL_MEMBER_LENGTH__MAXIMUM, 2); }), zelHLL_ERROR__IMPOSSIBLE_RANGE_OF_LENGTHS);
	EXPECT_EQ(RecordedLines(m_errors), Lines(2, WithLabel(zelHLL_ERROR__IMPOSSIBLE_RANGE_OF_LENGTHS, "title")));
	// The 3 to 3 range still holds after both refusals, so a three-letter string is read.
	Give("title", "\"abc\"");
}

TEST_F(HighLevelListTest, AcceptableStringsAccumulate)
{
	// The NULL ends the variable list of strings.
	m_list.SetAcceptableStrings__DisableMinMaxLength("title", "none", NULL);
	zelStringQueue more;
	more.Push("line");
	m_list.SetAcceptableStrings__DisableMinMaxLength("title", &more);
	// Both calls add to one set: "none" from the arguments and "line" from the queue are both
	// read, and "curve", given in neither, is refused.
	Give("title", "\"none\"");
	m_list.ClearInput("title");
	Give("title", "\"line\"");
	m_list.ClearInput("title");
	EXPECT_EQ(Thrown([&] { Give("title", "\"curve\""); }), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND);
}

TEST_F(HighLevelListTest, NoAcceptableStringsIsRefused)
{
	zelStringQueue empty;
	// A NULL queue, an empty queue and a NULL first string all count as no acceptable strings, and
	// each is recorded.
	EXPECT_EQ(Thrown([&] { m_list.SetAcceptableStrings__DisableMinMaxLength("title", static_cast<zelStringQueue*>(nullptr)); }), zelHLL_ERROR__NO_ACCEPTABLE_STRINGS);
	EXPECT_EQ(Thrown([&] { m_list.SetAcceptableStrings__DisableMinMaxLength("title", &empty); }), zelHLL_ERROR__NO_ACCEPTABLE_STRINGS);
	EXPECT_EQ(Thrown([&] { m_list.SetAcceptableStrings__DisableMinMaxLength("title", static_cast<const char*>(nullptr), NULL); }), zelHLL_ERROR__NO_ACCEPTABLE_STRINGS);
	EXPECT_EQ(RecordedLines(m_errors), Lines(3, WithLabel(zelHLL_ERROR__NO_ACCEPTABLE_STRINGS, "title")));
}

TEST_F(HighLevelListTest, BoolFromStringReadsTruthValues)
{
	const struct
	{
		const char* m_value;
		bool m_truth;
	} cases[] =
	{
		{ "TRUE", true }, { "yes", true }, { "1", true }, { "Yes", true },
		{ "false", false }, { "NO", false }, { "0", false },
	};
	// The cases show that reading ignores case and takes 1 and 0 as well as words.
	for (const auto& c : cases)
	{
		Give("title", std::string("\"") + c.m_value + "\"");
		EXPECT_EQ(m_list.BoolFromString("title"), c.m_truth) << c.m_value;
		m_list.ClearInput("title");
	}
	// With no acceptable strings set, "maybe" is read as an ordinary string. Only BoolFromString
	// fails, and its line carries both the label and the held string.
	Give("title", "\"maybe\"");
	EXPECT_EQ(Thrown([&] { m_list.BoolFromString("title"); }), zelHLL_ERROR__UNABLE_TO_CONVERT_STRING_TO_BOOL);
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabelAndString(zelHLL_ERROR__UNABLE_TO_CONVERT_STRING_TO_BOOL, "title", "maybe") }));
}

TEST_F(HighLevelListTest, BoolStringsAreAcceptableInAnyCase)
{
	// Lengths 6 to 9 would refuse "No". Setting the bool strings drops the lengths, so the
	// two-letter "No" is read.
	m_list.SetStringMemberLength__DisableAcceptableStrings("title", 6, 9);
	m_list.SetAcceptableStringsForBoolFromString__DisableMinMaxLength("title");
	Give("title", "\"No\"");
	EXPECT_FALSE(m_list.BoolFromString("title"));
	m_list.ClearInput("title");
	// "nope" is neither a true word nor a false word, so Input refuses it before any conversion.
	EXPECT_EQ(Thrown([&] { Give("title", "\"nope\""); }), zelHLL_ERROR__ACCEPTABLE_STRING_NOT_FOUND);
}

TEST_F(HighLevelListTest, CompareStringComparesBytesOrIgnoresCase)
{
	Give("title", "\"Snow\"");
	EXPECT_TRUE(m_list.CompareStringTo("title", "Snow"));
	// CompareStringTo matches byte for byte, so case matters.
	EXPECT_FALSE(m_list.CompareStringTo("title", "snow"));
	EXPECT_TRUE(m_list.CompareStringToIgnoreCase("title", "sNOW"));
	// Ignoring case still needs equal lengths, so both a longer and a shorter text fail.
	EXPECT_FALSE(m_list.CompareStringToIgnoreCase("title", "snows"));
	EXPECT_FALSE(m_list.CompareStringToIgnoreCase("title", "sno"));
	// A NULL text throws NULL_PARAMETER and, as the last check shows, nothing is recorded.
	EXPECT_EQ(Thrown([&] { m_list.CompareStringTo("title", nullptr); }), zelHLL_ERROR__NULL_PARAMETER);
	EXPECT_EQ(Thrown([&] { m_list.CompareStringToIgnoreCase("title", nullptr); }), zelHLL_ERROR__NULL_PARAMETER);
	EXPECT_TRUE(RecordedLines(m_errors).empty());
}

TEST_F(HighLevelListTest, InputQueriesAndClearing)
{
	EXPECT_FALSE(m_list.AnyMemberHasBeenInput());
	EXPECT_FALSE(m_list.AllMembersHaveBeenInput());
	Give("count", "\"1\"");
	// MemberHasBeenInput answers for one label, while the Any and All queries cover the whole
	// list.
	EXPECT_TRUE(m_list.MemberHasBeenInput("count"));
	EXPECT_FALSE(m_list.MemberHasBeenInput("title"));
	EXPECT_TRUE(m_list.AnyMemberHasBeenInput());
	EXPECT_FALSE(m_list.AllMembersHaveBeenInput());
	Give("tint", "\"1\"");
	Give("scale", "\"1\"");
	Give("title", "\"1\"");
	EXPECT_TRUE(m_list.AllMembersHaveBeenInput());

	m_list.ClearInput("title");
	EXPECT_FALSE(m_list.MemberHasBeenInput("title"));
	EXPECT_FALSE(m_list.AllMembersHaveBeenInput());
	// ClearInput without a label clears every member, after which getters again throw
	// MEMBER_NOT_INPUT.
	m_list.ClearInput();
	EXPECT_FALSE(m_list.AnyMemberHasBeenInput());
	EXPECT_EQ(Thrown([&] { m_list.Int("count"); }), zelHLL_ERROR__MEMBER_NOT_INPUT);
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__MEMBER_NOT_INPUT, "count") }));
}

TEST_F(HighLevelListTest, BreakMembersFromArguments)
{
	// Before any break members exist, the query throws instead of returning false. Neither this
	// failure nor the NULL first label is recorded.
	EXPECT_EQ(Thrown([&] { m_list.AllBreakMembersHaveBeenInput(); }), zelHLL_ERROR__BREAK_MEMBER_LABELS_NOT_YET_DEFINED);
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers(static_cast<const char*>(nullptr), NULL); }), zelHLL_ERROR__NULL_FIRST_BREAK_MEMBER_LABEL);
	EXPECT_TRUE(RecordedLines(m_errors).empty());

	// A failure keeps the labels before it but defines no break members.
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers("count", "colour", NULL); }), zelHLL_ERROR__BREAK_MEMBER_LABEL_NOT_FOUND);
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__BREAK_MEMBER_LABEL_NOT_FOUND, "colour") }));
	EXPECT_EQ(Thrown([&] { m_list.AllBreakMembersHaveBeenInput(); }), zelHLL_ERROR__BREAK_MEMBER_LABELS_NOT_YET_DEFINED);

	// Only title is named here, yet giving title is not enough. count, kept from the failed call
	// above, is a break member too.
	m_list.NewBreakMembers("title", NULL);
	EXPECT_FALSE(m_list.AllBreakMembersHaveBeenInput());
	Give("title", "\"t\"");
	EXPECT_FALSE(m_list.AllBreakMembersHaveBeenInput());
	Give("count", "\"1\"");
	// With both title and count input, every break member is in.
	EXPECT_TRUE(m_list.AllBreakMembersHaveBeenInput());
}

TEST_F(HighLevelListTest, BreakMembersFromAQueueStartAtItsCursor)
{
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers(static_cast<zelStringQueue*>(nullptr)); }), zelHLL_ERROR__NULL_BREAK_MEMBER_LABELS);
	zelStringQueue labels;
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers(&labels); }), zelHLL_ERROR__NO_BREAK_MEMBER_LABELS);
	// A label already popped lies before the cursor, so the queue still counts as having no
	// labels.
	labels.Push("count");
	free(labels.Pop());
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers(&labels); }), zelHLL_ERROR__NO_BREAK_MEMBER_LABELS);
	EXPECT_TRUE(RecordedLines(m_errors).empty());

	labels.Push("title");
	// Only "title", the label at the cursor, is taken. Giving it alone makes every break member
	// input, so the popped "count" is not one of them. This also shows that a label pushed after
	// the cursor reached the end is still read.
	m_list.NewBreakMembers(&labels);
	Give("title", "\"t\"");
	EXPECT_TRUE(m_list.AllBreakMembersHaveBeenInput());

	labels.Push("nothing");
	// "nothing" is not a member. This is the only recorded line, since the NULL and empty-queue
	// failures above recorded nothing.
	EXPECT_EQ(Thrown([&] { m_list.NewBreakMembers(&labels); }), zelHLL_ERROR__BREAK_MEMBER_LABEL_NOT_FOUND);
	EXPECT_EQ(RecordedLines(m_errors), Lines({ WithLabel(zelHLL_ERROR__BREAK_MEMBER_LABEL_NOT_FOUND, "nothing") }));
}

TEST(HighLevelListWithoutErrorQueue, FailsWithoutRecording)
{
	// Passing nullptr for the error queue changes only the recording: each failure still throws
	// its usual constant.
	zelHighLevelList list(nullptr);
	list.NewMember("a", zelHLL_MEMBER_TYPE__STRING);
	EXPECT_EQ(Thrown([&] { list.NewMember("a", zelHLL_MEMBER_TYPE__INT); }), zelHLL_ERROR__MEMBER_LABEL_FOUND);
	EXPECT_EQ(Thrown([&] { list.Int("b"); }), zelHLL_ERROR__MEMBER_LABEL_NOT_FOUND);
	EXPECT_EQ(Thrown([&] { list.Int("a"); }), zelHLL_ERROR__INCORRECT_MEMBER_TYPE);
	EXPECT_EQ(Thrown([&] { free(list.String("a")); }), zelHLL_ERROR__MEMBER_NOT_INPUT);
}
