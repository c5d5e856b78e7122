/*
 * Maps sky offsets in mas to scene pixels; subtracting from the focus puts East left and North up.
 */
#include "readout/Astrometry.h"

#include "orbit/Constants.h"

namespace stern {

double ScenePixelsPerMas() {
    return static_cast<double>(PixelsPerUnit / (ArcsecondsPerUnit * 1000.0L));
}

ScenePoint SkyOffsetToScene(double raMas, double decMas) {
    const double scale = ScenePixelsPerMas();
    return {FocusX - scale * raMas, FocusY - scale * decMas};
}

}  // namespace stern
