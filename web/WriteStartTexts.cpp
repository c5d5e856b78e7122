// Writes the texts of a failed start as a JSON object for the page, which
// shows them before (or without) the module: make-page.py puts the output
// into the page as SternStartTexts. Run under node at build time.

#include <cstdio>
#include <string>

#include "form/PageText.h"

namespace {

std::string Json(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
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
    for (const auto& [key, text] : texts)
        json += (json.size() > 1 ? ",\n" : "\n") + Json(key) + ": " + Json(text);
    json += "\n}\n";
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(json.data(), 1, json.size(), file) != json.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
