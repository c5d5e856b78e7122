#pragma once
// Checks of a raster shown on a device of any pixel ratio: that it covers
// its whole place and that every black raster pixel leaves a dark trace.

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

namespace stern::test {

// A grey level that a blended one-pixel line stays below on white.
inline constexpr int DarkTrace = 160;

// The place's edges on the device: the layout rectangle times the ratio.
QRectF DeviceEdgesOf(const QRectF& layoutPlace, qreal ratio);

// An empty text if every device pixel whose centre lies inside `edges`
// shows the picture and the pixels just outside do not; otherwise where not.
// A centre on an edge belongs to the pixel right of or below it, as the
// window system clips.
QString CheckCovers(const QImage& device, const QRectF& edges,
                    const std::function<bool(QRgb)>& isPicture);

// An empty text if each black pixel of `raster`, shown over `edges`,
// darkens some device pixel centred inside its footprint below DarkTrace.
QString CheckDarkTraces(const QImage& device, const QRectF& edges, const QImage& raster);

// One-pixel black lines on a pale yellow field (a colour no control has):
// the border, every `spacing`-th row and column, and two diagonals.
QImage LineRaster(int width, int height, int spacing);
inline constexpr QRgb PaleYellow = 0xFFFFFFC8u;

}  // namespace stern::test
