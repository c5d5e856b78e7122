/*
 * Expands a baked picture's runs into its width × height pixels, and aborts when the runs
 * overshoot or fall short of that count.
 */
#include "web/BakedPictures.h"

#include <cstdlib>

namespace stern {

std::vector<Colour> UnpackPicture(const BakedPicture& picture) {
    const auto size =
        static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
    std::vector<Colour> pixels;
    pixels.reserve(size);
    for (std::uint32_t k = 0; k < picture.RunCount; ++k) {
        const BakedRun& run = picture.Runs[k];
        // Checked against the room still left, which cannot wrap since pixels never exceed size,
        // rather than by adding the count.
        if (run.Count > size - pixels.size()) std::abort();
        pixels.insert(pixels.end(), run.Count, run.Color);
    }
    if (pixels.size() != size) std::abort();
    return pixels;
}

}  // namespace stern
