#pragma once
// What the time view's logic asks of the window beyond FormShell
// (TimeViewShell), done on the widgets TForm1 built from the layout table:
// the rasters shown in their drawing areas, the play clock, the rest after
// a slider step, and the words for screen readers. It decides nothing; the
// frames and the end of a rest it forwards to the logic.

#include <QTimer>
#include <array>
#include <functional>

#include "desktop/AccessibleControls.h"
#include "desktop/PlayClock.h"
#include "form/Form1Layout.h"
#include "form/TimeViewShell.h"

class QWidget;

namespace stern {

class DesktopTimeViewShell final : public TimeViewShell {
  public:
    // `window` and the widgets in `controls` must outlive the shell.
    // `frame` gets each frame of the play clock, `rest` the end of a rest.
    DesktopTimeViewShell(QWidget& window, const std::array<QWidget*, WindowControlCount>& controls,
                         std::function<void(double)> frame, std::function<void()> rest);

    void ShowRaster(ControlId area, const OffscreenImage& image) override;
    void RunFrameClock(bool running) override;
    void WaitForRest() override;
    void Announce(std::string_view words) override;
    void SetValueText(ControlId slider, std::string_view text) override;
    void SetAccessibleText(ControlId control, std::string_view name,
                           std::string_view description) override;

    bool ClockRunning() const { return clock_.Running(); }

  private:
    QWidget* Control(ControlId id) const { return controls_[id.Index]; }

    const std::array<QWidget*, WindowControlCount>& controls_;
    // Two, as in Form1: a step's value and the words that follow it do not
    // overwrite each other before the screen reader reads them.
    Announcer announcer_;
    Announcer steps_;
    PlayClock clock_;
    QTimer rest_;
};

}  // namespace stern
