/*
 * Turns the readout's lines into spoken sentences, decides when a screen reader hears them, and
 * finds what a shown panel says. ReadoutAnnouncer writes into its own reserved strings and returns
 * a view of announced_ that is empty when there is nothing new; that view lasts until the
 * announcer's next call.
 */
#include "form/Announcements.h"

#include "form/Form1Access.h"
#include "form/TimeViewAccess.h"

namespace stern {

std::string ReadoutAnnouncement(std::string_view readoutText) {
    std::string said;
    WriteReadoutAnnouncement(readoutText, said);
    return said;
}

void WriteReadoutAnnouncement(std::string_view readoutText, std::string& said,
                              int linesPerSentence) {
    // Lines in pairs, a caption ending in ':' and its value, or each line
    // its caption and value.
    said.clear();
    const auto perSentence = static_cast<std::size_t>(linesPerSentence);
    std::size_t line = 0;
    // With `<=`, the last line is read whether or not a newline ends the text. An empty line is
    // skipped, but it still counts toward the pairing.
    for (std::size_t start = 0; start <= readoutText.size(); ++line) {
        std::size_t end = readoutText.find('\n', start);
        if (end == std::string_view::npos) end = readoutText.size();
        const std::string_view text = readoutText.substr(start, end - start);
        start = end + 1;
        if (text.empty()) continue;
        if (!said.empty()) said += ' ';
        said += text;
        if (line % perSentence == perSentence - 1 && text.back() != '.') said += '.';
    }
}

std::string_view ReadoutAnnouncer::Shown(bool shown, std::string_view readoutText) {
    const bool appears = shown && !shown_;
    shown_ = shown;
    if (!appears) return {};
    announced_.clear();  // said again although the words are the same
    return Say(readoutText);
}

std::string_view ReadoutAnnouncer::AtRest(std::string_view readoutText) {
    if (!shown_) return {};
    return Say(readoutText);
}

ReadoutAnnouncer::ReadoutAnnouncer(std::size_t capacity, int linesPerSentence, bool shownAtStart)
    : linesPerSentence_(linesPerSentence), shown_(shownAtStart) {
    said_.reserve(capacity);
    announced_.reserve(capacity);
}

std::string_view ReadoutAnnouncer::Say(std::string_view readoutText) {
    WriteReadoutAnnouncement(readoutText, said_, linesPerSentence_);
    // If the words match the last announcement, a rest without change stays silent.
    if (said_.empty() || said_ == announced_) return {};
    announced_.assign(said_);
    return announced_;
}

std::string PanelAnnouncement(ControlId panel, const Catalogue& texts) {
    const bool timeView = panel.Index >= ControlCount;
    for (const AccessibleText& text :
         timeView ? TimeViewAccessibleTexts(texts) : AccessibleTexts(texts)) {
        const std::optional<ControlId> parent = ParentOf(text.Control);
        if (parent && *parent == panel && Design(text.Control).Kind == ControlKind::Picture)
            return text.Description;
    }
    return {};
}

}  // namespace stern
