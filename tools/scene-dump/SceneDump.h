#pragma once
// Everything a redraw decides, as text: the value texts, the pixel anchors,
// the outline of the orbital plane, the line of apsides and every vertex of
// the orbit polyline. Two builds that print the same text draw the same
// pixels, since the raster operations on these integers are exact.

#include <cstdint>
#include <string>
#include <vector>

#include "orbit/OrbitTiming.h"
#include "readout/TimeViewScene.h"
#include "scene/SceneContext.h"

namespace stern::dump {

// One case: five slider positions and the two switches.
struct SceneSet {
    SliderPositions Positions;
    DisplaySwitches Switches;
};

// One case of the time view: a shape, the switches, the three timing sliders
// and the year control's position.
struct TimeViewSet {
    SliderPositions Positions;
    DisplaySwitches Switches;
    TimingPositions Timing;
    std::int32_t Year = YearRange.Start;
};

// A scene with stand-in controls over a blank and a patterned picture. The
// raster is kept from set to set, as in the program, where a scene with the
// model switched off is drawn over the last one.
class DumpScene : public SceneControls, public DrawingArea {
  public:
    DumpScene();

    // Redraws `set` and writes its lines into `out` (replacing its content);
    // with `withRaster`, also a hash of the whole raster.
    void Dump(int index, const SceneSet& set, bool withRaster, std::string& out);
    // Redraws the time view of `set` and writes its lines into `out`: the
    // readout's texts, the dated pixels, the year marks,
    // the chart's curve and a hash of each raster.
    void DumpTimeView(int index, const TimeViewSet& set, std::string& out);

    SliderPositions ReadSliders() const override { return set_.Positions; }
    DisplaySwitches ReadSwitches() const override { return set_.Switches; }
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts& texts) override { texts_ = texts; }
    void ShowCopy(const OffscreenImage&) override { ++copies_; }

  private:
    SceneSet set_;
    ValueTexts texts_;
    int copies_ = 0;
    std::vector<Colour> blank_;
    std::vector<Colour> observed_;
    ScenePictures pictures_;
    OrbitState state_;
    OffscreenImage image_;
    TimeViewScene timeView_;
    OffscreenImage chart_{velocity_chart::Width, velocity_chart::Height};
    YearMarks marks_;
    VelocityCurve curve_;
    std::string readoutText_;
};

// Appends " value" in decimal.
void Append(std::string& out, std::int64_t value);
void AppendPoint(std::string& out, PixelPoint point);
// Appends "raster HASH" and a line end for the pixels of `image`.
void AppendRasterHash(std::string& out, const OffscreenImage& image);

// 64-bit FNV-1a of a text.
std::uint64_t HashOf(const std::string& text, std::uint64_t hash = 14695981039346656037u);

}  // namespace stern::dump
