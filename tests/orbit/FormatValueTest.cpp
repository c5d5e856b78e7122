/*
 * Checks that FormatValue writes a long double with at most fifteen significant digits and the
 * given decimal separator, in fixed notation from 0.00001 up to fifteen integer digits and with an
 * "E" exponent outside that range. It also checks that the output does not follow the C library's
 * locale. ShownValue turns a value into the number its text shows, and applying it a second time
 * changes nothing.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "orbit/FormatValue.h"

namespace stern {
namespace {

// One table row; the name is streamed as the failure message, so a failing row can be told apart.
struct FormatCase {
    const char* name;
    long double value;
    const char* expected;
};

TEST(FormatValue, GeneralFormatWithFifteenSignificantDigits) {
    const FormatCase cases[] = {
        {"zero", 0.0L, "0"},
        {"negative zero", -0.0L, "0"},
        {"whole number has no separator", 55.0L, "55"},
        {"negative whole number", -90.0L, "-90"},
        {"trailing zeros dropped", 0.5L, "0,5"},
        {"double 0.591 rounds to its short form", static_cast<double>(0.591L), "0,591"},
        {"double noise below the 15th digit vanishes", 0.1 + 0.2, "0,3"},
        {"fifteen digits at most", 1.0L / 3.0L, "0,333333333333333"},
        {"rounding carries into a new digit", 9.9999999999999999L, "10"},
        {"small value in fixed notation", 0.00001L, "0,00001"},
        {"below 0.00001 uses an exponent", 0.0000015L, "1,5E-6"},
        {"fifteen integer digits are fixed", 123456789012345.0L, "123456789012345"},
        {"sixteen integer digits use an exponent", 1234567890123456.0L, "1,23456789012346E15"},
        {"negative with fraction", -89.9L, "-89,9"},
    };
    // Every row formats with ",", so the expected strings carry a comma.
    for (const FormatCase& c : cases) EXPECT_EQ(FormatValue(c.value, ","), c.expected) << c.name;
}

// The window's toolkit sets the C library's locale from the user's settings;
// on a German system the C library's own number formatting writes commas.
TEST(FormatValue, IgnoresTheCLibrarysLocale) {
    // The name is copied because the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale of the C library on this machine";
    }
    EXPECT_EQ(FormatValue(0.591L, "."), "0.591");
    EXPECT_EQ(FormatValue(-89.9L, ","), "-89,9");
    EXPECT_EQ(FormatValue(0.0000015L, ","), "1,5E-6");
    // EXPECT_EQ does not abort the test, so the old locale is restored whenever the German one was
    // set.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(FormatValue, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatValue(0.06372L, "."), "0.06372");
    // The separator is a string: U+066B takes two bytes in UTF-8 and must be copied whole.
    EXPECT_EQ(FormatValue(12.5L, "\u066B"), "12\u066B5");  // a multi-byte separator
}

// What is computed from a value box uses the number the box shows.
TEST(ShownValue, IsTheNumberOfTheText) {
    const FormatCase cases[] = {
        {"noise of the extended product vanishes", 0.0236L * 5.28, "0,124608"},
        {"start position's axis", 0.0236L * 2.7, "0,06372"},
        {"rounds at the fifteenth digit", 2.0L / 3.0L, "0,666666666666667"},
        {"negative", -89.9L, "-89,9"},
        {"whole number", 228.0L, "228"},
        {"small value", 0.0000015L, "1,5E-6"},
    };
    for (const FormatCase& c : cases) {
        const long double shown = ShownValue(c.value);
        EXPECT_EQ(FormatValue(shown, ","), c.expected) << c.name;
        // Showing the shown number again changes nothing.
        EXPECT_EQ(ShownValue(shown), shown) << c.name;
    }
    // Exact equality holds because the long double product's noise beyond the fifteenth digit is
    // rounded away.
    EXPECT_EQ(ShownValue(0.0236L * 5.28), 0.124608L);
    EXPECT_EQ(ShownValue(0.0L), 0.0L);
}

}  // namespace
}  // namespace stern
