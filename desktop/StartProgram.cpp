#include "desktop/StartProgram.h"

#include <QApplication>
#include <string>

#include "desktop/BuiltInStyles.h"
#include "desktop/Unit1.h"

namespace stern {

bool ProgramRoundsScreenScale() {
    for (const char* setting :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        if (!qEnvironmentVariableIsEmpty(setting)) return false;
    }
    return true;
}

int StartProgram(const char* programName, const StartWatch& watch) {
    // A scale the user's desktop sets is the user's choice, and the drawing
    // fills its place at any scale. Left to itself, the program takes the
    // platform's scale with halves going down: the fixed 1025 x 737 layout
    // at a scale of 1.5 does not fit a 1920 x 1080 screen, at 1 it does.
    if (ProgramRoundsScreenScale()) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    }

    // QApplication keeps referring to argc and argv for its whole life.
    std::string name = programName != nullptr ? programName : "stern-s2";
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    QApplication application(argc, argv);

    ActivateStyle(QString::fromLatin1(StyleName));
    if (watch.BeforeWindow) watch.BeforeWindow();

    TForm1 Form1;
    Form1.showMaximized();
    return watch.RunLoop ? watch.RunLoop(Form1) : QApplication::exec();
}

}  // namespace stern
