// The background picture of the measured orbit, in the drawing area's own
// pixels: one pixel here is one pixel of the scene.

#include <QPainter>
#include <cmath>

#include "Fonts.h"
#include "MeasuredOrbitPlot.h"
#include "Pictures.h"
#include "orbit/Constants.h"

namespace stern {
namespace {

// A disc of about 10 pixels centred on the middle of the focus pixel. Its
// coverage is sampled per pixel, so that it is symmetric about the pixel
// whatever the painter's rounding would do.
void DrawBlackHoleDot(QImage& image, int cx, int cy) {
    constexpr double Radius = 5.2;
    constexpr int Sub = 8;
    for (int y = cy - 6; y <= cy + 6; ++y) {
        for (int x = cx - 6; x <= cx + 6; ++x) {
            int inside = 0;
            for (int sy = 0; sy < Sub; ++sy)
                for (int sx = 0; sx < Sub; ++sx) {
                    const double dx = x - cx + (sx + 0.5) / Sub - 0.5;
                    const double dy = y - cy + (sy + 0.5) / Sub - 0.5;
                    if (dx * dx + dy * dy <= Radius * Radius) ++inside;
                }
            if (inside == 0) continue;
            const QColor under = image.pixelColor(x, y);
            const double keep = 1.0 - double(inside) / (Sub * Sub);
            image.setPixelColor(
                x, y,
                QColor(int(std::lround(under.red() * keep)), int(std::lround(under.green() * keep)),
                       int(std::lround(under.blue() * keep))));
        }
    }
}

}  // namespace

QImage MakeBlankPicture() {
    QImage image(800, 594, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

QImage MakeObservedOrbitPicture(std::span<const AstrometricPoint> points) {
    QImage image(800, 570, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        // The scene's pixel (x, y) is the painter's square from x to x + 1,
        // so the model's pixel coordinates are painted at their centres.
        QPainter painter(&image);
        DrawMeasuredOrbit(painter, QTransform::fromTranslate(0.5, 0.5), points);
    }
    DrawBlackHoleDot(image, FocusX, FocusY);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(PictureFont(13));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(FocusX + 8, FocusY - 8), QStringLiteral("Black hole"));
    return image;
}

}  // namespace stern
