// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_QUIT_SIGNALS_H
#define BRINDLE_QUIT_SIGNALS_H

// The signals by which the system asks the game to end: SIGTERM, SIGINT
// (Ctrl+C in its terminal) and SIGHUP (its terminal closed, or the desktop
// session ending). The first one is only noted, and the screen that shows
// then quits as Command+Q would, so that the preferences and the highscores
// are saved; a second one ends the process at once, as it would have
// without the game, for a player who does not want to wait.
//
// Installed before SDL starts, which then leaves these signals to the game.
// A signal that the game was started with ignored (nohup) stays ignored.
void InstallQuitSignals();
bool QuitSignalled();

#endif
