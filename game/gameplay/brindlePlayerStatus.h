// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BRINDLE_PLAYER_STATUS_H
#define BRINDLE_PLAYER_STATUS_H

#include <SDL/SDL.h>

class zelplayTiledBackground;
class brindle2Difficulty;
class brindle2Eliminations;
class brindle2Highscores;
class brindle2SpeechBubble;
class brindlePlayfield;

extern const char brindlePLAYER_STATUS_ERROR__NULL_PARENT_TILED_BACKGROUND[];
extern const char brindlePLAYER_STATUS_ERROR__NULL_DIFFICULTY[];
extern const char brindlePLAYER_STATUS_ERROR__NULL_ELIMINATIONS[];
extern const char brindlePLAYER_STATUS_ERROR__NULL_PLAYFIELD[];
extern const char brindlePLAYER_STATUS_ERROR__NULL_HIGHSCORES[];

extern const char brindlePLAYER_STATUS_BUBBLE_PATH[];

// The totals of the current game, and four of them in a speech bubble
// ("player_status_bubble.txt", in the working directory, which must be four
// lines high and wide enough for them): kittens rescued, the best rescue,
// the level with the kittens still needed for the next one ("&I" at the
// last), and the place the game would take in the highscore table ("..."
// until it would take one).
//
// Each resolution of the playfield is counted once, when the playfield turns
// idle: its eliminations are added to the totals, the rescued kittens are
// reported to the difficulty levels at once (which may raise the level one
// step), and the record is cleared. The text changes only when kittens were
// rescued. Totals stop at 65535 rather than wrap. Failures are recorded on
// the game-wide error-string queue and thrown.
class brindlePlayerStatus
{
public:
	// p_parentTiledBackground is the font; everything given is used, not owned.
	brindlePlayerStatus(zelplayTiledBackground* p_parentTiledBackground, brindle2Difficulty* p_difficulty,
		brindle2Eliminations* p_eliminations, brindlePlayfield* p_playfield, brindle2Highscores* p_highscores);
	~brindlePlayerStatus();

	// Zero totals for a new game.
	void Reset();
	// Called every frame of a running game, after the playfield's Update.
	void Update(Uint32 p_elapsed);
	// Counts at once the resolution the playfield finished without frames
	// (its Settle), whether or not Update saw it busy.
	void CountResolution();
	void Render();

	unsigned char BestRescue() const;
	unsigned short Rescued() const;
	unsigned short Ice() const;
	unsigned short FrozenKittens() const;
	// In 16 bits, as the highscore table keeps them, so that a long game never wraps.
	unsigned short Lines() const;
	// The totals of a resumed game, shown at once.
	void Totals(unsigned char p_bestRescue, unsigned short p_rescued, unsigned short p_ice, unsigned short p_frozenKittens,
		unsigned short p_lines);

	void BottomLeftX(short p_x);
	void BottomLeftY(short p_y);
	short BottomLeftX() const;
	short BottomLeftY() const;
	// The bottom edge of the panel.
	short Bottom() const;

private:
	brindlePlayerStatus(const brindlePlayerStatus&) = delete;
	brindlePlayerStatus& operator=(const brindlePlayerStatus&) = delete;

	void CountEliminations();
	void UpdateText();
	void LevelText(char* p_text, size_t p_size) const;
	void RankText(char* p_text, size_t p_size) const;

	unsigned char m_bestRescue;
	unsigned short m_rescued;
	unsigned short m_ice;
	unsigned short m_frozenKittens;
	unsigned short m_lines;
	brindle2SpeechBubble* m_bubble;
	brindle2Difficulty* m_difficulty;
	brindle2Eliminations* m_eliminations;
	brindlePlayfield* m_playfield;
	brindle2Highscores* m_highscores;
	bool m_pending;
};

#endif
