#include "desktop/ErrorReport.h"

#include <QMessageBox>
#include <QPushButton>

#include "form/ShellTexts.h"

namespace stern {

QString MessageBoxTitle(const Catalogue& texts) {
    return QString::fromUtf8(texts(texts::ErrorBoxTitle));
}

void ShowErrorMessage(QWidget* parent, const QString& message, const Catalogue& texts) {
    QMessageBox box(QMessageBox::Critical, MessageBoxTitle(texts), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    // Qt's own word for the button would follow Qt's translations, which
    // the program does not ship.
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(texts(texts::ErrorBoxButton)));
    box.exec();
}

}  // namespace stern
