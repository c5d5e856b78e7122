// The readout Label11 in the real window, under the user's locale (run once
// as a German and once as an English user, each in their language): shown
// with both switches, the texts of the acceptance, covered by the tip panel,
// described for screen readers, and the scene's pixels untouched by it.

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

#include "desktop/PaintBox.h"
#include "readout/ReadoutText.h"
#include "scene/RedrawScene.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

QString Expected(const char* german, const char* english) {
    // The user's words, and the user's separator in place of the comma.
    const bool inEnglish = qgetenv("STERN_TEST_LANGUAGE") == "en";
    return QString::fromUtf8(inEnglish ? english : german)
        .replace(QLatin1Char(','), QLocale::system().decimalPoint());
}

}  // namespace

class ReadoutLabel : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    void MoveToTheTip() { test::MoveSliders(*form_, SolutionPositions); }

  private slots:
    // Each test starts in the work area of a window of its own; a window
    // that does not open fails here, and the test is not run.
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_VERIFY(!widgets::ValueBox(*form_, "Edit1")->text().isEmpty());
        widgets::Button(*form_, "Button8")->click();
    }
    void cleanup() { form_.reset(); }

    void theRunsLocaleIsTheOneAskedFor() {
        const QByteArray language = qgetenv("STERN_TEST_LANGUAGE");
        QVERIFY(!language.isEmpty());
        QCOMPARE(QLocale::system().decimalPoint(),
                 language == "de" ? QStringLiteral(",") : QStringLiteral("."));
    }

    void shownWithBothSwitchesWithTheAcceptanceTexts() {
        QVERIFY(
            widgets::Label(*form_, "Label11")->isHidden());  // the measured orbit is off at start
        widgets::CheckBox(*form_, "CheckBox2")->click();
        QVERIFY(widgets::Label(*form_, "Label11")->isVisible());
        QCOMPARE(widgets::Label(*form_, "Label11")->text(),
                 Expected("Abweichung von den Messungen:\n98 mas\nMasse des Schwarzen Lochs:\n0,56 "
                          "Mio. Sonnenmassen",
                          "Deviation from measurements:\n98 mas\nMass of the black hole:\n0,56 "
                          "million solar masses"));
        MoveToTheTip();
        QCOMPARE(widgets::Label(*form_, "Label11")->text(),
                 Expected("Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 "
                          "Mio. Sonnenmassen",
                          "Deviation from measurements:\n3,0 mas\nMass of the black hole:\n4,2 "
                          "million solar masses"));
        widgets::CheckBox(*form_, "CheckBox1")->click();
        QVERIFY(widgets::Label(*form_, "Label11")->isHidden());
        widgets::CheckBox(*form_, "CheckBox1")->click();
        QVERIFY(widgets::Label(*form_, "Label11")->isVisible());
        widgets::CheckBox(*form_, "CheckBox2")->click();
        QVERIFY(widgets::Label(*form_, "Label11")->isHidden());
    }

    void looksAsTheSwitchPanelsCaptions() {
        QCOMPARE(widgets::Label(*form_, "Label11")->parentWidget(),
                 widgets::Panel(*form_, "Panel2"));
        QCOMPARE(widgets::Label(*form_, "Label11")->geometry(), QRect(12, 92, 185, 100));
        QCOMPARE(widgets::Label(*form_, "Label11")->font().pixelSize(),
                 widgets::Panel(*form_, "Panel2")->font().pixelSize());
        QCOMPARE(widgets::Label(*form_, "Label11")->font().bold(), true);
        QCOMPARE(widgets::Label(*form_, "Label11")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QVERIFY(!widgets::Label(*form_, "Label11")->autoFillBackground());
        const std::string_view shown = form_->Texts()(ReadoutDescription);
        const QString description = QString::fromUtf8(shown.data(), qsizetype(shown.size()));
        QVERIFY(description.contains(QStringLiteral("R\u2080")));
        QCOMPARE(widgets::Label(*form_, "Label11")->accessibleDescription(), description);
        QCOMPARE(widgets::Label(*form_, "Label11")->toolTip(), description);
    }

    void tipPanelCoversIt() {
        widgets::CheckBox(*form_, "CheckBox2")->click();
        MoveToTheTip();
        widgets::Button(*form_, "Button9")->click();
        QVERIFY(widgets::Panel(*form_, "Panel6")->isVisible());
        QVERIFY(widgets::Label(*form_, "Label11")->isVisible());
        // The switch panel looks the same with the readout under the tip as
        // without it: nothing of it shows through.
        const QImage covered = widgets::Panel(*form_, "Panel2")->grab().toImage();
        widgets::Label(*form_, "Label11")->hide();
        const QImage without = widgets::Panel(*form_, "Panel2")->grab().toImage();
        widgets::Label(*form_, "Label11")->show();
        QCOMPARE(covered, without);
        widgets::Button(*form_, "Button1")->click();
        QVERIFY(widgets::Panel(*form_, "Panel6")->isHidden());
        QVERIFY(widgets::Panel(*form_, "Panel2")->grab().toImage() != without);
    }

    // A screen reader hears the values: through the accessibility interface
    // (what AT-SPI asks), the label's name is its current text.
    void screenReadersHearTheCurrentValues() {
        widgets::CheckBox(*form_, "CheckBox2")->click();
        QLabel* readout = widgets::Label(*form_, "Label11");
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(readout);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(QAccessible::Name), readout->text());
        MoveToTheTip();
        const QString name = label->text(QAccessible::Name);
        QVERIFY2(name.contains(Expected("3,0 mas", "3,0 mas")) &&
                     name.contains(Expected("4,2 Mio. Sonnenmassen", "4,2 million solar masses")),
                 qPrintable(name));
        const std::string_view shown = form_->Texts()(ReadoutDescription);
        const QString description = QString::fromUtf8(shown.data(), qsizetype(shown.size()));
        QCOMPARE(label->text(QAccessible::Description), description);
    }

    // The readout is beside the scene, never in it: the drawing area shows
    // the pixels of a redraw by the core alone.
    void sceneIsUnchanged() {
        widgets::CheckBox(*form_, "CheckBox2")->click();
        MoveToTheTip();
        QVERIFY(widgets::Label(*form_, "Label11")->isVisible());
        const OffscreenImage image = test::RedrawAlone(*form_);
        const QImage alone(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                           image.Height(), QImage::Format_RGB32);
        QVERIFY(test::RowsEqual(widgets::PaintBox(*form_)->ShownImage(), alone, 0, image.Height()));
    }
};

int main(int argc, char** argv) {
    return test::RunWindowTests<ReadoutLabel>(
        argc, argv, qgetenv("STERN_TEST_LANGUAGE") == "de" ? "de_DE.UTF-8" : "en_GB.UTF-8");
}

#include "tst_readout_label.moc"
