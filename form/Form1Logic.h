#pragma once
// The logic of Form1, written once for every front-end: the start-up of the
// window, the handler sequence of each control's event, the covering of the
// work area by the info and tip panels, and the reporting of failing checks.
// It owns the model state, the raster and the two background pictures; the
// front-end owns the controls and reaches them through FormShell.
//
// A front-end creates it through StartForm1 (Form1Start.h), which runs the
// start-up in its order.

#include <memory>
#include <optional>

#include "form/Catalogue.h"
#include "form/DecodedPicture.h"
#include "form/Form1Access.h"
#include "form/Form1Layout.h"
#include "form/FormShell.h"
#include "form/TimeViewLogic.h"
#include "readout/Readout.h"
#include "scene/SceneContext.h"

namespace stern {

class Form1Logic : private SceneControls {
  public:
    // `shell` must outlive the logic; `texts`, a catalogue of Catalogues(),
    // is the language of the readout and the error messages.
    Form1Logic(FormShell& shell, BackgroundPictures pictures,
               const Catalogue& texts = SourceCatalogue());
    ~Form1Logic() override;
    Form1Logic(const Form1Logic&) = delete;
    Form1Logic& operator=(const Form1Logic&) = delete;

    // The window's creation handler: creates the raster with PaintBox1's
    // size and lets the info panel cover the work area as at start. Draws
    // nothing.
    void FormCreate() noexcept;
    // The activation handler, the first time only: processes pending
    // messages and draws the first scene, behind the info panel.
    void FormActivate() noexcept;
    // Runs the handler of a control's event, of either view. A failing
    // check ends the handler and is reported once in an error box; nothing
    // leaves it.
    void Run(Handler handler) noexcept;

    // The time view (TimeViewLogic.h): a front-end that builds its controls
    // attaches its TimeViewShell once, after StartForm1. Until then the
    // view's handlers do nothing.
    void AttachTimeView(TimeViewShell& view);
    // A frame of the clock that TimeViewShell::RunFrameClock started, at a
    // time stamp in milliseconds; and the end of the rest that
    // TimeViewShell::WaitForRest asked for. Errors as for Run.
    void OnFrame(double milliseconds) noexcept;
    void OnRest() noexcept;
    // The time view's logic, or nullptr before AttachTimeView.
    const TimeViewLogic* TimeView() const { return timeView_.get(); }

    const OrbitState& State() const { return state_; }
    const Catalogue& Texts() const { return texts_; }
    // The raster, or nullptr before FormCreate and after "Ende".
    const OffscreenImage* Offscreen() const { return offscreen_.get(); }
    const ScenePictures& Pictures() const { return views_; }
    // The sliders and switches now, as the scene routines read them.
    SliderPositions ReadSliders() const override;
    DisplaySwitches ReadSwitches() const override;

  private:
    // The handler's steps; a failing check leaves them as an exception.
    void Sequence(Handler handler);
    template <class Steps>
    void Report(Steps&& steps) noexcept;
    // Runs a scene routine on this state; nothing once the raster is gone.
    void Call(SceneRoutine routine);
    // A slider, "Null" or model switch event: the redraw, then the
    // background refresh, so that a switched-off model leaves the bare
    // background, then the readout.
    void UpdateScene();
    // A "Null" button: sets its slider to 0, which runs the slider's change
    // handler if the slider moved, then the full sequence of its own.
    void ResetToZero(ControlId slider);
    void Cover(const CoverRule& rule, bool shown);
    // After a redraw: shows the readout with the values of the state just
    // drawn while both switches are on, hides it otherwise. The text is set
    // before the label is shown, so it never shows an earlier state's.
    void UpdateReadout();

    std::string DecimalSeparator() const override;
    void ShowValueTexts(const ValueTexts& texts) override;

    FormShell& shell_;
    const Catalogue& texts_;
    ReadoutWords readoutWords_;
    BackgroundPictures pictures_;
    ScenePictures views_;
    OrbitState state_;
    std::unique_ptr<OffscreenImage> offscreen_;
    Readout readout_;
    // The orbit polyline of the last redraw that ran to its end, and the
    // state it drew, so that the readout measures against it untraced.
    OrbitPolylinePoints drawnLine_;
    std::optional<OrbitState> drawnFor_;
    bool readoutVisible_;
    bool activated_ = false;
    std::unique_ptr<TimeViewLogic> timeView_;
};

}  // namespace stern
