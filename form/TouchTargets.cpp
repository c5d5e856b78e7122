/*
 * Plans invisible hit areas so that small controls reach the minimum touch size without
 * overlapping controls usable at the same time. PlanHitMargins visits targets in order and tries
 * every split of the missing width and height, most even first. It takes the first split whose
 * grown rectangle overlaps no usable-together target's current area, so later targets see earlier
 * ones' grown areas. Form1HitMargins plans Form1's controls; TimeViewHitMargins plans all window
 * controls around Form1's results and keeps only the time view's. Each computes once into a
 * function-local static.
 */
#include "form/TouchTargets.h"

#include <algorithm>
#include <cstdlib>

#include "form/Form1Access.h"
#include "form/TimeViewAccess.h"

namespace stern {

namespace {

struct Rect {
    int Left, Top, Right, Bottom;
};

// Edges are half-open: rectangles that only touch along an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Right and Bottom are exclusive, one past the last column and row.
Rect Grown(const Bounds& place, const HitMargins& m) {
    return {place.Left - m.Left, place.Top - m.Top, place.Left + place.Width + m.Right,
            place.Top + place.Height + m.Bottom};
}

// The ways to share `need` extra pixels between the two sides: evenly
// first, then ever more to one side.
std::vector<int> Splits(int need) {
    std::vector<int> before;
    for (int k = 0; k <= need; ++k) before.push_back(k);
    const int even = need / 2;
    // For need 5, even is 2, and the stable sort by distance from it gives 2, 1, 3, 0, 4, 5. Ties
    // keep ascending order, so the smaller share comes first. Need 0 gives only 0.
    std::stable_sort(before.begin(), before.end(),
                     [even](int a, int b) { return std::abs(a - even) < std::abs(b - even); });
    return before;
}

bool Within(ControlId id, ControlId ancestor) {
    // Starts at the control itself, so a control counts as within itself; stops when ParentOf
    // gives nothing.
    for (std::optional<ControlId> c = id; c; c = ParentOf(*c)) {
        if (*c == ancestor) return true;
    }
    return false;
}

// A control inside a covering panel and one the panel covers are never
// usable at once.
bool UsableTogether(ControlId a, ControlId b) {
    // Checked both ways round, so argument order does not matter; controls under no rule are
    // always usable together.
    for (const CoverRule* rule : {&InfoPanelCover(), &TipPanelCover(), &TimeViewCover(),
                                  &TimeTipCover(), &TimeHelpCover()}) {
        for (const ControlId covered : rule->Covered) {
            if ((Within(a, rule->Panel) && Within(b, covered)) ||
                (Within(b, rule->Panel) && Within(a, covered))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<HitMargins> PlanHitMargins(
    const std::vector<Bounds>& targets,
    const std::function<bool(std::size_t, std::size_t)>& together, int minimum) {
    std::vector<HitMargins> margins(targets.size());
    std::vector<Rect> hit;
    hit.reserve(targets.size());
    // With zero margins each hit area starts as the control's own rectangle.
    for (const Bounds& place : targets) hit.push_back(Grown(place, {}));
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const Bounds& place = targets[k];
        // Only a shortfall counts: a control 30 pixels wide gets needX 0.
        const int needX = std::max(0, minimum - place.Width);
        const int needY = std::max(0, minimum - place.Height);
        if (needX == 0 && needY == 0) continue;
        // Every way of sharing both needs, the most even first.
        struct Choice {
            int Left, Top, Unevenness;
        };
        std::vector<Choice> choices;
        for (const int left : Splits(needX)) {
            for (const int top : Splits(needY)) {
                choices.push_back(
                    {left, top, std::abs(left - needX / 2) + std::abs(top - needY / 2)});
            }
        }
        std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
            return a.Unevenness < b.Unevenness;
        });
        for (const Choice& choice : choices) {
            // Right and bottom take the rest, so each axis grows by exactly its need: width 16,
            // needX 8, left 4 gives right 4 and an area 24 wide.
            const HitMargins m{choice.Left, choice.Top, needX - choice.Left, needY - choice.Top};
            const Rect area = Grown(place, m);
            bool free = true;
            for (std::size_t j = 0; j < targets.size() && free; ++j) {
                // The others' own places, and the hit areas planned so far.
                if (j != k && together(k, j)) free = !Overlap(area, hit[j]);
            }
            // If no choice is free, margins[k] stays zero and hit[k] stays the control's own
            // rectangle.
            if (free) {
                margins[k] = m;
                hit[k] = area;
                break;
            }
        }
    }
    return margins;
}

bool IsTouchTarget(ControlId id) {
    switch (Design(id).Kind) {
        case ControlKind::Slider:
        case ControlKind::ValueBox:
        case ControlKind::Button:
        case ControlKind::CheckBox:
            return true;
        default:
            return false;
    }
}

Bounds WindowPlace(ControlId id) {
    Bounds place = Design(id).Place;
    for (std::optional<ControlId> parent = ParentOf(id);
         parent && Design(*parent).Kind != ControlKind::Form; parent = ParentOf(*parent)) {
        place.Left += Design(*parent).Place.Left;
        place.Top += Design(*parent).Place.Top;
    }
    return place;
}

const std::array<HitMargins, ControlCount>& Form1HitMargins() {
    static const std::array<HitMargins, ControlCount> all = [] {
        std::vector<ControlId> ids;
        std::vector<Bounds> places;
        for (std::size_t k = 0; k < ControlCount; ++k) {
            const ControlId id{static_cast<std::uint8_t>(k)};
            if (!IsTouchTarget(id)) continue;
            ids.push_back(id);
            places.push_back(WindowPlace(id));
        }
        const std::vector<HitMargins> planned = PlanHitMargins(
            places, [&](std::size_t a, std::size_t b) { return UsableTogether(ids[a], ids[b]); });
        std::array<HitMargins, ControlCount> result{};
        // Controls that are not targets keep the zero margins of the value-initialised array.
        for (std::size_t k = 0; k < ids.size(); ++k) result[ids[k].Index] = planned[k];
        return result;
    }();
    return all;
}

const std::array<HitMargins, TimeViewControls.size()>& TimeViewHitMargins() {
    static const std::array<HitMargins, TimeViewControls.size()> all = [] {
        // Form1's hit areas as they are, as targets of their full size that
        // need no more, so the view's plan leaves them alone.
        std::vector<ControlId> ids;
        std::vector<Bounds> places;
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlId id{static_cast<std::uint8_t>(k)};
            if (!IsTouchTarget(id)) continue;
            Bounds place = WindowPlace(id);
            // Form1's targets enter as their planned hit areas, so time-view controls keep clear
            // of them; margins planned for them here are discarded below.
            if (k < ControlCount) {
                const HitMargins m = Form1HitMargins()[k];
                place = {place.Left - m.Left, place.Top - m.Top, place.Width + m.Left + m.Right,
                         place.Height + m.Top + m.Bottom};
            }
            ids.push_back(id);
            places.push_back(place);
        }
        const std::vector<HitMargins> planned = PlanHitMargins(
            places, [&](std::size_t a, std::size_t b) { return UsableTogether(ids[a], ids[b]); });
        std::array<HitMargins, TimeViewControls.size()> result{};
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // Only ids from ControlCount on belong to the time view; their row is the id minus
            // ControlCount.
            if (ids[k].Index >= ControlCount) result[ids[k].Index - ControlCount] = planned[k];
        }
        return result;
    }();
    return all;
}

const HitMargins& HitMarginsOf(ControlId id) {
    return id.Index < ControlCount ? Form1HitMargins()[id.Index]
                                   : TimeViewHitMargins()[id.Index - ControlCount];
}

}  // namespace stern
