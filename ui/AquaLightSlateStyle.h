#pragma once
// The program's own look: Fusion's shapes in light slate and aqua colours.

#include <QProxyStyle>

namespace stern {

// Panels, labels, value boxes and check boxes keep the colours designed for
// them (set on each control); this style gives the buttons and sliders their
// slate faces and marks the keyboard focus on sliders, which Fusion leaves
// unmarked.
class AquaLightSlateStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr const char* Name = "Aqua Light Slate";

    AquaLightSlateStyle();

    QPalette standardPalette() const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace stern
