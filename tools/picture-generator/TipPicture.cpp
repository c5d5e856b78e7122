// The tip: the four solution values as the value boxes show them, under a
// two-line request. Black on white, the "=" signs in one column.

#include <QFontMetricsF>
#include <QPainter>

#include "Fonts.h"
#include "Pictures.h"

namespace stern {

QImage MakeTipPicture() {
    QImage image(159, 174, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);

    constexpr double Left = 9.0;
    const QFont heading = PictureFont(13);
    painter.setFont(heading);
    painter.drawText(QPointF(Left, 26.0), QStringLiteral("Wähle die folgenden"));
    painter.drawText(QPointF(Left, 45.0), QStringLiteral("Parameterwerte:"));

    const QFont values = PictureFont(17);
    painter.setFont(values);
    const QFontMetricsF metrics(values);
    const QString names[] = {QStringLiteral("e"), QStringLiteral("ω"), QStringLiteral("i"),
                             QStringLiteral("Ω")};
    const QString numbers[] = {QStringLiteral("0,884"), QStringLiteral("66,3°"),
                               QStringLiteral("133,9°"), QStringLiteral("228°")};
    // The names right-aligned against the "=" column, one step indented.
    const double equalsX = Left + 30.0;
    for (int k = 0; k < 4; ++k) {
        const double baseline = 82.0 + 26.0 * k;
        painter.drawText(QPointF(equalsX - 6.0 - metrics.horizontalAdvance(names[k]), baseline),
                         names[k]);
        painter.drawText(QPointF(equalsX, baseline), QStringLiteral("= ") + numbers[k]);
    }
    return image;
}

}  // namespace stern
