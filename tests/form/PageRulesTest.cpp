// The web page's rules that are decisions, not browser calls: the decimal
// separator from the browser's languages, and the readout's
// announcement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/Announcements.h"
#include "form/DecimalSeparatorChoice.h"
#include "form/PageText.h"

namespace stern {
namespace {

struct LanguageCase {
    const char* Name;
    std::vector<LanguageSeparator> Languages;
    std::string Separator;
};

TEST(ChooseDecimalSeparator, FirstUsableLanguageElseGerman) {
    const std::optional<std::string> rejected;
    const LanguageCase cases[] = {
        {"German", {{"de-DE", ","}}, ","},
        {"English", {{"en-US", "."}, {"de-DE", ","}}, "."},
        {"a C locale's tag is skipped", {{"C", rejected}, {"en-US", "."}}, "."},
        {"only a C locale", {{"C", rejected}}, ","},
        {"no languages at all", {}, ","},
        {"an empty separator counts as none", {{"xx", ""}, {"fr-FR", ","}}, ","},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ChooseDecimalSeparator(c.Languages), c.Separator);
    }
}

TEST(ReadoutAnnouncement, CaptionAndValueAsSentences) {
    EXPECT_EQ(
        ReadoutAnnouncement("Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen "
                            "Lochs:\n4,2 Mio. Sonnenmassen"),
        "Abweichung von den Messungen: 3,0 mas. Masse des Schwarzen Lochs: 4,2 Mio. Sonnenmassen.");
    EXPECT_EQ(ReadoutAnnouncement(""), "");
}

}  // namespace
}  // namespace stern
