#include "form/Form1Layout.h"

namespace stern {

std::optional<ControlId> ParentOf(ControlId id) { return FindControl(Design(id).Parent); }

FontDesign EffectiveFont(ControlId id) {
    for (std::optional<ControlId> control = id; control; control = ParentOf(*control)) {
        if (Design(*control).Font) return *Design(*control).Font;
    }
    return {};
}

std::optional<Colour> EffectiveTextColour(ControlId id) {
    for (std::optional<ControlId> control = id; control; control = ParentOf(*control)) {
        if (Design(*control).TextColour) return Design(*control).TextColour;
    }
    return std::nullopt;
}

std::vector<std::string_view> TextsToFit(ControlId id) {
    const ControlDesign& design = Design(id);
    switch (design.Fit) {
        case TextFit::None:
            return {};
        case TextFit::AngleValues:
            return {WidestAngleTexts.begin(), WidestAngleTexts.end()};
        case TextFit::ArcsecondValues:
            return {WidestArcsecondTexts.begin(), WidestArcsecondTexts.end()};
        case TextFit::ReadoutLines:
            return {WidestReadoutTexts.begin(), WidestReadoutTexts.end()};
        case TextFit::Caption:
            break;
    }
    std::vector<std::string_view> lines;
    std::string_view rest = design.Caption;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
        lines.push_back(rest.substr(0, end));
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace stern
