#pragma once
// The built-in visual style the program starts with, by name; each
// front-end gives it its look.

namespace stern {

inline constexpr const char* StyleName = "Aqua Light Slate";

}  // namespace stern
