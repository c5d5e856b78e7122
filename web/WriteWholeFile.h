#pragma once
// The last step of the programs that write the page's files at build time:
// the whole text into one file, or a message on why it could not be written.

#include <cstdio>
#include <string_view>

namespace stern::web {

inline bool WriteWholeFile(const char* path, std::string_view text) {
    std::FILE* file = std::fopen(path, "wb");
    const bool written = file != nullptr &&
                         std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fclose(file) == 0;
    if (!written) std::fprintf(stderr, "cannot write %s\n", path);
    return written;
}

}  // namespace stern::web
