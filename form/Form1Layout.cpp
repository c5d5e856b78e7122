/*
 * Answers questions about one control of the window's layout tables: its parent, the font and text
 * colour it takes, its translated caption, and the texts a front-end must fit into its width.
 * EffectiveFont and EffectiveTextColour walk from the control up its chain of parents and stop at
 * the first one that sets the value. TextsToFit chooses its texts by the row's TextFit; words go
 * through the catalogue, while the widest numbers stay as written.
 */
#include "form/Form1Layout.h"

#include "readout/ReadoutText.h"
#include "readout/TimingReadoutText.h"

namespace stern {

// The parent is stored as a name, so each step up the chain is a linear search through both
// tables.
std::optional<ControlId> ParentOf(ControlId id) { return FindControl(Design(id).Parent); }

FontDesign EffectiveFont(ControlId id) {
    for (std::optional<ControlId> control = id; control; control = ParentOf(*control)) {
        // The nearest control with a font of its own wins: Edit1 has ValueBoxFont, while Label1
        // has none and takes Panel1's PanelFont.
        if (Design(*control).Font) return *Design(*control).Font;
    }
    return {};
}

std::optional<Colour> EffectiveTextColour(ControlId id) {
    for (std::optional<ControlId> control = id; control; control = ParentOf(*control)) {
        // Button3 has no text colour and takes Panel2's white; Button8 finds none up to Form1 and
        // gets nullopt, the style's colour.
        if (Design(*control).TextColour) return Design(*control).TextColour;
    }
    return std::nullopt;
}

std::string_view CaptionOf(ControlId id, const Catalogue& texts) {
    return texts(Design(id).Caption);
}

std::vector<std::string> TextsToFit(ControlId id, const Catalogue& texts) {
    const ControlDesign& design = Design(id);
    switch (design.Fit) {
        case TextFit::None:
            return {};
        case TextFit::AngleValues:
            // The value texts are numbers and are copied without translation.
            return {WidestAngleTexts.begin(), WidestAngleTexts.end()};
        case TextFit::ArcsecondValues:
            return {WidestArcsecondTexts.begin(), WidestArcsecondTexts.end()};
        case TextFit::ReadoutLines: {
            const ReadoutWords words = TranslatedReadoutWords(texts);
            // Four lines: the two captions, the widest mass with its unit, and the widest
            // deviation.
            return {std::string(words.Deviation), std::string(words.Mass),
                    std::string(WidestReadoutMass) + ' ' + std::string(words.MillionSolarMasses),
                    std::string(WidestReadoutDeviation)};
        }
        case TextFit::HundredthsValues:
            return {WidestHundredthsTexts.begin(), WidestHundredthsTexts.end()};
        case TextFit::PlayCaptions:
            // Both captions of the play button, so the width fits whichever one is shown.
            return {std::string(CaptionOf(id, texts)), std::string(texts(PauseCaption))};
        case TextFit::TimingReadoutLines: {
            const TimingReadoutWords words = TranslatedTimingReadoutWords(texts);
            const auto line = [](std::string_view caption, std::string_view value) {
                return std::string(caption) + ' ' + std::string(value);
            };
            // Each line is a caption, a blank and its widest value; the period and the distance
            // both use the first hundredths text, followed by their units.
            return {line(words.TimingDeviation, WidestTimingDeviation),
                    line(words.VelocityDeviation, WidestVelocityDeviation),
                    line(words.Period,
                         std::string(WidestHundredthsTexts[0]) + ' ' + std::string(words.Years)),
                    line(words.Distance, std::string(WidestHundredthsTexts[0]) + " kpc"),
                    line(words.Mass, std::string(WidestTimingMass) + ' ' +
                                         std::string(words.MillionSolarMasses))};
        }
        case TextFit::Caption:
            // A caption row falls through to the line split below.
            break;
    }
    std::vector<std::string> lines;
    std::string_view rest = CaptionOf(id, texts);
    // Splits at every '\n': in German, Label5's caption gives "Winkel       zur" and
    // "Knotenlinie"; a caption without '\n' gives one line.
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
        lines.emplace_back(rest.substr(0, end));
    }
    lines.emplace_back(rest);
    return lines;
}

ReadoutWords TranslatedReadoutWords(const Catalogue& texts) {
    const ReadoutWords german;
    // A default ReadoutWords supplies the source words, and each one is looked up in texts.
    return {texts(german.Deviation), texts(german.Mass), texts(german.MillionSolarMasses)};
}

TimingReadoutWords TranslatedTimingReadoutWords(const Catalogue& texts) {
    const TimingReadoutWords german;
    // The same for the time view's seven words, in the order of TimingReadoutWords' fields.
    return {texts(german.TimingDeviation),
            texts(german.VelocityDeviation),
            texts(german.Period),
            texts(german.Years),
            texts(german.Distance),
            texts(german.Mass),
            texts(german.MillionSolarMasses)};
}

}  // namespace stern
