// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2ErrorStrings.h"

#include "zelStringConcatenation.h"
#include "zelStringQueue.h"

#include <cstdlib>

// Builds error lines and pushes them onto a queue, either the game-wide one kept in a static field
// or one the caller hands in. Each overload does nothing when the queue is null. A missing string
// or detail is replaced by a fixed line naming the null argument; otherwise the string and its
// details are joined into one line. Fail records a line this way and then throws the bare message
// pointer.
const char brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING[] = "(brindle2ErrorStrings::PushErrorString) p_errorString == NULL";
const char brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING_DETAIL[] = "(brindle2ErrorStrings::PushErrorString) p_errorStringDetail == NULL";

// Null until ErrorStrings(queue) is called; while it is null, PushErrorString pushes nothing.
zelStringQueue* brindle2ErrorStrings::m_errorStrings = NULL;

void brindle2ErrorStrings::ErrorStrings(zelStringQueue* p_errorStrings)
{
	m_errorStrings = p_errorStrings;
}

zelStringQueue* brindle2ErrorStrings::ErrorStrings()
{
	return m_errorStrings;
}

void brindle2ErrorStrings::PushErrorString(const char* p_errorString)
{
	PushErrorStringOnto(m_errorStrings, p_errorString);
}

void brindle2ErrorStrings::PushErrorString(const char* p_errorString, const char* p_errorStringDetail)
{
	PushErrorStringOnto(m_errorStrings, p_errorString, p_errorStringDetail);
}

void brindle2ErrorStrings::PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString)
{
	if (p_errorStrings == NULL)
		return;
	if (p_errorString == NULL)
		p_errorStrings->Push(brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING);
	else
		p_errorStrings->Push(p_errorString);
}

void brindle2ErrorStrings::PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString, const char* p_errorStringDetail)
{
	if (p_errorStrings == NULL)
		return;
	if (p_errorString == NULL)
	{
		p_errorStrings->Push(brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING);
		return;
	}
	if (p_errorStringDetail == NULL)
	{
		p_errorStrings->Push(brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING_DETAIL);
		return;
	}
	// The NULL that ends the variadic list is cast so that it reaches the function as a pointer.
	// With "unable to open" and "data.txt" the line reads: unable to open ("data.txt").
	char* line = zelStringConcatenation::ConcatenateStrings(p_errorString, " (\"", p_errorStringDetail, "\")", (const char*)NULL);
	p_errorStrings->Push(line);
	free(line);
}

void brindle2ErrorStrings::PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString,
	const char* p_errorStringDetail1, const char* p_errorStringDetail2)
{
	if (p_errorStrings == NULL)
		return;
	if (p_errorString == NULL)
	{
		p_errorStrings->Push(brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING);
		return;
	}
	// If either detail is missing, the whole line is dropped for the fixed one; with "a" and "b",
	// a full line ends in ("a"; "b").
	if (p_errorStringDetail1 == NULL || p_errorStringDetail2 == NULL)
	{
		p_errorStrings->Push(brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING_DETAIL);
		return;
	}
	char* line = zelStringConcatenation::ConcatenateStrings(p_errorString, " (\"", p_errorStringDetail1, "\"; \"",
		p_errorStringDetail2, "\")", (const char*)NULL);
	p_errorStrings->Push(line);
	free(line);
}

void brindle2ErrorStrings::Fail(zelStringQueue* p_errorStrings, const char* p_message)
{
	PushErrorStringOnto(p_errorStrings, p_message);
	// The bare message is thrown, not the joined line, so a catch of const char* can compare it
	// with the constant. It is thrown even when no queue took the line.
	throw p_message;
}

void brindle2ErrorStrings::Fail(zelStringQueue* p_errorStrings, const char* p_message, const char* p_detail)
{
	PushErrorStringOnto(p_errorStrings, p_message, p_detail);
	throw p_message;
}
