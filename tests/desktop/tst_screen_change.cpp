// The window moved to a screen of another scale fits again: from a laptop
// at one device pixel per pixel to a 4K whiteboard at two and back, every
// control lies inside the window, the layout fills its width or height, and
// the drawing covers exactly its place in device pixels. The two screens
// are those of the offscreen platform's configuration (two-screens.json),
// their scales the user's settings, as X11 and Windows give them to Qt.

#include <qpa/qplatformwindow.h>

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "FillCheck.h"
#include "WindowFitCheck.h"
#include "desktop/PaintBox.h"
#include "desktop/WindowFit.h"
#include "form/LayoutFit.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

// Panels are mid grey or white; the test raster is pale yellow with black
// lines, and their blends are yellowish or nearly black.
bool IsRasterColour(QRgb c) { return qRed(c) != qBlue(c) || qGray(c) < 60; }

// The client area in device pixels.
QSize DeviceSize(const TForm1& form) {
    return (QSizeF(form.size()) * form.devicePixelRatioF()).toSize();
}

}  // namespace

class ScreenChange : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    // True once the fit is the one for the window's client area now.
    bool FitsItsClientArea(QScreen* screen) {
        return QTest::qWaitFor([&] {
            const QSize device = form_->windowHandle()->handle()->geometry().size();
            const double wanted = FitLayout({double(device.width()), double(device.height())},
                                            Form1Extent().Width, Form1Extent().Height)
                                      .Scale;
            return form_->screen() == screen && KeepsFit(form_->Fit().Scale(), wanted,
                                                         Form1Extent().Width, Form1Extent().Height);
        });
    }

    // What is wrong with the window as it is; empty when nothing is.
    QString Wrong() {
        QString misplaced = test::Misplaced(*form_);
        if (!misplaced.isEmpty()) return misplaced;
        const QSize layout =
            (QSizeF(test::LayoutInWindow(*form_).size()) * form_->devicePixelRatioF()).toSize();
        const QSize device = DeviceSize(*form_);
        if (layout.width() < 0.95 * device.width() && layout.height() < 0.95 * device.height())
            return QStringLiteral("the layout takes %1x%2 of %3x%4")
                .arg(layout.width())
                .arg(layout.height())
                .arg(device.width())
                .arg(device.height());
        return DrawingMisses();
    }

    QString DrawingMisses() {
        OffscreenImage raster(800, 594, test::PaleYellow);
        const QImage lines = test::LineRaster(800, 594, 37);
        for (int y = 0; y < 594; ++y)
            for (int x = 0; x < 800; ++x) raster.SetPixel(x, y, lines.pixel(x, y));
        widgets::PaintBox(*form_)->ShowCopy(raster);
        const QImage shown = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF edges = test::DeviceEdgesOf(
            QRectF(test::InWindow(*widgets::PaintBox(*form_), *form_)), form_->devicePixelRatioF());
        return test::CheckCovers(shown, edges, IsRasterColour);
    }

  private slots:
    void init() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        widgets::Button(*form_, "Button8")->click();
    }
    void cleanup() { form_.reset(); }

    // Moved as it is, then maximised there, as a user drags the window to
    // the whiteboard and maximises it, and back.
    void fitsAgainOnEachScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : {screens[1], screens[0]}) {
            form_->setScreen(screen);
            form_->move(screen->geometry().topLeft() + QPoint(20, 20));
            QVERIFY2(FitsItsClientArea(screen), qPrintable(screen->name()));
            QString wrong = Wrong();
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(screen->name() + QStringLiteral(", moved: ") + wrong));
            form_->setGeometry(screen->geometry());
            QVERIFY2(FitsItsClientArea(screen), qPrintable(screen->name()));
            wrong = Wrong();
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(screen->name() + QStringLiteral(", maximised: ") + wrong));
        }
    }
};

int main(int argc, char** argv) {
    // The whiteboard's own scale: a 4K screen at 200 %.
    qputenv("QT_SCREEN_SCALE_FACTORS", "laptop=1;whiteboard=2");
    return stern::test::RunWindowTests<ScreenChange>(argc, argv, "de_DE.UTF-8");
}
#include "tst_screen_change.moc"
