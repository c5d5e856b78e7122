#pragma once
// Form1's layout fitted to the window's client area by the shared rule
// (form/LayoutFit.h): the whole window is drawn at the fitted scale, as a
// screen of that many device pixels per layout pixel would draw it, and the
// layout is centred in it; the user's zoom keys and Ctrl with the wheel
// magnify it further, and the view then follows the focused control. Only
// measures and applies: the scale, the steps and the moves are the rule's.

#include <QObject>
#include <QPoint>

class QScreen;
class QWidget;

namespace stern {

class TForm1;

class WindowFit : public QObject {
    Q_OBJECT
  public:
    explicit WindowFit(TForm1& form);
    // Gives the screens back their own scale.
    ~WindowFit() override;

    // Fits the layout again to the window as it is now: after a resize, a
    // change of screen or of the zoom.
    void Refit();

    // The user's magnification, percent of the fitted size.
    int ZoomPercent() const { return zoom_; }
    // Where the layout's top-left corner lies in the window, layout pixels
    // at the layout's scale.
    QPoint LayoutOrigin() const { return origin_; }
    // The device pixels per layout pixel the layout is drawn at.
    double Scale() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Zoom(int percent);
    // Moves the layout so that `focus` (the focused widget, or none) shows.
    void PanTo(const QWidget* focus);
    void PlaceLayout(QPoint origin, bool moved);
    // Below one device pixel per layout pixel the widgets themselves shrink:
    // their places, fonts and texts at `scale` logical pixels per layout
    // pixel.
    void ScaleWidgets(double scale);
    void SetScreenScale(QScreen* screen, double wanted);
    bool InForm(const QObject* object) const;

    TForm1& form_;
    int zoom_;
    int wheelPending_ = 0;
    QPoint origin_;
    bool fitting_ = false;
    double widgetScale_ = 1.0;
};

}  // namespace stern
