#pragma once
// The measured orbit of S2 plotted on the sky in arcseconds, with axes, a
// legend and the data's credit, as the right half of a page of 920 x 650
// layout pixels.

#include <QPainter>
#include <QTransform>
#include <functional>
#include <span>

#include "readout/Astrometry.h"

namespace stern {

// Draws over the measurements and the black hole, clipped to the plot;
// `sceneToPlot` takes drawing-area pixels to the page's.
using PlotOverlay = std::function<void(QPainter& painter, const QTransform& sceneToPlot)>;

void DrawSkyPlot(QPainter& painter, std::span<const AstrometricPoint> points,
                 const PlotOverlay& overlay = {});

}  // namespace stern
