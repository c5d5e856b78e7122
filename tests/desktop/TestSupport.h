#pragma once
// What the window tests share: a German user, an open and activated Form1,
// and a catcher for the program's message boxes.

#include <memory>

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "desktop/Unit1.h"

namespace stern::test {

// Runs a QtTest class as a German user would: the decimal separator is a
// comma, the texts German whatever languages the machine's user prefers. The
// locale has to be chosen before the application object exists.
#define STERN_GERMAN_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {                \
        qputenv("LC_ALL", "de_DE.UTF-8");            \
        qputenv("LANGUAGE", "de");                   \
        QApplication application(argc, argv);        \
        stern::test::UseProgramStyle();              \
        TestClass tests;                             \
        return QTest::qExec(&tests, argc, argv);     \
    }

void UseProgramStyle();

// A new Form1, shown and activated as at start-up, or only created.
std::unique_ptr<TForm1> OpenForm1();
std::unique_ptr<TForm1> CreateForm1();
// Activates the window and waits until it is the active one.
bool Activate(QWidget& window);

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
