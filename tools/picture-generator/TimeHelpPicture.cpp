// The time view's help page: its words on the left, and on the right the
// measured orbit with what the view draws over it at the tip's values: a
// line from each measurement to the model's S2 at its date, and a mark a
// year.

#include <QPainter>
#include <QStringList>

#include "MeasuredOrbitPlot.h"
#include "Pictures.h"
#include "SkyPlot.h"
#include "TextPage.h"
#include "WhitePicture.h"
#include "assets/SolutionOrbit.h"
#include "form/TimeViewTexts.h"
#include "orbit/Constants.h"
#include "orbit/DatedPosition.h"
#include "scene/TimingOverlay.h"

namespace stern {
namespace {

QColor ToQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

// The model's S2 at `year` in drawing-area pixels, unrounded, as the view's
// overlay places it before rounding.
QPointF DatedScenePoint(const OrbitProjection& projection, const OrbitState& state,
                        const OrbitTiming& timing, double year) {
    const SkyPoint sky = DatedSkyPoint(projection, state, AnomalyAt(state, timing, year).Trig);
    const double c = projection.FocalDistance;
    return {FocusX + static_cast<double>(PixelsPerUnit) * (sky.X - c),
            FocusY + static_cast<double>(PixelsPerUnit) * sky.Y};
}

void DrawTimingExample(QPainter& painter, const QTransform& sceneToPlot,
                       std::span<const AstrometricPoint> points) {
    const OrbitState state = SolutionOrbitState();
    const OrbitProjection projection = MakeOrbitProjection(state);
    const OrbitTiming timing = ComputeTiming(TimingTipPositions);
    painter.setPen(QPen(ToQColor(timing_overlay::DatedLine), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const AstrometricPoint& p : points) {
        const ScenePoint measured = SkyOffsetToScene(p.RaMas, p.DecMas);
        painter.drawLine(sceneToPlot.map(QPointF(measured.X, measured.Y)),
                         sceneToPlot.map(DatedScenePoint(projection, state, timing, p.Epoch)));
    }
    // Ringed in white, so that they stand apart from the markers under them.
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(ToQColor(timing_overlay::YearMark));
    for (int k = 0; k < timing.PeriodYears; ++k) {
        const double year = timing.PeriastronYear + k;
        painter.drawEllipse(sceneToPlot.map(DatedScenePoint(projection, state, timing, year)), 4.0,
                            4.0);
    }
}

// The paragraphs after the title, each as a <p> element, with the text's
// characters escaped.
QString BodyHtml(const QStringList& paragraphs) {
    QString html;
    for (const QString& paragraph : paragraphs)
        html += ParagraphStart() + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

}  // namespace

QImage MakeTimeHelpPicture(std::span<const AstrometricPoint> points, int scale,
                           const Catalogue& texts) {
    QImage image = WhitePicture(920, 650, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The first paragraph is the title.
    QStringList paragraphs = QString::fromUtf8(texts(time_view_texts::HelpPage))
                                 .split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    const QString title = paragraphs.takeFirst();
    DrawTextColumn(painter, title, BodyHtml(paragraphs), "help text of the time view",
                   texts.Language, WidestTextColumn, Qt::AlignLeft);
    DrawSkyPlot(painter, points, [&](QPainter& plot, const QTransform& sceneToPlot) {
        DrawTimingExample(plot, sceneToPlot, points);
    });
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
