#pragma once
// Which catalogue the program speaks, from the user's interface languages,
// most preferred first: the desktop passes Qt's uiLanguages(), the page the
// browser's navigator.languages without the tags Intl rejects.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "form/Catalogue.h"

namespace stern {

// Words in the place of a language subtag that name no language: the
// locale "POSIX", which Intl takes for a tag.
inline constexpr std::array<std::string_view, 1> NoLanguageSubtags{"posix"};

// The primary language subtag of a BCP 47 tag ("en-GB") or a POSIX locale
// name ("en_GB.UTF-8"), in lower case; empty where the tag names no language
// ("C", "POSIX", "*", "", "1234").
std::string PrimaryLanguage(std::string_view tag);

// The first language of the list that has a catalogue. If none has, English
// when the user named a language at all, since more people read it than any
// other; German when none is named, the program's own language.
const Catalogue& ChooseCatalogue(std::span<const std::string> languages);

}  // namespace stern
