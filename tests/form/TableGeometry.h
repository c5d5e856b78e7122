#pragma once
// Plain questions about the places in the layout tables, asked alike by the
// tests of both views: which row, where a control's hit area lies, and
// whether places overlap or contain each other.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "RecordingShell.h"
#include "form/TouchTargets.h"

namespace stern::testing {

inline ControlId IdAt(std::size_t k) { return ControlId{static_cast<std::uint8_t>(k)}; }

// The control's place in the window grown by its invisible hit margins.
inline Bounds HitArea(ControlId id) {
    const Bounds place = WindowPlace(id);
    const HitMargins m = HitMarginsOf(id);
    return {place.Left - m.Left, place.Top - m.Top, place.Width + m.Left + m.Right,
            place.Height + m.Top + m.Bottom};
}

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

inline bool Contains(const Bounds& outer, const Bounds& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top &&
           inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
}

// Inside a parent of `outer`'s size, `inner` given in the parent's
// coordinates.
inline bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.Left >= 0 && inner.Top >= 0 && inner.Left + inner.Width <= outer.Width &&
           inner.Top + inner.Height <= outer.Height;
}

inline bool Focusable(ControlKind kind) {
    return kind == ControlKind::Slider || kind == ControlKind::ValueBox ||
           kind == ControlKind::Button || kind == ControlKind::CheckBox;
}

inline bool Within(ControlId control, ControlId ancestor) {
    for (std::optional<ControlId> c = control; c; c = ParentOf(*c)) {
        if (*c == ancestor) return true;
    }
    return false;
}

// Usable: shown and enabled, as are all the panels it lies in.
inline bool Usable(const RecordingShell& shell, ControlId id) {
    for (std::optional<ControlId> c = id; c; c = ParentOf(*c)) {
        if (!shell.Visible[c->Index] || !shell.Enabled[c->Index]) return false;
    }
    return true;
}

}  // namespace stern::testing
