// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelHighLevelListDefinition.h"

#include <cstdlib>
#include <cstring>

#include "zelStringConcatenation.h"
#include "zelString2No.h"

// Each error text below is pushed onto the error queue and also thrown as its own address, so a
// catcher can tell the errors apart by pointer and not by content.
const char zelHLLD_ERROR__NULL_HIGH_LEVEL_LIST[] =
	"(zelHighLevelListDefinition::DefineHighLevelList) passed NULL as the high-level list which is to be defined";
const char zelHLLD_ERROR__NULL_DEFINITION_PATH[] =
	"(zelHighLevelListDefinition::DefineHighLevelList) passed NULL as the path to the definition which is to define the high-level list";
const char zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION[] =
	"(zelHighLevelList::DefineHighLevelList) unable to open the definition which is to define the high-level list";
const char zelHLLD_ERROR__UNKNOWN_MEMBER_TYPE[] =
	"(zelHighLevelListDefinition::InputMemberType) unknown member type in the definition of the high-level list";
const char zelHLLD_ERROR__TYPE_MUST_HAVE_SUFFIX[] =
	"(zelHighLevelListDefinition::DefineHighLevelList) a member of that type must have a suffix";
const char zelHLLD_ERROR__TYPE_MUST_NOT_HAVE_SUFFIX[] =
	"(zelHighLevelListDefinition::DefineHighLevelList) a member of that type must not have a suffix";
const char zelHLLD_ERROR__UNKNOWN_STRING_SET_SUFFIX[] =
	"(zelHighLevelListDefinition::InputAcceptableStrings) unknown suffix to the acceptable strings";
const char zelHLLD_ERROR__UNKNOWN_RANGE_TYPE[] =
	"(zelHighLevelListDefinition::InputRangeType) unknown range type";
const char zelHLLD_ERROR__LOWER_RANGE_ALREADY_INPUT[] =
	"(zelHighLevelListDefinition::InputRange) the lower range has already been input";
const char zelHLLD_ERROR__UPPER_RANGE_ALREADY_INPUT[] =
	"(zelHighLevelListDefinition::InputRange) the upper range has already been input";
const char zelHLLD_ERROR__TOO_MANY_RANGES[] =
	"(zelHighLevelListDefinition::InputRange) too many ranges (there should be at most a lower and an upper range)";
const char zelHLLD_ERROR__DOUBLE_RANGE_CANNOT_BE_HEXADECIMAL_NOTATION[] =
	"(zelHighLevelListDefinition::InputRange) the range of a zelHLL_MEMBER_TYPE__DOUBLE-type member cannot be held in hexdecimal notation";
const char zelHLLD_ERROR__UNEXPECTED_END_OF_FILE[] =
	"(zelHighlevelListDefinition::InputString) the definition of the high-level list unexpectedly ends";
const char zelHLLD_ERROR__STRING_BUFFER_LENGTH_EXCEEDED[] =
	"(zelHighLevelListDefinition::InputString) a string in the definition of the high-level list exceeds the length of the string buffer";

namespace
{
	// These are the only delimiters when the word after a string set's ';' is read, so that word
	// runs up to the end of the line.
	const char LINE_BREAKS[] = "\n\r";
	// A token may hold at most 1023 characters: once 1024 are stored, the next pass throws before
	// it reads a delimiter.
	const size_t TOKEN_BUFFER_LENGTH = 1024;
	// A line whose label is exactly this word lists break member labels instead of declaring a
	// member, so no member can be declared under this label.
	const char BREAK_LABEL[] = "break";
	const char IGNORE_CASE_SUFFIX[] = "ignore_case";

	// Ties a type word of the definition to the member flags it stands for.
	struct TypeWord
	{
		const char* m_word;
		zelHLLD_MemberType_struct m_type;
	};

	// Fields are type, bool-string, string-set and scientific-notation, in that order. For example
	// "sci_double" declares a double read in scientific notation, and "string_set" declares a
	// string that must take a list of acceptable strings.
	const TypeWord TYPE_WORDS[] =
	{
		{ "int", { zelHLL_MEMBER_TYPE__INT, 0, 0, 0 } },
		{ "hex_int", { zelHLL_MEMBER_TYPE__HEX_INT, 0, 0, 0 } },
		{ "double", { zelHLL_MEMBER_TYPE__DOUBLE, 0, 0, 0 } },
		{ "sci_double", { zelHLL_MEMBER_TYPE__DOUBLE, 0, 0, 1 } },
		{ "string", { zelHLL_MEMBER_TYPE__STRING, 0, 0, 0 } },
		{ "bool_string", { zelHLL_MEMBER_TYPE__STRING, 1, 0, 0 } },
		{ "string_set", { zelHLL_MEMBER_TYPE__STRING, 0, 1, 0 } }
	};

	struct RangeWord
	{
		const char* m_word;
		zelHLL_MEMBER_RANGE m_kind;
		bool m_hexadecimal;
	};

	// Words are matched whole by strcmp, so ">" never matches ">=" and the order of entries does
	// not matter. The X forms read the bound that follows as hexadecimal.
	const RangeWord RANGE_WORDS[] =
	{
		{ ">=", zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, false },
		{ ">", zelHLL_MEMBER_RANGE__GREATER, false },
		{ "<=", zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, false },
		{ "<", zelHLL_MEMBER_RANGE__LESS, false },
		{ ">=X", zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL, true },
		{ ">X", zelHLL_MEMBER_RANGE__GREATER, true },
		{ "<=X", zelHLL_MEMBER_RANGE__LESS_OR_EQUAL, true },
		{ "<X", zelHLL_MEMBER_RANGE__LESS, true }
	};

	// Any kind that is not a lower kind is taken as an upper bound by the callers.
	bool IsLowerKind(zelHLL_MEMBER_RANGE p_kind)
	{
		return p_kind == zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL || p_kind == zelHLL_MEMBER_RANGE__GREATER;
	}

	bool IsExclusiveKind(zelHLL_MEMBER_RANGE p_kind)
	{
		return p_kind == zelHLL_MEMBER_RANGE__GREATER || p_kind == zelHLL_MEMBER_RANGE__LESS;
	}

	bool IsLineBreak(char p_character)
	{
		return p_character == '\n' || p_character == '\r';
	}

	// A folder opens for reading but fails on the first read; taken for an
	// empty definition it would define nothing and succeed.
	bool CanBeRead(FILE* p_file)
	{
		const int character = fgetc(p_file);
		if (character == EOF)
		{
			// End of file with no read error is an empty file, which still counts as readable.
			return ferror(p_file) == 0;
		}
		// Pushes the character back so that the first label keeps its first character.
		ungetc(character, p_file);
		return true;
	}
}

// The queue may be NULL, in which case errors are only thrown.
zelHighLevelListDefinition::zelHighLevelListDefinition(zelStringQueue* p_errorStrings) :
	m_errorStrings(p_errorStrings)
{
}

// Reads lines of the form label=type, with an optional ';' suffix, and declares each member on the
// list in file order. On the first error, every member declared so far stays on the list, the
// error is pushed again with the path, and the same pointer is rethrown.
void zelHighLevelListDefinition::DefineHighLevelList(zelHighLevelList* p_list, const char* p_path)
{
	if (p_list == NULL)
	{
		PushErrorString(zelHLLD_ERROR__NULL_HIGH_LEVEL_LIST);
		throw zelHLLD_ERROR__NULL_HIGH_LEVEL_LIST;
	}
	if (p_path == NULL)
	{
		PushErrorString(zelHLLD_ERROR__NULL_DEFINITION_PATH);
		throw zelHLLD_ERROR__NULL_DEFINITION_PATH;
	}
	FILE* file = fopen(p_path, "r");
	// A failed open and a file that fails on its first read both report the same error, and the
	// file is closed before the throw.
	if (file == NULL || !CanBeRead(file))
	{
		if (file != NULL)
		{
			fclose(file);
		}
		PushErrorString(zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION, p_path);
		throw zelHLLD_ERROR__UNABLE_TO_OPEN_DEFINITION;
	}

	char* label = NULL;
	try
	{
		// The definition ends where no further '=' follows.
		while ((label = InputMemberLabel(file)) != NULL)
		{
			// For example "break=a,b\n" sets break members a and b instead of declaring a member
			// called break.
			if (strcmp(label, BREAK_LABEL) == 0)
			{
				InputBreakMemberLabels(file, p_list);
			}
			else
			{
				InputMember(file, p_list, label);
			}
			free(label);
			// The next read may throw before it assigns a new label.
			label = NULL;
		}
	}
	catch (const char* error)
	{
		fclose(file);
		free(label);
		// The error was usually pushed already with its own detail, so the queue gets a second
		// line that names the definition file.
		PushErrorString(error, p_path);
		throw;
	}
	fclose(file);
}

// Collects characters until one of the first p_count delimiters and returns them as a malloc'ed
// string without the delimiter, storing the delimiter in *p_found. For example "int;>=:0" with
// ";\n\r" returns "int" with ';'. An immediate delimiter gives "". memchr over p_count bytes keeps
// the delimiter string's terminating '\0' from matching a zero byte in the file.
char* zelHighLevelListDefinition::InputString(FILE* p_file, const char* p_delimiters, unsigned int p_count, char* p_found, bool p_endOfFileIsUnexpected)
{
	char buffer[TOKEN_BUFFER_LENGTH];
	size_t held = 0;
	for (;;)
	{
		if (held == TOKEN_BUFFER_LENGTH)
		{
			throw zelHLLD_ERROR__STRING_BUFFER_LENGTH_EXCEEDED;
		}
		const int character = fgetc(p_file);
		if (character == EOF)
		{
			// Any partial token is dropped, and *p_found is left unset.
			if (p_endOfFileIsUnexpected)
			{
				throw zelHLLD_ERROR__UNEXPECTED_END_OF_FILE;
			}
			return NULL;
		}
		if (memchr(p_delimiters, character, p_count) != NULL)
		{
			*p_found = static_cast<char>(character);
			char* token = static_cast<char*>(malloc(held + 1));
			memcpy(token, buffer, held);
			token[held] = '\0';
			return token;
		}
		buffer[held++] = static_cast<char>(character);
	}
}

// The label is every character before '=', spaces included. End of file here is the normal end of
// the definition, so this returns NULL and does not throw.
char* zelHighLevelListDefinition::InputMemberLabel(FILE* p_file)
{
	char found;
	return InputString(p_file, "=", 1, &found, false);
}

// Handles three line shapes: a bare type such as "n=int\n", a string set such as
// "s=string_set;a,b;ignore_case\n", and a type with up to two bounds such as "n=int;>=:0;<:10\n".
void zelHighLevelListDefinition::InputMember(FILE* p_file, zelHighLevelList* p_list, const char* p_label)
{
	char found;
	const zelHLLD_MemberType_struct type = InputMemberType(p_file, &found);
	// A line break right after the type word means the line has no suffix.
	if (IsLineBreak(found))
	{
		if (type.m_stringSet)
		{
			PushErrorString(zelHLLD_ERROR__TYPE_MUST_HAVE_SUFFIX, p_label);
			throw zelHLLD_ERROR__TYPE_MUST_HAVE_SUFFIX;
		}
		// The member is declared before its flags are set, since each setter finds it by label.
		p_list->NewMember(p_label, type.m_type);
		if (type.m_scientificNotation)
		{
			p_list->SetDoubleIsInScientificNotation(p_label, true);
		}
		if (type.m_boolString)
		{
			p_list->SetAcceptableStringsForBoolFromString__DisableMinMaxLength(p_label);
		}
		return;
	}

	// hex_int and bool_string take no suffix, so anything after their ';' is refused.
	if (type.m_type == zelHLL_MEMBER_TYPE__HEX_INT || type.m_boolString)
	{
		PushErrorString(zelHLLD_ERROR__TYPE_MUST_NOT_HAVE_SUFFIX, p_label);
		throw zelHLLD_ERROR__TYPE_MUST_NOT_HAVE_SUFFIX;
	}
	if (type.m_stringSet)
	{
		// Declared before its strings are read, so an error in the strings leaves the member
		// declared with no acceptable strings set.
		p_list->NewMember(p_label, zelHLL_MEMBER_TYPE__STRING);
		InputAcceptableStrings(p_file, p_list, p_label);
		return;
	}

	// The ranges come first, so a bad range line declares nothing.
	zelHLLD_MemberRange_struct range;
	InputRange(p_file, type, &range);
	p_list->NewMember(p_label, type.m_type);
	if (type.m_scientificNotation)
	{
		p_list->SetDoubleIsInScientificNotation(p_label, true);
	}
	SetRange(p_list, p_label, type, range);
}

// Reads the type word up to ';' or a line break. End of file throws, because a label and '=' came
// before it. An unknown word is pushed with the word itself as detail.
zelHLLD_MemberType_struct zelHighLevelListDefinition::InputMemberType(FILE* p_file, char* p_found)
{
	char* word = InputString(p_file, ";\n\r", 3, p_found, true);
	for (const TypeWord& typeWord : TYPE_WORDS)
	{
		if (strcmp(word, typeWord.m_word) == 0)
		{
			free(word);
			return typeWord.m_type;
		}
	}
	PushErrorString(zelHLLD_ERROR__UNKNOWN_MEMBER_TYPE, word);
	free(word);
	throw zelHLLD_ERROR__UNKNOWN_MEMBER_TYPE;
}

// The struct is zeroed first, so a bound counts only if its has-flag is set. ">=:1;<=:9\n" ends on
// a line break at the second read and returns. A third bound, as in ">=:1;<=:9;", throws.
void zelHighLevelListDefinition::InputRange(FILE* p_file, const zelHLLD_MemberType_struct& p_type, zelHLLD_MemberRange_struct* p_range)
{
	*p_range = zelHLLD_MemberRange_struct();
	if (IsLineBreak(InputRangeOnce(p_file, p_type, p_range)))
	{
		return;
	}
	if (IsLineBreak(InputRangeOnce(p_file, p_type, p_range)))
	{
		return;
	}
	throw zelHLLD_ERROR__TOO_MANY_RANGES;
}

// Reads one range word, ':' and number; returns the character that ended the number.
char zelHighLevelListDefinition::InputRangeOnce(FILE* p_file, const zelHLLD_MemberType_struct& p_type, zelHLLD_MemberRange_struct* p_range)
{
	bool hexadecimal = false;
	// The range word runs up to ':'.
	const zelHLL_MEMBER_RANGE kind = InputRangeType(p_file, &hexadecimal);
	const bool lower = IsLowerKind(kind);
	if (lower)
	{
		// Checked before the flags are set, so ">=:1;>:2" throws on the second lower bound.
		CheckLowerRangeAlreadyInput(p_range);
		p_range->m_hasLowerBound = 1;
		p_range->m_lowerBoundIsExclusive = IsExclusiveKind(kind);
	}
	else
	{
		CheckUpperRangeAlreadyInput(p_range);
		p_range->m_hasUpperBound = 1;
		p_range->m_upperBoundIsExclusive = IsExclusiveKind(kind);
	}

	char found;
	// The character that ends the number tells InputRange whether another bound follows.
	char* number = InputString(p_file, ";\n\r", 3, &found, true);
	zelString2No converter;
	try
	{
		if (p_type.m_type == zelHLL_MEMBER_TYPE__DOUBLE)
		{
			if (hexadecimal)
			{
				// Thrown only after the number is read, so the catch below still frees it.
				throw zelHLLD_ERROR__DOUBLE_RANGE_CANNOT_BE_HEXADECIMAL_NOTATION;
			}
			const double bound = p_type.m_scientificNotation ? converter.SciString2Double(number) : converter.String2Double(number);
			(lower ? p_range->m_doubleLowerBound : p_range->m_doubleUpperBound) = bound;
		}
		else
		{
			// String members also take their bounds here, as int lengths.
			const int bound = hexadecimal ? static_cast<int>(converter.HexString2Int(number)) : converter.String2Int(number);
			(lower ? p_range->m_intLowerBound : p_range->m_intUpperBound) = bound;
		}
	}
	catch (const char* error)
	{
		// The offending number text is pushed as detail before the error goes up to
		// DefineHighLevelList.
		PushErrorString(error, number);
		free(number);
		throw;
	}
	free(number);
	return found;
}

zelHLL_MEMBER_RANGE zelHighLevelListDefinition::InputRangeType(FILE* p_file, bool* p_hexadecimal)
{
	char found;
	// Spaces around the word stop it from matching any entry.
	char* word = InputString(p_file, ":", 1, &found, true);
	for (const RangeWord& rangeWord : RANGE_WORDS)
	{
		if (strcmp(word, rangeWord.m_word) == 0)
		{
			free(word);
			*p_hexadecimal = rangeWord.m_hexadecimal;
			return rangeWord.m_kind;
		}
	}
	PushErrorString(zelHLLD_ERROR__UNKNOWN_RANGE_TYPE, word);
	free(word);
	throw zelHLLD_ERROR__UNKNOWN_RANGE_TYPE;
}

void zelHighLevelListDefinition::CheckLowerRangeAlreadyInput(const zelHLLD_MemberRange_struct* p_range)
{
	if (p_range->m_hasLowerBound)
	{
		PushErrorString(zelHLLD_ERROR__LOWER_RANGE_ALREADY_INPUT);
		throw zelHLLD_ERROR__LOWER_RANGE_ALREADY_INPUT;
	}
}

void zelHighLevelListDefinition::CheckUpperRangeAlreadyInput(const zelHLLD_MemberRange_struct* p_range)
{
	if (p_range->m_hasUpperBound)
	{
		PushErrorString(zelHLLD_ERROR__UPPER_RANGE_ALREADY_INPUT);
		throw zelHLLD_ERROR__UPPER_RANGE_ALREADY_INPUT;
	}
}

// Reads a comma-separated list up to ';' or a line break. Empty entries such as the middle of
// "a,,b" are pushed as "". After ';' only "ignore_case" followed by a line break is accepted.
void zelHighLevelListDefinition::InputAcceptableStrings(FILE* p_file, zelHighLevelList* p_list, const char* p_label)
{
	zelStringQueue strings;
	char found;
	do
	{
		char* string = InputString(p_file, ",;\n\r", 4, &found, true);
		strings.Push(string);
		free(string);
	}
	while (found == ',');

	// Set explicitly either way, so the case rule always follows the line.
	bool ignoreCase = false;
	if (found == ';')
	{
		char* word = InputString(p_file, LINE_BREAKS, 2, &found, true);
		if (strcmp(word, IGNORE_CASE_SUFFIX) != 0)
		{
			PushErrorString(zelHLLD_ERROR__UNKNOWN_STRING_SET_SUFFIX, word);
			free(word);
			throw zelHLLD_ERROR__UNKNOWN_STRING_SET_SUFFIX;
		}
		free(word);
		ignoreCase = true;
	}
	p_list->SetAcceptableStrings__DisableMinMaxLength(p_label, &strings);
	p_list->SetIgnoreCaseOfAcceptableStrings(p_label, ignoreCase);
}

// Reads "a,b,c" up to a line break. ';' is not a delimiter here, so it becomes part of a label.
void zelHighLevelListDefinition::InputBreakMemberLabels(FILE* p_file, zelHighLevelList* p_list)
{
	zelStringQueue labels;
	char found;
	do
	{
		char* label = InputString(p_file, ",\n\r", 3, &found, true);
		labels.Push(label);
		free(label);
	}
	while (found == ',');
	p_list->NewBreakMembers(&labels);
}

void zelHighLevelListDefinition::SetRange(zelHighLevelList* p_list, const char* p_label, const zelHLLD_MemberType_struct& p_type, const zelHLLD_MemberRange_struct& p_range)
{
	// Turns the stored exclusive flags back into range kinds; each bound is then set separately.
	const zelHLL_MEMBER_RANGE lowerKind = p_range.m_lowerBoundIsExclusive ? zelHLL_MEMBER_RANGE__GREATER : zelHLL_MEMBER_RANGE__GREATER_OR_EQUAL;
	const zelHLL_MEMBER_RANGE upperKind = p_range.m_upperBoundIsExclusive ? zelHLL_MEMBER_RANGE__LESS : zelHLL_MEMBER_RANGE__LESS_OR_EQUAL;
	switch (p_type.m_type)
	{
	case zelHLL_MEMBER_TYPE__INT:
		if (p_range.m_hasLowerBound)
		{
			p_list->SetIntMemberRange(p_label, lowerKind, p_range.m_intLowerBound);
		}
		if (p_range.m_hasUpperBound)
		{
			p_list->SetIntMemberRange(p_label, upperKind, p_range.m_intUpperBound);
		}
		break;
	case zelHLL_MEMBER_TYPE__DOUBLE:
		if (p_range.m_hasLowerBound)
		{
			p_list->SetDoubleMemberRange(p_label, lowerKind, p_range.m_doubleLowerBound);
		}
		if (p_range.m_hasUpperBound)
		{
			p_list->SetDoubleMemberRange(p_label, upperKind, p_range.m_doubleUpperBound);
		}
		break;
	case zelHLL_MEMBER_TYPE__STRING:
		SetLengths(p_list, p_label, p_range);
		break;
	// hex_int lines with a suffix were refused in InputMember, so no bounds reach this case.
	case zelHLL_MEMBER_TYPE__HEX_INT:
		break;
	}
}

// String bounds are lengths. Worked out in 64 bits so that an exclusive bound
// at the edge of int cannot overflow; a length cannot be negative.
void zelHighLevelListDefinition::SetLengths(zelHighLevelList* p_list, const char* p_label, const zelHLLD_MemberRange_struct& p_range)
{
	// For example ">:3" gives a minimum of 4, ">=:-5" clamps to 0, and ">:2147483647" gives
	// 2147483648, which still fits unsigned int.
	if (p_range.m_hasLowerBound)
	{
		long long minimum = static_cast<long long>(p_range.m_intLowerBound) + (p_range.m_lowerBoundIsExclusive ? 1 : 0);
		if (minimum < 0)
		{
			minimum = 0;
		}
		p_list->SetStringMemberLength__DisableAcceptableStrings(p_label, zelHLL_MEMBER_LENGTH__MINIMUM, static_cast<unsigned int>(minimum));
	}
	if (p_range.m_hasUpperBound)
	{
		// "<:5" gives a maximum of 4, while "<:0" gives -1 and throws below.
		const long long maximum = static_cast<long long>(p_range.m_intUpperBound) - (p_range.m_upperBoundIsExclusive ? 1 : 0);
		if (maximum < 0)
		{
			// No string is that short: refuse rather than wrap round to no limit.
			const char* const error = zelHLL_ERROR__IMPOSSIBLE_RANGE_OF_LENGTHS;
			PushErrorString(error, p_label);
			throw error;
		}
		p_list->SetStringMemberLength__DisableAcceptableStrings(p_label, zelHLL_MEMBER_LENGTH__MAXIMUM, static_cast<unsigned int>(maximum));
	}
}

// With no queue, pushing is a no-op.
void zelHighLevelListDefinition::PushErrorString(const char* p_error)
{
	if (m_errorStrings != NULL)
	{
		m_errorStrings->Push(p_error);
	}
}

void zelHighLevelListDefinition::PushErrorString(const char* p_error, const char* p_detail)
{
	if (m_errorStrings == NULL)
	{
		return;
	}
	// Builds a line such as: error ("detail"). The malloc'ed result is freed once it has been
	// pushed.
	char* line = zelStringConcatenation::ConcatenateStrings(p_error, " (\"", p_detail, "\")", NULL);
	m_errorStrings->Push(line);
	free(line);
}
