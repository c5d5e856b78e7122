#pragma once
// The marked texts of the catalogue checks' fixtures.

#define N_(text) text

inline const char* const First = N_("Eins");
inline const char* const Second = N_("Zwei");
