// The window fits the screens classrooms have: on each, every control that
// shows lies inside the window, on the info page, after it and in the time
// view, the layout fills the window's width or height, and its texts fit
// their controls; the zoom keys and Ctrl with the wheel magnify it, and the
// view then keeps the focused control inside the window. The screen's own
// scale is taken at start (QT_SCALE_FACTOR), the screens of that scale are
// listed here.

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "WindowFitCheck.h"
#include "desktop/WindowFit.h"
#include "form/Form1Access.h"
#include "form/LayoutFit.h"
#include "form/TimeViewAccess.h"
#include "support/WindowTestSupport.h"

using namespace stern;
using test::InWindow;
using test::LayoutInWindow;
using test::Misplaced;

namespace {

struct Screen {
    const char* Name;
    double Scale;  // the screen's own
    int Width;     // the client area, device pixels
    int Height;
};

const Screen Screens[] = {
    {"school laptop 1366 x 768 less a taskbar", 1.0, 1366, 728},
    {"projector 1280 x 720", 1.0, 1280, 720},
    {"full HD at 1", 1.0, 1920, 1080},
    {"a window not maximised, at its design size", 1.0, 886, 1032},
    {"the layout's own size", 1.0, 1025, 737},
    {"full HD at 1.5", 1.5, 1920, 1080},
    {"4K at 2", 2.0, 3840, 2160},
};

}  // namespace

class WindowFitTests : public QObject {
    Q_OBJECT
    double scale_ = 1.0;
    std::unique_ptr<TForm1> form_;

    // Opens the window on the screen, sized as the screen's client area.
    bool OpenOn(const Screen& screen) {
        form_ = test::OpenForm1();
        if (form_ == nullptr) return false;
        form_->resize(qRound(screen.Width / scale_), qRound(screen.Height / scale_));
        const double wanted =
            FitLayout({double(screen.Width), double(screen.Height)}, 1025, 737).Scale;
        return QTest::qWaitFor([&] { return KeepsFit(form_->Fit().Scale(), wanted, 1025, 737); });
    }

  private slots:
    void initTestCase() {
        scale_ = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                     ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                     : 1.0;
    }
    void cleanup() { form_.reset(); }

    void everyControlInsideTheWindowAndTheLayoutFillsIt() {
        int measured = 0;
        for (const Screen& screen : Screens) {
            if (screen.Scale != scale_) continue;
            ++measured;
            QVERIFY2(OpenOn(screen), screen.Name);
            // Each view reached from the one before.
            for (const char* view : {"info page", "program", "time view"}) {
                if (view == std::string_view("program"))
                    widgets::Button(*form_, "Button8")->click();
                if (view == std::string_view("time view"))
                    widgets::Button(*form_, "TimeViewButton")->click();
                const QString misplaced = Misplaced(*form_);
                QVERIFY2(misplaced.isEmpty(), qPrintable(QStringLiteral("%1, %2: %3")
                                                             .arg(QLatin1String(screen.Name),
                                                                  QLatin1String(view), misplaced)));
                const QRect layout = LayoutInWindow(*form_);
                QVERIFY2(layout.width() >= 0.95 * form_->width() ||
                             layout.height() >= 0.95 * form_->height(),
                         screen.Name);
            }
        }
        QVERIFY(measured > 0);
    }

    void zoomKeysAndWheelStepWithinTheRange() {
        QVERIFY(OpenOn(Screens[0]));
        widgets::Button(*form_, "Button8")->click();
        QWidget* slider = widgets::Slider(*form_, "ScrollBar1");
        const double fitted = form_->Fit().Scale();
        const struct {
            Qt::Key Key;
            int Percent;
        } keys[] = {{Qt::Key_Plus, 110},
                    {Qt::Key_Equal, 125},
                    {Qt::Key_Minus, 110},
                    {Qt::Key_0, 100},
                    {Qt::Key_Minus, 100}};
        for (const auto& key : keys) {
            QTest::keyClick(slider, key.Key, Qt::ControlModifier);
            QCOMPARE(form_->Fit().ZoomPercent(), key.Percent);
            QVERIFY(KeepsFit(form_->Fit().Scale(), fitted * key.Percent / 100, 1025, 737));
        }
        // Ctrl with the wheel magnifies, and leaves the slider where it was.
        const int position = widgets::Slider(*form_, "ScrollBar1")->value();
        const QPoint at(5, 5);
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        QCOMPARE(form_->Fit().ZoomPercent(), 110);
        QCOMPARE(widgets::Slider(*form_, "ScrollBar1")->value(), position);
    }

    // At the largest magnification the view moves to each control the
    // keyboard reaches, in the tab order and back, in either view.
    void theViewFollowsTheFocusAtTheLargestZoom_data() {
        QTest::addColumn<bool>("timeView");
        QTest::newRow("the first view") << false;
        QTest::newRow("the time view") << true;
    }
    void theViewFollowsTheFocusAtTheLargestZoom() {
        QFETCH(bool, timeView);
        QVERIFY(OpenOn(Screens[0]));
        widgets::Button(*form_, "Button8")->click();
        if (timeView) widgets::Button(*form_, "TimeViewButton")->click();
        for (int k = 0; k < 8; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form_->Fit().ZoomPercent(), LargestZoomPercent);
        std::vector<ControlId> order;
        if (timeView) {
            order.assign(TimeViewTabOrder.begin(), TimeViewTabOrder.end());
            order.insert(order.end(), TimeViewTabOrder.rbegin(), TimeViewTabOrder.rend());
        } else {
            order.assign(TabOrder.begin(), TabOrder.end());
            order.insert(order.end(), TabOrder.rbegin(), TabOrder.rend());
        }
        for (const ControlId id : order) {
            QWidget* control = form_->Control(id);
            if (!control->isVisibleTo(form_.get()) || !control->isEnabled()) continue;
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            // A control wider than the magnified view (the year's slider)
            // shows from its start.
            const QRect place = InWindow(*control, *form_);
            const bool fits = place.width() <= form_->width() && place.height() <= form_->height();
            QVERIFY2(fits
                         ? form_->rect().contains(place)
                         : form_->rect().contains(QRect(place.topLeft(), QSize(1, place.height()))),
                     Design(id).Name.data());
        }
    }
};

int main(int argc, char** argv) {
    return stern::test::RunWindowTests<WindowFitTests>(argc, argv, "de_DE.UTF-8");
}
#include "tst_window_fit.moc"
