#include "form/Form1Logic.h"

#include <exception>
#include <utility>

#include "form/ApplyCover.h"
#include "form/ShellTexts.h"
#include "orbit/CheckErrors.h"
#include "scene/RedrawScene.h"
#include "scene/RefreshBackground.h"

namespace stern {

namespace {

constexpr ControlId Sliders[] = {IdOf("ScrollBar1"), IdOf("ScrollBar2"), IdOf("ScrollBar3"),
                                 IdOf("ScrollBar4"), IdOf("ScrollBar5")};
constexpr ControlId ValueBoxes[] = {IdOf("Edit1"), IdOf("Edit2"), IdOf("Edit3"), IdOf("Edit4"),
                                    IdOf("Edit5")};
constexpr ControlId ModelSwitch = IdOf("CheckBox1");
constexpr ControlId ObservedSwitch = IdOf("CheckBox2");
constexpr ControlId ReadoutLabel = IdOf("Label11");

// The elements, which alone decide the orbit polyline.
bool SameElements(const OrbitState& a, const OrbitState& b) {
    return a.Eccentricity == b.Eccentricity && a.SemiMajorAxis == b.SemiMajorAxis &&
           a.SemiMinorAxis == b.SemiMinorAxis && a.PeriastronAngle == b.PeriastronAngle &&
           a.Inclination == b.Inclination && a.NodeAngle == b.NodeAngle;
}

}  // namespace

Form1Logic::Form1Logic(FormShell& shell, BackgroundPictures pictures, const Catalogue& texts)
    : shell_(shell),
      texts_(texts),
      readoutWords_(TranslatedReadoutWords(texts)),
      pictures_(std::move(pictures)),
      views_{pictures_.Blank.View(), pictures_.ObservedOrbit.View()},
      readoutVisible_(Design(ReadoutLabel).VisibleAtStart) {}

Form1Logic::~Form1Logic() = default;

// --- Entry points -------------------------------------------------------------

template <class Steps>
void Form1Logic::Report(Steps&& steps) noexcept {
    // The message is shown once the handler has ended: events handled while
    // the box is open are handlers of their own.
    std::string message;
    try {
        steps();
        return;
    } catch (const std::exception& error) {
        message = texts_(error.what());
    } catch (...) {
        message = texts_(texts::UnknownError);
    }
    shell_.ShowErrorMessage(message);
}

void Form1Logic::FormCreate() noexcept {
    Report([this] {
        const Bounds area = Design(DrawingAreaId).Place;
        offscreen_ = std::make_unique<OffscreenImage>(area.Width, area.Height);
        // The info page covers the work area at start.
        for (const CoverRule* rule : {&InfoPanelCover(), &TipPanelCover()}) {
            if (Design(rule->Panel).VisibleAtStart) Cover(*rule, true);
        }
    });
}

void Form1Logic::FormActivate() noexcept {
    // A window becomes active each time it regains the focus; the program's
    // activation handler belongs to the first time only.
    if (std::exchange(activated_, true)) return;
    Report([this] {
        shell_.ProcessPendingMessages();
        Call(SceneRoutine::ReadParameters);
        Call(SceneRoutine::RedrawScene);
        Call(SceneRoutine::UpdateReadout);
    });
}

void Form1Logic::Run(Handler handler) noexcept {
    Report([this, handler] { Sequence(handler); });
}

void Form1Logic::AttachTimeView(TimeViewShell& view) {
    SceneControls& controls = *this;
    timeView_ = std::make_unique<TimeViewLogic>(shell_, view, state_, views_, controls, texts_);
}

void Form1Logic::OnFrame(double milliseconds) noexcept {
    Report([this, milliseconds] {
        if (timeView_ && offscreen_) timeView_->OnFrame(milliseconds);
    });
}

void Form1Logic::OnRest() noexcept {
    Report([this] {
        if (timeView_ && offscreen_) timeView_->OnRest();
    });
}

// --- The handler sequences ------------------------------------------------------

void Form1Logic::Sequence(Handler handler) {
    switch (handler) {
        case Handler::None:
            return;
        case Handler::ScrollBar1Change:
        case Handler::ScrollBar2Change:
        case Handler::ScrollBar3Change:
        case Handler::ScrollBar4Change:
        case Handler::ScrollBar5Change:
            return UpdateScene();
        case Handler::Button4Click:
            return ResetToZero(IdOf("ScrollBar3"));
        case Handler::Button5Click:
            return ResetToZero(IdOf("ScrollBar4"));
        case Handler::Button7Click:
            return ResetToZero(IdOf("ScrollBar5"));
        case Handler::CheckBox1Click:
            shell_.ProcessPendingMessages();
            return UpdateScene();
        case Handler::CheckBox2Click:
            shell_.ProcessPendingMessages();
            Call(SceneRoutine::RefreshBackground);
            Call(SceneRoutine::ReadParameters);
            // With the model off, the bare background alone is shown.
            if (shell_.IsChecked(ModelSwitch)) Call(SceneRoutine::RedrawScene);
            return Call(SceneRoutine::UpdateReadout);
        case Handler::Button8Click:
            Cover(InfoPanelCover(), false);
            shell_.ProcessPendingMessages();
            // No background refresh follows: with the model off, the model
            // stays visible until the next slider or switch event.
            Call(SceneRoutine::RedrawScene);
            return Call(SceneRoutine::UpdateReadout);
        case Handler::Button2Click:
            return Cover(InfoPanelCover(), true);
        case Handler::Button9Click:
            return Cover(TipPanelCover(), true);
        case Handler::Button1Click:
            return Cover(TipPanelCover(), false);
        case Handler::Button3Click:
            if (timeView_) timeView_->Close();
            offscreen_.reset();
            // The last window: the program ends without a question.
            return shell_.Close();
        default:
            // Once "Ende" has released the raster, the time view too is done.
            if (timeView_ && offscreen_) timeView_->Sequence(handler);
            return;
    }
}

void Form1Logic::UpdateScene() {
    Call(SceneRoutine::ReadParameters);
    Call(SceneRoutine::RedrawScene);
    Call(SceneRoutine::RefreshBackground);
    Call(SceneRoutine::UpdateReadout);
}

void Form1Logic::ResetToZero(ControlId slider) {
    // A slider away from 0 runs its own change handler here, so the scene is
    // drawn twice; at 0 only once. Run directly, its failing check ends this
    // handler too and is reported once, by this one.
    if (shell_.SetSliderPosition(slider, 0)) Sequence(Design(slider).Event);
    UpdateScene();
}

void Form1Logic::Cover(const CoverRule& rule, bool shown) { ApplyCover(shell_, rule, shown); }

void Form1Logic::Call(SceneRoutine routine) {
    // Once "Ende" has released the raster, an event still queued while the
    // window closes runs but touches nothing.
    if (!offscreen_) return;
    shell_.SceneRoutineStarts(routine);
    SceneContext scene{state_, *offscreen_, views_, *this, shell_};
    switch (routine) {
        case SceneRoutine::ReadParameters:
            return ReadParameters(scene);
        case SceneRoutine::RedrawScene:
            drawnFor_.reset();
            RedrawScene(scene, &drawnLine_);
            drawnFor_ = state_;
            return;
        case SceneRoutine::RefreshBackground:
            return RefreshBackground(scene);
        case SceneRoutine::UpdateReadout:
            return UpdateReadout();
        case SceneRoutine::RedrawTimeView:
            return;  // the time view's own
    }
}

void Form1Logic::UpdateReadout() {
    const bool shown = ReadoutShown(ReadSwitches());
    if (shown) {
        if (drawnFor_ && SameElements(*drawnFor_, state_)) {
            readout_.Update(state_, drawnLine_, shell_.DecimalSeparator(), readoutWords_);
        } else {
            readout_.Update(state_, shell_.DecimalSeparator(), readoutWords_);
        }
        shell_.SetText(ReadoutLabel, readout_.Text());
    }
    if (shown != readoutVisible_) {
        shell_.SetVisible(ReadoutLabel, shown);
        readoutVisible_ = shown;
    }
}

// --- What the scene routines read and write --------------------------------------

SliderPositions Form1Logic::ReadSliders() const {
    return {shell_.SliderPosition(Sliders[0]), shell_.SliderPosition(Sliders[1]),
            shell_.SliderPosition(Sliders[2]), shell_.SliderPosition(Sliders[3]),
            shell_.SliderPosition(Sliders[4])};
}

DisplaySwitches Form1Logic::ReadSwitches() const {
    return {shell_.IsChecked(ModelSwitch), shell_.IsChecked(ObservedSwitch)};
}

std::string Form1Logic::DecimalSeparator() const { return shell_.DecimalSeparator(); }

void Form1Logic::ShowValueTexts(const ValueTexts& texts) {
    const std::string* const values[] = {&texts.Eccentricity, &texts.SemiMajorAxis,
                                         &texts.PeriastronAngle, &texts.Inclination,
                                         &texts.NodeAngle};
    for (std::size_t k = 0; k < std::size(ValueBoxes); ++k)
        shell_.SetText(ValueBoxes[k], *values[k]);
}

}  // namespace stern
