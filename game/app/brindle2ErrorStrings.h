// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE2_ERROR_STRINGS_H
#define BRINDLE2_ERROR_STRINGS_H

class zelStringQueue;

extern const char brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING[];
extern const char brindle2ERROR_STRINGS_ERROR__NULL_ERROR_STRING_DETAIL[];

// The game-wide error-string queue, set once by the entry, and the two line
// shapes in which the game records its failures.
class brindle2ErrorStrings
{
public:
	static void ErrorStrings(zelStringQueue* p_errorStrings);
	static zelStringQueue* ErrorStrings();

	// Onto the game-wide queue: the string alone, or the string followed by
	// ' ("detail")'. Nothing happens while no queue is set.
	static void PushErrorString(const char* p_errorString);
	static void PushErrorString(const char* p_errorString, const char* p_errorStringDetail);

	// The same two shapes onto any queue (objects that were handed their own).
	static void PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString);
	static void PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString, const char* p_errorStringDetail);
	// The string followed by ' ("detail 1"; "detail 2")', for two names.
	static void PushErrorStringOnto(zelStringQueue* p_errorStrings, const char* p_errorString, const char* p_errorStringDetail1,
		const char* p_errorStringDetail2);

	// How every failure of the game leaves: the line recorded in one of the
	// two shapes (nothing without a queue), then the bare message thrown.
	[[noreturn]] static void Fail(zelStringQueue* p_errorStrings, const char* p_message);
	[[noreturn]] static void Fail(zelStringQueue* p_errorStrings, const char* p_message, const char* p_detail);

private:
	static zelStringQueue* m_errorStrings;
};

#endif
