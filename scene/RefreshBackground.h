#pragma once
// The bare background when the model is switched off.

#include "scene/SceneContext.h"

namespace stern {

// With the model off, draws the chosen picture (blank, or the observed orbit)
// over the raster without clearing it first and shows the raster. With the
// model on it does nothing: the redraw draws the backgrounds itself.
void RefreshBackground(SceneContext& scene);

}  // namespace stern
