#include "ui/Unit1.h"

#include <exception>
#include <utility>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include "scene/RedrawScene.h"
#include "scene/RefreshBackground.h"
#include "ui/ErrorReport.h"
#include "ui/PaintBox.h"

namespace stern {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    CreateLayout();
    DescribeForScreenReaders();
    SetTabOrder();
    // The info page covers the work area at start.
    CoverWorkArea(true);
    FormCreate();
    // Attached only now, so that loading the layout ran no handler.
    ConnectHandlers();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    // clicked comes after the state has changed, by mouse or keyboard.
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

// --- Running handlers -------------------------------------------------------

template <class Body>
void TForm1::RunHandler(Body&& body) {
    if (handlerRunning_) {
        // Called directly from another handler (a "Null" button setting its
        // slider): a failing check belongs to that handler and ends it.
        try {
            body();
        } catch (...) {
            deferredError_ = std::current_exception();
        }
        return;
    }
    handlerRunning_ = true;
    std::exception_ptr error;
    try {
        body();
    } catch (...) {
        error = std::current_exception();
    }
    handlerRunning_ = false;
    deferredError_ = nullptr;
    // Reported once the handler has ended: events processed while the box is
    // open are handlers of their own.
    if (error) RunReportingErrors(this, [&] { std::rethrow_exception(error); });
}

void TForm1::SetSliderPosition(QScrollBar* slider, int position) {
    slider->setValue(position);  // runs the slider's change handler if it moved
    if (deferredError_) std::rethrow_exception(std::exchange(deferredError_, nullptr));
}

void TForm1::ProcessPendingMessages() {
    // Handlers of the events processed here are handlers of their own and
    // report their own errors.
    const bool running = std::exchange(handlerRunning_, false);
    QCoreApplication::processEvents();
    handlerRunning_ = running;
}

// --- The scene routines on this window --------------------------------------

void TForm1::ReadParameters() {
    if (!offscreen_) return;
    SceneContext scene{state_, *offscreen_, pictures_, *this, *PaintBox1};
    stern::ReadParameters(scene);
}

void TForm1::RedrawScene() {
    if (!offscreen_) return;
    SceneContext scene{state_, *offscreen_, pictures_, *this, *PaintBox1};
    stern::RedrawScene(scene);
}

void TForm1::RefreshBackground() {
    if (!offscreen_) return;
    SceneContext scene{state_, *offscreen_, pictures_, *this, *PaintBox1};
    stern::RefreshBackground(scene);
}

void TForm1::UpdateScene() {
    ReadParameters();
    RedrawScene();
    // After the redraw, so that a switched-off model leaves the bare background.
    RefreshBackground();
}

SliderPositions TForm1::ReadSliders() const {
    return {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value(),
            ScrollBar5->value()};
}

DisplaySwitches TForm1::ReadSwitches() const { return {CheckBox1->isChecked(), CheckBox2->isChecked()}; }

std::string TForm1::DecimalSeparator() const {
    // Asked afresh each time, so a change of the user's settings shows with
    // the next update.
    return QLocale::system().decimalPoint().toStdString();
}

void TForm1::ShowValueTexts(const ValueTexts& texts) {
    Edit1->setText(QString::fromStdString(texts.Eccentricity));
    Edit2->setText(QString::fromStdString(texts.SemiMajorAxis));
    Edit3->setText(QString::fromStdString(texts.PeriastronAngle));
    Edit4->setText(QString::fromStdString(texts.Inclination));
    Edit5->setText(QString::fromStdString(texts.NodeAngle));
    // Show each value from its first digit.
    for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5}) box->setCursorPosition(0);
}

// --- Window events ------------------------------------------------------------

void TForm1::FormCreate() {
    RunHandler([this] {
        // Qt draws every widget through a back buffer, so the window and the
        // drawing panel are double-buffered already.
        offscreen_ = std::make_unique<OffscreenImage>(PaintBox1->width(), PaintBox1->height());
    });
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt activates the window each time it regains the focus; the program's
    // activation handler belongs to the first time only.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Shape1->setGeometry(rect());
}

void TForm1::FormActivate() {
    RunHandler([this] {
        ProcessPendingMessages();
        ReadParameters();
        RedrawScene();
    });
}

// --- Sliders, "Null" buttons and switches -------------------------------------

void TForm1::ScrollBar1Change() { RunHandler([this] { UpdateScene(); }); }
void TForm1::ScrollBar2Change() { RunHandler([this] { UpdateScene(); }); }
void TForm1::ScrollBar3Change() { RunHandler([this] { UpdateScene(); }); }
void TForm1::ScrollBar4Change() { RunHandler([this] { UpdateScene(); }); }
void TForm1::ScrollBar5Change() { RunHandler([this] { UpdateScene(); }); }

void TForm1::Button4Click() { ResetSliderToZero(ScrollBar3); }
void TForm1::Button5Click() { ResetSliderToZero(ScrollBar4); }
void TForm1::Button7Click() { ResetSliderToZero(ScrollBar5); }

void TForm1::ResetSliderToZero(QScrollBar* slider) {
    RunHandler([this, slider] {
        // A slider away from 0 runs its own change handler inside, so the
        // scene is drawn twice; at 0 only once.
        SetSliderPosition(slider, 0);
        UpdateScene();
    });
}

void TForm1::CheckBox1Click() {
    RunHandler([this] {
        ProcessPendingMessages();
        UpdateScene();
    });
}

void TForm1::CheckBox2Click() {
    RunHandler([this] {
        ProcessPendingMessages();
        RefreshBackground();
        ReadParameters();
        // With the model off, the bare background alone is shown.
        if (CheckBox1->isChecked()) RedrawScene();
    });
}

// --- Panels and the end -------------------------------------------------------

void TForm1::Button8Click() {
    RunHandler([this] {
        Panel5->hide();
        CoverWorkArea(false);
        ProcessPendingMessages();
        // No background refresh follows: with the model off, the model stays
        // visible until the next slider or switch event.
        RedrawScene();
    });
}

void TForm1::Button2Click() {
    RunHandler([this] {
        Panel5->show();
        CoverWorkArea(true);
    });
}

void TForm1::Button9Click() {
    RunHandler([this] {
        Panel6->show();
        CoverCommands(true);
    });
}

void TForm1::Button1Click() {
    RunHandler([this] {
        Panel6->hide();
        CoverCommands(false);
    });
}

void TForm1::Button3Click() {
    RunHandler([this] {
        offscreen_.reset();
        close();  // the last window: the program ends without a question
    });
}

void TForm1::CoverWorkArea(bool covered) {
    for (QWidget* panel : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                           static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel4)}) {
        panel->setEnabled(!covered);
    }
    (covered ? static_cast<QWidget*>(Button8) : static_cast<QWidget*>(ScrollBar1))->setFocus();
}

void TForm1::CoverCommands(bool covered) {
    for (QWidget* button : {Button9, Button2, Button3}) button->setEnabled(!covered);
    (covered ? Button1 : Button9)->setFocus();
}

}  // namespace stern
