// The five value boxes in the user's language: the decimal separator comes
// from the user's locale, a comma in German, a point in English; a screen
// reader reads the shown text whole. One run per locale, chosen by
// STERN_TEST_LOCALE before the application object exists.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <utility>

#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

struct Language {
    const char* locale;
    const char* separator;
};
constexpr Language Languages[] = {{"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."}};

QString Separator() {
    const QByteArray locale = qgetenv("LC_ALL");
    for (const Language& language : Languages) {
        if (locale == language.locale) return QString::fromLatin1(language.separator);
    }
    return {};
}

// "0#591" with the run's separator in place of '#'.
QString InThisLanguage(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('#'), Separator());
}

}  // namespace

class ValueBoxTexts : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    // The row's value box, once its slider has moved to the row's position.
    QLineEdit* BoxAtTheRowsPosition() {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, box);
        widgets::Button(*form_, "Button8")->click();
        form_->findChild<QScrollBar*>(slider)->setValue(position);
        return form_->findChild<QLineEdit*>(box);
    }

  private slots:
    void initTestCase() {
        QVERIFY2(!Separator().isEmpty(), "run with STERN_TEST_LOCALE set to a known locale");
    }

    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_VERIFY(!widgets::ValueBox(*form_, "Edit1")->text().isEmpty());
    }
    void cleanup() { form_.reset(); }

    void startTexts() {
        QCOMPARE(widgets::ValueBox(*form_, "Edit1")->text(), InThisLanguage("0#591"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit2")->text(), InThisLanguage("0#06372"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit3")->text(), InThisLanguage("0"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit4")->text(), InThisLanguage("55"));
        QCOMPARE(widgets::ValueBox(*form_, "Edit5")->text(), InThisLanguage("-90"));
    }

    void sliderTexts_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("e of the solution")
            << "ScrollBar1" << 884 << "Edit1" << InThisLanguage("0#884");
        QTest::newRow("a smallest") << "ScrollBar2" << 10 << "Edit2" << InThisLanguage("0#00236");
        QTest::newRow("a of the solution")
            << "ScrollBar2" << 528 << "Edit2" << InThisLanguage("0#124608");
        QTest::newRow("omega of the solution")
            << "ScrollBar3" << 663 << "Edit3" << InThisLanguage("66#3");
        QTest::newRow("i of the solution")
            << "ScrollBar4" << 1339 << "Edit4" << InThisLanguage("133#9");
        QTest::newRow("Omega one step") << "ScrollBar5" << 1 << "Edit5" << InThisLanguage("-89#9");
        QTest::newRow("Omega whole") << "ScrollBar5" << 3180 << "Edit5" << InThisLanguage("228");
    }

    void sliderTexts() {
        QFETCH(QString, text);
        QCOMPARE(BoxAtTheRowsPosition()->text(), text);
    }

    // Reached with Tab, the box's text is selected whole, and a screen
    // reader that reads it run by run of its text attributes, as Orca does,
    // gets every character: runs that end where they start lose the last.
    void screenReadersReadTheWholeText_data() { sliderTexts_data(); }
    void screenReadersReadTheWholeText() {
        QFETCH(QString, text);
        QLineEdit* valueBox = BoxAtTheRowsPosition();
        valueBox->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(valueBox->hasFocus());

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(valueBox);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QVERIFY(accessible->state().readOnly);
        QAccessibleTextInterface* reading = accessible->textInterface();
        QVERIFY(reading != nullptr);
        const int count = reading->characterCount();
        QCOMPARE(count, text.size());
        QCOMPARE(reading->text(0, count), text);
        QCOMPARE(reading->selectionCount(), 1);
        int start = -1;
        int end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, count));

        QString read;
        for (int offset = 0; offset < count;) {
            reading->attributes(offset, &start, &end);
            read += reading->text(std::max(start, offset), end);
            offset = std::max(end, offset + 1);
        }
        QCOMPARE(read, text);
    }
};

int main(int argc, char** argv) {
    return test::RunWindowTests<ValueBoxTexts>(argc, argv, qgetenv("STERN_TEST_LOCALE"));
}

#include "tst_value_texts.moc"
