#include "form/TimeViewTexts.h"

namespace stern {

namespace texts_ = time_view_texts;

namespace {

// The separator of the language's numbers, as the first view's tip has it.
std::string_view SeparatorOf(const Catalogue& texts) { return texts(TipDecimalSeparator); }

std::string Hundredths(std::int32_t position, const Catalogue& texts) {
    std::string text;
    AppendHundredths(text, position, SeparatorOf(texts));
    return text;
}

}  // namespace

std::string PeriodValueText(std::int32_t position, const Catalogue& texts) {
    return Hundredths(position, texts) + ' ' + std::string(texts(texts_::Years));
}

std::string PeriastronValueText(std::int32_t position, const Catalogue& texts) {
    return Hundredths(position, texts);
}

std::string DistanceValueText(std::int32_t position, const Catalogue& texts) {
    return Hundredths(position, texts) + ' ' + std::string(texts(texts_::Kiloparsecs));
}

std::string DateText(std::int32_t yearPosition, const Catalogue& texts) {
    return texts.Format(texts_::DateIs, Hundredths(yearPosition, texts));
}

std::string ChartDescriptionText(int within, const Catalogue& texts) {
    return texts.Format(texts_::ChartDescription, std::to_string(within));
}

std::array<TipValue, 3> TimeViewTipValues(const Catalogue& texts) {
    // The tip's values to a tenth, as a student reads them off; their
    // hundredths are zero.
    static_assert(TimingTipPositions.Period % 10 == 0 &&
                  TimingTipPositions.PeriastronTime % 10 == 0 &&
                  TimingTipPositions.Distance % 10 == 0);
    auto tenths = [&](std::int32_t hundredths) {
        std::string text = Hundredths(hundredths, texts);
        text.pop_back();
        return text;
    };
    return {{{"P", tenths(TimingTipPositions.Period) + ' ' + std::string(texts(texts_::Years))},
             {"T", tenths(TimingTipPositions.PeriastronTime)},
             {"R\u2080", tenths(TimingTipPositions.Distance) + " kpc"}}};
}

std::string TimeViewTipText(const Catalogue& texts) {
    std::string text(texts(texts_::TipRequest));
    const char* separator = " ";
    for (const TipValue& value : TimeViewTipValues(texts)) {
        text += separator + value.Name + " = " + value.Value;
        separator = ", ";
    }
    return text;
}

}  // namespace stern
