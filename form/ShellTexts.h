#pragma once
// The texts that the front-ends show around the window: the error box, the
// page after "Ende" and the messages of a failed start. German source texts,
// shown through the user's catalogue like every other.

#include "orbit/Translatable.h"

namespace stern::texts {

// The error box: its title and its one button.
inline constexpr const char* ErrorBoxTitle = N_("Stern S2");
inline constexpr const char* ErrorBoxButton = N_("OK");
// A failure that is none of the program's checks.
inline constexpr const char* UnknownError = N_("Unbekannter Fehler");
// The desktop's built-in style is missing; %1 is its name.
inline constexpr const char* StyleNotFound = N_("Stil '%1' nicht gefunden");

// The page after "Ende".
inline constexpr const char* EndHeading = N_("Stern S2 ist beendet.");
inline constexpr const char* EndText =
    N_("Sie können diesen Tab jetzt schließen. Neu laden startet das Programm von vorn.");

}  // namespace stern::texts
