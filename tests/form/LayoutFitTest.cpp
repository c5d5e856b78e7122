// The fit of the fixed layout to a window or a browser's screen, the
// user's magnification and the view's move to the focused control: one
// rule for both shells.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "form/LayoutFit.h"

namespace stern {
namespace {

// Checks the free functions that place the fixed layout on a screen, each through a table of cases
// run in a loop under SCOPED_TRACE so that a failure names its case. FitLayout's scale, offsets
// and turning hint are checked against worked values and against the safe area's bounds, and then
// magnified by a zoom percent. KeepsFit, the zoom steps of NextZoom and ZoomByWheel,
// BrowserZoomPercent and PanToShow follow. The functions keep no state between calls; only
// ZoomByWheel carries a remainder, through the pending count the caller passes by reference.
constexpr int LayoutWidth = 1025;
constexpr int LayoutHeight = 737;

// Ties the constants above to the real extent, so every expected value below is worked out from
// the layout's true size.
TEST(Form1Extent, IsThePanelsWithTheirMargins) {
    EXPECT_EQ(Form1Extent().Width, LayoutWidth);
    EXPECT_EQ(Form1Extent().Height, LayoutHeight);
}

// One row of expectations: Scale is exact, while Left and Top are given before rounding and are
// snapped by the test itself.
struct FitCase {
    const char* Name;
    FitViewport Viewport;
    double Scale;
    double Left;  // before the step to a device pixel
    double Top;
    // Expected true only where turning the device would show the layout at more than half size
    // within the safe area.
    bool SuggestTurning;
};

// Desktop windows are measured in the screen's logical pixels: a 1920 x
// 1080 screen at 1.5 is 1280 x 720 of them.
const FitCase FitCases[] = {
    {"the layout's own size", {1025, 737}, 1.0, 0.0, 0.0, false},
    {"school laptop, 1366 x 768 less a taskbar",
     {1366, 728},
     728.0 / 737,
     (1366 - 1025 * (728.0 / 737)) / 2,
     0.0,
     false},
    {"projector 1280 x 720", {1280, 720}, 720.0 / 737, (1280 - 1025 * (720.0 / 737)) / 2, 0, false},
    {"full HD desktop, wider than the layout",
     {1920, 1080},
     1080.0 / 737,
     (1920 - 1025 * (1080.0 / 737)) / 2,
     0.0,
     false},
    {"full HD at 1.5",
     {1280, 720, 1.0, 1.5},
     720.0 / 737,
     (1280 - 1025 * (720.0 / 737)) / 2,
     0,
     false},
    {"4K at 2", {1920, 1080, 1.0, 2.0}, 1080.0 / 737, (1920 - 1025 * (1080.0 / 737)) / 2, 0, false},
    {"a window's restored design size, narrower than the layout",
     {886, 1032},
     886.0 / 1025,
     0.0,
     (1032 - 737 * (886.0 / 1025)) / 2,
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

// Worked example, 1280 x 800 at ratio 2: the scale is 800 / 737, about 1.0855, so the layout is
// 1112.6 wide. The unrounded left is (1280 - 1112.6) / 2, about 83.69. That times 2 is 167.38,
// which floors to 167, and 167 / 2 gives 83.5.
TEST(FitLayout, ScalesUniformlyCentresOnDevicePixelsAndSuggestsTurning) {
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(c.Name);
        const LayoutFit fit = FitLayout(c.Viewport, LayoutWidth, LayoutHeight);
        EXPECT_DOUBLE_EQ(fit.Scale, c.Scale);
        const double ratio = c.Viewport.DevicePixelRatio;
        EXPECT_DOUBLE_EQ(fit.Left, std::floor(c.Left * ratio) / ratio);
        EXPECT_DOUBLE_EQ(fit.Top, std::floor(c.Top * ratio) / ratio);
        EXPECT_EQ(fit.SuggestTurning, c.SuggestTurning);
    }
}

// Checks properties rather than values: the layout stays inside the safe area, and it fills that
// area's width or height.
TEST(FitLayout, TheLayoutNeverLeavesTheScreenFromSmallestToLargest) {
    for (const FitViewport viewport :
         {FitViewport{320, 480, 1.0, 2.0}, FitViewport{480, 320, 1.0, 2.0},
          FitViewport{1024, 768, 1.0, 1.0}, FitViewport{1366, 1024, 1.0, 2.0},
          FitViewport{1001, 737, 1.0, 1.5}, FitViewport{3840, 2160, 1.0, 1.0},
          FitViewport{1366, 728, 1.0, 1.0}, FitViewport{886, 1032, 1.0, 1.0},
          FitViewport{844, 390, 1.0, 3.0, {0, 47, 21, 47}},
          FitViewport{390, 844, 1.0, 3.0, {47, 0, 34, 0}}}) {
        SCOPED_TRACE(std::to_string(viewport.Width) + " x " + std::to_string(viewport.Height));
        const LayoutFit fit = FitLayout(viewport, LayoutWidth, LayoutHeight);
        // Within the safe area, which is the whole screen without insets.
        const SafeAreaInsets& inset = viewport.Insets;
        const double right = viewport.Width - inset.Right, bottom = viewport.Height - inset.Bottom;
        EXPECT_GE(fit.Left, inset.Left);
        EXPECT_GE(fit.Top, inset.Top);
        // The 1e-9 allows for floating-point error in Scale times the extent, which can land a
        // hair past an edge it exactly meets.
        EXPECT_LE(fit.Left + fit.Scale * LayoutWidth, right + 1e-9);
        EXPECT_LE(fit.Top + fit.Scale * LayoutHeight, bottom + 1e-9);
        // One of the two directions is filled, up to the device pixel given to centring.
        EXPECT_TRUE(fit.Scale * LayoutWidth > right - inset.Left - 1e-9 ||
                    fit.Scale * LayoutHeight > bottom - inset.Top - 1e-9);
    }
}

// The zoom percent multiplies the fitted scale. From these cases, 800 is held to a factor of 4 and
// 50 is raised to 1, so the fit is the least size. Above a factor of 1 the layout is no longer
// centred but starts at the top left, and the view pans over it.
TEST(FitLayout, MagnifiesTheFitWithinItsRangeAndThenOverflowsFromTheTopLeft) {
    const struct {
        int Zoom;
        double Factor;
    } cases[] = {{100, 1.0}, {150, 1.5}, {400, 4.0}, {800, 4.0}, {50, 1.0}};
    // Unzoomed, this viewport gets the hint to turn (see the FitCases table), so it shows that
    // zoom alone removes the hint.
    const FitViewport portrait{390, 844, 1.0, 3.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zoom);
        const LayoutFit fit = FitLayout({1366, 728}, LayoutWidth, LayoutHeight, c.Zoom);
        EXPECT_DOUBLE_EQ(fit.Scale, 728.0 / 737 * c.Factor);
        if (c.Factor > 1.0) {
            EXPECT_EQ(fit.Left, 0.0);
            EXPECT_EQ(fit.Top, 0.0);
            // The user asked for the size: no hint to turn.
            EXPECT_FALSE(FitLayout(portrait, LayoutWidth, LayoutHeight, c.Zoom).SuggestTurning);
        }
    }
}

// Whether a current scale still counts as the fit. At a width of 1025, a difference in scale of
// 0.9 / 1025 moves the layout's edge 0.9 pixel, which is kept, and 1.1 / 1025 moves it 1.1 pixel,
// which is not. The case 1 against 728 / 737 differs by 9 pixels in height.
TEST(KeepsFit, AScaleWhoseLayoutIsWithinADevicePixel) {
    const struct {
        double Current;
        double Fitted;
        bool Kept;
    } cases[] = {
        {1.0, 1.0, true},
        // 1025 x 737 at 1.25 is 1281 x 921 device pixels, which fit at 1.2496.
        {1.25, 921.0 / 737, true},
        {1.0, 728.0 / 737, false},
        {2.0, 2.0 + 0.9 / 1025, true},
        {2.0, 2.0 + 1.1 / 1025, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Current) + " for " + std::to_string(c.Fitted));
        EXPECT_EQ(KeepsFit(c.Current, c.Fitted, LayoutWidth, LayoutHeight), c.Kept);
    }
}

// The cases show fixed steps from 100 to 400 (100, 110, 125, 150, …, 300, 400), held at both ends.
// A percent between steps, such as 130, goes to the next step up (150) or down (125). Reset always
// gives 100.
TEST(NextZoom, StepsUpAndDownWithinTheRangeAndResets) {
    const struct {
        int From;
        ZoomRequest Request;
        int To;
    } cases[] = {
        {100, ZoomRequest::In, 110},    {110, ZoomRequest::In, 125},
        {300, ZoomRequest::In, 400},    {400, ZoomRequest::In, 400},
        {400, ZoomRequest::Out, 300},   {110, ZoomRequest::Out, 100},
        {100, ZoomRequest::Out, 100},   {130, ZoomRequest::In, 150},
        {130, ZoomRequest::Out, 125},   {250, ZoomRequest::Reset, 100},
        {100, ZoomRequest::Reset, 100},
    };
    for (const auto& c : cases) {
        // The request is printed as its underlying integer, since the enum has no text form here.
        SCOPED_TRACE(std::to_string(c.From) + " " + std::to_string(static_cast<int>(c.Request)));
        EXPECT_EQ(NextZoom(c.From, c.Request), c.To);
    }
}

// The cases show 120 of delta as one step, and the remainder below a notch kept in pending: 60 +
// 30 leaves the zoom at 100 with 90 pending. Held at the fit, whole notches are still used up, so
// pending ends at 0.
TEST(ZoomByWheel, OneStepPerNotchKeepingTheRestOfAFineTurn) {
    const struct {
        const char* Name;
        int Deltas[4];
        int Zoom;
        int Pending;
    } cases[] = {
        {"one notch away", {120, 0, 0, 0}, 110, 0},
        {"two notches in one event", {240, 0, 0, 0}, 125, 0},
        {"one notch towards", {120, 120, -120, 0}, 110, 0},
        {"a fine wheel's quarters add up", {30, 30, 30, 30}, 110, 0},
        {"less than a notch waits", {60, 30, 0, 0}, 100, 90},
        {"not below the fit", {-120, -240, 0, 0}, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts unzoomed with nothing pending, and zoom and pending are passed on
        // through all four deltas; the zeros only pad.
        int zoom = UnzoomedPercent, pending = 0;
        for (const int delta : c.Deltas) zoom = ZoomByWheel(zoom, delta, pending);
        EXPECT_EQ(zoom, c.Zoom);
        EXPECT_EQ(pending, c.Pending);
    }
}

// The percent is the ratio now divided by the ratio at open, times 100: 1.375 / 1.25 = 1.1, which
// gives 110. With nothing measured the result is 100.
TEST(BrowserZoomPercent, TheChangeOfDevicePixelsSinceThePageOpened) {
    const struct {
        const char* Name;
        double Ratio, RatioAtOpen;
        int Percent;
    } cases[] = {
        {"not zoomed", 1.0, 1.0, 100},
        {"zoomed to 200 %", 2.0, 1.0, 200},
        {"a dense screen zoomed to 150 %", 3.0, 2.0, 150},
        {"Chromium's 110 % on a screen of 1.25", 1.375, 1.25, 110},
        {"zoomed out to 50 %", 0.5, 1.0, 50},
        {"nothing measured", 0.0, 0.0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BrowserZoomPercent(c.Ratio, c.RatioAtOpen), c.Percent);
    }
}

// Returns the layout's origin along one axis: zero or below when the view is smaller. A layout
// that fits is centred, (1383 - 1025) / 2 = 179. Otherwise a focus already inside the view leaves
// the origin as it is, and one outside gets the least move that shows it with PanMargin to spare.
// The result is held between View - 1025 and 0, so no backdrop shows. For a view of 500.5 that
// lower bound is -524.5, and -524 keeps the end covered.
TEST(PanToShow, CentresAWholeLayoutElseShowsTheFocusWithTheLeastMove) {
    const struct {
        const char* Name;
        double View;
        int Current;
        int Start;
        int End;
        int Origin;
    } cases[] = {
        {"the layout fits: centred", 1383.0, 0, 900, 950, 179},
        {"the layout fits exactly", 1025.0, -40, 900, 950, 0},
        {"focus already in view: no move", 500.0, -100, 200, 300, -100},
        {"focus to the right: its end with the margin at the view's end", 500.0, 0, 880, 929,
         500 - 929 - PanMargin},
        {"focus to the left: its start with the margin at the view's start", 500.0, -400, 100, 150,
         -(100 - PanMargin)},
        {"near the layout's edge: the view stays covered", 500.0, 0, 1000, 1020, 500 - 1025},
        {"near the start: no backdrop before the layout", 500.0, -300, 2, 40, 0},
        {"focus larger than the view: its start shown", 300.0, 0, 100, 600, -(100 - PanMargin)},
        {"a fractional view keeps the end covered", 500.5, 0, 1000, 1020, -524},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PanToShow(c.View, LayoutWidth, c.Current, c.Start, c.End), c.Origin);
    }
}

}  // namespace
}  // namespace stern
