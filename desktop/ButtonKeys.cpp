/*
 * Installs on a button an event filter, owned by that button, that turns each fresh press of
 * Return or Enter into an animated click and swallows the key; every other event passes on to the
 * button unchanged.
 */
#include "desktop/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace stern {

namespace {

class EnterPresses final : public QObject {
  public:
    explicit EnterPresses(QAbstractButton* button) : QObject(button), button_(button) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Held keys that repeat are passed on, so one press gives exactly one click.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat())
            return false;
        // Shown pressed for a moment, as a press of Space shows it.
        button_->animateClick();
        return true;
    }

  private:
    QAbstractButton* button_;
};

}  // namespace

void PressWithEnter(QWidget* button) {
    auto* pressed = qobject_cast<QAbstractButton*>(button);
    if (pressed != nullptr) pressed->installEventFilter(new EnterPresses(pressed));
}

}  // namespace stern
