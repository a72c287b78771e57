// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOARD_PICTURES_H
#define BOARD_PICTURES_H

// Boards written as small pictures, and a world to play them in.
//
// A picture is one string per row, the top row first, one character per
// cell: '.' empty, 'I' ice, 'F' frozen kitten, 'K' kitten. A world holds
// what a playfield needs (the shipped block tiles, vanishing animations and
// sounds, a level list of the test's own, the audio device on the dummy
// driver, the game-wide error-string queue) in a working folder of its own.

#include "GameTestSupport.h"
#include "SoundTestSupport.h"

#include "brindle2Difficulty.h"
#include "brindle2Eliminations.h"
#include "brindlePlayfield.h"

#include "zelplayTiledBackground.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

typedef std::vector<std::string> BoardPicture;

inline char BlockCharacter(brindleBLOCK_TYPE p_type)
{
	switch (p_type)
	{
	case brindleBLOCK_TYPE__ICE: return 'I';
	case brindleBLOCK_TYPE__FROZEN_KITTEN: return 'F';
	case brindleBLOCK_TYPE__KITTEN: return 'K';
	}
	return '?';
}

inline brindleBLOCK_TYPE BlockOfCharacter(char p_character)
{
	return p_character == 'I' ? brindleBLOCK_TYPE__ICE : p_character == 'F' ? brindleBLOCK_TYPE__FROZEN_KITTEN : brindleBLOCK_TYPE__KITTEN;
}

// Attaches the blocks of the picture to an idle playfield of its size.
inline void Draw(brindlePlayfield& p_playfield, const BoardPicture& p_picture)
{
	const int height = (int)p_picture.size();
	for (int row = 0; row < height; ++row)
		for (int x = 0; x < (int)p_picture[row].size(); ++x)
			if (p_picture[row][x] != '.')
				p_playfield.Attach((unsigned char)x, (unsigned char)(height - 1 - row), BlockOfCharacter(p_picture[row][x]));
}

// The blocks at rest in the cells; blocks that are falling do not show.
inline BoardPicture Picture(const brindlePlayfield& p_playfield)
{
	BoardPicture picture;
	for (int y = p_playfield.Height() - 1; y >= 0; --y)
	{
		std::string row;
		for (int x = 0; x < p_playfield.Width(); ++x)
			row += p_playfield.Occupied((unsigned char)x, (unsigned char)y) ? BlockCharacter(p_playfield.BlockType((unsigned char)x, (unsigned char)y)) : '.';
		picture.push_back(row);
	}
	return picture;
}

// The record in order, as "I9 F1 K5": melted ice, thawed frozen kittens,
// rescued groups.
inline std::string Record(const brindle2Eliminations& p_eliminations)
{
	std::ostringstream text;
	for (const brindle2Elimination_struct* e = p_eliminations.First(); e != NULL; e = e->next)
		text << (e == p_eliminations.First() ? "" : " ") << BlockCharacter(e->type) << (int)e->noOfType;
	return text.str();
}

// Runs the resolution as the play screen does, a frame of p_frame
// milliseconds at a time, until the playfield is idle. Returns the number of
// busy frames, or -1 when it is still busy after p_maxFrames.
inline int Resolve(brindlePlayfield& p_playfield, Uint32 p_frame, int p_maxFrames = 1000)
{
	for (int frame = 0; frame < p_maxFrames; ++frame)
	{
		if (!p_playfield.Update(p_frame))
			return frame;
		p_playfield.Render(p_frame);
	}
	return -1;
}

inline std::string LevelListing(double p_drop, int p_spawn, double p_playfieldDrop, int p_playfieldHeight, int p_kittens)
{
	std::ostringstream text;
	text << ".drop_delay=\"" << p_drop << "\"\n.spawn_delay=\"" << p_spawn << "\"\n.pf_drop_delay=\"" << p_playfieldDrop
		<< "\"\n.pf_height=\"" << p_playfieldHeight << "\"\n.kittens=\"" << p_kittens << "\"\n\n";
	return text.str();
}

// One level without random rows whose loose blocks fall a row a second.
const std::string ONE_ROW_A_SECOND = LevelListing(0.024, 0, 0.024, 0, 0);
// The frame in which such blocks fall exactly one row.
const Uint32 ONE_ROW = 1000;

class GameplayWorld
{
public:
	// p_missingFile: a shipped file or folder to leave out.
	explicit GameplayWorld(const std::string& p_levels = ONE_ROW_A_SECOND, const std::string& p_missingFile = "")
	{
		const char* const shipped[] = {
			"_kitten", "_ice", "_playfield", "playfield.txt", "difficulty.hlld",
			"kitten_vanishing.wav", "collision.wav", "ice_or_frozen_kitten_vanishing.wav",
		};
		for (const char* name : shipped)
			if (p_missingFile != name)
				m_folder.LinkData(name);
		m_folder.Folder().Write("difficulty.txt", p_levels);
		TestWindow::Open();
		OpenDummyAudio();
		Mix_HaltChannel(-1);
		m_tiles.reset(new zelplayTiledBackground("playfield.txt", 1, 1, &m_errors.Queue()));
	}

	// The difficulty levels, eliminations and playfield for the picture's
	// size, with its blocks attached. The levels are made for two rows at
	// least: a single row leaves no range for random rows.
	void Build(const BoardPicture& p_board)
	{
		m_difficulty.reset(new brindle2Difficulty((unsigned char)std::max<size_t>(p_board.size(), 2)));
		m_eliminations.reset(new brindle2Eliminations((unsigned char)p_board[0].size()));
		m_playfield.reset(new brindlePlayfield((unsigned char)p_board[0].size(), (unsigned char)p_board.size(), m_tiles.get(),
			m_difficulty.get(), m_eliminations.get()));
		Draw(*m_playfield, p_board);
	}

	brindlePlayfield& Playfield() { return *m_playfield; }
	brindle2Eliminations& Eliminations() { return *m_eliminations; }
	brindle2Difficulty& Difficulty() { return *m_difficulty; }
	zelplayTiledBackground& Tiles() { return *m_tiles; }
	zelStringQueue& Errors() { return m_errors.Queue(); }
	const WorkingFolder& Folder() const { return m_folder; }

private:
	// Destroyed from the bottom up: every child before its parent.
	WorkingFolder m_folder;
	GameWideErrorStrings m_errors;
	std::unique_ptr<zelplayTiledBackground> m_tiles;
	std::unique_ptr<brindle2Difficulty> m_difficulty;
	std::unique_ptr<brindle2Eliminations> m_eliminations;
	std::unique_ptr<brindlePlayfield> m_playfield;
};

#endif
