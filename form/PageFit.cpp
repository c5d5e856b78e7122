#include "form/PageFit.h"

#include <algorithm>
#include <cmath>

namespace stern {

PageFit FitPage(PageViewport viewport, int layoutWidth, int layoutHeight) {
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
    PageFit page;
    page.Scale = fit(width, height);
    // Towards the top left, so that the layout's edges fall on device pixels
    // and the drawing area's plan (ScreenFill) sees whole-pixel offsets.
    const auto onDevicePixel = [ratio](double css) { return std::floor(css * ratio) / ratio; };
    page.Left = onDevicePixel(inset.Left + std::max(0.0, (width - page.Scale * layoutWidth) / 2.0));
    page.Top = onDevicePixel(inset.Top + std::max(0.0, (height - page.Scale * layoutHeight) / 2.0));
    page.SuggestTurning = height > width && page.Scale < TurnDeviceBelowScale &&
                          fit(height, width) >= TurnDeviceBelowScale;
    return page;
}

}  // namespace stern
