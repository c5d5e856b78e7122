#pragma once
// What the window tests share: the start of a test program as the user's
// locale and the program's style have it, an open and activated Form1 with
// its widgets by name, a redraw of its state by the core alone, and a
// catcher for the program's message boxes.

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "desktop/Form1Widgets.h"
#include "desktop/Unit1.h"

namespace stern::test {

void UseProgramStyle();

// Runs a QtTest class under `locale` (LC_ALL; the locale has to be chosen
// before the application object exists; empty: the machine's own), with the
// program's style unless the tests activate styles themselves. The locale
// also gives the interface language, whatever LANGUAGE the machine's user
// prefers.
enum class Style { Program, Own };
template <class Tests>
int RunWindowTests(int argc, char** argv, const QByteArray& locale, Style style = Style::Program) {
    if (!locale.isEmpty()) {
        qputenv("LC_ALL", locale);
        qunsetenv("LANGUAGE");
    }
    QApplication application(argc, argv);
    if (style == Style::Program) UseProgramStyle();
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

// Runs a QtTest class as a German user would: the decimal separator is a
// comma.
#define STERN_GERMAN_TEST_MAIN(TestClass)                                         \
    int main(int argc, char** argv) {                                             \
        return stern::test::RunWindowTests<TestClass>(argc, argv, "de_DE.UTF-8"); \
    }

// A new Form1, shown and activated as at start-up at the layout's size, or
// only created.
std::unique_ptr<TForm1> OpenForm1();
std::unique_ptr<TForm1> CreateForm1();
// Activates the window and waits until it is the active one.
bool Activate(QWidget& window);

// Moves the five sliders of the window, each running its change handler.
void MoveSliders(const TForm1& form, const SliderPositions& positions);

// The window's present sliders and switches redrawn by the core alone into
// a raster of the test's own, over the window's own backgrounds.
OffscreenImage RedrawAlone(const TForm1& form);

// Closes every message box of the program as soon as it opens, and keeps its
// text and icon.
class MessageBoxCatcher : public QObject {
    Q_OBJECT
  public:
    MessageBoxCatcher();
    QStringList Texts;
    QList<QMessageBox::Icon> Icons;

  private:
    void CloseOpenBoxes();
    QTimer timer_;
};

// The pixel the drawing area shows at (x, y), as 0xFFRRGGBB.
QRgb Shown(const TForm1& form, int x, int y);
// The rows [first, last) of both images are equal.
bool RowsEqual(const QImage& a, const QImage& b, int first, int last);

}  // namespace stern::test
