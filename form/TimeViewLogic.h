#pragma once
// The logic of the time view, written once for every front-end: opening it
// over Form1's work area and going back, the handler sequence of each of its
// controls, the play of the year as a state machine on the front-end's
// frames, and what screen readers are told. Form1Logic owns it and runs its
// handlers (Form1Logic::AttachTimeView); it shares Form1's OrbitState, the
// five elements of both views, and reads Form1's sliders and switches.
//
// The contract:
// - Opening shows TimeView over Form1's work area (TimeViewCover), draws the
//   view and moves the focus to P. Form1's controls are disabled, not
//   changed: going back hides the view and shows Form1 as it was left, its
//   raster untouched, with the focus on the opener.
// - Each change of P, T, R0 or the year redraws the drawing on show: the
//   sky into its raster, shown in TimeSky, or, while the chart's switch is
//   on, the chart into its own, shown in TimeChart; then the value boxes,
//   the sliders' value texts and the readout (TimingReadout). The switch
//   draws the other before it shows it. A step of the year alone, by the
//   user or in play, moves only S2, the nearest measurement's square and
//   the chart's cursor, and writes only the year's box and value text.
//   A step of P, T or R0 asks for a rest (TimeViewShell::WaitForRest), after
//   which the readout is announced if its words changed.
// - Play: stopped, no clock runs. Play starts the clock (from the start if
//   the year stands at its end); each frame moves the year by the time
//   since the frame before, PlayYearsPerSecond; at the end, or at pause, or
//   when the view is left, the clock stops and the date is announced.
// - A failing check ends the handler; Form1Logic reports it once.

#include <array>
#include <optional>
#include <string>

#include "form/Announcements.h"
#include "form/Catalogue.h"
#include "form/FormShell.h"
#include "form/TimeViewShell.h"
#include "readout/TimeViewScene.h"
#include "readout/TimingReadoutText.h"
#include "scene/SceneContext.h"

namespace stern {

// The pace of play: a year of the orbit a second, so that the 18 years of
// the measurements pass in 18 seconds.
inline constexpr int PlayPositionsPerSecond = 100;
// A frame that comes later than this (a hidden page, a busy machine) moves
// the year as if it had come in time, so the play never jumps.
inline constexpr double LongestFrameMs = 100.0;

class TimeViewLogic {
  public:
    // `shell`, `view`, `state`, `pictures` and `form1` must outlive it;
    // `form1` reads Form1's sliders and switches for the scene routines.
    TimeViewLogic(FormShell& shell, TimeViewShell& view, OrbitState& state,
                  const ScenePictures& pictures, SceneControls& form1, const Catalogue& texts);
    TimeViewLogic(const TimeViewLogic&) = delete;
    TimeViewLogic& operator=(const TimeViewLogic&) = delete;

    // The steps of one of the time view's handlers (the others do nothing);
    // a failing check leaves them as an exception.
    void Sequence(Handler handler);
    // A frame of the front-end's clock at `milliseconds`; nothing unless
    // playing.
    void OnFrame(double milliseconds);
    // The rest asked for has passed: announces the readout if it changed.
    void OnRest();
    // The window closes: stops the clock.
    void Close();

    bool IsOpen() const { return open_; }
    bool IsPlaying() const { return playing_; }
    const OffscreenImage& Sky() const { return sky_; }
    const OffscreenImage& Chart() const { return chart_; }
    const TimeViewScene& Scene() const { return scene_; }
    // The three sliders and the year now, as the redraw reads them.
    TimingPositions ReadTimingSliders() const;
    std::int32_t ReadYear() const;

  private:
    // Shows the sky's raster in TimeSky.
    class SkyArea : public DrawingArea {
      public:
        explicit SkyArea(TimeViewShell& view) : view_(view) {}
        void ShowCopy(const OffscreenImage& image) override;

      private:
        TimeViewShell& view_;
    };

    void Handle(Handler handler);
    template <class Work>
    void StoppingOnFailure(Work&& work);
    void Advance(double milliseconds);
    void Open();
    void Back();
    void Redraw();
    void MoveDate(const std::string& separator);
    void ShowTexts(const TimingPositions& positions, std::int32_t year);
    // Writes the value box and the value text of the `slider`th of P, T,
    // R0 and the year.
    void ShowValue(std::size_t slider, std::int32_t value, const std::string& separator);
    void Play();
    void Stop();
    void ShowPlayState();
    void ShowChart(bool chart);

    FormShell& shell_;
    TimeViewShell& view_;
    OrbitState& state_;
    const ScenePictures& pictures_;
    SceneControls& form1_;
    const Catalogue& texts_;
    TimingReadoutWords words_;
    SkyArea skyArea_;
    OffscreenImage sky_;
    OffscreenImage chart_;
    TimeViewScene scene_;
    ReadoutAnnouncer announcer_;
    // Texts kept with their capacity, so that a step allocates nothing.
    std::string readoutText_;
    std::string shownReadout_;
    std::string valueText_;
    std::string descriptionText_;
    // The values and the separator the boxes show; none at first.
    std::array<std::optional<std::int32_t>, 4> shownValues_{};
    std::string shownSeparator_;
    std::optional<int> describedWithin_;
    // P, T and R0 of the drawing on show, once drawn whole; none before.
    std::optional<TimingPositions> drawnFor_;
    bool open_ = false;
    bool chartShown_ = Design(IdOf("TimeChartPanel")).VisibleAtStart;
    bool playing_ = false;
    std::optional<double> lastFrameMs_;
    double pendingPositions_ = 0.0;
};

}  // namespace stern
