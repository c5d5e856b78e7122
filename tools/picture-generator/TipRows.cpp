/*
 * Draws the name-and-value rows shared by both tips. Each value starts at one "=" column and is
 * width-checked against `right`, while each name ends 6 pixels left of that column.
 */
#include "TipRows.h"

#include <QFontMetricsF>
#include <stdexcept>
#include <string>

#include "Fonts.h"

namespace stern {

void DrawTipRows(QPainter& painter, std::span<const TipValue> rows, double left, double right,
                 std::string_view what) {
    const QFont values = PictureFont(17);
    painter.setFont(values);
    const QFontMetricsF metrics(values);
    // The names right-aligned against the "=" column, one step indented.
    const double equalsX = left + 30.0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // For example, row 3 has its baseline at 82 + 78 = 160.
        const double baseline = 82.0 + 26.0 * static_cast<double>(k);
        const QString name = QString::fromStdString(rows[k].Name);
        const QString value = QStringLiteral("= ") + QString::fromStdString(rows[k].Value);
        // Only the value is checked; a long name grows leftwards. With left 9, the "=" column is
        // at 39 and names end at 33.
        if (equalsX + metrics.horizontalAdvance(value) > right)
            throw std::runtime_error(std::string(what) + ": \"" + rows[k].Value +
                                     "\" is wider than the tip");
        painter.drawText(QPointF(equalsX - 6.0 - metrics.horizontalAdvance(name), baseline), name);
        painter.drawText(QPointF(equalsX, baseline), value);
    }
}

}  // namespace stern
