// The error box over the page and the end page after "Ende".

#include "form/ShellTexts.h"
#include "web/WebShell.h"

namespace stern::web {

// --- The error box and the end --------------------------------------------------

void WebShell::ShowErrorMessage(std::string_view message) {
    // A page cannot wait for the box: it is shown over the page, which takes
    // no input until OK, and the handler that failed has ended already.
    errors_.emplace_back(message);
    if (errorBox_.isUndefined()) ShowNextError();
}

void WebShell::ShowNextError() {
    // The platform's modal dialog: it keeps the focus inside, makes the page
    // behind it inert and is known to screen readers as a dialog.
    focusBeforeError_ = Document()["activeElement"];
    val box = CreateElement("dialog");
    AddClass(box, "message-box");
    SetAttribute(box, "role", "alertdialog");
    SetAttribute(box, "aria-labelledby", "message-title");
    SetAttribute(box, "aria-describedby", "message-text");
    val title = CreateElement("div");
    AddClass(title, "message-title");
    title.set("id", std::string("message-title"));
    title.set("textContent", std::string((*texts_)(texts::ErrorBoxTitle)));
    val text = CreateElement("div");
    AddClass(text, "message-text");
    text.set("id", std::string("message-text"));
    text.set("textContent", errors_.front());
    val ok = CreateElement("button");
    SetAttribute(ok, "type", "button");
    AddClass(ok, "message-ok");
    ok.set("textContent", std::string((*texts_)(texts::ErrorBoxButton)));
    box.call<void>("appendChild", title);
    box.call<void>("appendChild", text);
    box.call<void>("appendChild", ok);
    Document()["body"].call<void>("appendChild", box);
    errorOk_ = hub_.Listen(ok, "click", [this](val) { CloseError(); });
    // Escape answers the box as OK does: the failed handler has ended, so
    // there is nothing to cancel. The dialog's own closing is stopped where
    // the browser lets it be; either way the box goes, and the next one
    // comes, in CloseError.
    errorCancel_ = hub_.Listen(box, "cancel", [this](val event) {
        event.call<void>("preventDefault");
        CloseError();
    });
    errorBox_ = box;
    box.call<void>("showModal");
    ok.call<void>("focus");
}

void WebShell::CloseError() {
    if (errorBox_.isUndefined()) return;
    hub_.Unlisten(errorOk_);
    hub_.Unlisten(errorCancel_);
    errorBox_.call<void>("remove");
    errorBox_ = val::undefined();
    errors_.pop_front();
    if (!errors_.empty()) {
        ShowNextError();
        return;
    }
    if (!focusBeforeError_.isUndefined() && !focusBeforeError_.isNull())
        focusBeforeError_.call<void>("focus");
}

void WebShell::Close() {
    // A short page says that the program has ended. It takes the focus,
    // named by its heading, before the program is hidden: a focus lost
    // with the hidden program goes unsaid, and Firefox reports the hiding
    // first, on which Orca silently moves to the page's first text, the
    // heading, so that a focused heading is no news to it either.
    closed_ = true;
    val end = CreateElement("main");
    end.set("id", std::string("EndPage"));
    AddClass(end, "end-page");
    end.set("tabIndex", -1);
    SetAttribute(end, "aria-labelledby", "EndHeading");
    val heading = CreateElement("h1");
    heading.set("id", std::string("EndHeading"));
    heading.set("textContent", std::string((*texts_)(texts::EndHeading)));
    val text = CreateElement("p");
    text.set("textContent", std::string((*texts_)(texts::EndText)));
    end.call<void>("appendChild", heading);
    end.call<void>("appendChild", text);
    Document()["body"].call<void>("appendChild", end);
    end.call<void>("focus");
    // The raster is gone; every control is disabled, so nothing reaches it.
    for (std::size_t k = 0; k < WindowControlCount; ++k)
        SetEnabled(ControlId{static_cast<std::uint8_t>(k)}, false);
    form_.set("inert", true);
    form_.set("hidden", true);
    ShowTurnHint(false);  // it goes with the program
}

}  // namespace stern::web
