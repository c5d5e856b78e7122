/*
 * Helpers shared by the window tests: a form opened and activated, a message box catcher and pixel
 * comparisons.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QTest>

#include "desktop/BuiltInStyles.h"
#include "desktop/PaintBox.h"
#include "desktop/StartProgram.h"

namespace stern::test {

void UseProgramStyle() { ActivateStyle(QString::fromLatin1(StartStyleName)); }

std::unique_ptr<TForm1> CreateForm1() { return std::make_unique<TForm1>(); }

// Returns false when the window does not become active before QTest's wait times out; OpenForm1
// then returns nullptr.
bool Activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

std::unique_ptr<TForm1> OpenForm1() {
    auto form = CreateForm1();
    form->show();
    if (!Activate(*form)) return nullptr;
    return form;
}

MessageBoxCatcher::MessageBoxCatcher() {
    // Polls every 10 ms, so boxes are caught only while an event loop runs.
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::CloseOpenBoxes);
    timer_.start(10);
}

void MessageBoxCatcher::CloseOpenBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Texts and Icons grow in step, one entry for each box closed.
        if (box == nullptr || !box->isVisible()) continue;
        Texts << box->text();
        Icons << box->icon();
        box->done(QMessageBox::Ok);
    }
}

QRgb Shown(const TForm1& form, int x, int y) { return form.PaintBox1->ShownImage().pixel(x, y); }

// Compares the common width of each row and fails on differing widths; both images must hold the
// rows first to last - 1.
bool RowsEqual(const QImage& a, const QImage& b, int first, int last) {
    for (int y = first; y < last; ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return a.width() == b.width();
}

}  // namespace stern::test
