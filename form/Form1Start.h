#pragma once
// The start of Form1, in one order for every front-end. The front-end does
// each step with its own toolkit; which steps there are, and their order,
// are decided here.

#include <memory>

#include "form/Form1Logic.h"

namespace stern {

// The steps of the start that only a front-end can do.
class Form1StartSteps {
  public:
    // Builds one control per row of Form1Controls, in order, each in its
    // start state (start positions, check states, visibility) with its
    // caption in the user's language.
    virtual void BuildControls() = 0;
    // Names the controls for screen readers (AccessibleTexts) and sets the
    // TabOrder.
    virtual void DescribeControls() = 0;
    // Fits each control's texts to it (TextFit.h).
    virtual void FitTexts() = 0;
    // The two background pictures, decoded.
    virtual BackgroundPictures DecodeBackgrounds() = 0;
    // Connects each control's event (ControlDesign::Event) to
    // Form1Logic::Run: a slider's change of position from any source but
    // SetSliderPosition, a click of a button or check box after its checked
    // state has changed.
    virtual void ConnectEvents() = 0;
    // From now on calls Form1Logic::FormActivate whenever the window becomes
    // active (the page: when it is shown), now as well if it already is;
    // only the first call runs the handler.
    virtual void WatchActivation() = 0;

  protected:
    ~Form1StartSteps() = default;
};

// Runs the steps in their order and creates the logic into `logic` before
// FormCreate, so that the events connected after it and the activation
// find it there. Loading the layout runs no handler: the events are
// connected only after FormCreate. `texts`, the user's catalogue
// (ChooseCatalogue), is the language of the logic's readout and messages;
// the steps build the controls in the same language.
inline void StartForm1(FormShell& shell, Form1StartSteps& steps, std::unique_ptr<Form1Logic>& logic,
                       const Catalogue& texts = SourceCatalogue()) {
    steps.BuildControls();
    steps.DescribeControls();
    steps.FitTexts();
    logic = std::make_unique<Form1Logic>(shell, steps.DecodeBackgrounds(), texts);
    logic->FormCreate();
    steps.ConnectEvents();
    steps.WatchActivation();
}

}  // namespace stern
