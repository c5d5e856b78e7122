// The handlers of Form1 as a user meets them: start-up, sliders (by program
// and keyboard), "Null", the two switches, the panels, activation and "Ende".

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "assets/BuiltInPictures.h"
#include "desktop/PaintBox.h"
#include "scene/Colour.h"
#include "support/WindowTestSupport.h"

using namespace stern;
using test::Shown;

// Drives Form1 the way a user does and checks what each handler leaves behind: the value boxes,
// the panels and focus, which controls are enabled, and the pixels of the drawing area. Most tests
// start from OpenProgram, which waits for the start values and then clicks "zum Programm". A
// QSignalSpy on the drawing area's copyShown signal then counts how many times a handler redrew.
// The helpers in the anonymous namespace read the shown image: ShowsModel looks for the red
// marker, ShowsOnlyWhite and ShowsObservedOrbit test the whole background, and ObservedOrbitShare
// measures how much of the observed-orbit picture survives. Do replays one session step by caption
// for the sessions table, and Qt::Key is registered as a metatype so that sliderKeys_data can
// carry keys in a column.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

constexpr QRgb RedPixel = Red, WhitePixel = White;

// The red marker of the black hole is drawn only with the model; lines
// drawn after it may cross some of its 13 pixels.
bool ShowsModel(const TForm1& form) {
    // Checks the 5 by 5 window around (542, 493), 25 pixels in all, so one red pixel left
    // uncovered is enough even when later lines hide the rest.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (Shown(form, 542 + dx, 493 + dy) == RedPixel) return true;
        }
    }
    return false;
}

bool ShowsOnlyWhite(const TForm1& form) {
    // Scans every pixel and stops at the first one that is not white; an image with no pixels,
    // such as a null one, counts as all white.
    const QImage& shown = widgets::PaintBox(form)->ShownImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != WhitePixel) return false;
        }
    }
    return true;
}

bool ShowsObservedOrbit(const TForm1& form) {
    // Only rows from 0 up to 570 are compared here; rows below that are checked separately in
    // rowsBelowTheObservedOrbitKeepTheScene.
    return test::RowsEqual(widgets::PaintBox(form)->ShownImage(),
                           LoadBuiltInPicture(BuiltInPicture::ObservedOrbit), 0, 570);
}

// The share of the observed orbit's coloured pixels that the drawing area
// shows unchanged; the model covers only a few of them.
double ObservedOrbitShare(const TForm1& form) {
    const QImage picture = LoadBuiltInPicture(BuiltInPicture::ObservedOrbit);
    const QImage& shown = widgets::PaintBox(form)->ShownImage();
    int coloured = 0, same = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // White pixels of the picture are background and are left out of both counts, so the
            // share measures only the drawn orbit; for example, 1000 coloured pixels of which 950
            // match give 0.95, above the 0.9 that sessions requires.
            if (picture.pixel(x, y) == WhitePixel) continue;
            ++coloured;
            same += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
        }
    }
    // A picture with no coloured pixels yields 0 instead of dividing by zero.
    return coloured == 0 ? 0.0 : double(same) / coloured;
}

// One step of a user's session, by the controls' captions.
void Do(TForm1& form, const QString& step) {
    // Each step clicks or moves one control as a user would, so the form's own handlers run; "e
    // slider" moves ScrollBar1 by one position, for example from 591 to 592, and an unknown
    // caption fails the test.
    if (step == QLatin1String("Modell-Ellipse"))
        widgets::CheckBox(form, "CheckBox1")->click();
    else if (step == QLatin1String("S2-Ellipse"))
        widgets::CheckBox(form, "CheckBox2")->click();
    else if (step == QLatin1String("Info"))
        widgets::Button(form, "Button2")->click();
    else if (step == QLatin1String("zum Programm"))
        widgets::Button(form, "Button8")->click();
    else if (step == QLatin1String("e slider"))
        widgets::Slider(form, "ScrollBar1")
            ->setValue(widgets::Slider(form, "ScrollBar1")->value() + 1);
    else if (step == QLatin1String("omega Null"))
        widgets::Button(form, "Button4")->click();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

}  // namespace

// Every test builds its own form, and cleanup destroys it, so nothing carries over from one test
// or data row to the next.
class Form1Events : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    void OpenProgram() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        // Edit1 shows the start e of 0,591 (slider position 591 divided by 1000, written with a
        // decimal comma) only once the start scene is done, so the click on Button8 always comes
        // after start-up and uncovers the controls.
        QTRY_COMPARE(widgets::ValueBox(*form_, "Edit1")->text(), QStringLiteral("0,591"));
        widgets::Button(*form_, "Button8")->click();
    }

  private slots:
    // Qt Test calls this after every test function and every data row.
    void cleanup() { form_.reset(); }

    void firstActivationDrawsTheStartScene() {
        form_ = test::CreateForm1();
        form_->show();
        // Created and shown but not yet active, the form still has empty value boxes: the start
        // values and the start scene come from the first activation.
        QVERIFY(widgets::ValueBox(*form_, "Edit1")->text().isEmpty());
        QVERIFY(test::Activate(*form_));
        QTRY_COMPARE(widgets::ValueBox(*form_, "Edit1")->text(), QStringLiteral("0,591"));
        // Each box shows its slider's start position scaled: 270 × 0,000236 = 0,06372 for a, 550 /
        // 10 = 55 for i, and 0 / 10 − 90 = −90 for Omega; the scale factors follow from the rows
        // of sliderChanges_data.
        QCOMPARE(widgets::ValueBox(*form_, "Edit2")->text(), QStringLiteral("0,06372"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit3")->text(), QStringLiteral("0"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit4")->text(), QStringLiteral("55"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit5")->text(), QStringLiteral("-90"));
        // Drawn behind the info panel, which stays on top.
        QVERIFY(ShowsModel(*form_));
        QCOMPARE(Shown(*form_, 446, 493), QRgb(Black));
        QVERIFY(widgets::Panel(*form_, "Panel5")->isVisible());
        // Focus starts on the info panel's own button, because every control under the panel is
        // out of reach until it is dismissed.
        QCOMPARE(QApplication::focusWidget(), widgets::Button(*form_, "Button8"));
        QVERIFY(!widgets::Slider(*form_, "ScrollBar1")
                     ->isEnabled());  // covered, out of the keyboard's reach
    }

    void activationRunsOnce() {
        OpenProgram();
        // The spy is attached only after the program is open, so it counts only what switching to
        // another window and back triggers; zero copies means the first activation's drawing is
        // not repeated.
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        // A plain top-level window, shown and activated, takes activation away from the form.
        QWidget otherProgram;
        otherProgram.show();
        QVERIFY(test::Activate(otherProgram));
        QVERIFY(test::Activate(*form_));
        QCOMPARE(copies.count(), 0);
    }

    void zumProgrammUncoversAndRedraws() {
        form_ = test::OpenForm1();
        QTRY_COMPARE(widgets::ValueBox(*form_, "Edit1")->text(), QStringLiteral("0,591"));
        // Unlike OpenProgram, this test clicks Button8 itself under the spy: exactly one copy
        // shows that uncovering redraws once, and focus then moves to the e slider, which is now
        // enabled.
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        widgets::Button(*form_, "Button8")->click();
        QVERIFY(widgets::Panel(*form_, "Panel5")->isHidden());
        QCOMPARE(copies.count(), 1);
        QVERIFY(widgets::Slider(*form_, "ScrollBar1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), widgets::Slider(*form_, "ScrollBar1"));
    }

    // The drawing area paints its last copy whenever it is repainted, not
    // the white beneath it.
    void repaintShowsTheLastCopy() {
        OpenProgram();
        // grab renders the widget through its paint event; converting the result to RGB32 gives it
        // the same format as ShownImage, so the comparison rests on the pixels.
        const QImage painted =
            widgets::PaintBox(*form_)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted, widgets::PaintBox(*form_)->ShownImage());
    }

    // Each row pairs a slider position with the text its value box must show, which fixes each
    // mapping: e = position / 1000 (1000 → 1), a = position × 0,000236 (700 → 0,1652), omega and i
    // = position / 10 (663 → 66,3), and Omega = position / 10 − 90 (3180 → 318 − 90 = 228). The
    // texts use a decimal comma and drop trailing zeros, so 1000 becomes "1".
    void sliderChanges_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("e = 1") << "ScrollBar1" << 1000 << "Edit1"
                               << "1";
        QTest::newRow("e = 0") << "ScrollBar1" << 0 << "Edit1"
                               << "0";
        QTest::newRow("a smallest") << "ScrollBar2" << 10 << "Edit2"
                                    << "0,00236";
        QTest::newRow("a largest") << "ScrollBar2" << 700 << "Edit2"
                                   << "0,1652";
        QTest::newRow("a of the solution") << "ScrollBar2" << 528 << "Edit2"
                                           << "0,124608";
        QTest::newRow("omega of the solution") << "ScrollBar3" << 663 << "Edit3"
                                               << "66,3";
        QTest::newRow("i of the solution") << "ScrollBar4" << 1339 << "Edit4"
                                           << "133,9";
        QTest::newRow("Omega one step") << "ScrollBar5" << 1 << "Edit5"
                                        << "-89,9";
        QTest::newRow("Omega of the solution") << "ScrollBar5" << 3180 << "Edit5"
                                               << "228";
    }

    void sliderChanges() {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, box);
        QFETCH(QString, text);
        OpenProgram();
        // The image is copied before the change, so the test can tell that the single copy the
        // handler makes really shows a new scene, with the model still drawn.
        const QImage before = widgets::PaintBox(*form_)->ShownImage();
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        // The checks that follow assume the handler has finished by the time setValue returns.
        form_->findChild<QScrollBar*>(slider)->setValue(position);
        QCOMPARE(form_->findChild<QLineEdit*>(box)->text(), text);
        QCOMPARE(copies.count(), 1);
        QVERIFY(widgets::PaintBox(*form_)->ShownImage() != before);
        QVERIFY(ShowsModel(*form_));
    }

    // Rows trace ScrollBar4 from its start of 550 (i = 55): the arrows move by the single step of
    // 1 (551 → 55,1), the page keys by the page step of 10 (560 → 56), and Home and End jump to
    // the range ends 0 and 1800 (0 and 180).
    void sliderKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("inclination");
        QTest::newRow("Right") << Qt::Key_Right << "55,1";
        QTest::newRow("Left") << Qt::Key_Left << "54,9";
        QTest::newRow("Page Up") << Qt::Key_PageUp << "56";
        QTest::newRow("Page Down") << Qt::Key_PageDown << "54";
        QTest::newRow("Home") << Qt::Key_Home << "0";
        QTest::newRow("End") << Qt::Key_End << "180";
    }

    void sliderKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, inclination);
        OpenProgram();
        widgets::Slider(*form_, "ScrollBar4")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(widgets::ValueBox(*form_, "Edit4")->text(), inclination);
    }

    void tabOrderFollowsTheRows() {
        OpenProgram();
        // After OpenProgram the focus sits on ScrollBar1, so the list starts with the control
        // after it and ends back on ScrollBar1 after 19 stops, which shows the chain is closed;
        // the read-only value boxes take part in it.
        const QStringList expected{"Edit1",          "ScrollBar3", "Edit3",      "Button4",
                                   "ScrollBar2",     "Edit2",      "ScrollBar4", "Edit4",
                                   "Button5",        "ScrollBar5", "Edit5",      "Button7",
                                   "TimeViewButton", "CheckBox1",  "CheckBox2",  "Button9",
                                   "Button2",        "Button3",    "ScrollBar1"};
        QStringList visited;
        // One Tab per expected name, each read from the new focus widget, so a missing or extra
        // stop shifts every later entry and the comparison fails.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void checkBoxesByKeyboard() {
        OpenProgram();
        widgets::CheckBox(*form_, "CheckBox1")->setFocus();
        // Space on the focused check box toggles it as a click would; with the model switched off
        // and the observed orbit still off, nothing but white remains.
        QTest::keyClick(widgets::CheckBox(*form_, "CheckBox1"), Qt::Key_Space);
        QVERIFY(!widgets::CheckBox(*form_, "CheckBox1")->isChecked());
        QVERIFY(ShowsOnlyWhite(*form_));
    }

    // "Null" runs the full sequence itself and, if the slider moves, once
    // more through the slider's change.
    void nullButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("zeroText");
        QTest::addColumn<int>("copies");
        // The start position picks the case. Away from 0, the click moves the slider and two
        // copies are counted. At 0, setValue(0) changes nothing, so QAbstractSlider emits no
        // valueChanged and only the button's own copy counts. Omega's zero text is -90 because its
        // position 0 stands for −90 degrees.
        QTest::newRow("omega away from 0") << "Button4"
                                           << "ScrollBar3" << 663 << "Edit3"
                                           << "0" << 2;
        QTest::newRow("omega at 0") << "Button4"
                                    << "ScrollBar3" << 0 << "Edit3"
                                    << "0" << 1;
        QTest::newRow("i away from 0") << "Button5"
                                       << "ScrollBar4" << 550 << "Edit4"
                                       << "0" << 2;
        QTest::newRow("i at 0") << "Button5"
                                << "ScrollBar4" << 0 << "Edit4"
                                << "0" << 1;
        QTest::newRow("Omega away from 0") << "Button7"
                                           << "ScrollBar5" << 3180 << "Edit5"
                                           << "-90" << 2;
        QTest::newRow("Omega at 0") << "Button7"
                                    << "ScrollBar5" << 0 << "Edit5"
                                    << "-90" << 1;
    }

    void nullButtons() {
        QFETCH(QString, button);
        QFETCH(QString, slider);
        QFETCH(int, start);
        QFETCH(QString, box);
        QFETCH(QString, zeroText);
        QFETCH(int, copies);
        OpenProgram();
        auto* bar = form_->findChild<QScrollBar*>(slider);
        // The slider is moved before the spy exists, so the copy that this move causes is not
        // counted.
        bar->setValue(start);
        QSignalSpy shown(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        form_->findChild<QPushButton*>(button)->click();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(form_->findChild<QLineEdit*>(box)->text(), zeroText);
        QCOMPARE(shown.count(), copies);
    }

    // What the drawing area shows after a session of steps.
    void sessions_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("background");  // "white" or "observed"
        QTest::addColumn<bool>("model");
        // "observed" means more than 90 % of the observed orbit's coloured pixels show unchanged,
        // and "white" means they do not. After the model is switched off, Info followed by "zum
        // Programm" still shows the model; only a later slider move or Null click takes it away.
        QTest::newRow("start") << QStringList{} << "white" << true;
        QTest::newRow("observed orbit under the model")
            << QStringList{"S2-Ellipse"} << "observed" << true;
        QTest::newRow("model off") << QStringList{"Modell-Ellipse"} << "white" << false;
        QTest::newRow("model off over the observed orbit")
            << QStringList{"S2-Ellipse", "Modell-Ellipse"} << "observed" << false;
        QTest::newRow("observed orbit switched on with the model off")
            << QStringList{"Modell-Ellipse", "S2-Ellipse"} << "observed" << false;
        QTest::newRow("observed orbit switched off with the model off")
            << QStringList{"S2-Ellipse", "Modell-Ellipse", "S2-Ellipse"} << "white" << false;
        QTest::newRow("zum Programm leaves the model visible")
            << QStringList{"Modell-Ellipse", "Info", "zum Programm"} << "white" << true;
        QTest::newRow("a slider then removes it")
            << QStringList{"Modell-Ellipse", "Info", "zum Programm", "e slider"} << "white"
            << false;
        QTest::newRow("or a Null button")
            << QStringList{"S2-Ellipse", "Modell-Ellipse", "Info", "zum Programm", "omega Null"}
            << "observed" << false;
        QTest::newRow("model back on")
            << QStringList{"Modell-Ellipse", "Modell-Ellipse"} << "white" << true;
    }

    void sessions() {
        QFETCH(QStringList, steps);
        QFETCH(QString, background);
        QFETCH(bool, model);
        OpenProgram();
        for (const QString& step : steps) Do(*form_, step);
        QCOMPARE(ShowsModel(*form_), model);
        const bool observed = background == QLatin1String("observed");
        // The share test tells the observed background apart from white even where the model
        // covers part of it; only with the model off is the whole background compared exactly.
        QCOMPARE(ObservedOrbitShare(*form_) > 0.9, observed);
        if (!model) QVERIFY(observed ? ShowsObservedOrbit(*form_) : ShowsOnlyWhite(*form_));
    }

    // With the model off and the observed orbit on, the 24 rows below the
    // picture keep what the last model scene left there.
    void rowsBelowTheObservedOrbitKeepTheScene() {
        OpenProgram();
        widgets::CheckBox(*form_, "CheckBox2")->click();
        // The scene is taken with both the model and the observed orbit on; switching the model
        // off replaces rows 0 to 570 with the picture and must leave rows 570 to 594 as they were.
        const QImage scene = widgets::PaintBox(*form_)->ShownImage();
        widgets::CheckBox(*form_, "CheckBox1")->click();
        QVERIFY(ShowsObservedOrbit(*form_));
        QVERIFY(test::RowsEqual(widgets::PaintBox(*form_)->ShownImage(), scene, 570, 594));
    }

    void tipPanel() {
        OpenProgram();
        const QImage scene = widgets::PaintBox(*form_)->ShownImage();
        widgets::Button(*form_, "Button9")->click();
        QVERIFY(widgets::Panel(*form_, "Panel6")->isVisible());
        // Panel6 disables only the buttons it covers; CheckBox1, outside it, stays usable, and
        // focus goes to the panel's Button1.
        for (const QPushButton* covered :
             {widgets::Button(*form_, "Button9"), widgets::Button(*form_, "Button2"),
              widgets::Button(*form_, "Button3")}) {
            QVERIFY(!covered->isEnabled());
        }
        QVERIFY(widgets::CheckBox(*form_, "CheckBox1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), widgets::Button(*form_, "Button1"));
        // Closing the panel re-enables the covered buttons; the whole shown image is compared with
        // the one taken before, so any redraw that changed a pixel would fail.
        widgets::Button(*form_, "Button1")->click();
        QVERIFY(widgets::Panel(*form_, "Panel6")->isHidden());
        QVERIFY(widgets::Button(*form_, "Button3")->isEnabled());
        QCOMPARE(widgets::PaintBox(*form_)->ShownImage(), scene);  // nothing is redrawn
    }

    void infoPanelComesBack() {
        OpenProgram();
        widgets::Slider(*form_, "ScrollBar1")->setValue(700);
        // The slider is moved to 700 before the spy is attached, so only the Info click is
        // counted: the panel returns without a redraw, disables the e slider under it and leaves
        // its value alone.
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        widgets::Button(*form_, "Button2")->click();
        QVERIFY(widgets::Panel(*form_, "Panel5")->isVisible());
        QVERIFY(!widgets::Slider(*form_, "ScrollBar1")->isEnabled());
        QCOMPARE(copies.count(), 0);
        QCOMPARE(widgets::Slider(*form_, "ScrollBar1")->value(), 700);
    }

    // The acceptance case: at the tip's values the model covers the cyan
    // measured orbit, every piece of the cyan curve has the black model
    // ellipse within two pixels.
    void solutionCoversTheObservedOrbit() {
        OpenProgram();
        widgets::CheckBox(*form_, "CheckBox2")->click();
        test::MoveSliders(*form_, SolutionPositions);
        const QImage picture = LoadBuiltInPicture(BuiltInPicture::ObservedOrbit);
        const QImage& shown = widgets::PaintBox(*form_)->ShownImage();
        int cyan = 0, covered = 0;
        // Scanning from 2 to size − 2 keeps the 5 by 5 neighbourhood inside both images; a cyan
        // pixel counts as covered when any of its 25 neighbours in the shown image is black.
        for (int y = 2; y < picture.height() - 2; ++y) {
            for (int x = 2; x < picture.width() - 2; ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Cyan is judged by thresholds rather than one exact colour: blue and green above
                // 150, red below 120.
                if (!(c.blue() > 150 && c.green() > 150 && c.red() < 120)) continue;
                ++cyan;
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy) {
                    for (int dx = -2; dx <= 2 && !near; ++dx)
                        near = shown.pixel(x + dx, y + dy) == QRgb(Black);
                }
                covered += near ? 1 : 0;
            }
        }
        // Requiring more than 500 cyan pixels keeps the ratio from passing on an empty match; the
        // bound uses integer division, so 1000 cyan pixels need 980 covered.
        QVERIFY(cyan > 500);
        QVERIFY2(
            covered >= cyan * 98 / 100,
            qPrintable(QStringLiteral("%1 of %2 cyan pixels by the model").arg(covered).arg(cyan)));
    }

    // Last: it ends the message loop, as "Ende" ends the program.
    void endReleasesTheRasterAndEndsTheProgram() {
        OpenProgram();
        const QImage scene = widgets::PaintBox(*form_)->ShownImage();
        bool timedOut = false;
        // The steps run inside exec. The zero-delay timer fires once the loop is running, queues a
        // slider change and then clicks "Ende", whose handler must end the loop. The 10-second
        // timer is a fallback that quits the loop and records a timeout.
        QTimer::singleShot(0, form_.get(), [this] {
            // A slider change still queued while the window closes.
            QMetaObject::invokeMethod(
                widgets::Slider(*form_, "ScrollBar1"),
                [bar = widgets::Slider(*form_, "ScrollBar1")] { bar->setValue(100); },
                Qt::QueuedConnection);
            widgets::Button(*form_, "Button3")->click();
        });
        QTimer::singleShot(10000, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        // exec returns only once quit is called, either by the end handler or by the fallback.
        QApplication::exec();
        QVERIFY(!timedOut);
        // After the loop, the raster is released and the window is hidden, yet the form object
        // lives on until cleanup.
        QVERIFY(form_->Offscreen() == nullptr);
        QVERIFY(!form_->isVisible());
        // processEvents delivers the queued setValue if it has not run yet; the slider then holds
        // 100 while Edit1 and the image stay as before the end.
        QCoreApplication::processEvents();
        QCOMPARE(widgets::Slider(*form_, "ScrollBar1")->value(), 100);
        QCOMPARE(widgets::ValueBox(*form_, "Edit1")->text(),
                 QStringLiteral("0,591"));  // no handler did anything
        QCOMPARE(widgets::PaintBox(*form_)->ShownImage(), scene);
    }
};

STERN_GERMAN_TEST_MAIN(Form1Events)
#include "tst_form1_events.moc"
