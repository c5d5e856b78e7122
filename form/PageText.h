#pragma once
// The texts only the web page shows: why it cannot start and the hint to
// turn a narrow device.
// The texts are German sources (N_), shown in the user's language through
// the catalogue.

#include <string>
#include <string_view>

#include "orbit/Translatable.h"

namespace stern {

// Shown instead of the program when the browser cannot run it. The page
// shows them before the module runs, so its build writes them into the page.
inline constexpr const char* StartFailureHeading =
    N_("Stern S2 kann in diesem Browser nicht starten.");
inline constexpr const char* StartFailureNoWebAssembly =
    N_("Dieser Browser führt kein WebAssembly aus, das Stern S2 braucht. Öffnen Sie die Datei "
       "bitte in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari) oder schalten Sie "
       "WebAssembly dort ein.");
inline constexpr const char* StartFailureCompile =
    N_("Der Browser konnte das Programm nicht übersetzen. Vielleicht ist die Datei beschädigt: "
       "Kopieren Sie sie bitte noch einmal.");
inline constexpr const char* StartFailureInstantiate =
    N_("Der Browser konnte das übersetzte Programm nicht laden.");
inline constexpr const char* StartFailureStart =
    N_("Beim Start des Programms ist ein Fehler aufgetreten.");
// Before the browser's own words, which name the cause for the technician.
inline constexpr const char* StartFailureDetailPrefix = N_("Meldung des Browsers: ");

// On a portrait screen that shows the program below half its size.
inline constexpr const char* TurnDeviceHint =
    N_("Drehen Sie das Gerät ins Querformat, dann wird das Programm größer.");
inline constexpr const char* TurnDeviceHintClose =
    N_("Hinweis schließen");  // its close button's name
inline constexpr const char* TurnDeviceHintCloseCaption =
    "\u00D7";  // the button's multiplication sign
inline constexpr const char* TurnDeviceHintName = N_("Hinweis");

}  // namespace stern
