#pragma once
// A seeded storm of random user and program events through Form1.

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

#include "desktop/Form1Widgets.h"
#include "desktop/Unit1.h"

class QAbstractButton;
class QScrollBar;

namespace stern::test {

// Sends one event at a time, the way a restless user and the program could:
// slider moves by mouse (arrows, track, thumb drag), keyboard and program,
// "Null", both switches, the panel buttons and clicks on covered controls,
// never "Ende". Before a click whose handler processes pending messages it
// may post further events, which then run inside that handler.
class EventStorm {
  public:
    EventStorm(TForm1& form, std::uint32_t seed);

    // Sends one event and returns what it was, for a failure message. A
    // click on a covered control is checked at once: it must change nothing;
    // `coveredClickIgnored` tells whether it did.
    QString SendOne(bool& coveredClickIgnored);

    // Slider changes and switch clicks that ran inside another handler's
    // processing of pending messages so far.
    int NestedHandlerRuns() const { return nested_; }

  private:
    int Below(int count);
    template <class T>
    T* Pick(const std::vector<T*>& controls);
    // The controls a user can reach now: visible and enabled.
    std::vector<QScrollBar*> ReachableSliders() const;
    std::vector<QAbstractButton*> Reachable(const std::vector<QAbstractButton*>& buttons) const;

    QString MoveSliderByMouse(QScrollBar* slider);
    QString MoveSliderByKey(QScrollBar* slider);
    QString MoveSliderByProgram();
    QString ClickNull();
    QString ClickSwitch();
    QString ClickPanelButton();
    QString ClickCovered(bool& ignored);
    // Posts up to three events that wait in the queue behind the next click.
    void PostPendingEvents();
    // A click, after some posted events, whose handler processes pending messages.
    void ClickProcessingPending(QAbstractButton* button);

    TForm1& form_;
    std::mt19937 random_;
    std::vector<QScrollBar*> sliders_;
    std::vector<QAbstractButton*> nullButtons_, switches_, panelButtons_, allButtons_;
    int handlerDepth_ = 0;
    int nested_ = 0;
};

}  // namespace stern::test
