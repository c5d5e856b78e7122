/*
 * Keeps the two info-page paragraphs as marked-up source strings wrapped in N_ so that the
 * catalogue can translate them. The two public functions each translate their paragraph through
 * the given catalogue and then strip it to plain text with PlainText, so the picture and its
 * screen-reader description come from one translated string.
 */
#include "form/InfoText.h"

#include <string_view>

namespace stern {

const char* const InfoParagraphHtml =
    N_("Im Zentrum der Milch&shy;straße sitzt ein <b>super&shy;masse&shy;reiches Schwarzes "
       "Loch</b>, das von vielen Sternen auf ganz unter&shy;schied&shy;lichen Bahnen umkreist "
       "wird. Die Bahn des Sterns <b>S2</b> wurde in den letzten zwei Jahr&shy;zehnten mit "
       "<b>hoch&shy;auf&shy;lösenden Infra&shy;rot&shy;auf&shy;nahmen</b> sehr genau "
       "vermessen. Aus diesen Daten ergibt sich ein recht prä&shy;zises Bild der "
       "<b>schein&shy;baren Bewegung</b> des Sterns um das Galak&shy;tische Zentrum, das "
       "rechts zu sehen ist. Die Bahn&shy;ebene ist gegen&shy;über dem Beob&shy;achter um "
       "zwei Achsen ge&shy;kippt, um die <b>Inkli&shy;nation</b> und um den <b>Winkel zur "
       "Knoten&shy;linie</b>, und inner&shy;halb dieser Ebene ist die Ellipse um einen "
       "<b>weiteren Winkel</b> gedreht. Die <b>wahre Gestalt</b> der Ellipse bleibt dem "
       "Beob&shy;achter daher ver&shy;borgen. Mit diesem Programm findest du die <b>drei "
       "Winkel</b>, die <b>große Halbachse</b> und die <b>Exzen&shy;trizi&shy;tät</b> durch "
       "<b>ge&shy;schicktes Probieren</b>: Du passt eine <b>Modell-Ellipse</b> so lange an, "
       "bis sie mit der <b>S2-Ellipse</b> zur Deckung kommt.");

const char* const InfoReadoutHtml =
    N_("Sind beide Ellipsen eingeschaltet, zeigt das Programm unter den Schaltern die "
       "<b>Abweichung von den Messungen</b>: den mittleren Abstand der gemessenen Positionen "
       "von der Modell-Ellipse in Milli&shy;bogen&shy;sekunden (1 mas ist ein Tausendstel "
       "einer Bogen&shy;sekunde). Dazu die <b>Masse des Schwarzen Lochs</b>, die nach dem "
       "dritten kepler&shy;schen Gesetz aus der großen Halbachse, der Entfernung des "
       "Galak&shy;tischen Zentrums und der Umlaufzeit von S2 folgt.");

namespace {

std::string PlainText(std::string_view html) {
    // The paragraphs hold only <b>, </b> and &shy;: drop the tags and the
    // soft hyphens, keep everything else as it is.
    constexpr std::string_view SoftHyphen = "&shy;";
    std::string text;
    text.reserve(html.size());
    // The output never grows, since each input character is either copied once or skipped, so the
    // reserve above is enough. For example, "a<b>c</b>&shy;d" becomes "acd".
    for (std::size_t k = 0; k < html.size();) {
        if (html[k] == '<') {
            const std::size_t end = html.find('>', k);
            // A '<' with no closing '>' drops everything from it to the end.
            k = end == std::string_view::npos ? html.size() : end + 1;
        } else if (html.substr(k, SoftHyphen.size()) == SoftHyphen) {
            k += SoftHyphen.size();
        } else {
            text += html[k++];
        }
    }
    return text;
}

}  // namespace

// The catalogue lookup is done first and the markup is stripped after it, so the translated markup
// is what gets removed.
std::string InfoParagraphText(const Catalogue& texts) {
    return PlainText(texts(InfoParagraphHtml));
}

std::string InfoReadoutText(const Catalogue& texts) { return PlainText(texts(InfoReadoutHtml)); }

}  // namespace stern
