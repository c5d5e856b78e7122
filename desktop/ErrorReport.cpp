#include "desktop/ErrorReport.h"

#include <QMessageBox>

namespace stern {

QString MessageBoxTitle() { return QStringLiteral("Stern S2"); }

void ShowErrorMessage(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, MessageBoxTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

}  // namespace stern
