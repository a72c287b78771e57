// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the escaping step of printed lines: what comes out
// holds no control byte and is valid UTF-8 without C1 controls, and the step
// changes nothing that is already such text.
#include "brindleTerminalText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// Whether the text is valid UTF-8 holding nothing a terminal acts on;
// independent of the step's own decoding.
static bool IsPlainText(const std::string& p_text)
{
	size_t position = 0;
	while (position < p_text.size())
	{
		const unsigned char byte = static_cast<unsigned char>(p_text[position]);
		if (byte < 0x20 || byte == 0x7F)
			return false;
		if (byte < 0x80)
		{
			++position;
			continue;
		}
		const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
		if (byte < 0xC2 || byte > 0xF4 || position + length > p_text.size())
			return false;
		unsigned long codePoint = byte & (0x7F >> length);
		for (size_t next = 1; next < length; ++next)
		{
			const unsigned char continuation = static_cast<unsigned char>(p_text[position + next]);
			if ((continuation & 0xC0) != 0x80)
				return false;
			codePoint = (codePoint << 6) | (continuation & 0x3F);
		}
		const unsigned long smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
		if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF
			|| (codePoint >= 0x80 && codePoint <= 0x9F))
			return false;
		position += length;
	}
	return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
	const std::string line(reinterpret_cast<const char*>(p_data), p_size);
	const std::string shown = TerminalText(line);
	if (!IsPlainText(shown))
		abort();
	if (IsPlainText(line) && shown != line)
		abort();
	return 0;
}
