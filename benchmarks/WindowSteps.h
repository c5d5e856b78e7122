#pragma once
// Steps through the real window that several benchmarks share.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>
#include <vector>

#include "benchmarks/Median.h"
#include "desktop/Form1Widgets.h"
#include "desktop/Unit1.h"

namespace stern::bench {

using Clock = std::chrono::steady_clock;

// Lets Qt work until `done` holds or `limit` has passed; false if it has.
template <class Done>
bool ProcessEventsUntil(Done done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// A block of steps of `slider` back and forth from `start`, each timed from
// the change to `painted` and added to `times`; the first, which follows
// whatever came before the block, is not counted. False once a step was
// not painted within a second.
inline bool TimedSteps(QScrollBar& slider, int start, bool& painted, int steps,
                       std::vector<double>& times) {
    for (int k = 0; k <= steps; ++k) {
        painted = false;
        const auto begin = Clock::now();
        slider.setValue(slider.value() == start ? start + 1 : start);
        if (!ProcessEventsUntil([&] { return painted; }, std::chrono::seconds(1))) return false;
        if (k > 0)
            times.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    return true;
}

// Opens Form1 as at start-up, leaves the info page and switches the observed
// orbit on, so that the window draws the same scene as BM_RedrawScene; waits
// until that scene has been painted.
inline bool OpenProgram(TForm1& form, const bool& painted) {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    if (!ProcessEventsUntil([&] { return !widgets::ValueBox(form, "Edit1")->text().isEmpty(); },
                            std::chrono::seconds(5))) {
        return false;
    }
    widgets::Button(form, "Button8")->click();
    widgets::CheckBox(form, "CheckBox2")->click();
    return ProcessEventsUntil(
        [&] { return painted && widgets::CheckBox(form, "CheckBox2")->isChecked(); },
        std::chrono::seconds(5));
}

}  // namespace stern::bench
