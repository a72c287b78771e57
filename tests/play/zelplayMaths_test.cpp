// SPDX-License-Identifier: GPL-3.0-or-later
#include "zelplayMaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// One const instance serves every test, so each method called here can be called on a const
	// object.
	const zelplayMaths maths;
}

TEST(zelplayMaths, ConvertsWithTheRoundedFactorOfPi)
{
	// The expected factor is 3.141592654 / 180, pi rounded to nine decimals. That is why
	// 3.141592654 radians converts back to exactly 180, and why the result differs from M_PI /
	// 180.
	EXPECT_DOUBLE_EQ(0.017453292522222223, maths.Angle2Radian(1.0));
	EXPECT_DOUBLE_EQ(180.0, maths.Radian2Angle(3.141592654));
	EXPECT_NE(M_PI / 180.0, maths.Angle2Radian(1.0));
	// The round trip through both conversions comes back within 1e-12 for zero, fractional,
	// near-full-circle and negative angles, since both directions use the same rounded factor.
	for (double angle : {0.0, 1.0, 45.0, 123.456, 359.9, -30.0})
		EXPECT_NEAR(angle, maths.Radian2Angle(maths.Angle2Radian(angle)), 1e-12);
}

TEST(zelplayMaths, ComponentsFollowTheBearing)
{
	// Bearing 0 is up, 90 right: x takes the sine, y the cosine.
	EXPECT_DOUBLE_EQ(10.0, maths.XComponentOfVector(90.0, 10.0));
	EXPECT_NEAR(0.0, maths.YComponentOfVector(90.0, 10.0), 1e-8);
	// The rounded pi leaves 90 degrees slightly off a right angle, so the cosine is tiny but not
	// zero and only the tolerance holds.
	EXPECT_NE(0.0, maths.YComponentOfVector(90.0, 10.0));
	EXPECT_NEAR(0.0, maths.XComponentOfVector(0.0, 4.0), 1e-12);
	EXPECT_DOUBLE_EQ(4.0, maths.YComponentOfVector(0.0, 4.0));
	EXPECT_NEAR(-2.0, maths.YComponentOfVector(180.0, 2.0), 1e-12);
	EXPECT_NEAR(-2.0, maths.XComponentOfVector(270.0, 2.0), 1e-12);
	EXPECT_NEAR(std::sqrt(2.0), maths.XComponentOfVector(45.0, 2.0), 1e-8);
}

TEST(zelplayMaths, DirectionOfVectorCoversEveryQuadrantAndAxis)
{
	struct Case { double x, y, direction; };
	// The origin yields 0. A point a hair left of straight up yields just under 360, not a
	// negative bearing.
	const Case cases[] = {
		{0.0, 0.0, 0.0}, {0.0, 5.0, 0.0}, {0.0, -5.0, 180.0}, {3.0, 0.0, 90.0}, {-3.0, 0.0, 270.0},
		{1.0, 1.0, 45.0}, {1.0, -1.0, 135.0}, {-1.0, -1.0, 225.0}, {-1.0, 1.0, 315.0},
		{0.5, std::sqrt(3.0) / 2.0, 30.0}, {-1e-9, 1.0, 360.0 - 5.7e-8},
	};
	for (const Case& c : cases)
		EXPECT_NEAR(c.direction, maths.DirectionOfVector(c.x, c.y), 1e-6) << c.x << ", " << c.y;
	EXPECT_LT(maths.DirectionOfVector(-1e-9, 1.0), 360.0);
}

TEST(zelplayMaths, DirectionInvertsTheComponents)
{
	// Stepping 7.5 degrees gives 48 bearings, axes and all quadrants included. Each is rebuilt
	// from its components, and the length of 3 is kept.
	for (double direction = 0.0; direction < 360.0; direction += 7.5)
	{
		const double x = maths.XComponentOfVector(direction, 3.0);
		const double y = maths.YComponentOfVector(direction, 3.0);
		EXPECT_NEAR(direction, maths.DirectionOfVector(x, y), 1e-6) << direction;
		EXPECT_NEAR(3.0, maths.MagnitudeOfVector(x, y), 1e-12);
	}
}

TEST(zelplayMaths, MagnitudeIgnoresSigns)
{
	EXPECT_DOUBLE_EQ(5.0, maths.MagnitudeOfVector(-3.0, 4.0));
	EXPECT_DOUBLE_EQ(5.0, maths.MagnitudeOfVector(3.0, -4.0));
	EXPECT_DOUBLE_EQ(0.0, maths.MagnitudeOfVector(0.0, 0.0));
}
