#pragma once
// A front-end without a toolkit: the controls' states as plain fields, and a
// log of every step the window logic takes through it, with the scene
// routines it runs.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/Form1Logic.h"

namespace stern::testing {

class RecordingShell : public FormShell {
  public:
    RecordingShell() {
        for (std::size_t k = 0; k < ControlCount; ++k) {
            Positions[k] = Form1Controls[k].Range.Start;
            Checked[k] = Form1Controls[k].Checked;
        }
    }

    std::array<std::int32_t, ControlCount> Positions{};
    std::array<bool, ControlCount> Checked{};
    std::array<std::string, ControlCount> Texts{};
    std::vector<std::string> Log;
    std::vector<std::string> Errors;
    int Copies = 0;
    // What arrives while a handler processes pending messages, and while the
    // window closes.
    std::function<void()> Pending;
    std::function<void()> Closing;

    std::int32_t& Position(std::string_view name) { return Positions[Index(name)]; }
    bool& IsCheckedBox(std::string_view name) { return Checked[Index(name)]; }

    std::int32_t SliderPosition(ControlId slider) const override { return Positions[slider.Index]; }
    bool SetSliderPosition(ControlId slider, std::int32_t position) override {
        Log.push_back("set " + Name(slider) + " " + std::to_string(position));
        const bool changed = Positions[slider.Index] != position;
        Positions[slider.Index] = position;
        return changed;
    }
    bool IsChecked(ControlId box) const override { return Checked[box.Index]; }
    void SetText(ControlId box, std::string_view text) override { Texts[box.Index] = text; }
    void SetVisible(ControlId control, bool visible) override {
        Log.push_back((visible ? "show " : "hide ") + Name(control));
    }
    void SetEnabled(ControlId control, bool enabled) override {
        Log.push_back((enabled ? "enable " : "disable ") + Name(control));
    }
    void SetFocus(ControlId control) override { Log.push_back("focus " + Name(control)); }
    std::string DecimalSeparator() const override { return ","; }
    void ProcessPendingMessages() override {
        Log.push_back("pending");
        if (Pending) std::exchange(Pending, nullptr)();
    }
    void ShowErrorMessage(std::string_view message) override {
        Log.push_back("error");
        Errors.emplace_back(message);
    }
    void Close() override {
        Log.push_back("close");
        if (Closing) Closing();
    }
    void ShowCopy(const OffscreenImage&) override { ++Copies; }
    void SceneRoutineStarts(SceneRoutine routine) override {
        static constexpr const char* Names[] = {"ReadParameters", "RedrawScene", "RefreshBackground"};
        Log.push_back(Names[static_cast<int>(routine)]);
    }

    static std::string Name(ControlId id) { return std::string(Design(id).Name); }
    static std::size_t Index(std::string_view name) { return FindControl(name).value().Index; }
};

// A white blank picture and a one-colour "observed orbit".
inline BackgroundPictures SolidPictures() {
    return {{std::vector<Colour>(800 * 594, White), 800, 594},
            {std::vector<Colour>(800 * 570, 0xFF00FFFFu), 800, 570}};
}

}  // namespace stern::testing
