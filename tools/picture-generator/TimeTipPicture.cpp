// The time view's tip: P, T and R0 to a tenth under the request, as the
// first view's tip sets its values. Black on white, the "=" signs in one
// column.

#include <QPainter>
#include <stdexcept>
#include <string>

#include "Fonts.h"
#include "Pictures.h"
#include "TipRows.h"
#include "WhitePicture.h"
#include "form/TimeViewTexts.h"

namespace stern {

QImage MakeTimeTipPicture(int scale, const Catalogue& texts) {
    constexpr int Width = TimeTipWidth, Height = TimeTipHeight;
    QImage image = WhitePicture(Width, Height, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    const std::string what = "the time view's tip in " + std::string(texts.Language);

    // The request in at most two lines, as the first tip has it.
    constexpr double Left = 9.0, Right = Width - 9.0;
    const QFont heading = PictureFont(13);
    painter.setFont(heading);
    const QString request = QString::fromUtf8(texts(time_view_texts::TipRequest));
    const QRectF requestBox(Left, 13.0, Right - Left, 38.0);
    const QRectF needed = painter.boundingRect(requestBox, Qt::TextWordWrap, request);
    if (needed.height() > requestBox.height() || needed.width() > requestBox.width())
        throw std::runtime_error(what + ": the request needs more than two lines");
    painter.drawText(requestBox, Qt::TextWordWrap, request);

    DrawTipRows(painter, TimeViewTipValues(texts), Left, Right, what);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
