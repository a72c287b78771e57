// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_GAME_H
#define BRINDLE_GAME_H

#include "brindle2Highscores.h"
#include "brindle2PieceOffsets.h"
#include "brindle2SavedGame.h"
#include "brindleKeys.h"
#include "brindlePlayfield.h"

#include <SDL/SDL.h>

class zelStringQueue;
class zelplayBackground;
class zelplaySprite;
class zelplayTiledBackground;
class brindle2Cursor;
class brindle2Difficulty;
class brindle2Display;
class brindle2Eliminations;
class brindle2Gamepads;
class brindle2HighscoreNotification;
class brindle2Highscores;
class brindle2HowToPlay;
class brindle2Music;
class brindle2PauseDialog;
class brindle2Preferences;
class brindle2Scenery;
class brindle2Snowflakes;
class brindlePlayer;
class brindlePlayerPieceGenerator;
class brindlePlayerStatus;
class brindle2TitleDialog;
class tallowSpinningString;

extern const char brindleGAME_ERROR__UNABLE_TO_OPEN_GAME_DEFINITION[];
extern const char brindleGAME_ERROR__INCOMPLETE_GAME_DEFINITION[];
// Recorded, with SDL's reason, when the game starts without an audio device.
extern const char brindleGAME_ERROR__WITHOUT_SOUND[];
// Recorded, with the file's name, when the window's icon cannot be loaded.
extern const char brindleGAME_ERROR__WITHOUT_WINDOW_ICON[];

extern const char brindleGAME_DEFINITION_MEMBER__OPACITY[];
extern const char brindleGAME_DEFINITION_MEMBER__STIPPLE[];
extern const char brindleGAME_DEFINITION_MEMBER__STIPPLE_REPEAT[];
extern const char brindleGAME_DEFINITION_MEMBER__WIDTH[];
extern const char brindleGAME_DEFINITION_MEMBER__DELAY[];

extern const char brindleGAME_DEFINITION_FILE[];
extern const char brindleGAME_CAPTION[];
// The window's icon, in the resources folder: the application icon at 32 pixels.
extern const char brindleGAME_WINDOW_ICON[];

// The codes shared by the screens and the messages of every button.
enum brindleSCREEN
{
	SCREEN_PLAY = 0,
	SCREEN_HOW_TO_PLAY = 1,
	SCREEN_TITLE = 2,
	SCREEN_HIGHSCORES = 3,
	SCREEN_QUIT = 4,
	// The title's Resume: the game saved when the game last closed.
	SCREEN_RESUME = 5,
	SCREEN_ENABLE_FULLSCREEN = 7,
	SCREEN_DISABLE_FULLSCREEN = 8,
	SCREEN_ENABLE_MUSIC = 9,
	SCREEN_DISABLE_MUSIC = 10,
	SCREEN_ENABLE_SOUND_FX = 11,
	SCREEN_DISABLE_SOUND_FX = 12,
	SCREEN_INCREASE_LEVEL = 13,
	SCREEN_DECREASE_LEVEL = 14,
	SCREEN_YES = 15,
	SCREEN_NO = 16,
	SCREEN_NONE = 17
};

enum brindleFADE_STATE
{
	brindleFADE_STATE__FINISHED = 0,
	brindleFADE_STATE__FADING_IN = 1,
	brindleFADE_STATE__SHOWN = 2,
	brindleFADE_STATE__FADING_OUT = 3
};

const int brindleSCREEN_WIDTH = 640;
const int brindleSCREEN_HEIGHT = 480;
// The playfield: 10 x 12 cells at (200, 0).
const int brindlePLAYFIELD_WIDTH = 10;
const int brindlePLAYFIELD_HEIGHT = 12;
const int brindlePLAYFIELD_BOTTOM_LEFT_X = 200;
const int brindlePLAYFIELD_BOTTOM_LEFT_Y = 0;
// The playfield column's edges: the snowflakes' box and the border lines.
const int brindlePLAYFIELD_LEFT = brindlePLAYFIELD_BOTTOM_LEFT_X;
const int brindlePLAYFIELD_RIGHT = brindlePLAYFIELD_BOTTOM_LEFT_X + brindlePLAYFIELD_WIDTH * brindlePLAYFIELD_CELL_SIZE;
// The status panel stands above the playfield, clear of a new piece gliding
// in from above the top row.
const short brindlePLAYER_STATUS_X = 212;
const short brindlePLAYER_STATUS_ABOVE_PLAYFIELD = 112;
// The pause dialog and the highscore notification stand over the playfield.
const int brindleDIALOG_BOTTOM_LEFT_X = 212;
const int brindleDIALOG_BOTTOM_LEFT_Y = 36;
// The longest name in the highscore table.
const unsigned char brindleMAXIMUM_NAME_LENGTH = 16;
// Where the letters of "Paused... " and "Game Over... " circle: the middle of
// the playfield column, above the pause dialog. Over name entry the circle
// rises into the room between the notification and the status panel.
const short brindleSPINNING_STRING_CENTRE_X = 320;
const short brindleSPINNING_STRING_CENTRE_Y = 192;

// One game on the play screen, from its start to its result.
struct brindlePlay_struct
{
	// The pause dialog is open or opening.
	bool paused;
	// The pause dialog is closing; the game stays frozen until it has closed.
	bool resuming;
	bool gameOver;
	// The game earned a place in the table, and the player enters a name.
	bool highscore;
	// Milliseconds a finished game without a highscore stays on screen.
	int countdown;
	// Whether the window's focus was looked at once the game showed.
	bool focusChecked;
	brindle2Highscore_struct record;
	int result;
};

// The game: owns every resource, opens the window and the audio device, and
// runs the screens until the player quits.
class brindleGame
{
public:
	explicit brindleGame(zelStringQueue* p_errorStrings);
	~brindleGame() noexcept(false);

	void Run();

	int TitleScreen();
	int PlayScreen();
	// The play screen with the saved game, paused under the pause dialog.
	int ResumeScreen();
	int HighscoresScreen();
	int HowToPlayScreen();

	// The three turns of a game: the pause dialog opens over it; it ends,
	// opening name entry when it earned a place in the table; the name is
	// entered, when p_condition holds and a name has been typed.
	void Pause();
	void GameOver();
	void SubmitHighscore(bool p_condition);

	void EnableMusic();
	void DisableMusic();
	void EnableSoundFx();
	void DisableSoundFx();

	void FadeIn();
	void FadeOut();
	void RenderFade(Uint32 p_elapsed);
	void RenderScenery(Uint32 p_elapsed);

private:
	brindleGame(const brindleGame&) = delete;
	brindleGame& operator=(const brindleGame&) = delete;

	void ReadGameDefinition();
	void EmptyResources();
	void InitialiseResources();
	void ReleaseResources();
	// Starts SDL's video; a display that cannot be opened is named.
	void StartVideo();
	void OpenWindowAndAudio();
	// Opens the audio device, or records once that the game plays in silence.
	void OpenAudio();
	void SetWindowIcon();
	void CreateResources();
	void SavePreferences();
	void SaveAndDestroyHighscores();
	// The same window and everything in it, full screen or back; the
	// choice is saved at once.
	void SwitchFullscreen(bool p_fullscreen);
	// The title's switch and the saved preference, after either side switched.
	void ShowFullscreen();
	// What the title does with a click's message: the message when it ends
	// the title, else SCREEN_NONE.
	int TitleAction(int p_code);

	// The frame loop every screen but the play screen shares, from the
	// fade-in to the end of the fade-out; returns the screen's result.
	int ScreenLoop(brindleSCREEN p_screen);
	// What each screen does with the mouse and draws in front of the scenery.
	void MouseMotion(brindleSCREEN p_screen, short p_x, short p_y);
	int Click(brindleSCREEN p_screen, short p_x, short p_y);
	// What each screen does with a key of its dialog, or with a pad's: the
	// screen's result, or SCREEN_NONE.
	int MenuKeyDown(brindleSCREEN p_screen, brindleMENU_KEY p_key);
	int PressHighlighted(brindleSCREEN p_screen);
	void RenderScreen(brindleSCREEN p_screen, Uint32 p_elapsed);

	// The play screen, one frame at a time, from a new game or a saved one.
	int PlayGame();
	void StartGame();
	void ResumeGame();
	// What a new game and a resumed one share, before and after setting the objects.
	void PrepareGame();
	void ShowGame();
	// Closing the game during a game that is not over keeps it for the next
	// run, its resolution finished at once.
	void SaveGame();
	// The saved game of the last run, if any; a game once started removes it.
	void ReadSavedGame();
	void ForgetSavedGame();
	brindle2SavedGame SavedGame() const;
	// False when the folder cannot be entered (that is recorded).
	static bool EnterPreferencesFolder();
	// A finished game without a highscore returns to the title after the delay.
	void CountDown(Uint32 p_elapsed);
	void HandlePlayEvent(const SDL_Event& p_event);
	void PlayKeyDown(const SDL_keysym& p_key);
	// What a gamepad did (bits of brindlePAD), one thing at a time.
	void PlayPad(unsigned int p_pad);
	void PlayPadAction(brindlePAD p_pad);
	// The keys of the pause dialog; Escape and the pad's back button, which
	// resume, come through PauseOrResume.
	void PauseDialogKey(brindleMENU_KEY p_key);
	// Name entry with a pad: up and down turn the last character, right adds
	// a place, left and the back button delete one, the press button (or
	// Start) enters the name.
	void NameEntryPad(brindlePAD p_pad);
	// What a button of the pause dialog does: "mPlay" resumes, the others
	// end the game with their code.
	void PauseDialogResult(int p_code);
	// Name entry takes every key first; keys with Command held type nothing.
	void EditName(const SDL_keysym& p_key);
	void PauseOrResume();
	void Resume();
	void MovePiece(brindlePLAY_KEY p_key);
	void PlayMouseMotion(const SDL_Event& p_event);
	void PlayClick(const SDL_Event& p_event);
	void SwitchSoundFx();
	// The playfield, the player and the status run only while the game is
	// shown and neither paused, resuming nor over.
	void UpdateGame(Uint32 p_elapsed);
	void RenderPlay(Uint32 p_elapsed);
	bool Frozen() const;
	bool EnteringName() const;
	void PauseIfAwayWhenShown();
	// The spinning string shows p_text, its letters circling the middle of
	// the playfield column at the height p_centreY.
	void SpinText(const char* p_text, short p_centreY);
	void EndFrame(Uint32 p_elapsed);

	// The next event that concerns the screens; the window's own go to the display.
	bool PollEvent(SDL_Event& p_event);
	// The event handling that every screen shares: quitting.
	void HandleCommonEvent(const SDL_Event& p_event, int& p_result) const;
	// The mouse in the game's coordinates (origin at the bottom left) for a
	// motion or a button press; false for other events and a press beside
	// the picture.
	bool MousePoint(const SDL_Event& p_event, short& p_x, short& p_y) const;
	// The paw follows the mouse.
	void MoveCursor(const SDL_Event& p_event);
	// Where the pointer already is when a screen starts, before it moves.
	void PlaceCursorAtPointer();
	bool TakesInput(int p_result) const;
	// A quit signal (brindleQuitSignals.h) ends the screen as Command+Q does;
	// one that comes during a fade waits for the next screen to show, where
	// a key would be lost.
	void TakeQuitSignal(int& p_result) const;
	// Milliseconds since p_ticks, which becomes now.
	static Uint32 Elapsed(Uint32& p_ticks);

	unsigned char m_startingLevel;
	brindle2Preferences* m_preferences;
	brindle2Display* m_display;
	zelplayTiledBackground* m_font;
	zelplaySprite* m_bigKittenSprite;
	zelplaySprite* m_bigKittenShadowSprite;
	zelplayBackground* m_background;
	brindle2Snowflakes* m_snowflakes;
	brindle2Cursor* m_cursor;
	brindle2Difficulty* m_difficulty;
	brindle2PauseDialog* m_pauseDialog;
	brindle2HighscoreNotification* m_highscoreNotification;
	tallowSpinningString* m_spinningString;
	brindle2Eliminations* m_eliminations;
	zelplayTiledBackground* m_playfieldTiles;
	brindlePlayfield* m_playfield;
	brindle2PieceOffsets* m_pieceOffsets[brindleNO_OF_PIECE_TYPES];
	brindlePlayerPieceGenerator* m_pieceGenerator;
	brindlePlayer* m_player;
	brindlePlayerStatus* m_playerStatus;
	brindle2Music* m_music;
	brindle2TitleDialog* m_titleDialog;
	brindle2Highscores* m_highscores;
	brindle2HowToPlay* m_howToPlay;
	brindle2Gamepads* m_gamepads;
	brindle2Scenery* m_scenery;
	int m_fadeState;
	double m_fadeOpacity;
	// SDL's clock at the end of the last frame.
	Uint32 m_ticks;
	double m_opacity;
	unsigned short m_stipple;
	unsigned short m_stippleRepeat;
	double m_width;
	unsigned short m_delay;
	bool m_withoutSoundRecorded;
	// Every resource was made once. Until then nothing is saved: a start
	// that failed may have read, or changed, what the player did not choose
	// (a full-screen choice given up for a display that was not there).
	bool m_started;
	brindlePlay_struct m_play;
	// The game the title offers to resume, while m_gameSaved.
	brindle2SavedGame_struct m_savedGame;
	bool m_gameSaved;
	zelStringQueue* m_errorStrings;
};

#endif
