// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRELOADED_LIBRARY_H
#define PRELOADED_LIBRARY_H

// What the libraries that tests put between the game and the libraries it
// calls (LD_PRELOAD) share: the definition they stand in front of, and a log
// file named by an environment variable.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

template <typename Function> Function Next(const char* p_name)
{
	return reinterpret_cast<Function>(dlsym(RTLD_NEXT, p_name));
}

// Appends to the file that p_variable names; nothing while it names none.
inline void LogTo(const char* p_variable, const char* p_format, ...) __attribute__((format(printf, 2, 3)));
inline void LogTo(const char* p_variable, const char* p_format, ...)
{
	const char* path = getenv(p_variable);
	if (path == NULL)
		return;
	FILE* log = fopen(path, "a");
	if (log == NULL)
		return;
	va_list arguments;
	va_start(arguments, p_format);
	vfprintf(log, p_format, arguments);
	va_end(arguments);
	fclose(log);
}

#endif
