/*
 * Draws the measured orbit of S2 as a sky plot in arcseconds on the right half of a page.
 * DrawSkyPlot fixes one PlotFrame whose edges and scale turn sky offsets into page pixels, and
 * whose FromScene turns the drawing-area pixels used by DrawMeasuredOrbit and by overlays into the
 * same page pixels. The data, the black hole and any overlay are drawn clipped to the frame. The
 * legend, the axes and the credit are drawn after the clip is lifted, so they may reach outside
 * the frame.
 */
#include "SkyPlot.h"

#include <cmath>

#include "Fonts.h"
#include "MeasuredOrbitPlot.h"
#include "orbit/Constants.h"

namespace stern {
namespace {

const QColor Ink{30, 30, 30};

// The plot's frame and scale: right ascension grows to the left (East), as
// on the sky, and both axes have the same scale.
struct PlotFrame {
    double Left = 0.0, Top = 0.0;
    double RaLeft = 0.0, RaRight = 0.0;  // arcseconds at the left and right edge
    double DecTop = 0.0, DecBottom = 0.0;
    double Scale = 0.0;  // pixels per arcsecond

    // Right ascension falls from left to right, so ra == RaLeft lands on Left. With the frame set
    // in DrawSkyPlot, ra 0 gives 548 + 0.06 × 2454.5 ≈ 695.3.
    double X(double ra) const { return Left + (RaLeft - ra) * Scale; }
    // Declination falls downwards, so dec == DecTop lands on Top, and dec 0 gives 24 + 0.20 ×
    // 2454.5 ≈ 514.9.
    double Y(double dec) const { return Top + (DecTop - dec) * Scale; }
    double Right() const { return X(RaRight); }
    double Bottom() const { return Y(DecBottom); }
    QRectF Rect() const { return QRectF(QPointF(Left, Top), QPointF(Right(), Bottom())); }

    // From drawing-area pixels, where the black hole is (542, 493), to the plot.
    QTransform FromScene() const {
        const double scenePerArcsec = ScenePixelsPerMas() * 1000.0;
        // m is page pixels per scene pixel. The translation puts the scene's focus at the plot's
        // zero offset, so the black hole sits at (X(0), Y(0)).
        const double m = Scale / scenePerArcsec;
        return QTransform(m, 0.0, 0.0, m, X(0.0) - FocusX * m, Y(0.0) - FocusY * m);
    }
};

QString TickLabel(double value) {
    // A true minus sign; "0.00" never gets one.
    const QString text = QString::number(std::fabs(value), 'f', 2);
    // The small tolerance keeps a value that is only a rounding residue from getting a minus sign.
    // For example, -0.05 gives "−0.05" with a true minus sign.
    return value < -1e-9 ? QStringLiteral("\u2212") + text : text;
}

void DrawAxes(QPainter& painter, const PlotFrame& f) {
    painter.setPen(QPen(Ink, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f.Rect());
    painter.setFont(PictureFont(12));
    const QFontMetricsF metrics(painter.font());

    // Ticks every 0.01", labelled every 0.05", on all four sides, inwards.
    for (int k = -10; k <= 25; ++k) {
        const double v = k / 100.0;
        // In C++, a negative k such as -5 also gives 0 here, so majors fall every 0.05" on both
        // sides of zero.
        const bool major = k % 5 == 0;
        const double len = major ? 6.0 : 3.0;
        // RaLeft is the larger bound, because the axis grows to the left.
        if (v <= f.RaLeft + 1e-9 && v >= f.RaRight - 1e-9) {
            const double x = f.X(v);
            painter.drawLine(QPointF(x, f.Bottom()), QPointF(x, f.Bottom() - len));
            painter.drawLine(QPointF(x, f.Top), QPointF(x, f.Top + len));
            if (major)
                painter.drawText(QRectF(x - 30.0, f.Bottom() + 4.0, 60.0, 16.0),
                                 Qt::AlignHCenter | Qt::AlignTop, TickLabel(v));
        }
        if (v <= f.DecTop + 1e-9 && v >= f.DecBottom - 1e-9) {
            const double y = f.Y(v);
            painter.drawLine(QPointF(f.Left, y), QPointF(f.Left + len, y));
            painter.drawLine(QPointF(f.Right(), y), QPointF(f.Right() - len, y));
            if (major)
                painter.drawText(QRectF(f.Left - 64.0, y - 8.0, 60.0, 16.0),
                                 Qt::AlignRight | Qt::AlignVCenter, TickLabel(v));
        }
    }

    const QString title = QStringLiteral("Offset (arcseconds)");
    painter.setFont(PictureFont(13));
    painter.drawText(QRectF(f.Left, f.Bottom() + 24.0, f.Rect().width(), 18.0),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    painter.save();
    // After the -90° turn, local x points up the page and local y points right. The bottom-aligned
    // text therefore ends at x = Left − 50 and reads from bottom to top, centred on the frame's
    // height.
    painter.translate(f.Left - 50.0, f.Rect().center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-150.0, -18.0, 300.0, 18.0), Qt::AlignHCenter | Qt::AlignBottom, title);
    painter.restore();
}

void DrawLegend(QPainter& painter, const PlotFrame& f) {
    const QRectF box(f.Left + 12.0, f.Top + 12.0, 112.0, 66.0);
    painter.setPen(QPen(QColor(150, 150, 150), 1.0));
    painter.setBrush(Qt::white);
    // Drawing half a pixel inside the box puts the 1-pixel outline on whole pixels, within the
    // box.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(PictureFont(12));
    int row = 0;
    for (MeasurementSeries s :
         {MeasurementSeries::NttGemini, MeasurementSeries::Vlt, MeasurementSeries::Keck}) {
        // The rows are 19 pixels apart from 14 below the top. The third row's text ends at 14 + 38
        // + 9 = 61, inside the 66-pixel box.
        const double y = box.top() + 14.0 + 19.0 * row++;
        DrawSeriesMarker(painter, s, QPointF(box.left() + 14.0, y));
        painter.setPen(Ink);
        painter.drawText(QRectF(box.left() + 26.0, y - 9.0, 90.0, 18.0), Qt::AlignVCenter,
                         QString::fromLatin1(SeriesLegend(s)));
    }
}

void DrawBlackHole(QPainter& painter, const PlotFrame& f) {
    const QPointF centre(f.X(0.0), f.Y(0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 4.5, 4.5);
    painter.setPen(Ink);
    painter.setFont(PictureFont(12));
    painter.drawText(centre + QPointF(7.0, -7.0), QStringLiteral("Black hole"));
}

}  // namespace

void DrawSkyPlot(QPainter& painter, std::span<const AstrometricPoint> points,
                 const PlotOverlay& overlay) {
    // The measurements reach -0.072" in right ascension and -0.011" in
    // declination with their errors, so the axes run a little past the
    // labelled 0.05 ... -0.05 and 0.00 ... 0.20.
    PlotFrame frame;
    frame.Left = 548.0;
    frame.Top = 24.0;
    frame.RaLeft = 0.06;
    frame.RaRight = -0.08;
    frame.DecTop = 0.20;
    frame.DecBottom = -0.02;
    // This is 540 / 0.22 ≈ 2454.5 pixels per arcsecond. The frame is 540 pixels tall (24 to 564)
    // and 0.14 × 2454.5 ≈ 343.6 wide, so its right edge is at about 891.6.
    frame.Scale = 540.0 / (frame.DecTop - frame.DecBottom);

    painter.save();
    // The clip holds only until restore, so the orbit curve and any overlay lines stop at the
    // frame.
    painter.setClipRect(frame.Rect());
    DrawMeasuredOrbit(painter, frame.FromScene(), points);
    DrawBlackHole(painter, frame);
    // An empty std::function is skipped.
    if (overlay) overlay(painter, frame.FromScene());
    painter.restore();
    // The legend is drawn after the data, so its white box hides any points beneath it.
    DrawLegend(painter, frame);
    DrawAxes(painter, frame);

    // The credit, read from bottom to top along the right edge.
    painter.save();
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(PictureFont(10));
    // This is about 913.6 on the 920-pixel page, just right of the frame.
    painter.translate(frame.Right() + 22.0, frame.Rect().center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-300.0, -12.0, 600.0, 14.0), Qt::AlignCenter,
                     QStringLiteral("Data: Gillessen et al. 2009, ApJ 707, L114 "
                                    "(NTT, Gemini, VLT; Keck: Ghez et al. 2008, ApJ 689, 1044)"));
    painter.restore();
}

}  // namespace stern
