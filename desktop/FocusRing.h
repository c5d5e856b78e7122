#pragma once
// The keyboard focus's ring (form/SlateStyle.h): a frame laid just outside
// the focused control's edge, in the control's parent and above its
// neighbours, so that none of them covers it. It shows from a key pressed
// on a control to the next click, as Fusion's own focus marks do, and
// follows the focused control as it moves or hides.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <span>

namespace stern {

class FocusRing : public QObject {
    Q_OBJECT
  public:
    // Follows the focus among `controls`, the window's focusable ones.
    FocusRing(QWidget& window, std::span<QWidget* const> controls);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();

    // Made when first shown, as a child of a panel, never of the window,
    // whose own children are the layout's; the panel it is in deletes it.
    QPointer<QWidget> frame_;
    QWidget* target_ = nullptr;
    bool byKeyboard_ = false;
};

}  // namespace stern
