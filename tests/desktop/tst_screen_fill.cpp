// Form1 on a screen of QT_SCALE_FACTOR device pixels per layout pixel (one
// run per ratio): the drawing area and the info page's picture fill exactly
// their places, and no line of their rasters is lost.

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <utility>

#include "FillCheck.h"
#include "assets/BuiltInPictures.h"
#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "scene/OffscreenImage.h"
#include "scene/ReferenceFillScaler.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

// Panels are mid grey or white; the test rasters are pale yellow with black
// lines, and their blends are yellowish or nearly black.
bool IsRasterColour(QRgb c) { return qRed(c) != qBlue(c) || qGray(c) < 60; }

// The whole window as the screen shows it, in device pixels.
QImage Shown(TForm1& form) { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What the window's backing store holds, the pixels the window system is
// given: unlike grab(), which paints the whole window anew, it shows what
// repaints of only the changed parts left.
QImage OnScreen(TForm1& form) {
    QPaintDevice* store = form.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) return {};
    QImage shown = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);  // compared pixel for pixel
    return shown;
}

// The raster filled into its device pixels as a whole repaint draws it:
// squares at whole ratios, else the smooth reduction.
QImage FilledRaster(const OffscreenImage& raster, const ScreenFill& fill) {
    QImage filled(fill.Target.Width, fill.Target.Height, QImage::Format_RGB32);
    const PictureView view = raster.View();
    const std::vector<Colour> reduced =
        fill.Smooth ? testing::ReferenceFill(view, fill) : std::vector<Colour>();
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            filled.setPixel(x, y,
                            fill.Smooth ? reduced[static_cast<std::size_t>(y * filled.width() + x)]
                                        : view.Row(y / fill.PreScale)[x / fill.PreScale]);
        }
    }
    return filled;
}

QRectF PlaceInWindow(const QWidget& control, const QWidget& window) {
    return {QPointF(control.mapTo(&window, QPoint(0, 0))), QSizeF(control.size())};
}

}  // namespace

class WindowFill : public QObject {
    Q_OBJECT
    qreal ratio_ = 0;
    std::unique_ptr<TForm1> form_;

  private slots:
    void initTestCase() {
        ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(ratio_ > 0, "run with QT_SCALE_FACTOR set");
    }

    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QCOMPARE(form_->devicePixelRatioF(), ratio_);
    }
    void cleanup() { form_.reset(); }

    void drawingAreaFillsItsPlace() {
        widgets::Button(*form_, "Button8")->click();
        OffscreenImage raster(800, 594, test::PaleYellow);
        const QImage lines = test::LineRaster(800, 594, 37);
        for (int y = 0; y < 594; ++y)
            for (int x = 0; x < 800; ++x) raster.SetPixel(x, y, lines.pixel(x, y));
        widgets::PaintBox(*form_)->ShowCopy(raster);
        const QImage shown = Shown(*form_);
        const QRectF edges =
            test::DeviceEdgesOf(PlaceInWindow(*widgets::PaintBox(*form_), *form_), ratio_);
        const QString covered = test::CheckCovers(shown, edges, IsRasterColour);
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        const QString traces = test::CheckDarkTraces(shown, edges, lines);
        QVERIFY2(traces.isEmpty(), qPrintable(traces));
    }

    // The drawing area repaints only the places that a slider step changed:
    // after steps of every size, and after a cover was shown and hidden
    // again, the screen holds what a whole repaint draws.
    void sliderStepsLeaveTheWholeFillOnScreen() {
        widgets::Button(*form_, "Button8")->click();
        widgets::CheckBox(*form_, "CheckBox2")->click();
        TPaintBox* area = widgets::PaintBox(*form_);
        bool painted = false;
        connect(area, &TPaintBox::painted, this, [&] { painted = true; });
        QScrollBar* inclination = widgets::Slider(*form_, "ScrollBar4");
        QScrollBar* eccentricity = widgets::Slider(*form_, "ScrollBar1");
        const struct {
            QScrollBar* Slider;
            int Step;
            bool Cover;
        } steps[] = {{inclination, 1, false},     {inclination, -1, false},
                     {inclination, 37, false},    {eccentricity, 1, false},
                     {eccentricity, -300, false}, {inclination, -200, true},
                     {eccentricity, 150, false},  {inclination, 1, false}};
        // The drawing's place on screen, and what a whole repaint puts there.
        const auto shownAndFilled = [&] {
            const ScreenFill fill = area->LastFill();
            const QRect target(fill.Target.Left, fill.Target.Top, fill.Target.Width,
                               fill.Target.Height);
            return std::pair{OnScreen(*form_).copy(target),
                             FilledRaster(*form_->Offscreen(), fill)};
        };
        const auto differsOnScreen = [&] {
            const auto images = shownAndFilled();
            return images.first != images.second;
        };
        for (const auto& step : steps) {
            painted = false;
            step.Slider->setValue(step.Slider->value() + step.Step);
            QTRY_VERIFY(painted);
            if (step.Cover) {
                widgets::Button(*form_, "Button2")->click();  // the info page
                // On screen over the drawing before it goes again.
                QTRY_VERIFY(differsOnScreen());
                painted = false;
                widgets::Button(*form_, "Button8")->click();
                QTRY_VERIFY(painted);
            }
            const auto [shown, filled] = shownAndFilled();
            QCOMPARE(shown, filled);
        }
    }

    // With a picture of each resolution holding the same lines.
    void infoPictureFillsItsPlace() {
        const QImage lines = test::LineRaster(920, 650, 41);
        widgets::Picture(*form_, "Image3")->SetPicture(lines);
        widgets::Picture(*form_, "Image3")
            ->SetSharpPicture(lines.scaled(1840, 1300));  // every pixel a 2 x 2 square
        const QImage shown = Shown(*form_);
        const QRectF edges =
            test::DeviceEdgesOf(PlaceInWindow(*widgets::Picture(*form_, "Image3"), *form_), ratio_);
        const QString covered = test::CheckCovers(shown, edges, IsRasterColour);
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        const QString traces = test::CheckDarkTraces(shown, edges, lines);
        QVERIFY2(traces.isEmpty(), qPrintable(traces));
    }

    // Above one device pixel per layout pixel, the pictures drawn at twice
    // the resolution; at 1 and 2 each shown pixel for pixel.
    void pictureOfTheScreensResolution_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("picture");
        QTest::newRow("Image3") << "Image3" << int(BuiltInPicture::Info);
        QTest::newRow("Image4") << "Image4" << int(BuiltInPicture::Tip);
    }

    void pictureOfTheScreensResolution() {
        QFETCH(QString, control);
        QFETCH(int, picture);
        auto* image = form_->findChild<TImage*>(control);
        QVERIFY(image != nullptr);
        const QImage expected = LoadBuiltInPicture(BuiltInPicture(picture), ratio_ > 1 ? 2 : 1);
        QCOMPARE(image->ShownPicture(), expected);
        if (ratio_ != 1 && ratio_ != 2) return;
        if (image == widgets::Picture(*form_, "Image4")) {
            widgets::Button(*form_, "Button8")->click();
            widgets::Button(*form_, "Button9")->click();  // the tip panel
        }
        const QImage shown = Shown(*form_);
        const QRectF edges = test::DeviceEdgesOf(PlaceInWindow(*image, *form_), ratio_);
        QCOMPARE(shown.copy(edges.toRect()), expected);
    }
};

QTEST_MAIN(WindowFill)
#include "tst_screen_fill.moc"
