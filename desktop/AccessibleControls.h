#pragma once
// What Qt does not tell a screen reader by itself about Form1: the panels
// are groups named by their captions (a QFrame is reported as a window's
// frame, and Orca then ignores every event inside it as coming from an
// inactive window); a slider is a slider whose value is the text its value
// box shows ("0,591", not the position 591) or the value text it was given;
// a value box is text read whole;
// the time view's drawings are pictures; and announcements of words that
// appear without the focus moving.

#include <QObject>
#include <QString>

class QWidget;

namespace stern {

// Installs the interfaces for Form1's panels and sliders and for the
// announcer; Qt asks for them when a screen reader first looks.
void InstallAccessibleControls();

// What a screen reader says as the value of a slider without a value box
// of Form1 ("15,90 Jahre"), in place of its position.
void SetSliderValueText(QWidget* slider, const QString& text);
QString SliderValueText(const QWidget* slider);

// Says words politely, without moving the focus: a notification that a
// screen reader speaks when it shows. Nothing of it is seen on screen.
class Announcer final : public QObject {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);
    void Say(const QString& words);
    const QString& Words() const { return words_; }
    QWidget* Window() const { return window_; }

  private:
    QWidget* window_;
    QString words_;
};

}  // namespace stern
