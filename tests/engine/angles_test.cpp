/*
 * Checks angle, interpolation and scaling helpers where a plain formula would slip: at the wrap
 * from 360 to 0, at negative zero, on exact integers and on empty ranges. One table covers inputs
 * that have an answer, the second test those that must raise ArithmeticError.
 */
#include "engine/angles.h"

#include <gtest/gtest.h>

#include "core/arithmetic.h"
#include "engine/interpolation.h"
#include "engine/no_value.h"

namespace lumvaro {
namespace {

// Stringizing keeps the expression's text for the failure message, and the tuple turns integer and
// boolean results into doubles so that one table can hold them.
#define CASE(expression, expected) \
    std::tuple<const char*, double, double>(#expression, expression, expected)

TEST(Angles, AwkwardArguments) {
    // Adding 360 to -1e-20 rounds to 360 itself, yet the result must be 0. FloorInt(-2.0) is -3,
    // as a negative whole number also goes one lower. CycleIndex(1, 12, 255) steps back to 12
    // because 255 acts as -1; plain addition would reach 256 and wrap to 4. ArcInterp(350, 20, 0,
    // 3, 2) goes two thirds along a 30-degree arc, 350 + 20 = 370, hence 10. ScaleToInt() falls
    // back on its first value when the range is empty or the result is too large for an int.
    for (const auto& [name, actual, expected] : {CASE(ModReal(360, -360), 0),
                                                 CASE(ModReal(360, 720.25), 0.25),
                                                 CASE(ModReal(24, -0.5), 23.5),
                                                 CASE(ModReal(360, -1e-20), 0),
                                                 CASE(FloorInt(-2.0), -3),
                                                 CASE(FloorInt(-0.5), -1),
                                                 CASE(FloorInt(2.0), 2),
                                                 CASE(SignedArcDiff(350, 10), 20),
                                                 CASE(SignedArcDiff(10, 350), -20),
                                                 CASE(SignedArcDiff(190, 10), 180),
                                                 CASE(ArcDistance(-190), 170),
                                                 CASE(ArcTan2D(0, 0), 90),
                                                 CASE(ArcTan2D(-1, 0), 270),
                                                 CASE(ArcTan2D(-0.0, -1), 180),
                                                 CASE(ArcTan2D(-1, 1), 315),
                                                 CASE(SignedArcTan2D(0, 0), 0),
                                                 CASE(SignedArcTan2D(-0.0, -1), 180),
                                                 CASE(SignedArcTan2D(-1, -1), -135),
                                                 CASE(ZodiacSignOf(359.9), 12),
                                                 CASE(ZodiacSignOf(360), 1),
                                                 CASE(CycleIndex(12, 12, 1), 1),
                                                 CASE(CycleIndex(1, 12, 255), 12),
                                                 CASE(CycleIndex(5, 12, 0), 5),
                                                 CASE(IsOnShorterArc(350, 5, 20), true),
                                                 CASE(IsOnShorterArc(20, 350, 350), true),
                                                 CASE(IsOnShorterArc(350, 30, 20), false),
                                                 CASE(ArcInterp(350, 20, 0, 3, 2), 10),
                                                 CASE(LinInterp(4, 9, 1, 1, 2), 4),
                                                 CASE(ScaleToInt(299, 0, 0, 1, 0.5), 149),
                                                 CASE(ScaleToInt(7, 600, 1, 1, 0), 7),
                                                 CASE(ScaleToInt(7, 600, 0, 1, 1e30), 7)}) {
        EXPECT_DOUBLE_EQ(actual, expected) << name;
    }
}

TEST(Angles, WhatHasNoAnswerIsAnError) {
    EXPECT_THROW(ArcSinR(1.0000001), ArithmeticError);
    EXPECT_THROW(ArcCosR(NAN), ArithmeticError);
    EXPECT_THROW(ModReal(360, NoValue), ArithmeticError);
    // An empty range is an error here, whereas LinInterp() returns its first value.
    EXPECT_THROW(ArcInterp(0, 10, 1, 1, 2), ArithmeticError);
}

} // namespace
} // namespace lumvaro
