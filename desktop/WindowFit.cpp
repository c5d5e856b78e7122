#include "desktop/WindowFit.h"

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "desktop/DesignedControls.h"
#include "desktop/Unit1.h"
#include "form/LayoutFit.h"

namespace stern {

namespace {

constexpr Bounds Extent = Form1Extent();

// The factor set on each screen, by name: one for the whole process, as
// the screen's scale is.
QHash<QString, double>& ScreenFactors() {
    static QHash<QString, double> factors;
    return factors;
}

// The client area in device pixels, which the window's scale does not
// change.
QSize DeviceSize(const QWindow& window) { return window.handle()->geometry().size(); }

}  // namespace

WindowFit::WindowFit(TForm1& form) : QObject(&form), form_(form), zoom_(UnzoomedPercent) {
    form.installEventFilter(this);
    qApp->installEventFilter(this);
}

WindowFit::~WindowFit() {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (ScreenFactors().remove(screen->name()) > 0)
            QHighDpiScaling::setScreenFactor(screen, 1.0);
    }
}

double WindowFit::Scale() const { return form_.devicePixelRatioF() * widgetScale_; }

bool WindowFit::InForm(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && widget->window() == &form_;
}

void WindowFit::Refit() {
    QWindow* window = form_.windowHandle();
    if (fitting_ || window == nullptr || window->handle() == nullptr) return;
    const QSize device = DeviceSize(*window);
    const LayoutFit fit = FitLayout({double(device.width()), double(device.height())}, Extent.Width,
                                    Extent.Height, zoom_);
    if (!(fit.Scale > 0.0)) return;
    fitting_ = true;
    // Qt's widgets draw children out of place below one device pixel per
    // logical pixel: there the window is drawn at one, and the widgets
    // shrink instead.
    SetScreenScale(window->screen(), std::max(fit.Scale, 1.0));
    const double shrink = fit.Scale / window->devicePixelRatio();
    ScaleWidgets(KeepsFit(shrink, 1.0, Extent.Width, Extent.Height) ? 1.0 : std::min(shrink, 1.0));
    fitting_ = false;
    PanTo(form_.focusWidget());
}

void WindowFit::SetScreenScale(QScreen* screen, double wanted) {
    QWindow* window = form_.windowHandle();
    // The screen's own scale is not known apart from the factors on top of
    // it, which the user's settings may have set too: the second round
    // corrects by the ratio the first one reached.
    for (int round = 0; round < 2; ++round) {
        const double now = window->devicePixelRatio();
        if (KeepsFit(now, wanted, Extent.Width, Extent.Height)) return;
        const double factor = ScreenFactors().value(screen->name(), 1.0) * wanted / now;
        ScreenFactors().insert(screen->name(), factor);
        QHighDpiScaling::setScreenFactor(screen, factor);
        // The widgets learn their size in the new logical pixels from the
        // platform's report of the unchanged client area.
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window, window->handle()->geometry());
    }
}

void WindowFit::Zoom(int percent) {
    if (percent == zoom_) return;
    zoom_ = percent;
    Refit();
}

void WindowFit::PanTo(const QWidget* focus) {
    QWindow* window = form_.windowHandle();
    if (window == nullptr || window->handle() == nullptr) return;
    const QSize device = DeviceSize(*window);
    const double scale = Scale();
    const double viewWidth = device.width() / scale, viewHeight = device.height() / scale;
    const auto toLayout = [this](QPoint logical) {
        return QPoint(static_cast<int>(logical.x() / widgetScale_),
                      static_cast<int>(logical.y() / widgetScale_));
    };
    // The focused control in layout pixels, or a point amid the view, which
    // moves nothing.
    QRect shown(QPoint(int(viewWidth / 2) - origin_.x(), int(viewHeight / 2) - origin_.y()),
                QSize(0, 0));
    if (focus != nullptr && focus != &form_)
        shown = QRect(toLayout(focus->mapTo(&form_, QPoint(0, 0))) - origin_,
                      toLayout(focus->mapTo(&form_, QPoint(focus->width(), focus->height()))) -
                          origin_ - QPoint(1, 1));
    PlaceLayout({PanToShow(viewWidth, Extent.Width, origin_.x(), shown.left(),
                           shown.left() + shown.width()),
                 PanToShow(viewHeight, Extent.Height, origin_.y(), shown.top(),
                           shown.top() + shown.height())},
                false);
}

namespace {

// A place of the layout at `scale`, each edge rounded, so that neighbours
// keep touching.
QRect Scaled(const Bounds& place, QPoint origin, double scale) {
    const auto edge = [scale](int at) { return static_cast<int>(std::lround(at * scale)); };
    const int left = edge(place.Left + origin.x()), top = edge(place.Top + origin.y());
    return {left, top, edge(place.Left + origin.x() + place.Width) - left,
            edge(place.Top + origin.y() + place.Height) - top};
}

bool OnTheForm(const ControlDesign& design) { return design.Parent == Form1Controls[0].Name; }

}  // namespace

void WindowFit::PlaceLayout(QPoint origin, bool moved) {
    form_.Control(IdOf("Shape1"))->setGeometry(form_.rect());
    if (origin == origin_ && !moved) return;
    origin_ = origin;
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const ControlDesign& design = Design(id);
        if (!OnTheForm(design) || design.Kind == ControlKind::Shape) continue;
        form_.Control(id)->setGeometry(Scaled(design.Place, origin, widgetScale_));
    }
}

void WindowFit::ScaleWidgets(double scale) {
    if (scale == widgetScale_) return;
    widgetScale_ = scale;
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const ControlDesign& design = Design(id);
        QWidget* control = form_.Control(id);
        if (design.Kind == ControlKind::Shape) continue;
        // A control without a font of its own takes its parent's again.
        control->setFont(design.Font ? ScaledFont(*design.Font, scale) : QFont());
        if (design.Kind != ControlKind::Form && !OnTheForm(design))
            control->setGeometry(Scaled(design.Place, {}, scale));
    }
    form_.FitTextsAt(scale);
    PlaceLayout(origin_, true);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
            if (watched == &form_) Refit();
            break;
        case QEvent::FocusIn:
            if (watched != &form_ && InForm(watched)) PanTo(static_cast<QWidget*>(watched));
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!(key->modifiers() & Qt::ControlModifier) || !InForm(watched)) break;
            switch (key->key()) {
                case Qt::Key_Plus:
                case Qt::Key_Equal:
                    Zoom(NextZoom(zoom_, ZoomRequest::In));
                    return true;
                case Qt::Key_Minus:
                    Zoom(NextZoom(zoom_, ZoomRequest::Out));
                    return true;
                case Qt::Key_0:
                    Zoom(NextZoom(zoom_, ZoomRequest::Reset));
                    return true;
                default:
                    break;
            }
            break;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier) || !InForm(watched)) break;
            Zoom(ZoomByWheel(zoom_, wheel->angleDelta().y(), wheelPending_));
            return true;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace stern
