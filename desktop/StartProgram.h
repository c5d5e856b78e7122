#pragma once
// Start-up of the program: application object, style, window, message loop.

#include <functional>

#include "form/SlateStyle.h"

namespace stern {

class TForm1;

// What a test may watch of start-up; the program itself passes nothing.
struct StartWatch {
    // Runs after the style has been activated, before Form1 is created.
    std::function<void()> BeforeWindow;
    // Runs in place of the message loop once Form1 has been shown; returns
    // the exit code.
    std::function<int(TForm1&)> RunLoop;
};

// Runs the program to its end and returns its exit code. Only the program's
// own name reaches Qt: the program takes no command line, so no option of
// Qt's (-style, -stylesheet, ...) can change its look or make it read a file.
int StartProgram(const char* programName, const StartWatch& watch = {});

// Whether the program's own rounding of the screen's scale applies: only
// when the user has set none of QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS and
// QT_SCALE_FACTOR_ROUNDING_POLICY.
bool ProgramRoundsScreenScale();

}  // namespace stern
