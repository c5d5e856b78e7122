// The catalogues compiled in from po/, the choice of the user's language,
// and the window's texts in English.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "RecordingShell.h"
#include "form/ChooseLanguage.h"
#include "form/Form1Access.h"
#include "form/Form1Layout.h"
#include "form/Form1Logic.h"
#include "form/InfoText.h"
#include "form/PageText.h"
#include "form/TipText.h"

namespace stern {
namespace {

// A missing "en" catalogue is recorded as a failure, but the source catalogue is returned so
// callers still get a reference rather than a null dereference.
const Catalogue& English() {
    const Catalogue* english = FindCatalogue("en");
    EXPECT_NE(english, nullptr);
    return english != nullptr ? *english : SourceCatalogue();
}

// The source catalogue holds no entries, so a lookup of any text in it returns that text
// unchanged.
TEST(Catalogue, GermanIsTheSourceAndFirst) {
    ASSERT_GE(Catalogues().size(), 2u);
    EXPECT_EQ(Catalogues().front().Language, "de");
    EXPECT_TRUE(SourceCatalogue().Entries.empty());
    EXPECT_EQ(SourceCatalogue()("Ende"), "Ende");
    EXPECT_EQ(FindCatalogue("xx"), nullptr);
}

// The lookup searches by halves, so every catalogue must be sorted as it
// compares, without a text twice.
TEST(Catalogue, EntriesAreSortedAndUnique) {
    for (const Catalogue& catalogue : Catalogues()) {
        SCOPED_TRACE(std::string(catalogue.Language));
        for (std::size_t k = 1; k < catalogue.Entries.size(); ++k) {
            // Strict less-than between neighbours proves both the order and that no source text
            // appears twice.
            EXPECT_LT(catalogue.Entries[k - 1].Source, catalogue.Entries[k].Source);
        }
        // Each entry must be found again by the lookup, so a misplaced entry fails here even when
        // the order check passes.
        for (const CatalogueEntry& entry : catalogue.Entries)
            EXPECT_EQ(catalogue(entry.Source), entry.Translation);
    }
}

TEST(Catalogue, LooksUpMarkedTextsAndLeavesOthers) {
    EXPECT_EQ(English()("Ende"), "Quit");
    EXPECT_EQ(English()("Winkel       zur\nKnotenlinie"), "Angle       to\nline of nodes");
    EXPECT_EQ(English()("ω"), "ω");  // not marked: the same in every language
    EXPECT_EQ(English()(""), "");
    // The pattern is looked up ("%1, Wert" becomes "%1, value") and "%1" is then replaced by the
    // argument, giving "Eccentricity e, value".
    EXPECT_EQ(English().Format("%1, Wert", "Eccentricity e"), "Eccentricity e, value");
    // German pictures lie in the base folder, English ones under "en/".
    EXPECT_EQ(PictureFolder(SourceCatalogue()), "");
    EXPECT_EQ(PictureFolder(English()), "en/");
}

struct LanguageCase {
    const char* Name;
    std::vector<std::string> Languages;
    const char* Expected;
};

class ChooseCatalogueTest : public ::testing::TestWithParam<LanguageCase> {};

// Per the table, a usable language without a catalogue gives "en" ("fr-FR", or "C" then "fr"). An
// empty list, or one holding only tags such as "C", "POSIX", "", "*", "1234" or "e", gives "de".
// In {"fr-FR", "de-AT", "en"}, "de-AT" is the first with a catalogue, so German wins over the
// later "en".
TEST_P(ChooseCatalogueTest, FirstWithACatalogueElseEnglishIfNamedElseGerman) {
    EXPECT_EQ(ChooseCatalogue(GetParam().Languages).Language, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ChooseCatalogueTest,
    ::testing::Values(LanguageCase{"German", {"de-DE"}, "de"},
                      LanguageCase{"AmericanEnglish", {"en-US"}, "en"},
                      LanguageCase{"BritishEnglish", {"en-GB", "de"}, "en"},
                      LanguageCase{"FrenchFallsBackToEnglish", {"fr-FR"}, "en"},
                      LanguageCase{"FirstWithACatalogueWins", {"fr-FR", "de-AT", "en"}, "de"},
                      LanguageCase{"PosixLocaleName", {"en_GB.UTF-8"}, "en"},
                      LanguageCase{"UpperCaseTag", {"DE"}, "de"},
                      LanguageCase{"NoneNamed", {}, "de"}, LanguageCase{"CLocale", {"C"}, "de"},
                      LanguageCase{"PosixLocale", {"POSIX"}, "de"},
                      LanguageCase{"NoUsableTag", {"", "*", "1234", "e"}, "de"},
                      LanguageCase{"UnusableThenFrench", {"C", "fr"}, "en"}),
    [](const ::testing::TestParamInfo<LanguageCase>& row) { return std::string(row.param.Name); });

// The primary language is the part before '-', '_' or '.', so "de_CH.UTF-8@euro" gives "de".
// "C.UTF-8" and "e1" give an empty result.
TEST(PrimaryLanguage, OfTagsAndLocaleNames) {
    EXPECT_EQ(PrimaryLanguage("en-GB"), "en");
    EXPECT_EQ(PrimaryLanguage("de_CH.UTF-8@euro"), "de");
    EXPECT_EQ(PrimaryLanguage("gsw"), "gsw");
    EXPECT_EQ(PrimaryLanguage("C.UTF-8"), "");
    EXPECT_EQ(PrimaryLanguage("e1"), "");
}

// Every text the window shows or gives to screen readers is English in the
// English window: none is left as its German source, but for those spelt
// the same in both.
TEST(EnglishTexts, NothingIsLeftGerman) {
    // Texts spelt alike in both languages; "Stern S2 " with its trailing space is a caption
    // distinct from "Stern S2".
    const std::set<std::string_view> same{"Info", "OK", "Stern S2", "Stern S2 "};
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const std::string_view caption = CaptionOf(id);
        // Empty captions and the symbol captions ω, Ω and i stay the same in every language and
        // are skipped.
        if (caption.empty() || caption == "ω" || caption == "Ω" || caption == "i" ||
            same.contains(caption))
            continue;
        EXPECT_NE(CaptionOf(id, English()), caption) << Design(id).Name;
    }
    const std::vector<AccessibleText> german = AccessibleTexts();
    const std::vector<AccessibleText> english = AccessibleTexts(English());
    // The English list must pair entry by entry with the German one, so the sizes are checked
    // before the k-th entries are compared.
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t k = 0; k < german.size(); ++k) {
        SCOPED_TRACE(std::string(Design(german[k].Control).Name));
        // The readout has no name of its own: its current text names it.
        if (german[k].Name.empty()) {
            EXPECT_TRUE(english[k].Name.empty());
        } else if (!same.contains(german[k].Name)) {
            EXPECT_NE(english[k].Name, german[k].Name);
        }
        // Only a control that has a German description must get a different English one.
        if (!german[k].Description.empty()) {
            EXPECT_NE(english[k].Description, german[k].Description);
        }
    }
}

TEST(EnglishTexts, TipInfoAndReadout) {
    EXPECT_EQ(TipText(English()),
              "Choose the following parameter values: e = 0.884, ω = 66.3°, i = 133.9°, Ω = 228°");
    const std::string info = InfoParagraphText(English());
    EXPECT_EQ(info.rfind("At the centre of the Milky Way sits a supermassive black hole,", 0), 0u);
    EXPECT_EQ(info.find_first_of("<&"), std::string::npos);
    // The texts the readout label must fit in English: its two headings and the widest sample
    // values.
    EXPECT_EQ(TextsToFit(IdOf("Label11"), English()),
              (std::vector<std::string>{"Deviation from measurements:", "Mass of the black hole:",
                                        "0,000029 million solar masses", "8888 mas"}));
}

// The readout explained where a tablet shows it too: in the info page's text.
TEST(Form1Texts, InfoExplainsTheReadout) {
    // Each row holds a language name for the failure messages, its catalogue and the words its
    // readout explanation must contain.
    for (const auto& [language, texts, words] :
         {std::tuple{"German", &SourceCatalogue(),
                     std::vector<std::string>{"Abweichung von den Messungen",
                                              "1 mas ist ein Tausendstel einer "
                                              "Bogensekunde",
                                              "Masse des Schwarzen Lochs", "Umlaufzeit"}},
          std::tuple{"English", &English(),
                     std::vector<std::string>{"deviation from measurements",
                                              "1 mas is a thousandth of an arcsecond",
                                              "mass of the black hole", "orbital period"}}}) {
        const std::string text = InfoReadoutText(*texts);
        // Neither '<' nor '&' may appear in the explanation.
        EXPECT_EQ(text.find_first_of("<&"), std::string::npos) << language;
        for (const std::string& word : words)
            EXPECT_NE(text.find(word), std::string::npos) << language << ": " << word;
    }
}

// The page's own texts: a failed start and the turn hint.
TEST(EnglishTexts, ThePagesTexts) {
    EXPECT_EQ(English()(StartFailureHeading), "Stern S2 cannot start in this browser.");
    for (const char* text : {StartFailureNoWebAssembly, StartFailureCompile,
                             StartFailureInstantiate, StartFailureStart, StartFailureDetailPrefix,
                             TurnDeviceHint, TurnDeviceHintClose, TurnDeviceHintName}) {
        // Each of the page's texts must come back changed from the English lookup, so each needs
        // an English entry.
        EXPECT_NE(English()(text), std::string_view(text)) << text;
    }
}

// The logic speaks its catalogue: the readout and a failing check's message.
TEST(EnglishTexts, TheLogicsReadoutAndErrors) {
    testing::RecordingShell shell;
    // The catalogue passed here is the one the logic uses for its readout and error messages.
    Form1Logic logic(shell, testing::SolidPictures(), English());
    logic.FormCreate();
    // CheckBox2 is checked before the first activation, so the first scene's readout is filled in
    // with English text.
    shell.IsCheckedBox("CheckBox2") = true;
    logic.FormActivate();
    EXPECT_EQ(shell.Texts[IdOf("Label11").Index].rfind("Deviation from measurements:\n", 0), 0u);
    EXPECT_TRUE(shell.Texts[IdOf("Label11").Index].ends_with(" million solar masses"));
    shell.Position("ScrollBar1") = 2000;  // e = 2: no pixel holds the semi-minor axis
    logic.Run(Handler::ScrollBar1Change);
    // Exactly one error is reported, and its message comes from the English catalogue.
    EXPECT_EQ(shell.Errors, std::vector<std::string>{"Range check error"});
}

}  // namespace
}  // namespace stern
