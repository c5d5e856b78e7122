// The handler sequences of Form1 against a recording front-end: the steps
// and scene routines of each handler in order, the "Null" buttons' second
// run, failing checks, errors of handlers nested in the processing of
// pending messages, and the end.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "RecordingShell.h"

namespace stern {
namespace {

using testing::RecordingShell;
using Log = std::vector<std::string>;

const std::string R = "ReadParameters", D = "RedrawScene", B = "RefreshBackground",
                  U = "UpdateReadout";

// A window just created and activated, as the user first meets it.
struct Window {
    RecordingShell Shell;
    Form1Logic Logic{Shell, testing::SolidPictures()};

    explicit Window(bool activate = true) {
        Logic.FormCreate();
        if (activate) Logic.FormActivate();
        Shell.Log.clear();
        Shell.Copies = 0;
    }
};

struct SequenceCase {
    const char* Name;
    std::function<void(Form1Logic&)> Fire;
    Log Expected;
    int Copies = -1;                               // how often the raster is shown; -1: not checked
    std::function<void(RecordingShell&)> Setup{};  // none: the start state
    bool Activated = true;  // false: the window's first activation is still to come
};

std::function<void(Form1Logic&)> On(Handler handler) {
    return [handler](Form1Logic& logic) { logic.Run(handler); };
}

std::function<void(RecordingShell&)> Slider(std::string_view name, std::int32_t position) {
    return [name, position](RecordingShell& shell) { shell.Position(name) = position; };
}

const std::function<void(RecordingShell&)> ModelOff = [](RecordingShell& shell) {
    shell.IsCheckedBox("CheckBox1") = false;
};

const std::vector<SequenceCase>& SequenceCases() {
    static const std::vector<SequenceCase> cases{
        {"first activation",
         [](Form1Logic& logic) { logic.FormActivate(); },
         {"pending", R, D, U},
         1,
         {},
         false},
        {"ScrollBar1", On(Handler::ScrollBar1Change), {R, D, B, U}, 1},
        {"ScrollBar2", On(Handler::ScrollBar2Change), {R, D, B, U}, 1},
        {"ScrollBar3", On(Handler::ScrollBar3Change), {R, D, B, U}, 1},
        {"ScrollBar4", On(Handler::ScrollBar4Change), {R, D, B, U}, 1},
        {"ScrollBar5", On(Handler::ScrollBar5Change), {R, D, B, U}, 1},
        // Away from 0 the slider's own change runs inside, so the scene is
        // drawn twice; at 0 only once.
        {"omega Null away from 0",
         On(Handler::Button4Click),
         {"set ScrollBar3 0", R, D, B, U, R, D, B, U},
         2,
         Slider("ScrollBar3", 663)},
        {"omega Null at 0", On(Handler::Button4Click), {"set ScrollBar3 0", R, D, B, U}, 1},
        {"i Null away from 0",
         On(Handler::Button5Click),
         {"set ScrollBar4 0", R, D, B, U, R, D, B, U},
         2},
        {"i Null at 0",
         On(Handler::Button5Click),
         {"set ScrollBar4 0", R, D, B, U},
         1,
         Slider("ScrollBar4", 0)},
        {"Omega Null away from 0",
         On(Handler::Button7Click),
         {"set ScrollBar5 0", R, D, B, U, R, D, B, U},
         2,
         Slider("ScrollBar5", 3180)},
        {"Omega Null at 0", On(Handler::Button7Click), {"set ScrollBar5 0", R, D, B, U}, 1},
        {"Modell-Ellipse", On(Handler::CheckBox1Click), {"pending", R, D, B, U}, 1},
        {"Modell-Ellipse off", On(Handler::CheckBox1Click), {"pending", R, D, B, U}, -1, ModelOff},
        {"S2-Ellipse with the model", On(Handler::CheckBox2Click), {"pending", B, R, D, U}, 1},
        {"S2-Ellipse without the model",
         On(Handler::CheckBox2Click),
         {"pending", B, R, U},
         -1,
         ModelOff},
        {"zum Programm",
         On(Handler::Button8Click),
         {"hide Panel5", "enable Panel1", "enable Panel2", "enable Panel3", "enable Panel4",
          "enable Panel6", "focus ScrollBar1", "pending", D, U},
         1},
        {"Info",
         On(Handler::Button2Click),
         {"show Panel5", "disable Panel1", "disable Panel2", "disable Panel3", "disable Panel4",
          "disable Panel6", "focus Button8"},
         0},
        {"Tipp",
         On(Handler::Button9Click),
         {"show Panel6", "disable Button9", "disable Button2", "disable Button3", "focus Button1"},
         0},
        {"Tipp schließen",
         On(Handler::Button1Click),
         {"hide Panel6", "enable Button9", "enable Button2", "enable Button3", "focus Button9"},
         0},
        {"Ende", On(Handler::Button3Click), {"close"}, 0},
    };
    return cases;
}

TEST(Form1Logic, EveryHandlerRunsItsSequence) {
    for (const SequenceCase& c : SequenceCases()) {
        SCOPED_TRACE(c.Name);
        Window window(c.Activated);
        if (c.Setup) c.Setup(window.Shell);
        c.Fire(window.Logic);
        EXPECT_EQ(window.Shell.Log, c.Expected);
        if (c.Copies >= 0) {
            EXPECT_EQ(window.Shell.Copies, c.Copies);
        }
        EXPECT_TRUE(window.Shell.Errors.empty());
    }
}

// A slider change waiting in the queue runs inside every handler that
// processes pending messages, and its failing check is reported once, by its
// own handler; the outer handler then goes on to its end.
TEST(Form1Logic, ErrorOfANestedHandlerIsReportedOnceByItself) {
    for (const SequenceCase& c : SequenceCases()) {
        auto pending = std::find(c.Expected.begin(), c.Expected.end(), "pending");
        if (pending == c.Expected.end()) continue;
        SCOPED_TRACE(c.Name);
        Window window(c.Activated);
        if (c.Setup) c.Setup(window.Shell);
        RecordingShell& shell = window.Shell;
        shell.Pending = [&] {
            shell.Position("ScrollBar1") = 2000;  // e = 2: no pixel holds the result
            window.Logic.Run(Handler::ScrollBar1Change);
            shell.Position("ScrollBar1") = SliderPositions::EccentricityRange.Start;
        };
        c.Fire(window.Logic);
        Log expected = c.Expected;
        expected.insert(expected.begin() + (pending - c.Expected.begin()) + 1, {R, D, "error"});
        EXPECT_EQ(shell.Log, expected);
        EXPECT_EQ(shell.Errors, Log{"Fehler bei Bereichsprüfung"});
    }
}

struct FailureCase {
    const char* Name;
    Handler Event;
    std::function<void(RecordingShell&)> Setup{};
    Log Expected;
    const char* Message;
};

// A failing check ends its handler before the raster is shown, is reported
// once, and the program goes on.
TEST(Form1Logic, FailingCheckEndsItsHandlerAndIsReportedOnce) {
    const FailureCase cases[] = {
        {"eccentricity beyond 1",
         Handler::ScrollBar1Change,
         Slider("ScrollBar1", 2000),
         {R, D, "error"},
         "Fehler bei Bereichsprüfung"},
        {"huge axis at e = 1",
         Handler::ScrollBar2Change,
         [](RecordingShell& shell) {
             shell.Position("ScrollBar1") = 1000;
             shell.Position("ScrollBar2") = INT_MAX;
         },
         {R, D, "error"},
         "Integerüberlauf"},
        // The slider's change runs inside "Null"; its failure ends "Null" too.
        {"Null whose slider change fails",
         Handler::Button4Click,
         [](RecordingShell& shell) {
             shell.Position("ScrollBar1") = 2000;
             shell.Position("ScrollBar3") = 663;
         },
         {"set ScrollBar3 0", R, D, "error"},
         "Fehler bei Bereichsprüfung"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Window window;
        if (c.Setup) c.Setup(window.Shell);
        window.Logic.Run(c.Event);
        EXPECT_EQ(window.Shell.Log, c.Expected);
        EXPECT_EQ(window.Shell.Errors, Log{c.Message});
        EXPECT_EQ(window.Shell.Copies, 0);

        window.Shell.Positions = RecordingShell().Positions;
        window.Logic.Run(Handler::ScrollBar1Change);
        EXPECT_EQ(window.Shell.Errors.size(), 1u);
        EXPECT_EQ(window.Shell.Copies, 1);
    }
}

TEST(Form1Logic, CreationMakesTheRasterAndCoversTheWorkArea) {
    RecordingShell shell;
    Form1Logic logic(shell, testing::SolidPictures());
    EXPECT_EQ(logic.Offscreen(), nullptr);
    logic.FormCreate();
    ASSERT_NE(logic.Offscreen(), nullptr);
    EXPECT_EQ(logic.Offscreen()->Width(), Design(IdOf("PaintBox1")).Place.Width);
    EXPECT_EQ(logic.Offscreen()->Height(), Design(IdOf("PaintBox1")).Place.Height);
    EXPECT_EQ(shell.Log, (Log{"show Panel5", "disable Panel1", "disable Panel2", "disable Panel3",
                              "disable Panel4", "disable Panel6", "focus Button8"}));
    EXPECT_EQ(shell.Copies, 0);
    EXPECT_EQ(shell.Texts[RecordingShell::Index("Edit1")], "");
}

TEST(Form1Logic, OnlyTheFirstActivationRuns) {
    Window window;
    window.Logic.FormActivate();
    EXPECT_TRUE(window.Shell.Log.empty());
    EXPECT_EQ(window.Shell.Copies, 0);
}

TEST(Form1Logic, TheFirstSceneFillsTheValueBoxes) {
    Window window;
    const std::pair<const char*, const char*> boxes[] = {{"Edit1", "0,591"},
                                                         {"Edit2", "0,06372"},
                                                         {"Edit3", "0"},
                                                         {"Edit4", "55"},
                                                         {"Edit5", "-90"}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(window.Shell.Texts[RecordingShell::Index(box)], text) << box;
}

// After "Ende" the raster is gone: events still arriving, while the window
// closes or later, run their handlers, but nothing reaches the raster, the
// drawing area or the value boxes, and nothing fails.
TEST(Form1Logic, NothingTouchesTheRasterAfterEnde) {
    Window window;
    RecordingShell& shell = window.Shell;
    const auto texts = shell.Texts;
    shell.Closing = [&] { window.Logic.Run(Handler::ScrollBar1Change); };
    window.Logic.Run(Handler::Button3Click);
    EXPECT_EQ(window.Logic.Offscreen(), nullptr);
    EXPECT_EQ(shell.Log, Log{"close"});
    shell.Closing = nullptr;
    shell.Position("ScrollBar1") = 100;
    shell.Position("ScrollBar3") = 663;
    for (const ControlDesign& control : Form1Controls) {
        if (control.Event != Handler::None && control.Event != Handler::Button3Click)
            window.Logic.Run(control.Event);
    }
    for (const std::string& step : shell.Log)
        EXPECT_TRUE(step != R && step != D && step != B) << step;
    EXPECT_EQ(shell.Copies, 0);
    EXPECT_EQ(shell.Texts, texts);
    EXPECT_TRUE(shell.Errors.empty());
}

}  // namespace
}  // namespace stern
