#include "form/Form1Access.h"

#include "form/InfoText.h"
#include "form/TipText.h"
#include "readout/ReadoutText.h"

namespace stern {

const CoverRule& InfoPanelCover() {
    static const CoverRule rule{IdOf("Panel5"),
                                {IdOf("Panel1"), IdOf("Panel2"), IdOf("Panel3"), IdOf("Panel4")},
                                IdOf("Button8"),
                                IdOf("ScrollBar1")};
    return rule;
}

const CoverRule& TipPanelCover() {
    static const CoverRule rule{
        IdOf("Panel6"),
        {IdOf("Label11"), IdOf("Button9"), IdOf("Button2"), IdOf("Button3")},
        IdOf("Button1"),
        IdOf("Button9")};
    return rule;
}

namespace {

std::vector<AccessibleText> MakeAccessibleTexts() {
    std::vector<AccessibleText> texts;
    // A slider, its value box and its "Null" button share the slider's label.
    const auto slider = [&](ControlId bar, ControlId box, std::optional<ControlId> zero,
                            std::string label) {
        texts.push_back({bar, label, {}});
        texts.push_back({box, label + ", Wert", {}});
        if (zero) texts.push_back({*zero, label + " auf Null", {}});
    };
    slider(IdOf("ScrollBar1"), IdOf("Edit1"), std::nullopt, "Exzentrizität e");
    slider(IdOf("ScrollBar2"), IdOf("Edit2"), std::nullopt, "Große Halbachse a (in Bogensekunden)");
    slider(IdOf("ScrollBar3"), IdOf("Edit3"), IdOf("Button4"), "Periastronwinkel ω (Grad)");
    slider(IdOf("ScrollBar4"), IdOf("Edit4"), IdOf("Button5"), "Inklination i (Grad)");
    slider(IdOf("ScrollBar5"), IdOf("Edit5"), IdOf("Button7"), "Winkel Ω zur Knotenlinie");
    // The switches and the commands are named by their captions.
    for (const ControlId control :
         {IdOf("CheckBox1"), IdOf("CheckBox2"), IdOf("Button1"), IdOf("Button2"), IdOf("Button3"),
          IdOf("Button8"), IdOf("Button9")}) {
        texts.push_back({control, std::string(Design(control).Caption), {}});
    }
    texts.push_back(
        {IdOf("PaintBox1"), "Zeichenfläche",
         "Die Modell-Ellipse mit großer Achse, Mittelpunkt, Schwarzem Loch und Bahnebene über "
         "dem gewählten Hintergrund"});
    texts.push_back({IdOf("Image1"), "S2-Ellipse",
                     "Die gemessene scheinbare Bahn des Sterns S2 um das Schwarze Loch"});
    texts.push_back({IdOf("Image2"), "Leeres Bild", "Ein weißer Hintergrund"});
    // The readout is named by its values, which change: a screen reader
    // reads "3,0 mas" and "4,2 Mio. Sonnenmassen", not a fixed title.
    texts.push_back({IdOf("Label11"), {}, std::string(ReadoutDescription), true});
    texts.push_back({IdOf("Image3"), "Info", std::string(InfoTitle) + ". " + InfoParagraphText()});
    texts.push_back({IdOf("Image4"), "Tipp", TipText()});
    // The panels are the window's groups, named by what they hold.
    texts.push_back({IdOf("Panel1"), "Eigenschaften der Ellipse", {}});
    texts.push_back({IdOf("Panel2"), "Anzeige und Programm", {}});
    texts.push_back({IdOf("Panel3"), "Zeichnung", {}});
    texts.push_back({IdOf("Panel4"), "Bahnebene", {}});
    texts.push_back({IdOf("Panel5"), "Info", {}});
    texts.push_back({IdOf("Panel6"), "Tipp", {}});
    return texts;
}

}  // namespace

const std::vector<AccessibleText>& AccessibleTexts() {
    static const std::vector<AccessibleText> texts = MakeAccessibleTexts();
    return texts;
}

}  // namespace stern
