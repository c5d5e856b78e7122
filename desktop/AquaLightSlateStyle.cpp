#include "desktop/AquaLightSlateStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace stern {

namespace {

// The aqua of selections and of the focused slider's frame.
const QColor SlateHighlight(56, 151, 196);

// Slate greys with an aqua highlight. The button face is a middle slate, so
// that both the white and the black captions designed for buttons stay
// readable on it.
QPalette SlatePalette() {
    const QColor window(197, 205, 214);
    const QColor windowText(22, 30, 40);
    const QColor button(111, 129, 150);
    const QColor highlight = SlateHighlight;

    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::ButtonText, windowText);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(232, 236, 241));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(250, 250, 240));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, highlight.darker(130));
    palette.setColor(QPalette::PlaceholderText, QColor(110, 118, 128));
    const QColor disabledText(120, 128, 138);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    return palette;
}

}  // namespace

AquaLightSlateStyle::AquaLightSlateStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QString::fromLatin1(StyleName));
}

QPalette AquaLightSlateStyle::standardPalette() const { return SlatePalette(); }

void AquaLightSlateStyle::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const {
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A slider sits on a dark panel whose colour it would inherit; it gets
    // the style's own track and thumb colours instead.
    QStyleOptionSlider slider = *static_cast<const QStyleOptionSlider*>(option);
    slider.palette = SliderPalette(option->palette);
    slider.palette.setCurrentColorGroup(option->palette.currentColorGroup());
    QProxyStyle::drawComplexControl(control, &slider, painter, widget);
    if (slider.state & State_HasFocus) {
        // Keyboard users must see which slider the arrow keys move.
        painter->save();
        painter->setPen(QPen(SlateHighlight, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(slider.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

const QPalette& AquaLightSlateStyle::SliderPalette(const QPalette& own) const {
    const qint64 key = own.cacheKey();
    if (auto found = sliderPalettes_.constFind(key); found != sliderPalettes_.constEnd())
        return *found;
    // The program's sliders have two palettes; more come only from palette
    // changes, whose old palettes are no longer drawn.
    if (sliderPalettes_.size() >= 16) sliderPalettes_.clear();
    QPalette palette = own;
    const QPalette slate = SlatePalette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setBrush(role, slate.brush(role));
    }
    return *sliderPalettes_.insert(key, palette);
}

}  // namespace stern
