#pragma once
// A colour as CSS writes it (#RRGGBB), for the page's elements and for the
// files the build writes for it: its style sheet and its manifest.

#include <cstdio>
#include <string>

#include "scene/Colour.h"

namespace stern::web {

inline std::string CssColour(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

}  // namespace stern::web
