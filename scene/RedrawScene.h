#pragma once
// The whole model scene, rebuilt from the controls and shown.

#include "scene/OrbitPolyline.h"
#include "scene/SceneContext.h"

namespace stern {

// Rebuilds the scene from the current controls: background pictures, line of
// apsides, centre and black-hole markers, orbital-plane outline and the orbit
// polyline, then copies the raster to the drawing area. A failing range or
// overflow check stops it where it fails, before the copy, so the drawing
// area keeps showing the previous scene. Where `drawnLine` is given, the
// vertices of the orbit polyline are kept there, for the readout, which
// measures against the very line drawn.
void RedrawScene(SceneContext& scene, OrbitPolylinePoints* drawnLine = nullptr);

// The same without the copy to the drawing area, for a view that draws more
// over the scene before it shows it.
void DrawScene(SceneContext& scene, OrbitPolylinePoints* drawnLine = nullptr);

}  // namespace stern
