#pragma once
// A front-end without a toolkit: the controls' states as plain fields, and a
// log of every step the window logic takes through it, with the scene
// routines it runs.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/Form1Logic.h"

namespace stern::testing {

class RecordingShell : public FormShell, public TimeViewShell {
  public:
    RecordingShell() {
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlDesign& design = Design(ControlId{static_cast<std::uint8_t>(k)});
            Positions[k] = design.Range.Start;
            Checked[k] = design.Checked;
            Visible[k] = design.VisibleAtStart;
            Enabled[k] = true;
        }
    }

    std::array<std::int32_t, WindowControlCount> Positions{};
    std::array<bool, WindowControlCount> Checked{};
    std::array<bool, WindowControlCount> Visible{};
    std::array<bool, WindowControlCount> Enabled{};
    std::array<std::string, WindowControlCount> Texts{};
    std::array<int, WindowControlCount> TextWrites{};
    // The time view's: what screen readers are given, the rasters shown.
    std::array<std::string, WindowControlCount> ValueTexts{};
    std::array<std::string, WindowControlCount> AccessibleNames{};
    std::array<std::string, WindowControlCount> Descriptions{};
    std::vector<std::string> Said;
    std::array<int, WindowControlCount> Rasters{};
    bool ClockRunning = false;
    std::vector<std::string> Log;
    // Off, nothing is logged and nothing said is kept, so that the shell
    // allocates nothing of its own.
    bool Logging = true;
    std::vector<std::string> Errors;
    int Copies = 0;
    // What arrives while a handler processes pending messages, and while the
    // window closes.
    std::function<void()> Pending;
    std::function<void()> Closing;

    std::int32_t& Position(std::string_view name) { return Positions[Index(name)]; }
    bool& IsCheckedBox(std::string_view name) { return Checked[Index(name)]; }
    // The five sliders at once, without running a handler.
    SliderPositions Sliders() const {
        return {Positions[Index("ScrollBar1")], Positions[Index("ScrollBar2")],
                Positions[Index("ScrollBar3")], Positions[Index("ScrollBar4")],
                Positions[Index("ScrollBar5")]};
    }
    void MoveSliders(const SliderPositions& to) {
        Position("ScrollBar1") = to.Eccentricity;
        Position("ScrollBar2") = to.SemiMajorAxis;
        Position("ScrollBar3") = to.PeriastronAngle;
        Position("ScrollBar4") = to.Inclination;
        Position("ScrollBar5") = to.NodeAngle;
    }

    std::int32_t SliderPosition(ControlId slider) const override { return Positions[slider.Index]; }
    bool SetSliderPosition(ControlId slider, std::int32_t position) override {
        if (Logging) Log.push_back("set " + Name(slider) + " " + std::to_string(position));
        const bool changed = Positions[slider.Index] != position;
        Positions[slider.Index] = position;
        return changed;
    }
    bool IsChecked(ControlId box) const override { return Checked[box.Index]; }
    // A label's text is logged, the value boxes' only kept.
    void SetText(ControlId control, std::string_view text) override {
        if (Logging && Design(control).Kind == ControlKind::Label)
            Log.push_back("text " + Name(control));
        Texts[control.Index] = text;
        ++TextWrites[control.Index];
    }
    void SetVisible(ControlId control, bool visible) override {
        if (Logging) Log.push_back((visible ? "show " : "hide ") + Name(control));
        Visible[control.Index] = visible;
    }
    void SetEnabled(ControlId control, bool enabled) override {
        if (Logging) Log.push_back((enabled ? "enable " : "disable ") + Name(control));
        Enabled[control.Index] = enabled;
    }
    void SetFocus(ControlId control) override {
        if (Logging) Log.push_back("focus " + Name(control));
    }
    std::string DecimalSeparator() const override { return ","; }
    void ProcessPendingMessages() override {
        if (Logging) Log.push_back("pending");
        if (Pending) std::exchange(Pending, nullptr)();
    }
    void ShowErrorMessage(std::string_view message) override {
        if (Logging) Log.push_back("error");
        Errors.emplace_back(message);
    }
    void Close() override {
        if (Logging) Log.push_back("close");
        if (Closing) Closing();
    }
    void ShowCopy(const OffscreenImage&) override { ++Copies; }
    void SceneRoutineStarts(SceneRoutine routine) override {
        static constexpr const char* Names[] = {"ReadParameters", "RedrawScene",
                                                "RefreshBackground", "UpdateReadout",
                                                "RedrawTimeView"};
        if (Logging) Log.push_back(Names[static_cast<int>(routine)]);
    }

    // The time view's steps: the clock, the rest and the words are logged,
    // the rasters counted, the texts kept.
    void ShowRaster(ControlId area, const OffscreenImage&) override { ++Rasters[area.Index]; }
    void RunFrameClock(bool running) override {
        if (Logging) Log.push_back(running ? "clock on" : "clock off");
        ClockRunning = running;
    }
    void WaitForRest() override {
        if (Logging) Log.push_back("rest");
    }
    void Announce(std::string_view words) override {
        if (Logging) Log.push_back("say");
        if (Logging) Said.emplace_back(words);
    }
    void SetValueText(ControlId slider, std::string_view text) override {
        ValueTexts[slider.Index] = text;
    }
    void SetAccessibleText(ControlId control, std::string_view name,
                           std::string_view description) override {
        AccessibleNames[control.Index] = name;
        Descriptions[control.Index] = description;
    }

    static std::string Name(ControlId id) { return std::string(Design(id).Name); }
    static std::size_t Index(std::string_view name) { return FindControl(name).value().Index; }
};

// A white blank picture and a one-colour "observed orbit".
inline BackgroundPictures SolidPictures() {
    return {{std::vector<Colour>(std::size_t{800} * 594, White), 800, 594},
            {std::vector<Colour>(std::size_t{800} * 570, 0xFF00FFFFu), 800, 570}};
}

}  // namespace stern::testing
