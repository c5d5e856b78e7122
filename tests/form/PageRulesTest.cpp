// The web page's rules that are decisions, not browser calls: the fit of
// the layout to the screen the user sees, the hint to turn the device, the
// decimal separator from the browser's languages, and the readout's
// announcement.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "form/Announcements.h"
#include "form/DecimalSeparatorChoice.h"
#include "form/PageFit.h"
#include "form/PageText.h"

namespace stern {
namespace {

// The web layout's extent: the panels with their margins.
constexpr int LayoutWidth = 1025;
constexpr int LayoutHeight = 737;

struct FitCase {
    const char* Name;
    PageViewport Viewport;
    double Scale;
    double Left;
    double Top;
    bool SuggestTurning;
};

const FitCase FitCases[] = {
    {"the layout's own size", {1025, 737}, 1.0, 0.0, 0.0, false},
    {"full HD desktop, wider than the layout",
     {1920, 1080},
     1080.0 / 737,
     (1920 - 1025 * (1080.0 / 737)) / 2,
     0.0,
     false},
    {"twice the layout at two device pixels", {2050, 1474, 1.0, 2.0}, 2.0, 0.0, 0.0, false},
    // floor((1280 - 1025 * 800 / 737) / 2 * 2) / 2
    {"1280 x 800 at two device pixels", {1280, 800, 1.0, 2.0}, 800.0 / 737, 83.5, 0.0, false},
    // Width-bound: 390 / 1025 = 0.38 portrait, 844 / 1025 = 0.82 against
    // 390 / 737 = 0.53 turned.
    {"phone held portrait, turning helps",
     {390, 844, 1.0, 3.0},
     390.0 / 1025,
     0.0,
     (844 - 737 * (390.0 / 1025)) / 2,
     true},
    {"the same phone held landscape",
     {844, 390, 1.0, 3.0},
     390.0 / 737,
     (844 - 1025 * (390.0 / 737)) / 2,
     0.0,
     false},
    // Turned, 640 x 360 still shows the layout at 360 / 737 = 0.49.
    {"small phone portrait, turning does not reach half",
     {360, 640, 1.0, 2.0},
     360.0 / 1025,
     0.0,
     190.5,
     false},
    {"tablet portrait, above half", {768, 1024, 1.0, 2.0}, 768.0 / 1025, 0.0, 235.5, false},
    // A notched phone in a window without browser chrome: the layout fits
    // and centres in what the notch, the corners and the home indicator
    // leave, 750 x 369 held landscape and 390 x 763 held portrait.
    {"notched phone landscape, inside the safe area",
     {844, 390, 1.0, 3.0, {0, 47, 21, 47}},
     369.0 / 737,
     47 + (750 - 1025 * (369.0 / 737)) / 2,
     0.0,
     false},
    {"notched phone portrait, inside the safe area",
     {390, 844, 1.0, 3.0, {47, 0, 34, 0}},
     390.0 / 1025,
     0.0,
     47 + (763 - 737 * (390.0 / 1025)) / 2,
     true},
    // The phone above would reach half turned, but not what these insets
    // leave of it (390 x 497): the hint looks at the safe area too.
    {"portrait whose insets leave too little to gain by turning",
     {390, 844, 1.0, 3.0, {47, 0, 300, 0}},
     390.0 / 1025,
     0.0,
     47 + (497 - 737 * (390.0 / 1025)) / 2,
     false},
    {"pinch zoom of two: the same fit, magnified",
     {195, 422, 2.0, 3.0},
     390.0 / 1025,
     0.0,
     (844 - 737 * (390.0 / 1025)) / 2,
     true},
    {"largest screen", {3840, 2160}, 2160.0 / 737, (3840 - 1025 * (2160.0 / 737)) / 2, 0.0, false},
    {"a page without size yet", {0, 0}, 0.0, 0.0, 0.0, false},
};

TEST(FitPage, ScalesUniformlyCentresOnDevicePixelsAndSuggestsTurning) {
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(c.Name);
        const PageFit fit = FitPage(c.Viewport, LayoutWidth, LayoutHeight);
        EXPECT_DOUBLE_EQ(fit.Scale, c.Scale);
        const double ratio = c.Viewport.DevicePixelRatio;
        EXPECT_DOUBLE_EQ(fit.Left, std::floor(c.Left * ratio) / ratio);
        EXPECT_DOUBLE_EQ(fit.Top, std::floor(c.Top * ratio) / ratio);
        EXPECT_EQ(fit.SuggestTurning, c.SuggestTurning);
    }
}

TEST(FitPage, TheLayoutNeverLeavesTheScreenFromSmallestToLargest) {
    for (const PageViewport viewport :
         {PageViewport{320, 480, 1.0, 2.0}, PageViewport{480, 320, 1.0, 2.0},
          PageViewport{1024, 768, 1.0, 1.0}, PageViewport{1366, 1024, 1.0, 2.0},
          PageViewport{1001, 737, 1.0, 1.5}, PageViewport{3840, 2160, 1.0, 1.0},
          PageViewport{844, 390, 1.0, 3.0, {0, 47, 21, 47}},
          PageViewport{390, 844, 1.0, 3.0, {47, 0, 34, 0}}}) {
        SCOPED_TRACE(std::to_string(viewport.Width) + " x " + std::to_string(viewport.Height));
        const PageFit fit = FitPage(viewport, LayoutWidth, LayoutHeight);
        // Within the safe area, which is the whole screen without insets.
        const SafeAreaInsets& inset = viewport.Insets;
        const double right = viewport.Width - inset.Right, bottom = viewport.Height - inset.Bottom;
        EXPECT_GE(fit.Left, inset.Left);
        EXPECT_GE(fit.Top, inset.Top);
        EXPECT_LE(fit.Left + fit.Scale * LayoutWidth, right + 1e-9);
        EXPECT_LE(fit.Top + fit.Scale * LayoutHeight, bottom + 1e-9);
        // One of the two directions is filled, up to the device pixel given to centring.
        EXPECT_TRUE(fit.Scale * LayoutWidth > right - inset.Left - 1e-9 ||
                    fit.Scale * LayoutHeight > bottom - inset.Top - 1e-9);
    }
}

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
