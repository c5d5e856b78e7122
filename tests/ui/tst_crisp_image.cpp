// The raster on high-density screens: every raster pixel becomes a square of
// whole device pixels, copied without blending.

#include <QPainter>
#include <QTest>

#include "ui/CrispImage.h"

using namespace stern;

class CrispImage : public QObject {
    Q_OBJECT

private slots:
    // Fractional ratios keep only their whole part, so at 2.5 each raster pixel covers exactly 2x2
    // device pixels and never a blended 2.5.
    void wholeDevicePixels_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("ratio 1") << 1.0 << 1;
        QTest::newRow("ratio 2") << 2.0 << 2;
        QTest::newRow("ratio 3") << 3.0 << 3;
        QTest::newRow("ratio 1.5 draws at 1") << 1.5 << 1;
        QTest::newRow("ratio 2.5 draws at 2") << 2.5 << 2;
    }

    void wholeDevicePixels() {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        // A checkerboard of one-pixel black and white squares.
        QImage raster(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < raster.height(); ++y) {
            for (int x = 0; x < raster.width(); ++x) raster.setPixel(x, y, (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu);
        }
        // Pixels outside the scaled raster must keep this colour, which shows that nothing is
        // drawn beyond the raster's scaled size.
        const QRgb sentinel = 0xFF00FF00u;
        QImage device(32, 24, QImage::Format_RGB32);
        device.fill(sentinel);
        device.setDevicePixelRatio(ratio);
        {
            QPainter painter(&device);
            DrawCrispImage(painter, device, raster);
        }
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const bool inside = x < raster.width() * scale && y < raster.height() * scale;
                // Integer division maps a device pixel back to its raster pixel. At scale 2,
                // device pixel (5, 3) expects raster pixel (2, 1), which is black because 2 + 1 is
                // odd.
                const QRgb expected = inside ? raster.pixel(x / scale, y / scale) : sentinel;
                QVERIFY2(device.pixel(x, y) == expected, qPrintable(QStringLiteral("device pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(CrispImage)
#include "tst_crisp_image.moc"
