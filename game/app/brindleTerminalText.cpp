// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleTerminalText.h"

namespace
{
	// Indexed by a four-bit value, so AppendEscaped turns the byte 0x1B into "\x1B".
	const char HEXADECIMAL_DIGITS[] = "0123456789ABCDEF";

	void AppendEscaped(std::string& p_text, unsigned char p_byte)
	{
		p_text += "\\x";
		p_text += HEXADECIMAL_DIGITS[p_byte >> 4];
		p_text += HEXADECIMAL_DIGITS[p_byte & 0x0F];
	}

	bool IsContinuation(unsigned char p_byte)
	{
		return (p_byte & 0xC0) == 0x80;
	}

	// The length of the valid UTF-8 sequence of two or more bytes at
	// p_position, or 0 when none starts there.
	std::string::size_type SequenceLength(const std::string& p_line, std::string::size_type p_position)
	{
		const unsigned char lead = static_cast<unsigned char>(p_line[p_position]);
		std::string::size_type length = 0;
		unsigned long codePoint = 0;
		unsigned long smallest = 0;
		// Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 only
		// values beyond U+10FFFF, so both fall to the else and give 0.
		if (lead >= 0xC2 && lead <= 0xDF)
		{
			length = 2;
			codePoint = lead & 0x1F;
			smallest = 0x80;
		}
		else if (lead >= 0xE0 && lead <= 0xEF)
		{
			length = 3;
			codePoint = lead & 0x0F;
			smallest = 0x800;
		}
		else if (lead >= 0xF0 && lead <= 0xF4)
		{
			length = 4;
			codePoint = lead & 0x07;
			smallest = 0x10000;
		}
		else
			return 0;
		// A sequence cut short by the end of the line is not valid.
		if (p_position + length > p_line.size())
			return 0;
		for (std::string::size_type next = 1; next < length; ++next)
		{
			const unsigned char byte = static_cast<unsigned char>(p_line[p_position + next]);
			if (!IsContinuation(byte))
				return 0;
			codePoint = (codePoint << 6) | (byte & 0x3F);
		}
		const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
		// smallest rejects overlong forms, such as E0 80 80 for U+0000, that the lead byte alone
		// does not exclude.
		if (codePoint < smallest || surrogate || codePoint > 0x10FFFF)
			return 0;
		return length;
	}

	bool IsC1Control(const std::string& p_line, std::string::size_type p_position)
	{
		// Evaluated only after SequenceLength found a valid sequence, so p_position + 1 is in
		// range; C2 80 to C2 9F encode U+0080 to U+009F.
		return static_cast<unsigned char>(p_line[p_position]) == 0xC2
			&& static_cast<unsigned char>(p_line[p_position + 1]) <= 0x9F;
	}
}

std::string TerminalText(const std::string& p_line)
{
	std::string text;
	text.reserve(p_line.size());
	std::string::size_type position = 0;
	while (position < p_line.size())
	{
		const unsigned char byte = static_cast<unsigned char>(p_line[position]);
		if (byte >= 0x20 && byte < 0x7F)
		{
			text += static_cast<char>(byte);
			++position;
			continue;
		}
		// Bytes below 0x80 that reach here are controls, which are never text.
		const std::string::size_type length = byte < 0x80 ? 0 : SequenceLength(p_line, position);
		if (length == 0 || IsC1Control(p_line, position))
		{
			// Each byte of a C1 control on its own: the second one alone is
			// no text either.
			AppendEscaped(text, byte);
			++position;
			continue;
		}
		// A valid multibyte character is copied whole.
		text.append(p_line, position, length);
		position += length;
	}
	return text;
}
