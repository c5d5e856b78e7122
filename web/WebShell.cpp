// The web shell's start and what the shared logic asks of the controls.

#include "web/WebShell.h"

#include <cstring>

#include "web/BakedPictures.h"

namespace stern::web {

namespace {

DecodedPicture Decode(const BakedPicture& picture) {
    return {UnpackPicture(picture), picture.Width, picture.Height};
}

}  // namespace

WebShell::WebShell() = default;
WebShell::~WebShell() = default;

void WebShell::Start() { StartForm1(*this, *this, logic_); }

void WebShell::BuildControls() {
    SetAttribute(Document()["documentElement"], "lang", "de");
    for (std::size_t k = 0; k < ControlCount; ++k) Build(ControlId{static_cast<std::uint8_t>(k)});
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
    FitToWindow();
    hub_.Listen(
        val::global("window"), "resize", [this](val) { FitToWindow(); }, true);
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

void WebShell::SetText(ControlId valueBox, std::string_view text) {
    std::string& shown = valueTexts_[valueBox.Index];
    if (text == shown) return;
    shown = text;
    val& line = valueLines_[valueBox.Index];
    if (line.isUndefined())
        line = Element(valueBox).call<val>("querySelector", std::string("span"));
    line.set("textContent", shown);
}

void WebShell::SetVisible(ControlId control, bool visible) {
    Element(control).set("hidden", !visible);
}

void WebShell::SetEnabled(ControlId control, bool enabled) {
    val element = Element(control);
    switch (Design(control).Kind) {
        case ControlKind::Slider:
            sliders_[control.Index]->SetEnabled(enabled);
            element.set("tabIndex", enabled ? tabIndex_[control.Index] : -1);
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
    // The browser's language, asked afresh each time: a change of the
    // language shows with the next update. Its separator is looked up only
    // when the language is another than last time.
    const val language = val::global("navigator")["language"];
    const std::string name = language.as<std::string>();
    if (name == separatorLanguage_ && !separator_.empty()) return separator_;
    separatorLanguage_ = name;
    separator_ = SeparatorOf(language);
    return separator_;
}

std::string WebShell::SeparatorOf(const val& language) {
    val format = val::global("Intl")["NumberFormat"].new_(language);
    val parts = format.call<val>("formatToParts", 1.5);
    const int count = parts["length"].as<int>();
    for (int k = 0; k < count; ++k) {
        if (parts[k]["type"].as<std::string>() == "decimal")
            return parts[k]["value"].as<std::string>();
    }
    return ".";
}

void WebShell::ProcessPendingMessages() {
    // The browser delivers every event on its own once this handler has
    // returned; there is nothing to wait for here.
}

void WebShell::ShowCopy(const OffscreenImage& image) {
    // 0xFFRRGGBB in memory on a little-endian machine is B, G, R, A; the
    // canvas wants R, G, B, A.
    // Two pixels at a time in 64-bit words, which WebAssembly has natively;
    // the raster's size is even, as the drawing area's 800 x 594.
    const Colour* source = image.Data();
    std::uint32_t* target = rgba_.data();
    const std::size_t count = rgba_.size();
    std::size_t k = 0;
    for (; k + 1 < count; k += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, source + k, sizeof pair);
        pair = (pair & 0xFF00FF00FF00FF00u) | ((pair >> 16) & 0x000000FF000000FFu) |
               ((pair & 0x000000FF000000FFu) << 16);
        std::memcpy(target + k, &pair, sizeof pair);
    }
    for (; k < count; ++k) {
        const std::uint32_t c = source[k];
        target[k] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
    const bool direct = preScale_ == 1;
    val::module_property("sternPaint")(direct ? context_ : sourceContext_,
                                       reinterpret_cast<std::uintptr_t>(target), image.Width(),
                                       image.Height());
    if (!direct) ShowSource();
}

}  // namespace stern::web
