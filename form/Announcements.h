#pragma once
// What a screen reader is told without the focus moving: the readout when
// it appears and when the sliders come to rest, and the text of a panel's
// picture when the panel is shown. Both front-ends follow these rules; they
// only deliver the words (a live region, a notification).

#include <string>
#include <string_view>

#include "form/Form1Layout.h"

namespace stern {

// The readout's lines ("Abweichung von den Messungen:", "3,0 mas", ...) as
// one sentence per caption and value, as a screen reader says them:
// "Abweichung von den Messungen: 3,0 mas. Masse des Schwarzen Lochs: 4,2
// Mio. Sonnenmassen."
std::string ReadoutAnnouncement(std::string_view readoutText);
// The same into `said`, which keeps its capacity. `linesPerSentence` is 1
// for a readout with its captions and values on the same lines, as the
// time view's.
void WriteReadoutAnnouncement(std::string_view readoutText, std::string& said,
                              int linesPerSentence = 2);

// Whether Form1's readout is shown at start.
inline constexpr bool Label11ShownAtStart = Design(IdOf("Label11")).VisibleAtStart;

// Decides when the readout's text is announced. The readout's words are
// given as Label11 shows them.
class ReadoutAnnouncer {
  public:
    // Announcements up to `capacity` bytes allocate nothing; the readout is
    // shown at start as Label11 is, unless `shownAtStart` says otherwise.
    explicit ReadoutAnnouncer(std::size_t capacity = 0, int linesPerSentence = 2,
                              bool shownAtStart = Label11ShownAtStart);
    // The readout was shown or hidden: once shown, it is announced at once,
    // even with the words it had before it was hidden.
    std::string_view Shown(bool shown, std::string_view readoutText);
    // The sliders have rested ReadoutAnnouncementDelayMs: the readout is
    // announced if it is shown and its words changed since the last time.
    std::string_view AtRest(std::string_view readoutText);

  private:
    std::string_view Say(std::string_view readoutText);

    int linesPerSentence_;
    bool shown_;
    std::string said_;
    std::string announced_;
};

// The text said when `panel` is shown: the description of the picture it
// holds (the info page's paragraph, the tip's values); empty for a panel
// without a picture.
std::string PanelAnnouncement(ControlId panel, const Catalogue& texts = SourceCatalogue());

}  // namespace stern
