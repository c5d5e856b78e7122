/*
 * Checks Form1's layout: each visible control that is not a shape must lie inside the window, and
 * each caption or readout text must fit its control's room. Misplaced gathers every problem into
 * one text joined by "; ", which is empty when all is well.
 */
#include "WindowFitCheck.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QStringList>

#include "desktop/Form1Widgets.h"
#include "desktop/Unit1.h"
#include "form/TextFit.h"

namespace stern::test {

// The control's rectangle in the form's coordinates.
QRect InWindow(const QWidget& control, const TForm1& form) {
    return {control.mapTo(&form, QPoint(0, 0)), control.size()};
}

QString Misplaced(const TForm1& form) {
    QStringList wrong;
    // The ids run from 1 to WindowControlCount - 1; id 0 is not checked.
    for (std::size_t k = 1; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const QWidget* control = form.Control(id);
        // isVisibleTo asks whether the control would show with the form, so the check works on a
        // form that was never shown.
        if (Design(id).Kind == ControlKind::Shape || !control->isVisibleTo(&form)) continue;
        const QString name = QString::fromLatin1(Design(id).Name.data(), Design(id).Name.size());
        if (!form.rect().contains(InWindow(*control, form)))
            wrong << QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                         .arg(name)
                         .arg(InWindow(*control, form).x())
                         .arg(InWindow(*control, form).y())
                         .arg(control->width())
                         .arg(control->height())
                         .arg(form.width())
                         .arg(form.height());
        // The captions and the readout in the fonts the program gave the
        // control, measured as it fits them.
        if (Design(id).Fit != TextFit::Caption && Design(id).Fit != TextFit::ReadoutLines) continue;
        const QFontMetricsF metrics(control->font());
        // The designed room scales with the control's real width: room 80 in a designed width of
        // 100 gives 120 at 150 pixels; half a pixel over is allowed.
        const double room = TextRoom(id) * double(control->width()) / Design(id).Place.Width;
        for (const std::string& text : TextsToFit(id, form.Texts())) {
            const qreal width = metrics.horizontalAdvance(QString::fromStdString(text));
            if (width > room + 0.5)
                wrong << QStringLiteral("%1: \"%2\" %3 wide in %4")
                             .arg(name, QString::fromStdString(text))
                             .arg(width)
                             .arg(room);
        }
    }
    return wrong.join(QStringLiteral("; "));
}

QRect LayoutInWindow(const TForm1& form) {
    // Starts empty; uniting a rectangle with an empty one gives that rectangle.
    QRect extent;
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4"})
        extent |= InWindow(*widgets::Panel(form, panel), form);
    return extent;
}

}  // namespace stern::test
