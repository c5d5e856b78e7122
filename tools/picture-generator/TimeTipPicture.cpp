// The time view's tip: P, T and R0 to a tenth under the request, as the
// first view's tip sets its values. Black on white, the "=" signs in one
// column.

#include <QFontMetricsF>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "Fonts.h"
#include "Pictures.h"
#include "form/TimeViewTexts.h"

namespace stern {

QImage MakeTimeTipPicture(int scale, const Catalogue& texts) {
    constexpr int Width = TimeTipWidth, Height = TimeTipHeight;
    QImage image(Width * scale, Height * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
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

    const QFont values = PictureFont(17);
    painter.setFont(values);
    const QFontMetricsF metrics(values);
    // The names right-aligned against the "=" column, which leaves room for "R₀".
    const double equalsX = Left + 30.0;
    const auto tips = TimeViewTipValues(texts);
    for (std::size_t k = 0; k < tips.size(); ++k) {
        const double baseline = 82.0 + 26.0 * static_cast<double>(k);
        const QString name = QString::fromStdString(tips[k].Name);
        const QString value = QStringLiteral("= ") + QString::fromStdString(tips[k].Value);
        if (equalsX + metrics.horizontalAdvance(value) > Right)
            throw std::runtime_error(what + ": \"" + tips[k].Value + "\" is wider than the tip");
        painter.drawText(QPointF(equalsX - 6.0 - metrics.horizontalAdvance(name), baseline), name);
        painter.drawText(QPointF(equalsX, baseline), value);
    }
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

}  // namespace stern
