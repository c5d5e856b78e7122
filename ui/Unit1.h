#pragma once
// The program's one window, Form1: its controls and the handlers of their
// events. The layout is built in Unit1Layout.cpp and Unit1Panels.cpp, its
// names for screen readers and its tab order in Unit1Access.cpp; the
// drawing is done by the scene routines below the window.

#include <exception>
#include <memory>

#include <QWidget>

#include "scene/OffscreenImage.h"
#include "scene/SceneContext.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace stern {

class TImage;
class TPaintBox;

class TForm1 : public QWidget, public SceneControls {
    Q_OBJECT
public:
    // Builds the layout with every control in its start state, runs
    // FormCreate and only then attaches the handlers.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, named as in the layout; stacked in creation order.
    QWidget* Shape1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QScrollBar* ScrollBar4 = nullptr;
    QScrollBar* ScrollBar5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TPaintBox* PaintBox1 = nullptr;

    // The handlers.
    void FormCreate();
    void FormActivate();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button8Click();
    void Button2Click();
    void Button9Click();
    void Button1Click();
    void Button3Click();

    // The raster, or nullptr once "Ende" has released it.
    const OffscreenImage* Offscreen() const { return offscreen_.get(); }
    const OrbitState& State() const { return state_; }

    // What the scene routines read and write.
    SliderPositions ReadSliders() const override;
    DisplaySwitches ReadSwitches() const override;
    std::string DecimalSeparator() const override;
    void ShowValueTexts(const ValueTexts& texts) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateLayout();
    void CreateEllipsePanel();
    void CreateSwitchPanel();
    void CreateDrawingPanel();
    void CreatePlanePanel();
    void CreateInfoPanel();
    void CreateTipPanel();
    void DescribeForScreenReaders();
    void SetTabOrder();
    void ConnectHandlers();

    // The scene routines on this window's state. Once the raster has been
    // released, they do nothing: an event still queued while the window
    // closes can run, but it touches no freed memory.
    void ReadParameters();
    void RedrawScene();
    void RefreshBackground();
    void ProcessPendingMessages();
    // Runs one handler's sequence and reports a failing check in an error
    // box, which ends the handler.
    template <class Body>
    void RunHandler(Body&& body);
    // Sets a slider from a handler; its change handler runs inside.
    void SetSliderPosition(QScrollBar* slider, int position);
    // The full sequence of a slider, "Null" or model switch event.
    void UpdateScene();
    // The sequence of a "Null" button beside `slider`.
    void ResetSliderToZero(QScrollBar* slider);
    // Covered controls can be neither clicked nor reached with the keyboard.
    void CoverWorkArea(bool covered);
    void CoverCommands(bool covered);

    OrbitState state_;
    std::unique_ptr<OffscreenImage> offscreen_;
    ScenePictures pictures_;
    bool activated_ = false;
    bool handlerRunning_ = false;
    std::exception_ptr deferredError_;
};

}  // namespace stern
