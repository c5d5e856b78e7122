#pragma once
// The program's one window, Form1, as a thin Qt shell over the shared window
// logic: it builds its widgets by walking the layout table (Unit1Layout.cpp)
// and forwards each control's event to Form1Logic; what the logic asks of
// the widgets, DesktopShell does.

#include <array>
#include <memory>

#include <QWidget>

#include "desktop/DesktopShell.h"
#include "form/Form1Logic.h"

namespace stern {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the layout with every control in its start state, runs
    // FormCreate and only then connects the events.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The widget built for a row of the layout table; by name, see
    // Form1Widgets.h.
    QWidget* Control(ControlId id) const { return controls_[id.Index]; }

    const Form1Logic& Logic() const { return *logic_; }
    // The raster, or nullptr once "Ende" has released it.
    const OffscreenImage* Offscreen() const { return logic_->Offscreen(); }
    const OrbitState& State() const { return logic_->State(); }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Walks the layout table; returns the two background pictures.
    BackgroundPictures CreateLayout();
    void DescribeForScreenReaders();
    void SetTabOrder();
    void ConnectEvents();

    std::array<QWidget*, ControlCount> controls_{};
    DesktopShell shell_{*this, controls_};
    std::unique_ptr<Form1Logic> logic_;
};

}  // namespace stern
