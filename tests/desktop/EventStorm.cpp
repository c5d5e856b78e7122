/*
 * Drives Form1 with random events from a seeded Mersenne Twister, so a seed replays the same
 * storm. SendOne chooses a kind of event from a random start and falls through to the next kind
 * when no control for it is reachable. Mouse and key events go through the form's window handle
 * with QTest, so whatever widget lies on top at that place receives them. The constructor's
 * connections keep a depth counter across released and clicked, so that slider changes and switch
 * clicks running inside a handler can be counted. ClickProcessingPending posts queued events
 * first, so they wait behind the click.
 */
#include "EventStorm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

namespace stern::test {

namespace {

// The keys a scroll bar reacts to; both MoveSliderByKey and PostPendingEvents draw from this one
// table.
constexpr Qt::Key SliderKeys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};

// Where a part of a slider lies in its own coordinates, as its style draws it.
QRect SliderPart(const QScrollBar* slider, QStyle::SubControl part) {
    // Filled from the slider's current state so the style computes the same rectangle it paints;
    // the result is in the slider's own coordinates, so callers map it to the form with mapTo.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    return slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, slider);
}

QString Name(const QObject* control) { return control->objectName(); }

}  // namespace

// Controls are found by object name; Button1 and Button2 sit both in panelButtons_ and in
// allButtons_, and Button3 is only in allButtons_, so it is only ever clicked as a covered
// control.
EventStorm::EventStorm(TForm1& form, std::uint32_t seed)
    : form_(form),
      random_(seed),
      sliders_{widgets::Slider(form, "ScrollBar1"), widgets::Slider(form, "ScrollBar2"),
               widgets::Slider(form, "ScrollBar3"), widgets::Slider(form, "ScrollBar4"),
               widgets::Slider(form, "ScrollBar5")},
      nullButtons_{widgets::Button(form, "Button4"), widgets::Button(form, "Button5"),
                   widgets::Button(form, "Button7")},
      switches_{widgets::CheckBox(form, "CheckBox1"), widgets::CheckBox(form, "CheckBox2")},
      panelButtons_{widgets::Button(form, "Button2"), widgets::Button(form, "Button8"),
                    widgets::Button(form, "Button9"), widgets::Button(form, "Button1")},
      allButtons_{widgets::Button(form, "Button1"),     widgets::Button(form, "Button2"),
                  widgets::Button(form, "Button3"),     widgets::Button(form, "Button4"),
                  widgets::Button(form, "Button5"),     widgets::Button(form, "Button7"),
                  widgets::Button(form, "Button8"),     widgets::Button(form, "Button9"),
                  widgets::CheckBox(form, "CheckBox1"), widgets::CheckBox(form, "CheckBox2")} {
    // The handlers of the switches and of "zum Programm" run between the
    // button's released and clicked signals: the handler is attached to
    // clicked before the storm's own slot. Slider changes and switch clicks
    // that start in between ran inside such a handler.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             widgets::CheckBox(form, "CheckBox1"), widgets::CheckBox(form, "CheckBox2"),
             widgets::Button(form, "Button8")}) {
        // A release while the depth is already above zero means this button's handler starts
        // inside another handler, except for Button8, whose nested release is not counted; the
        // button as context object drops the connection with the button.
        QObject::connect(button, &QAbstractButton::released, button, [this, button] {
            if (handlerDepth_ > 0 && button != widgets::Button(form_, "Button8")) ++nested_;
            ++handlerDepth_;
        });
        // The handler attached to clicked earlier has already run when this slot runs, so released
        // and clicked bracket the handler and the depth falls back.
        QObject::connect(button, &QAbstractButton::clicked, button, [this] { --handlerDepth_; });
    }
    // Every value change while any bracketed handler is running counts as nested, whether a mouse,
    // a key or the program caused it.
    for (QScrollBar* slider : sliders_) {
        QObject::connect(slider, &QScrollBar::valueChanged, slider,
                         [this] { nested_ += handlerDepth_ > 0 ? 1 : 0; });
    }
}

// A uniform integer in [0, count - 1], e.g. Below(7) gives 0 to 6; count must be at least 1.
int EventStorm::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

// Returns nullptr for an empty vector; the pointer returned is the control itself, so it outlives
// a temporary vector passed in.
template <class T>
T* EventStorm::Pick(const std::vector<T*>& controls) {
    return controls.empty() ? nullptr
                            : controls[static_cast<std::size_t>(Below(int(controls.size())))];
}

// A slider inside a hidden parent also counts as not visible here.
std::vector<QScrollBar*> EventStorm::ReachableSliders() const {
    std::vector<QScrollBar*> reachable;
    for (QScrollBar* slider : sliders_) {
        if (slider->isVisible() && slider->isEnabled()) reachable.push_back(slider);
    }
    return reachable;
}

std::vector<QAbstractButton*> EventStorm::Reachable(
    const std::vector<QAbstractButton*>& buttons) const {
    std::vector<QAbstractButton*> reachable;
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled()) reachable.push_back(button);
    }
    return reachable;
}

// Starts true so that only a covered click can clear it; for any other event the caller sees true.
QString EventStorm::SendOne(bool& coveredClickIgnored) {
    coveredClickIgnored = true;
    // Tried in turn from a random start, so an event is always sent: with
    // the info page open, only "zum Programm", the program's own slider
    // changes and clicks on covered controls remain.
    for (int kind = Below(7), tries = 0; tries < 7; kind = (kind + 1) % 7, ++tries) {
        switch (kind) {
            case 0:
                if (QScrollBar* slider = Pick(ReachableSliders())) return MoveSliderByMouse(slider);
                break;
            case 1:
                if (QScrollBar* slider = Pick(ReachableSliders())) return MoveSliderByKey(slider);
                break;
            case 2:
                return MoveSliderByProgram();
            case 3:
                if (!Reachable(nullButtons_).empty()) return ClickNull();
                break;
            case 4:
                if (!Reachable(switches_).empty()) return ClickSwitch();
                break;
            case 5:
                if (!Reachable(panelButtons_).empty()) return ClickPanelButton();
                break;
            // Kind 6: ClickCovered returns an empty text when no control is covered, and the loop
            // then moves on to the next kind.
            default: {
                QString sent = ClickCovered(coveredClickIgnored);
                if (!sent.isEmpty()) return sent;
            }
        }
    }
    return MoveSliderByProgram();
}

// Mouse events go to the window at the control's place, as a user's would,
// so whatever lies on top there receives them.
QString EventStorm::MoveSliderByMouse(QScrollBar* slider) {
    // Points are mapped into the form's coordinates, which are taken as the window's; each gesture
    // below is equally likely.
    QWindow* window = form_.windowHandle();
    const auto at = [&](QPoint point) { return slider->mapTo(&form_, point); };
    switch (Below(3)) {
        case 0: {
            const auto part =
                Below(2) == 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
            QTest::mouseClick(window, Qt::LeftButton, {}, at(SliderPart(slider, part).center()));
            return Name(slider) + QStringLiteral(" arrow click");
        }
        case 1: {
            const auto part =
                Below(2) == 0 ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage;
            // The page part between an arrow and the thumb; its width of zero sends a key instead,
            // so an event is still sent.
            const QRect track = SliderPart(slider, part);
            if (track.width() < 1) return MoveSliderByKey(slider);  // the thumb sits at that end
            QTest::mouseClick(window, Qt::LeftButton, {}, at(track.center()));
            return Name(slider) + QStringLiteral(" track click");
        }
        default: {
            // A drag of the thumb in a few steps, each a change of its own.
            QPoint point = at(SliderPart(slider, QStyle::SC_ScrollBarSlider).center());
            QTest::mousePress(window, Qt::LeftButton, {}, point);
            for (int step = 0, steps = 1 + Below(3); step < steps; ++step) {
                point.rx() += Below(41) - 20;
                // Keeps the pointer over the slider's columns: a slider at form x 100 and 200 wide
                // allows x from 100 to 299.
                point.setX(std::clamp(point.x(), at({0, 0}).x(), at({slider->width() - 1, 0}).x()));
                QTest::mouseMove(window, point);
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, point);
            return Name(slider) + QStringLiteral(" thumb drag");
        }
    }
}

// The key goes to the window, which hands it to the focus widget; the returned text gives the key
// code in hex.
QString EventStorm::MoveSliderByKey(QScrollBar* slider) {
    // The user first gives the slider the focus, then keys go to the window.
    slider->setFocus();
    const Qt::Key key = SliderKeys[Below(int(std::size(SliderKeys)))];
    QTest::keyClick(form_.windowHandle(), key);
    return Name(slider) + QStringLiteral(" key %1").arg(int(key), 0, 16);
}

// Picks from all sliders, hidden or disabled too; with minimum 0 and maximum 100, Below(101) gives
// a value from 0 to 100 inclusive.
QString EventStorm::MoveSliderByProgram() {
    // The program may set a slider behind the info page too.
    QScrollBar* slider = Pick(sliders_);
    const int position = slider->minimum() + Below(slider->maximum() - slider->minimum() + 1);
    slider->setValue(position);
    return Name(slider) + QStringLiteral(" set to %1").arg(position);
}

// SendOne calls it only when some null button is reachable; with none, Pick would return nullptr.
QString EventStorm::ClickNull() {
    QAbstractButton* button = Pick(Reachable(nullButtons_));
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&form_, button->rect().center()));
    return Name(button) + QStringLiteral(" click");
}

QString EventStorm::ClickSwitch() {
    QAbstractButton* box = Pick(Reachable(switches_));
    ClickProcessingPending(box);
    return Name(box) + QStringLiteral(" click");
}

// Button8's handler processes pending messages, so it is clicked after posted events; the other
// panel buttons get a plain click at their centre.
QString EventStorm::ClickPanelButton() {
    QAbstractButton* button = Pick(Reachable(panelButtons_));
    if (button == widgets::Button(form_, "Button8")) {
        ClickProcessingPending(button);
    } else {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&form_, button->rect().center()));
    }
    return Name(button) + QStringLiteral(" click");
}

// Covered means visible but disabled. The sliders, the switches and the visibility of Panel5 and
// Panel6 are read before the click, and again after it.
QString EventStorm::ClickCovered(bool& ignored) {
    std::vector<QWidget*> covered;
    for (QScrollBar* slider : sliders_) {
        if (slider->isVisible() && !slider->isEnabled()) covered.push_back(slider);
    }
    for (QAbstractButton* button : allButtons_) {
        if (button->isVisible() && !button->isEnabled()) covered.push_back(button);
    }
    QWidget* control = Pick(covered);
    if (control == nullptr) return {};
    const SliderPositions sliders = form_.Logic().ReadSliders();
    const DisplaySwitches switches = form_.Logic().ReadSwitches();
    const bool info = widgets::Panel(form_, "Panel5")->isVisible(),
               tip = widgets::Panel(form_, "Panel6")->isVisible();
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&form_, control->rect().center()));
    // Lets the click's handlers run before the state is read again.
    QCoreApplication::processEvents();
    const SliderPositions slidersAfter = form_.Logic().ReadSliders();
    const DisplaySwitches switchesAfter = form_.Logic().ReadSwitches();
    // False if any value, either panel's visibility or the form's own visibility changed.
    ignored = slidersAfter.Eccentricity == sliders.Eccentricity &&
              slidersAfter.SemiMajorAxis == sliders.SemiMajorAxis &&
              slidersAfter.PeriastronAngle == sliders.PeriastronAngle &&
              slidersAfter.Inclination == sliders.Inclination &&
              slidersAfter.NodeAngle == sliders.NodeAngle &&
              switchesAfter.ShowModel == switches.ShowModel &&
              switchesAfter.ShowObserved == switches.ShowObserved &&
              widgets::Panel(form_, "Panel5")->isVisible() == info &&
              widgets::Panel(form_, "Panel6")->isVisible() == tip && form_.isVisible();
    return Name(control) + QStringLiteral(" click while covered");
}

// Zero to three events, each for a random slider: a posted key press and release, a queued
// setValue or a queued click of a null button or a switch. Qt owns posted events, and all of them
// wait until events are next processed.
void EventStorm::PostPendingEvents() {
    for (int count = Below(4); count > 0; --count) {
        QScrollBar* slider = Pick(sliders_);
        switch (Below(3)) {
            case 0: {
                // A key the user typed into a slider that had the focus.
                const Qt::Key key = SliderKeys[Below(int(std::size(SliderKeys)))];
                QCoreApplication::postEvent(slider,
                                            new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
                QCoreApplication::postEvent(slider,
                                            new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
                break;
            }
            case 1: {
                const int position =
                    slider->minimum() + Below(slider->maximum() - slider->minimum() + 1);
                QMetaObject::invokeMethod(
                    slider, [slider, position] { slider->setValue(position); },
                    Qt::QueuedConnection);
                break;
            }
            default: {
                // A click still waiting in the queue; a covered control ignores it.
                QAbstractButton* button = Below(2) == 0 ? Pick(nullButtons_) : Pick(switches_);
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            }
        }
    }
}

// A switch is clicked 8 pixels in from its left edge at half its height, any other button at its
// centre.
void EventStorm::ClickProcessingPending(QAbstractButton* button) {
    PostPendingEvents();
    const bool isSwitch = button == widgets::CheckBox(form_, "CheckBox1") ||
                          button == widgets::CheckBox(form_, "CheckBox2");
    const QPoint at =
        button->mapTo(&form_, isSwitch ? QPoint(8, button->height() / 2) : button->rect().center());
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, at);
}

}  // namespace stern::test
