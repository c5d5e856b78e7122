#pragma once
// What the drawing routines work on: the model state, the raster, the two
// background pictures, and the controls they read and write.

#include <string>

#include "orbit/OrbitState.h"
#include "scene/OffscreenImage.h"
#include "scene/Picture.h"

namespace stern {

// The two check boxes, read afresh whenever a routine needs them.
struct DisplaySwitches {
    bool ShowModel = true;      // "Modell-Ellipse"
    bool ShowObserved = false;  // "S2-Ellipse"
};

struct ScenePictures {
    PictureView Blank;          // 800 x 594, all white
    PictureView ObservedOrbit;  // 800 x 570, the measured orbit of S2
};

// The window's side: the sliders, the check boxes and the value boxes.
class SceneControls {
  public:
    virtual ~SceneControls() = default;
    virtual SliderPositions ReadSliders() const = 0;
    virtual DisplaySwitches ReadSwitches() const = 0;
    // The user's decimal separator at this moment.
    virtual std::string DecimalSeparator() const = 0;
    virtual void ShowValueTexts(const ValueTexts& texts) = 0;
};

struct SceneContext {
    OrbitState& State;
    OffscreenImage& Image;
    const ScenePictures& Pictures;
    SceneControls& Controls;
    DrawingArea& Area;
};

// Reads the sliders, rewrites the elements of the state and writes the five
// value texts into the value boxes.
void ReadParameters(SceneContext& scene);

}  // namespace stern
