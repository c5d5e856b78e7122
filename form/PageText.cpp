/*
 * Joins a readout's lines into one string for a screen reader, separated by spaces, with each
 * value line ended by a full stop.
 */
#include "form/PageText.h"

namespace stern {

std::string ReadoutAnnouncement(std::string_view readoutText) {
    // Lines in pairs: a caption ending in ':' and its value.
    std::string said;
    std::size_t line = 0;
    for (std::size_t start = 0; start <= readoutText.size(); ++line) {
        std::size_t end = readoutText.find('\n', start);
        if (end == std::string_view::npos) end = readoutText.size();
        const std::string_view text = readoutText.substr(start, end - start);
        start = end + 1;
        if (text.empty()) continue;
        if (!said.empty()) said += ' ';
        said += text;
        if (line % 2 == 1 && text.back() != '.') said += '.';
    }
    return said;
}

}  // namespace stern
