#pragma once
// The web edition's front-end of Form1: it builds one element per control of
// the shared layout table (id = the control's name), forwards the elements'
// events to the shared logic, and does what the logic asks of a control.
// It decides nothing about the program's behaviour.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "form/Announcements.h"
#include "form/Form1Logic.h"
#include "form/Form1Start.h"
#include "form/FormShell.h"
#include "form/TimeViewShell.h"
#include "readout/ReadoutText.h"
#include "scene/Colour.h"
#include "web/Dom.h"
#include "web/WebCanvas.h"
#include "web/WebSlider.h"

namespace stern::web {

class WebShell final : public FormShell, public TimeViewShell, private Form1StartSteps {
  public:
    WebShell();
    ~WebShell();

    // Starts Form1 on the page (StartForm1): builds the page, creates the
    // logic and runs FormCreate, connects the events, and runs the first
    // activation once the page is shown.
    void Start();

    // FormShell.
    std::int32_t SliderPosition(ControlId slider) const override;
    bool SetSliderPosition(ControlId slider, std::int32_t position) override;
    bool IsChecked(ControlId checkBox) const override;
    void SetText(ControlId valueBox, std::string_view text) override;
    void SetVisible(ControlId control, bool visible) override;
    void SetEnabled(ControlId control, bool enabled) override;
    void SetFocus(ControlId control) override;
    std::string DecimalSeparator() const override;
    void ProcessPendingMessages() override;
    void ShowErrorMessage(std::string_view message) override;
    void Close() override;
    void ShowCopy(const OffscreenImage& image) override;

    // TimeViewShell.
    void ShowRaster(ControlId area, const OffscreenImage& image) override;
    void RunFrameClock(bool running) override;
    void WaitForRest() override;
    void Announce(std::string_view words) override;
    void SetValueText(ControlId slider, std::string_view text) override;
    void SetAccessibleText(ControlId control, std::string_view name,
                           std::string_view description) override;

    // The slider's element, for the test build's range widening.
    WebSlider* Slider(ControlId slider) const { return sliders_[slider.Index].get(); }

  private:
    // The steps of the start.
    void BuildControls() override;
    void DescribeControls() override;
    void FitTexts() override;
    void FitText(ControlId id);
    BackgroundPictures DecodeBackgrounds() override;
    void ConnectEvents() override;
    void WatchActivation() override;

    void Build(ControlId id);
    // Puts each control into its parent in the tab order, which is then the
    // document order; the stacking comes from the table through CSS.
    void Arrange();
    val MakeElement(ControlId id);
    void ApplyFont(const val& element, ControlId id);
    void Describe();
    void HideCaptionFragments();
    // The description a screen reader reads after the control's name; none
    // where `text` is empty.
    void SetDescription(ControlId control, std::string_view text);
    void SetTabOrder();
    void FitToWindow();
    // The zoom keys and Ctrl with the wheel, which magnify the program by
    // the shared steps on top of the browser's own zoom.
    void WatchZoom();
    void Zoom(int percent);
    void ShowFocused();
    // The hint to turn a portrait device, until its user closes it.
    void ShowTurnHint(bool shown);
    // After the sliders have come to rest, the readout's text, if shown, is
    // announced to screen readers once.
    void ScheduleAnnouncement();
    void AnnounceReadout();
    // Puts words into the polite live region, which screen readers say.
    void Say(std::string_view words);
    // Shows the info and tip pictures at this resolution (1 or 2), the
    // twice-resolution ones where the page has them.
    void ShowPictures(int resolution);
    void Activate();
    void ShowNextError();
    void CloseError();
    void Forward(Handler handler);
    // A frame of the time view's play, at the frame's time stamp.
    void Frame(const val& time);
    val& Element(ControlId id) { return elements_[id.Index]; }
    // The focusable part: a check box's box, any other control itself.
    val Focusable(ControlId id) const;
    // The browser's languages, without the tags Intl rejects.
    static std::vector<std::string> UsableLanguages();
    // The name of a picture with text in the page's table, in the page's language.
    std::string PictureKey(BuiltInPicture picture) const;

    // The language of the page: chosen once, at start.
    const Catalogue* texts_ = &SourceCatalogue();
    EventHub hub_;
    std::unique_ptr<Form1Logic> logic_;
    std::vector<val> elements_ = std::vector<val>(WindowControlCount, val::undefined());
    std::array<std::unique_ptr<WebSlider>, WindowControlCount> sliders_;
    // The drawing areas' canvases: PaintBox1's and the time view's.
    std::array<std::unique_ptr<WebCanvas>, WindowControlCount> canvases_;
    val form_ = val::undefined();  // the scaled layout
    double watchedRatio_ = 0.0;    // the device pixel ratio whose change is watched
    EventHub::Listener ratioListener_;
    double ratioAtOpen_ = 0.0;   // the device pixel ratio when the page was opened
    int zoom_ = 100;             // the program's own magnification, percent of the fit
    int zoomWheel_ = 0;          // the rest of a fine wheel's turn, eighths of a degree
    bool scrolls_ = false;       // the magnified layout is larger than the page
    int pictureResolution_ = 1;  // the info and tip pictures start at their own size
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    // Each value box's text line and the text it shows, so that an
    // unchanged text is not written again.
    std::vector<val> valueLines_ = std::vector<val>(WindowControlCount, val::undefined());
    std::vector<std::string> valueTexts_ = std::vector<std::string>(WindowControlCount);
    // The separator of the browser languages it was last asked for.
    mutable std::string separatorLanguages_;
    mutable std::string separator_;
    std::deque<std::string> errors_;
    val errorBox_ = val::undefined();
    EventHub::Listener errorOk_;
    EventHub::Listener errorCancel_;
    val focusBeforeError_ = val::undefined();
    bool closed_ = false;
    val turnHint_ = val::undefined();
    bool turnHintClosed_ = false;
    val announcer_ = val::undefined();       // the polite live region of the readout
    val panelAnnouncer_ = val::undefined();  // and of the panels
    val textMeasure_ = val::undefined();     // a canvas's context that measures the texts to fit
    ReadoutAnnouncer readout_{2 * ReadoutTextCapacity};
    EventHub::Timer announcement_;
    // The time view's: the play's frame clock, the frame asked for, and the
    // rest after a step of its sliders.
    bool clockRunning_ = false;
    EventHub::FrameCallback frameCallback_;
    val frameRequest_ = val::undefined();
    EventHub::Timer rest_;
};

}  // namespace stern::web
