// Every caption fits its control in every language, measured with the
// program's fonts: a fitted text (the labels, the readout) may be condensed
// no more than the German texts are now, a button's or check
// box's caption is not condensed and must fit as it is, and the blanks that
// a label leaves for a Greek letter still hold it.

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QtMath>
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

// Where the painted text ends, in layout pixels from its left edge, on a
// screen of `scale` device pixels per layout pixel: the right edge of its
// rightmost inked device pixel.
qreal InkRight(const QFont& font, const QString& text, qreal scale) {
    const QFontMetricsF metrics(font);
    const QSize size(qCeil((metrics.horizontalAdvance(text) + 2 * font.pixelSize()) * scale),
                     qCeil(metrics.height() * scale));
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) > 64) return (x + 1) / scale;
        }
    }
    return 0.0;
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
    // caption beside them; the words must end before the letter with a
    // visible space, as painted at every scale of the screen, and go on
    // after it, with the font as the program fits it.
    void greekLettersStayInTheirGaps_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        for (const GapForLetter& gap : GapsForLetters) {
            QTest::newRow(Design(gap.Letter).Name.data())
                << FromUtf8(Design(gap.Caption).Name) << FromUtf8(Design(gap.Letter).Name);
        }
    }
    void greekLettersStayInTheirGaps() {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        const ControlId captionId = *FindControl(caption.toStdString());
        const Bounds place = Design(captionId).Place;
        const Bounds letterPlace = Design(*FindControl(letter.toStdString())).Place;
        for (const Catalogue& texts : Catalogues()) {
            const QStringList lines = Lines(TextsToFit(captionId, texts));
            const QString& line = lines.first();  // the letter is on the first line
            const std::string first = line.toStdString();
            const QString words = FromUtf8(WordsBeforeLetter(captionId, first));
            QVERIFY2(!words.isEmpty() && words.size() < line.size(), qPrintable(line));
            const QFont font = FitFontToWidth(DesignedFont(EffectiveFont(captionId)), lines,
                                              place.Width, words, RoomBeforeLetter(captionId));
            const QFontMetricsF metrics(font);
            qsizetype resumes = words.size();
            while (resumes < line.size() && line[resumes] == QLatin1Char(' ')) ++resumes;
            const qreal wordsResume = place.Left + metrics.horizontalAdvance(line.left(resumes));
            const QString where = QStringLiteral("%1 in %2").arg(line, FromUtf8(texts.Language));
            QVERIFY2(wordsResume >= letterPlace.Left + letterPlace.Width, qPrintable(where));
            for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
                const qreal inkEnd = place.Left + InkRight(font, words, scale);
                QVERIFY2(inkEnd <= letterPlace.Left - 1,
                         qPrintable(QStringLiteral("%1 at %2: the words end at %3, the letter "
                                                   "begins at %4")
                                        .arg(where)
                                        .arg(scale)
                                        .arg(inkEnd)
                                        .arg(letterPlace.Left)));
            }
        }
    }
};

int main(int argc, char** argv) { return test::RunWindowTests<CaptionFit>(argc, argv, {}); }

#include "tst_caption_fit.moc"
