#pragma once
// The scene both editions' redraw benchmarks time: the start positions with
// both switches on, over a blank and a solid observed-orbit picture; the
// drawing area keeps a copy of each scene, as the window does.

#include <cstddef>
#include <cstring>
#include <vector>

#include "scene/SceneContext.h"

namespace stern::bench {

class BenchWindow : public SceneControls, public DrawingArea {
  public:
    SliderPositions ReadSliders() const override { return {}; }
    DisplaySwitches ReadSwitches() const override { return {true, true}; }
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts& texts) override { texts_ = texts; }
    void ShowCopy(const OffscreenImage& image) override {
        std::memcpy(shown_.data(), image.Data(), shown_.size() * sizeof(Colour));
    }

  private:
    ValueTexts texts_;
    std::vector<Colour> shown_ = std::vector<Colour>(std::size_t{800} * 594);
};

struct BenchPictures {
    std::vector<Colour> blank = std::vector<Colour>(std::size_t{800} * 594, White);
    std::vector<Colour> observed = std::vector<Colour>(std::size_t{800} * 570, 0xFF00FFFFu);
    ScenePictures views{{blank.data(), 800, 594, 800}, {observed.data(), 800, 570, 800}};
};

// Everything a redraw works on.
struct BenchScene {
    BenchPictures pictures;
    OrbitState state;
    OffscreenImage image;
    BenchWindow window;
    SceneContext context{state, image, pictures.views, window, window};
};

}  // namespace stern::bench
