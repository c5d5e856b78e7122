#pragma once
// Touch targets of at least 24 x 24 CSS pixels at scale 1 (WCAG 2.2,
// 2.5.8) for Form1's small controls, without changing what is drawn: each
// gets an invisible hit area around it. A hit area grows evenly on both
// sides where it can; where a neighbour is in the way, it grows away from
// it. It never covers another control that can be used at the same time,
// nor that control's hit area.

#include <array>
#include <functional>
#include <vector>

#include "form/Form1Layout.h"

namespace stern {

inline constexpr int MinimumTouchTarget = 24;

// How far a hit area reaches beyond each edge of its control, in layout pixels.
struct HitMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const HitMargins&, const HitMargins&) = default;
};

// The margins for `targets` (in one coordinate system), planned in order.
// `together(a, b)` says whether targets a and b can be used at the same
// time; only those must keep apart. A target that finds no room keeps its
// own size.
std::vector<HitMargins> PlanHitMargins(
    const std::vector<Bounds>& targets,
    const std::function<bool(std::size_t, std::size_t)>& together,
    int minimum = MinimumTouchTarget);

// Whether a control is one a finger aims at: sliders, value boxes, buttons
// and check boxes.
bool IsTouchTarget(ControlId id);

// The control's place in the window's client area.
Bounds WindowPlace(ControlId id);

// Form1's hit areas, by control; zero margins for controls that are not
// targets or are large enough.
const std::array<HitMargins, ControlCount>& Form1HitMargins();
// The time view's, by its row in TimeViewControls, planned around Form1's.
const std::array<HitMargins, TimeViewControls.size()>& TimeViewHitMargins();
// Either, by the control's id.
const HitMargins& HitMarginsOf(ControlId id);

}  // namespace stern
