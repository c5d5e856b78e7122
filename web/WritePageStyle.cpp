// Writes the page's style sheet: a rule that gives every colour and size of
// form/SlateStyle.h, and the layout's backdrop, as a CSS custom property
// (--style-…), followed by web/page.css, which uses them. A property the
// sheet uses that the table lacks, or one of the table's that the sheet
// never uses, stops the build: either would be a colour the page does not
// take from the table. Run under node at build time.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "form/Form1Layout.h"
#include "form/SlateStyle.h"
#include "web/CssColour.h"

namespace {

constexpr std::string_view Prefix = "var(--style-";

// The properties the sheet uses, by name without the prefix.
std::set<std::string, std::less<>> UsedNames(std::string_view sheet) {
    std::set<std::string, std::less<>> names;
    for (std::size_t at = sheet.find(Prefix); at != std::string_view::npos;
         at = sheet.find(Prefix, at + 1)) {
        const std::size_t begin = at + Prefix.size();
        const std::size_t end = sheet.find(')', begin);
        names.emplace(sheet.substr(begin, end - begin));
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write-page-style PAGE.css OUTPUT.css\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string sheet{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const stern::ControlDesign& backdrop = stern::Design(stern::IdOf("Shape1"));
    std::string rule =
        ":root {\n  --style-backdrop: " + stern::web::CssColour(backdrop.Background.value()) +
        ";\n";
    std::set<std::string, std::less<>> defined{"backdrop"};
    for (const auto& [name, value] : stern::slate::Colours) {
        rule += "  --style-" + std::string(name) + ": " + stern::web::CssColour(value) + ";\n";
        defined.emplace(name);
    }
    for (const auto& [name, pixels] : stern::slate::Sizes) {
        rule += "  --style-" + std::string(name) + ": " + std::to_string(pixels) + "px;\n";
        defined.emplace(name);
    }
    rule += "}\n";
    const auto used = UsedNames(sheet);
    bool complete = true;
    for (const std::string& name : used) {
        if (!defined.contains(name)) {
            std::fprintf(stderr, "%s uses --style-%s, which form/SlateStyle.h does not have\n",
                         argv[1], name.c_str());
            complete = false;
        }
    }
    for (const std::string& name : defined) {
        if (!used.contains(name)) {
            std::fprintf(stderr, "%s does not use --style-%s of form/SlateStyle.h\n", argv[1],
                         name.c_str());
            complete = false;
        }
    }
    if (!complete) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << rule << sheet;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
