// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_TERMINAL_TEXT_H
#define BRINDLE_TERMINAL_TEXT_H

#include <string>

// A line as it may be shown on the player's terminal. Recorded lines carry
// bytes from data files (paths, labels, values), and a terminal acts on some
// bytes instead of showing them: an escape sequence could retitle or clear
// it. So every byte that a terminal may act on, or that is not text, is
// shown as "\xNN" (two upper-case hexadecimal digits) instead:
// - control bytes, 0x00 to 0x1F and 0x7F;
// - the C1 control characters U+0080 to U+009F, which some terminals obey
//   in UTF-8 as well (both bytes of each);
// - every byte that is not part of valid UTF-8 (a stray continuation byte,
//   a sequence cut short, an overlong form, a surrogate, beyond U+10FFFF).
// Everything else, other characters in UTF-8 included, stays as it is.
std::string TerminalText(const std::string& p_line);

#endif
