/*
 * Builds what the time view tells keyboard and screen-reader users. Each of the three cover rules
 * is a static object built on its first call and returned by reference. TimeViewAccessibleTexts
 * lists the fixed names and descriptions for the view's controls and panels, translating each text
 * through the given catalogue at call time, so a call with another catalogue gives the same
 * controls in another language. Controls whose words follow the state get only their starting name
 * here.
 */
#include "form/TimeViewAccess.h"

#include "form/TimeViewTexts.h"

namespace stern {

const CoverRule& TimeViewCover() {
    // Built once on the first call; every later call returns the same object, so callers may keep
    // the reference.
    static const CoverRule rule{IdOf("TimeView"),
                                {IdOf("Panel1"), IdOf("Panel2"), IdOf("Panel3"), IdOf("Panel4"),
                                 IdOf("Panel5"), IdOf("Panel6")},
                                IdOf("PeriodSlider"),
                                IdOf("TimeViewButton")};
    return rule;
}

const CoverRule& TimeTipCover() {
    static const CoverRule rule{IdOf("TimeTipPanel"),
                                {IdOf("TimeTipButton"), IdOf("TimeHelpButton"), IdOf("BackButton")},
                                IdOf("TimeTipCloseButton"),
                                IdOf("TimeTipButton")};
    return rule;
}

const CoverRule& TimeHelpCover() {
    static const CoverRule rule{IdOf("TimeHelpPanel"),
                                {IdOf("TimeSkyPanel"), IdOf("TimeChartPanel"),
                                 IdOf("TimeSidePanel"), IdOf("TimeBottomPanel")},
                                IdOf("TimeHelpCloseButton"),
                                IdOf("TimeHelpButton")};
    return rule;
}

std::vector<AccessibleText> TimeViewAccessibleTexts(const Catalogue& texts) {
    std::vector<AccessibleText> result;
    // Each entry pairs a control with its translated name and description; an omitted description
    // goes through the catalogue like any other text.
    const auto add = [&](ControlId control, std::string_view name,
                         std::string_view description = {}) {
        result.push_back({control, std::string(texts(name)), std::string(texts(description))});
    };
    // A slider and its value box share the slider's label.
    const auto slider = [&](ControlId bar, ControlId box, std::string_view label) {
        add(bar, label);
        // The box gets no text of its own: its name is a translated pattern whose %1 takes the
        // translated slider label, and its description stays empty.
        result.push_back({box, texts.Format(N_("%1, Wert"), texts(label)), {}});
    };
    slider(IdOf("PeriodSlider"), IdOf("PeriodBox"), N_("Umlaufzeit P (Jahre)"));
    slider(IdOf("PeriastronTimeSlider"), IdOf("PeriastronTimeBox"), N_("Periastron T (Jahr)"));
    slider(IdOf("DistanceSlider"), IdOf("DistanceBox"), N_("Entfernung R\u2080 (kpc)"));
    slider(IdOf("YearSlider"), IdOf("YearBox"), N_("Jahr"));
    for (const ControlId control :
         {IdOf("TimeViewButton"), IdOf("ChartSwitch"), IdOf("TimeTipButton"),
          IdOf("TimeHelpButton"), IdOf("TimeTipCloseButton"), IdOf("TimeHelpCloseButton")}) {
        // These buttons are named by their designed captions, translated, so a caption changed in
        // the layout changes what a screen reader says too.
        add(control, Design(control).Caption);
    }
    add(IdOf("BackButton"), N_("zurück zur Ellipse"));
    // Named here as they are at start; the logic renames the play button
    // with its state and describes the chart with what it shows.
    add(IdOf("PlayButton"), N_("Zeit abspielen"));
    add(IdOf("TimeChart"), N_("Diagramm der Radialgeschwindigkeit"));
    add(IdOf("TimeSky"), N_("Himmel"),
        N_("Die Modell-Ellipse mit kurzen Linien von jeder gemessenen Position zum Ort des "
           "Modells am selben Tag, Marken im Abstand eines Jahres und S2 im gewählten Jahr"));
    // Pushed directly rather than through add, since the long descriptions come from
    // TimeViewTipText and the help page's text instead of a plain source string.
    result.push_back(
        {IdOf("TimeTipImage"), std::string(texts(N_("Tipp"))), TimeViewTipText(texts)});
    result.push_back({IdOf("TimeHelpImage"), std::string(texts(N_("Hilfe"))),
                      std::string(texts(time_view_texts::HelpPage))});
    add(IdOf("TimeView"), time_view_texts::Title);
    add(IdOf("TimeSkyPanel"), N_("Zeichnung"));
    add(IdOf("TimeChartPanel"), N_("Diagramm"));
    add(IdOf("TimeSidePanel"), N_("Umlauf und Entfernung"));
    add(IdOf("TimeBottomPanel"), N_("Zeit"));
    add(IdOf("TimeTipPanel"), N_("Tipp"));
    add(IdOf("TimeHelpPanel"), N_("Hilfe"));
    return result;
}

}  // namespace stern
