// The desktop edition's pictures of the scene, for the browser tests to
// compare the page's canvas with: for each case read from standard input,
// "name P1 P2 P3 P4 P5 model observed", the shared logic runs a slider's
// change handler on the native build with the pictures as the desktop
// decodes them, and the raster it last shows is written to DIR/name.rgba
// as R, G, B, A bytes, the canvas's order. A case of the time view,
// "name P1 P2 P3 P4 P5 model observed P T R0 year", opens the view at that
// shape and writes its sky, DIR/name-sky.rgba, and its chart with the
// chart's switch on, DIR/name-chart.rgba.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/BuiltInPictures.h"
#include "form/Form1Logic.h"
#include "form/TimeViewShell.h"

namespace {

using namespace stern;

// R, G, B, A bytes of `image`, the canvas's order, into `out`.
void CanvasBytes(const OffscreenImage& image, std::vector<unsigned char>& out) {
    out.resize(static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) *
               4);
    const Colour* pixel = image.Data();
    for (std::size_t k = 0; k < out.size(); k += 4, ++pixel) {
        out[k] = static_cast<unsigned char>(*pixel >> 16);
        out[k + 1] = static_cast<unsigned char>(*pixel >> 8);
        out[k + 2] = static_cast<unsigned char>(*pixel);
        out[k + 3] = static_cast<unsigned char>(*pixel >> 24);
    }
}

// The controls as plain values; the raster shown last in the first view's
// drawing area, and in each of the time view's, is kept.
class FixedShell final : public FormShell, public TimeViewShell {
  public:
    SliderPositions Positions;
    DisplaySwitches Switches;
    TimingPositions Timing;
    std::int32_t Year = YearRange.Start;
    bool ChartOn = false;
    std::vector<unsigned char> Shown;
    std::vector<unsigned char> ShownSky;
    std::vector<unsigned char> ShownChart;

    std::int32_t SliderPosition(ControlId slider) const override {
        const std::int32_t values[] = {Positions.Eccentricity, Positions.SemiMajorAxis,
                                       Positions.PeriastronAngle, Positions.Inclination,
                                       Positions.NodeAngle};
        for (int k = 0; k < 5; ++k) {
            if (slider == FindControl("ScrollBar" + std::to_string(k + 1))) return values[k];
        }
        if (slider == IdOf("PeriodSlider")) return Timing.Period;
        if (slider == IdOf("PeriastronTimeSlider")) return Timing.PeriastronTime;
        if (slider == IdOf("DistanceSlider")) return Timing.Distance;
        if (slider == IdOf("YearSlider")) return Year;
        return 0;
    }
    bool SetSliderPosition(ControlId, std::int32_t) override { return false; }
    bool IsChecked(ControlId box) const override {
        if (box == IdOf("ChartSwitch")) return ChartOn;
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
    void ShowCopy(const OffscreenImage& image) override { CanvasBytes(image, Shown); }

    void ShowRaster(ControlId area, const OffscreenImage& image) override {
        CanvasBytes(image, area == IdOf("TimeChart") ? ShownChart : ShownSky);
    }
    void RunFrameClock(bool) override {}
    void WaitForRest() override {}
    void Announce(std::string_view) override {}
    void SetValueText(ControlId, std::string_view) override {}
    void SetAccessibleText(ControlId, std::string_view, std::string_view) override {}
};

bool Write(const std::string& file, const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) {
        std::cerr << file << ": nothing was shown\n";
        return false;
    }
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return true;
}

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
    logic.AttachTimeView(shell);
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
        const std::string file = std::string(argv[1]) + "/" + name;
        TimingPositions& t = shell.Timing;
        if (fields >> t.Period >> t.PeriastronTime >> t.Distance >> shell.Year) {
            // The shape as the first view draws it, then the view opened
            // over it; the sky as a step of P draws it, the chart as its
            // switch shows it.
            logic.Run(Handler::ScrollBar1Change);
            logic.Run(Handler::OpenTimeView);
            shell.ShownSky.clear();
            shell.ShownChart.clear();
            logic.Run(Handler::PeriodChange);
            shell.ChartOn = true;
            logic.Run(Handler::ChartSwitchClick);
            shell.ChartOn = false;
            logic.Run(Handler::ChartSwitchClick);
            logic.Run(Handler::BackClick);
            if (!Write(file + "-sky.rgba", shell.ShownSky) ||
                !Write(file + "-chart.rgba", shell.ShownChart))
                return 1;
            continue;
        }
        shell.Shown.clear();
        logic.Run(Handler::ScrollBar1Change);
        if (!Write(file + ".rgba", shell.Shown)) return 1;
    }
    return 0;
}
