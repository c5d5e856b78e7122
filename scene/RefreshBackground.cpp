#include "scene/RefreshBackground.h"

namespace stern {

void RefreshBackground(SceneContext& scene) {
    // Two independent tests, each reading the switches afresh.
    DisplaySwitches switches = scene.Controls.ReadSwitches();
    if (!switches.ShowModel && !switches.ShowObserved) {
        scene.Image.Draw(scene.Pictures.Blank);
        scene.Image.CopyTo(scene.Area);
    }
    switches = scene.Controls.ReadSwitches();
    if (!switches.ShowModel && switches.ShowObserved) {
        // The observed orbit is 24 rows shorter than the raster; those rows
        // keep what an earlier scene left there.
        scene.Image.Draw(scene.Pictures.ObservedOrbit);
        scene.Image.CopyTo(scene.Area);
    }
}

}  // namespace stern
