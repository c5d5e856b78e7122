// A failing range or overflow check during a handler: the message box with
// the check's message, the handler ends, the drawing area keeps its picture,
// and the program goes on. The checks cannot fail within the sliders'
// ranges, so the tests widen a range and set a position beyond it.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <climits>

#include "desktop/PaintBox.h"
#include "support/WindowTestSupport.h"

using namespace stern;

class Form1Errors : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_COMPARE(widgets::ValueBox(*form_, "Edit1")->text(), QStringLiteral("0,591"));
        widgets::Button(*form_, "Button8")->click();
    }
    void cleanup() { form_.reset(); }

    void failingSlider_data() {
        QTest::addColumn<int>("eccentricity");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("message");
        // e = 2: the semi-minor axis is not a number, which no pixel holds.
        QTest::newRow("eccentricity beyond 1")
            << 591 << "ScrollBar1" << 2000 << "Fehler bei Bereichsprüfung";
        // At e = 1 and a huge axis, the apastron's offset plus the reference
        // point leaves the 32-bit range.
        QTest::newRow("huge axis") << 1000 << "ScrollBar2" << INT_MAX << "Integerüberlauf";
    }

    void failingSlider() {
        QFETCH(int, eccentricity);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, message);
        widgets::Slider(*form_, "ScrollBar1")->setValue(eccentricity);
        const QImage before = widgets::PaintBox(*form_)->ShownImage();
        test::MessageBoxCatcher boxes;
        auto* bar = form_->findChild<QScrollBar*>(slider);
        bar->setMaximum(INT_MAX);
        bar->setValue(position);
        QCOMPARE(boxes.Texts, QStringList{message});
        QCOMPARE(boxes.Icons.value(0), QMessageBox::Critical);
        QCOMPARE(widgets::PaintBox(*form_)->ShownImage(), before);
        QCOMPARE(widgets::PaintBox(*form_)->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 before);

        // The program goes on.
        bar->setValue(bar == widgets::Slider(*form_, "ScrollBar1") ? 500 : 300);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY(widgets::PaintBox(*form_)->ShownImage() != before);
    }

    // The slider's change runs inside "Null"; its failure ends "Null" too,
    // so the user sees one message, not two.
    void failingNullReportsOnce() {
        widgets::Slider(*form_, "ScrollBar3")->setValue(663);
        test::MessageBoxCatcher boxes;
        widgets::Slider(*form_, "ScrollBar1")->setMaximum(INT_MAX);
        widgets::Slider(*form_, "ScrollBar1")->setValue(2000);
        QCOMPARE(boxes.Texts.size(), 1);
        const QImage before = widgets::PaintBox(*form_)->ShownImage();
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        widgets::Button(*form_, "Button4")->click();
        QCOMPARE(boxes.Texts.size(), 2);
        QCOMPARE(widgets::Slider(*form_, "ScrollBar3")->value(), 0);
        QCOMPARE(copies.count(), 0);
        QCOMPARE(widgets::PaintBox(*form_)->ShownImage(), before);
    }

    // Closing the box gives the window back its activation; that runs no
    // handler.
    void closingTheBoxRunsNoHandler() {
        test::MessageBoxCatcher boxes;
        widgets::Slider(*form_, "ScrollBar1")->setMaximum(INT_MAX);
        widgets::Slider(*form_, "ScrollBar1")->setValue(2000);
        QSignalSpy copies(widgets::PaintBox(*form_), &TPaintBox::copyShown);
        QVERIFY(test::Activate(*form_));
        QCOMPARE(copies.count(), 0);
        QCOMPARE(boxes.Texts.size(), 1);
    }
};

STERN_GERMAN_TEST_MAIN(Form1Errors)
#include "tst_form1_errors.moc"
