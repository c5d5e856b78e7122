// The readout Label11 in the real window, under the user's locale (run once
// as a German and once as an English user, each in their language): shown
// with both switches, the texts of the acceptance, in view beside the tip,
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
        // The info page explains it: nothing only a hover shows.
        QVERIFY(widgets::Label(*form_, "Label11")->toolTip().isEmpty());
    }

    // The tip gives values to set; the readout shows how close they come,
    // so it stays in view, untouched by the open tip panel, which still
    // covers the commands below it.
    void staysInViewWhileTheTipIsOpen() {
        widgets::CheckBox(*form_, "CheckBox2")->click();
        MoveToTheTip();
        QLabel* readout = widgets::Label(*form_, "Label11");
        const QRect lines(readout->mapTo(form_.get(), QPoint(0, 0)),
                          QSize(readout->width(), 4 * readout->fontMetrics().lineSpacing()));
        const QImage before = form_->grab(lines).toImage();
        widgets::Button(*form_, "Button9")->click();
        QFrame* tip = widgets::Panel(*form_, "Panel6");
        QVERIFY(tip->isVisible());
        QVERIFY(readout->isVisible() && readout->isEnabled());
        QVERIFY(!QRect(tip->mapTo(form_.get(), QPoint(0, 0)), tip->size()).intersects(lines));
        QCOMPARE(form_->grab(lines).toImage(), before);
        readout->hide();
        QVERIFY(form_->grab(lines).toImage() != before);
        readout->show();
        for (const char* command : {"Button9", "Button2", "Button3"})
            QVERIFY(!widgets::Button(*form_, command)->isEnabled());
        widgets::Button(*form_, "Button1")->click();
        QVERIFY(tip->isHidden());
        QCOMPARE(form_->grab(lines).toImage(), before);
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
