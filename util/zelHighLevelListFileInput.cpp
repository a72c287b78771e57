// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelHighLevelListFileInput.h"

#include <cstdlib>
#include <cstring>

// All three messages are thrown as const char*, the type that InputNumber's handler catches and
// rethrows after freeing its text.
const char zelHLL_FILE_INPUT_ERROR__NULL_PARAMETER[] = "(zelHighLevelListFileInput::Input{...}) passed NULL to the method";
const char zelHLL_FILE_INPUT_ERROR__STRING_BUFFER_OVERFLOW[] = "(zelHighLevelListFileInput::Input{...}) the length of the string to input exceeds the length of the buffer";
const char zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY[] = "(zelHighLevelListFileInput::Input{...}) the file from which to input the string ends unexpectedly";

namespace
{
	// Reads the next quoted value and converts it, freeing the text whether
	// or not the conversion succeeds.
	template <typename Result, typename Conversion>
	Result InputNumber(const zelHighLevelListFileInput& p_input, FILE* p_file, bool p_endOfFileIsUnexpected, Conversion p_conversion)
	{
		// If p_endOfFileIsUnexpected is false and no value is left, value is null. The conversion
		// then throws the null-parameter error of zelString2No, so a missing token never yields a
		// number.
		char* value = p_input.InputString(p_file, p_endOfFileIsUnexpected);
		try
		{
			const Result result = p_conversion(value);
			free(value);
			return result;
		}
		catch (const char*)
		{
			// The text is released before the message propagates, so a rejected value such as
			// "12x" leaks nothing.
			free(value);
			throw;
		}
	}
}

// Everything before the first p_open is skipped. Running out of file here is the only case where
// the flag lets the read end quietly with null.
char* zelHighLevelListFileInput::InputString(FILE* p_file, char p_open, char p_close, bool p_endOfFileIsUnexpected) const
{
	if (p_file == nullptr)
	{
		throw zelHLL_FILE_INPUT_ERROR__NULL_PARAMETER;
	}
	// Characters are compared as bytes, so that a byte 0xFF in the file is
	// never mistaken for the end of it.
	const int open = static_cast<unsigned char>(p_open);
	const int close = static_cast<unsigned char>(p_close);

	int character;
	do
	{
		character = fgetc(p_file);
		if (character == EOF)
		{
			if (p_endOfFileIsUnexpected)
			{
				throw zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY;
			}
			return nullptr;
		}
	}
	while (character != open);

	char buffer[MAX_TOKEN_LENGTH + 1];
	unsigned int length = 0;
	// Once inside the delimiters, the end of file always throws, whatever the flag says. When
	// p_open equals p_close, as in the quote overload, the next quote ends the token, so "" gives
	// an empty string.
	for (;;)
	{
		character = fgetc(p_file);
		if (character == EOF)
		{
			throw zelHLL_FILE_INPUT_ERROR__FILE_ENDS_UNEXPECTEDLY;
		}
		if (character == close)
		{
			break;
		}
		// This test comes after the close test, so a token of exactly 1023 characters fits. Only a
		// 1024th character that is not the close throws.
		if (length == MAX_TOKEN_LENGTH)
		{
			throw zelHLL_FILE_INPUT_ERROR__STRING_BUFFER_OVERFLOW;
		}
		buffer[length++] = static_cast<char>(character);
	}
	// The copy is sized to the token, not to the buffer: 3 bytes for "ab".
	char* value = static_cast<char*>(malloc(length + 1));
	memcpy(value, buffer, length);
	value[length] = '\0';
	return value;
}

char* zelHighLevelListFileInput::InputString(FILE* p_file, bool p_endOfFileIsUnexpected) const
{
	return InputString(p_file, '"', '"', p_endOfFileIsUnexpected);
}

int zelHighLevelListFileInput::InputInt(FILE* p_file, bool p_endOfFileIsUnexpected) const
{
	return InputNumber<int>(*this, p_file, p_endOfFileIsUnexpected,
		[this](const char* p_value) { return String2Int(p_value); });
}

double zelHighLevelListFileInput::InputDouble(FILE* p_file, bool p_endOfFileIsUnexpected) const
{
	return InputNumber<double>(*this, p_file, p_endOfFileIsUnexpected,
		[this](const char* p_value) { return String2Double(p_value); });
}

unsigned int zelHighLevelListFileInput::InputHexInt(FILE* p_file, bool p_endOfFileIsUnexpected) const
{
	return InputNumber<unsigned int>(*this, p_file, p_endOfFileIsUnexpected,
		[this](const char* p_value) { return HexString2Int(p_value); });
}
