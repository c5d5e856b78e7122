#pragma once
// The words of the info page: drawn into the info picture by the picture
// generator, and given to screen readers as the picture's description, which
// they cannot read from the pixels. One text for both, so they cannot drift.

#include <string>

#include "form/Catalogue.h"

namespace stern {

inline constexpr const char* InfoTitle = N_("Anpassung der S2-Ellipse");

// The paragraph as rich text: key phrases in bold (<b>), soft hyphens
// (&shy;) in the long words so that the justified lines stay even. No other
// markup or entity, in any language.
extern const char* const InfoParagraphHtml;

// The paragraph after it, in the same markup: what the readout under the
// switches shows and where its numbers come from.
extern const char* const InfoReadoutHtml;

// The paragraphs in the language of `texts` as plain text, without markup and
// soft hyphens.
std::string InfoParagraphText(const Catalogue& texts = SourceCatalogue());
std::string InfoReadoutText(const Catalogue& texts = SourceCatalogue());

}  // namespace stern
