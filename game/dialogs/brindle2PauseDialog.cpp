// SPDX-License-Identifier: GPL-3.0-or-later
#include "brindle2PauseDialog.h"

#include "brindle2Buttons.h"
#include "brindle2Cursor.h"
#include "brindle2ErrorStrings.h"
#include "brindle2Highlight.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"

#include <cstddef>

const char brindle2PAUSE_DIALOG_ERROR__NULL_PARENT[] = "(brindle2PauseDialog::[constructor]) passed NULL as the tiled background the speech bubble and the buttons are to be derived from";
const char brindle2PAUSE_DIALOG_ERROR__NULL_CURSOR[] = "(brindle2PauseDialog::EmbedCursorIn) passed NULL as the cursor to embed in the speech bubble of the pause dialog";

const char brindle2PAUSE_DIALOG_BUBBLE_FILE[] = "pause_dialog_bubble.txt";
const char brindle2PAUSE_DIALOG_BUTTONS_FILE[] = "pause_dialog_buttons.txt";

brindle2PauseDialog::brindle2PauseDialog(zelplayTiledBackground* p_parent, zelStringQueue* p_errorStrings)
	: m_bubble(NULL), m_buttons(NULL), m_highlight(NULL), m_errorStrings(p_errorStrings)
{
	if (p_parent == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2PAUSE_DIALOG_ERROR__NULL_PARENT);
	m_bubble = new brindle2SpeechBubble(brindle2PAUSE_DIALOG_BUBBLE_FILE, p_parent, m_errorStrings);
	// Hidden until Open, so the dialog starts invisible and IsClosed is true at once.
	m_bubble->Hide();
	// The bubble already exists here, so a failure building the buttons or the highlight must
	// delete it; m_buttons is still NULL if its own constructor threw, and deleting NULL does
	// nothing.
	try
	{
		m_buttons = new brindle2Buttons(brindle2BUTTONS_DEFINITION_FILE, brindle2PAUSE_DIALOG_BUTTONS_FILE, p_parent, m_errorStrings);
		m_highlight = new brindle2Highlight(m_buttons);
	}
	catch (...)
	{
		delete m_buttons;
		delete m_bubble;
		throw;
	}
	// Done only once every part exists, so the buttons follow the bubble's fade from here on.
	m_buttons->EmbedInSpeechBubble(m_bubble);
}

brindle2PauseDialog::~brindle2PauseDialog()
{
	delete m_highlight;
	delete m_bubble;
	delete m_buttons;
}

void brindle2PauseDialog::BottomLeftX(short p_x)
{
	// The bubble and the buttons share one corner; setting only one would part them.
	m_bubble->BottomLeftX(p_x);
	m_buttons->BottomLeftX(p_x);
}

void brindle2PauseDialog::BottomLeftY(short p_y)
{
	m_bubble->BottomLeftY(p_y);
	m_buttons->BottomLeftY(p_y);
}

void brindle2PauseDialog::Open()
{
	m_bubble->Open();
}

void brindle2PauseDialog::Close()
{
	m_bubble->Close();
}

bool brindle2PauseDialog::IsOpen() const
{
	// Opening and closing count as neither open nor closed, so during a fade both checks return
	// false.
	return m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__SHOWN;
}

bool brindle2PauseDialog::IsClosed() const
{
	return m_bubble->State() == brindle2SPEECH_BUBBLE_STATE__HIDDEN;
}

void brindle2PauseDialog::Unhover()
{
	m_buttons->Unhover();
}

void brindle2PauseDialog::MoveMouse(short p_x, short p_y)
{
	m_highlight->MoveMouse(p_x, p_y);
}

int brindle2PauseDialog::ClickMouse(short p_x, short p_y)
{
	// Clicks and key presses both pass through Pressed, so the resume button starts the fade-out
	// either way.
	return Pressed(m_buttons->ClickMouse(p_x, p_y));
}

void brindle2PauseDialog::StartHighlight()
{
	// The highlight begins on the resume button.
	m_highlight->Start(SCREEN_PLAY);
}

void brindle2PauseDialog::MoveHighlight(brindleHIGHLIGHT_MOVE p_move)
{
	m_highlight->Move(p_move);
}

int brindle2PauseDialog::PressHighlighted()
{
	return Pressed(m_highlight->Press());
}

int brindle2PauseDialog::Pressed(int p_code)
{
	// Only SCREEN_PLAY closes; every other code, SCREEN_NONE included, goes back unchanged for the
	// caller to act on.
	if (p_code == SCREEN_PLAY)
		Close();
	return p_code;
}

void brindle2PauseDialog::EmbedCursorIn(brindle2Cursor* p_cursor)
{
	if (p_cursor == NULL)
		brindle2ErrorStrings::Fail(m_errorStrings, brindle2PAUSE_DIALOG_ERROR__NULL_CURSOR);
	p_cursor->EmbedInSpeechBubble(m_bubble);
}

void brindle2PauseDialog::Render(uint32_t p_elapsed)
{
	m_bubble->Render(p_elapsed);
	m_buttons->Render();
}
