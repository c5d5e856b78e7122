#include "web/WebShell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "web/BakedPictures.h"
#include "web/CanvasFill.h"

namespace stern::web {

namespace {

std::string Str(std::string_view text) { return std::string(text); }

void SetAttribute(const val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void AddClass(const val& element, const char* name) { element["classList"].call<void>("add", std::string(name)); }

std::string CssColour(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

std::string FontFamily(FontRole role) {
    // The desktop's stand-in faces, embedded in the page; the Greek letters
    // come from the sans face, which has them.
    return role == FontRole::Serif ? "'DejaVu Serif'" : "'DejaVu Sans'";
}

std::string CssFont(const FontDesign& font) {
    return std::string(font.Italic ? "italic " : "") + (font.Bold ? "bold " : "") + Px(font.PixelSize) + " " +
           FontFamily(font.Role);
}

DecodedPicture Decode(const BakedPicture& picture) {
    return {UnpackPicture(picture), picture.Width, picture.Height};
}

// The names of the pictures in the page's table of embedded pictures.
const char* PictureKey(BuiltInImage image) {
    switch (image) {
        case BuiltInImage::Info: return "Info";
        case BuiltInImage::Tip: return "Tip";
        default: return nullptr;
    }
}

}  // namespace

WebShell::WebShell() = default;
WebShell::~WebShell() = default;

void WebShell::Start() {
    val document = Document();
    SetAttribute(document["documentElement"], "lang", "de");
    for (std::size_t k = 0; k < ControlCount; ++k) Build(ControlId{static_cast<std::uint8_t>(k)});
    Describe();
    SetTabOrder();
    logic_ = std::make_unique<Form1Logic>(
        *this, BackgroundPictures{Decode(BakedBlankPicture), Decode(BakedObservedOrbitPicture)});
    logic_->FormCreate();
    // Only now, so that building the page ran no handler.
    Connect();
    FitToWindow();
    hub_.Listen(val::global("window"), "resize", [this](val) { FitToWindow(); }, true);
    hub_.Listen(document["fonts"], "loadingdone", [this](val) { FitTexts(); }, true);
    FitTexts();
    // The window's first activation: when the page is first shown, now or,
    // for a page opened in a background tab, when that tab is brought up.
    hub_.Listen(document, "visibilitychange", [this](val) {
        if (Document()["visibilityState"].as<std::string>() == "visible") Activate();
    }, true);
    if (document["visibilityState"].as<std::string>() == "visible") Activate();
}

void WebShell::Activate() {
    if (!closed_) logic_->FormActivate();  // runs the handler the first time only
}

// --- Building the page ------------------------------------------------------

val WebShell::MakeElement(ControlId id) {
    const ControlDesign& design = Design(id);
    switch (design.Kind) {
        case ControlKind::Form:
        case ControlKind::Shape:
        case ControlKind::Panel:
        case ControlKind::Slider:
            return CreateElement("div");
        case ControlKind::Label: {
            val label = CreateElement("div");
            val text = CreateElement("span");
            text.set("textContent", Str(design.Caption));
            label.call<void>("appendChild", text);
            return label;
        }
        case ControlKind::ValueBox: {
            // Read-only and in the tab order, as on the desktop; its text is
            // an inner line so that it can be condensed like the desktop's.
            val box = CreateElement("div");
            SetAttribute(box, "role", "textbox");
            SetAttribute(box, "aria-readonly", "true");
            val text = CreateElement("span");
            box.call<void>("appendChild", text);
            return box;
        }
        case ControlKind::Button: {
            val button = CreateElement("button");
            SetAttribute(button, "type", "button");
            button.set("textContent", Str(design.Caption));
            return button;
        }
        case ControlKind::CheckBox: {
            val label = CreateElement("label");
            val box = CreateElement("input");
            SetAttribute(box, "type", "checkbox");
            box.set("checked", design.Checked);
            val text = CreateElement("span");
            text.set("textContent", Str(design.Caption));
            label.call<void>("appendChild", box);
            label.call<void>("appendChild", text);
            return label;
        }
        case ControlKind::Picture: {
            val picture = CreateElement("img");
            SetAttribute(picture, "draggable", "false");
            if (const char* key = PictureKey(design.Image)) {
                // The sharper twice-resolution picture where the screen has
                // the pixels for it; the browser picks by devicePixelRatio.
                val pictures = val::global("SternPictures");
                picture.set("src", pictures[key]);
                val sharp = pictures[std::string(key) + "@2x"];
                if (!sharp.isUndefined()) picture.set("srcset", sharp.as<std::string>() + " 2x");
            }
            return picture;
        }
        case ControlKind::PaintBox: {
            val canvas = CreateElement("canvas");
            canvas.set("width", design.Place.Width);
            canvas.set("height", design.Place.Height);
            return canvas;
        }
    }
    return CreateElement("div");
}

void WebShell::ApplyFont(const val& element, ControlId id) {
    // Property by property: the shorthand would reset the line height.
    const FontDesign font = EffectiveFont(id);
    SetStyle(element, "font-family", FontFamily(font.Role));
    SetStyle(element, "font-size", Px(font.PixelSize));
    SetStyle(element, "font-weight", font.Bold ? "bold" : "normal");
    SetStyle(element, "font-style", font.Italic ? "italic" : "normal");
    if (font.Underline) SetStyle(element, "text-decoration", "underline");
    // Without a colour of its own or its parents', the style's text colour
    // (from the page's style sheet) applies.
    if (const std::optional<Colour> colour = EffectiveTextColour(id)) SetStyle(element, "color", CssColour(*colour));
}

void WebShell::Build(ControlId id) {
    const ControlDesign& design = Design(id);
    val element = MakeElement(id);
    element.set("id", Str(design.Name));
    AddClass(element, "control");
    static constexpr const char* KindClass[] = {"form", "shape", "panel", "label", "slider-box",
                                                "valuebox", "button", "checkbox", "picture", "paintbox"};
    AddClass(element, KindClass[static_cast<int>(design.Kind)]);
    if (design.Background) SetStyle(element, "background-color", CssColour(*design.Background));
    if (design.Kind != ControlKind::Form && design.Kind != ControlKind::Shape) {
        Place(element, design.Place.Left, design.Place.Top, design.Place.Width, design.Place.Height);
        ApplyFont(element, id);
    }
    if (!design.VisibleAtStart) element.set("hidden", true);

    val document = Document();
    if (design.Kind == ControlKind::Form) {
        // The layout's size is the extent of the window's controls (the
        // panels with their margins); the window's design size is a
        // desktop window's, which a page does not have.
        for (const ControlDesign& child : Form1Controls) {
            if (child.Parent != design.Name) continue;
            layoutWidth_ = std::max(layoutWidth_, child.Place.Left + child.Place.Width);
            layoutHeight_ = std::max(layoutHeight_, child.Place.Top + child.Place.Height);
        }
        SetStyle(element, "width", Px(layoutWidth_));
        SetStyle(element, "height", Px(layoutHeight_));
        SetStyle(element, "background-color", "transparent");  // the backdrop shows
        ApplyFont(element, id);
        document.set("title", Str(design.Caption));
        document["body"].call<void>("appendChild", element);
        form_ = element;
    } else if (design.Kind == ControlKind::Shape) {
        // The backdrop fills the whole browser window behind the scaled
        // layout, as it fills the desktop window's client area.
        document["body"].call<void>("insertBefore", element, form_);
    } else {
        const std::optional<ControlId> parent = ParentOf(id);
        elements_[parent->Index].call<void>("appendChild", element);
    }
    elements_[id.Index] = element;

    if (design.Kind == ControlKind::Slider) {
        sliders_[id.Index] = std::make_unique<WebSlider>(hub_, element, design.Range, design.Place.Width);
    } else if (design.Kind == ControlKind::PaintBox) {
        canvas_ = element;
        context_ = element.call<val>("getContext", std::string("2d"));
        source_ = CreateElement("canvas");
        source_.set("width", design.Place.Width);
        source_.set("height", design.Place.Height);
        sourceContext_ = source_.call<val>("getContext", std::string("2d"));
        rgba_.resize(static_cast<std::size_t>(design.Place.Width) * static_cast<std::size_t>(design.Place.Height));
    }
}

void WebShell::Describe() {
    for (const AccessibleText& text : AccessibleTexts()) {
        val element = Focusable(text.Control);
        if (Design(text.Control).Kind == ControlKind::Picture || Design(text.Control).Kind == ControlKind::PaintBox) {
            SetAttribute(element, "role", "img");
        }
        SetAttribute(element, "aria-label", text.Name);
        if (text.Description.empty()) continue;
        // The description in a hidden element that screen readers read out.
        val description = CreateElement("span");
        const std::string id = Str(Design(text.Control).Name) + "-description";
        description.set("id", id);
        description.set("textContent", text.Description);
        description.set("hidden", true);
        Element(text.Control)["parentNode"].call<void>("appendChild", description);
        SetAttribute(element, "aria-describedby", id);
    }
}

void WebShell::SetTabOrder() {
    int index = 1;
    for (const ControlId id : TabOrder) {
        tabIndex_[id.Index] = index;
        Focusable(id).set("tabIndex", index);
        ++index;
    }
}

val WebShell::Focusable(ControlId id) const {
    if (Design(id).Kind == ControlKind::CheckBox) return elements_[id.Index].call<val>("querySelector", std::string("input"));
    return elements_[id.Index];
}

void WebShell::Connect() {
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const Handler handler = Design(id).Event;
        if (handler == Handler::None) continue;
        switch (Design(id).Kind) {
            case ControlKind::Slider: sliders_[k]->OnChange([this, handler] { Forward(handler); }); break;
            // "change" comes after the checked state has changed, by mouse
            // or keyboard.
            case ControlKind::CheckBox: hub_.Listen(Focusable(id), "change", [this, handler](val) { Forward(handler); }); break;
            default: hub_.Listen(Element(id), "click", [this, handler](val) { Forward(handler); }); break;
        }
    }
}

void WebShell::Forward(Handler handler) {
    if (!closed_) logic_->Run(handler);
}

// --- Fitting texts and the page -------------------------------------------------

void WebShell::FitTexts() {
    // The stand-in font is condensed or widened so that the widest text
    // just fits the designed width, as on the desktop, within the bounds
    // where the letters keep their shape.
    val canvas = CreateElement("canvas");
    val measure = canvas.call<val>("getContext", std::string("2d"));
    for (std::size_t k = 0; k < ControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const std::vector<std::string_view> texts = TextsToFit(id);
        if (texts.empty()) continue;
        measure.set("font", CssFont(EffectiveFont(id)));
        double widest = 0.0;
        for (std::string_view text : texts) {
            widest = std::max(widest, measure.call<val>("measureText", Str(text))["width"].as<double>());
        }
        if (widest <= 0.0) continue;
        // The frame and inner margin of a value box take four pixels each side.
        const int margins = Design(id).Kind == ControlKind::ValueBox ? 8 : 0;
        const double stretch = std::clamp((Design(id).Place.Width - margins) / widest, 0.60, 1.25);
        val text = Element(id).call<val>("querySelector", std::string("span"));
        SetStyle(text, "transform", "scaleX(" + std::to_string(stretch) + ")");
    }
}

void WebShell::FitToWindow() {
    // The whole layout, uniformly scaled to the largest size that fits the
    // window, centred on whole device pixels; never cut off and never
    // distorted.
    val window = val::global("window");
    const double width = window["innerWidth"].as<double>();
    const double height = window["innerHeight"].as<double>();
    const double devicePixels = window["devicePixelRatio"].as<double>();
    const double scale = std::min(width / layoutWidth_, height / layoutHeight_);
    if (!(scale > 0.0) || !(devicePixels > 0.0)) return;
    const auto onDevicePixel = [devicePixels](double css) { return std::floor(css * devicePixels) / devicePixels; };
    const double left = onDevicePixel(std::max(0.0, (width - scale * layoutWidth_) / 2.0));
    const double top = onDevicePixel(std::max(0.0, (height - scale * layoutHeight_) / 2.0));
    SetStyle(form_, "transform", "translate(" + std::to_string(left) + "px, " + std::to_string(top) +
                                     "px) scale(" + std::to_string(scale) + ")");
    const CanvasFill fill = PlanCanvasFill(scale * devicePixels);
    FillCanvas(fill.PreScale, fill.Smooth);
    // Moving the window to a screen of another density, or zooming, may
    // change the device pixels without resizing the window.
    if (devicePixels != watchedRatio_) {
        watchedRatio_ = devicePixels;
        val query = window.call<val>("matchMedia", "(resolution: " + std::to_string(devicePixels) + "dppx)");
        hub_.Listen(query, "change", [this](val) { FitToWindow(); }, true);
    }
}

void WebShell::FillCanvas(int preScale, bool smooth) {
    if (preScale == preScale_ && smooth == smooth_) return;
    const int width = source_["width"].as<int>();
    const int height = source_["height"].as<int>();
    // At one canvas pixel per raster pixel the scenes go straight into the
    // canvas; keep the one shown before the canvas is resized.
    if (preScale_ == 1) sourceContext_.call<void>("drawImage", canvas_, 0, 0);
    preScale_ = preScale;
    smooth_ = smooth;
    canvas_.set("width", width * preScale);
    canvas_.set("height", height * preScale);
    SetStyle(canvas_, "image-rendering", smooth ? "auto" : "pixelated");
    ShowSource();
}

void WebShell::ShowSource() {
    // Every raster pixel becomes a square of whole canvas pixels, copied
    // without blending.
    context_.set("imageSmoothingEnabled", false);
    context_.call<void>("drawImage", source_, 0, 0, canvas_["width"], canvas_["height"]);
}

// --- FormShell --------------------------------------------------------------------

std::int32_t WebShell::SliderPosition(ControlId slider) const { return sliders_[slider.Index]->Position(); }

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
    if (line.isUndefined()) line = Element(valueBox).call<val>("querySelector", std::string("span"));
    line.set("textContent", shown);
}

void WebShell::SetVisible(ControlId control, bool visible) { Element(control).set("hidden", !visible); }

void WebShell::SetEnabled(ControlId control, bool enabled) {
    val element = Element(control);
    switch (Design(control).Kind) {
        case ControlKind::Slider:
            sliders_[control.Index]->SetEnabled(enabled);
            element.set("tabIndex", enabled ? tabIndex_[control.Index] : -1);
            break;
        case ControlKind::Button: element.set("disabled", !enabled); break;
        case ControlKind::CheckBox: Focusable(control).set("disabled", !enabled); break;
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
        if (parts[k]["type"].as<std::string>() == "decimal") return parts[k]["value"].as<std::string>();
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
    const Colour* source = image.Data();
    const std::size_t count = rgba_.size();
    std::uint32_t* target = rgba_.data();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t c = source[k];
        target[k] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
    const bool direct = preScale_ == 1;
    val::module_property("sternPaint")(direct ? context_ : sourceContext_, reinterpret_cast<std::uintptr_t>(target),
                                      image.Width(), image.Height());
    if (!direct) ShowSource();
}

// --- The error box and the end --------------------------------------------------

void WebShell::ShowErrorMessage(std::string_view message) {
    // A page cannot wait for the box: it is shown over the page, which takes
    // no input until OK, and the handler that failed has ended already.
    errors_.emplace_back(message);
    if (errorBox_.isUndefined()) ShowNextError();
}

void WebShell::ShowNextError() {
    val document = Document();
    focusBeforeError_ = document["activeElement"];
    form_.set("inert", true);
    val backdrop = CreateElement("div");
    AddClass(backdrop, "modal-backdrop");
    val box = CreateElement("div");
    AddClass(box, "message-box");
    SetAttribute(box, "role", "alertdialog");
    SetAttribute(box, "aria-modal", "true");
    SetAttribute(box, "aria-labelledby", "message-title");
    SetAttribute(box, "aria-describedby", "message-text");
    val title = CreateElement("div");
    AddClass(title, "message-title");
    title.set("id", std::string("message-title"));
    title.set("textContent", std::string("Stern S2"));
    val text = CreateElement("div");
    AddClass(text, "message-text");
    text.set("id", std::string("message-text"));
    text.set("textContent", errors_.front());
    val ok = CreateElement("button");
    SetAttribute(ok, "type", "button");
    AddClass(ok, "message-ok");
    ok.set("textContent", std::string("OK"));
    box.call<void>("appendChild", title);
    box.call<void>("appendChild", text);
    box.call<void>("appendChild", ok);
    backdrop.call<void>("appendChild", box);
    document["body"].call<void>("appendChild", backdrop);
    hub_.Listen(ok, "click", [this](val) { CloseError(); });
    hub_.Listen(box, "keydown", [this](val event) {
        const std::string key = event["key"].as<std::string>();
        if (key == "Escape" || key == "Tab") event.call<void>("preventDefault");  // OK keeps the focus
        if (key == "Escape") CloseError();
    });
    errorBox_ = backdrop;
    ok.call<void>("focus");
}

void WebShell::CloseError() {
    if (errorBox_.isUndefined()) return;
    errorBox_.call<void>("remove");
    errorBox_ = val::undefined();
    errors_.pop_front();
    if (!errors_.empty()) {
        ShowNextError();
        return;
    }
    form_.set("inert", closed_);
    if (!focusBeforeError_.isUndefined() && !focusBeforeError_.isNull()) focusBeforeError_.call<void>("focus");
}

void WebShell::Close() {
    // The raster is gone; every control is disabled, so nothing reaches it,
    // and a short page says that the program has ended.
    closed_ = true;
    for (std::size_t k = 0; k < ControlCount; ++k) SetEnabled(ControlId{static_cast<std::uint8_t>(k)}, false);
    form_.set("inert", true);
    form_.set("hidden", true);
    val end = CreateElement("main");
    end.set("id", std::string("EndPage"));
    AddClass(end, "end-page");
    val heading = CreateElement("h1");
    heading.set("textContent", std::string("Stern S2 ist beendet."));
    val text = CreateElement("p");
    text.set("textContent",
             std::string("Sie können diesen Tab jetzt schließen. Neu laden startet das Programm von vorn."));
    end.call<void>("appendChild", heading);
    end.call<void>("appendChild", text);
    Document()["body"].call<void>("appendChild", end);
}

}  // namespace stern::web
