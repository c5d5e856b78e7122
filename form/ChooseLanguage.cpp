/*
 * Reduces language tags to lower-case primary subtags and returns the first catalogue that one of
 * them has, or else English or the source catalogue.
 */
#include "form/ChooseLanguage.h"

namespace stern {

std::string PrimaryLanguage(std::string_view tag) {
    // Cuts at the first separator of either form: "en_GB.UTF-8" and "en-GB" both give "en"; a tag
    // without a separator is kept whole.
    const std::size_t end = tag.find_first_of("-_.@");
    const std::string_view primary = tag.substr(0, end);
    // BCP 47: two or three letters, or five to eight for a registered one.
    if (primary.size() < 2 || primary.size() > 8 || primary.size() == 4) return {};
    std::string lower;
    for (const char c : primary) {
        const char letter = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        // Any character that is not a letter, such as '*' or a digit, makes the tag name no
        // language.
        if (letter < 'a' || letter > 'z') return {};
        lower += letter;
    }
    for (const std::string_view word : NoLanguageSubtags) {
        if (lower == word) return {};
    }
    return lower;
}

const Catalogue& ChooseCatalogue(std::span<const std::string> languages) {
    bool named = false;
    for (const std::string& tag : languages) {
        const std::string primary = PrimaryLanguage(tag);
        if (primary.empty()) continue;
        named = true;
        if (const Catalogue* catalogue = FindCatalogue(primary)) return *catalogue;
    }
    // English only if some tag named a language; a list of "C" alone gives German, and so does a
    // missing "en" catalogue.
    const Catalogue* english = named ? FindCatalogue("en") : nullptr;
    return english != nullptr ? *english : SourceCatalogue();
}

}  // namespace stern
