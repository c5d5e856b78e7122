/*
 * Picks the first language with a non-empty separator; otherwise the comma.
 */
#include "form/DecimalSeparatorChoice.h"

namespace stern {

std::string ChooseDecimalSeparator(const std::vector<LanguageSeparator>& languages) {
    for (const LanguageSeparator& language : languages) {
        if (language.Separator && !language.Separator->empty()) return *language.Separator;
    }
    return OwnDecimalSeparator;
}

}  // namespace stern
