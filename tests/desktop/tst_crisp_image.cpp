// The raster on screens of any pixel ratio: it fills its whole place; at
// whole ratios every raster pixel becomes a square of device pixels, copied
// without blending, and at the others every line keeps a dark trace.

#include <QPainter>
#include <QTest>

#include "FillCheck.h"
#include "desktop/CrispImage.h"

using namespace stern;

namespace {

constexpr QRgb Sentinel = 0xFF00FF00u;  // the device before painting
const QRectF Place(1, 1, 8, 6);

// The raster painted over Place on a 40 x 30 device.
QImage Painted(const QImage& raster, qreal ratio, CrispImage& crisp) {
    QImage device(40, 30, QImage::Format_RGB32);
    device.fill(Sentinel);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    crisp.Paint(painter, Place, raster);
    return device;
}

}  // namespace

class CrispImageTest : public QObject {
    Q_OBJECT

  private slots:
    void wholeRatiosCopySquares_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
        QTest::newRow("ratio 3") << 3.0;
    }

    void wholeRatiosCopySquares() {
        QFETCH(qreal, ratio);
        const int scale = static_cast<int>(ratio);
        const QImage raster = test::LineRaster(8, 6, 3);
        CrispImage crisp;
        const QImage device = Painted(raster, ratio, crisp);
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                const int rx = x / scale - 1, ry = y / scale - 1;
                const bool inside =
                    rx >= 0 && rx < raster.width() && ry >= 0 && ry < raster.height();
                const QRgb expected = inside ? raster.pixel(rx, ry) : Sentinel;
                QVERIFY2(device.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("device pixel %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY(!crisp.LastFill().Smooth);
    }

    void otherRatiosFillThePlaceAndKeepEveryLine_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1.25") << 1.25;
        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 1.75") << 1.75;
        QTest::newRow("ratio 2.5") << 2.5;
    }

    void otherRatiosFillThePlaceAndKeepEveryLine() {
        QFETCH(qreal, ratio);
        const QImage raster = test::LineRaster(8, 6, 3);
        CrispImage crisp;
        const QImage device = Painted(raster, ratio, crisp);
        const QRectF edges = test::DeviceEdgesOf(Place, ratio);
        const QString covered =
            test::CheckCovers(device, edges, [](QRgb c) { return c != Sentinel; });
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        const QString traces = test::CheckDarkTraces(device, edges, raster);
        QVERIFY2(traces.isEmpty(), qPrintable(traces));
        QVERIFY(crisp.LastFill().Smooth);
    }

    // A new raster of the same size is shown, not the reduction of the old.
    void aChangedRasterIsReducedAnew() {
        QImage raster = test::LineRaster(8, 6, 3);
        CrispImage crisp;
        const QImage before = Painted(raster, 1.5, crisp);
        raster.fill(test::PaleYellow);
        const QImage after = Painted(raster, 1.5, crisp);
        QVERIFY(after != before);
        QCOMPARE(after.pixel(5, 5), test::PaleYellow);
    }
};

QTEST_GUILESS_MAIN(CrispImageTest)
#include "tst_crisp_image.moc"
