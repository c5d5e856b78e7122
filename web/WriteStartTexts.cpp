// Writes the texts of a failed start as a JSON object for the page, which
// shows them before (or without) the module: make-page.py puts the output
// into the page as SternStartTexts. Under "texts" one object per catalogue,
// by its primary language subtag ("de", "en"), German first; beside them
// what ChooseCatalogue makes of the browser's languages where none has a
// catalogue ("withoutCatalogue") and where none is named at all
// ("withoutLanguage"), and the subtags that name no language. glue.js takes
// the first catalogue of the browser's languages, or one of the two. Run
// under node at build time.

#include <cstdio>
#include <string>
#include <string_view>

#include "form/Catalogue.h"
#include "form/ChooseLanguage.h"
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
    std::string byLanguage = "{";
    for (const stern::Catalogue& catalogue : stern::Catalogues()) {
        std::string one = "{";
        for (const auto& [key, text] : texts)
            one += (one.size() > 1 ? ",\n  " : "\n  ") + Json(key) + ": " + Json(catalogue(text));
        one += "\n}";
        byLanguage +=
            (byLanguage.size() > 1 ? ",\n" : "\n") + Json(catalogue.Language) + ": " + one;
    }
    byLanguage += "\n}";
    // A named language without a catalogue: no language has the subtag "zz".
    const std::string unknown[] = {"zz"};
    if (stern::FindCatalogue("zz") != nullptr) {
        std::fprintf(stderr, "write-start-texts: \"zz\" has a catalogue\n");
        return 1;
    }
    std::string none = "[";
    for (const std::string_view word : stern::NoLanguageSubtags)
        none += (none.size() > 1 ? ", " : "") + Json(word);
    none += "]";
    const std::string json =
        "{\n\"texts\": " + byLanguage +
        ",\n\"withoutCatalogue\": " + Json(stern::ChooseCatalogue(unknown).Language) +
        ",\n\"withoutLanguage\": " + Json(stern::ChooseCatalogue({}).Language) +
        ",\n\"noLanguage\": " + none + "\n}\n";
    return stern::web::WriteWholeFile(argv[1], json) ? 0 : 1;
}
