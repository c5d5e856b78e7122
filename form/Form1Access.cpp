/*
 * Builds the two cover rules once each as function-local statics, and the screen-reader names and
 * descriptions of Form1's controls, each text translated through the given catalogue. Every
 * control is named through IdOf, so a name missing from the layout fails to compile.
 * AccessibleTexts adds the slider groups, the captioned switches and commands, the pictures, the
 * readout and the panels, in that order.
 */
#include "form/Form1Access.h"

#include "form/InfoText.h"
#include "form/TipText.h"
#include "readout/ReadoutText.h"

namespace stern {

const CoverRule& InfoPanelCover() {
    // The info panel covers the other panels and the tip; the focus goes to "zum Programm" when it
    // is shown, and to ScrollBar1, first in TabOrder, when it is hidden.
    static const CoverRule rule{
        IdOf("Panel5"),
        {IdOf("Panel1"), IdOf("Panel2"), IdOf("Panel3"), IdOf("Panel4"), IdOf("Panel6")},
        IdOf("Button8"),
        IdOf("ScrollBar1")};
    return rule;
}

const CoverRule& TipPanelCover() {
    // The focus goes to "Tipp schließen" when the tip is shown, and back to "Tipp", the button
    // that opened it, when it is hidden.
    static const CoverRule rule{IdOf("Panel6"),
                                {IdOf("Button9"), IdOf("Button2"), IdOf("Button3")},
                                IdOf("Button1"),
                                IdOf("Button9")};
    return rule;
}

std::vector<AccessibleText> AccessibleTexts(const Catalogue& texts) {
    std::vector<AccessibleText> result;
    const auto add = [&](ControlId control, std::string_view name,
                         std::string_view description = {}) {
        // Both name and description are looked up in the catalogue.
        result.push_back({control, std::string(texts(name)), std::string(texts(description))});
    };
    // A slider, its value box and its "Null" button share the slider's label.
    const auto slider = [&](ControlId bar, ControlId box, std::optional<ControlId> zero,
                            std::string_view label) {
        add(bar, label);
        // The value box's name wraps the translated label; in German the eccentricity box becomes
        // "Exzentrizität e, Wert".
        result.push_back({box, texts.Format(N_("%1, Wert"), texts(label)), {}});
        // Only the three angle sliders have a "Null" button; the other two pass nullopt and get no
        // entry for one.
        if (zero) result.push_back({*zero, texts.Format(N_("%1 auf Null"), texts(label)), {}});
    };
    slider(IdOf("ScrollBar1"), IdOf("Edit1"), std::nullopt, N_("Exzentrizität e"));
    slider(IdOf("ScrollBar2"), IdOf("Edit2"), std::nullopt,
           N_("Große Halbachse a (in Bogensekunden)"));
    slider(IdOf("ScrollBar3"), IdOf("Edit3"), IdOf("Button4"), N_("Periastronwinkel ω (Grad)"));
    slider(IdOf("ScrollBar4"), IdOf("Edit4"), IdOf("Button5"), N_("Inklination i (Grad)"));
    slider(IdOf("ScrollBar5"), IdOf("Edit5"), IdOf("Button7"), N_("Winkel Ω zur Knotenlinie"));
    // The switches and the commands are named by their captions.
    for (const ControlId control :
         {IdOf("CheckBox1"), IdOf("CheckBox2"), IdOf("Button1"), IdOf("Button2"), IdOf("Button3"),
          IdOf("Button8"), IdOf("Button9")}) {
        // Design gives the German caption, which add translates, as CaptionOf does.
        add(control, Design(control).Caption);
    }
    add(IdOf("PaintBox1"), N_("Zeichenfläche"),
        N_("Die Modell-Ellipse mit großer Achse, Mittelpunkt, Schwarzem Loch und Bahnebene über "
           "dem gewählten Hintergrund"));
    add(IdOf("Image1"), N_("S2-Ellipse"),
        N_("Die gemessene scheinbare Bahn des Sterns S2 um das Schwarze Loch"));
    add(IdOf("Image2"), N_("Leeres Bild"), N_("Ein weißer Hintergrund"));
    // The readout is named by its values, which change: a screen reader
    // reads "3,0 mas" and "4,2 Mio. Sonnenmassen", not a fixed title.
    result.push_back({IdOf("Label11"), {}, std::string(texts(ReadoutDescription))});
    // The info picture's description joins its title, paragraph and readout text, with ". " after
    // the title and a blank before the readout part.
    result.push_back({IdOf("Image3"), std::string(texts(N_("Info"))),
                      std::string(texts(InfoTitle)) + ". " + InfoParagraphText(texts) + " " +
                          InfoReadoutText(texts)});
    // The tip picture is described by the whole translated tip text.
    result.push_back({IdOf("Image4"), std::string(texts(N_("Tipp"))), TipText(texts)});
    // The panels are the window's groups, named by what they hold.
    add(IdOf("Panel1"), N_("Eigenschaften der Ellipse"));
    add(IdOf("Panel2"), N_("Anzeige und Programm"));
    add(IdOf("Panel3"), N_("Zeichnung"));
    add(IdOf("Panel4"), N_("Bahnebene"));
    add(IdOf("Panel5"), N_("Info"));
    add(IdOf("Panel6"), N_("Tipp"));
    return result;
}

}  // namespace stern
