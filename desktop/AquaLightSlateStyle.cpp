#include "desktop/AquaLightSlateStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include "desktop/DesignedControls.h"
#include "form/SlateStyle.h"

namespace stern {

namespace {

// The palette of form/SlateStyle.h; Fusion derives the rest of its shades
// from it.
QPalette SlatePalette() {
    QPalette palette(ToQColor(slate::Button), ToQColor(slate::Window));
    palette.setColor(QPalette::WindowText, ToQColor(slate::WindowText));
    palette.setColor(QPalette::ButtonText, ToQColor(slate::WindowText));
    palette.setColor(QPalette::Text, ToQColor(slate::Text));
    palette.setColor(QPalette::Base, ToQColor(slate::Base));
    palette.setColor(QPalette::AlternateBase, ToQColor(slate::AlternateBase));
    palette.setColor(QPalette::Highlight, ToQColor(slate::Highlight));
    palette.setColor(QPalette::HighlightedText, ToQColor(slate::HighlightedText));
    palette.setColor(QPalette::ToolTipBase, ToQColor(slate::ToolTipBase));
    palette.setColor(QPalette::ToolTipText, ToQColor(slate::ToolTipText));
    palette.setColor(QPalette::Link, ToQColor(slate::Highlight).darker(130));
    palette.setColor(QPalette::PlaceholderText, ToQColor(slate::PlaceholderText));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, ToQColor(slate::DisabledText));
    }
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
        painter->setPen(QPen(ToQColor(slate::Highlight), slate::FrameWidth));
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
