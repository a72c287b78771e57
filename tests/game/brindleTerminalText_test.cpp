// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleTerminalText.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
	// Formats one byte as \x and two uppercase hex digits. The five characters, with the
	// terminator, fit in the eight-byte buffer.
	std::string Escaped(unsigned char p_byte)
	{
		char text[8];
		snprintf(text, sizeof text, "\\x%02X", p_byte);
		return text;
	}
}

// Every byte value alone, between two letters: control bytes and every byte
// that is no UTF-8 alone (0x80 and up) are shown as \xNN; the rest stays.
TEST(brindleTerminalText, EveryByteValue)
{
	for (int value = 0; value < 256; ++value)
	{
		const unsigned char byte = static_cast<unsigned char>(value);
		// Only printable ASCII, 0x20 to 0x7E, passes through; 0x7F and every lone byte from 0x80
		// up are escaped.
		const bool shown = byte >= 0x20 && byte < 0x7F;
		// The surrounding letters check that an escaped byte, NUL included, neither swallows nor
		// splits its neighbours.
		const std::string line = std::string("a") + static_cast<char>(byte) + "b";
		const std::string expected = "a" + (shown ? std::string(1, static_cast<char>(byte)) : Escaped(byte)) + "b";
		EXPECT_EQ(expected, TerminalText(line)) << "byte " << value;
	}
}

TEST(brindleTerminalText, SequencesOfBytes)
{
	struct Case { const char* name; std::string line; std::string shown; };
	// Well-formed UTF-8 passes whole. An encoded C1 control, a truncated, overlong or surrogate
	// sequence, or a code point past U+10FFFF is escaped byte by byte. A letter inside a sequence
	// is kept, and the bytes around it are escaped. A backslash is not escaped.
	const Case cases[] =
	{
		{ "a title and a bell", "pic\x1B]0;owned\x07.png", "pic\\x1B]0;owned\\x07.png" },
		{ "clearing the screen", "\x1B[2J\x1B[H", "\\x1B[2J\\x1B[H" },
		{ "a line break and a tab", "one\ntwo\tthree\r", "one\\x0Atwo\\x09three\\x0D" },
		{ "the bytes of a NUL", std::string("a\0b", 3), "a\\x00b" },
		{ "text in UTF-8", "Kätzchen \xE2\x9D\x84 \xF0\x9F\x90\xB1", "Kätzchen \xE2\x9D\x84 \xF0\x9F\x90\xB1" },
		{ "the last characters of each length", "\xC2\xA0\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", "\xC2\xA0\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF" },
		{ "a C1 control (CSI) in UTF-8", "\xC2\x9B" "2J", "\\xC2\\x9B2J" },
		{ "a sequence cut short", "\xE2\x9D", "\\xE2\\x9D" },
		{ "a sequence cut by a letter", "\xE2" "a\x84", "\\xE2a\\x84" },
		{ "an overlong slash", "\xC0\xAF", "\\xC0\\xAF" },
		{ "an overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF" },
		{ "a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80" },
		{ "beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80" },
		{ "a backslash stays", "C:\\x", "C:\\x" },
		{ "nothing", "", "" },
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.shown, TerminalText(c.line)) << c.name;
}
