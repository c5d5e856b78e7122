/*
 * Reads the sliders, lets ComputeParameters rewrite the state's elements, and shows the value
 * texts it returns.
 */
#include "scene/SceneContext.h"

#include "orbit/ComputeParameters.h"

namespace stern {

void ReadParameters(SceneContext& scene) {
    const ValueTexts texts = ComputeParameters(scene.Controls.ReadSliders(), scene.State,
                                               scene.Controls.DecimalSeparator());
    scene.Controls.ShowValueTexts(texts);
}

}  // namespace stern
