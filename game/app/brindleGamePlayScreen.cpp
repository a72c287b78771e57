// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen of brindleGame: one game, from a fresh playfield to its
// result, with the pause dialog over it and name entry after a highscore.
#include "brindleGame.h"

#include "brindle2Cursor.h"
#include "brindle2Difficulty.h"
#include "brindle2Eliminations.h"
#include "brindle2Gamepads.h"
#include "brindle2HighscoreNotification.h"
#include "brindle2Highscores.h"
#include "brindle2Music.h"
#include "brindle2PauseDialog.h"
#include "brindle2Preferences.h"
#include "brindlePlatform.h"
#include "brindlePlayer.h"
#include "brindlePlayerPieceGenerator.h"
#include "brindlePlayerStatus.h"
#include "brindlePlayfield.h"
#include "tallowSpinningString.h"

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>

namespace
{
	// The circling text shown by Pause, and by GameOver when a game ends.
	const char PAUSED_TEXT[] = "Paused... ";
	const char GAME_OVER_TEXT[] = "Game Over... ";
}

// A fresh game, run by PlayGame's frame loop. The result is the code that ended it: SCREEN_TITLE
// after the countdown, SCREEN_HIGHSCORES after name entry, SCREEN_QUIT, or the code of a pause
// dialog button.
int brindleGame::PlayScreen()
{
	StartGame();
	return PlayGame();
}

int brindleGame::ResumeScreen()
{
	ResumeGame();
	return PlayGame();
}

// Each frame does the same things in order: count down, take events, take quit signals, check
// focus once, start the fade-out once a result is set, update, render, and measure the frame. The
// first frame runs with 0 ms elapsed, and the loop ends only when the fade-out has finished.
int brindleGame::PlayGame()
{
	Uint32 elapsed = 0;
	while (m_fadeState != brindleFADE_STATE__FINISHED)
	{
		// This uses the previous frame's elapsed time, so a result set here is seen by this
		// frame's fade-out check.
		CountDown(elapsed);
		SDL_Event event;
		while (PollEvent(event))
		{
			// Every event reaches the gamepads, even one that the screen then drops because
			// TakesInput refuses it.
			const unsigned int pad = m_gamepads->Read(event);
			if (!TakesInput(m_play.result))
				continue;
			HandlePlayEvent(event);
			PlayPad(pad);
		}
		TakeQuitSignal(m_play.result);
		PauseIfAwayWhenShown();
		// The fade-out starts only once. After that the fade state is FADING_OUT, then FINISHED,
		// so this branch is skipped.
		if (m_play.result != SCREEN_NONE && m_fadeState != brindleFADE_STATE__FADING_OUT)
		{
			// However the game is closed (Command+Q, the window, the pause
			// dialog, a quit signal): at once, in case the desktop does not
			// wait for the fade.
			if (m_play.result == SCREEN_QUIT && !m_play.gameOver)
				SaveGame();
			m_music->FadeOut();
			FadeOut();
		}
		// This is called every frame, but UpdateGame moves the game only while it is shown and not
		// frozen.
		UpdateGame(elapsed);
		RenderPlay(elapsed);
		// The time is measured after rendering and fed to the next frame. m_ticks was set by
		// ShowGame, so loading time is not counted.
		elapsed = Elapsed(m_ticks);
	}
	// A dialog may still hold the paw when the game ends (paused, or entering a name), so it is
	// released before the next screen.
	m_cursor->Unembed();
	return m_play.result;
}

// PrepareGame runs first: it resets the flags and zeroes the record, so start_level must be set
// after it.
void brindleGame::StartGame()
{
	PrepareGame();
	// The level chosen on the title screen, also for a game started from the
	// highscore table, which the last game left at the level it reached.
	m_difficulty->SetLevel(m_startingLevel);
	m_playerStatus->Reset();
	m_playfield->Reset();
	m_player->Reset();
	// The level is read back from the difficulty, not from m_startingLevel, so the record holds
	// the level that was actually set.
	m_play.record.start_level = m_difficulty->Level();
	ShowGame();
}

// The game exactly as it was, paused, so that the player has a moment to look.
void brindleGame::ResumeGame()
{
	// PrepareGame removes the saved file and clears m_gameSaved, but m_savedGame still holds the
	// game read earlier, and that is what is restored below.
	PrepareGame();
	const brindle2SavedGame_struct& game = m_savedGame;
	m_difficulty->SetLevel(game.level);
	if (!m_difficulty->IsMaxLevel())
		m_difficulty->KittensToNextLevel(game.kittensToNextLevel);
	m_playerStatus->Totals(game.bestRescue, game.rescued, game.ice, game.frozenKittens, game.lines);
	// The playfield is emptied first so that only the saved cells are occupied.
	m_playfield->Clear();
	for (const brindle2SavedCell_struct& cell : game.cells)
		m_playfield->Attach(cell.x, cell.y, cell.type);
	m_player->Piece(game.piece);
	m_pieceGenerator->ReadyPiece(game.nextPiece);
	m_pieceGenerator->Deal(game.deal);
	// The highscore table counts it as the game it was.
	m_play.record.start_level = game.startLevel;
	// ShowGame comes before Pause, so the game fades in already paused. PauseIfAwayWhenShown then
	// sees a frozen game and does not pause it again.
	ShowGame();
	Pause();
}

void brindleGame::PrepareGame()
{
	m_play.paused = false;
	m_play.resuming = false;
	m_play.gameOver = false;
	m_play.highscore = false;
	// The countdown comes from the game definition's delay, in milliseconds.
	m_play.countdown = m_delay;
	m_play.focusChecked = false;
	m_play.result = SCREEN_NONE;
	m_eliminations->Clear();
	// The whole record starts at zero. GameOver fills the scores, and SubmitHighscore fills the
	// name.
	memset(&m_play.record, 0, sizeof(m_play.record));
	// A game is never resumed twice, nor once another has started.
	ForgetSavedGame();
}

void brindleGame::ShowGame()
{
	// The clock restarts here, so the first measured frame begins at the start of the fade-in.
	m_ticks = SDL_GetTicks();
	m_music->FadeIn();
	FadeIn();
	PlaceCursorAtPointer();
}

void brindleGame::SaveGame()
{
	// The playfield settles and the status counts the resolution before anything is read, so the
	// saved cells and totals already show the finished resolution.
	m_playfield->Settle();
	m_playerStatus->CountResolution();
	brindle2SavedGame_struct game;
	game.startLevel = m_play.record.start_level;
	game.level = m_difficulty->Level();
	game.kittensToNextLevel = m_difficulty->KittensToNextLevel();
	game.bestRescue = m_playerStatus->BestRescue();
	game.rescued = m_playerStatus->Rescued();
	game.ice = m_playerStatus->Ice();
	game.frozenKittens = m_playerStatus->FrozenKittens();
	game.lines = m_playerStatus->Lines();
	game.piece = m_player->Piece();
	game.nextPiece = m_pieceGenerator->ReadyPiece();
	game.deal = m_pieceGenerator->Deal();
	// Cells are scanned row by row from y = 0, with x inner. Only occupied cells are written, with
	// their block type.
	for (unsigned char y = 0; y < m_playfield->Height(); ++y)
		for (unsigned char x = 0; x < m_playfield->Width(); ++x)
			if (m_playfield->Occupied(x, y))
				game.cells.push_back({ x, y, m_playfield->BlockType(x, y) });
	if (EnterPreferencesFolder())
		SavedGame().Write(game);
	// The working folder goes back to the resources folder whether or not the preferences folder
	// could be entered.
	ChangeToResourcesFolder();
}

void brindleGame::ReadSavedGame()
{
	if (EnterPreferencesFolder())
		m_gameSaved = SavedGame().Read(m_savedGame);
	ChangeToResourcesFolder();
}

void brindleGame::ForgetSavedGame()
{
	// When nothing is saved, no folder is entered and no file is touched.
	if (!m_gameSaved)
		return;
	m_gameSaved = false;
	if (EnterPreferencesFolder())
		SavedGame().Remove();
	ChangeToResourcesFolder();
}

brindle2SavedGame brindleGame::SavedGame() const
{
	// A new reader/writer is built on each call, from the current difficulty, the piece offsets
	// and the playfield's 10 x 12 size.
	return brindle2SavedGame(m_difficulty, m_pieceOffsets, brindlePLAYFIELD_WIDTH, brindlePLAYFIELD_HEIGHT, m_errorStrings);
}

// A const char* thrown by ChangeToPreferencesFolder becomes false. Any other exception passes
// through.
bool brindleGame::EnterPreferencesFolder()
{
	try
	{
		ChangeToPreferencesFolder();
	}
	catch (const char*)
	{
		return false;
	}
	return true;
}

void brindleGame::CountDown(Uint32 p_elapsed)
{
	// The countdown runs only on a finished game without a highscore, while it is fully shown.
	if (m_fadeState != brindleFADE_STATE__SHOWN || !m_play.gameOver || m_play.highscore)
		return;
	m_play.countdown -= (int)p_elapsed;
	// For example, with a 3000 ms delay and 16 ms frames, the result is set after about 188
	// frames. The fade-out then begins, the state leaves SHOWN, and the countdown stops.
	if (m_play.countdown <= 0)
		m_play.result = SCREEN_TITLE;
}

bool brindleGame::Frozen() const
{
	return m_play.paused || m_play.resuming || m_play.gameOver;
}

bool brindleGame::EnteringName() const
{
	return m_play.gameOver && m_play.highscore;
}

// A focus lost while the game faded in arrived when events were not taken:
// once the game shows, a player who has gone elsewhere finds it paused.
void brindleGame::PauseIfAwayWhenShown()
{
	// This runs once per game, on the first frame whose events are taken.
	if (m_play.focusChecked || !TakesInput(m_play.result))
		return;
	m_play.focusChecked = true;
	// A game that is already paused (a resumed one) or already over is left as it is.
	if ((SDL_GetAppState() & SDL_APPINPUTFOCUS) == 0 && !Frozen())
		Pause();
}

void brindleGame::HandlePlayEvent(const SDL_Event& p_event)
{
	switch (p_event.type)
	{
	case SDL_QUIT:
		m_play.result = SCREEN_QUIT;
		break;
	case SDL_KEYDOWN:
		PlayKeyDown(p_event.key.keysym);
		break;
	case SDL_MOUSEMOTION:
		PlayMouseMotion(p_event);
		break;
	case SDL_MOUSEBUTTONDOWN:
		PlayClick(p_event);
		break;
	case SDL_ACTIVEEVENT:
		// Another window took the keyboard, or the game was hidden.
		if (p_event.active.gain == 0 && (p_event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0 && !Frozen())
			Pause();
		break;
	default:
		break;
	}
}

void brindleGame::PlayKeyDown(const SDL_keysym& p_key)
{
	// Not while the bubble opens: keys hammered as the game ended type nothing.
	if (EnteringName() && m_highscoreNotification->IsOpen())
		EditName(p_key);
	const brindlePLAY_KEY key = PlayKey(p_key);
	switch (key)
	{
	case brindlePLAY_KEY__QUIT:
		m_play.result = SCREEN_QUIT;
		break;
	case brindlePLAY_KEY__SWITCH_SOUND_FX:
		SwitchSoundFx();
		break;
	case brindlePLAY_KEY__PAUSE:
		PauseOrResume();
		break;
	case brindlePLAY_KEY__SUBMIT:
		SubmitHighscore(EnteringName());
		break;
	default:
		if (!Frozen())
			MovePiece(key);
		break;
	}
	// The same key then reaches an open pause dialog. Escape in a running game pauses above, then
	// arrives here as BACK, which PauseDialogKey ignores. Space while paused moves nothing because
	// the game is frozen, then presses the highlighted button.
	if (m_play.paused)
		PauseDialogKey(MenuKey(p_key));
}

void brindleGame::PlayPad(unsigned int p_pad)
{
	// Bits are tried from the lowest upward. For example, p_pad = UP|RIGHT = 9 acts on bit 1, then
	// bit 8, and stops at 16 > 9. A bit that sets a result stops the rest.
	for (unsigned int bit = 1; bit <= p_pad && m_play.result == SCREEN_NONE; bit <<= 1)
		if (p_pad & bit)
			PlayPadAction(static_cast<brindlePAD>(bit));
}

void brindleGame::PlayPadAction(brindlePAD p_pad)
{
	if (EnteringName())
	{
		NameEntryPad(p_pad);
		return;
	}
	// While paused, every pad bit except Start and Back goes to the dialog. Start and Back are
	// forced to PAUSE below, which resumes.
	if (m_play.paused && p_pad != brindlePAD__START && p_pad != brindlePAD__BACK)
	{
		PauseDialogKey(MenuKeyOfPad(p_pad));
		return;
	}
	// Start pauses and resumes; the back button resumes too.
	const brindlePLAY_KEY key = m_play.paused ? brindlePLAY_KEY__PAUSE : PlayKeyOfPad(p_pad);
	if (key == brindlePLAY_KEY__PAUSE)
		PauseOrResume();
	else if (!Frozen())
		MovePiece(key);
}

void brindleGame::PauseDialogKey(brindleMENU_KEY p_key)
{
	// Only moves and presses matter in the pause dialog. BACK and the level keys are dropped here.
	switch (p_key)
	{
	case brindleMENU_KEY__UP:
	case brindleMENU_KEY__DOWN:
	case brindleMENU_KEY__PREVIOUS:
	case brindleMENU_KEY__NEXT:
		m_pauseDialog->MoveHighlight(HighlightMove(p_key));
		break;
	case brindleMENU_KEY__PRESS:
		PauseDialogResult(m_pauseDialog->PressHighlighted());
		break;
	default:
		break;
	}
}

void brindleGame::NameEntryPad(brindlePAD p_pad)
{
	switch (p_pad)
	{
	case brindlePAD__UP:
		m_highscoreNotification->TurnCharacter(1);
		break;
	case brindlePAD__DOWN:
		m_highscoreNotification->TurnCharacter(-1);
		break;
	case brindlePAD__RIGHT:
		m_highscoreNotification->AddCharacter();
		break;
	case brindlePAD__LEFT:
	case brindlePAD__BACK:
		// Deleting waits until the bubble is open, as submitting does below.
		if (m_highscoreNotification->IsOpen())
			m_highscoreNotification->DeleteCharacter();
		break;
	case brindlePAD__PRESS:
	case brindlePAD__START:
		SubmitHighscore(m_highscoreNotification->IsOpen());
		break;
	default:
		break;
	}
}

void brindleGame::EditName(const SDL_keysym& p_key)
{
	// Command+Q and Command+S act as everywhere, and type nothing.
	if (CommandHeld(p_key))
		return;
	// Every other key, arrows and Return included, goes to TypeCharacter along with the Shift
	// state.
	if (p_key.sym == SDLK_BACKSPACE || p_key.sym == SDLK_DELETE)
		m_highscoreNotification->DeleteCharacter();
	else
		m_highscoreNotification->TypeCharacter(p_key.sym, ShiftHeld(p_key));
}

void brindleGame::PauseOrResume()
{
	// Ignored while the dialog closes and after the game ends.
	if (m_play.resuming || m_play.gameOver)
		return;
	if (!m_play.paused)
		Pause();
	// Not while the dialog still opens.
	else if (m_pauseDialog->IsOpen())
		Resume();
}

void brindleGame::Pause()
{
	// Pause is also reached from ResumeGame and from a lost focus. It sets paused last, after the
	// dialog has opened and taken the paw.
	SpinText(PAUSED_TEXT, brindleSPINNING_STRING_CENTRE_Y);
	m_pauseDialog->StartHighlight();
	m_pauseDialog->Open();
	m_pauseDialog->EmbedCursorIn(m_cursor);
	m_play.paused = true;
}

void brindleGame::Resume()
{
	m_spinningString->FadeOut();
	m_pauseDialog->Close();
	m_play.paused = false;
	// The game stays frozen while resuming. RenderPlay clears the flag once the dialog reports
	// that it is closed.
	m_play.resuming = true;
}

void brindleGame::GameOver()
{
	// Setting gameOver freezes the game, so UpdateGame stops calling the player and GameOver runs
	// once.
	m_play.gameOver = true;
	if (!m_highscores->IsHighscore(m_playerStatus->Rescued(), m_playerStatus->BestRescue()))
	{
		SpinText(GAME_OVER_TEXT, brindleSPINNING_STRING_CENTRE_Y);
		return;
	}
	m_play.highscore = true;
	// Above name entry, so that the bubble hides none of the letters.
	SpinText(GAME_OVER_TEXT, (short)((m_highscoreNotification->Top() + m_playerStatus->Bottom()) / 2));
	brindle2Highscore_struct& record = m_play.record;
	record.best_kittens = m_playerStatus->BestRescue();
	record.kittens = m_playerStatus->Rescued();
	record.ice = m_playerStatus->Ice();
	record.frozen_kittens = m_playerStatus->FrozenKittens();
	record.lines = m_playerStatus->Lines();
	record.end_level = m_difficulty->Level();
	// The name is still empty. SubmitHighscore copies it in before inserting the record.
	record.in_use = 1;
	m_highscoreNotification->Unhover();
	m_highscoreNotification->ClearName();
	m_highscoreNotification->Open();
	m_highscoreNotification->EmbedCursorIn(m_cursor);
}

void brindleGame::SubmitHighscore(bool p_condition)
{
	// Nothing is entered unless the caller's condition holds and at least one character has been
	// typed.
	if (!p_condition || m_highscoreNotification->NameLength() < 1)
		return;
	char* name = m_highscoreNotification->NameOfPlayer();
	// At most size − 1 characters are copied, and the last byte is set to '\0', so a longer name
	// is cut off.
	strncpy(m_play.record.name, name, sizeof(m_play.record.name) - 1);
	m_play.record.name[sizeof(m_play.record.name) - 1] = '\0';
	// The caller owns the string that NameOfPlayer returns, and frees it once it is copied.
	free(name);
	m_highscores->InsertHighscore(&m_play.record);
	// The result ends the play screen; PlayGame fades it out toward the highscore table.
	m_play.result = SCREEN_HIGHSCORES;
}

void brindleGame::SpinText(const char* p_text, short p_centreY)
{
	// The text is reset and centred before it fades in, so the letters never show at the old
	// text's place.
	m_spinningString->Reset(p_text);
	m_spinningString->CentreLettersOn(brindleSPINNING_STRING_CENTRE_X, p_centreY);
	m_spinningString->FadeIn();
}

void brindleGame::SwitchSoundFx()
{
	if (m_preferences->SoundFxEnabled())
		DisableSoundFx();
	else
		EnableSoundFx();
}

void brindleGame::MovePiece(brindlePLAY_KEY p_key)
{
	switch (p_key)
	{
	case brindlePLAY_KEY__ROTATE_CLOCKWISE:
		m_player->RotateClockwise();
		break;
	case brindlePLAY_KEY__ROTATE_ANTICLOCKWISE:
		m_player->RotateAnticlockwise();
		break;
	case brindlePLAY_KEY__MOVE_LEFT:
		m_player->Move(-1);
		break;
	case brindlePLAY_KEY__MOVE_RIGHT:
		m_player->Move(1);
		break;
	case brindlePLAY_KEY__DROP:
		// Drop(true) is the one-step drop of Down; Space uses HardDrop.
		m_player->Drop(true);
		break;
	case brindlePLAY_KEY__HARD_DROP:
		m_player->HardDrop();
		break;
	default:
		break;
	}
}

void brindleGame::PlayMouseMotion(const SDL_Event& p_event)
{
	short x = 0;
	short y = 0;
	MousePoint(p_event, x, y);
	m_cursor->MoveMouse(x, y);
	// Hover whatever the dialogs do: they answer only while shown.
	m_pauseDialog->MoveMouse(x, y);
	m_highscoreNotification->MoveMouse(x, y);
}

void brindleGame::PlayClick(const SDL_Event& p_event)
{
	short x = 0;
	short y = 0;
	// A press on a bar beside the picture presses nothing.
	if (!MousePoint(p_event, x, y))
		return;
	m_cursor->MoveMouse(x, y);
	if (m_play.paused)
		PauseDialogResult(m_pauseDialog->ClickMouse(x, y));
	if (EnteringName())
		SubmitHighscore(m_highscoreNotification->ClickMouse(x, y));
}

void brindleGame::PauseDialogResult(int p_code)
{
	if (p_code == SCREEN_PLAY)
		Resume();
	else
		m_play.result = p_code;
}

void brindleGame::UpdateGame(Uint32 p_elapsed)
{
	if (m_fadeState == brindleFADE_STATE__SHOWN && !Frozen())
	{
		m_playfield->Update(p_elapsed);
		m_playerStatus->Update(p_elapsed);
		// The piece waits while the playfield is busy with its animations. A game can end only
		// between those animations.
		if (!m_playfield->Busy())
		{
			m_player->Update(p_elapsed);
			if (m_player->IsGameOver())
				GameOver();
		}
	}
	// The circling text keeps moving while the game is frozen, including during the fade-out after
	// a game over.
	if (Frozen())
		m_spinningString->Update(p_elapsed);
}

void brindleGame::RenderPlay(Uint32 p_elapsed)
{
	// Layers are drawn back to front: scenery, the piece's shadow, the playfield, the piece, the
	// next piece, the status, and then the overlays, with the paw last.
	glClear(GL_COLOR_BUFFER_BIT);
	RenderScenery(p_elapsed);
	m_player->RenderShadow();
	// The playfield's animations stand still under the overlays.
	m_playfield->Render(Frozen() ? 0 : p_elapsed);
	m_player->Render();
	m_pieceGenerator->Render(p_elapsed);
	m_playerStatus->Render();
	if (m_play.paused || m_play.resuming)
	{
		m_spinningString->Render();
		m_pauseDialog->Render(p_elapsed);
		m_cursor->Render();
		// Resuming ends here, on the first frame that finds the dialog closed. From the next frame
		// on, the game runs and the paw is free.
		if (m_play.resuming && m_pauseDialog->IsClosed())
		{
			m_play.resuming = false;
			m_cursor->Unembed();
		}
	}
	if (m_play.gameOver)
	{
		m_spinningString->Render();
		// Without a highscore only the text shows, until the countdown ends the game.
		if (m_play.highscore)
		{
			m_highscoreNotification->Render(p_elapsed);
			m_cursor->Render();
		}
	}
	EndFrame(p_elapsed);
}
