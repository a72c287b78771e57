// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindleGame.h"

#include "brindle2Cursor.h"
#include "brindle2DataFile.h"
#include "brindle2Difficulty.h"
#include "brindle2Display.h"
#include "brindle2Eliminations.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Gamepads.h"
#include "brindle2HighscoreNotification.h"
#include "brindle2Highscores.h"
#include "brindle2HowToPlay.h"
#include "brindle2Music.h"
#include "brindle2PauseDialog.h"
#include "brindle2Preferences.h"
#include "brindle2Scenery.h"
#include "brindle2Snowflakes.h"
#include "brindle2TitleDialog.h"
#include "brindlePlatform.h"
#include "brindlePlayer.h"
#include "brindlePlayerPieceGenerator.h"
#include "brindlePlayerStatus.h"
#include "brindleQuitSignals.h"
#include "tallowSpinningString.h"

#include "zelHighLevelList.h"
#include "zelStringQueue.h"
#include "zelplayBackground.h"
#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Thrown or recorded when a start cannot go on or a part is missing. The first two are handed to
// the data file's reading calls, and the last two are pushed onto the error strings while the game
// plays on.
const char brindleGAME_ERROR__UNABLE_TO_OPEN_GAME_DEFINITION[] = "(brindleGame::[constructor]) unable to open the game definition";
const char brindleGAME_ERROR__INCOMPLETE_GAME_DEFINITION[] = "(brindleGame::[constructor]) the game definition does not contain the members necessary to define the game";
const char brindleGAME_ERROR__WITHOUT_SOUND[] = "(brindleGame::InitialiseResources) unable to open the audio device, so the game runs without sound";
const char brindleGAME_ERROR__WITHOUT_WINDOW_ICON[] = "(brindleGame::InitialiseResources) unable to load the window's icon, so the window has the desktop's own";

// Member names that game.txt must define. ReadGameDefinition gives each one a type and a range
// before the listing is read.
const char brindleGAME_DEFINITION_MEMBER__OPACITY[] = "opacity";
const char brindleGAME_DEFINITION_MEMBER__STIPPLE[] = "stipple";
const char brindleGAME_DEFINITION_MEMBER__STIPPLE_REPEAT[] = "stipple_repeat";
const char brindleGAME_DEFINITION_MEMBER__WIDTH[] = "width";
const char brindleGAME_DEFINITION_MEMBER__DELAY[] = "delay";

// Relative paths, so each load depends on the working folder. ChangeToResourcesFolder is called
// before every read of these.
const char brindleGAME_DEFINITION_FILE[] = "game.txt";
const char brindleGAME_CAPTION[] = "brindle kittens";
const char brindleGAME_WINDOW_ICON[] = "window_icon.png";

namespace
{
	// Throws SDL's own message pointer. It points into a buffer that SDL reuses, so whoever
	// catches it must copy it before the next SDL call, as SDL_main does.
	void ThrowSDLError()
	{
		throw (const char*)SDL_GetError();
	}

	// Any attribute that SDL refuses ends the start with SDL's message.
	void SetGLAttribute(SDL_GLattr p_attribute, int p_value)
	{
		if (SDL_GL_SetAttribute(p_attribute, p_value) != 0)
			ThrowSDLError();
	}

	// Where the title dialog and the highscore table stand.
	const short TITLE_DIALOG_X = 98;
	const short TITLE_DIALOG_Y = 72;
	const short HIGHSCORES_X = 56;
	const short HIGHSCORES_Y = 36;
	// The Next bubble beside the playfield, right of the status and a
	// little lower.
	const short PIECE_GENERATOR_RIGHT_OF_STATUS = 228;
	// Subtracted from the status's bottom-left Y, while the other offset is added to its X. A
	// status at (x, y) puts the Next bubble's bottom-left at (x + 228, y - 36).
	const short PIECE_GENERATOR_BELOW_STATUS = 36;

	// Deletes an owned resource and empties its pointer.
	template <class T> void Destroy(T*& p_resource)
	{
		// A delete on NULL does nothing. Emptying the pointer lets ReleaseResources run over a
		// partial start and lets its NULL checks see the resource as gone.
		delete p_resource;
		p_resource = NULL;
	}
}

// The order of steps matters. EmptyResources comes first, so a release after a failure deletes
// only what was made. m_started stays false until the very end, so a failed start saves neither
// the preferences nor the highscores.
brindleGame::brindleGame(zelStringQueue* p_errorStrings)
	: m_startingLevel(0), m_fadeState(brindleFADE_STATE__FINISHED), m_fadeOpacity(0.0), m_ticks(0),
	m_opacity(0.0), m_stipple(0), m_stippleRepeat(1), m_width(1.0), m_delay(0), m_withoutSoundRecorded(false), m_started(false),
	m_play(), m_savedGame(), m_gameSaved(false), m_errorStrings(p_errorStrings)
{
	EmptyResources();
	// Seeds random() with the current second. Two starts within the same second get the same
	// sequence.
	srandom((unsigned int)time(NULL));
	// game.txt is read from the resources folder.
	ChangeToResourcesFolder();
	ReadGameDefinition();
	// A constructor that throws never reaches the destructor. Whatever was made is released here
	// and the exception is thrown again, so SDL_main's game pointer stays NULL.
	try
	{
		InitialiseResources();
	}
	catch (...)
	{
		ReleaseResources();
		throw;
	}
	ReadSavedGame();
	m_started = true;
}

// Destructors are noexcept by default, and there a throw would end the program. Here a const char*
// thrown by ReleaseResources can reach SDL_main, which catches it around both of its deletes.
brindleGame::~brindleGame() noexcept(false)
{
	ReleaseResources();
}

// Every owned pointer starts as NULL before anything is allocated. Each pointer the destructor or
// ReleaseResources reaches is then either a made resource or NULL.
void brindleGame::EmptyResources()
{
	m_preferences = NULL;
	m_display = NULL;
	m_font = NULL;
	m_bigKittenSprite = NULL;
	m_bigKittenShadowSprite = NULL;
	m_background = NULL;
	m_snowflakes = NULL;
	m_cursor = NULL;
	m_difficulty = NULL;
	m_pauseDialog = NULL;
	m_highscoreNotification = NULL;
	m_spinningString = NULL;
	m_eliminations = NULL;
	m_playfieldTiles = NULL;
	m_playfield = NULL;
	for (brindle2PieceOffsets*& pieceOffsets : m_pieceOffsets)
		pieceOffsets = NULL;
	m_pieceGenerator = NULL;
	m_player = NULL;
	m_playerStatus = NULL;
	m_music = NULL;
	m_titleDialog = NULL;
	m_highscores = NULL;
	m_howToPlay = NULL;
	m_gamepads = NULL;
	m_scenery = NULL;
}

// Each member gets a type and a range before the listing is read; the incomplete-definition
// message is handed to the read. The casts narrow the values to unsigned short. The stipple repeat
// (1 to 256) and the delay (0 to 65535) fit exactly. A hex stipple of 0x1F0F0 keeps only its low
// 16 bits, 0xF0F0.
void brindleGame::ReadGameDefinition()
{
	brindle2DataFile file(brindleGAME_DEFINITION_FILE, m_errorStrings);
	file.Open(brindleGAME_ERROR__UNABLE_TO_OPEN_GAME_DEFINITION);
	zelHighLevelList list(m_errorStrings);
	list.NewMember(brindleGAME_DEFINITION_MEMBER__OPACITY, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(brindleGAME_DEFINITION_MEMBER__OPACITY, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	list.NewMember(brindleGAME_DEFINITION_MEMBER__STIPPLE, zelHLL_MEMBER_TYPE__HEX_INT);
	list.NewMember(brindleGAME_DEFINITION_MEMBER__STIPPLE_REPEAT, zelHLL_MEMBER_TYPE__INT);
	list.SetIntMemberRange(brindleGAME_DEFINITION_MEMBER__STIPPLE_REPEAT, 1, 256);
	list.NewMember(brindleGAME_DEFINITION_MEMBER__WIDTH, zelHLL_MEMBER_TYPE__DOUBLE);
	list.SetDoubleMemberRange(brindleGAME_DEFINITION_MEMBER__WIDTH, zelHLL_MEMBER_RANGE__GREATER, 0.0);
	list.NewMember(brindleGAME_DEFINITION_MEMBER__DELAY, zelHLL_MEMBER_TYPE__INT);
	list.SetIntMemberRange(brindleGAME_DEFINITION_MEMBER__DELAY, 0, 65535);
	file.ReadOnlyListing(list, brindleGAME_ERROR__INCOMPLETE_GAME_DEFINITION);
	// The fade's change in opacity per millisecond, as RenderFade uses it. With 0.002, a fade from
	// 1.0 to 0.0 lasts 500 ms.
	m_opacity = list.Double(brindleGAME_DEFINITION_MEMBER__OPACITY);
	m_stipple = (unsigned short)list.HexInt(brindleGAME_DEFINITION_MEMBER__STIPPLE);
	m_stippleRepeat = (unsigned short)list.Int(brindleGAME_DEFINITION_MEMBER__STIPPLE_REPEAT);
	m_width = list.Double(brindleGAME_DEFINITION_MEMBER__WIDTH);
	m_delay = (unsigned short)list.Int(brindleGAME_DEFINITION_MEMBER__DELAY);
}

// The preferences are read from their own folder before the window opens, because the display is
// built from them. The folder switches back afterwards, since CreateResources loads by relative
// path.
void brindleGame::InitialiseResources()
{
	// The display first: without one, its name is all the player needs to
	// read, not also what the preferences file lacked.
	StartVideo();
	ChangeToPreferencesFolder();
	m_preferences = new brindle2Preferences(m_errorStrings);
	OpenWindowAndAudio();
	ChangeToResourcesFolder();
	CreateResources();
}

// SDL_SetError is given "%s", so a '%' inside the message is not read as a format. The rebuilt
// text then leaves through SDL's buffer like any other SDL failure.
void brindleGame::StartVideo()
{
	// Video alone: a machine without a usable audio device still plays.
	if (SDL_Init(SDL_INIT_VIDEO) == 0)
		return;
	const std::string failure = VideoFailure(SDL_GetError());
	SDL_SetError("%s", failure.c_str());
	ThrowSDLError();
}

// SDL reads the GL attributes when the window's mode is set, so each is set before the display is
// made.
void brindleGame::OpenWindowAndAudio()
{
	SetGLAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SetGLAttribute(SDL_GL_DEPTH_SIZE, 16);
	SetGLAttribute(SDL_GL_RED_SIZE, 8);
	SetGLAttribute(SDL_GL_GREEN_SIZE, 8);
	SetGLAttribute(SDL_GL_BLUE_SIZE, 8);
	SetGLAttribute(SDL_GL_ALPHA_SIZE, 8);
	// Swaps paced by the display where it can, so that the loop, which has
	// no cap of its own, need not run a core flat out. A display that cannot
	// pace them refuses, and the game runs unpaced.
	SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
	SetWindowIcon();
	m_display = new brindle2Display(m_preferences, m_errorStrings);
	// The system pointer is hidden. m_cursor is drawn in its place each frame.
	SDL_ShowCursor(SDL_DISABLE);
	SDL_WM_SetCaption(brindleGAME_CAPTION, brindleGAME_CAPTION);

	// One unit is one pixel, the origin at the bottom left.
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	gluOrtho2D(0, brindleSCREEN_WIDTH, 0, brindleSCREEN_HEIGHT);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glEnable(GL_TEXTURE_2D);
	// Ordinary alpha blending. The fade's translucent quad and the sprites' alpha depend on it.
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_BLEND);

	OpenAudio();
}

void brindleGame::SetWindowIcon()
{
	// SDL gives a window the icon set before it is made. Without one the
	// game plays on; only the task bar shows it.
	ChangeToResourcesFolder();
	// Loaded from the resources folder, which was chosen just above.
	SDL_Surface* icon = IMG_Load(brindleGAME_WINDOW_ICON);
	if (icon == NULL)
	{
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindleGAME_ERROR__WITHOUT_WINDOW_ICON, brindleGAME_WINDOW_ICON);
		return;
	}
	// With no mask given, SDL makes one from the picture's alpha.
	SDL_WM_SetIcon(icon, NULL);
	// The game keeps no reference to the icon, so it is freed at once.
	SDL_FreeSurface(icon);
}

// Asks for 22050 Hz, 16-bit big-endian stereo and 2048-sample chunks. Any failure leaves the audio
// subsystem shut and the game silent. m_withoutSoundRecorded keeps the message to one record,
// however often this runs.
void brindleGame::OpenAudio()
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16MSB, 2, 2048) == 0)
	{
		// Mix_AllocateChannels returns how many channels it got. Anything but 16 counts as a
		// failure, and the device opened just before is closed.
		if (Mix_AllocateChannels(16) == 16)
			return;
		Mix_CloseAudio();
	}
	// Played on in silence: the music and every sound effect stay quiet
	// while the audio device is closed.
	if (!m_withoutSoundRecorded)
		brindle2ErrorStrings::PushErrorStringOnto(m_errorStrings, brindleGAME_ERROR__WITHOUT_SOUND, SDL_GetError());
	m_withoutSoundRecorded = true;
	// Shut down so that nothing later finds a half-open audio device.
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each resource is handed pointers to ones made before it, so the order of construction is a rule.
// For example, the font, tiles, difficulty and eliminations come before the playfield, and the
// piece offsets and generator come before the player.
void brindleGame::CreateResources()
{
	m_font = new zelplayTiledBackground("font.txt", 1, 1, m_errorStrings);
	m_bigKittenSprite = new zelplaySprite("_big_kitten/big_kitten_sprite.txt", m_errorStrings);
	m_bigKittenShadowSprite = new zelplaySprite("_big_kitten_shadow/big_kitten_shadow_sprite.txt", m_errorStrings);
	m_background = new zelplayBackground("background.txt", m_errorStrings);
	m_background->BottomLeftX(brindlePLAYFIELD_BOTTOM_LEFT_X);
	m_background->BottomLeftY(brindlePLAYFIELD_BOTTOM_LEFT_Y);
	// The top-right corner first: each corner is checked against the other.
	m_snowflakes = new brindle2Snowflakes(m_errorStrings);
	m_snowflakes->TopRightX(brindlePLAYFIELD_RIGHT);
	m_snowflakes->TopRightY(brindleSCREEN_HEIGHT);
	m_snowflakes->BottomLeftX(brindlePLAYFIELD_BOTTOM_LEFT_X);
	m_snowflakes->BottomLeftY(brindlePLAYFIELD_BOTTOM_LEFT_Y);
	m_cursor = new brindle2Cursor(m_errorStrings);
	m_difficulty = new brindle2Difficulty(brindlePLAYFIELD_HEIGHT);
	m_pauseDialog = new brindle2PauseDialog(m_font, m_errorStrings);
	m_pauseDialog->BottomLeftX(brindleDIALOG_BOTTOM_LEFT_X);
	m_pauseDialog->BottomLeftY(brindleDIALOG_BOTTOM_LEFT_Y);
	m_highscoreNotification = new brindle2HighscoreNotification(brindleMAXIMUM_NAME_LENGTH, m_font, m_errorStrings);
	m_highscoreNotification->BottomLeftX(brindleDIALOG_BOTTOM_LEFT_X);
	m_highscoreNotification->BottomLeftY(brindleDIALOG_BOTTOM_LEFT_Y);
	m_spinningString = new tallowSpinningString(m_errorStrings);
	m_playfieldTiles = new zelplayTiledBackground("playfield.txt", 1, 1, m_errorStrings);
	m_eliminations = new brindle2Eliminations(brindlePLAYFIELD_WIDTH);
	m_playfield = new brindlePlayfield(brindlePLAYFIELD_WIDTH, brindlePLAYFIELD_HEIGHT, m_playfieldTiles, m_difficulty, m_eliminations);
	m_playfield->BottomLeftX(brindlePLAYFIELD_BOTTOM_LEFT_X);
	m_playfield->BottomLeftY(brindlePLAYFIELD_BOTTOM_LEFT_Y);
	// brindle2PIECE_OFFSETS_LIST_PATHS must have one path per piece type, in the same order as
	// m_pieceOffsets.
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
		m_pieceOffsets[piece] = new brindle2PieceOffsets(brindle2PIECE_OFFSETS_LIST_PATHS[piece]);
	m_pieceGenerator = new brindlePlayerPieceGenerator(m_font, m_playfieldTiles, m_pieceOffsets, brindlePLAYFIELD_WIDTH, brindlePLAYFIELD_HEIGHT);
	m_player = new brindlePlayer(m_playfieldTiles, m_pieceGenerator, m_pieceOffsets, m_playfield, m_difficulty);
	m_highscores = new brindle2Highscores(m_font, m_bigKittenSprite, m_bigKittenShadowSprite, m_difficulty->NoOfLevels(),
		m_errorStrings);
	m_highscores->BottomLeftX(HIGHSCORES_X);
	m_highscores->BottomLeftY(HIGHSCORES_Y);
	m_playerStatus = new brindlePlayerStatus(m_font, m_difficulty, m_eliminations, m_playfield, m_highscores);
	m_playerStatus->BottomLeftX(brindlePLAYER_STATUS_X);
	// The status sits above the playfield's top edge, which is BottomLeftY plus Height cells of
	// brindlePLAYFIELD_CELL_SIZE pixels, plus brindlePLAYER_STATUS_ABOVE_PLAYFIELD.
	m_playerStatus->BottomLeftY((short)(m_playfield->BottomLeftY() + m_playfield->Height() * brindlePLAYFIELD_CELL_SIZE
		+ brindlePLAYER_STATUS_ABOVE_PLAYFIELD));
	m_music = new brindle2Music(m_errorStrings);
	m_pieceGenerator->BottomLeftX((short)(m_playerStatus->BottomLeftX() + PIECE_GENERATOR_RIGHT_OF_STATUS));
	m_pieceGenerator->BottomLeftY((short)(m_playerStatus->BottomLeftY() - PIECE_GENERATOR_BELOW_STATUS));
	m_titleDialog = new brindle2TitleDialog(m_preferences->MusicEnabled(), m_preferences->SoundFxEnabled(),
		m_preferences->FullscreenEnabled(), m_difficulty, m_font, m_bigKittenSprite, m_bigKittenShadowSprite, m_errorStrings);
	m_titleDialog->BottomLeftX(TITLE_DIALOG_X);
	m_titleDialog->BottomLeftY(TITLE_DIALOG_Y);
	m_howToPlay = new brindle2HowToPlay(m_font, m_playfieldTiles, m_bigKittenSprite, m_bigKittenShadowSprite, m_errorStrings);
	// Every pad plugged in as the game starts.
	m_gamepads = new brindle2Gamepads(brindle2GAMEPADS_MAPPING_FILE, m_errorStrings);
	// The scenery takes the stipple, its repeat and the line width from game.txt, and the same
	// playfield top edge as the status.
	m_scenery = new brindle2Scenery(m_background, m_stipple, m_stippleRepeat, m_width,
		m_playfield->BottomLeftY() + m_playfield->Height() * brindlePLAYFIELD_CELL_SIZE);

	// Applies the saved settings to the new music and sound objects. The Enable and Disable calls
	// also write the same value back to the preferences.
	if (m_preferences->MusicEnabled())
		EnableMusic();
	else
		DisableMusic();
	if (m_preferences->SoundFxEnabled())
		EnableSoundFx();
	else
		DisableSoundFx();
}

// Each resource is destroyed before anything it uses. Everything that draws goes before the
// display and SDL_Quit, and SDL_Quit closes SDL's subsystems after the mixer.
void brindleGame::ReleaseResources()
{
	// Only after a complete start; after a failed one, the preferences are released unsaved.
	if (m_preferences != NULL && m_started)
		SavePreferences();
	// It draws the background.
	Destroy(m_scenery);
	Destroy(m_background);
	Destroy(m_snowflakes);
	Destroy(m_cursor);
	Destroy(m_pauseDialog);
	Destroy(m_highscoreNotification);
	Destroy(m_spinningString);
	Destroy(m_eliminations);
	Destroy(m_playfield);
	for (brindle2PieceOffsets*& pieceOffsets : m_pieceOffsets)
		Destroy(pieceOffsets);
	Destroy(m_pieceGenerator);
	Destroy(m_player);
	Destroy(m_playerStatus);
	Destroy(m_music);
	// Its pictures are children of the playfield tiles.
	Destroy(m_howToPlay);
	Destroy(m_playfieldTiles);
	Destroy(m_titleDialog);
	SaveAndDestroyHighscores();
	Destroy(m_difficulty);
	Destroy(m_font);
	Destroy(m_bigKittenSprite);
	Destroy(m_bigKittenShadowSprite);
	Destroy(m_gamepads);
	// Its picture lives in the window's OpenGL context, which SDL_Quit ends.
	Destroy(m_display);
	Mix_CloseAudio();
	SDL_Quit();
	// Saved above; the display used them to the last.
	Destroy(m_preferences);
}

// A failed change of folder has already been recorded, so the save is skipped. A throw from Save
// itself is not caught here and reaches the caller.
void brindleGame::SavePreferences()
{
	try
	{
		ChangeToPreferencesFolder();
	}
	catch (const char*)
	{
		// Already recorded; the rest must still be released.
		return;
	}
	m_preferences->Save();
}

// Highscores are saved only after a complete start, and always destroyed. A failure to reach the
// preferences folder drops the save but not the release.
void brindleGame::SaveAndDestroyHighscores()
{
	if (m_highscores == NULL)
		return;
	try
	{
		if (m_started)
		{
			ChangeToPreferencesFolder();
			m_highscores->Save();
		}
	}
	catch (const char*)
	{
		// Already recorded; the rest must still be released.
	}
	Destroy(m_highscores);
}

// The display holds the preferences. ShowFullscreen reads the new state back from them for the
// title dialog's button.
void brindleGame::SwitchFullscreen(bool p_fullscreen)
{
	m_display->Fullscreen(p_fullscreen);
	ShowFullscreen();
}

void brindleGame::ShowFullscreen()
{
	m_titleDialog->Fullscreen(m_preferences->FullscreenEnabled());
	// Saved at once, so that a game that never ends normally keeps it.
	SavePreferences();
	// SavePreferences left the working folder at the preferences. Later loads need the resources
	// folder back.
	ChangeToResourcesFolder();
}

void brindleGame::EnableMusic()
{
	m_preferences->EnableMusic();
	m_music->Enable();
}

void brindleGame::DisableMusic()
{
	m_preferences->DisableMusic();
	m_music->Disable();
}

void brindleGame::EnableSoundFx()
{
	m_preferences->EnableSoundFx();
	m_player->EnableSoundEffects();
	m_playfield->EnableSoundEffects();
	m_highscoreNotification->EnableSoundEffects();
}

void brindleGame::DisableSoundFx()
{
	m_preferences->DisableSoundFx();
	m_player->DisableSoundEffects();
	m_playfield->DisableSoundEffects();
	m_highscoreNotification->DisableSoundEffects();
}

// Each screen returns the code of the next one. For example, the title returns SCREEN_HIGHSCORES,
// the highscore screen's SCREEN_YES becomes SCREEN_TITLE, and the loop ends only on SCREEN_QUIT.
void brindleGame::Run()
{
	int state = SCREEN_TITLE;
	while (state != SCREEN_QUIT)
	{
		switch (state)
		{
		case SCREEN_PLAY:
			state = PlayScreen();
			break;
		case SCREEN_RESUME:
			state = ResumeScreen();
			break;
		case SCREEN_HIGHSCORES:
			state = HighscoresScreen();
			break;
		case SCREEN_HOW_TO_PLAY:
			state = HowToPlayScreen();
			break;
		case SCREEN_TITLE:
		default:
			// A code without a screen of its own leads back to the title.
			state = TitleScreen();
			break;
		}
	}
}

// Input counts only while no result is chosen and the fade-in has finished. Events during either
// fade are drained but ignored.
bool brindleGame::TakesInput(int p_result) const
{
	return p_result == SCREEN_NONE && m_fadeState == brindleFADE_STATE__SHOWN;
}

// Checked once per frame, and only while input is taken, so a result already chosen is never
// replaced.
void brindleGame::TakeQuitSignal(int& p_result) const
{
	if (QuitSignalled() && TakesInput(p_result))
		p_result = SCREEN_QUIT;
}

// Closing the window or pressing the quit key ends the game from any screen.
void brindleGame::HandleCommonEvent(const SDL_Event& p_event, int& p_result) const
{
	switch (p_event.type)
	{
	case SDL_QUIT:
		p_result = SCREEN_QUIT;
		break;
	case SDL_KEYDOWN:
		if (QuitKey(p_event.key.keysym))
			p_result = SCREEN_QUIT;
		break;
	default:
		break;
	}
}

// Returns the next event that the display and the fullscreen key did not consume, or false once
// the queue is empty. A full-screen change made through the window manager still updates the title
// dialog and is saved.
bool brindleGame::PollEvent(SDL_Event& p_event)
{
	while (SDL_PollEvent(&p_event))
	{
		const brindleDISPLAY_EVENT windowEvent = m_display->HandleEvent(p_event);
		if (windowEvent == brindleDISPLAY_EVENT__FULLSCREEN_SWITCHED)
			ShowFullscreen();
		if (windowEvent != brindleDISPLAY_EVENT__NONE)
			continue;
		// Taken here, so that no screen reads Alt+Return as Return.
		if (p_event.type == SDL_KEYDOWN && FullscreenKey(p_event.key.keysym))
		{
			SwitchFullscreen(!m_preferences->FullscreenEnabled());
			continue;
		}
		return true;
	}
	return false;
}

// The display turns the event's position into game coordinates. Events that carry no point return
// false.
bool brindleGame::MousePoint(const SDL_Event& p_event, short& p_x, short& p_y) const
{
	return m_display->MousePoint(p_event, p_x, p_y);
}

void brindleGame::MoveCursor(const SDL_Event& p_event)
{
	short x = 0;
	short y = 0;
	if (MousePoint(p_event, x, y))
		m_cursor->MoveMouse(x, y);
}

// Puts the drawn cursor where the pointer already is when a screen opens, before any motion event
// arrives.
void brindleGame::PlaceCursorAtPointer()
{
	short x = 0;
	short y = 0;
	m_display->PointerPoint(x, y);
	m_cursor->MoveMouse(x, y);
}

// Unsigned subtraction survives the wrap of SDL_GetTicks. For example, with p_ticks at 0xFFFFFFF0
// and now at 0x10, the result is 0x20, which is 32 ms.
Uint32 brindleGame::Elapsed(Uint32& p_ticks)
{
	const Uint32 now = SDL_GetTicks();
	const Uint32 elapsed = now - p_ticks;
	p_ticks = now;
	return elapsed;
}

int brindleGame::TitleScreen()
{
	m_titleDialog->Prepare(SCREEN_PLAY);
	// A game may have switched them.
	m_titleDialog->SoundFx(m_preferences->SoundFxEnabled());
	m_titleDialog->Resumable(m_gameSaved);
	// Also sets the difficulty levels back to it: a game raises them.
	m_titleDialog->Level(m_startingLevel);
	const int result = ScreenLoop(SCREEN_TITLE);
	// The level left on the title dialog becomes the starting level of the next game and of the
	// next visit to the title.
	m_startingLevel = m_difficulty->Level();
	return result;
}

int brindleGame::HighscoresScreen()
{
	m_highscores->ResetButtons();
	const int result = ScreenLoop(SCREEN_HIGHSCORES);
	// On the highscore screen, SCREEN_YES means going back.
	return result == SCREEN_YES ? SCREEN_TITLE : result;
}

int brindleGame::HowToPlayScreen()
{
	m_howToPlay->ResetButtons();
	return ScreenLoop(SCREEN_HOW_TO_PLAY);
}

// The loop runs until the fade-out has finished, not just until a result is chosen, so the screen
// keeps drawing as it fades. The first frame steps by 0 ms.
int brindleGame::ScreenLoop(brindleSCREEN p_screen)
{
	int result = SCREEN_NONE;
	Uint32 elapsed = 0;
	m_ticks = SDL_GetTicks();
	FadeIn();
	PlaceCursorAtPointer();
	while (m_fadeState != brindleFADE_STATE__FINISHED)
	{
		SDL_Event event;
		while (PollEvent(event))
		{
			// The pads are read for every event, even ignored ones, so their state stays current.
			const unsigned int pad = m_gamepads->Read(event);
			if (!TakesInput(result))
				continue;
			HandleCommonEvent(event, result);
			MoveCursor(event);
			if (event.type == SDL_KEYDOWN && result == SCREEN_NONE)
				result = MenuKeyDown(p_screen, MenuKey(event.key.keysym));
			// Each set bit of the pad mask is tried from the lowest up until one yields a result.
			// A mask of 5 tries bit 1, then bit 4.
			for (unsigned int bit = 1; bit <= pad && result == SCREEN_NONE; bit <<= 1)
				if (pad & bit)
					result = MenuKeyDown(p_screen, MenuKeyOfPad(static_cast<brindlePAD>(bit)));
			short x = 0;
			short y = 0;
			if (!MousePoint(event, x, y))
				continue;
			if (event.type == SDL_MOUSEMOTION)
				MouseMotion(p_screen, x, y);
			else if (result == SCREEN_NONE)
				result = Click(p_screen, x, y);
		}
		// FadeOut may run on every later frame; it only starts the fade once.
		TakeQuitSignal(result);
		if (result != SCREEN_NONE)
			FadeOut();

		// Drawing order: the scenery, then the screen, then the cursor, and the fade quad last so
		// it covers them all.
		glClear(GL_COLOR_BUFFER_BIT);
		RenderScenery(elapsed);
		RenderScreen(p_screen, elapsed);
		m_cursor->Render();
		EndFrame(elapsed);
		// Measured after Present, so the next frame's step includes any wait for a paced swap.
		elapsed = Elapsed(m_ticks);
	}
	return result;
}

void brindleGame::EndFrame(Uint32 p_elapsed)
{
	RenderFade(p_elapsed);
	m_display->Present();
}

void brindleGame::MouseMotion(brindleSCREEN p_screen, short p_x, short p_y)
{
	switch (p_screen)
	{
	case SCREEN_TITLE:
		m_titleDialog->MoveMouse(p_x, p_y);
		break;
	case SCREEN_HIGHSCORES:
		m_highscores->MouseMotion(p_x, p_y);
		break;
	case SCREEN_HOW_TO_PLAY:
		m_howToPlay->MouseMotion(p_x, p_y);
		break;
	default:
		break;
	}
}

int brindleGame::Click(brindleSCREEN p_screen, short p_x, short p_y)
{
	switch (p_screen)
	{
	case SCREEN_TITLE:
		return TitleAction(m_titleDialog->ClickMouse(p_x, p_y));
	case SCREEN_HIGHSCORES:
		return m_highscores->Click(p_x, p_y);
	case SCREEN_HOW_TO_PLAY:
		return m_howToPlay->Click(p_x, p_y);
	default:
		return SCREEN_NONE;
	}
}

// The highlight move is worked out for every key but used only for the four moving ones. Back does
// nothing on the title and returns to the title from the other screens.
int brindleGame::MenuKeyDown(brindleSCREEN p_screen, brindleMENU_KEY p_key)
{
	const brindleHIGHLIGHT_MOVE move = HighlightMove(p_key);
	switch (p_key)
	{
	case brindleMENU_KEY__UP:
	case brindleMENU_KEY__DOWN:
	case brindleMENU_KEY__PREVIOUS:
	case brindleMENU_KEY__NEXT:
		if (p_screen == SCREEN_TITLE)
			m_titleDialog->MoveHighlight(move);
		else if (p_screen == SCREEN_HIGHSCORES)
			m_highscores->MoveHighlight(move);
		else if (p_screen == SCREEN_HOW_TO_PLAY)
			m_howToPlay->MoveHighlight(move);
		return SCREEN_NONE;
	case brindleMENU_KEY__PRESS:
		return PressHighlighted(p_screen);
	case brindleMENU_KEY__BACK:
		return p_screen == SCREEN_TITLE ? SCREEN_NONE : SCREEN_TITLE;
	case brindleMENU_KEY__LEVEL_UP:
	case brindleMENU_KEY__LEVEL_DOWN:
		if (p_screen == SCREEN_TITLE)
			m_titleDialog->ChangeLevel(p_key == brindleMENU_KEY__LEVEL_UP ? 1 : -1);
		return SCREEN_NONE;
	default:
		return SCREEN_NONE;
	}
}

int brindleGame::PressHighlighted(brindleSCREEN p_screen)
{
	switch (p_screen)
	{
	case SCREEN_TITLE:
		return TitleAction(m_titleDialog->PressHighlighted());
	case SCREEN_HIGHSCORES:
		return m_highscores->PressHighlighted();
	case SCREEN_HOW_TO_PLAY:
		return m_howToPlay->PressHighlighted();
	default:
		return SCREEN_NONE;
	}
}

// Screen codes go on to Run. The setting codes act at once and return SCREEN_NONE, so the title
// stays open.
int brindleGame::TitleAction(int p_code)
{
	switch (p_code)
	{
	case SCREEN_PLAY:
	case SCREEN_RESUME:
	case SCREEN_HOW_TO_PLAY:
	case SCREEN_HIGHSCORES:
	case SCREEN_QUIT:
		return p_code;
	case SCREEN_ENABLE_FULLSCREEN:
		SwitchFullscreen(true);
		break;
	case SCREEN_DISABLE_FULLSCREEN:
		SwitchFullscreen(false);
		break;
	case SCREEN_ENABLE_MUSIC:
		EnableMusic();
		break;
	case SCREEN_DISABLE_MUSIC:
		DisableMusic();
		break;
	case SCREEN_ENABLE_SOUND_FX:
		EnableSoundFx();
		break;
	case SCREEN_DISABLE_SOUND_FX:
		DisableSoundFx();
		break;
	default:
		// The title dialog's own buttons (the level) act there.
		break;
	}
	return SCREEN_NONE;
}

void brindleGame::RenderScreen(brindleSCREEN p_screen, Uint32 p_elapsed)
{
	switch (p_screen)
	{
	case SCREEN_TITLE:
		m_titleDialog->Render(p_elapsed);
		break;
	case SCREEN_HIGHSCORES:
		m_highscores->Render();
		break;
	case SCREEN_HOW_TO_PLAY:
		m_howToPlay->Render();
		break;
	default:
		break;
	}
}

// Starts fully covered, at opacity 1, and clears from there.
void brindleGame::FadeIn()
{
	m_fadeState = brindleFADE_STATE__FADING_IN;
	m_fadeOpacity = 1.0;
}

// The guard keeps a repeated call from setting the opacity back to 0 in the middle of the fade.
void brindleGame::FadeOut()
{
	if (m_fadeState == brindleFADE_STATE__FADING_OUT)
		return;
	m_fadeState = brindleFADE_STATE__FADING_OUT;
	m_fadeOpacity = 0.0;
}

// Each frame moves the opacity by elapsed times m_opacity. With 0.004 and 16 ms frames, that is
// 0.064 per frame, so a fade takes about 16 frames. The frame that completes a fade-in draws
// nothing, and a shown or finished screen draws no quad.
void brindleGame::RenderFade(Uint32 p_elapsed)
{
	if (m_fadeState == brindleFADE_STATE__FADING_IN)
	{
		m_fadeOpacity -= p_elapsed * m_opacity;
		if (m_fadeOpacity <= 0.0)
		{
			m_fadeOpacity = 0.0;
			m_fadeState = brindleFADE_STATE__SHOWN;
			return;
		}
	}
	else if (m_fadeState == brindleFADE_STATE__FADING_OUT)
	{
		m_fadeOpacity += p_elapsed * m_opacity;
		if (m_fadeOpacity >= 1.0)
		{
			m_fadeOpacity = 1.0;
			m_fadeState = brindleFADE_STATE__FINISHED;
		}
	}
	else
		return;

	// Texturing is turned off so the quad is plain white at the fade's alpha. Afterwards the
	// colour and texturing are restored for the textured drawing that follows.
	glDisable(GL_TEXTURE_2D);
	glColor4f(1.0f, 1.0f, 1.0f, (float)m_fadeOpacity);
	glBegin(GL_QUADS);
	glVertex2i(0, 0);
	glVertex2i(brindleSCREEN_WIDTH, 0);
	glVertex2i(brindleSCREEN_WIDTH, brindleSCREEN_HEIGHT);
	glVertex2i(0, brindleSCREEN_HEIGHT);
	glEnd();
	glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
	glEnable(GL_TEXTURE_2D);
}

// The snowflakes move by the frame's elapsed time before being drawn over the scenery.
void brindleGame::RenderScenery(Uint32 p_elapsed)
{
	m_scenery->Render();
	m_snowflakes->Update(p_elapsed);
	m_snowflakes->Render();
}
