// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PLATFORM_H
#define BRINDLE_PLATFORM_H

#include <string>

// The reverse-domain identifier of the application; it names the
// preferences and highscores files.
extern const char brindleAPPLICATION_IDENTIFIER[];
// The game's own folder inside the user's configuration folder.
extern const char brindlePREFERENCES_FOLDER_NAME[];
// Where an installed tree keeps the data, relative to the program's folder:
// ../share/games/brindle from bin/ or from Debian's games/.
extern const char brindleINSTALLED_RESOURCES_FOLDER[];
// Longest folder path the game works with, terminating NUL included.
const unsigned int brindleMAXIMUM_PATH_LENGTH = 1024;

extern const char brindlePLATFORM_ERROR__NO_PREFERENCES_FOLDER[];
extern const char brindlePLATFORM_ERROR__PREFERENCES_PATH_TOO_LONG[];
extern const char brindlePLATFORM_ERROR__UNABLE_TO_MAKE_PREFERENCES_FOLDER[];
extern const char brindlePLATFORM_ERROR__UNABLE_TO_ENTER_PREFERENCES_FOLDER[];
extern const char brindlePLATFORM_ERROR__PROGRAM_FOLDER_NOT_FOUND[];
extern const char brindlePLATFORM_ERROR__RESOURCES_PATH_TOO_LONG[];
extern const char brindlePLATFORM_ERROR__RESOURCES_FOLDER_NOT_FOUND[];
extern const char brindlePLATFORM_ERROR__NO_GRAPHICAL_DISPLAY[];

// Makes $XDG_CONFIG_HOME/brindle (else ~/.config/brindle) the working
// directory, creating the folders that are missing. A failure records a line
// on the game-wide error-string queue and throws its message.
void ChangeToPreferencesFolder();

// Makes the game's data folder the working directory: "data" beside the
// program in the build tree, brindleINSTALLED_RESOURCES_FOLDER in an installed
// tree; the first of them that holds "game.txt". A failure records a line on
// the game-wide error-string queue and throws its message.
void ChangeToResourcesFolder();
// The same for a program in p_programFolder (ending in '/').
void ChangeToResourcesFolderOf(const std::string& p_programFolder);

// Asks SDL for its X11 driver, unless the player named a driver in
// SDL_VIDEODRIVER. Left to choose, SDL falls through from a display that
// cannot be opened to a text-mode driver, which takes over the terminal and
// then fails for want of OpenGL.
void ChooseVideoDriver();

// What the player is told when SDL's video cannot start: "cannot open
// display :NN" when the X11 driver could not open the display that DISPLAY
// names, else SDL's own reason, p_sdlError.
std::string VideoFailure(const char* p_sdlError);

// Throws brindlePLATFORM_ERROR__NO_GRAPHICAL_DISPLAY, recording nothing (it
// is the one line the player needs), when neither an X11 nor a Wayland
// display is named. Without one SDL would fall back to a text-mode driver
// that takes over the terminal before it fails.
void RequireGraphicalDisplay();

#endif
