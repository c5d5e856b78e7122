#pragma once
// Drawing a raster on screen without blurring its one-pixel lines.

class QImage;
class QPainter;
class QPaintDevice;

namespace stern {

// Draws `image` at the top left of the device, each image pixel as a square
// of whole device pixels (the largest whole multiple not above the device's
// pixel ratio, at least 1), copied nearest-neighbour.
void DrawCrispImage(QPainter& painter, const QPaintDevice& device, const QImage& image);

}  // namespace stern
