#include "desktop/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include "desktop/AccessibleControls.h"
#include "form/Form1Access.h"
#include "form/SliderBehaviour.h"

namespace stern {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    // The wheel turns only the sliders in this program. A held arrow or
    // track repeats after Qt's scroll bar's built-in 500 ms, every 50 ms,
    // which are SliderRepeatDelay and SliderRepeatInterval.
    QApplication::setWheelScrollLines(SliderStepsPerNotch);
    InstallAccessibleControls();
    // Qt draws every widget through a back buffer, so the window and the
    // drawing panel are double-buffered already.
    StartForm1(shell_, *this, logic_, texts_);
    logic_->AttachTimeView(timeShell_);
    fit_ = new WindowFit(*this);
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents() {
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const Handler handler = Design(ControlId{static_cast<std::uint8_t>(k)}).Event;
        const auto run = [this, handler] { logic_->Run(handler); };
        if (auto* slider = qobject_cast<QScrollBar*>(controls_[k])) {
            connect(slider, &QScrollBar::valueChanged, this, run);
            // The time view's logic asks for its own rest.
            if (k < ControlCount)
                connect(slider, &QScrollBar::valueChanged, this, [this] { shell_.SliderMoved(); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(controls_[k])) {
            // clicked comes after the checked state has changed, by mouse or keyboard.
            connect(button, &QAbstractButton::clicked, this, run);
        }
    }
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (watchingActivation_ && event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
}

void TForm1::WatchActivation() {
    watchingActivation_ = true;
    if (isActiveWindow()) Activated();
}

void TForm1::Activated() {
    logic_->FormActivate();
    // The info page that greets the user is read out as when it is shown.
    if (!announcedStart_ && Control(InfoPanelCover().Panel)->isVisible())
        shell_.AnnouncePanel(InfoPanelCover().Panel);
    announcedStart_ = true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Control(IdOf("Shape1"))->setGeometry(rect());
}

}  // namespace stern
