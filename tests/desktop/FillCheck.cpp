/*
 * Checks a raster that was drawn scaled onto a device image. Device pixel n has its centre at n +
 * 0.5, and CentresFrom turns an edge into the first pixel whose centre lies at or beyond it.
 */
#include "FillCheck.h"

#include <algorithm>
#include <cmath>

namespace stern::test {

namespace {

// Edge 2.4 gives 2 and edge 2.5 gives 3, so a centre exactly on an edge falls to the right or
// lower side.
int CentresFrom(double edge) { return static_cast<int>(std::floor(edge + 0.5)); }

}  // namespace

// A place at 10, 20 sized 100 x 50 at ratio 1.5 gives edges 15, 30 to 165, 105.
QRectF DeviceEdgesOf(const QRectF& layoutPlace, qreal ratio) {
    return {layoutPlace.topLeft() * ratio, layoutPlace.bottomRight() * ratio};
}

QString CheckCovers(const QImage& device, const QRectF& edges,
                    const std::function<bool(QRgb)>& isPicture) {
    const int left = CentresFrom(edges.left()), right = CentresFrom(edges.right());
    const int top = CentresFrom(edges.top()), bottom = CentresFrom(edges.bottom());
    // One ring of pixels beyond the edges is scanned too, clipped to the image: edges 15 to 165
    // scan x 14 to 165.
    for (int y = std::max(0, top - 1); y < std::min(device.height(), bottom + 1); ++y) {
        for (int x = std::max(0, left - 1); x < std::min(device.width(), right + 1); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (isPicture(device.pixel(x, y)) != inside) {
                return QStringLiteral("device pixel %1, %2 %3 (%4)")
                    .arg(x)
                    .arg(y)
                    .arg(inside ? "not covered" : "painted outside")
                    .arg(device.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

QString CheckDarkTraces(const QImage& device, const QRectF& edges, const QImage& raster) {
    // Each raster pixel covers a footprint of sx by sy device units; when no device centre falls
    // inside it, darkest stays 255 and the check fails.
    const double sx = edges.width() / raster.width(), sy = edges.height() / raster.height();
    for (int ry = 0; ry < raster.height(); ++ry) {
        for (int rx = 0; rx < raster.width(); ++rx) {
            // Only opaque pure black raster pixels are checked.
            if (raster.pixel(rx, ry) != 0xFF000000u) continue;
            int darkest = 255;
            for (int y = CentresFrom(edges.top() + ry * sy);
                 y < CentresFrom(edges.top() + (ry + 1) * sy); ++y) {
                for (int x = CentresFrom(edges.left() + rx * sx);
                     x < CentresFrom(edges.left() + (rx + 1) * sx); ++x) {
                    if (x >= 0 && y >= 0 && x < device.width() && y < device.height())
                        darkest = std::min(darkest, qGray(device.pixel(x, y)));
                }
            }
            if (darkest >= DarkTrace) {
                return QStringLiteral("raster pixel %1, %2 shows only grey %3")
                    .arg(rx)
                    .arg(ry)
                    .arg(darkest);
            }
        }
    }
    return {};
}

QImage LineRaster(int width, int height, int spacing) {
    QImage raster(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A 5 x 5 raster with spacing 4 marks rows and columns 0 and 4 and both diagonals.
            const bool line = x % spacing == 0 || y % spacing == 0 || x == width - 1 ||
                              y == height - 1 || x == y || x == width - 1 - y;
            raster.setPixel(x, y, line ? 0xFF000000u : PaleYellow);
        }
    }
    return raster;
}

}  // namespace stern::test
