#include "ui/StartProgram.h"

#include <QApplication>

#include "ui/BuiltInStyles.h"
#include "ui/Unit1.h"

namespace stern {

int StartProgram(const char* programName) {
    // Whole device pixels per layout pixel, so the raster's one-pixel lines
    // are shown as squares of whole screen pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    // QApplication keeps referring to argc and argv for its whole life.
    int argc = 1;
    char name[256] = {};
    for (std::size_t i = 0; i + 1 < sizeof name && programName != nullptr && programName[i] != '\0'; ++i) {
        name[i] = programName[i];
    }
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    ActivateStyle(QString::fromLatin1(StartStyleName));

    TForm1 Form1;
    Form1.showMaximized();
    return QApplication::exec();
}

}  // namespace stern
