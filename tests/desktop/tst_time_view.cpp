// The time view in the window: it opens over the first view and gives it
// back as the student left it; its sliders step their value boxes, their
// values for screen readers and the readout; play moves the year and
// stops, by the button, at the end or on leaving, and leaves no timer
// running; at the tip's shape and timing the readout shows the timing
// deviation of about 4 mas, and P or T away from it raise it visibly.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "assets/PictureColours.h"
#include "desktop/PaintBox.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

// The tip's shape: e, a, omega, i, Omega.
constexpr SliderPositions TipShape{884, 528, 663, 1339, 3180};

// Opens the time view at the tip's shape and timing, where every step of
// P, T and R0 changes the readout's words.
void OpenAtTheTip(const TForm1& form) {
    test::MoveSliders(form, TipShape);
    widgets::Button(form, "TimeViewButton")->click();
    widgets::Slider(form, "PeriodSlider")->setValue(TimingTipPositions.Period);
    widgets::Slider(form, "PeriastronTimeSlider")->setValue(TimingTipPositions.PeriastronTime);
    widgets::Slider(form, "DistanceSlider")->setValue(TimingTipPositions.Distance);
}

// The running timers among the window's objects that repeat: a clock left
// behind. The announcements' and the rest's single shots end by themselves.
int RepeatingTimers(const QWidget& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (const QTimer* timer : window.findChildren<QTimer*>())
        count += timer->isActive() && !timer->isSingleShot() ? 1 : 0;
    return count;
}

// "Abweichung der Zeitpunkte: 4,1 mas" in the readout, as a number.
double TimingDeviation(const TForm1& form) {
    const QString text = widgets::Label(form, "TimingReadout")->text();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Abweichung der Zeitpunkte: ([0-9]+(,[0-9]+)?) mas"))
            .match(text);
    if (!match.hasMatch()) return -1.0;
    return match.captured(1).replace(',', '.').toDouble();
}

QString SaidValue(QWidget* slider) {
    return QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Description);
}

}  // namespace

class TimeViewTests : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTest::mouseClick(widgets::Button(*form_, "Button8"), Qt::LeftButton);
    }
    void cleanup() { form_.reset(); }

    // The first view left with its sliders moved, the observed orbit on and
    // the tip open comes back so: positions, switches, texts, the tip's
    // cover and the drawing shown.
    void opensOverTheFirstViewAndGivesItBackAsLeft() {
        test::MoveSliders(*form_, TipShape);
        QTest::mouseClick(widgets::CheckBox(*form_, "CheckBox2"), Qt::LeftButton);
        QTest::mouseClick(widgets::Button(*form_, "Button9"), Qt::LeftButton);
        const auto firstView = [this] {
            QStringList seen;
            for (std::size_t k = 0; k < ControlCount; ++k) {
                const ControlId id{static_cast<std::uint8_t>(k)};
                const QWidget* control = form_->Control(id);
                QString state = QString::fromLatin1(Design(id).Name.data()) +
                                (control->isVisibleTo(form_.get()) ? " shown" : " hidden") +
                                (control->isEnabled() ? " enabled" : " disabled");
                if (const auto* slider = qobject_cast<const QScrollBar*>(control))
                    state += ' ' + QString::number(slider->value());
                if (const auto* box = qobject_cast<const QCheckBox*>(control))
                    state += box->isChecked() ? " checked" : " unchecked";
                if (const auto* edit = qobject_cast<const QLineEdit*>(control))
                    state += ' ' + edit->text();
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    state += ' ' + label->text();
                seen << state;
            }
            return seen;
        };
        const QStringList before = firstView();
        const QImage drawn = widgets::PaintBox(*form_)->ShownImage();

        widgets::Button(*form_, "TimeViewButton")->click();
        QVERIFY(widgets::Panel(*form_, "TimeView")->isVisible());
        QVERIFY(!widgets::Panel(*form_, "Panel1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), widgets::Slider(*form_, "PeriodSlider"));
        QVERIFY(!widgets::PaintBox(*form_, "TimeSky")->ShownImage().isNull());
        QTest::keyClick(widgets::Slider(*form_, "PeriodSlider"), Qt::Key_PageDown);

        QTest::mouseClick(widgets::Button(*form_, "BackButton"), Qt::LeftButton);
        QVERIFY(!widgets::Panel(*form_, "TimeView")->isVisible());
        QCOMPARE(firstView(), before);
        QCOMPARE(widgets::PaintBox(*form_)->ShownImage(), drawn);
    }

    // The sky shows the measured positions its lines start from and the
    // model they end on, whichever of the first view's two switches is on.
    void theSkyShowsTheMeasuredOrbitWhateverTheFirstViewsSwitches() {
        QCheckBox* model = widgets::CheckBox(*form_, "CheckBox1");
        QCheckBox* observed = widgets::CheckBox(*form_, "CheckBox2");
        constexpr Rgb vltMarker = SeriesColour(MeasurementSeries::Vlt);
        const QRgb vlt = qRgb(vltMarker.R, vltMarker.G, vltMarker.B);
        QImage first;
        for (const bool modelOn : {true, false}) {
            for (const bool observedOn : {true, false}) {
                model->setChecked(modelOn);
                observed->setChecked(observedOn);
                widgets::Button(*form_, "TimeViewButton")->click();
                const QImage sky = widgets::PaintBox(*form_, "TimeSky")->ShownImage();
                QTest::mouseClick(widgets::Button(*form_, "BackButton"), Qt::LeftButton);
                if (first.isNull()) {
                    first = sky;
                    bool measured = false;
                    for (int y = 0; y < sky.height() && !measured; ++y)
                        for (int x = 0; x < sky.width() && !measured; ++x)
                            measured = sky.pixel(x, y) == vlt;
                    QVERIFY2(measured, "no measured position in the sky");
                }
                QVERIFY2(sky == first,
                         qPrintable(
                             QStringLiteral("model %1, observed %2").arg(modelOn).arg(observedOn)));
            }
        }
    }

    void aSliderStepShowsItsValueAndTheReadout_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("readoutChanges");
        QTest::newRow("P by an arrow") << "PeriodSlider" << int(Qt::Key_Right) << "PeriodBox"
                                       << "15,91" << true;
        QTest::newRow("P by a page") << "PeriodSlider" << int(Qt::Key_PageDown) << "PeriodBox"
                                     << "15,80" << true;
        QTest::newRow("T") << "PeriastronTimeSlider" << int(Qt::Key_PageUp) << "PeriastronTimeBox"
                           << "2002,40" << true;
        QTest::newRow("R0") << "DistanceSlider" << int(Qt::Key_Left) << "DistanceBox"
                            << "7,99" << true;
        QTest::newRow("the year") << "YearSlider" << int(Qt::Key_Right) << "YearBox"
                                  << "1992,01" << false;
    }
    void aSliderStepShowsItsValueAndTheReadout() {
        QFETCH(QString, slider);
        QFETCH(int, key);
        QFETCH(QString, box);
        QFETCH(QString, boxText);
        QFETCH(bool, readoutChanges);
        OpenAtTheTip(*form_);
        QScrollBar* bar = widgets::Slider(*form_, slider.toStdString());
        const QString readout = widgets::Label(*form_, "TimingReadout")->text();
        QVERIFY(!readout.isEmpty());
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(widgets::ValueBox(*form_, box.toStdString())->text(), boxText);
        // The slider's value for a screen reader is the box's, with its unit
        // where it has one.
        QVERIFY2(SaidValue(bar).contains(boxText), qPrintable(SaidValue(bar)));
        QCOMPARE(widgets::Label(*form_, "TimingReadout")->text() != readout, readoutChanges);
    }

    void playMovesTheYearAndStopsLeavingNoClock_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("stop");  // the button that stops it, or none: the end
        QTest::newRow("paused") << YearRange.Start << "PlayButton";
        QTest::newRow("left") << YearRange.Start << "BackButton";
        QTest::newRow("at the end") << YearRange.Max - 10 << "";
    }
    void playMovesTheYearAndStopsLeavingNoClock() {
        QFETCH(int, from);
        QFETCH(QString, stop);
        widgets::Button(*form_, "TimeViewButton")->click();
        QScrollBar* year = widgets::Slider(*form_, "YearSlider");
        year->setValue(from);
        QPushButton* play = widgets::Button(*form_, "PlayButton");
        const QString caption = play->text();
        QCOMPARE(RepeatingTimers(*form_), 0);

        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(form_->PlayClockRunning());
        QCOMPARE(RepeatingTimers(*form_), 1);
        QVERIFY(play->text() != caption);
        QTRY_VERIFY_WITH_TIMEOUT(year->value() > from, 2000);
        QVERIFY(widgets::ValueBox(*form_, "YearBox")->text() != QStringLiteral("1992,00"));

        if (!stop.isEmpty())
            QTest::mouseClick(widgets::Button(*form_, stop.toStdString()), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form_->PlayClockRunning(), 2000);
        QCOMPARE(RepeatingTimers(*form_), 0);
        QCOMPARE(play->text(), caption);
        if (stop.isEmpty()) QCOMPARE(year->value(), YearRange.Max);
        // Stopped, the year stands still.
        const int stopped = year->value();
        QTest::qWait(100);
        QCOMPARE(year->value(), stopped);
    }

    // P and T as the slider positions give them, in hundredths; the timing
    // deviation of the readout within the bounds.
    void theTimingDeviationAtAndAroundTheTip_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("periastron");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        const TimingPositions tip = TimingTipPositions;
        QTest::newRow("the tip") << tip.Period << tip.PeriastronTime << 3.5 << 4.6;
        QTest::newRow("P - 1") << tip.Period - 100 << tip.PeriastronTime << 5.1 << 1e9;
        QTest::newRow("P + 1") << tip.Period + 100 << tip.PeriastronTime << 5.1 << 1e9;
        QTest::newRow("T - 0,3") << tip.Period << tip.PeriastronTime - 30 << 8.0 << 1e9;
        QTest::newRow("T + 0,3") << tip.Period << tip.PeriastronTime + 30 << 8.0 << 1e9;
    }
    void theTimingDeviationAtAndAroundTheTip() {
        QFETCH(int, period);
        QFETCH(int, periastron);
        QFETCH(double, least);
        QFETCH(double, most);
        OpenAtTheTip(*form_);
        widgets::Slider(*form_, "PeriodSlider")->setValue(period);
        widgets::Slider(*form_, "PeriastronTimeSlider")->setValue(periastron);
        const double deviation = TimingDeviation(*form_);
        QVERIFY2(deviation >= least && deviation <= most,
                 qPrintable(widgets::Label(*form_, "TimingReadout")->text()));
    }

    // What a screen reader is told: the panels are groups, the drawings
    // pictures with their text alternatives, and the play button's name
    // follows its state.
    void screenReadersHearTheViewsWords() {
        widgets::Button(*form_, "TimeViewButton")->click();
        const auto accessible = [this](const char* name) {
            return QAccessible::queryAccessibleInterface(widgets::Widget(*form_, name));
        };
        for (const char* panel : {"TimeView", "TimeSidePanel", "TimeBottomPanel", "TimeChartPanel"})
            QCOMPARE(accessible(panel)->role(), QAccessible::Grouping);
        for (const char* drawing : {"TimeSky", "TimeChart"}) {
            QCOMPARE(accessible(drawing)->role(), QAccessible::Graphic);
            QVERIFY2(!accessible(drawing)->text(QAccessible::Description).isEmpty(), drawing);
        }
        QVERIFY(accessible("TimeChart")->text(QAccessible::Description).contains("36"));
        const QString stopped = accessible("PlayButton")->text(QAccessible::Name);
        QTest::mouseClick(widgets::Button(*form_, "PlayButton"), Qt::LeftButton);
        QVERIFY(accessible("PlayButton")->text(QAccessible::Name) != stopped);
        QTest::mouseClick(widgets::Button(*form_, "PlayButton"), Qt::LeftButton);
        QCOMPARE(accessible("PlayButton")->text(QAccessible::Name), stopped);
    }

    // Enter presses the view's buttons as Space does.
    void enterPressesAButton() {
        widgets::Button(*form_, "TimeViewButton")->click();
        QPushButton* back = widgets::Button(*form_, "BackButton");
        back->setFocus(Qt::TabFocusReason);
        QTest::keyClick(back, Qt::Key_Return);
        QTRY_VERIFY(!widgets::Panel(*form_, "TimeView")->isVisible());
    }

  private:
    std::unique_ptr<TForm1> form_;
};

STERN_GERMAN_TEST_MAIN(TimeViewTests)

#include "tst_time_view.moc"
