#include "desktop/Unit1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>

#include "desktop/ErrorReport.h"
#include "desktop/PaintBox.h"
#include "desktop/UserLanguage.h"

namespace stern {

TForm1::TForm1(QWidget* parent) : QWidget(parent), texts_(UserCatalogue()) {
    logic_ = std::make_unique<Form1Logic>(*this, CreateLayout(), texts_);
    NameControls();
    DescribeForScreenReaders();
    SetTabOrder();
    // Qt draws every widget through a back buffer, so the window and the
    // drawing panel are double-buffered already.
    logic_->FormCreate();
    // Connected only now, so that loading the layout ran no handler.
    ConnectEvents();
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents() {
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const Handler handler = Form1Controls[k].Event;
        const auto run = [this, handler] { logic_->Run(handler); };
        if (auto* slider = qobject_cast<QScrollBar*>(controls_[k])) {
            connect(slider, &QScrollBar::valueChanged, this, run);
        } else if (auto* button = qobject_cast<QAbstractButton*>(controls_[k])) {
            // clicked comes after the checked state has changed, by mouse or keyboard.
            connect(button, &QAbstractButton::clicked, this, run);
        }
    }
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) logic_->FormActivate();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Shape1->setGeometry(rect());
}

SliderPositions TForm1::ReadSliders() const { return logic_->ReadSliders(); }
DisplaySwitches TForm1::ReadSwitches() const { return logic_->ReadSwitches(); }

// --- What the logic asks of the window -------------------------------------------

std::int32_t TForm1::SliderPosition(ControlId slider) const {
    return static_cast<QScrollBar*>(Control(slider))->value();
}

bool TForm1::SetSliderPosition(ControlId slider, std::int32_t position) {
    auto* bar = static_cast<QScrollBar*>(Control(slider));
    const int before = bar->value();
    {
        // The logic runs the change handler itself.
        const QSignalBlocker quiet(bar);
        bar->setValue(position);
    }
    return bar->value() != before;
}

bool TForm1::IsChecked(ControlId checkBox) const {
    return static_cast<QAbstractButton*>(Control(checkBox))->isChecked();
}

void TForm1::SetText(ControlId control, std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (auto* box = qobject_cast<QLineEdit*>(Control(control))) {
        box->setText(shown);
        box->setCursorPosition(0);  // from the first digit
    } else {
        static_cast<QLabel*>(Control(control))->setText(shown);
    }
}

void TForm1::SetVisible(ControlId control, bool visible) { Control(control)->setVisible(visible); }
void TForm1::SetEnabled(ControlId control, bool enabled) { Control(control)->setEnabled(enabled); }
void TForm1::SetFocus(ControlId control) { Control(control)->setFocus(); }

std::string TForm1::DecimalSeparator() const { return QLocale::system().decimalPoint().toStdString(); }

void TForm1::ProcessPendingMessages() { QCoreApplication::processEvents(); }

void TForm1::ShowErrorMessage(std::string_view message) {
    stern::ShowErrorMessage(this, QString::fromUtf8(message.data(), qsizetype(message.size())), texts_);
}

void TForm1::Close() { close(); }

void TForm1::ShowCopy(const OffscreenImage& image) { PaintBox1->ShowCopy(image); }

}  // namespace stern
