/*
 * Checks how the number at the start of a text is read, rounded to a 16-bit whole number, and
 * written back with a column for the sign.
 */
#include <gtest/gtest.h>

#include "store/Numbers.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
    int whole;
};

TEST(Numbers, NumericValueAndWholeValue) {
    // Reading stops at the first character that does not fit, so "1e+" gives 1. Halves round to
    // the even number (12.5 to 12, 13.5 to 14), and results past the 16-bit range stop at its
    // ends.
    const NumberCase cases[] = {
        {" 12.5", 12.5, 12},
        {"13.5", 13.5, 14},
        {"1e2x", 100, 100},
        {"-3", -3, -3},
        {"abc", 0, 0},
        {"", 0, 0},
        {".4 m screen", 0.4, 0},
        {"2nd floor", 2, 2},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"+7", 7, 7},
        {"-2.5", -2.5, -2},
        {"-3.5", -3.5, -4},
        {"0.5", 0.5, 0},
        {"1.5", 1.5, 2},
        {"2.51", 2.51, 3},
        {"1.2.3", 1.2, 1},
        {"  -", 0, 0},
        {".", 0, 0},
        {"- 5", 0, 0},
        {"12 34", 12, 12},
        {"25E-1", 2.5, 2},
        {"40000", 40000, 32767},
        {"-40000", -40000, -32768},
        {"1e400", 1.7976931348623157e308, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(wholeValue(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(Numbers, SignedText) {
    EXPECT_EQ(signedText(12), " 12");
    EXPECT_EQ(signedText(0), " 0");
    EXPECT_EQ(signedText(-3), "-3");
    EXPECT_EQ(signedText(35400), " 35400");
}

}  // namespace
