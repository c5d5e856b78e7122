#include "ui/StartProgram.h"

#include <string>

#include <QApplication>

#include "ui/BuiltInStyles.h"
#include "ui/Unit1.h"

namespace stern {

int StartProgram(const char* programName) {
    // Whole device pixels per layout pixel, so the raster's one-pixel lines
    // are shown as squares of whole screen pixels. Halves go down: the fixed
    // 1025 x 737 layout at a scale of 1.5 fits a 1920 x 1080 screen at 1,
    // not at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);

    // QApplication keeps referring to argc and argv for its whole life.
    std::string name = programName != nullptr ? programName : "stern-s2";
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);

    ActivateStyle(QString::fromLatin1(StartStyleName));

    TForm1 Form1;
    Form1.showMaximized();
    return QApplication::exec();
}

}  // namespace stern
