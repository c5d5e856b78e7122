#pragma once
// The values of a tip, one a row, as the value boxes show them: the names
// right-aligned against a column of "=" signs.

#include <QPainter>
#include <span>
#include <string_view>

#include "form/TipText.h"

namespace stern {

// Rows from the baseline 82 down, 26 layout pixels apart, the "=" column 30
// pixels right of `left`. Throws std::runtime_error, naming `what`, when a
// row reaches past `right`.
void DrawTipRows(QPainter& painter, std::span<const TipValue> rows, double left, double right,
                 std::string_view what);

}  // namespace stern
