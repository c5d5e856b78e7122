#pragma once
// Steps through the real window that several benchmarks share.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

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

// The median of `times`, which it reorders.
inline double Median(std::vector<double>& times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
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
