#pragma once
// A picture control: shows one built-in picture at its own size.

#include <QImage>
#include <QWidget>

#include "form/DecodedPicture.h"

namespace stern {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The picture's pixels as the window logic keeps them.
DecodedPicture Decode(const QImage& picture);

}  // namespace stern
