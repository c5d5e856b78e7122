#pragma once
// Where a horizontal slider's parts sit and what a press on them does, as
// the desktop's scroll bar does it: an arrow button at each end, a track
// between them, and a thumb of fixed length, since the sliders have no page
// size to show. Plain arithmetic in layout pixels, no browser.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "form/SlateStyle.h"
#include "form/SliderBehaviour.h"
#include "orbit/OrbitState.h"

namespace stern::web {

using slate::SliderArrowWidth;
using slate::SliderThumbLength;

enum class SliderPart { LeftArrow, RightArrow, TrackBeforeThumb, TrackAfterThumb, Thumb };

struct SliderGeometry {
    SliderRange Range;
    int Width;  // the whole control, arrows included

    int TrackLeft() const { return SliderArrowWidth; }
    int TrackWidth() const { return std::max(0, Width - 2 * SliderArrowWidth); }
    // How far the thumb's left edge can travel along the track.
    int ThumbTravel() const { return std::max(0, TrackWidth() - SliderThumbLength); }

    int Clamp(std::int64_t position) const {
        return static_cast<int>(std::clamp<std::int64_t>(position, Range.Min, Range.Max));
    }

    // The thumb's left edge for a position, rounded to the nearest pixel.
    int ThumbLeft(int position) const {
        const std::int64_t span = std::int64_t{Range.Max} - Range.Min;
        if (span <= 0) return TrackLeft();
        const std::int64_t offset =
            (std::int64_t{Clamp(position) - Range.Min} * ThumbTravel() + span / 2) / span;
        return TrackLeft() + static_cast<int>(offset);
    }

    // The position whose thumb sits nearest to `thumbLeft`.
    int PositionAt(int thumbLeft) const {
        const int travel = ThumbTravel();
        if (travel <= 0) return Range.Min;
        const std::int64_t pixels = std::clamp(thumbLeft - TrackLeft(), 0, travel);
        const std::int64_t span = std::int64_t{Range.Max} - Range.Min;
        return Clamp(Range.Min + (pixels * span + travel / 2) / travel);
    }

    SliderPart PartAt(int x, int position) const {
        if (x < TrackLeft()) return SliderPart::LeftArrow;
        if (x >= Width - SliderArrowWidth) return SliderPart::RightArrow;
        const int thumb = ThumbLeft(position);
        if (x < thumb) return SliderPart::TrackBeforeThumb;
        if (x >= thumb + SliderThumbLength) return SliderPart::TrackAfterThumb;
        return SliderPart::Thumb;
    }
};

// The key's new position, following the slider keys of the desktop and of
// accessible web sliders: Right and Up one step larger, Left and Down one
// smaller, Page Up and Page Down a large step, Home and End the ends. A key
// that is not a slider key gives `position` back with `handled` false.
struct KeyResult {
    bool Handled = false;
    int Position = 0;
};

inline KeyResult SliderKey(const SliderGeometry& slider, int position, std::string_view key) {
    const auto is = [key](std::string_view name) { return key == name; };
    const std::int64_t p = position;
    if (is("ArrowRight") || is("ArrowUp")) return {true, slider.Clamp(p + SliderSmallStep)};
    if (is("ArrowLeft") || is("ArrowDown")) return {true, slider.Clamp(p - SliderSmallStep)};
    if (is("PageUp")) return {true, slider.Clamp(p + SliderLargeStep)};
    if (is("PageDown")) return {true, slider.Clamp(p - SliderLargeStep)};
    if (is("Home")) return {true, slider.Range.Min};
    if (is("End")) return {true, slider.Range.Max};
    return {false, position};
}

}  // namespace stern::web
