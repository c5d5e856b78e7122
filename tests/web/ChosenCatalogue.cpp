// The catalogue the module chooses (ChooseCatalogue) for each language list
// given as an argument, the tags separated by commas ("" is no tag at all):
// one primary language subtag a line, for start-language-test.mjs to hold
// the page's script to.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "form/ChooseLanguage.h"

int main(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        std::vector<std::string> tags;
        const std::string_view list = argv[k];
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            tags.emplace_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        const std::string_view language = stern::ChooseCatalogue(tags).Language;
        std::printf("%.*s\n", static_cast<int>(language.size()), language.data());
    }
    return 0;
}
