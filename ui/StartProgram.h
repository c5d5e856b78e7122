#pragma once
// Start-up of the program: application object, style, window, message loop.

#include "form/StyleName.h"

namespace stern {

// The name of the style the program starts with.
inline constexpr const char* StartStyleName = StyleName;

// Runs the program to its end and returns its exit code. Only the program's
// own name reaches Qt: the program takes no command line, so no option of
// Qt's (-style, -stylesheet, ...) can change its look or make it read a file.
int StartProgram(const char* programName);

}  // namespace stern
