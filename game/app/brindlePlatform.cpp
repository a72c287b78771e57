// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindlePlatform.h"

#include "brindle2ErrorStrings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

const char brindleAPPLICATION_IDENTIFIER[] = "org.brindlekittens.brindle";
const char brindlePREFERENCES_FOLDER_NAME[] = "brindle";
// Set by the build from the folders that the program and the data install in.
const char brindleINSTALLED_RESOURCES_FOLDER[] = BRINDLE_DATA_FROM_PROGRAM;

// Each message names, in parentheses, the function that reports it; where a path failed, it is
// passed to Fail beside the message.
const char brindlePLATFORM_ERROR__NO_PREFERENCES_FOLDER[] = "(ChangeToPreferencesFolder) unable to find the preferences folder, as neither XDG_CONFIG_HOME nor HOME names a folder";
const char brindlePLATFORM_ERROR__PREFERENCES_PATH_TOO_LONG[] = "(ChangeToPreferencesFolder) the path of the preferences folder is longer than 1024 bytes";
const char brindlePLATFORM_ERROR__UNABLE_TO_MAKE_PREFERENCES_FOLDER[] = "(ChangeToPreferencesFolder) unable to make the preferences folder";
const char brindlePLATFORM_ERROR__UNABLE_TO_ENTER_PREFERENCES_FOLDER[] = "(ChangeToPreferencesFolder) unable to make the preferences folder the working directory";
const char brindlePLATFORM_ERROR__PROGRAM_FOLDER_NOT_FOUND[] = "(ChangeToResourcesFolder) unable to find the folder of the program";
const char brindlePLATFORM_ERROR__RESOURCES_PATH_TOO_LONG[] = "(ChangeToResourcesFolder) the path of the resources folder is longer than 1024 bytes";
const char brindlePLATFORM_ERROR__RESOURCES_FOLDER_NOT_FOUND[] = "(ChangeToResourcesFolder) unable to find the resources folder of the game beside the program";
const char brindlePLATFORM_ERROR__NO_GRAPHICAL_DISPLAY[] = "(RequireGraphicalDisplay) brindle needs a graphical display, and neither an X11 display (DISPLAY) nor a Wayland display (WAYLAND_DISPLAY) is set";

namespace
{
	// ChooseVideoDriver writes this value only when the variable is unset or empty, and
	// VideoFailure compares against it to tell that X11 was the driver in use.
	const char VIDEO_DRIVER_VARIABLE[] = "SDL_VIDEODRIVER";
	const char X11_DRIVER[] = "x11";

	void Fail(const char* p_message, const std::string& p_path)
	{
		brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), p_message, p_path.c_str());
	}

	// The size plus its terminating NUL must fit brindleMAXIMUM_PATH_LENGTH, so the longest
	// accepted path is 1023 bytes.
	bool FitsInPath(const std::string& p_path)
	{
		return p_path.size() + 1 <= brindleMAXIMUM_PATH_LENGTH;
	}

	// An absolute path taken from the environment, or empty. Relative values
	// are ignored, as the XDG conventions ask.
	std::string AbsoluteFromEnvironment(const char* p_name)
	{
		const char* value = getenv(p_name);
		if (value == NULL || value[0] != '/')
			return std::string();
		return value;
	}

	// Creates every missing folder along the path, like mkdir -p.
	bool MakeFolders(const std::string& p_path)
	{
		// Each '/' after the first byte ends a prefix to create, so "/a/b/c" makes "/a", then
		// "/a/b", then the whole path once find returns npos; searching from 1 skips the root's
		// own slash.
		for (std::string::size_type end = p_path.find('/', 1); ; end = p_path.find('/', end + 1))
		{
			const std::string folder = p_path.substr(0, end);
			// EEXIST is accepted for folders already there; the empty check only matters for an
			// empty path.
			if (!folder.empty() && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
				return false;
			if (end == std::string::npos)
				break;
		}
		// mkdir also reports EEXIST for a file of that name, so the final stat confirms that the
		// whole path is a folder.
		struct stat status;
		return stat(p_path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
	}

	bool IsSetInEnvironment(const char* p_name)
	{
		const char* value = getenv(p_name);
		return value != NULL && value[0] != '\0';
	}

	std::string ProgramFolder()
	{
		char program[brindleMAXIMUM_PATH_LENGTH];
		// readlink writes no NUL and returns the byte count; a result that fills the whole buffer
		// may be cut short, so it is refused along with an error.
		const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
		if (length <= 0 || length >= (ssize_t)sizeof program)
			Fail(brindlePLATFORM_ERROR__PROGRAM_FOLDER_NOT_FOUND, "/proc/self/exe");
		std::string path(program, (std::string::size_type)length);
		// Keeps the trailing slash, so "/usr/games/brindle" gives "/usr/games/", ready for a
		// folder name to be appended directly.
		return path.substr(0, path.rfind('/') + 1);
	}
}

void ChangeToPreferencesFolder()
{
	// XDG_CONFIG_HOME wins when absolute; otherwise HOME is used, and a missing or relative HOME
	// leaves nowhere to keep preferences.
	std::string base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
	if (base.empty())
	{
		const std::string home = AbsoluteFromEnvironment("HOME");
		if (home.empty())
			brindle2ErrorStrings::Fail(brindle2ErrorStrings::ErrorStrings(), brindlePLATFORM_ERROR__NO_PREFERENCES_FOLDER);
		base = home + "/.config";
	}
	const std::string folder = base + "/" + brindlePREFERENCES_FOLDER_NAME;
	if (!FitsInPath(folder))
		Fail(brindlePLATFORM_ERROR__PREFERENCES_PATH_TOO_LONG, folder);
	if (!MakeFolders(folder))
		Fail(brindlePLATFORM_ERROR__UNABLE_TO_MAKE_PREFERENCES_FOLDER, folder);
	if (chdir(folder.c_str()) != 0)
		Fail(brindlePLATFORM_ERROR__UNABLE_TO_ENTER_PREFERENCES_FOLDER, folder);
}

void ChangeToResourcesFolder()
{
	ChangeToResourcesFolderOf(ProgramFolder());
}

void ChangeToResourcesFolderOf(const std::string& p_programFolder)
{
	// The build tree's "data" is tried first, so a program run from its build folder uses its own
	// data even when an installed copy exists.
	const std::string candidates[] = { p_programFolder + "data", p_programFolder + brindleINSTALLED_RESOURCES_FOLDER };
	for (const std::string& candidate : candidates)
	{
		// A path that is too long stops the search at once instead of falling through to the next
		// candidate.
		if (!FitsInPath(candidate))
			Fail(brindlePLATFORM_ERROR__RESOURCES_PATH_TOO_LONG, candidate);
		// Known by the game definition, so that another folder named data is not taken.
		if (access((candidate + "/game.txt").c_str(), R_OK) == 0 && chdir(candidate.c_str()) == 0)
			return;
	}
	Fail(brindlePLATFORM_ERROR__RESOURCES_FOLDER_NOT_FOUND, p_programFolder);
}

void ChooseVideoDriver()
{
	// An empty SDL_VIDEODRIVER counts as unset and is overwritten with x11.
	if (!IsSetInEnvironment(VIDEO_DRIVER_VARIABLE))
		setenv(VIDEO_DRIVER_VARIABLE, X11_DRIVER, 1);
}

std::string VideoFailure(const char* p_sdlError)
{
	const char* driver = getenv(VIDEO_DRIVER_VARIABLE);
	// Only when x11 is the driver and DISPLAY is named does the message name that display;
	// otherwise SDL's text is passed on, and a NULL one becomes an empty string.
	if (driver != NULL && strcmp(driver, X11_DRIVER) == 0 && IsSetInEnvironment("DISPLAY"))
		return std::string("cannot open display ") + getenv("DISPLAY");
	return p_sdlError != NULL ? p_sdlError : "";
}

void RequireGraphicalDisplay()
{
	// Either variable, if non-empty, is enough; whether the display can actually be opened is left
	// to SDL.
	if (!IsSetInEnvironment("DISPLAY") && !IsSetInEnvironment("WAYLAND_DISPLAY"))
		throw brindlePLATFORM_ERROR__NO_GRAPHICAL_DISPLAY;
}
