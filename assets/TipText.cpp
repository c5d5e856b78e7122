/*
 * Joins the two request lines with spaces, then each name = value pair with commas, ending
 * "Parameterwerte: e = 0,884, ω = 66,3°, i = 133,9°, Ω = 228°".
 */
#include "assets/TipText.h"

#include <QStringList>

namespace stern {

QString TipText() {
    QStringList values;
    for (const TipValue& value : TipValues) {
        values << QString::fromUtf8(value.Name) + QStringLiteral(" = ") +
                      QString::fromUtf8(value.Value);
    }
    return QString::fromUtf8(TipRequestLines[0]) + QLatin1Char(' ') +
           QString::fromUtf8(TipRequestLines[1]) + QLatin1Char(' ') +
           values.join(QStringLiteral(", "));
}

}  // namespace stern
