// The time view's handler sequences against a recording front-end: opening
// and going back, which leaves Form1 as it was, each control's steps, the
// play of the year on the front-end's frames, the readout and what screen
// readers are told.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "../support/HeapCount.h"
#include "RecordingShell.h"
#include "form/Announcements.h"
#include "form/TimeViewAccess.h"
#include "form/TimeViewTexts.h"

namespace stern {
namespace {

using testing::RecordingShell;
using Log = std::vector<std::string>;

// Form1 past its info page, with the time view attached and not yet open.
struct Window {
    RecordingShell Shell;
    Form1Logic Logic{Shell, testing::SolidPictures()};

    Window() {
        Logic.FormCreate();
        Logic.FormActivate();
        Logic.Run(Handler::Button8Click);
        Logic.AttachTimeView(Shell);
        Clear();
    }
    void Clear() {
        Shell.Log.clear();
        Shell.Said.clear();
    }
    void Open() {
        Logic.Run(Handler::OpenTimeView);
        Clear();
    }
    // Form1's sliders and the view's at the tips' values, the view closed.
    void AtTheTip() {
        Shell.MoveSliders(SolutionPositions);
        Logic.Run(Handler::ScrollBar1Change);
        Shell.Position("PeriodSlider") = TimingTipPositions.Period;
        Shell.Position("PeriastronTimeSlider") = TimingTipPositions.PeriastronTime;
        Shell.Position("DistanceSlider") = TimingTipPositions.Distance;
        Clear();
    }
    // Moves a slider as the user does: the front-end moves it, then runs
    // its handler.
    void Move(std::string_view slider, std::int32_t position) {
        Shell.Position(slider) = position;
        Logic.Run(Design(*FindControl(slider)).Event);
    }
    std::int32_t Year() { return Shell.Position("YearSlider"); }
    const TimeViewLogic& View() const { return *Logic.TimeView(); }
};

// What Form1 shows: its controls' states, its raster and the elements.
struct Form1Snapshot {
    std::vector<std::int32_t> Positions;
    std::vector<bool> Checked, Visible, Enabled;
    std::vector<std::string> Texts;
    std::vector<Colour> Raster;
    OrbitState State;

    explicit Form1Snapshot(const Window& window) : State(window.Logic.State()) {
        const RecordingShell& shell = window.Shell;
        for (std::size_t k = 0; k < ControlCount; ++k) {
            Positions.push_back(shell.Positions[k]);
            Checked.push_back(shell.Checked[k]);
            Visible.push_back(shell.Visible[k]);
            Enabled.push_back(shell.Enabled[k]);
            Texts.push_back(shell.Texts[k]);
        }
        const PictureView pixels = window.Logic.Offscreen()->View();
        Raster.assign(pixels.Pixels, pixels.Pixels + pixels.Stride * pixels.Height);
    }
    bool SameElements(const OrbitState& other) const {
        return std::tie(State.Eccentricity, State.SemiMajorAxis, State.PeriastronAngle,
                        State.Inclination, State.NodeAngle, State.OriginX, State.OriginY) ==
               std::tie(other.Eccentricity, other.SemiMajorAxis, other.PeriastronAngle,
                        other.Inclination, other.NodeAngle, other.OriginX, other.OriginY);
    }
};

TEST(TimeViewLogic, GoingBackLeavesForm1AsTheStudentLeftIt) {
    Window window;
    window.Shell.MoveSliders(SolutionPositions);
    window.Logic.Run(Handler::ScrollBar1Change);
    const Form1Snapshot before(window);

    window.Logic.Run(Handler::OpenTimeView);
    window.Move("PeriodSlider", 1590);
    window.Move("DistanceSlider", 800);
    window.Logic.Run(Handler::PlayClick);
    window.Logic.OnFrame(0);
    window.Logic.OnFrame(50);
    window.Logic.Run(Handler::TimeHelpClick);
    window.Logic.Run(Handler::TimeHelpCloseClick);
    window.Logic.Run(Handler::BackClick);

    const Form1Snapshot after(window);
    EXPECT_EQ(after.Positions, before.Positions);
    EXPECT_EQ(after.Checked, before.Checked);
    EXPECT_EQ(after.Visible, before.Visible);
    EXPECT_EQ(after.Enabled, before.Enabled);
    EXPECT_EQ(after.Texts, before.Texts);
    EXPECT_EQ(after.Raster, before.Raster);
    EXPECT_TRUE(before.SameElements(after.State));
    EXPECT_EQ(window.Shell.Log.back(), "focus TimeViewButton");
    EXPECT_FALSE(window.Shell.ClockRunning);
    EXPECT_FALSE(window.View().IsOpen());
    // The time view keeps its own sliders for the next visit.
    EXPECT_EQ(window.Shell.Position("PeriodSlider"), 1590);
}

struct SequenceCase {
    const char* Name;
    std::function<void(Window&)> Fire;
    Log Expected;
    bool Open = true;  // the view open before the event
};

const std::string T = "RedrawTimeView";

std::function<void(Window&)> On(Handler handler) {
    return [handler](Window& window) { window.Logic.Run(handler); };
}

std::function<void(Window&)> Moving(std::string_view slider, std::int32_t position) {
    return [slider, position](Window& window) { window.Move(slider, position); };
}

TEST(TimeViewLogic, HandlerSequences) {
    const SequenceCase cases[] = {
        {"open",
         On(Handler::OpenTimeView),
         {"show TimeView", "disable Panel1", "disable Panel2", "disable Panel3", "disable Panel4",
          "disable Panel5", "disable Panel6", "focus PeriodSlider", "ReadParameters", T,
          "text TimingReadout", "say"},
         false},
        {"back",
         On(Handler::BackClick),
         {"hide TimeView", "enable Panel1", "enable Panel2", "enable Panel3", "enable Panel4",
          "enable Panel5", "enable Panel6", "focus TimeViewButton"}},
        {"a step of P", Moving("PeriodSlider", 1591), {T, "text TimingReadout", "rest"}},
        {"a step of T", Moving("PeriastronTimeSlider", 200260), {T, "text TimingReadout", "rest"}},
        {"a step of R0", Moving("DistanceSlider", 801), {T, "text TimingReadout", "rest"}},
        // The year changes no word of the readout.
        {"a step of the year", Moving("YearSlider", 199300), {T}},
        {"chart on",
         [](Window& window) {
             window.Shell.IsCheckedBox("ChartSwitch") = true;
             window.Logic.Run(Handler::ChartSwitchClick);
         },
         {T, "show TimeChartPanel", "hide TimeSkyPanel"}},
        {"chart off",
         On(Handler::ChartSwitchClick),
         {T, "hide TimeChartPanel", "show TimeSkyPanel"}},
        {"tip",
         On(Handler::TimeTipClick),
         {"show TimeTipPanel", "disable TimeTipButton", "disable TimeHelpButton",
          "disable BackButton", "focus TimeTipCloseButton"}},
        {"tip closed",
         On(Handler::TimeTipCloseClick),
         {"hide TimeTipPanel", "enable TimeTipButton", "enable TimeHelpButton", "enable BackButton",
          "focus TimeTipButton"}},
        {"help",
         On(Handler::TimeHelpClick),
         {"show TimeHelpPanel", "disable TimeSkyPanel", "disable TimeChartPanel",
          "disable TimeSidePanel", "disable TimeBottomPanel", "focus TimeHelpCloseButton"}},
        {"help closed",
         On(Handler::TimeHelpCloseClick),
         {"hide TimeHelpPanel", "enable TimeSkyPanel", "enable TimeChartPanel",
          "enable TimeSidePanel", "enable TimeBottomPanel", "focus TimeHelpButton"}},
        {"play", On(Handler::PlayClick), {"say", "clock on"}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window window;
        window.AtTheTip();
        if (c.Open) window.Open();
        c.Fire(window);
        EXPECT_EQ(window.Shell.Log, c.Expected);
    }
}

TEST(TimeViewLogic, OpeningShowsTheValuesAndTheReadoutOfTheTipsOrbit) {
    Window window;
    window.AtTheTip();
    window.Logic.Run(Handler::OpenTimeView);

    const RecordingShell& shell = window.Shell;
    const auto at = [](std::string_view name) { return FindControl(name)->Index; };
    EXPECT_EQ(shell.Texts[at("PeriodBox")], "15,90");
    EXPECT_EQ(shell.Texts[at("PeriastronTimeBox")], "2002,30");
    EXPECT_EQ(shell.Texts[at("DistanceBox")], "8,00");
    EXPECT_EQ(shell.Texts[at("YearBox")], "1992,00");
    EXPECT_EQ(shell.ValueTexts[at("PeriodSlider")], "15,90 Jahre");
    EXPECT_EQ(shell.ValueTexts[at("PeriastronTimeSlider")], "2002,30");
    EXPECT_EQ(shell.ValueTexts[at("DistanceSlider")], "8,00 Kiloparsec");
    EXPECT_EQ(shell.ValueTexts[at("YearSlider")], "Datum: 1992,00");
    EXPECT_EQ(shell.Texts[at("TimingReadout")],
              "Abweichung der Zeitpunkte: 4,1 mas\n"
              "Abweichung der Geschwindigkeiten: 59 km/s\n"
              "Umlaufzeit: 15,90 Jahre\n"
              "Entfernung R\u2080: 8,00 kpc\n"
              "Masse des Schwarzen Lochs: 3,9 Mio. Sonnenmassen");
    EXPECT_EQ(shell.Said, (std::vector<std::string>{
                              "Abweichung der Zeitpunkte: 4,1 mas. Abweichung der "
                              "Geschwindigkeiten: 59 km/s. Umlaufzeit: 15,90 Jahre. Entfernung "
                              "R\u2080: 8,00 kpc. Masse des Schwarzen Lochs: 3,9 Mio. "
                              "Sonnenmassen."}));
    EXPECT_NE(shell.Descriptions[at("TimeChart")].find(" 25 der 36 "), std::string::npos);
    EXPECT_EQ(shell.AccessibleNames[at("PlayButton")], "Zeit abspielen");
    EXPECT_EQ(shell.Texts[at("PlayButton")], "Abspielen");
    EXPECT_EQ(shell.Rasters[at("TimeSky")], 1);
    EXPECT_EQ(shell.Rasters[at("TimeChart")], 0);
}

// A step draws the drawing on show, the sky or the chart; the switch draws
// the other before it shows it.
TEST(TimeViewLogic, OnlyTheDrawingOnShowIsDrawn) {
    Window window;
    window.Open();
    const auto rasters = [&] {
        const RecordingShell& shell = window.Shell;
        return std::pair{shell.Rasters[IdOf("TimeSky").Index],
                         shell.Rasters[IdOf("TimeChart").Index]};
    };
    window.Move("DistanceSlider", 800);
    EXPECT_EQ(rasters(), std::pair(2, 0));
    window.Shell.IsCheckedBox("ChartSwitch") = true;
    window.Logic.Run(Handler::ChartSwitchClick);
    EXPECT_EQ(rasters(), std::pair(2, 1));
    window.Move("DistanceSlider", 801);
    window.Move("YearSlider", 200000);
    EXPECT_EQ(rasters(), std::pair(2, 3));
    window.Shell.IsCheckedBox("ChartSwitch") = false;
    window.Logic.Run(Handler::ChartSwitchClick);
    EXPECT_EQ(rasters(), std::pair(3, 3));
}

// The play of the year, event by event: Play and Pause are clicks, a number
// is a frame at that many milliseconds.
struct PlayCase {
    const char* Name;
    std::int32_t StartYear;
    std::vector<std::variant<Handler, double>> Events;
    std::int32_t Year;
    bool Running;
    std::vector<std::string> Said;
};

TEST(TimeViewLogic, PlayMovesTheYearOnTheFramesAndStopsTheClock) {
    constexpr Handler Play = Handler::PlayClick;
    // Said as the time starts: the play button's new name.
    const std::string playing = "Zeit anhalten";
    const PlayCase cases[] = {
        {"stopped, frames do nothing", 199200, {100.0, 200.0}, 199200, false, {}},
        {"the first frame sets the origin", 199200, {Play, 5000.0}, 199200, true, {playing}},
        {"a year a second", 199200, {Play, 1000.0, 1050.0, 1060.0}, 199206, true, {playing}},
        {"fractions wait for the next frame",
         199200,
         {Play, 0.0, 4.0, 8.0, 12.0},
         199201,
         true,
         {playing}},
        {"pause says the date",
         199200,
         {Play, 0.0, 100.0, Play},
         199210,
         false,
         {playing, "Datum: 1992,10"}},
        {"a late frame moves no more than a tenth of a second",
         199200,
         {Play, 0.0, 60000.0},
         199210,
         true,
         {playing}},
        {"a clock that goes back moves nothing",
         199200,
         {Play, 500.0, 400.0, 450.0},
         199205,
         true,
         {playing}},
        {"the end stops the clock",
         200995,
         {Play, 0.0, 100.0, 200.0},
         201000,
         false,
         {playing, "Datum: 2010,00"}},
        {"at the end, play starts again from the start",
         201000,
         {Play, 0.0, 20.0},
         199202,
         true,
         {playing}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window window;
        window.Shell.Position("YearSlider") = c.StartYear;
        window.Open();
        for (const auto& event : c.Events) {
            if (const Handler* click = std::get_if<Handler>(&event)) {
                window.Logic.Run(*click);
            } else {
                window.Logic.OnFrame(std::get<double>(event));
            }
        }
        EXPECT_EQ(window.Year(), c.Year);
        EXPECT_EQ(window.Shell.ClockRunning, c.Running);
        EXPECT_EQ(window.View().IsPlaying(), c.Running);
        EXPECT_EQ(window.Shell.Said, c.Said);
        EXPECT_TRUE(window.Shell.Errors.empty());
    }
}

// Each frame that moves the year draws once; the play button says its
// state.
TEST(TimeViewLogic, PlayRedrawsEachMovingFrameAndNamesItsState) {
    Window window;
    window.Open();
    const auto at = [](std::string_view name) { return FindControl(name)->Index; };
    window.Logic.Run(Handler::PlayClick);
    EXPECT_EQ(window.Shell.Texts[at("PlayButton")], "Anhalten");
    EXPECT_EQ(window.Shell.AccessibleNames[at("PlayButton")], "Zeit anhalten");
    window.Shell.Log.clear();
    for (const double ms : {0.0, 16.0, 17.0, 33.0}) window.Logic.OnFrame(ms);
    const Log drawn{"set YearSlider 199201", T, "set YearSlider 199203", T};
    EXPECT_EQ(window.Shell.Log, drawn);
    EXPECT_EQ(window.Shell.ValueTexts[at("YearSlider")], "Datum: 1992,03");
    window.Logic.Run(Handler::BackClick);
    EXPECT_FALSE(window.Shell.ClockRunning);
    EXPECT_EQ(window.Shell.Texts[at("PlayButton")], "Abspielen");
    EXPECT_EQ(window.Shell.AccessibleNames[at("PlayButton")], "Zeit abspielen");
}

// A step of the date alone, by the user or in play, draws nothing but the
// date and writes only its box: it neither reads Form1's elements again,
// as drawing the sky whole does, nor updates the readout, as a step of P,
// T or R0 does. Form1's sliders are moved behind the logic's back to tell
// them apart; two steps, so that an update after a reading would show.
TEST(TimeViewLogic, AStepOfTheDateLeavesTheReadoutAndTheElements) {
    struct Case {
        const char* Name;
        bool Chart;
        std::function<void(Window&)> Step;
        bool ReadsElements;
        bool UpdatesReadout;
        std::vector<std::string> Written;
    };
    const auto twice = [](std::string_view slider, std::int32_t first, std::int32_t second) {
        return [=](Window& window) {
            window.Move(slider, first);
            window.Move(slider, second);
        };
    };
    const auto play = [](Window& window) {
        window.Logic.Run(Handler::PlayClick);
        for (const double ms : {0.0, 50.0, 100.0}) window.Logic.OnFrame(ms);
    };
    const std::vector<std::string> form1Boxes{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    std::vector<std::string> period = form1Boxes;
    period.insert(period.end(), {"PeriodBox", "TimingReadout"});
    const Case cases[] = {
        {"steps of the date",
         false,
         twice("YearSlider", 199350, 199400),
         false,
         false,
         {"YearBox"}},
        {"frames of play", false, play, false, false, {"PlayButton", "YearBox"}},
        {"steps of the date on the chart",
         true,
         twice("YearSlider", 199350, 199400),
         false,
         false,
         {"YearBox"}},
        {"steps of P", false, twice("PeriodSlider", 1690, 1700), true, true, period},
        {"steps of R0 on the chart",
         true,
         twice("DistanceSlider", 850, 860),
         false,
         true,
         {"DistanceBox", "TimingReadout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Window window;
        window.AtTheTip();
        window.Open();
        if (c.Chart) {
            window.Shell.IsCheckedBox("ChartSwitch") = true;
            window.Logic.Run(Handler::ChartSwitchClick);
        }
        const double a = window.Logic.State().SemiMajorAxis;
        const TimingValues readout = window.View().Scene().Readout().Values();
        window.Shell.Position("ScrollBar2") += 40;
        window.Shell.TextWrites = {};
        c.Step(window);
        EXPECT_EQ(window.Logic.State().SemiMajorAxis != a, c.ReadsElements);
        EXPECT_EQ(window.View().Scene().Readout().Values() != readout, c.UpdatesReadout);
        std::vector<std::string> written;
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            if (window.Shell.TextWrites[k] > 0)
                written.emplace_back(Design(ControlId{static_cast<std::uint8_t>(k)}).Name);
        }
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.Written);
        EXPECT_TRUE(window.Shell.Errors.empty());
    }
}

// Once each kind of step has run, and the texts have grown to their
// length, no step of a slider, no play frame and no rest allocates,
// through Form1's logic as a front-end runs it, on the sky and on the
// chart.
TEST(TimeViewLogic, StepsAndFramesAllocateNothing) {
    Window window;
    window.AtTheTip();
    window.Open();
    double ms = 0.0;
    const auto steps = [&](std::int32_t by) {
        window.Move("PeriodSlider", TimingTipPositions.Period + by);
        window.Move("PeriastronTimeSlider", TimingTipPositions.PeriastronTime + by);
        window.Move("DistanceSlider", TimingTipPositions.Distance + by);
        window.Logic.OnRest();
        window.Move("YearSlider", 200000 + by);
        window.Logic.Run(Handler::PlayClick);
        for (int k = 0; k < 5; ++k) window.Logic.OnFrame(ms += 16.7);
        window.Logic.Run(Handler::PlayClick);
    };
    for (const bool chart : {false, true}) {
        SCOPED_TRACE(chart ? "the chart" : "the sky");
        window.Shell.IsCheckedBox("ChartSwitch") = chart;
        window.Logic.Run(Handler::ChartSwitchClick);
        window.Shell.Logging = true;
        steps(3);
        window.Shell.Logging = false;
        const long before = testing::HeapAllocations();
        for (std::int32_t by = -2; by <= 2; ++by) steps(by);
        EXPECT_EQ(testing::HeapAllocations(), before);
        EXPECT_TRUE(window.Shell.Errors.empty());
    }
}

// The readout is said when the view opens and after the sliders rest, once
// for each change of its words.
TEST(TimeViewLogic, TheReadoutIsSaidAtRestWhenItChanged) {
    Window window;
    window.AtTheTip();
    window.Logic.Run(Handler::OpenTimeView);
    ASSERT_EQ(window.Shell.Said.size(), 1u);
    window.Clear();
    window.Logic.OnRest();
    EXPECT_TRUE(window.Shell.Said.empty());
    window.Move("PeriodSlider", 1690);
    window.Logic.OnRest();
    window.Logic.OnRest();
    ASSERT_EQ(window.Shell.Said.size(), 1u);
    EXPECT_TRUE(window.Shell.Said[0].starts_with("Abweichung der Zeitpunkte: "));
    EXPECT_NE(window.Shell.Said[0].find("Umlaufzeit: 16,90 Jahre."), std::string::npos);
    // Gone back, the view says nothing more.
    window.Move("PeriodSlider", 1590);
    window.Logic.Run(Handler::BackClick);
    window.Clear();
    window.Logic.OnRest();
    EXPECT_TRUE(window.Shell.Said.empty());
}

// Without a time view attached, or after "Ende", its events change nothing.
TEST(TimeViewLogic, EventsWithoutTheViewDoNothing) {
    RecordingShell shell;
    Form1Logic logic{shell, testing::SolidPictures()};
    logic.FormCreate();
    logic.FormActivate();
    shell.Log.clear();
    logic.Run(Handler::OpenTimeView);
    logic.OnFrame(0);
    logic.OnRest();
    EXPECT_TRUE(shell.Log.empty());

    Window window;
    window.Logic.Run(Handler::Button3Click);
    window.Clear();
    window.Logic.Run(Handler::OpenTimeView);
    window.Logic.OnFrame(0);
    EXPECT_TRUE(window.Shell.Log.empty());
}

TEST(TimeViewLogic, PanelsSayTheirPictures) {
    for (const Catalogue& texts : Catalogues()) {
        SCOPED_TRACE(std::string(texts.Language));
        EXPECT_EQ(PanelAnnouncement(IdOf("TimeTipPanel"), texts), TimeViewTipText(texts));
        EXPECT_EQ(PanelAnnouncement(IdOf("TimeHelpPanel"), texts),
                  texts(time_view_texts::HelpPage));
        EXPECT_EQ(PanelAnnouncement(IdOf("TimeSidePanel"), texts), "");
    }
}

// A failing check ends the handler and is reported once, as in Form1; in
// play it stops the clock, so that the next frame does not fail again.
TEST(TimeViewLogic, AFailingCheckIsReportedOnceAndStopsThePlay) {
    Window window;
    window.Open();
    window.Logic.Run(Handler::PlayClick);
    window.Logic.OnFrame(0);
    // A front-end that widened the slider past its range: no period.
    window.Shell.Position("PeriodSlider") = 0;
    window.Logic.OnFrame(100);
    window.Logic.OnFrame(200);
    EXPECT_EQ(window.Shell.Errors.size(), 1u);
    EXPECT_FALSE(window.Shell.ClockRunning);
    EXPECT_FALSE(window.View().IsPlaying());
    window.Logic.Run(Handler::PeriodChange);
    EXPECT_EQ(window.Shell.Errors.size(), 2u);
}

}  // namespace
}  // namespace stern
