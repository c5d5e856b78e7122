// The readout's number format: two significant digits, the user's
// separator, never an exponent or "nan".

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "readout/ReadoutText.h"

namespace stern {
namespace {

// Starts from an empty string so the result is only what AppendTwoSignificantDigits appends.
std::string TwoDigits(double value, const char* separator) {
    std::string out;
    AppendTwoSignificantDigits(out, value, separator);
    return out;
}

// Worked cases: 99.7 rounds up to 100, which keeps three digits rather than switching to an
// exponent; 1234 becomes 1200 with zeros padding; 0.125 is an exact half and goes to the even
// 0,12.
TEST(AppendTwoSignificantDigits, FixedNotationWithTwoDigits) {
    struct Case {
        const char* Name;
        double Value;
        const char* Expected;
    } const cases[] = {
        {"trailing zero kept", 3.0, "3,0"},
        {"rounds to two digits", 4.217664, "4,2"},
        {"below one", 0.563977, "0,56"},
        {"small", 0.0000286530, "0,000029"},
        {"two integer digits", 98.4, "98"},
        {"rounding carries into a new digit", 99.7, "100"},
        {"hundreds", 123.0, "120"},
        {"thousands without exponent", 1234.0, "1200"},
        {"ten thousands", 98765.0, "99000"},
        {"exact half goes to even", 0.125, "0,12"},
        {"zero", 0.0, "0,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TwoDigits(c.Value, ","), c.Expected) << c.Name;
}

TEST(AppendTwoSignificantDigits, UsesTheGivenSeparator) {
    // The separator is the string passed in, so a multi-byte one must be copied whole.
    EXPECT_EQ(TwoDigits(3.04, "."), "3.0");
    EXPECT_EQ(TwoDigits(0.56, "\u066B"), "0\u066B56");  // a multi-byte separator
}

// Both NaN and infinity come out as a single "-".
TEST(AppendTwoSignificantDigits, NeverShowsNanOrInfinity) {
    EXPECT_EQ(TwoDigits(std::numeric_limits<double>::quiet_NaN(), ","), "-");
    EXPECT_EQ(TwoDigits(HUGE_VAL, ","), "-");
}

TEST(FormatReadout, FourLinesReplacingTheOldText) {
    // The text starts as "old", so this checks that FormatReadout overwrites rather than appends;
    // 9.83e6 is shown as 9,8 Mio.
    std::string out = "old";
    FormatReadout({1234.0, 9.83e6}, ",", out);
    EXPECT_EQ(out,
              "Abweichung von den Messungen:\n1200 mas\nMasse des Schwarzen Lochs:\n9,8 Mio. "
              "Sonnenmassen");
}

TEST(ReadoutDescription, IsOneGermanSentenceNamingItsSources) {
    const std::string_view text = ReadoutDescription;
    // A final '.' and no ". " inside mean the description is one sentence.
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(text.find(". "), std::string_view::npos);
    for (const char* part : {"96 gemessenen Positionen", "Gillessen", "Keplerschen Gesetz",
                             "8248,6 pc", "16,0455 Jahre", "GRAVITY Collaboration 2020"}) {
        EXPECT_NE(text.find(part), std::string_view::npos) << part;
    }
}

}  // namespace
}  // namespace stern
