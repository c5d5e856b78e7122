// The readout Label11 through the handler sequences: shown only while both
// switches are on, its text set after every redraw and before it is shown,
// always that of the state just drawn, and covered by the tip panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RecordingShell.h"
#include "form/Form1Access.h"
#include "orbit/ComputeParameters.h"

namespace stern {
namespace {

using testing::RecordingShell;

constexpr ControlId Label11 = IdOf("Label11");

// The text for the shell's slider positions now, from a readout of its own.
std::string ExpectedText(RecordingShell& shell) {
    OrbitState state;
    ComputeParameters(shell.Sliders(), state, ",");
    Readout readout;
    readout.Update(state, ",");
    return readout.Text();
}

struct Step {
    const char* Name;
    std::function<void(RecordingShell&)> Setup;  // what the user changed before the event
    Handler Event;
    bool Shown;
};

const std::function<void(RecordingShell&)> Nothing = [](RecordingShell&) {};

std::function<void(RecordingShell&)> Check(const char* box, bool checked) {
    return [box, checked](RecordingShell& shell) { shell.IsCheckedBox(box) = checked; };
}

std::function<void(RecordingShell&)> Move(const char* slider, std::int32_t position) {
    return [slider, position](RecordingShell& shell) { shell.Position(slider) = position; };
}

TEST(Form1Readout, FollowsBothSwitchesAndIsNeverStale) {
    const std::function<void(RecordingShell&)> toTip = [](RecordingShell& shell) {
        shell.MoveSliders(SolutionPositions);
    };
    const Step steps[] = {
        {"S2-Ellipse on", Check("CheckBox2", true), Handler::CheckBox2Click, true},
        {"sliders to the tip", toTip, Handler::ScrollBar5Change, true},
        {"omega Null away from 0", Nothing, Handler::Button4Click, true},
        {"Modell-Ellipse off", Check("CheckBox1", false), Handler::CheckBox1Click, false},
        {"a slider with the model off", Move("ScrollBar2", 400), Handler::ScrollBar2Change, false},
        {"Modell-Ellipse on again", Check("CheckBox1", true), Handler::CheckBox1Click, true},
        {"Info", Nothing, Handler::Button2Click, true},
        {"zum Programm after a change behind the info page", Move("ScrollBar4", 900),
         Handler::Button8Click, true},
        {"Tipp", Nothing, Handler::Button9Click, true},
        {"a slider under the tip", Move("ScrollBar1", 100), Handler::ScrollBar1Change, true},
        {"Tipp schließen", Nothing, Handler::Button1Click, true},
        {"S2-Ellipse off", Check("CheckBox2", false), Handler::CheckBox2Click, false},
        {"S2-Ellipse on without the model",
         [](RecordingShell& shell) {
             shell.IsCheckedBox("CheckBox1") = false;
             shell.IsCheckedBox("CheckBox2") = true;
         },
         Handler::CheckBox2Click, false},
    };
    RecordingShell shell;
    Form1Logic logic(shell, testing::SolidPictures());
    logic.FormCreate();
    logic.FormActivate();
    EXPECT_FALSE(shell.Visible[Label11.Index]);  // the start: no measured orbit
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        shell.Log.clear();
        step.Setup(shell);
        logic.Run(step.Event);
        EXPECT_EQ(shell.Visible[Label11.Index], step.Shown);
        if (step.Shown) {
            EXPECT_EQ(shell.Texts[Label11.Index], ExpectedText(shell));
        }
        // Set after the last redraw, and before the label is shown.
        const auto text = std::find(shell.Log.rbegin(), shell.Log.rend(), "text Label11");
        const auto redraw = std::find(shell.Log.rbegin(), shell.Log.rend(), "RedrawScene");
        const auto show = std::find(shell.Log.rbegin(), shell.Log.rend(), "show Label11");
        if (redraw != shell.Log.rend() && step.Shown) {
            EXPECT_LT(text, redraw) << "the text is set after the redraw";
        }
        if (show != shell.Log.rend()) {
            EXPECT_GT(text, show) << "the text is set before the label is shown";
        }
        EXPECT_TRUE(shell.Errors.empty());
    }
}

TEST(Form1Readout, AtTheTipShowsTheAcceptanceValues) {
    RecordingShell shell;
    shell.IsCheckedBox("CheckBox2") = true;
    shell.MoveSliders(SolutionPositions);
    Form1Logic logic(shell, testing::SolidPictures());
    logic.FormCreate();
    logic.FormActivate();  // the first scene, both switches on
    EXPECT_TRUE(shell.Visible[Label11.Index]);
    EXPECT_EQ(shell.Texts[Label11.Index],
              "Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 Mio. "
              "Sonnenmassen");
}

// The tip gives values to set, and the readout shows how close they come:
// its four lines stay clear of the open tip panel, and nothing covers it.
TEST(Form1Readout, StaysInViewAboveTheTipPanelInThePanelsFont) {
    const ControlDesign& label = Design(Label11);
    const ControlDesign& panel = Design(IdOf("Panel2"));
    const ControlDesign& tip = Design(IdOf("Panel6"));
    EXPECT_EQ(label.Parent, "Panel2");
    EXPECT_EQ(tip.Parent, "Form1");
    // A generous line height: 1.25 times the font's size, rounded up.
    const int lineHeight = (EffectiveFont(Label11).PixelSize * 5 + 3) / 4;
    EXPECT_LE(panel.Place.Top + label.Place.Top + 4 * lineHeight, tip.Place.Top);
    const std::vector<ControlId>& covered = TipPanelCover().Covered;
    EXPECT_EQ(std::find(covered.begin(), covered.end(), Label11), covered.end());
    EXPECT_EQ(EffectiveFont(Label11).PixelSize, EffectiveFont(IdOf("Panel2")).PixelSize);
    EXPECT_EQ(EffectiveTextColour(Label11), White);
    EXPECT_FALSE(label.Background.has_value());  // the panel's grey shows through
}

}  // namespace
}  // namespace stern
