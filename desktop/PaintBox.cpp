#include "desktop/PaintBox.h"

#include <QPainter>
#include <cstring>

#include "desktop/CrispImage.h"

namespace stern {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::ShowCopy(const OffscreenImage& image) {
    // The raster's 0xFFRRGGBB pixels are exactly Format_RGB32.
    if (shown_.width() != image.Width() || shown_.height() != image.Height()) {
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
        // From the first copy on, the raster covers every device pixel of
        // the area: the panel beneath need not be painted first, a fill as
        // large as the area itself at every slider step.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    const auto rowBytes = static_cast<std::size_t>(image.Width()) * sizeof(Colour);
    const PictureView source = image.View();
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(shown_.scanLine(y), source.Row(y), rowBytes);
    }
    update();
    emit copyShown();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        crisp_.Paint(painter, QRectF(rect()), shown_);
    }
    emit painted();
}

}  // namespace stern
