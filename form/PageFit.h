#pragma once
// How the fixed layout fills a browser's screen of any size, density and
// orientation: uniformly scaled to the largest size that fits, centred on
// whole device pixels, and when a portrait screen shows it below half its
// size although the same screen turned would not, a hint to turn it.

namespace stern {

// The edges of the screen that a notch, rounded corners or the home
// indicator may cover (CSS env(safe-area-inset-*)), in CSS pixels; the
// layout keeps out of them.
struct SafeAreaInsets {
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
    double Left = 0.0;
};

// What the user sees, in CSS pixels. A mobile browser's pinch zoom shrinks
// the visual viewport by its scale; the fit undoes that, so that zooming in
// magnifies the program instead of fitting it again.
struct PageViewport {
    double Width = 0.0;
    double Height = 0.0;
    double PinchScale = 1.0;
    double DevicePixelRatio = 1.0;
    SafeAreaInsets Insets{};
};

struct PageFit {
    double Scale = 0.0;  // layout pixels to CSS pixels
    double Left = 0.0;   // the layout's top-left corner, CSS pixels, on a device pixel
    double Top = 0.0;
    bool SuggestTurning = false;

    friend bool operator==(const PageFit&, const PageFit&) = default;
};

// Below this scale a portrait screen suggests turning the device.
inline constexpr double TurnDeviceBelowScale = 0.5;

// The fit of a layout of layoutWidth x layoutHeight; a scale of 0 where
// the viewport has no size (a hidden or unmeasured page), which leaves the
// page as it is.
PageFit FitPage(PageViewport viewport, int layoutWidth, int layoutHeight);

}  // namespace stern
