/*
 * Looks up texts in a catalogue's sorted entries by binary search, falling back to the text itself
 * when there is no exact match, and builds formatted texts on that lookup. The source catalogue is
 * the first one Catalogues() lists, and FindCatalogue searches them all by language.
 */
#include "form/Catalogue.h"

#include <algorithm>

namespace stern {

std::string_view Catalogue::operator()(std::string_view source) const {
    // lower_bound needs Entries sorted by Source with string_view's byte order; an entry out of
    // order may be missed.
    const auto found = std::lower_bound(
        Entries.begin(), Entries.end(), source,
        [](const CatalogueEntry& entry, std::string_view text) { return entry.Source < text; });
    // lower_bound gives the first entry not less than source, so only an equal Source counts;
    // otherwise the source comes back.
    return found != Entries.end() && found->Source == source ? found->Translation : source;
}

std::string Catalogue::Format(std::string_view pattern, std::string_view value) const {
    std::string text((*this)(pattern));
    // Only the first "%1" is replaced; a pattern without one comes back translated, without the
    // value.
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

const Catalogue& SourceCatalogue() { return Catalogues().front(); }

const Catalogue* FindCatalogue(std::string_view language) {
    for (const Catalogue& catalogue : Catalogues()) {
        if (catalogue.Language == language) return &catalogue;
    }
    return nullptr;
}

std::string PictureFolder(const Catalogue& texts) {
    // The German catalogue gives "", a catalogue with Language "en" gives "en/".
    return texts.Language == SourceCatalogue().Language ? std::string()
                                                        : std::string(texts.Language) + '/';
}

}  // namespace stern
