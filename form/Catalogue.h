#pragma once
// The translations of the program's texts, one catalogue per language,
// compiled in from po/*.po. German is the source language: its catalogue is
// empty and gives every text back as it is.

#include <span>
#include <string>
#include <string_view>

#include "orbit/Translatable.h"

namespace stern {

struct CatalogueEntry {
    std::string_view Source;  // the German text, UTF-8
    std::string_view Translation;
};

struct Catalogue {
    std::string_view Language;                  // the primary language subtag: "de", "en"
    std::span<const CatalogueEntry> Entries{};  // sorted by Source, byte by byte

    // The text in this language. A text that is not marked for translation
    // (a Greek letter, a number) comes back as it is.
    std::string_view operator()(std::string_view source) const;
    // `pattern` translated, with "%1" replaced by `value`.
    std::string Format(std::string_view pattern, std::string_view value) const;
};

// Every catalogue, German first; written by the build from po/.
std::span<const Catalogue> Catalogues();

// The catalogue of the source language, German.
const Catalogue& SourceCatalogue();
// The catalogue for a primary language subtag, or nullptr.
const Catalogue* FindCatalogue(std::string_view language);

// Where the pictures with text of this language are, below the program's
// pictures: "" for German, "en/" for English. The picture generator writes
// them there, the desktop's resources and the page's table use the same.
std::string PictureFolder(const Catalogue& texts);

}  // namespace stern
