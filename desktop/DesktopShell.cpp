#include "desktop/DesktopShell.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>

#include "desktop/ErrorReport.h"
#include "desktop/PaintBox.h"
#include "desktop/VectorRegisters.h"
#include "form/Form1Access.h"

namespace stern {

DesktopShell::DesktopShell(QWidget& window,
                           const std::array<QWidget*, WindowControlCount>& controls,
                           const Catalogue& texts)
    : window_(window), controls_(controls), texts_(texts), announcer_(&window), steps_(&window) {
    rest_.setSingleShot(true);
    rest_.setInterval(ReadoutAnnouncementDelayMs);
    QObject::connect(&rest_, &QTimer::timeout, &announcer_, [this] {
        constexpr ControlId readout = IdOf("Label11");
        const std::string text = static_cast<QLabel*>(Control(readout))->text().toStdString();
        const std::string_view said = readout_.AtRest(text);
        announcer_.Say(QString::fromUtf8(said.data(), qsizetype(said.size())));
    });
}

void DesktopShell::SliderMoved() { rest_.start(); }

void DesktopShell::AnnouncePanel(ControlId panel) {
    // Before the window shows, the screen reader cannot hear it: the
    // window's activation announces the panel it opens with.
    if (!window_.isVisible()) return;
    // Queued behind the focus change, which the screen reader says first.
    const std::string said = PanelAnnouncement(panel, texts_);
    QTimer::singleShot(0, &announcer_,
                       [this, words = QString::fromStdString(said)] { announcer_.Say(words); });
}

std::int32_t DesktopShell::SliderPosition(ControlId slider) const {
    return static_cast<QScrollBar*>(Control(slider))->value();
}

bool DesktopShell::SetSliderPosition(ControlId slider, std::int32_t position) {
    auto* bar = static_cast<QScrollBar*>(Control(slider));
    const int before = bar->value();
    {
        // The logic runs the change handler itself.
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
    return bar->value() != before;
}

bool DesktopShell::IsChecked(ControlId checkBox) const {
    return static_cast<QAbstractButton*>(Control(checkBox))->isChecked();
}

void DesktopShell::SetText(ControlId control, std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (auto* box = qobject_cast<QLineEdit*>(Control(control))) {
        // The same text again is left as it is: setting it anew tells a
        // screen reader of a change at every frame of the time view's play,
        // which redraws Form1's sky, and floods it.
        if (box->text() == shown) return;
        box->setText(shown);
        box->setCursorPosition(0);  // from the first digit
        // A step of the slider that has the focus says its new value.
        for (const SliderValueBox& pair : SliderValueBoxes) {
            if (pair.ValueBox == control && Control(pair.Slider)->hasFocus()) steps_.Say(shown);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(Control(control))) {
        button->setText(shown);
    } else {
        static_cast<QLabel*>(Control(control))->setText(shown);
    }
}

void DesktopShell::SetVisible(ControlId control, bool visible) {
    Control(control)->setVisible(visible);
    if (control == IdOf("Label11")) {
        const std::string text = static_cast<QLabel*>(Control(control))->text().toStdString();
        const std::string_view said = readout_.Shown(visible, text);
        announcer_.Say(QString::fromUtf8(said.data(), qsizetype(said.size())));
    } else if (visible && Design(control).Kind == ControlKind::Panel) {
        AnnouncePanel(control);
    }
}
void DesktopShell::SetEnabled(ControlId control, bool enabled) {
    Control(control)->setEnabled(enabled);
}
void DesktopShell::SetFocus(ControlId control) { Control(control)->setFocus(); }

std::string DesktopShell::DecimalSeparator() const {
    return QLocale::system().decimalPoint().toStdString();
}

void DesktopShell::ProcessPendingMessages() { QCoreApplication::processEvents(); }

void DesktopShell::ShowErrorMessage(std::string_view message) {
    stern::ShowErrorMessage(&window_, QString::fromUtf8(message.data(), qsizetype(message.size())),
                            texts_);
}

void DesktopShell::Close() { window_.close(); }

void DesktopShell::SceneRoutineStarts(SceneRoutine) { ClearUpperVectorRegisters(); }

void DesktopShell::ShowCopy(const OffscreenImage& image) {
    static_cast<TPaintBox*>(Control(DrawingAreaId))->ShowCopy(image);
}

}  // namespace stern
