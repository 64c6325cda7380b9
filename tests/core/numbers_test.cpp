/*
 * Pins down the edge cases of reading numbers from text, of packed and twelve-hour values, and of
 * an integer list. The reading tests share ExpectReadings(), which runs one reader over a table
 * and compares both its verdict and what it left in the output variable. The clock test depends on
 * the MidnightAs12 setting, which ScopedSetting changes for the rest of the scope.
 */
#include <gtest/gtest.h>

#include "core/arithmetic.h"
#include "core/clock12.h"
#include "core/number_reading.h"
#include "core/packed.h"
#include "core/value_list.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

template <typename Number>
struct Reading {
    const char* text;
    bool readable;
    // When StrToIntTrim or StrToExtComma fails, this is the one-based position where reading
    // stopped: 2 for the blank in "1 2", and one past the end, 3, for "0x".
    Number value_or_position;
};

template <typename Number>
void ExpectReadings(auto read, std::initializer_list<Reading<Number>> cases) {
    for (const auto& [text, readable, expected] : cases) {
        SCOPED_TRACE(text);
        // 77 shows whether a reader wrote to its output at all; StrToDoubleComma leaves it there
        // on failure.
        Number value = 77;
        EXPECT_EQ(read(text, value), readable);
        EXPECT_EQ(value, expected);
    }
}

TEST(NumberReading, Integers) {
    // Hexadecimal digits fill 32 bits, so FFFFFFFF reads as -1, while decimal 2147483648 fails at
    // its tenth digit, where it leaves the range.
    ExpectReadings<int>(StrToIntTrim, {{"12  ", true, 12},
                                       {" +12", true, 12},
                                       {"-2147483648", true, INT32_MIN},
                                       {"$1F", true, 31},
                                       {"-0x1f", true, -31},
                                       {"X00FFFFFFFF", true, -1},
                                       {"", false, 1},
                                       {"1 2", false, 2},
                                       {"-", false, 2},
                                       {"+-1", false, 2},
                                       {"0x", false, 3},
                                       {"12\t", false, 3},
                                       {"2147483648", false, 10},
                                       {"$100000000", false, 10}});
}

TEST(NumberReading, Reals) {
    ExpectReadings<double>(StrToExtComma, {{"3,5", true, 3.5},
                                           {" -.5e1 ", true, -5},
                                           {"5.", true, 5},
                                           {".", true, 0},
                                           {"E5", true, 0},
                                           {"1e-999", true, 0},
                                           {"", false, 1},
                                           {"-", false, 2},
                                           {"3,5,1", false, 4},
                                           {"1e+", false, 4},
                                           {"nan", false, 1},
                                           {"inf", false, 1},
                                           {"0x10", false, 2},
                                           {"1e999", false, 6}});
    ExpectReadings<double>(StrToDoubleComma, {{"3,5 ", true, 3.5}, {"x", false, 77}});
    ExpectReadings<double>(
        [](const char* text, double& value) { return StrToRealDef(text, value, 9); },
        {{"3,5", true, 3.5}, {"1.5 ", false, 9}, {"1,2.5", false, 9}});
}

TEST(Packed, ConvertsWithoutCarryingOrRejectingSixty) {
    // The digits after the point are minutes and then seconds: 12.3045 is 12 + 30/60 + 45/3600 =
    // 12.5125.
    for (const auto& [packed, decimal] :
         {std::pair(12.3045, 12.5125), {-0.3, -0.5}, {1e10, 1e10}}) {
        EXPECT_DOUBLE_EQ(PackedToDecimal(packed), decimal);
        EXPECT_DOUBLE_EQ(DecimalToPacked(decimal), packed);
    }
    EXPECT_DOUBLE_EQ(PackedToDecimal(66.75), 67.25);
    // 0.9999 is 59 minutes and 59.64 seconds; the seconds round to 60 and stay there instead of
    // carrying into the next whole unit.
    EXPECT_DOUBLE_EQ(DecimalToPacked(10.9999), 10.5960);
    EXPECT_DOUBLE_EQ(DecimalToPacked(0.0166), 0.0060);
    EXPECT_THROW(PackedToDecimal(1e300), ArithmeticError);
    EXPECT_THROW(DecimalToPacked(NAN), ArithmeticError);
}

TEST(Clock12, CallsMidnightAndNoonTwelveUnlessToldNotTo) {
    for (const auto& [hour24, pm, hour12] : {std::tuple(0.5, false, 12.5),
                                             {11.75, false, 11.75},
                                             {12, true, 12},
                                             {13.25, true, 1.25}}) {
        SCOPED_TRACE(hour24);
        EXPECT_EQ(HourTo12(hour24).pm, pm);
        EXPECT_EQ(HourTo12(hour24).hour, hour12);
        EXPECT_EQ(HourFrom12(pm, hour12), hour24);
    }
    // With the setting off, 12.5 before noon is no longer turned back into 0.5.
    const ScopedSetting as_zero(MidnightAs12, 0);
    EXPECT_EQ(HourTo12(0.5).hour, 0.5);
    EXPECT_EQ(HourFrom12(false, 12.5), 12.5);
}

TEST(ValueList, KeepsItsOrderAndRefusesBadIndices) {
    TStelIntegerList list;
    for (const int value : {5, 7}) list.Add(value);
    list.Insert(1, 6);
    list.Insert(3, 9);
    // The list is 5, 6, 7, 9 here, since inserting at an index equal to the count appends.
    // Deleting the front leaves 6, 7, 9, which the three refused calls must not disturb.
    list.Delete(0);
    EXPECT_THROW(list.Get(3), std::out_of_range);
    EXPECT_THROW(list.Insert(4, 0), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_EQ(std::tuple(list.Count(), list.Get(0), list.Get(1), list.Get(2)),
              std::tuple(3, 6, 7, 9));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace lumvaro
