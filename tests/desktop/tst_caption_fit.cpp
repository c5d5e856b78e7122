// Every caption fits its control in every language, measured with the
// program's fonts: a fitted text (the labels, the readout) may be condensed
// no more than the German texts are now, a button's or check
// box's caption is not condensed and must fit as it is, and the blanks that
// a label leaves for a Greek letter still hold it.

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QTest>
#include <algorithm>

#include "desktop/DesignedControls.h"
#include "form/Form1Layout.h"
#include "form/TextFit.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList Lines(const std::vector<std::string>& texts) {
    QStringList lines;
    for (const std::string& text : texts) lines << QString::fromStdString(text);
    return lines;
}

qreal Widest(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    qreal widest = 0.0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a control has for its text: a label's or value box's as the
// program fits it, a button's without its frame, a check box's without its
// indicator.
int TextWidth(ControlId id) {
    const ControlDesign& design = Design(id);
    switch (design.Kind) {
        case ControlKind::Button:
            return design.Place.Width - 2 * 4;
        case ControlKind::CheckBox:
            return design.Place.Width -
                   QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                   QApplication::style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        default:
            return TextRoom(id);
    }
}

// How far the program condenses the control's texts to fit: 1 where they
// fit as they are.
qreal Condensation(ControlId id, const Catalogue& texts) {
    const QStringList lines = Lines(TextsToFit(id, texts));
    const qreal natural = Widest(DesignedFont(EffectiveFont(id)), lines);
    return natural > 0.0 ? std::min<qreal>(1.0, TextWidth(id) / natural) : 1.0;
}

// The captions and the readout's lines; the value boxes show numbers, the
// same in every language.
bool HasWords(ControlId id) {
    return Design(id).Fit == TextFit::Caption || Design(id).Fit == TextFit::ReadoutLines;
}

// The strongest condensation of any German text.
qreal GermanCondensation() {
    qreal strongest = 1.0;
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        if (HasWords(id)) strongest = std::min(strongest, Condensation(id, SourceCatalogue()));
    }
    return strongest;
}

}  // namespace

class CaptionFit : public QObject {
    Q_OBJECT

  private slots:
    void fittedTextsAreCondensedNoMoreThanTheGerman() {
        const qreal bound = GermanCondensation();
        QVERIFY(bound < 1.0);  // some German text is condensed; the bound means something
        for (const Catalogue& texts : Catalogues()) {
            for (std::size_t k = 0; k < ControlCount; ++k) {
                const ControlId id{static_cast<std::uint8_t>(k)};
                if (!HasWords(id)) continue;
                const qreal condensation = Condensation(id, texts);
                QVERIFY2(condensation >= bound,
                         qPrintable(QStringLiteral(
                                        "%1 in %2: condensed to %3, the German texts to %4 at most")
                                        .arg(FromUtf8(Design(id).Name), FromUtf8(texts.Language))
                                        .arg(condensation)
                                        .arg(bound)));
            }
        }
    }

    void buttonAndCheckBoxCaptionsFitAsTheyAre() {
        for (const Catalogue& texts : Catalogues()) {
            for (std::size_t k = 0; k < ControlCount; ++k) {
                const ControlId id{static_cast<std::uint8_t>(k)};
                const ControlKind kind = Design(id).Kind;
                if (kind != ControlKind::Button && kind != ControlKind::CheckBox) continue;
                const qreal natural =
                    Widest(DesignedFont(EffectiveFont(id)), {FromUtf8(CaptionOf(id, texts))});
                QVERIFY2(natural <= TextWidth(id),
                         qPrintable(
                             QStringLiteral("%1 in %2: \"%3\" is %4 pixels wide, the button has %5")
                                 .arg(FromUtf8(Design(id).Name), FromUtf8(texts.Language),
                                      FromUtf8(CaptionOf(id, texts)))
                                 .arg(natural)
                                 .arg(TextWidth(id))));
            }
        }
    }

    // The Greek letters are labels of their own, over a run of blanks in the
    // caption beside them; the words must end before the letter and go on
    // after it, with the font as the program fits it.
    void greekLettersStayInTheirGaps_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        QTest::newRow("omega") << "Label3"
                               << "Label9";
        QTest::newRow("i") << "Label4"
                           << "Label8";
        QTest::newRow("Omega") << "Label5"
                               << "Label7";
    }
    void greekLettersStayInTheirGaps() {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        const ControlId captionId = *FindControl(caption.toStdString());
        const Bounds place = Design(captionId).Place;
        const Bounds letterPlace = Design(*FindControl(letter.toStdString())).Place;
        for (const Catalogue& texts : Catalogues()) {
            const QStringList lines = Lines(TextsToFit(captionId, texts));
            const QFont font =
                FitFontToWidth(DesignedFont(EffectiveFont(captionId)), lines, place.Width);
            const QFontMetricsF metrics(font);
            const QString& line = lines.first();  // the letter is on the first line
            const qsizetype gap = line.indexOf(QStringLiteral("   "));
            QVERIFY2(gap > 0, qPrintable(line));
            qsizetype resumes = gap;
            while (resumes < line.size() && line[resumes] == QLatin1Char(' ')) ++resumes;
            const qreal wordsEnd = place.Left + metrics.horizontalAdvance(line.left(gap));
            const qreal wordsResume = place.Left + metrics.horizontalAdvance(line.left(resumes));
            const QString where = QStringLiteral("%1 in %2").arg(line, FromUtf8(texts.Language));
            QVERIFY2(wordsEnd <= letterPlace.Left, qPrintable(where));
            QVERIFY2(wordsResume >= letterPlace.Left + letterPlace.Width, qPrintable(where));
        }
    }
};

int main(int argc, char** argv) { return test::RunWindowTests<CaptionFit>(argc, argv, {}); }

#include "tst_caption_fit.moc"
