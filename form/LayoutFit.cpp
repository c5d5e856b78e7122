/*
 * Fits a fixed-size layout into a viewport and steps the user's zoom. FitLayout scales the layout
 * into the safe area and centres it on device pixels. NextZoom walks ZoomSteps, ZoomByWheel turns
 * wheel deltas into those steps through a counter the caller keeps between calls, and PanToShow
 * picks an offset that keeps a range in view.
 */
#include "form/LayoutFit.h"

#include <algorithm>
#include <cmath>

namespace stern {

LayoutFit FitLayout(FitViewport viewport, int layoutWidth, int layoutHeight, int zoomPercent) {
    // A missing or nonpositive pinch scale counts as 1.
    const double pinch = viewport.PinchScale > 0.0 ? viewport.PinchScale : 1.0;
    // The room inside the safe area.
    const SafeAreaInsets& inset = viewport.Insets;
    const double width = viewport.Width * pinch - inset.Left - inset.Right;
    const double height = viewport.Height * pinch - inset.Top - inset.Bottom;
    const double ratio = viewport.DevicePixelRatio;
    if (!(width > 0.0) || !(height > 0.0) || !(ratio > 0.0) || layoutWidth <= 0 ||
        layoutHeight <= 0)
        return {};
    const auto fit = [&](double w, double h) {
        return std::min(w / layoutWidth, h / layoutHeight);
    };
    const int zoom = std::clamp(zoomPercent, UnzoomedPercent, LargestZoomPercent);
    LayoutFit layout;
    // For example, a 800×600 room with a 400×400 layout gives min(2, 1.5) = 1.5 before the zoom
    // factor is applied.
    layout.Scale = fit(width, height) * zoom / UnzoomedPercent;
    // Towards the top left, so that the layout's edges fall on device pixels
    // and the drawing area's plan (ScreenFill) sees whole-pixel offsets.
    const auto onDevicePixel = [ratio](double px) { return std::floor(px * ratio) / ratio; };
    // max(0, …) pins a layout larger than the room to the inset's top left instead of centring it
    // off-screen. At a ratio of 1.5, 10.5 px floors to 15 device pixels, which is 10 px.
    layout.Left =
        onDevicePixel(inset.Left + std::max(0.0, (width - layout.Scale * layoutWidth) / 2.0));
    layout.Top =
        onDevicePixel(inset.Top + std::max(0.0, (height - layout.Scale * layoutHeight) / 2.0));
    // Magnified by the user, the layout is as large as asked for: no hint.
    layout.SuggestTurning = zoom == UnzoomedPercent && height > width &&
                            layout.Scale < TurnDeviceBelowScale &&
                            fit(height, width) >= TurnDeviceBelowScale;
    return layout;
}

bool KeepsFit(double current, double fitted, int layoutWidth, int layoutHeight) {
    // This holds while the difference in scale changes the longest side of the layout by less than
    // one pixel. For example, a difference of 0.0005 on a side of 1000 gives 0.5 and passes.
    return std::abs(current - fitted) * std::max(layoutWidth, layoutHeight) < 1.0;
}

int NextZoom(int percent, ZoomRequest request) {
    switch (request) {
        case ZoomRequest::In:
            // The In loop takes the first step above percent and the Out loop takes the last step
            // below it. Past the ends, the result is LargestZoomPercent or UnzoomedPercent.
            for (const int step : ZoomSteps)
                if (step > percent) return step;
            return LargestZoomPercent;
        case ZoomRequest::Out:
            for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
                if (*step < percent) return *step;
            return UnzoomedPercent;
        case ZoomRequest::Reset:
            break;
    }
    return UnzoomedPercent;
}

int ZoomByWheel(int percent, int angleDelta, int& pending) {
    constexpr int Notch = 120;
    // Part-notch deltas accumulate in pending, and the remainder carries over to the next call.
    // For example, 60 plus 60 makes one In step; −200 makes one Out step and leaves −80.
    pending += angleDelta;
    while (pending >= Notch) {
        pending -= Notch;
        percent = NextZoom(percent, ZoomRequest::In);
    }
    while (pending <= -Notch) {
        pending += Notch;
        percent = NextZoom(percent, ZoomRequest::Out);
    }
    return percent;
}

int BrowserZoomPercent(double ratio, double ratioAtOpen) {
    if (!(ratio > 0.0) || !(ratioAtOpen > 0.0)) return UnzoomedPercent;
    // For example, a ratio of 3 against 2 at opening gives 150. The result is never below 1.
    return std::max(1, static_cast<int>(std::lround(ratio / ratioAtOpen * 100.0)));
}

int PanToShow(double view, int layout, int current, int start, int end) {
    // When the view is wider than the layout, the layout is centred: a view of 500 and a layout of
    // 300 give 100.
    if (view >= layout) return static_cast<int>(std::floor((view - layout) / 2.0));
    // The visible part of the layout is [-current, -current + view).
    double origin = current;
    if (end + PanMargin > -origin + view) origin = view - (end + PanMargin);
    // This test runs after the one for end, so when the margins around both start and end cannot
    // fit, start stays visible. The clamp then keeps the offset within [view − layout, 0].
    if (start - PanMargin < -origin) origin = -(start - PanMargin);
    origin = std::clamp(std::floor(origin), std::ceil(view - layout), 0.0);
    return static_cast<int>(origin);
}

}  // namespace stern
