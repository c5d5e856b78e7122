#pragma once
// The column of words on the left of the info page and the help page: a
// bold title over a rule, then justified paragraphs.

#include <QPainter>
#include <QString>
#include <string_view>

namespace stern {

// The column's width on the info page; a page may take up to the plot's
// tick labels.
inline constexpr double TextColumnWidth = 404.0, WidestTextColumn = 440.0;

// Draws `title` and the paragraphs of `bodyHtml` (each a <p> element) in the
// page's text column of `width` layout pixels, justified or, for a text
// without soft hyphens, ranged left. Throws std::runtime_error, naming `what` and
// `language`, when the paragraphs run past the page's bottom margin.
void DrawTextColumn(QPainter& painter, const QString& title, const QString& bodyHtml,
                    std::string_view what, std::string_view language,
                    double width = TextColumnWidth, Qt::Alignment alignment = Qt::AlignJustify);

// A paragraph's opening tag, in the column's line height and ink.
QString ParagraphStart();

}  // namespace stern
