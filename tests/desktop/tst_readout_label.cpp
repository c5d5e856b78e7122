// The readout Label11 in the real window, under the user's locale (run once
// as a German and once as an English user): shown with both switches, the
// texts of the acceptance, covered by the tip panel, described for screen
// readers, and the scene's pixels untouched by it.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "TestSupport.h"
#include "readout/ReadoutText.h"
#include "scene/RedrawScene.h"
#include "desktop/PaintBox.h"

using namespace stern;

namespace {

// The sliders and switches of the window, as a core redraw of its own reads them.
class WindowControls : public SceneControls, public DrawingArea {
public:
    explicit WindowControls(const TForm1& form) : form_(form) {}
    SliderPositions ReadSliders() const override { return form_.ReadSliders(); }
    DisplaySwitches ReadSwitches() const override { return form_.ReadSwitches(); }
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts&) override {}
    void ShowCopy(const OffscreenImage&) override {}

private:
    const TForm1& form_;
};

QString Expected(const char* german) {
    // The user's separator in place of the comma.
    return QString::fromUtf8(german).replace(QLatin1Char(','), QLocale::system().decimalPoint());
}

}  // namespace

class ReadoutLabel : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    void OpenProgram() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_VERIFY(!form_->Edit1->text().isEmpty());
        form_->Button8->click();
    }

    void MoveToTheTip() {
        form_->ScrollBar1->setValue(SolutionPositions.Eccentricity);
        form_->ScrollBar2->setValue(SolutionPositions.SemiMajorAxis);
        form_->ScrollBar3->setValue(SolutionPositions.PeriastronAngle);
        form_->ScrollBar4->setValue(SolutionPositions.Inclination);
        form_->ScrollBar5->setValue(SolutionPositions.NodeAngle);
    }

private slots:
    void cleanup() { form_.reset(); }

    void theRunsLocaleIsTheOneAskedFor() {
        const QByteArray language = qgetenv("STERN_TEST_LANGUAGE");
        QVERIFY(!language.isEmpty());
        QCOMPARE(QLocale::system().decimalPoint(), language == "de" ? QStringLiteral(",") : QStringLiteral("."));
    }

    void shownWithBothSwitchesWithTheAcceptanceTexts() {
        OpenProgram();
        QVERIFY(form_->Label11->isHidden());  // the measured orbit is off at start
        form_->CheckBox2->click();
        QVERIFY(form_->Label11->isVisible());
        QCOMPARE(form_->Label11->text(),
                 Expected("Abweichung von den Messungen:\n98 mas\nMasse des Schwarzen Lochs:\n0,56 Mio. Sonnenmassen"));
        MoveToTheTip();
        QCOMPARE(form_->Label11->text(),
                 Expected("Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 Mio. Sonnenmassen"));
        form_->CheckBox1->click();
        QVERIFY(form_->Label11->isHidden());
        form_->CheckBox1->click();
        QVERIFY(form_->Label11->isVisible());
        form_->CheckBox2->click();
        QVERIFY(form_->Label11->isHidden());
    }

    void looksAsTheSwitchPanelsCaptions() {
        OpenProgram();
        QCOMPARE(form_->Label11->parentWidget(), form_->Panel2);
        QCOMPARE(form_->Label11->geometry(), QRect(12, 92, 185, 100));
        QCOMPARE(form_->Label11->font().pixelSize(), form_->Panel2->font().pixelSize());
        QCOMPARE(form_->Label11->font().bold(), true);
        QCOMPARE(form_->Label11->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!form_->Label11->autoFillBackground());
        const QString description = QString::fromUtf8(ReadoutDescription.data(), qsizetype(ReadoutDescription.size()));
        QCOMPARE(form_->Label11->accessibleDescription(), description);
        QCOMPARE(form_->Label11->toolTip(), description);
    }

    void tipPanelCoversIt() {
        OpenProgram();
        form_->CheckBox2->click();
        MoveToTheTip();
        form_->Button9->click();
        QVERIFY(form_->Panel6->isVisible());
        QVERIFY(form_->Label11->isVisible());
        // The switch panel looks the same with the readout under the tip as
        // without it: nothing of it shows through.
        const QImage covered = form_->Panel2->grab().toImage();
        form_->Label11->hide();
        const QImage without = form_->Panel2->grab().toImage();
        form_->Label11->show();
        QCOMPARE(covered, without);
        form_->Button1->click();
        QVERIFY(form_->Panel6->isHidden());
        QVERIFY(form_->Panel2->grab().toImage() != without);
    }

    // A screen reader hears the values: through the accessibility interface
    // (what AT-SPI asks), the label's name is its current text.
    void screenReadersHearTheCurrentValues() {
        OpenProgram();
        form_->CheckBox2->click();
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form_->Label11);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(QAccessible::Name), form_->Label11->text());
        MoveToTheTip();
        const QString name = label->text(QAccessible::Name);
        QVERIFY2(name.contains(Expected("3,0 mas")) && name.contains(Expected("4,2 Mio. Sonnenmassen")),
                 qPrintable(name));
        const QString description = QString::fromUtf8(ReadoutDescription.data(), qsizetype(ReadoutDescription.size()));
        QCOMPARE(label->text(QAccessible::Description), description);
    }

    // The readout is beside the scene, never in it: the drawing area shows
    // the pixels of a redraw by the core alone.
    void sceneIsUnchanged() {
        OpenProgram();
        form_->CheckBox2->click();
        MoveToTheTip();
        QVERIFY(form_->Label11->isVisible());
        OrbitState state;
        OffscreenImage image(form_->Offscreen()->Width(), form_->Offscreen()->Height());
        WindowControls controls(*form_);
        SceneContext scene{state, image, form_->Logic().Pictures(), controls, controls};
        RedrawScene(scene);
        const QImage alone(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                           QImage::Format_RGB32);
        QVERIFY(test::RowsEqual(form_->PaintBox1->ShownImage(), alone, 0, image.Height()));
    }
};

int main(int argc, char** argv) {
    // The locale has to be chosen before the application object exists.
    qputenv("LC_ALL", qgetenv("STERN_TEST_LANGUAGE") == "de" ? "de_DE.UTF-8" : "en_GB.UTF-8");
    QApplication application(argc, argv);
    stern::test::UseProgramStyle();
    ReadoutLabel tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_readout_label.moc"
