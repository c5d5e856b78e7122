#pragma once
// How the fixed layout fills a window or a browser's screen of any size,
// density and orientation: uniformly scaled to the largest size that fits,
// centred on whole device pixels, magnified on the user's request and then
// moved so that the control with the focus stays in view; and when a
// portrait screen shows it below half its size although the same screen
// turned would not, a hint to turn it. The same rule for both shells.

#include <algorithm>
#include <array>

#include "form/Form1Layout.h"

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

// What the user sees, in the pixels the shell measures in (CSS pixels, or a
// desktop's logical pixels at the screen's own scale). A mobile browser's
// pinch zoom shrinks the visual viewport by its scale; the fit undoes that,
// so that zooming in magnifies the program instead of fitting it again.
struct FitViewport {
    double Width = 0.0;
    double Height = 0.0;
    double PinchScale = 1.0;
    double DevicePixelRatio = 1.0;
    SafeAreaInsets Insets{};
};

struct LayoutFit {
    double Scale = 0.0;  // layout pixels to viewport pixels, magnification included
    double Left = 0.0;   // the layout's top-left corner, viewport pixels, on a device pixel;
    double Top = 0.0;    // 0 where the magnified layout is larger than the viewport
    bool SuggestTurning = false;

    friend bool operator==(const LayoutFit&, const LayoutFit&) = default;
};

// Below this scale a portrait screen suggests turning the device.
inline constexpr double TurnDeviceBelowScale = 0.5;

// The magnifications the user steps through, in percent of the fitted size.
inline constexpr std::array<int, 9> ZoomSteps{100, 110, 125, 150, 175, 200, 250, 300, 400};
inline constexpr int UnzoomedPercent = ZoomSteps.front();
inline constexpr int LargestZoomPercent = ZoomSteps.back();

// The fit of a layout of layoutWidth x layoutHeight, magnified by
// zoomPercent (clamped to the steps' range); a scale of 0 where the
// viewport has no size (a hidden or unmeasured page), which leaves the
// layout as it is.
LayoutFit FitLayout(FitViewport viewport, int layoutWidth, int layoutHeight,
                    int zoomPercent = UnzoomedPercent);

// Whether a window drawn at `current` keeps the fit's scale: a layout
// that differs from the fitted one by less than a device pixel does. A
// window's size in device pixels is rounded, the scale it was drawn at is
// not.
bool KeepsFit(double current, double fitted, int layoutWidth, int layoutHeight);

// The extent of Form1's layout: its panels with their margins. The window's
// design size is a desktop window's restored size, not the layout's.
constexpr Bounds Form1Extent() {
    Bounds extent;
    for (const ControlDesign& control : Form1Controls) {
        if (control.Parent != Form1Controls[0].Name) continue;
        extent.Width = std::max(extent.Width, control.Place.Left + control.Place.Width);
        extent.Height = std::max(extent.Height, control.Place.Top + control.Place.Height);
    }
    return extent;
}

// The user's requests to magnify.
enum class ZoomRequest { In, Out, Reset };

// The next magnification: one step up or down from `percent` within the
// steps' range, or back to the fitted size.
int NextZoom(int percent, ZoomRequest request);

// A wheel turned with Ctrl held: every whole notch (120 eighths of a
// degree, away from the user to magnify) is one step; `pending` keeps the
// rest of a fine-grained wheel's turn for the next event.
int ZoomByWheel(int percent, int angleDelta, int& pending);

// The browser's own zoom, percent, as the change of the page's device
// pixels per CSS pixel since it was opened: no browser tells its zoom, and
// the page takes the zoom it was opened at as its 100 %. Whole percent, at
// least 1.
int BrowserZoomPercent(double ratio, double ratioAtOpen);

// Room kept round the control with the focus when the view moves to it,
// layout pixels: its focus ring shows whole.
inline constexpr int PanMargin = 8;

// Along one axis, where the layout starts in a view `view` layout pixels
// long: centred where the view holds it whole, else moved from `current` by
// the least that shows [start, end) with the margin (its start if both do
// not fit) while the view stays covered. Whole layout pixels.
int PanToShow(double view, int layout, int current, int start, int end);

}  // namespace stern
