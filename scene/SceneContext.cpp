#include "scene/SceneContext.h"

#include "orbit/ReadParameters.h"

namespace stern {

void ReadParameters(SceneContext& scene) {
    const ValueTexts texts = ReadParameters(scene.Controls.ReadSliders(), scene.State,
                                            scene.Controls.DecimalSeparator());
    scene.Controls.ShowValueTexts(texts);
}

}  // namespace stern
