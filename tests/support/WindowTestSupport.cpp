/*
 * Implements the shared window-test helpers. FrozenControls copies the form's slider and switch
 * values once, so RedrawAlone can run RedrawScene on them into an image the test owns, while value
 * texts and copies are dropped. OpenForm1 builds the form, sizes it to the layout extent and waits
 * for activation. MoveSliders writes through the real scroll bars so that their change handlers
 * run. MessageBoxCatcher polls the top-level widgets on a timer, recording and closing any visible
 * message box, and Shown and RowsEqual compare drawn pixels.
 */
#include "support/WindowTestSupport.h"

#include <QScrollBar>

#include "desktop/BuiltInStyles.h"
#include "desktop/PaintBox.h"
#include "desktop/StartProgram.h"
#include "form/LayoutFit.h"
#include "scene/RedrawScene.h"

namespace stern::test {

namespace {

// The window's sliders and switches, frozen, as a redraw of the core reads
// them; value texts and copies go nowhere.
class FrozenControls : public SceneControls, public DrawingArea {
  public:
    // Both values are copied at construction, so later slider moves on the form do not change what
    // a redraw through this object reads.
    explicit FrozenControls(const TForm1& form)
        : sliders_(form.Logic().ReadSliders()), switches_(form.Logic().ReadSwitches()) {}
    SliderPositions ReadSliders() const override { return sliders_; }
    DisplaySwitches ReadSwitches() const override { return switches_; }
    // A fixed comma, whatever locale the test program runs under.
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts&) override {}
    void ShowCopy(const OffscreenImage&) override {}

  private:
    SliderPositions sliders_;
    DisplaySwitches switches_;
};

}  // namespace

void UseProgramStyle() { ActivateStyle(QString::fromLatin1(StyleName)); }

std::unique_ptr<TForm1> CreateForm1() { return std::make_unique<TForm1>(); }

bool Activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

std::unique_ptr<TForm1> OpenForm1() {
    auto form = CreateForm1();
    // A window of exactly the layout's size shows it unscaled: the tests of
    // the controls and the drawing see the layout's own pixels.
    form->resize(Form1Extent().Width, Form1Extent().Height);
    form->show();
    // Returns null instead of a form when activation times out, so callers must check the result
    // before using it.
    if (!Activate(*form)) return nullptr;
    return form;
}

void MoveSliders(const TForm1& form, const SliderPositions& positions) {
    widgets::Slider(form, "ScrollBar1")->setValue(positions.Eccentricity);
    widgets::Slider(form, "ScrollBar2")->setValue(positions.SemiMajorAxis);
    widgets::Slider(form, "ScrollBar3")->setValue(positions.PeriastronAngle);
    widgets::Slider(form, "ScrollBar4")->setValue(positions.Inclination);
    widgets::Slider(form, "ScrollBar5")->setValue(positions.NodeAngle);
}

OffscreenImage RedrawAlone(const TForm1& form) {
    FrozenControls controls(form);
    OrbitState orbit;
    OffscreenImage image;
    // The one FrozenControls object serves both as the scene's control source and as its drawing
    // area. The orbit and the image are locals, so the returned raster belongs to the caller.
    SceneContext scene{orbit, image, form.Logic().Pictures(), controls, controls};
    RedrawScene(scene);
    return image;
}

MessageBoxCatcher::MessageBoxCatcher() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::CloseOpenBoxes);
    // Polls every 10 ms. A box opened with exec is still caught, because the timer also fires
    // inside the box's own event loop.
    timer_.start(10);
}

void MessageBoxCatcher::CloseOpenBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Boxes that are already hidden are skipped, so a box closed on an earlier tick is not
        // recorded a second time.
        if (box == nullptr || !box->isVisible()) continue;
        Texts << box->text();
        Icons << box->icon();
        // done ends the box's exec loop with the Ok result, so the code that opened it carries on
        // as if the user had pressed Ok.
        box->done(QMessageBox::Ok);
    }
}

QRgb Shown(const TForm1& form, int x, int y) {
    return widgets::PaintBox(form)->ShownImage().pixel(x, y);
}

bool RowsEqual(const QImage& a, const QImage& b, int first, int last) {
    for (int y = first; y < last; ++y) {
        // Only columns up to the narrower width are compared. If first >= last, no pixel is read
        // at all and only the widths decide the result.
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return a.width() == b.width();
}

}  // namespace stern::test
