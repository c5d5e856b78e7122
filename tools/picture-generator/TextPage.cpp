/*
 * Draws the words column shared by the text pages. The title and rule are drawn at fixed places,
 * then the HTML body is laid out with QTextDocument at the given width and drawn from y = 90,
 * after a check that it ends above the bottom margin.
 */
#include "TextPage.h"

#include <QTextDocument>
#include <QTextOption>
#include <stdexcept>
#include <string>

#include "Fonts.h"

namespace stern {

QString ParagraphStart() {
    return QStringLiteral("<p style=\"line-height: 135%; color: #1e1e1e\">");
}

void DrawTextColumn(QPainter& painter, const QString& title, const QString& bodyHtml,
                    std::string_view what, std::string_view language, double width,
                    Qt::Alignment alignment) {
    const QColor ink{30, 30, 30};
    constexpr double Left = 30.0;
    const double Width = width;
    painter.setPen(ink);
    painter.setFont(PictureFont(21, true));
    painter.drawText(QRectF(Left, 26.0, Width, 32.0), Qt::AlignHCenter | Qt::AlignBottom, title);
    painter.setPen(QPen(ink, 1.0));
    // At y = 70.5, the 1-pixel rule covers exactly one pixel row.
    painter.drawLine(QPointF(Left, 70.5), QPointF(Left + Width, 70.5));

    QTextDocument document;
    document.setDefaultFont(PictureFont(13));
    document.setDocumentMargin(0.0);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setHtml(bodyHtml);
    // The width must be set before size() is read, so the height includes the word wrapping.
    document.setTextWidth(Width);
    // The text ends a margin above the page's bottom, in every language.
    constexpr double Top = 90.0, Bottom = 650.0 - 24.0;
    // Bottom is 626, so a body 540 tall (90 + 540 = 630) throws. The title has been drawn already
    // by then.
    if (Top + document.size().height() > Bottom)
        throw std::runtime_error("the " + std::string(what) + " in " + std::string(language) +
                                 " is longer than its page");
    painter.save();
    painter.translate(Left, Top);
    document.drawContents(&painter);
    painter.restore();
}

}  // namespace stern
