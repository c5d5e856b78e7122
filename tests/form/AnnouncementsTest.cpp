// When the readout and the panels are announced to a screen reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/Announcements.h"
#include "form/Catalogue.h"
#include "form/InfoText.h"
#include "form/TipText.h"

namespace stern {
namespace {

// Before and After differ only in the deviation's value, 98 against 99 mas. Said texts are what
// the announcer returns: a line break after a heading's colon becomes a space, and one after a
// value becomes ". ".
constexpr const char* Before = "Abweichung von den Messungen:\n98 mas\nMasse:\n0,56 Mio.";
constexpr const char* After = "Abweichung von den Messungen:\n99 mas\nMasse:\n0,56 Mio.";
constexpr const char* SaidBefore = "Abweichung von den Messungen: 98 mas. Masse: 0,56 Mio.";
constexpr const char* SaidAfter = "Abweichung von den Messungen: 99 mas. Masse: 0,56 Mio.";

// One event to the announcer and what it must say then ("" for nothing).
struct Event {
    // Show and Hide both go to Shown, with true for Show and false for Hide; Rest goes to AtRest
    // instead.
    enum { Show, Hide, Rest } Kind;
    const char* Readout;
    const char* Said;
};

struct AnnouncerCase {
    const char* Name;
    std::vector<Event> Events;
};

TEST(ReadoutAnnouncer, SaysTheReadoutWhenItAppearsAndWhenItChangedAtRest) {
    // Read from the cases: AtRest says nothing until the readout has been shown, and then only
    // when its text differs from what was last said. A second Show without a Hide between says
    // nothing. A Hide makes the next Show speak even with the same words.
    const std::vector<AnnouncerCase> cases = {
        {"hidden at start: nothing at rest", {{Event::Rest, Before, ""}}},
        {"shown: said at once", {{Event::Show, Before, SaidBefore}}},
        {"at rest unchanged: said once",
         {{Event::Show, Before, SaidBefore}, {Event::Rest, Before, ""}}},
        {"at rest changed: said",
         {{Event::Show, Before, SaidBefore}, {Event::Rest, After, SaidAfter}}},
        {"hidden, then moved: nothing",
         {{Event::Show, Before, SaidBefore}, {Event::Hide, Before, ""}, {Event::Rest, After, ""}}},
        {"shown again with the same words: said again",
         {{Event::Show, Before, SaidBefore},
          {Event::Hide, Before, ""},
          {Event::Show, Before, SaidBefore}}},
        {"shown twice in a row: said once",
         {{Event::Show, Before, SaidBefore}, {Event::Show, Before, ""}}},
        {"empty readout: nothing", {{Event::Show, "", ""}}},
    };
    for (const AnnouncerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh announcer for each case, so nothing said in one case carries into the next.
        ReadoutAnnouncer announcer;
        for (const Event& event : c.Events) {
            const std::string said(event.Kind == Event::Rest
                                       ? announcer.AtRest(event.Readout)
                                       : announcer.Shown(event.Kind == Event::Show, event.Readout));
            EXPECT_EQ(said, event.Said);
        }
    }
}

TEST(PanelAnnouncement, ThePicturesTextOfEachPanel) {
    const Catalogue& texts = SourceCatalogue();
    // The info panel joins its title, paragraph and readout explanation, putting ". " after the
    // title and a space before the readout text.
    EXPECT_EQ(
        PanelAnnouncement(IdOf("Panel5"), texts),
        std::string(InfoTitle) + ". " + InfoParagraphText(texts) + " " + InfoReadoutText(texts));
    EXPECT_EQ(PanelAnnouncement(IdOf("Panel6"), texts), TipText(texts));
    // A panel of controls has nothing to read out.
    EXPECT_EQ(PanelAnnouncement(IdOf("Panel1"), texts), "");
}

}  // namespace
}  // namespace stern
