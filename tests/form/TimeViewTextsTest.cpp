// What screen readers hear of the time view, and its tip, in each language.

#include <gtest/gtest.h>

#include "form/TimeViewTexts.h"

namespace stern {
namespace {

// English() dereferences the result of FindCatalogue("en") directly, so every test that calls it
// needs an "en" catalogue to be found.
const Catalogue& English() { return *FindCatalogue("en"); }

// The same slider positions, formatted by the source catalogue and by English. The expected texts
// show the decimal comma against the point, each language's unit word and the label before the
// date, all with two decimals.
TEST(TimeViewTexts, SliderValuesWithTheirUnits) {
    struct Case {
        const Catalogue* Texts;
        std::string Period, Periastron, Distance, Date;
    } const cases[] = {
        {&SourceCatalogue(), "15,90 Jahre", "2002,30", "8,00 Kiloparsec", "Datum: 1992,00"},
        {&English(), "15.90 years", "2002.30", "8.00 kiloparsecs", "Date: 1992.00"},
    };
    for (const Case& c : cases) {
        // Names the catalogue's language, so that a failed expectation says which row of cases it
        // came from.
        SCOPED_TRACE(c.Texts->Language);
        EXPECT_EQ(PeriodValueText(TimingTipPositions.Period, *c.Texts), c.Period);
        EXPECT_EQ(PeriastronValueText(TimingTipPositions.PeriastronTime, *c.Texts), c.Periastron);
        EXPECT_EQ(DistanceValueText(TimingTipPositions.Distance, *c.Texts), c.Distance);
        EXPECT_EQ(DateText(YearRange.Start, *c.Texts), c.Date);
    }
}

TEST(TimeViewTexts, ChartDescriptionCountsTheVelocitiesMet) {
    // ChartDescriptionText puts the count of velocities met into the catalogue's sentence. Zero is
    // a valid count, and no "%1" placeholder may be left unfilled.
    const std::string german = ChartDescriptionText(25, SourceCatalogue());
    EXPECT_NE(german.find("Die Kurve trifft 25 der 36 Messungen"), std::string::npos) << german;
    const std::string english = ChartDescriptionText(0, English());
    EXPECT_NE(english.find(" 0 of the 36 "), std::string::npos) << english;
    EXPECT_EQ(english.find("%1"), std::string::npos);
}

TEST(TimeViewTexts, TipGivesTheValuesToATenth) {
    // The tip rounds to one decimal what the sliders show with two, for example 15,90 as 15,9 and
    // 8,00 as 8,0.
    EXPECT_EQ(TimeViewTipText(SourceCatalogue()),
              "Wähle die folgenden Werte: P = 15,9 Jahre, T = 2002,3, R\u2080 = 8,0 kpc");
    EXPECT_EQ(TimeViewTipText(English()),
              "Choose the following values: P = 15.9 years, T = 2002.3, R\u2080 = 8.0 kpc");
}

// The help picture sets the first paragraph as its title, which is the
// view's.
TEST(TimeViewTexts, HelpPageOpensWithTheViewsTitle) {
    // Runs over every catalogue, so a newly added language is checked too.
    for (const Catalogue& texts : Catalogues()) {
        SCOPED_TRACE(texts.Language);
        const std::string_view help = texts(time_view_texts::HelpPage);
        // The title must be followed by a blank line, that is, two newlines, before the help text
        // goes on.
        const std::string title = std::string(texts(time_view_texts::Title)) + "\n\n";
        EXPECT_EQ(help.substr(0, title.size()), title);
    }
}

}  // namespace
}  // namespace stern
