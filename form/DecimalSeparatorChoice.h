#pragma once
// Which decimal separator the value texts use in a browser: that of the
// first of the user's languages the browser can format numbers in, and the
// program's own German comma when it can format none of them.

#include <optional>
#include <string>
#include <vector>

namespace stern {

// The program's own language's separator.
inline constexpr const char* OwnDecimalSeparator = ",";

// One of the user's languages, in the order of preference: the separator
// the browser formats it with, or none where the browser rejects the tag
// ("C" is not a language tag) or does not have the language.
struct LanguageSeparator {
    std::string Tag;
    std::optional<std::string> Separator;
};

std::string ChooseDecimalSeparator(const std::vector<LanguageSeparator>& languages);

}  // namespace stern
