#pragma once
// The program's one window, Form1, as a thin Qt shell over the shared window
// logic: it builds its widgets by walking the layout table (Unit1Layout.cpp),
// forwards each control's event to Form1Logic, and does for the logic the
// few things only a toolkit can do (FormShell).

#include <array>
#include <memory>

#include <QWidget>

#include "form/Form1Logic.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace stern {

class TImage;
class TPaintBox;

class TForm1 : public QWidget, public FormShell {
    Q_OBJECT
public:
    // Builds the layout with every control in its start state, in the
    // user's language (UserCatalogue), runs FormCreate and only then
    // connects the events.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, named as in the layout, for the window's tests.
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
    QLabel* Label11 = nullptr;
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

    // The widget built for a row of the layout table.
    QWidget* Control(ControlId id) const { return controls_[id.Index]; }

    const Form1Logic& Logic() const { return *logic_; }
    // The language the window speaks.
    const Catalogue& Texts() const { return texts_; }
    // The raster, or nullptr once "Ende" has released it.
    const OffscreenImage* Offscreen() const { return logic_->Offscreen(); }
    const OrbitState& State() const { return logic_->State(); }
    SliderPositions ReadSliders() const;
    DisplaySwitches ReadSwitches() const;

    // FormShell.
    std::int32_t SliderPosition(ControlId slider) const override;
    bool SetSliderPosition(ControlId slider, std::int32_t position) override;
    bool IsChecked(ControlId checkBox) const override;
    void SetText(ControlId control, std::string_view text) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void SetFocus(ControlId control) override;
    std::string DecimalSeparator() const override;
    void ProcessPendingMessages() override;
    void ShowErrorMessage(std::string_view message) override;
    void Close() override;
    void ShowCopy(const OffscreenImage& image) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Walks the layout table; returns the two background pictures.
    BackgroundPictures CreateLayout();
    void NameControls();
    void DescribeForScreenReaders();
    void SetTabOrder();
    void ConnectEvents();

    const Catalogue& texts_;
    std::array<QWidget*, ControlCount> controls_{};
    std::unique_ptr<Form1Logic> logic_;
};

}  // namespace stern
