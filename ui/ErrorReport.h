#pragma once
// Error reports in the platform's message box, and the guard that keeps
// every failure of a handler inside that handler.

#include <exception>

#include <QString>

#include "orbit/CheckErrors.h"

class QWidget;

namespace stern {

// The title of every message box of the program.
QString MessageBoxTitle();

// A modal error box with the critical icon and one OK button.
void ShowErrorMessage(QWidget* parent, const QString& message);

// Runs one event handler. A failing range or overflow check (or any other
// exception) ends the handler and is reported in an error box; nothing ever
// leaves the handler into the event loop.
template <class Handler>
void RunReportingErrors(QWidget* parent, Handler&& handler) noexcept {
    try {
        handler();
    } catch (const CheckError& error) {
        ShowErrorMessage(parent, QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        ShowErrorMessage(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorMessage(parent, QStringLiteral("Unbekannter Fehler"));
    }
}

}  // namespace stern
