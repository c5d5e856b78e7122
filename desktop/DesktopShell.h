#pragma once
// What the window logic asks of Form1 (FormShell), done on the widgets that
// TForm1 built from the layout table. It decides nothing.

#include <QTimer>
#include <array>

#include "desktop/AccessibleControls.h"
#include "form/Announcements.h"
#include "form/FormShell.h"

class QWidget;

namespace stern {

class DesktopShell final : public FormShell {
  public:
    // `window` and the widgets in `controls` must outlive the shell; the
    // error box speaks the language of `texts`.
    DesktopShell(QWidget& window, const std::array<QWidget*, WindowControlCount>& controls,
                 const Catalogue& texts);

    std::int32_t SliderPosition(ControlId slider) const override;
    bool SetSliderPosition(ControlId slider, std::int32_t position) override;
    bool IsChecked(ControlId checkBox) const override;
    void SetText(ControlId control, std::string_view text) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void SetFocus(ControlId control) override;
    std::string DecimalSeparator() const override;
    void ProcessPendingMessages() override;
    void ShowErrorMessage(std::string_view message) override;
    void Close() override;
    void ShowCopy(const OffscreenImage& image) override;
    void SceneRoutineStarts(SceneRoutine routine) override;

    // One of Form1's sliders moved, by the user or the program: the readout
    // is announced once the sliders have rested.
    void SliderMoved();
    // Announces what a screen reader says when `panel` shows (the info
    // page's text, the tip's values), after the focus has moved into it.
    void AnnouncePanel(ControlId panel);

  private:
    QWidget* Control(ControlId id) const { return controls_[id.Index]; }

    QWidget& window_;
    const std::array<QWidget*, WindowControlCount>& controls_;
    const Catalogue& texts_;
    // Two, so that a step's value and the readout that follows it at rest
    // do not overwrite each other's words before the screen reader reads
    // them.
    Announcer announcer_;
    Announcer steps_;
    ReadoutAnnouncer readout_;
    QTimer rest_;
};

}  // namespace stern
