// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTestSupport.h"

#include "Failures.h"
#include "brindle2Eliminations.h"

namespace
{
	// Tests brindle2Eliminations through its public calls only. Totals per block type, completed
	// lines and best chain are checked after a run of recorded eliminations. Clear must empty the
	// record so it fills again in order. A zero width or zero count must be thrown and recorded,
	// leaving the record as it was.
	const brindleBLOCK_TYPE ICE = brindleBLOCK_TYPE__ICE;
	const brindleBLOCK_TYPE FROZEN = brindleBLOCK_TYPE__FROZEN_KITTEN;
	const brindleBLOCK_TYPE KITTEN = brindleBLOCK_TYPE__KITTEN;

	struct Recorded
	{
		brindleBLOCK_TYPE type;
		int noOfType;
	};

	// Walks the list from First through each next, casting to int so gtest can compare and print
	// the pairs.
	std::vector<std::pair<int, int>> Elements(const brindle2Eliminations& p_eliminations)
	{
		std::vector<std::pair<int, int>> elements;
		for (const brindle2Elimination_struct* e = p_eliminations.First(); e != NULL; e = e->next)
			elements.push_back(std::make_pair((int)e->type, (int)e->noOfType));
		return elements;
	}
}

TEST(brindle2EliminationsTest, TotalsOfOneResolution)
{
	struct Case
	{
		int width;
		std::vector<Recorded> record;
		int ice, frozen, kittens, lines, bestChain;
	};
	// In the first case 4 ice and 6 frozen make 10, one width of 10, so one line; the best chain
	// is the largest kitten count, 7. With width 6, 6 frozen and then 1 ice plus 5 frozen give two
	// lines.
	const Case cases[] =
	{
		// A row of 4 ice and 6 frozen kittens, then a group of 7.
		{ 10, { { ICE, 4 }, { FROZEN, 6 }, { KITTEN, 7 } }, 4, 6, 7, 1, 7 },
		// Two rows of frozen kittens only.
		{ 10, { { FROZEN, 10 }, { FROZEN, 10 } }, 0, 20, 0, 2, 0 },
		{ 10, { { KITTEN, 5 }, { KITTEN, 9 } }, 0, 0, 14, 0, 9 },
		{ 10, {}, 0, 0, 0, 0, 0 },
		// On a narrower playfield a full row of frozen kittens is narrower too.
		{ 6, { { FROZEN, 6 }, { ICE, 1 }, { FROZEN, 5 } }, 1, 11, 0, 2, 0 },
	};
	for (const Case& c : cases)
	{
		// The pointer difference is the case's index in the array.
		SCOPED_TRACE(testing::Message() << "case " << &c - cases);
		brindle2Eliminations eliminations((unsigned char)c.width);
		for (const Recorded& r : c.record)
			eliminations.NewElimination(r.type, (unsigned char)r.noOfType);
		EXPECT_EQ(c.ice, eliminations.NoOfType(ICE));
		EXPECT_EQ(c.frozen, eliminations.NoOfType(FROZEN));
		EXPECT_EQ(c.kittens, eliminations.NoOfType(KITTEN));
		EXPECT_EQ(c.lines, eliminations.NoOfLines());
		EXPECT_EQ(c.bestChain, eliminations.BestChain());
	}
}

TEST(brindle2EliminationsTest, ClearStartsAFreshRecordInOrder)
{
	brindle2Eliminations eliminations(10);
	eliminations.NewElimination(KITTEN, 12);
	eliminations.Clear();
	EXPECT_TRUE(Elements(eliminations).empty());
	EXPECT_EQ(0, eliminations.BestChain());
	// Far more than one resolution records, twice over.
	for (int round = 0; round < 2; ++round)
	{
		for (int n = 1; n <= 100; ++n)
			eliminations.NewElimination(n % 2 == 0 ? ICE : KITTEN, (unsigned char)n);
		const std::vector<std::pair<int, int>> elements = Elements(eliminations);
		ASSERT_EQ(100u, elements.size());
		EXPECT_EQ(std::make_pair((int)KITTEN, 1), elements.front());
		EXPECT_EQ(std::make_pair((int)ICE, 100), elements.back());
		EXPECT_EQ(99, eliminations.BestChain());
		eliminations.Clear();
	}
}

TEST(brindle2EliminationsTest, RefusesAZeroWidthAndAnEmptyElimination)
{
	// Collects what the failing calls record, read back through Queue.
	GameWideErrorStrings errors;
	EXPECT_EQ(brindle2ELIMINATIONS_ERROR__ZERO_PLAYFIELD_WIDTH, Thrown([] { brindle2Eliminations eliminations(0); }));
	brindle2Eliminations eliminations(10);
	eliminations.NewElimination(ICE, 3);
	EXPECT_EQ(brindle2ELIMINATIONS_ERROR__ZERO_NO_OF_TYPE, Thrown([&] { eliminations.NewElimination(KITTEN, 0); }));
	// The refused call adds nothing, so only the earlier (ICE, 3) remains.
	EXPECT_EQ((std::vector<std::pair<int, int>>{ { ICE, 3 } }), Elements(eliminations));
	EXPECT_EQ((std::vector<std::string>{ brindle2ELIMINATIONS_ERROR__ZERO_PLAYFIELD_WIDTH, brindle2ELIMINATIONS_ERROR__ZERO_NO_OF_TYPE }),
		RecordedLines(errors.Queue()));
}
