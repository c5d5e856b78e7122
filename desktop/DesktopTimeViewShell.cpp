#include "desktop/DesktopTimeViewShell.h"

#include <QWidget>
#include <utility>

#include "desktop/PaintBox.h"
#include "form/Form1Access.h"

namespace stern {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

DesktopTimeViewShell::DesktopTimeViewShell(QWidget& window,
                                           const std::array<QWidget*, WindowControlCount>& controls,
                                           std::function<void(double)> frame,
                                           std::function<void()> rest)
    : controls_(controls), announcer_(&window), steps_(&window), clock_(window, std::move(frame)) {
    rest_.setSingleShot(true);
    rest_.setInterval(ReadoutAnnouncementDelayMs);
    QObject::connect(&rest_, &QTimer::timeout, &announcer_, std::move(rest));
}

void DesktopTimeViewShell::ShowRaster(ControlId area, const OffscreenImage& image) {
    static_cast<TPaintBox*>(Control(area))->ShowCopy(image);
}

void DesktopTimeViewShell::RunFrameClock(bool running) {
    if (running) {
        clock_.Start();
    } else {
        clock_.Stop();
    }
}

void DesktopTimeViewShell::WaitForRest() { rest_.start(); }

void DesktopTimeViewShell::Announce(std::string_view words) { announcer_.Say(FromUtf8(words)); }

void DesktopTimeViewShell::SetValueText(ControlId slider, std::string_view text) {
    QWidget* control = Control(slider);
    const QString shown = FromUtf8(text);
    const QString before = SliderValueText(control);
    if (before == shown) return;
    SetSliderValueText(control, shown);
    // A step of the slider that has the focus says its new value, not the
    // first value, which the slider says as it takes the focus; while the
    // year plays, its date is said when it stops, not at every frame.
    if (!before.isEmpty() && control->hasFocus() && !clock_.Running()) steps_.Say(shown);
}

void DesktopTimeViewShell::SetAccessibleText(ControlId control, std::string_view name,
                                             std::string_view description) {
    Control(control)->setAccessibleName(FromUtf8(name));
    Control(control)->setAccessibleDescription(FromUtf8(description));
}

}  // namespace stern
