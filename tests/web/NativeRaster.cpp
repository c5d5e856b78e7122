// The desktop edition's pictures of the scene, for the browser tests to
// compare the page's canvas with: for each case read from standard input,
// "name P1 P2 P3 P4 P5 model observed", the shared logic runs a slider's
// change handler on the native build with the pictures as the desktop
// decodes them, and the raster it last shows is written to DIR/name.rgba
// as R, G, B, A bytes, the canvas's order.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/BuiltInPictures.h"
#include "form/Form1Logic.h"

namespace {

using namespace stern;

// The controls as plain values; the raster shown last is kept.
class FixedShell final : public FormShell {
  public:
    SliderPositions Positions;
    DisplaySwitches Switches;
    std::vector<unsigned char> Shown;

    std::int32_t SliderPosition(ControlId slider) const override {
        const std::int32_t values[] = {Positions.Eccentricity, Positions.SemiMajorAxis,
                                       Positions.PeriastronAngle, Positions.Inclination,
                                       Positions.NodeAngle};
        for (int k = 0; k < 5; ++k) {
            if (slider == FindControl("ScrollBar" + std::to_string(k + 1))) return values[k];
        }
        return 0;
    }
    bool SetSliderPosition(ControlId, std::int32_t) override { return false; }
    bool IsChecked(ControlId box) const override {
        return box == IdOf("CheckBox1") ? Switches.ShowModel : Switches.ShowObserved;
    }
    void SetText(ControlId, std::string_view) override {}
    void SetVisible(ControlId, bool) override {}
    void SetEnabled(ControlId, bool) override {}
    void SetFocus(ControlId) override {}
    std::string DecimalSeparator() const override { return ","; }
    void ProcessPendingMessages() override {}
    void ShowErrorMessage(std::string_view message) override {
        std::cerr << "check failed: " << message << '\n';
    }
    void Close() override {}
    void ShowCopy(const OffscreenImage& image) override {
        Shown.resize(static_cast<std::size_t>(image.Width()) *
                     static_cast<std::size_t>(image.Height()) * 4);
        const Colour* pixel = image.Data();
        for (std::size_t k = 0; k < Shown.size(); k += 4, ++pixel) {
            Shown[k] = static_cast<unsigned char>(*pixel >> 16);
            Shown[k + 1] = static_cast<unsigned char>(*pixel >> 8);
            Shown[k + 2] = static_cast<unsigned char>(*pixel);
            Shown[k + 3] = static_cast<unsigned char>(*pixel >> 24);
        }
    }
};

DecodedPicture Decode(BuiltInPicture which) {
    const QImage image = LoadBuiltInPicture(which);
    DecodedPicture picture{{}, image.width(), image.height()};
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const Colour*>(image.constScanLine(y));
        picture.Pixels.insert(picture.Pixels.end(), row, row + image.width());
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stern-native-raster DIR < cases\n";
        return 2;
    }
    FixedShell shell;
    Form1Logic logic(shell, {Decode(BuiltInPicture::Blank), Decode(BuiltInPicture::ObservedOrbit)});
    logic.FormCreate();
    logic.FormActivate();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string name;
        SliderPositions& p = shell.Positions;
        if (!(fields >> name >> p.Eccentricity >> p.SemiMajorAxis >> p.PeriastronAngle >>
              p.Inclination >> p.NodeAngle >> shell.Switches.ShowModel >>
              shell.Switches.ShowObserved)) {
            continue;
        }
        shell.Shown.clear();
        logic.Run(Handler::ScrollBar1Change);
        if (shell.Shown.empty()) {
            std::cerr << name << ": nothing was shown\n";
            return 1;
        }
        std::ofstream(std::string(argv[1]) + "/" + name + ".rgba", std::ios::binary)
            .write(reinterpret_cast<const char*>(shell.Shown.data()),
                   static_cast<std::streamsize>(shell.Shown.size()));
    }
    return 0;
}
