// Writes the web app's manifest, which lets a browser install the served
// page as a program of its own: its name, the folder it lives in (start URL
// and scope relative to the manifest, so that the folder works wherever a
// server puts it), a window without browser chrome, the colours of
// form/SlateStyle.h and the icons the picture generator draws. Run under
// node at build time.

#include <cstdio>
#include <string>
#include <string_view>

#include "form/ShellTexts.h"
#include "form/SlateStyle.h"
#include "web/CssColour.h"
#include "web/WriteWholeFile.h"

namespace {

// The page of the folder, which make-web-app.py writes beside the manifest.
constexpr std::string_view StartPage = "index.html";

struct Icon {
    std::string_view File;  // in assets/, copied beside the manifest
    int Size;
    std::string_view Purpose;
};

// Browsers ask for 192 and 512 pixels; a launcher that cuts icons to its
// own shape takes the maskable one, which keeps the lettering in the middle.
constexpr Icon Icons[]{
    {"stern-s2-192.png", 192, "any"},
    {"stern-s2-512.png", 512, "any"},
    {"stern-s2-maskable-512.png", 512, "maskable"},
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-web-manifest OUTPUT.webmanifest\n");
        return 2;
    }
    // The German source texts: the manifest is in the program's first language.
    const std::string_view name = stern::texts::ErrorBoxTitle;
    std::string json = "{\n";
    json += "  \"name\": " + Quoted(name) + ",\n";
    json += "  \"short_name\": " + Quoted(name) + ",\n";
    json += "  \"lang\": \"de\",\n";
    json += "  \"dir\": \"ltr\",\n";
    json += "  \"id\": " + Quoted(StartPage) + ",\n";
    json += "  \"start_url\": " + Quoted(StartPage) + ",\n";
    json += "  \"scope\": \"./\",\n";
    json += "  \"display\": \"standalone\",\n";
    json +=
        "  \"background_color\": " + Quoted(stern::web::CssColour(stern::slate::Window)) + ",\n";
    json += "  \"theme_color\": " + Quoted(stern::web::CssColour(stern::slate::Highlight)) + ",\n";
    json += "  \"icons\": [";
    for (std::size_t k = 0; k < std::size(Icons); ++k) {
        const Icon& icon = Icons[k];
        const std::string size = std::to_string(icon.Size);
        json += std::string(k == 0 ? "\n" : ",\n") + "    {\"src\": " + Quoted(icon.File) +
                ", \"sizes\": " + Quoted(size + "x" + size) +
                ", \"type\": \"image/png\", \"purpose\": " + Quoted(icon.Purpose) + "}";
    }
    json += "\n  ]\n}\n";
    return stern::web::WriteWholeFile(argv[1], json) ? 0 : 1;
}
