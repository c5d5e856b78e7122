/*
 * Turns one redraw into lines of text, so that two builds can be compared. DumpScene serves as
 * both the controls and the drawing area. Dump stores the set so that ReadSliders and ReadSwitches
 * return it, and runs RedrawScene, which hands its texts back through ShowValueTexts. Dump then
 * writes the texts, anchors, apsides, plane outline and polyline vertices, and on request an
 * FNV-1a hash of the raster.
 */
#include "SceneDump.h"

#include <charconv>

#include "orbit/CheckErrors.h"
#include "orbit/ComputeParameters.h"
#include "scene/DrawOrbitalPlane.h"
#include "scene/OrbitPolyline.h"
#include "scene/RedrawScene.h"

namespace stern::dump {

namespace {

constexpr std::int32_t Width = OffscreenImage::DefaultWidth;
constexpr std::int32_t Height = OffscreenImage::DefaultHeight;
constexpr std::int32_t ObservedHeight = 570;

// A picture whose every pixel differs from its neighbours, so that a pixel
// drawn or copied to the wrong place changes the raster's hash.
std::vector<Colour> PatternPicture() {
    // The picture is sized to the observed picture's 570 rows.
    std::vector<Colour> pixels(static_cast<std::size_t>(Width * ObservedHeight));
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        // Multiplying by an odd number is one-to-one modulo 2^24. Since k < 800 × 570 = 456000 <
        // 2^24, all pixels get distinct colours, each fully opaque.
        pixels[k] = 0xFF000000u | static_cast<Colour>((k * 2654435761u) & 0x00FFFFFFu);
    }
    return pixels;
}

void AppendTexts(std::string& out, const char* separator, const ValueTexts& texts) {
    // This writes "texts <sep>" followed by five values, each preceded by a space.
    out += "texts ";
    out += separator;
    for (const std::string* text : {&texts.Eccentricity, &texts.SemiMajorAxis,
                                    &texts.PeriastronAngle, &texts.Inclination, &texts.NodeAngle}) {
        out += ' ';
        out += *text;
    }
    out += '\n';
}

}  // namespace

void Append(std::string& out, std::int64_t value) {
    // 24 characters hold any int64, which needs at most 20 including the sign, so to_chars cannot
    // run out of room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += ' ';
    out.append(buffer, result.ptr);
}

void AppendPoint(std::string& out, PixelPoint point) {
    Append(out, point.X);
    Append(out, point.Y);
}

void AppendRasterHash(std::string& out, const OffscreenImage& image) {
    std::uint64_t hash = 14695981039346656037u;
    const Colour* pixels = image.Data();
    const std::int64_t count = std::int64_t{image.Width()} * image.Height();
    for (std::int64_t k = 0; k < count; ++k) {
        // Each step mixes a whole 32-bit Colour rather than a single byte.
        hash ^= pixels[k];
        hash *= 1099511628211u;
    }
    out += "raster";
    // Shifting by one keeps the value within a non-negative int64, which Append takes.
    Append(out, static_cast<std::int64_t>(hash >> 1));
    out += '\n';
}

// Passing an earlier result as `hash` continues that hash over several texts.
std::uint64_t HashOf(const std::string& text, std::uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    return hash;
}

DumpScene::DumpScene()
    : blank_(static_cast<std::size_t>(Width * Height), White),
      observed_(PatternPicture()),
      pictures_{{blank_.data(), Width, Height, Width},
                {observed_.data(), Width, ObservedHeight, Width}} {}

void DumpScene::Dump(int index, const SceneSet& set, bool withRaster, std::string& out) {
    // This must come before RedrawScene, which reads the sliders and switches through ReadSliders
    // and ReadSwitches.
    set_ = set;
    const SliderPositions& p = set.Positions;
    out = "set";
    for (const std::int64_t value :
         {std::int64_t{index}, std::int64_t{p.Eccentricity}, std::int64_t{p.SemiMajorAxis},
          std::int64_t{p.PeriastronAngle}, std::int64_t{p.Inclination}, std::int64_t{p.NodeAngle},
          std::int64_t{set.Switches.ShowModel}, std::int64_t{set.Switches.ShowObserved}}) {
        Append(out, value);
    }
    out += '\n';

    // *this is passed twice, as the controls and as the drawing area.
    SceneContext scene{state_, image_, pictures_, *this, *this};
    try {
        RedrawScene(scene);
    } catch (const CheckError& error) {
        // On a failed check, the output is just the set line and the error. Nothing after it is
        // written, and state_ and image_ keep whatever the redraw left.
        out += "error ";
        out += error.what();
        out += '\n';
        return;
    }
    AppendTexts(out, ",", texts_);
    OrbitState dotState;
    // The first line holds what the redraw showed, with a "," separator. The second recomputes the
    // values with "." into a separate state, so state_ is left as drawn.
    AppendTexts(out, ".", ComputeParameters(p, dotState, "."));

    out += "anchors";
    for (const std::int32_t anchor :
         {state_.OriginX, state_.OriginY, state_.CentreX, state_.CentreY}) {
        Append(out, anchor);
    }
    out += '\n';

    const OrbitProjection projection = MakeOrbitProjection(state_);
    out += "apsides";
    // These are the points at −SemiMajorAxis and +SemiMajorAxis on the first coordinate, printed
    // on the apsides line.
    AppendPoint(out, PixelOf(projection, state_, -state_.SemiMajorAxis, 0.0));
    AppendPoint(out, PixelOf(projection, state_, state_.SemiMajorAxis, 0.0));
    out += '\n';

    const OrbitalPlaneOutline outline = ComputeOrbitalPlaneOutline(state_, projection);
    out += "outline";
    for (const PixelPoint& corner : outline.Corners) AppendPoint(out, corner);
    AppendPoint(out, outline.NodeLineStart);
    AppendPoint(out, outline.NodeLineEnd);
    out += '\n';

    // The numbering restarts at 0 for each set, giving one line "vertex k x y" per point.
    int vertex = 0;
    ForEachOrbitVertex(projection, state_, [&](PixelPoint point) {
        out += "vertex";
        Append(out, vertex++);
        AppendPoint(out, point);
        out += '\n';
    });

    // image_ keeps the pixels of earlier sets, so the hash depends on the order in which sets are
    // dumped.
    if (withRaster) AppendRasterHash(out, image_);
}

}  // namespace stern::dump
