// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PIECE_WORLD_H
#define PIECE_WORLD_H

// A gameplay world with what the falling piece needs besides the playfield:
// the shipped font and shapes, and the definitions of the piece generator
// and the player. Their data files ("player_piece_generator.txt",
// "player.txt") are the test's: it writes its own, or links the shipped ones.

#include "BoardPictures.h"
#include "WidgetTestSupport.h"

#include "brindle2PieceOffsets.h"
#include "brindlePlayer.h"
#include "brindlePlayerPieceGenerator.h"

#include "zelplayTiledBackground.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

// The game's playfield, which the generator's spawn position is checked against.
const unsigned char FIELD_WIDTH = 10;
const unsigned char FIELD_HEIGHT = 12;

// Values of "player_piece_generator.txt" for tests: pieces enter at (4, 12),
// the preview fades in over 100 ms, its piece 40 pixels right of the bubble
// and 8 above it.
const std::map<std::string, std::string> TEST_GENERATOR = {
	{ "opacity", "0.01" }, { "spawn_x", "4" }, { "spawn_y", "12" }, { "x_off", "40" }, { "y_off", "8" },
};

// A block's 24 x 24 picture sits in a 32 x 32 texture; upright, its quad
// reaches its 24 texels and one more.
const int BLOCK_QUAD = 25;

// The blocks a drawing shows: the bottom-left corner of each block quad,
// sorted from the bottom row up and left to right, and the alpha they are
// drawn with (-1 without blocks).
struct DrawnBlocks
{
	std::vector<Point> corners;
	float alpha;
};

inline DrawnBlocks BlocksDrawn(const std::function<void()>& p_render)
{
	const Drawing drawing = Capture(p_render);
	const std::vector<size_t> quads = QuadFills(drawing, BLOCK_QUAD, BLOCK_QUAD);
	DrawnBlocks blocks { QuadCorners(drawing, BLOCK_QUAD, BLOCK_QUAD), quads.empty() ? -1.0f : drawing.fillColours[quads[0]].alpha };
	std::sort(blocks.corners.begin(), blocks.corners.end(),
		[](const Point& a, const Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
	return blocks;
}

class PieceWorld
{
public:
	explicit PieceWorld(const std::string& p_levels = ONE_ROW_A_SECOND, const std::string& p_missingFile = "")
		: m_world(p_levels, p_missingFile)
	{
		const char* const shipped[] = {
			"_pieceOffsets", "piece_offsets.hlld", "font.txt", "_font", "player_piece_generator.hlld",
			"player_piece_generator_bubble.txt", "player.hlld", "shadow_playfield.txt", "action.wav",
		};
		for (const char* name : shipped)
			if (p_missingFile != name)
				m_world.Folder().LinkData(name);
		m_font.reset(new zelplayTiledBackground("font.txt", 1, 1, &Errors()));
		for (int piece = 0; piece < brindleNO_OF_PIECE_TYPES; ++piece)
		{
			m_shapes[piece].reset(new brindle2PieceOffsets(brindle2PIECE_OFFSETS_LIST_PATHS[piece]));
			m_shapePointers[piece] = m_shapes[piece].get();
		}
	}

	// Writes the generator's data file (the test values, changed as given).
	void WriteGeneratorDefinition(const std::map<std::string, std::string>& p_changes = {}, const std::string& p_without = "") const
	{
		std::map<std::string, std::string> members = TEST_GENERATOR;
		for (const auto& change : p_changes)
			members[change.first] = change.second;
		m_world.Folder().Folder().Write("player_piece_generator.txt", ListingText(members, p_without));
	}

	brindlePlayerPieceGenerator& CreateGenerator()
	{
		m_generator.reset(new brindlePlayerPieceGenerator(m_font.get(), &m_world.Tiles(), m_shapePointers,
			FIELD_WIDTH, FIELD_HEIGHT));
		return *m_generator;
	}

	brindlePlayer& CreatePlayer()
	{
		m_player.reset(new brindlePlayer(&m_world.Tiles(), m_generator.get(), m_shapePointers, &m_world.Playfield(),
			&m_world.Difficulty()));
		return *m_player;
	}

	GameplayWorld& World() { return m_world; }
	zelplayTiledBackground& Font() { return *m_font; }
	brindle2PieceOffsets* const* Shapes() { return m_shapePointers; }
	brindlePlayerPieceGenerator& Generator() { return *m_generator; }
	zelStringQueue& Errors() { return m_world.Errors(); }

private:
	// Destroyed from the bottom up: the piece's grids before the tile sets.
	GameplayWorld m_world;
	std::unique_ptr<zelplayTiledBackground> m_font;
	std::unique_ptr<brindle2PieceOffsets> m_shapes[brindleNO_OF_PIECE_TYPES];
	brindle2PieceOffsets* m_shapePointers[brindleNO_OF_PIECE_TYPES];
	std::unique_ptr<brindlePlayerPieceGenerator> m_generator;
	std::unique_ptr<brindlePlayer> m_player;
};

#endif
