/*
 * Builds the time view's spoken and shown texts from the catalogue `texts`: slider values with
 * their units, the date, the chart description and the tip. Every value text passes through
 * WriteTimingValueText, which fills a caller's string. The returning wrappers take the separator
 * from the translation of the tip's separator. A translated pattern's "%1" is replaced by the
 * number; the date and the chart description treat a pattern without it differently.
 */
#include "form/TimeViewTexts.h"

#include <charconv>

namespace stern {

namespace texts_ = time_view_texts;

namespace {

// The separator of the language's numbers, as the first view's tip has it.
std::string_view SeparatorOf(const Catalogue& texts) { return texts(TipDecimalSeparator); }

}  // namespace

void WriteTimingValueText(TimingValueKind kind, std::int32_t position, std::string_view separator,
                          const Catalogue& texts, std::string& out) {
    // Clearing first means only this call's text remains in `out`.
    out.clear();
    if (kind == TimingValueKind::Date) {
        // "%1" in the translated pattern stands for the date.
        const std::string_view pattern = texts(texts_::DateIs);
        // With no "%1", substr(0, npos) copies the whole pattern, the value follows it, and
        // nothing is added after.
        const std::size_t at = pattern.find("%1");
        out += pattern.substr(0, at);
        AppendHundredths(out, position, separator);
        // at + 2 skips the two characters of "%1".
        if (at != std::string_view::npos) out += pattern.substr(at + 2);
        return;
    }
    // Period and Distance get a space and their translated unit; PeriastronTime gets the bare
    // number.
    AppendHundredths(out, position, separator);
    if (kind == TimingValueKind::Period) {
        out += ' ';
        out += texts(texts_::Years);
    } else if (kind == TimingValueKind::Distance) {
        out += ' ';
        out += texts(texts_::Kiloparsecs);
    }
}

namespace {

std::string ValueText(TimingValueKind kind, std::int32_t position, const Catalogue& texts) {
    std::string text;
    // The separator is the catalogue's translation of the tip's separator, so read-out values are
    // written as the tip picture writes them.
    WriteTimingValueText(kind, position, SeparatorOf(texts), texts, text);
    return text;
}

}  // namespace

std::string PeriodValueText(std::int32_t position, const Catalogue& texts) {
    return ValueText(TimingValueKind::Period, position, texts);
}

std::string PeriastronValueText(std::int32_t position, const Catalogue& texts) {
    return ValueText(TimingValueKind::PeriastronTime, position, texts);
}

std::string DistanceValueText(std::int32_t position, const Catalogue& texts) {
    return ValueText(TimingValueKind::Distance, position, texts);
}

std::string DateText(std::int32_t yearPosition, const Catalogue& texts) {
    return ValueText(TimingValueKind::Date, yearPosition, texts);
}

std::string ChartDescriptionText(int within, const Catalogue& texts) {
    std::string text;
    WriteChartDescription(within, texts, text);
    return text;
}

void WriteChartDescription(int within, const Catalogue& texts, std::string& out) {
    // As Catalogue::Format, without its string.
    const std::string_view pattern = texts(texts_::ChartDescription);
    // Twelve characters hold any 32-bit int: up to ten digits and a minus sign.
    std::array<char, 12> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), within).ptr;
    const std::string_view value(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const std::size_t at = pattern.find("%1");
    out.assign(pattern.substr(0, at));
    // Without "%1" the count is dropped and only the pattern's own text stays.
    if (at == std::string_view::npos) return;
    out.append(value);
    out.append(pattern.substr(at + 2));
}

std::array<TipValue, 3> TimeViewTipValues(const Catalogue& texts) {
    // The tip's values to a tenth, as a student reads them off; their
    // hundredths are zero.
    static_assert(TimingTipPositions.Period % 10 == 0 &&
                  TimingTipPositions.PeriastronTime % 10 == 0 &&
                  TimingTipPositions.Distance % 10 == 0);
    auto tenths = [&](std::int32_t hundredths) {
        std::string text;
        AppendHundredths(text, hundredths, SeparatorOf(texts));
        // The static_assert makes the hundredths digit zero, so dropping the last character leaves
        // the tenth: "15,90" becomes "15,9".
        text.pop_back();
        return text;
    };
    // R₀ is "R" followed by U+2080. The distance's unit is the fixed, untranslated "kpc", the
    // period's is the catalogue's word for years, and T has no unit.
    return {{{"P", tenths(TimingTipPositions.Period) + ' ' + std::string(texts(texts_::Years))},
             {"T", tenths(TimingTipPositions.PeriastronTime)},
             {"R\u2080", tenths(TimingTipPositions.Distance) + " kpc"}}};
}

std::string TimeViewTipText(const Catalogue& texts) {
    // The request, a space, then the three pairs as "P = …, T = …, R₀ = …".
    return std::string(texts(texts_::TipRequest)) + ' ' + JoinTipValues(TimeViewTipValues(texts));
}

}  // namespace stern
