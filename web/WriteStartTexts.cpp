// Writes the texts of a failed start as a JSON object for the page, which
// shows them before (or without) the module: make-page.py puts the output
// into the page as SternStartTexts. One object per catalogue, by its
// primary language subtag ("de", "en"), German first; glue.js chooses among
// them as ChooseCatalogue does. Run under node at build time.

#include <cstdio>
#include <string>
#include <string_view>

#include "form/Catalogue.h"
#include "form/PageText.h"
#include "web/WriteWholeFile.h"

namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (auto c = text.begin(); c != text.end(); ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += *c;  // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-start-texts OUTPUT.json\n");
        return 2;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"heading", stern::StartFailureHeading},
        {"noWebAssembly", stern::StartFailureNoWebAssembly},
        {"compile", stern::StartFailureCompile},
        {"instantiate", stern::StartFailureInstantiate},
        {"start", stern::StartFailureStart},
        {"detailPrefix", stern::StartFailureDetailPrefix},
    };
    std::string json = "{";
    for (const stern::Catalogue& catalogue : stern::Catalogues()) {
        std::string one = "{";
        for (const auto& [key, text] : texts)
            one += (one.size() > 1 ? ",\n  " : "\n  ") + Json(key) + ": " + Json(catalogue(text));
        one += "\n}";
        json += (json.size() > 1 ? ",\n" : "\n") + Json(catalogue.Language) + ": " + one;
    }
    json += "\n}\n";
    return stern::web::WriteWholeFile(argv[1], json) ? 0 : 1;
}
