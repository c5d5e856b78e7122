#pragma once
// N_ marks a German source text that the user sees or hears. The
// catalogues in po/ translate every marked text, and the build fails while
// one is missing or left over (tools/catalogue). The mark itself changes
// nothing: the German text stays the key, and Catalogue turns it into the
// user's language where it is shown.

namespace stern {

consteval const char* N_(const char* source) { return source; }

}  // namespace stern
