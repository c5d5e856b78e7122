// The info page: the task in words on the left, the measured orbit of S2
// plotted on the sky on the right.

#include <QPainter>

#include "Pictures.h"
#include "SkyPlot.h"
#include "TextPage.h"
#include "WhitePicture.h"
#include "form/InfoText.h"

namespace stern {

QImage MakeInfoPicture(std::span<const AstrometricPoint> points, int scale,
                       const Catalogue& texts) {
    QImage image = WhitePicture(920, 650, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // The task, then what the readout shows, a paragraph of its own.
    DrawTextColumn(painter, QString::fromUtf8(texts(InfoTitle)),
                   ParagraphStart() + QString::fromUtf8(texts(InfoParagraphHtml)) +
                       QStringLiteral("</p>") + ParagraphStart() +
                       QString::fromUtf8(texts(InfoReadoutHtml)) + QStringLiteral("</p>"),
                   "info text", texts.Language);
    DrawSkyPlot(painter, points);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
