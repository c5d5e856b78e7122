// The style built into the program, and the start without it.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "desktop/AquaLightSlateStyle.h"
#include "desktop/BuiltInStyles.h"
#include "desktop/StartProgram.h"
#include "support/WindowTestSupport.h"

using namespace stern;

class BuiltInStyle : public QObject {
    Q_OBJECT

  private slots:
    // Runs first, while the system look is still in place.
    void missingStyleIsReportedAndTheSystemLookStays() {
        QStyle* systemStyle = QApplication::style();
        test::MessageBoxCatcher boxes;
        QVERIFY(!ActivateStyle(QStringLiteral("Aqua Dark Slate")));
        QCOMPARE(boxes.Texts, QStringList{QStringLiteral("Stil 'Aqua Dark Slate' nicht gefunden")});
        QCOMPARE(boxes.Icons.value(0), QMessageBox::Critical);
        QCOMPARE(QApplication::style(), systemStyle);
    }

    void startStyleIsBuiltIn() {
        std::unique_ptr<QStyle> style(CreateBuiltInStyle(QString::fromLatin1(StyleName)));
        QVERIFY(style != nullptr);
        QCOMPARE(style->objectName(), QStringLiteral("Aqua Light Slate"));
    }

    void activatingSetsStyleAndPalette() {
        test::MessageBoxCatcher boxes;
        QVERIFY(ActivateStyle(QStringLiteral("Aqua Light Slate")));
        QVERIFY(boxes.Texts.isEmpty());
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("Aqua Light Slate"));
        QCOMPARE(QApplication::palette().color(QPalette::Button),
                 QApplication::style()->standardPalette().color(QPalette::Button));
    }

    // The page draws the panels' bevels and the sliders' thumbs with the
    // shades and the length of form/SlateStyle.h; these are the ones Fusion
    // derives from its palette and gives a slider of the layout's height.
    void pageShadesAndThumbAreFusions() {
        QVERIFY(ActivateStyle(QStringLiteral("Aqua Light Slate")));
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Light).rgb(), slate::Light);
        QCOMPARE(palette.color(QPalette::Dark).rgb(), slate::Dark);
        auto form = test::CreateForm1();
        QScrollBar* slider = widgets::Slider(*form, "ScrollBar1");
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        option.pageStep = slider->pageStep();
        option.singleStep = slider->singleStep();
        option.subControls = QStyle::SC_All;
        const QRect thumb = slider->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                            QStyle::SC_ScrollBarSlider, slider);
        QCOMPARE(thumb.width(), slate::SliderThumbLength);
    }

    // The designed colours survive the style: the switch panel's white
    // captions on its grey 85.
    void designedColoursSurviveTheStyle() {
        QVERIFY(ActivateStyle(QStringLiteral("Aqua Light Slate")));
        auto form = test::CreateForm1();
        QCOMPARE(widgets::CheckBox(*form, "CheckBox1")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(widgets::Panel(*form, "Panel2")->palette().color(QPalette::Window),
                 QColor(85, 85, 85));
        QCOMPARE(widgets::Button(*form, "Button3")->palette().color(QPalette::ButtonText),
                 QColor(Qt::white));
        // The tick is drawn in Text on the box's white Base.
        const QPalette box = widgets::CheckBox(*form, "CheckBox1")->palette();
        QVERIFY(qGray(box.color(QPalette::Active, QPalette::Text).rgb()) < 100);
        QCOMPARE(box.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }
};

int main(int argc, char** argv) {
    return test::RunWindowTests<BuiltInStyle>(argc, argv, {}, test::Style::Own);
}
#include "tst_built_in_style.moc"
