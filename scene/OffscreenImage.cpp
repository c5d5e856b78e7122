#include "scene/OffscreenImage.h"

#include <algorithm>
#include <cstring>

#include "scene/RasterLine.h"

namespace stern {

OffscreenImage::OffscreenImage(std::int32_t width, std::int32_t height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Colour OffscreenImage::Pixel(std::int32_t x, std::int32_t y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void OffscreenImage::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = colour;
}

void OffscreenImage::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void OffscreenImage::LineTo(std::int32_t x, std::int32_t y) {
    const Colour colour = Pen.Color;
    const std::size_t width = static_cast<std::size_t>(width_);
    Colour* pixels = pixels_.data();
    ForEachClippedLinePixel(
        penX_, penY_, x, y, width_, height_, [=](std::int32_t px, std::int32_t py) {
            pixels[static_cast<std::size_t>(py) * width + static_cast<std::size_t>(px)] = colour;
        });
    penX_ = x;
    penY_ = y;
}

void OffscreenImage::Draw(const PictureView& picture, std::int32_t firstRow) {
    const std::int32_t rows = std::min(picture.Height, height_);
    const std::int32_t columns = std::min(picture.Width, width_);
    firstRow = std::max(firstRow, 0);
    if (rows <= firstRow || columns <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(columns) * sizeof(Colour);
    const std::size_t rowOffset =
        static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(width_);
    if (columns == width_ && picture.Stride == width_) {
        std::memcpy(pixels_.data() + rowOffset, picture.Row(firstRow),
                    rowBytes * static_cast<std::size_t>(rows - firstRow));
        return;
    }
    for (std::int32_t y = firstRow; y < rows; ++y) {
        std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                    picture.Row(y), rowBytes);
    }
}

}  // namespace stern
