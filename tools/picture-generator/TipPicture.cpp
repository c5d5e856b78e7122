// The tip: the four solution values as the value boxes show them, under a
// two-line request. Black on white, the "=" signs in one column.

#include <QFontMetricsF>
#include <QPainter>

#include "Fonts.h"
#include "Pictures.h"
#include "form/TipText.h"

namespace stern {

QImage MakeTipPicture(int scale, const Catalogue& texts) {
    // Drawn in layout pixels; `scale` pixels per layout pixel.
    QImage image(159 * scale, 174 * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);

    constexpr double Left = 9.0;
    const QFont heading = PictureFont(13);
    painter.setFont(heading);
    painter.drawText(QPointF(Left, 26.0), QString::fromUtf8(texts(TipRequestLines[0])));
    painter.drawText(QPointF(Left, 45.0), QString::fromUtf8(texts(TipRequestLines[1])));

    const QFont values = PictureFont(17);
    painter.setFont(values);
    const QFontMetricsF metrics(values);
    // The names right-aligned against the "=" column, one step indented.
    const double equalsX = Left + 30.0;
    const auto tips = TipValues(texts);
    for (std::size_t k = 0; k < tips.size(); ++k) {
        const double baseline = 82.0 + 26.0 * static_cast<double>(k);
        const QString name = QString::fromStdString(tips[k].Name);
        painter.drawText(QPointF(equalsX - 6.0 - metrics.horizontalAdvance(name), baseline), name);
        painter.drawText(QPointF(equalsX, baseline),
                         QStringLiteral("= ") + QString::fromStdString(tips[k].Value));
    }
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
