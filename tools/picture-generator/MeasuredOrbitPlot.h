#pragma once
// The measured orbit of S2 as both pictures show it: the model ellipse at
// the solution as a thin cyan curve, and the measurements with error crosses.

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <span>

#include "assets/PictureColours.h"
#include "readout/Astrometry.h"

namespace stern {

QColor ToQColor(Rgb colour);
const char* SeriesLegend(MeasurementSeries series);

// One marker of a series centred on `centre`: circles for NTT and GEMINI,
// squares for VLT, triangles for Keck.
void DrawSeriesMarker(QPainter& painter, MeasurementSeries series, QPointF centre);

// Draws error crosses, markers and, on top so that it is never hidden, the curve. `sceneToCanvas`
// takes drawing-area pixels (where SkyOffsetToScene puts the data) to the painter's pixels.
void DrawMeasuredOrbit(QPainter& painter, const QTransform& sceneToCanvas,
                       std::span<const AstrometricPoint> points);

}  // namespace stern
