/*
 * Draws measured sky positions and the solution orbit onto a painter through a scene-to-canvas
 * transform. Each point's offset is mapped to the scene, then to the canvas; its errors become
 * crosses, converted from milliarcseconds to canvas pixels. Markers, shaped and coloured by
 * measurement series, go over all crosses, and the cyan solution curve, sampled at CurveSamples
 * points, goes over everything. The painter's state is saved and restored around the drawing.
 */
#include "MeasuredOrbitPlot.h"

#include <QPainterPath>
#include <QPolygonF>

#include "assets/SolutionOrbit.h"

namespace stern {
namespace {

// Enough samples that the curve is smooth at any size we draw it.
constexpr int CurveSamples = 2000;

QPointF ToQt(ScenePoint p) { return {p.X, p.Y}; }

}  // namespace

QColor ToQColor(Rgb colour) { return {colour.R, colour.G, colour.B}; }

const char* SeriesLegend(MeasurementSeries series) {
    switch (series) {
        case MeasurementSeries::NttGemini:
            return "NTT / Gemini";
        case MeasurementSeries::Vlt:
            return "VLT";
        case MeasurementSeries::Keck:
            return "Keck";
    }
    // Reached only for a value outside the three named series.
    return "";
}

void DrawSeriesMarker(QPainter& painter, MeasurementSeries series, QPointF centre) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(SeriesColour(series)));
    switch (series) {
        case MeasurementSeries::NttGemini:
            painter.drawEllipse(centre, 3.0, 3.0);
            break;
        case MeasurementSeries::Vlt:
            // A 5.2-pixel square centred on the point.
            painter.drawRect(QRectF(centre - QPointF(2.6, 2.6), QSizeF(5.2, 5.2)));
            break;
        case MeasurementSeries::Keck: {
            // Equilateral, pointing up, with its centroid on the point.
            const double r = 3.8;
            painter.drawPolygon(
                QPolygonF({centre + QPointF(0.0, -r), centre + QPointF(0.866 * r, 0.5 * r),
                           centre + QPointF(-0.866 * r, 0.5 * r)}));
            break;
        }
    }
}

void DrawMeasuredOrbit(QPainter& painter, const QTransform& sceneToCanvas,
                       std::span<const AstrometricPoint> points) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Error crosses under all markers, so that no cross hides a marker.
    const double pixelsPerMas = ScenePixelsPerMas() * sceneToCanvas.m11();
    for (const AstrometricPoint& p : points) {
        const QPointF centre = sceneToCanvas.map(ToQt(SkyOffsetToScene(p.RaMas, p.DecMas)));
        // Half-lengths of the cross: a 1 mas error at 2 scene pixels a mas and a scale of 1.5
        // gives 3 pixels each side.
        const double dx = p.RaErrorMas * pixelsPerMas;
        const double dy = p.DecErrorMas * pixelsPerMas;
        painter.setPen(QPen(ToQColor(SeriesColour(p.Series)), 1.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(centre - QPointF(dx, 0.0), centre + QPointF(dx, 0.0));
        painter.drawLine(centre - QPointF(0.0, dy), centre + QPointF(0.0, dy));
    }
    for (const AstrometricPoint& p : points)
        DrawSeriesMarker(painter, p.Series,
                         sceneToCanvas.map(ToQt(SkyOffsetToScene(p.RaMas, p.DecMas))));

    QPolygonF curve;
    // Drawn after the markers, so the curve lies on top of them.
    for (const ScenePoint& p : SolutionCurve(CurveSamples)) curve << sceneToCanvas.map(ToQt(p));
    painter.setPen(QPen(ToQColor(OrbitCyan), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
    // Undoes the antialiasing hint, pen and brush set here.
    painter.restore();
}

}  // namespace stern
