#include "form/TimeViewLogic.h"

#include <algorithm>
#include <cmath>

#include "form/ApplyCover.h"
#include "form/TimeViewAccess.h"
#include "form/TimeViewTexts.h"
#include "orbit/CheckedInteger.h"

namespace stern {

namespace {

constexpr ControlId PeriodSlider = IdOf("PeriodSlider");
constexpr ControlId PeriastronTimeSlider = IdOf("PeriastronTimeSlider");
constexpr ControlId DistanceSlider = IdOf("DistanceSlider");
constexpr ControlId YearSlider = IdOf("YearSlider");
constexpr ControlId PlayButton = IdOf("PlayButton");
constexpr ControlId ChartSwitch = IdOf("ChartSwitch");
constexpr ControlId ReadoutLabel = IdOf("TimingReadout");
constexpr ControlId ChartArea = IdOf("TimeChart");

constexpr std::string_view PlayName = N_("Zeit abspielen");
constexpr std::string_view PauseName = N_("Zeit anhalten");
constexpr std::string_view ChartName = N_("Diagramm der Radialgeschwindigkeit");

// Each slider with its value box and what its value is.
struct TimingSlider {
    ControlId Slider;
    ControlId Box;
    TimingValueKind Kind;
};
constexpr TimingSlider TimingSliders[] = {
    {PeriodSlider, IdOf("PeriodBox"), TimingValueKind::Period},
    {PeriastronTimeSlider, IdOf("PeriastronTimeBox"), TimingValueKind::PeriastronTime},
    {DistanceSlider, IdOf("DistanceBox"), TimingValueKind::Distance},
    {YearSlider, IdOf("YearBox"), TimingValueKind::Date}};
constexpr std::size_t YearIndex = 3;

}  // namespace

void TimeViewLogic::SkyArea::ShowCopy(const OffscreenImage& image) {
    view_.ShowRaster(IdOf("TimeSky"), image);
}

TimeViewLogic::TimeViewLogic(FormShell& shell, TimeViewShell& view, OrbitState& state,
                             const ScenePictures& pictures, SceneControls& form1,
                             const Catalogue& texts)
    : shell_(shell),
      view_(view),
      state_(state),
      pictures_(pictures),
      form1_(form1),
      texts_(texts),
      words_(TranslatedTimingReadoutWords(texts)),
      skyArea_(view),
      sky_(Design(IdOf("TimeSky")).Place.Width, Design(IdOf("TimeSky")).Place.Height),
      chart_(velocity_chart::Width, velocity_chart::Height),
      announcer_(2 * TimingReadoutTextCapacity, 1, false) {
    readoutText_.reserve(TimingReadoutTextCapacity);
    shownReadout_.reserve(TimingReadoutTextCapacity);
    valueText_.reserve(64);
    descriptionText_.reserve(512);
}

// --- The handler sequences ------------------------------------------------------

template <class Work>
void TimeViewLogic::StoppingOnFailure(Work&& work) {
    // A failing check while the time runs would fail again at every frame:
    // the play stops with the first, which is reported once.
    try {
        work();
    } catch (...) {
        if (playing_) {
            playing_ = false;
            view_.RunFrameClock(false);
            ShowPlayState();
        }
        throw;
    }
}

void TimeViewLogic::Sequence(Handler handler) {
    StoppingOnFailure([this, handler] { Handle(handler); });
}

void TimeViewLogic::Handle(Handler handler) {
    switch (handler) {
        case Handler::OpenTimeView:
            return Open();
        case Handler::PeriodChange:
        case Handler::PeriastronTimeChange:
        case Handler::DistanceChange:
            Redraw();
            return view_.WaitForRest();
        case Handler::YearChange:
            return MoveDate(shell_.DecimalSeparator());
        case Handler::PlayClick:
            return playing_ ? Stop() : Play();
        case Handler::ChartSwitchClick:
            return ShowChart(shell_.IsChecked(ChartSwitch));
        case Handler::TimeTipClick:
            return ApplyCover(shell_, TimeTipCover(), true);
        case Handler::TimeTipCloseClick:
            return ApplyCover(shell_, TimeTipCover(), false);
        case Handler::TimeHelpClick:
            return ApplyCover(shell_, TimeHelpCover(), true);
        case Handler::TimeHelpCloseClick:
            return ApplyCover(shell_, TimeHelpCover(), false);
        case Handler::BackClick:
            return Back();
        default:
            return;
    }
}

void TimeViewLogic::Open() {
    if (open_) return;
    ApplyCover(shell_, TimeViewCover(), true);
    open_ = true;
    // The elements as Form1 last read them; reading them again changes
    // nothing there and makes sure the view draws what Form1 shows.
    shell_.SceneRoutineStarts(SceneRoutine::ReadParameters);
    SceneContext scene{state_, sky_, pictures_, form1_, skyArea_};
    ReadParameters(scene);
    ShowPlayState();
    Redraw();
    const std::string_view said = announcer_.Shown(true, shownReadout_);
    if (!said.empty()) view_.Announce(said);
}

void TimeViewLogic::Back() {
    if (!open_) return;
    if (playing_) Stop();
    // Form1's elements may change before the view opens again.
    drawnFor_.reset();
    announcer_.Shown(false, shownReadout_);
    open_ = false;
    ApplyCover(shell_, TimeViewCover(), false);
}

void TimeViewLogic::Close() {
    if (playing_) view_.RunFrameClock(false);
    playing_ = false;
}

void TimeViewLogic::ShowChart(bool chart) {
    // Drawn before it shows, so that it never shows an earlier state.
    chartShown_ = chart;
    Redraw();
    shell_.SetVisible(IdOf("TimeChartPanel"), chart);
    shell_.SetVisible(IdOf("TimeSkyPanel"), !chart);
}

// --- Drawing -----------------------------------------------------------------------

TimingPositions TimeViewLogic::ReadTimingSliders() const {
    return {shell_.SliderPosition(PeriodSlider), shell_.SliderPosition(PeriastronTimeSlider),
            shell_.SliderPosition(DistanceSlider)};
}

std::int32_t TimeViewLogic::ReadYear() const { return shell_.SliderPosition(YearSlider); }

void TimeViewLogic::Redraw() {
    const TimingPositions positions = ReadTimingSliders();
    const std::int32_t year = ReadYear();
    const double yearValue = year / 100.0;
    const OrbitTiming timing = ComputeTiming(positions);
    shell_.SceneRoutineStarts(SceneRoutine::RedrawTimeView);
    // Set again only once drawn whole: a check that fails part-way leaves
    // the next date to draw everything.
    drawnFor_.reset();
    scene_.UpdateReadout(state_, timing);
    // Only the drawing on show: the other is drawn when it is shown.
    if (chartShown_) {
        scene_.RedrawChart(state_, timing, yearValue, chart_);
        view_.ShowRaster(ChartArea, chart_);
    } else {
        SceneContext scene{state_, sky_, pictures_, form1_, skyArea_};
        scene_.RedrawSky(scene, timing, yearValue);
    }
    drawnFor_ = positions;
    ShowTexts(positions, year);
}

void TimeViewLogic::MoveDate(const std::string& separator) {
    // The date changes neither the readout nor anything drawn but S2, the
    // square round the nearest measurement and the chart's cursor, as long
    // as P, T, R0 and the separator are those drawn and shown last; Form1's
    // elements do not change while the view is open.
    const TimingPositions positions = ReadTimingSliders();
    if (drawnFor_ != positions || separator != shownSeparator_) return Redraw();
    const std::int32_t year = ReadYear();
    const OrbitTiming timing = ComputeTiming(positions);
    shell_.SceneRoutineStarts(SceneRoutine::RedrawTimeView);
    drawnFor_.reset();
    if (chartShown_) {
        scene_.MoveChartDate(year / 100.0, chart_);
        view_.ShowRaster(ChartArea, chart_);
    } else {
        SceneContext scene{state_, sky_, pictures_, form1_, skyArea_};
        scene_.MoveSkyDate(scene, timing, year / 100.0);
    }
    drawnFor_ = positions;
    if (shownValues_[YearIndex] != year) ShowValue(YearIndex, year, separator);
}

void TimeViewLogic::ShowTexts(const TimingPositions& positions, std::int32_t year) {
    const std::string separator = shell_.DecimalSeparator();
    const std::int32_t values[] = {positions.Period, positions.PeriastronTime, positions.Distance,
                                   year};
    // Only what changed.
    const bool sameSeparator = separator == shownSeparator_;
    if (!sameSeparator) shownSeparator_.assign(separator);
    for (std::size_t k = 0; k < std::size(TimingSliders); ++k) {
        if (!sameSeparator || shownValues_[k] != values[k]) ShowValue(k, values[k], separator);
    }
    const TimingValues& timing = scene_.Readout().Values();
    FormatTimingReadout(timing, positions, separator, readoutText_, words_);
    // The year alone changes no word of it.
    if (readoutText_ != shownReadout_) {
        shownReadout_.assign(readoutText_);
        shell_.SetText(ReadoutLabel, shownReadout_);
    }
    if (describedWithin_ != timing.VelocitiesWithinErrors) {
        describedWithin_ = timing.VelocitiesWithinErrors;
        WriteChartDescription(timing.VelocitiesWithinErrors, texts_, descriptionText_);
        view_.SetAccessibleText(ChartArea, texts_(ChartName), descriptionText_);
    }
}

void TimeViewLogic::ShowValue(std::size_t slider, std::int32_t value,
                              const std::string& separator) {
    shownValues_[slider] = value;
    valueText_.clear();
    AppendHundredths(valueText_, value, separator);
    shell_.SetText(TimingSliders[slider].Box, valueText_);
    WriteTimingValueText(TimingSliders[slider].Kind, value, separator, texts_, valueText_);
    view_.SetValueText(TimingSliders[slider].Slider, valueText_);
}

void TimeViewLogic::OnRest() {
    if (!open_) return;
    const std::string_view said = announcer_.AtRest(shownReadout_);
    if (!said.empty()) view_.Announce(said);
}

// --- Play -------------------------------------------------------------------------

void TimeViewLogic::Play() {
    // From the start again once the year has reached its end.
    if (ReadYear() >= YearRange.Max && shell_.SetSliderPosition(YearSlider, YearRange.Min))
        Redraw();
    playing_ = true;
    lastFrameMs_.reset();
    pendingPositions_ = 0.0;
    ShowPlayState();
    // The button's new name under the focus, said: screen readers leave
    // unsaid a name that changes (Orca in the page's browse mode, and with
    // Qt, where it takes the new name for an object).
    view_.Announce(texts_(PauseName));
    view_.RunFrameClock(true);
}

void TimeViewLogic::Stop() {
    playing_ = false;
    view_.RunFrameClock(false);
    ShowPlayState();
    WriteTimingValueText(TimingValueKind::Date, ReadYear(), shell_.DecimalSeparator(), texts_,
                         valueText_);
    view_.Announce(valueText_);
}

void TimeViewLogic::ShowPlayState() {
    shell_.SetText(PlayButton, texts_(playing_ ? PauseCaption : Design(PlayButton).Caption));
    view_.SetAccessibleText(PlayButton, texts_(playing_ ? PauseName : PlayName), {});
}

void TimeViewLogic::OnFrame(double milliseconds) {
    StoppingOnFailure([this, milliseconds] { Advance(milliseconds); });
}

void TimeViewLogic::Advance(double milliseconds) {
    if (!playing_) return;
    // The first frame after the start only sets the clock's origin.
    const double elapsed =
        lastFrameMs_ ? std::clamp(milliseconds - *lastFrameMs_, 0.0, LongestFrameMs) : 0.0;
    lastFrameMs_ = milliseconds;
    pendingPositions_ += elapsed * PlayPositionsPerSecond / 1000.0;
    // Whole positions only; the rest waits for the next frame. Below
    // LongestFrameMs' worth, so a few positions.
    const std::int32_t step = RoundToInt(std::floor(pendingPositions_));
    pendingPositions_ -= step;
    const std::int32_t now = ReadYear();
    const std::int32_t next = std::min(CheckedAdd(now, step), YearRange.Max);
    // The separator shown: a frame does not ask the front-end for it, a
    // change of it shows with the next step of a slider.
    if (next != now && shell_.SetSliderPosition(YearSlider, next)) MoveDate(shownSeparator_);
    if (next >= YearRange.Max) Stop();
}

}  // namespace stern
