// The web page's elements, built from the shared layout table: one per
// control, with its place, font, colours, start state, its names for screen
// readers and its place in the tab order; and the layout's fit to the
// browser window.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "form/Announcements.h"
#include "form/Form1Access.h"
#include "form/LayoutFit.h"
#include "form/PageText.h"
#include "form/TextFit.h"
#include "form/TimeViewAccess.h"
#include "form/TouchTargets.h"
#include "scene/ScreenFill.h"
#include "web/CssColour.h"
#include "web/WebShell.h"

namespace stern::web {

namespace {

std::string FontFamily(FontRole role) {
    // The desktop's stand-in faces, embedded in the page.
    return "'" + std::string(FamilyOf(role)) + "'";
}

std::string CssFont(const FontDesign& font) {
    return std::string(font.Italic ? "italic " : "") + (font.Bold ? "bold " : "") +
           Px(font.PixelSize) + " " + FontFamily(font.Role);
}

// The safe area's insets, which CSS gives only to a style: the padding of
// the page's #SafeArea is env(safe-area-inset-*) (page.css).
SafeAreaInsets MeasureSafeArea(const val& window) {
    const val probe = Document().call<val>("getElementById", std::string("SafeArea"));
    if (probe.isNull() || probe.isUndefined()) return {};
    const val style = window.call<val>("getComputedStyle", probe);
    const val parse = val::global("parseFloat");
    const auto inset = [&](const char* side) {
        const double pixels = parse(style[side]).as<double>();
        return std::isfinite(pixels) ? pixels : 0.0;
    };
    return {inset("paddingTop"), inset("paddingRight"), inset("paddingBottom"),
            inset("paddingLeft")};
}

// The style sheet's class for each kind of control.
const char* KindClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form:
            return "form";
        case ControlKind::Shape:
            return "shape";
        case ControlKind::Panel:
            return "panel";
        case ControlKind::Label:
            return "label";
        case ControlKind::Slider:
            return "slider-box";
        case ControlKind::ValueBox:
            return "valuebox";
        case ControlKind::Button:
            return "button";
        case ControlKind::CheckBox:
            return "checkbox";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::PaintBox:
            return "paintbox";
    }
    return "";
}

}  // namespace

// The name of a picture shown as it is in the page's table of embedded
// pictures: the language's picture folder and the file's stem ("en/InfoPicture");
// none for the scene's backgrounds.
std::string WebShell::PictureKey(BuiltInPicture picture) const {
    if (picture == BuiltInPicture::None || FileOf(picture).SceneBackground) return {};
    return PictureFolder(*texts_) + std::string(FileOf(picture).Stem);
}

// --- Building the page ------------------------------------------------------

val WebShell::MakeElement(ControlId id) {
    const ControlDesign& design = Design(id);
    switch (design.Kind) {
        case ControlKind::Form:
            return CreateElement("main");  // the program is the page's main landmark
        case ControlKind::Shape:
        case ControlKind::Panel:
        case ControlKind::Slider:
            return CreateElement("div");
        case ControlKind::Label: {
            val label = CreateElement("div");
            val text = CreateElement("span");
            text.set("textContent", Str(CaptionOf(id, *texts_)));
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
            // The condensed line is a box of its own, which Firefox reports
            // as the text box's one embedded object, so that Orca says no
            // value; as the box's description every browser says it.
            const std::string line = Str(design.Name) + "-value";
            text.set("id", line);
            SetAttribute(text, "aria-hidden", "true");
            SetAttribute(box, "aria-describedby", line);
            return box;
        }
        case ControlKind::Button: {
            val button = CreateElement("button");
            SetAttribute(button, "type", "button");
            if (design.Fit == TextFit::None) {
                button.set("textContent", Str(CaptionOf(id, *texts_)));
                return button;
            }
            // A caption to fit is an inner line, condensed like a label's.
            val text = CreateElement("span");
            text.set("textContent", Str(CaptionOf(id, *texts_)));
            button.call<void>("appendChild", text);
            return button;
        }
        case ControlKind::CheckBox: {
            val label = CreateElement("label");
            val box = CreateElement("input");
            SetAttribute(box, "type", "checkbox");
            box.set("checked", design.Checked);
            val text = CreateElement("span");
            text.set("textContent", Str(CaptionOf(id, *texts_)));
            label.call<void>("appendChild", box);
            label.call<void>("appendChild", text);
            return label;
        }
        case ControlKind::Picture: {
            val picture = CreateElement("img");
            SetAttribute(picture, "draggable", "false");
            if (const std::string key = PictureKey(design.Picture); !key.empty()) {
                // The sharper twice-resolution picture where the screen has
                // the pixels for it; the browser picks by devicePixelRatio.
                // The resolution follows the screen (ShowPictures).
                picture.set("src", val::global("SternPictures")[key]);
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
    if (const std::optional<Colour> colour = EffectiveTextColour(id))
        SetStyle(element, "color", CssColour(*colour));
}

void WebShell::Build(ControlId id) {
    const ControlDesign& design = Design(id);
    val element = MakeElement(id);
    element.set("id", Str(design.Name));
    AddClass(element, "control");
    AddClass(element, KindClass(design.Kind));
    if (design.Background) SetStyle(element, "background-color", CssColour(*design.Background));
    if (design.Kind != ControlKind::Form && design.Kind != ControlKind::Shape) {
        Place(element, design.Place.Left, design.Place.Top, design.Place.Width,
              design.Place.Height);
        ApplyFont(element, id);
    }
    if (!design.VisibleAtStart) element.set("hidden", true);
    // The stacking of the table, whatever the document order (Arrange).
    if (const std::optional<ControlId> parent = ParentOf(id);
        parent && design.Kind != ControlKind::Shape) {
        SetStyle(element, "z-index", std::to_string(id.Index));
    }
    // An invisible hit area around a small control, for a finger.
    if (const HitMargins m = HitMarginsOf(id); m != HitMargins{}) {
        AddClass(element, "hit-area");
        SetStyle(element, "--hit-left", Px(m.Left));
        SetStyle(element, "--hit-top", Px(m.Top));
        SetStyle(element, "--hit-right", Px(m.Right));
        SetStyle(element, "--hit-bottom", Px(m.Bottom));
    }

    val document = Document();
    if (design.Kind == ControlKind::Form) {
        // The layout's size is the extent of the window's controls; the
        // window's design size is a desktop window's, which a page does not
        // have.
        layoutWidth_ = Form1Extent().Width;
        layoutHeight_ = Form1Extent().Height;
        SetStyle(element, "width", Px(layoutWidth_));
        SetStyle(element, "height", Px(layoutHeight_));
        SetStyle(element, "background-color", "transparent");  // the backdrop shows
        ApplyFont(element, id);
        document.set("title", Str(CaptionOf(id, *texts_)));
        // The page's heading, for screen readers: the window's title.
        val heading = CreateElement("h1");
        AddClass(heading, "screen-reader-only");
        std::string_view title = CaptionOf(id, *texts_);
        while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
        heading.set("textContent", Str(title));
        element.call<void>("appendChild", heading);
        // What a screen reader says politely once the sliders rest.
        announcer_ = CreateElement("div");
        announcer_.set("id", std::string("ReadoutAnnouncement"));
        AddClass(announcer_, "screen-reader-only");
        SetAttribute(announcer_, "role", "status");
        SetAttribute(announcer_, "aria-live", "polite");
        element.call<void>("appendChild", announcer_);
        // And what a panel says when it is shown, while it is shown.
        panelAnnouncer_ = CreateElement("div");
        panelAnnouncer_.set("id", std::string("PanelAnnouncement"));
        AddClass(panelAnnouncer_, "screen-reader-only");
        SetAttribute(panelAnnouncer_, "role", "status");
        SetAttribute(panelAnnouncer_, "aria-live", "polite");
        element.call<void>("appendChild", panelAnnouncer_);
        document["body"].call<void>("appendChild", element);
        form_ = element;
    } else if (design.Kind == ControlKind::Shape) {
        // The backdrop fills the whole browser window behind the scaled
        // layout, as it fills the desktop window's client area.
        document["body"].call<void>("insertBefore", element, form_);
    }
    elements_[id.Index] = element;

    if (design.Kind == ControlKind::Slider) {
        sliders_[id.Index] =
            std::make_unique<WebSlider>(hub_, element, design.Range, design.Place.Width);
    } else if (design.Kind == ControlKind::PaintBox) {
        canvases_[id.Index] = std::make_unique<WebCanvas>();
        canvases_[id.Index]->Attach(element, design.Place.Width, design.Place.Height);
    }
}

void WebShell::Arrange() {
    // A subtree's place in the tab order is that of its first control in
    // it, Form1's order before the time view's, the view's opener right
    // after the control it follows; subtrees without one (labels, pictures)
    // keep the table's order before the others.
    const auto tabPlace = [](ControlId id) {
        const auto firstIn = [id](auto order) {
            for (std::size_t k = 0; k < order.size(); ++k) {
                for (std::optional<ControlId> c = order[k]; c; c = ParentOf(*c)) {
                    if (*c == id) return static_cast<std::ptrdiff_t>(k);
                }
            }
            return std::ptrdiff_t{-1};
        };
        if (id == IdOf("TimeViewButton")) {
            const auto after = std::find(TabOrder.begin(), TabOrder.end(), TimeViewOpenerTabAfter);
            return 2 * (after - TabOrder.begin()) + 1;
        }
        const std::ptrdiff_t first = firstIn(TabOrder);
        if (first >= 0) return 2 * first;
        const std::ptrdiff_t inView = firstIn(TimeViewTabOrder);
        return inView < 0 ? -1 : 2 * (static_cast<std::ptrdiff_t>(TabOrder.size()) + inView);
    };
    for (std::size_t p = 0; p < WindowControlCount; ++p) {
        const ControlDesign& parent = Design(ControlId{static_cast<std::uint8_t>(p)});
        std::vector<ControlId> children;
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlId id{static_cast<std::uint8_t>(k)};
            if (Design(id).Parent == parent.Name && Design(id).Kind != ControlKind::Shape)
                children.push_back(id);
        }
        std::stable_sort(children.begin(), children.end(),
                         [&](ControlId a, ControlId b) { return tabPlace(a) < tabPlace(b); });
        for (const ControlId child : children)
            elements_[p].call<void>("appendChild", Element(child));
    }
}

void WebShell::Describe() {
    HideCaptionFragments();
    std::vector<AccessibleText> texts = AccessibleTexts(*texts_);
    for (AccessibleText& text : TimeViewAccessibleTexts(*texts_)) texts.push_back(std::move(text));
    for (const AccessibleText& text : texts) {
        val element = Focusable(text.Control);
        const ControlKind kind = Design(text.Control).Kind;
        if (kind == ControlKind::Picture || kind == ControlKind::PaintBox)
            SetAttribute(element, "role", "img");
        if (kind == ControlKind::Panel) SetAttribute(element, "role", "group");
        // Without a name the control's own text names it, as it changes.
        // A picture of text is named by its text, which reading the page
        // then reads once: a screen reader leaves out a description equal
        // to the name.
        if (kind == ControlKind::Picture && !text.Description.empty()) {
            SetAttribute(element, "aria-label", text.Description);
        } else if (!text.Name.empty()) {
            SetAttribute(element, "aria-label", text.Name);
        }
        SetDescription(text.Control, text.Description);
    }
}

void WebShell::SetDescription(ControlId control, std::string_view text) {
    // The description in a hidden element that screen readers read out,
    // made when the control first has one.
    const std::string id = Str(Design(control).Name) + "-description";
    val description = Document().call<val>("getElementById", id);
    if (description.isNull()) {
        if (text.empty()) return;
        description = CreateElement("span");
        description.set("id", id);
        description.set("hidden", true);
        Element(control)["parentNode"].call<void>("appendChild", description);
    }
    description.set("textContent", Str(text));
    if (text.empty()) {
        Focusable(control).call<void>("removeAttribute", std::string("aria-describedby"));
    } else {
        SetAttribute(Focusable(control), "aria-describedby", id);
    }
}

void WebShell::HideCaptionFragments() {
    for (const ControlId id : CaptionFragments) SetAttribute(Element(id), "aria-hidden", "true");
}

void WebShell::SetTabOrder() {
    // The document order is the tab order (Arrange); every control in it
    // is reachable, the value boxes too, as on the desktop.
    for (const ControlId id : TabOrder) Focusable(id).set("tabIndex", 0);
    for (const ControlId id : TimeViewTabOrder) Focusable(id).set("tabIndex", 0);
    Focusable(IdOf("TimeViewButton")).set("tabIndex", 0);
}

val WebShell::Focusable(ControlId id) const {
    if (Design(id).Kind == ControlKind::CheckBox)
        return elements_[id.Index].call<val>("querySelector", std::string("input"));
    return elements_[id.Index];
}

void WebShell::ConnectEvents() {
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlId id{static_cast<std::uint8_t>(k)};
        const Handler handler = Design(id).Event;
        if (handler == Handler::None) continue;
        switch (Design(id).Kind) {
            case ControlKind::Slider:
                // The time view's logic (its rows follow Form1's) asks for
                // its rest itself.
                if (k >= ControlCount) {
                    sliders_[k]->OnChange([this, handler] { Forward(handler); });
                    break;
                }
                sliders_[k]->OnChange([this, handler] {
                    Forward(handler);
                    ScheduleAnnouncement();
                });
                break;
            // "change" comes after the checked state has changed, by mouse
            // or keyboard.
            case ControlKind::CheckBox:
                hub_.Listen(Focusable(id), "change", [this, handler](val) { Forward(handler); });
                break;
            default:
                hub_.Listen(Element(id), "click", [this, handler](val) { Forward(handler); });
                break;
        }
    }
}

void WebShell::Forward(Handler handler) {
    if (!closed_) logic_->Run(handler);
}

void WebShell::ScheduleAnnouncement() {
    hub_.Cancel(announcement_);
    announcement_ = hub_.After(ReadoutAnnouncementDelayMs, [this] { AnnounceReadout(); });
}

void WebShell::AnnounceReadout() {
    // Fired: its slot may serve another timer, which a later Cancel must not stop.
    announcement_ = {};
    if (closed_) return;
    Say(readout_.AtRest(valueTexts_[IdOf("Label11").Index]));
}

void WebShell::Say(std::string_view words) {
    if (words.empty()) return;
    announcer_.set("textContent", std::string(words));
}

// --- Fitting texts and the page -------------------------------------------------

void WebShell::FitTexts() {
    for (std::size_t k = 0; k < WindowControlCount; ++k)
        FitText(ControlId{static_cast<std::uint8_t>(k)});
}

void WebShell::FitText(ControlId id) {
    // The stand-in font scaled continuously by the shared rule, measured
    // with the letter and word spacing the user's style sheet may set.
    const std::vector<std::string> texts = TextsToFit(id, *texts_);
    // A label's lines, as the user's line height may set them, and a text
    // to fit: the Greek letters have only the first.
    if (texts.empty() && Design(id).Kind != ControlKind::Label) return;
    if (textMeasure_.isUndefined())
        textMeasure_ = CreateElement("canvas").call<val>("getContext", std::string("2d"));
    const auto spacing = [](const val& style, const char* property) {
        const std::string value = style[property].as<std::string>();
        return value == "normal" ? std::string("0px") : value;
    };
    val text = Element(id).call<val>("querySelector", std::string("span"));
    const val style = val::global("window").call<val>("getComputedStyle", text);
    double stretch = 1.0;
    if (!texts.empty()) {
        textMeasure_.set("font", CssFont(EffectiveFont(id)));
        textMeasure_.set("letterSpacing", spacing(style, "letterSpacing"));
        textMeasure_.set("wordSpacing", spacing(style, "wordSpacing"));
        double widest = 0.0;
        for (std::string_view line : texts) {
            widest = std::max(
                widest, textMeasure_.call<val>("measureText", Str(line))["width"].as<double>());
        }
        if (widest <= 0.0) return;
        const std::string_view words = WordsBeforeLetter(id, texts.front());
        const double before =
            words.empty() ? 0.0
                          : textMeasure_.call<val>("measureText", Str(words))["width"].as<double>();
        stretch = FitStretch(widest, TextRoom(id), before, RoomBeforeLetter(id));
    }
    // Lines taller than their room are flattened into it; a hidden label's
    // have no height until it shows (SetVisible fits them again then).
    const double flatten = FitHeight(text["offsetHeight"].as<int>(), TextHeightRoom(id));
    if (texts.empty() && flatten >= 1.0) return;
    SetStyle(text, "transform",
             flatten < 1.0
                 ? "scale(" + std::to_string(stretch) + ", " + std::to_string(flatten) + ")"
                 : "scaleX(" + std::to_string(stretch) + ")");
}

void WebShell::FitToWindow() {
    // What the user sees: the visual viewport, which a mobile browser keeps
    // at the screen's size, where innerWidth follows the page's content;
    // the layout itself is fixed and never widens the page.
    val window = val::global("window");
    const double devicePixels = window["devicePixelRatio"].as<double>();
    FitViewport seen{0.0, 0.0, 1.0, devicePixels};
    const val visual = window["visualViewport"];
    if (!visual.isUndefined() && !visual.isNull()) {
        seen.Width = visual["width"].as<double>();
        seen.Height = visual["height"].as<double>();
        seen.PinchScale = visual["scale"].as<double>();
    } else {
        const val root = Document()["documentElement"];
        seen.Width = root["clientWidth"].as<double>();
        seen.Height = root["clientHeight"].as<double>();
    }
    seen.Insets = MeasureSafeArea(window);
    // The browser's own zoom enlarges the program as it would any page; the
    // program's zoom magnifies it further.
    const int browserZoom = BrowserZoomPercent(devicePixels, ratioAtOpen_);
    const LayoutFit page =
        FitLayout(seen, layoutWidth_, layoutHeight_, zoom_ * browserZoom / UnzoomedPercent);
    if (!(page.Scale > 0.0)) return;
    // Larger than the page, the layout scrolls, and the browser keeps the
    // focused control in view.
    const bool scrolls = page.Scale * layoutWidth_ > seen.Width * seen.PinchScale + 0.5 ||
                         page.Scale * layoutHeight_ > seen.Height * seen.PinchScale + 0.5;
    if (scrolls != scrolls_) {
        scrolls_ = scrolls;
        SetStyle(Document()["body"], "overflow", scrolls ? "auto" : "hidden");
    }
    const double scale = page.Scale, left = page.Left, top = page.Top;
    SetStyle(form_, "transform",
             "translate(" + std::to_string(left) + "px, " + std::to_string(top) + "px) scale(" +
                 std::to_string(scale) + ")");
    ShowTurnHint(page.SuggestTurning);
    // Each drawing area's edges on the screen, in device pixels, planned by
    // the same rule as the desktop's.
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        if (!canvases_[k]) continue;
        int placeLeft = 0, placeTop = 0;
        for (std::optional<ControlId> control = ControlId{static_cast<std::uint8_t>(k)};
             control && Design(*control).Kind != ControlKind::Form; control = ParentOf(*control)) {
            placeLeft += Design(*control).Place.Left;
            placeTop += Design(*control).Place.Top;
        }
        const Bounds& area = Design(ControlId{static_cast<std::uint8_t>(k)}).Place;
        const auto toDevice = [devicePixels, scale](double offset, int layout) {
            return (offset + scale * layout) * devicePixels;
        };
        const ScreenFill fill = PlanScreenFill(
            {toDevice(left, placeLeft), toDevice(top, placeTop),
             toDevice(left, placeLeft + area.Width), toDevice(top, placeTop + area.Height)},
            area.Width, area.Height);
        canvases_[k]->Fill(fill.PreScale, fill.Smooth);
    }
    ShowPictures(PictureResolutionFor(scale * devicePixels));
    // Moving the window to a screen of another density, or zooming, may
    // change the device pixels without resizing the window.
    if (devicePixels != watchedRatio_) {
        // The browser's zoom keeps the focused control in view as the
        // program's does; the first fit has none.
        const bool zoomed = watchedRatio_ > 0.0;
        watchedRatio_ = devicePixels;
        val query = window.call<val>("matchMedia",
                                     "(resolution: " + std::to_string(devicePixels) + "dppx)");
        // Only the query of the present ratio is watched.
        hub_.Unlisten(ratioListener_);
        ratioListener_ = hub_.Listen(
            query, "change", [this](val) { FitToWindow(); }, true);
        if (zoomed) ShowFocused();
    }
}

void WebShell::WatchZoom() {
    val window = val::global("window");
    hub_.Listen(window, "keydown", [this](val event) {
        if (!event["ctrlKey"].as<bool>() && !event["metaKey"].as<bool>()) return;
        const std::string key = event["key"].as<std::string>();
        std::optional<ZoomRequest> request;
        if (key == "+" || key == "=") request = ZoomRequest::In;
        if (key == "-") request = ZoomRequest::Out;
        if (key == "0") request = ZoomRequest::Reset;
        if (!request) return;
        event.call<void>("preventDefault");  // instead of the browser's zoom
        Zoom(NextZoom(zoom_, *request));
    });
    hub_.Listen(
        window, "focusin", [this](val) { ShowFocused(); }, true);
    hub_.Listen(window, "wheel", [this](val event) {
        if (!event["ctrlKey"].as<bool>()) return;
        event.call<void>("preventDefault");
        // A notch is 100 pixels or 3 lines, as for the sliders; away from
        // the user magnifies.
        const int mode = event["deltaMode"].as<int>();
        const double notch = mode == 0 ? 100.0 : mode == 1 ? 3.0 : 1.0;
        Zoom(ZoomByWheel(
            zoom_, static_cast<int>(std::lround(-event["deltaY"].as<double>() / notch * 120.0)),
            zoomWheel_));
    });
}

void WebShell::Zoom(int percent) {
    if (percent == zoom_) return;
    zoom_ = percent;
    FitToWindow();
    ShowFocused();
}

void WebShell::ShowFocused() {
    // The desktop's rule: the least scroll that shows the focused control
    // with room for its ring, or its start where it is larger than the
    // view. The browser's own scroll to the focus may leave it half shown,
    // or show a long slider's end only.
    const val focused = Document()["activeElement"];
    val body = Document()["body"];
    if (!scrolls_ || focused.isNull() || focused.isUndefined() || focused == body) return;
    const val shown = focused.call<val>("getBoundingClientRect");
    const val layout = form_.call<val>("getBoundingClientRect");
    const double scale = layout["width"].as<double>() / layoutWidth_;
    if (!(scale > 0.0)) return;
    const auto pan = [&](const char* scroll, const char* client, const char* near, const char* far,
                         int extent) {
        const double view = body[client].as<double>() / scale;
        if (view >= extent) return;
        const double corner = layout[near].as<double>();
        const int origin =
            PanToShow(view, extent, static_cast<int>(std::lround(corner / scale)),
                      static_cast<int>(std::floor((shown[near].as<double>() - corner) / scale)),
                      static_cast<int>(std::ceil((shown[far].as<double>() - corner) / scale)));
        body.set(scroll, body[scroll].as<double>() + corner - origin * scale);
    };
    pan("scrollLeft", "clientWidth", "left", "right", layoutWidth_);
    pan("scrollTop", "clientHeight", "top", "bottom", layoutHeight_);
}

void WebShell::ShowTurnHint(bool shown) {
    if (turnHintClosed_ || closed_) shown = false;
    if (turnHint_.isUndefined()) {
        if (!shown) return;
        // Over the free band above the layout, never over the program, and
        // closable; a landmark of its own beside the program's.
        turnHint_ = CreateElement("aside");
        turnHint_.set("id", std::string("TurnHint"));
        AddClass(turnHint_, "turn-hint");
        SetAttribute(turnHint_, "aria-label", std::string((*texts_)(TurnDeviceHintName)));
        val text = CreateElement("p");
        text.set("textContent", std::string((*texts_)(TurnDeviceHint)));
        val close = CreateElement("button");
        SetAttribute(close, "type", "button");
        SetAttribute(close, "aria-label", std::string((*texts_)(TurnDeviceHintClose)));
        close.set("textContent", std::string(TurnDeviceHintCloseCaption));
        turnHint_.call<void>("appendChild", text);
        turnHint_.call<void>("appendChild", close);
        Document()["body"].call<void>("appendChild", turnHint_);
        hub_.Listen(close, "click", [this](val) {
            turnHintClosed_ = true;
            ShowTurnHint(false);
        });
    }
    turnHint_.set("hidden", !shown);
}

void WebShell::ShowPictures(int resolution) {
    if (resolution == pictureResolution_) return;
    pictureResolution_ = resolution;
    val pictures = val::global("SternPictures");
    for (std::size_t k = 0; k < WindowControlCount; ++k) {
        const ControlDesign& design = Design(ControlId{static_cast<std::uint8_t>(k)});
        const std::string key = PictureKey(design.Picture);
        if (design.Kind != ControlKind::Picture || key.empty()) continue;
        const bool sharp = resolution == 2 && FileOf(design.Picture).HasSharpCopy;
        elements_[k].set("src", pictures[sharp ? key + "@2x" : key]);
    }
}

}  // namespace stern::web
