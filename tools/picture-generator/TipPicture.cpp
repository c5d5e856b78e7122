// The tip: the four solution values as the value boxes show them, under a
// two-line request. Black on white, the "=" signs in one column.

#include <QPainter>
#include <string>

#include "Fonts.h"
#include "Pictures.h"
#include "TipRows.h"
#include "WhitePicture.h"
#include "form/TipText.h"

namespace stern {

QImage MakeTipPicture(int scale, const Catalogue& texts) {
    QImage image = WhitePicture(159, 174, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);

    constexpr double Left = 9.0;
    const QFont heading = PictureFont(13);
    painter.setFont(heading);
    painter.drawText(QPointF(Left, 26.0), QString::fromUtf8(texts(TipRequestLines[0])));
    painter.drawText(QPointF(Left, 45.0), QString::fromUtf8(texts(TipRequestLines[1])));

    DrawTipRows(painter, TipValues(texts), Left, 159.0,
                "the tip in " + std::string(texts.Language));
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
