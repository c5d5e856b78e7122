#include "desktop/BuiltInStyles.h"

#include <QApplication>
#include <QStyle>

#include "desktop/AquaLightSlateStyle.h"
#include "desktop/ErrorReport.h"

namespace stern {

QStyle* CreateBuiltInStyle(const QString& name) {
    if (name == QLatin1String(StyleName)) return new AquaLightSlateStyle;
    return nullptr;
}

bool ActivateStyle(const QString& name) {
    QStyle* style = CreateBuiltInStyle(name);
    if (style == nullptr) {
        ShowErrorMessage(nullptr, QStringLiteral("Stil '%1' nicht gefunden").arg(name));
        return false;
    }
    QApplication::setStyle(style);  // the application takes ownership
    // The designed colours of each control are set on the control itself;
    // everything else takes the style's palette.
    QApplication::setPalette(style->standardPalette());
    return true;
}

}  // namespace stern
