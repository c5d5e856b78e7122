// The web shell's start and what the shared logic asks of the controls.

#include "web/WebShell.h"

#include <algorithm>

#include "form/Announcements.h"
#include "form/ChooseLanguage.h"
#include "form/DecimalSeparatorChoice.h"
#include "form/Form1Access.h"
#include "form/PageText.h"
#include "readout/ReadoutText.h"
#include "readout/TimingReadoutText.h"
#include "web/BakedPictures.h"

namespace stern::web {

namespace {

DecodedPicture Decode(const BakedPicture& picture) {
    return {UnpackPicture(picture), picture.Width, picture.Height};
}

}  // namespace

WebShell::WebShell() {
    // The readout's text and its announcement grow no more once shown, so
    // that a long run allocates nothing for them.
    valueTexts_[IdOf("Label11").Index].reserve(ReadoutTextCapacity);
    valueTexts_[IdOf("TimingReadout").Index].reserve(TimingReadoutTextCapacity);
}
WebShell::~WebShell() = default;

void WebShell::Start() {
    // The page's language, chosen once before anything is built in it.
    texts_ = &ChooseCatalogue(UsableLanguages());
    StartForm1(*this, *this, logic_, *texts_);
    logic_->AttachTimeView(*this);
}

void WebShell::BuildControls() {
    SetAttribute(Document()["documentElement"], "lang", std::string(texts_->Language));
    for (std::size_t k = 0; k < WindowControlCount; ++k)
        Build(ControlId{static_cast<std::uint8_t>(k)});
    Arrange();
}

void WebShell::DescribeControls() {
    Describe();
    SetTabOrder();
}

BackgroundPictures WebShell::DecodeBackgrounds() {
    return {Decode(BakedBlankPicture), Decode(BakedObservedOrbitPicture)};
}

void WebShell::WatchActivation() {
    // The page follows the browser window's size and, once its faces have
    // loaded, fits the texts again in them.
    ratioAtOpen_ = val::global("window")["devicePixelRatio"].as<double>();
    WatchZoom();
    FitToWindow();
    // A phone's rotation, split screen, the on-screen keyboard and a pinch
    // zoom change the visual viewport; a desktop window's resize the window.
    hub_.Listen(
        val::global("window"), "resize", [this](val) { FitToWindow(); }, true);
    const val visualViewport = val::global("window")["visualViewport"];
    if (!visualViewport.isUndefined() && !visualViewport.isNull()) {
        hub_.Listen(
            visualViewport, "resize", [this](val) { FitToWindow(); }, true);
    }
    hub_.Listen(
        Document()["fonts"], "loadingdone", [this](val) { FitTexts(); }, true);
    // The window's first activation: when the page is first shown, now or,
    // for a page opened in a background tab, when that tab is brought up.
    hub_.Listen(
        Document(), "visibilitychange",
        [this](val) {
            if (Document()["visibilityState"].as<std::string>() == "visible") Activate();
        },
        true);
    if (Document()["visibilityState"].as<std::string>() == "visible") Activate();
}

void WebShell::Activate() {
    if (!closed_) logic_->FormActivate();  // runs the handler the first time only
}

// --- FormShell --------------------------------------------------------------------

std::int32_t WebShell::SliderPosition(ControlId slider) const {
    return sliders_[slider.Index]->Position();
}

bool WebShell::SetSliderPosition(ControlId slider, std::int32_t position) {
    // The logic runs the change handler itself; the slider's own change
    // callback must not run a second one.
    WebSlider& bar = *sliders_[slider.Index];
    const int before = bar.Position();
    bar.SetPositionQuietly(position);
    return bar.Position() != before;
}

bool WebShell::IsChecked(ControlId checkBox) const {
    return Focusable(checkBox)["checked"].as<bool>();
}

void WebShell::SetText(ControlId control, std::string_view text) {
    std::string& shown = valueTexts_[control.Index];
    if (text == shown) return;
    shown = text;
    // The inner line of a label, a value box or a button whose caption is
    // fitted; else the button's own text.
    val& line = valueLines_[control.Index];
    if (line.isUndefined()) {
        line = Element(control).call<val>("querySelector", std::string("span"));
        if (line.isNull()) line = Element(control);
    }
    line.set("textContent", shown);
    for (const SliderValueBox& pair : SliderValueBoxes) {
        if (pair.ValueBox == control) SetAttribute(Element(pair.Slider), "aria-valuetext", shown);
    }
}

void WebShell::SetVisible(ControlId control, bool visible) {
    const bool shows = visible && Element(control)["hidden"].as<bool>();
    Element(control).set("hidden", !visible);
    // A label's lines have their height only when shown.
    if (shows && Design(control).Kind == ControlKind::Label) FitText(control);
    if (control == IdOf("Label11")) {
        Say(readout_.Shown(visible, valueTexts_[control.Index]));
    } else if (Design(control).Kind == ControlKind::Panel) {
        // Said once the focus has moved to the panel's button; gone with
        // the panel, so that reading the page does not meet it again.
        std::string said = visible ? PanelAnnouncement(control, *texts_) : std::string();
        hub_.After(0, [this, said = std::move(said)] { panelAnnouncer_.set("textContent", said); });
    }
}

void WebShell::SetEnabled(ControlId control, bool enabled) {
    val element = Element(control);
    switch (Design(control).Kind) {
        case ControlKind::Slider:
            sliders_[control.Index]->SetEnabled(enabled);
            element.set("tabIndex", enabled ? 0 : -1);
            break;
        case ControlKind::Button:
            element.set("disabled", !enabled);
            break;
        case ControlKind::CheckBox:
            Focusable(control).set("disabled", !enabled);
            break;
        default:
            // A panel with everything in it: neither clickable nor reachable
            // with the keyboard.
            element.set("inert", !enabled);
            break;
    }
    if (enabled) {
        element["classList"].call<void>("remove", std::string("disabled"));
    } else {
        AddClass(element, "disabled");
    }
}

void WebShell::SetFocus(ControlId control) { Focusable(control).call<void>("focus"); }

std::string WebShell::DecimalSeparator() const {
    // The browser's languages, asked afresh each time: a change of them
    // shows with the next update. The browser's own language first, then
    // the user's list in its order; their separators are looked up only
    // when the languages are others than last time.
    const val navigator = val::global("navigator");
    std::vector<std::string> tags;
    const auto add = [&tags](const val& tag) {
        if (!tag.isString()) return;
        std::string name = tag.as<std::string>();
        if (std::find(tags.begin(), tags.end(), name) == tags.end())
            tags.push_back(std::move(name));
    };
    add(navigator["language"]);
    const val list = navigator["languages"];
    if (!list.isUndefined() && !list.isNull()) {
        const int count = list["length"].as<int>();
        for (int k = 0; k < count; ++k) add(list[k]);
    }
    std::string key;
    for (const std::string& tag : tags) key += tag + '\n';
    if (key == separatorLanguages_ && !separator_.empty()) return separator_;
    std::vector<LanguageSeparator> languages;
    for (const std::string& tag : tags) {
        const val separator = val::module_property("sternSeparatorOf")(tag);
        languages.push_back({tag, separator.isString() ? std::optional(separator.as<std::string>())
                                                       : std::nullopt});
    }
    separatorLanguages_ = key;
    separator_ = ChooseDecimalSeparator(languages);
    return separator_;
}

std::vector<std::string> WebShell::UsableLanguages() {
    const val tags =
        val::module_property("sternUsableLanguages")(val::global("navigator")["languages"]);
    std::vector<std::string> languages;
    const int count = tags["length"].as<int>();
    for (int k = 0; k < count; ++k) languages.push_back(tags[k].as<std::string>());
    return languages;
}

void WebShell::ProcessPendingMessages() {
    // The browser delivers every event on its own once this handler has
    // returned; there is nothing to wait for here.
}

void WebShell::ShowCopy(const OffscreenImage& image) {
    canvases_[DrawingAreaId.Index]->Show(image);
}

}  // namespace stern::web
