#pragma once
// The program's one window, Form1, as a thin Qt shell over the shared window
// logic: it builds its widgets by walking the layout tables of both views
// (Unit1Layout.cpp) and forwards each control's event to Form1Logic; what
// the logic asks of the widgets, DesktopShell and, for the time view,
// DesktopTimeViewShell do.

#include <QWidget>
#include <array>
#include <memory>

#include "desktop/DesktopShell.h"
#include "desktop/DesktopTimeViewShell.h"
#include "desktop/UserLanguage.h"
#include "desktop/WindowFit.h"
#include "form/Form1Logic.h"
#include "form/Form1Start.h"

namespace stern {

class TForm1 : public QWidget, private Form1StartSteps {
    Q_OBJECT
  public:
    // Starts Form1 (StartForm1): builds the layout with every control in
    // its start state, in the user's language (UserCatalogue), runs
    // FormCreate and only then connects the events.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The widget built for a row of either view's layout table; by name, see
    // Form1Widgets.h.
    QWidget* Control(ControlId id) const { return controls_[id.Index]; }

    const Form1Logic& Logic() const { return *logic_; }
    // Whether the time view's play clock runs.
    bool PlayClockRunning() const { return timeShell_.ClockRunning(); }
    // The language the window speaks.
    const Catalogue& Texts() const { return texts_; }
    // The raster, or nullptr once "Ende" has released it.
    const OffscreenImage* Offscreen() const { return logic_->Offscreen(); }
    const OrbitState& State() const { return logic_->State(); }
    // Fits every text to its control again, drawn `scale` logical pixels
    // per layout pixel.
    void FitTextsAt(double scale);

    // How the layout is fitted to the window and magnified.
    WindowFit& Fit() const { return *fit_; }

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The steps of the start (Unit1Layout.cpp).
    void BuildControls() override;
    void DescribeControls() override;
    void FitTexts() override;
    BackgroundPictures DecodeBackgrounds() override;
    void ConnectEvents() override;
    void WatchActivation() override;
    // The window's activation: FormActivate, and the first time the
    // announcement of the info page it opens with.
    void Activated();

    const Catalogue& texts_ = UserCatalogue();
    std::array<QWidget*, WindowControlCount> controls_{};
    DesktopShell shell_{*this, controls_, texts_};
    DesktopTimeViewShell timeShell_{*this, controls_,
                                    [this](double milliseconds) { logic_->OnFrame(milliseconds); },
                                    [this] { logic_->OnRest(); }};
    std::unique_ptr<Form1Logic> logic_;
    bool watchingActivation_ = false;
    WindowFit* fit_ = nullptr;
    bool announcedStart_ = false;
};

}  // namespace stern
