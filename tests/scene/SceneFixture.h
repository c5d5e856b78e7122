#pragma once
// A scene with stand-in controls and drawing area, and small pictures.

#include <cstddef>
#include <ostream>
#include <vector>

#include "orbit/ProjectOrbitPoint.h"
#include "scene/SceneContext.h"

namespace stern {

// Failure messages show a pixel as (x, y), not as its bytes.
inline void PrintTo(const PixelPoint& p, std::ostream* out) {
    *out << '(' << p.X << ", " << p.Y << ')';
}

}  // namespace stern

namespace stern::testing {

inline constexpr Colour Sentinel = 0xFF123456u;  // never drawn by the program
inline constexpr Colour Cyan = 0xFF00FFFFu;

// Sliders, switches and value boxes as plain fields; the drawing area keeps
// the pixels of the last copy and counts the copies.
class FakeWindow : public SceneControls, public DrawingArea {
  public:
    SliderPositions Sliders;
    DisplaySwitches Switches;
    std::string Separator = ",";
    ValueTexts Texts;
    std::vector<Colour> Shown;
    int Copies = 0;

    SliderPositions ReadSliders() const override { return Sliders; }
    DisplaySwitches ReadSwitches() const override { return Switches; }
    std::string DecimalSeparator() const override { return Separator; }
    void ShowValueTexts(const ValueTexts& texts) override { Texts = texts; }
    void ShowCopy(const OffscreenImage& image) override {
        Shown.assign(image.Data(),
                     image.Data() + static_cast<std::ptrdiff_t>(image.Width()) * image.Height());
        ++Copies;
    }
};

// A picture of one colour.
struct SolidPicture {
    std::vector<Colour> Pixels;
    PictureView View;
    SolidPicture(std::int32_t width, std::int32_t height, Colour colour)
        : Pixels(static_cast<std::size_t>(width * height), colour),
          View{Pixels.data(), width, height, width} {}
};

// The scene at its start state, over a white blank picture and an
// "observed orbit" picture of one recognisable colour.
struct SceneFixture {
    OrbitState State;
    OffscreenImage Image{800, 594, Sentinel};
    SolidPicture Blank{800, 594, White};
    SolidPicture Observed{800, 570, Cyan};
    ScenePictures Pictures{Blank.View, Observed.View};
    FakeWindow Window;
    SceneContext Context{State, Image, Pictures, Window, Window};

    Colour ShownPixel(std::int32_t x, std::int32_t y) const {
        return Window.Shown[static_cast<std::size_t>(y * 800 + x)];
    }
};

}  // namespace stern::testing
