// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's places with the game's own data: nothing it draws over
// the frozen game hides behind a dialog or the status panel, and a piece
// entering above the playfield stays clear of the status panel.
#include "GameTestSupport.h"
#include "ScriptedRandom.h"

#include "brindle2HighscoreNotification.h"
#include "brindle2PauseDialog.h"
#include "brindle2PieceOffsets.h"
#include "brindle2SpeechBubble.h"
#include "brindleGame.h"
#include "brindlePlayerPieceGenerator.h"
#include "brindlePlayerStatus.h"
#include "tallowSpinningString.h"

#include "zelplaySprite.h"
#include "zelplayTiledBackground.h"

#include <functional>
#include <memory>

namespace
{
	// Where a letter's picture is drawn: scaled about its centre.
	struct Box
	{
		double left, bottom, right, top;
	};

	Box BoxOf(const zelplaySprite& p_sprite)
	{
		const double width = p_sprite.WidthInPixels() * p_sprite.HScale();
		const double height = p_sprite.HeightInPixels() * p_sprite.VScale();
		const double left = p_sprite.BottomLeftX() - (width - p_sprite.WidthInPixels()) / 2.0;
		const double bottom = p_sprite.BottomLeftY() - (height - p_sprite.HeightInPixels()) / 2.0;
		return { left, bottom, left + width, bottom + height };
	}

	class brindleGameLayout : public ::testing::Test
	{
	protected:
		brindleGameLayout() : m_data("../../data")
		{
			TestWindow::Open();
			m_font.reset(new zelplayTiledBackground("font.txt", 1, 1, &m_errors));
		}

		// Where the game puts the pause dialog and name entry.
		template <class Dialog> static Dialog& OverThePlayfield(Dialog& p_dialog)
		{
			p_dialog.BottomLeftX(brindleDIALOG_BOTTOM_LEFT_X);
			p_dialog.BottomLeftY(brindleDIALOG_BOTTOM_LEFT_Y);
			return p_dialog;
		}

		// The bottom edge of the status panel where the game puts it.
		short StatusBottom()
		{
			brindle2SpeechBubble status(brindlePLAYER_STATUS_BUBBLE_PATH, m_font.get(), &m_errors);
			status.BottomLeftX(brindlePLAYER_STATUS_X);
			status.BottomLeftY(brindlePLAYFIELD_BOTTOM_LEFT_Y + brindlePLAYFIELD_HEIGHT * brindlePLAYFIELD_CELL_SIZE
				+ brindlePLAYER_STATUS_ABOVE_PLAYFIELD);
			return status.Bottom();
		}

		// Every place each letter of p_text takes over a whole turn about
		// the game's point (320, p_centreY).
		void ForEveryLetter(const char* p_text, short p_centreY, const std::function<void(const Box&)>& p_check)
		{
			tallowSpinningString spinning(&m_errors);
			spinning.Reset(p_text);
			spinning.CentreLettersOn(brindleSPINNING_STRING_CENTRE_X, p_centreY);
			spinning.FadeIn();
			for (int frame = 0; frame < 2000 && !HasFailure(); ++frame)
			{
				spinning.Update(30);
				for (unsigned char i = 0; i < spinning.Length(); ++i)
					if (spinning.CharacterSprite(i) != NULL)
						p_check(BoxOf(*spinning.CharacterSprite(i)));
			}
		}

		InFolder m_data;
		zelStringQueue m_errors;
		std::unique_ptr<zelplayTiledBackground> m_font;
	};
}

// "Paused... " and "Game Over... " circle the middle of the playfield
// column, between the top of the pause dialog and the status panel.
TEST_F(brindleGameLayout, TheLettersCircleBetweenThePauseDialogAndTheStatusPanel)
{
	brindle2SpeechBubble dialog(brindle2PAUSE_DIALOG_BUBBLE_FILE, m_font.get(), &m_errors);
	const short dialogTop = OverThePlayfield(dialog).Top();
	const short statusBottom = StatusBottom();
	for (const char* text : { "Paused... ", "Game Over... " })
	{
		double left = brindleSCREEN_WIDTH;
		double right = 0.0;
		ForEveryLetter(text, brindleSPINNING_STRING_CENTRE_Y, [&](const Box& p_box)
		{
			left = std::min(left, p_box.left);
			right = std::max(right, p_box.right);
			EXPECT_GE(p_box.bottom, dialogTop) << text;
			EXPECT_LE(p_box.top, statusBottom) << text;
		});
		// The circle they show is the column's: as far out either side.
		EXPECT_GE(left, brindlePLAYFIELD_LEFT) << text;
		EXPECT_LE(right, brindlePLAYFIELD_RIGHT) << text;
		EXPECT_NEAR(brindleSPINNING_STRING_CENTRE_X - left, right - brindleSPINNING_STRING_CENTRE_X, 2.0) << text;
	}
	EXPECT_TRUE(Lines(m_errors).empty());
}

// Over name entry the circle rises midway between the notification and the
// status panel, as the game puts it, and fits there.
TEST_F(brindleGameLayout, GameOverCirclesAboveNameEntry)
{
	brindle2HighscoreNotification notification(brindleMAXIMUM_NAME_LENGTH, m_font.get(), &m_errors);
	const short notificationTop = OverThePlayfield(notification).Top();
	const short statusBottom = StatusBottom();
	ForEveryLetter("Game Over... ", (short)((notificationTop + statusBottom) / 2), [&](const Box& p_box)
	{
		EXPECT_GE(p_box.bottom, notificationTop);
		EXPECT_LE(p_box.top, statusBottom);
		EXPECT_GE(p_box.left, brindlePLAYFIELD_LEFT);
		EXPECT_LE(p_box.right, brindlePLAYFIELD_RIGHT);
	});
	EXPECT_TRUE(Lines(m_errors).empty());
}

// A new piece is drawn a row above the row it entered on, gliding down to
// it; turned at once, its top stays below the status panel all the same.
TEST_F(brindleGameLayout, APieceEnteringStaysBelowTheStatusPanel)
{
	GameWideErrorStrings errors;
	std::unique_ptr<brindle2PieceOffsets> shapes[brindleNO_OF_PIECE_TYPES];
	brindle2PieceOffsets* offsets[brindleNO_OF_PIECE_TYPES];
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		shapes[piece].reset(new brindle2PieceOffsets(brindle2PIECE_OFFSETS_LIST_PATHS[piece]));
		offsets[piece] = shapes[piece].get();
	}
	zelplayTiledBackground blocks("playfield.txt", 1, 1, &m_errors);
	ScriptedRandom::Clear();
	brindlePlayerPieceGenerator generator(m_font.get(), &blocks, offsets, brindlePLAYFIELD_WIDTH, brindlePLAYFIELD_HEIGHT);
	const short statusBottom = StatusBottom();
	for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
	{
		// Dealt next, so that the generator says where it enters.
		ScriptedRandom::Piece((brindlePIECE_TYPE)piece);
		brindlePIECE_TYPE dealt;
		brindleBLOCK_TYPE types[brindleNO_OF_BLOCKS_IN_A_PIECE];
		generator.RetrievePiece(&dealt, types);
		for (unsigned char rotation = 0; rotation < brindleNO_OF_ROTATIONS; ++rotation)
		{
			signed char x[brindleNO_OF_BLOCKS_IN_A_PIECE];
			signed char y[brindleNO_OF_BLOCKS_IN_A_PIECE];
			offsets[piece]->PieceOffsets(rotation, x, y);
			const int highestRow = generator.SpawnY() + *std::max_element(y, y + brindleNO_OF_BLOCKS_IN_A_PIECE);
			const int top = brindlePLAYFIELD_BOTTOM_LEFT_Y + (highestRow + 2) * brindlePLAYFIELD_CELL_SIZE;
			EXPECT_LE(top, statusBottom) << "piece " << piece << ", rotation " << (int)rotation;
		}
	}
	EXPECT_TRUE(Lines(errors.Queue()).empty());
}
