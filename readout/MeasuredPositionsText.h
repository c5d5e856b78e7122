#pragma once
// The measured positions of S2 as the program carries them.

#include <string_view>

namespace stern {

// The text of assets/s2-astrometry-gillessen2009.txt, compiled in at build
// time: the 96 astrometric epochs of S. Gillessen et al., "The orbit of the
// star S2 around Sgr A* from Very Large Telescope and Keck data", ApJ 707,
// L114 (2009), with the file's full citation in its comment lines.
std::string_view MeasuredPositionsText();

}  // namespace stern
