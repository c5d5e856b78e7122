#include "scene/ScreenFill.h"

#include <algorithm>
#include <cmath>

#include "orbit/CheckedInteger.h"

namespace stern {

namespace {

// Halves up, like the window system's rounding of a widget's edges.
std::int32_t RoundEdge(double edge) {
    return RoundToInt(std::floor(static_cast<long double>(edge) + 0.5L));
}

// The smallest whole factor k with k * source >= target.
std::int32_t CoveringFactor(std::int32_t target, std::int32_t source) {
    return std::max<std::int32_t>(1, (target + source - 1) / source);
}

}  // namespace

ScreenFill PlanScreenFill(DeviceEdges place, std::int32_t sourceWidth, std::int32_t sourceHeight) {
    if (sourceWidth <= 0 || sourceHeight <= 0) throw RangeCheckError();
    ScreenFill fill;
    const std::int32_t left = RoundEdge(place.Left), top = RoundEdge(place.Top);
    fill.Target = {left, top, std::max(0, CheckedSubtract(RoundEdge(place.Right), left)),
                   std::max(0, CheckedSubtract(RoundEdge(place.Bottom), top))};
    fill.PreScale = std::max(CoveringFactor(fill.Target.Width, sourceWidth),
                             CoveringFactor(fill.Target.Height, sourceHeight));
    // Exact multiples in both directions need no reduction.
    const bool exact =
        static_cast<std::int64_t>(fill.PreScale) * sourceWidth == fill.Target.Width &&
        static_cast<std::int64_t>(fill.PreScale) * sourceHeight == fill.Target.Height;
    fill.Smooth = !exact;
    return fill;
}

}  // namespace stern
