#pragma once
// The program's own look: Fusion's shapes in light slate and aqua colours.

#include <QHash>
#include <QPalette>
#include <QProxyStyle>

#include "form/SlateStyle.h"

namespace stern {

// Panels, labels, value boxes and check boxes keep the colours designed for
// them (set on each control); this style gives the buttons and sliders their
// slate faces and marks the keyboard focus on sliders, which Fusion leaves
// unmarked.
class AquaLightSlateStyle : public QProxyStyle {
    Q_OBJECT
  public:
    AquaLightSlateStyle();

    QPalette standardPalette() const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

  private:
    // The palette a slider is drawn with: its own, with the style's track and
    // thumb colours. Made once for each palette a slider has, because Fusion
    // keys the pictures it caches by the palette's identity: a new palette
    // at every paint would add new pictures to Qt's pixmap cache at every
    // slider step, and Qt 6.4 keeps the key of each evicted picture.
    const QPalette& SliderPalette(const QPalette& own) const;
    mutable QHash<qint64, QPalette> sliderPalettes_;
};

}  // namespace stern
