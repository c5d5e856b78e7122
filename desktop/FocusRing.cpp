/*
 * Draws a ring just outside the focused control while the keyboard is in use. The event filter on
 * each control records the focused control in target_ and whether the focus came by keyboard in
 * byKeyboard_. After each change it calls Place, which shows, moves or hides the one RingFrame
 * from those two fields.
 */
#include "desktop/FocusRing.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QRegion>

#include "desktop/DesignedControls.h"
#include "form/SlateStyle.h"

namespace stern {

namespace {

// The ring's pixels: the frame's mask leaves only the ring.
class RingFrame : public QWidget {
  public:
    // Mouse clicks pass through the ring and it never takes the focus, so the control beneath it
    // keeps both.
    explicit RingFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(slate::FocusRing));
    }
};

}  // namespace

FocusRing::FocusRing(QWidget& window, std::span<QWidget* const> controls) : QObject(&window) {
    for (QWidget* control : controls) control->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            // Any key, Tab among them, shows the ring; a click hides it. The
            // focus's own reason does not tell: Qt moves it off a control
            // that a panel disables as if by Tab.
            byKeyboard_ = true;
            Place();
            break;
        // Focus that arrives by Tab or any other non-mouse reason leaves byKeyboard_ as it was.
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                byKeyboard_ = false;
            target_ = control;
            Place();
            break;
        case QEvent::FocusOut:
            // When the focus leaves a control that is no longer the target, the ring stays where
            // it is.
            if (control == target_) {
                target_ = nullptr;
                Place();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (control == target_) Place();
            break;
        default:
            break;
    }
    // Returning false lets every event still reach the control itself.
    return false;
}

void FocusRing::Place() {
    if (target_ == nullptr || !byKeyboard_ || !target_->isVisible()) {
        if (frame_) frame_->hide();
        return;
    }
    // The ring is placed in the control's own parent because geometry() is in parent coordinates.
    // It moves to a new parent when the focus crosses into another panel.
    QWidget* parent = target_->parentWidget();
    if (!frame_) {
        frame_ = new RingFrame(parent);
    } else if (frame_->parentWidget() != parent) {
        frame_->setParent(parent);
    }
    const int width = slate::FocusRingWidth;
    const QRect outer = target_->geometry().adjusted(-width, -width, width, width);
    frame_->setGeometry(outer);
    const QRect ring(QPoint(0, 0), outer.size());
    // Take a width of 2 and a 100×20 control at (10,10): the frame covers (8,8) at 104×24, and the
    // mask cuts out the inner 100×20, leaving a 2-pixel band.
    frame_->setMask(QRegion(ring).subtracted(QRegion(ring.adjusted(width, width, -width, -width))));
    frame_->raise();
    frame_->show();
}

}  // namespace stern
