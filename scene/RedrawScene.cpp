#include "scene/RedrawScene.h"

#include "orbit/Constants.h"
#include "orbit/ProjectOrbitPoint.h"
#include "scene/DrawMarker.h"
#include "scene/DrawOrbitalPlane.h"
#include "scene/OrbitPolyline.h"
#include "scene/RefreshBackground.h"

namespace stern {

namespace {

// The rows at the top that `picture` covers across the whole raster. The
// observed orbit is drawn over the blank picture; leaving out the blank rows
// it covers gives the same pixels with half the copying.
std::int32_t FullWidthRowsOf(const PictureView& picture, const OffscreenImage& image) {
    return picture.Width >= image.Width() ? picture.Height : 0;
}

}  // namespace

void RedrawScene(SceneContext& scene, OrbitPolylinePoints* drawnLine) {
    DrawScene(scene, drawnLine);
    scene.Image.CopyTo(scene.Area);
}

void DrawScene(SceneContext& scene, OrbitPolylinePoints* drawnLine) {
    OrbitState& state = scene.State;
    OffscreenImage& image = scene.Image;

    ReadParameters(scene);
    RefreshBackground(scene);

    SetPixelOrigin(state);
    image.Pen.Width = 1;

    const DisplaySwitches switches = scene.Controls.ReadSwitches();
    if (switches.ShowModel) {
        image.Draw(scene.Pictures.Blank, switches.ShowObserved
                                             ? FullWidthRowsOf(scene.Pictures.ObservedOrbit, image)
                                             : 0);
    }
    if (switches.ShowObserved) image.Draw(scene.Pictures.ObservedOrbit);

    // The sines and cosines of the three angles, once for all points.
    const OrbitProjection projection = MakeOrbitProjection(state);
    const double a = state.SemiMajorAxis;

    // Line of apsides, from the apastron to the periastron.
    const PixelPoint apastron = PixelOf(projection, state, -a, 0.0);
    image.MoveTo(apastron.X, apastron.Y);
    const PixelPoint periastron = PixelOf(projection, state, a, 0.0);
    image.LineTo(periastron.X, periastron.Y);

    const PixelPoint centre = PixelOf(projection, state, 0.0, 0.0);
    state.CentreX = centre.X;
    state.CentreY = centre.Y;

    // Black first, so that the black hole's red wins where the two overlap.
    DrawMarker(image, state.CentreX, state.CentreY, Black);
    DrawMarker(image, FocusX, FocusY, Red);

    DrawOrbitalPlane(image, state, projection);

    // The pen is at the centre: the first segment runs to the periastron at
    // t = 0, over the line of apsides.
    if (drawnLine == nullptr) {
        ForEachOrbitVertex(projection, state,
                           [&image](PixelPoint vertex) { image.LineTo(vertex.X, vertex.Y); });
    } else {
        std::size_t k = 0;
        ForEachOrbitVertex(projection, state, [&](PixelPoint vertex) {
            image.LineTo(vertex.X, vertex.Y);
            drawnLine->X[k] = vertex.X;
            drawnLine->Y[k] = vertex.Y;
            ++k;
        });
    }
}

}  // namespace stern
