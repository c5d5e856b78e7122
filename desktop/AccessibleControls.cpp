#include "desktop/AccessibleControls.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "form/Form1Access.h"
#include "form/TimeViewAccess.h"

namespace stern {

namespace {

// The property that holds a slider's value text.
constexpr char ValueTextProperty[] = "sternValueText";

std::optional<ControlId> ControlOf(const QObject* object) {
    return FindControl(object->objectName().toStdString());
}

// The value box that shows the slider's value, a sibling in its panel.
const QLineEdit* ValueBoxOf(const QWidget* slider) {
    const std::optional<ControlId> id = ControlOf(slider);
    if (!id || !slider->parentWidget()) return nullptr;
    for (const SliderValueBox& pair : SliderValueBoxes) {
        if (pair.Slider != *id) continue;
        const std::string_view name = Design(pair.ValueBox).Name;
        return slider->parentWidget()->findChild<const QLineEdit*>(
            QString::fromUtf8(name.data(), qsizetype(name.size())), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

// A slider without a numeric value: Orca would say the position ("591"),
// and Qt 6.4 cannot give it a value text. The value box's text is its
// description, which Orca says after the name and role when the slider
// takes the focus; its steps are announced (DesktopShell).
class SliderAccessible final : public QAccessibleWidget {
  public:
    explicit SliderAccessible(QWidget* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            if (const QLineEdit* box = ValueBoxOf(widget())) return box->text();
            QString valueText = SliderValueText(widget());
            if (!valueText.isEmpty()) return valueText;
        }
        return QAccessibleWidget::text(t);
    }
};

// A value box as read-only text that a screen reader reads whole. Qt's own
// interface of a line edit reports each run of text attributes as empty,
// ending where it starts; Orca joins those runs into one that ends a
// character early and says "0,60" for the shown "0,602". Here the one run
// without attributes spans the whole text.
class ValueBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ValueBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !Box()->hasSelectedText()) return;
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0) Box()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset < 0 || startOffset > endOffset) return {};
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        *startOffset = 0;
        *endOffset = offset >= 0 && offset < count ? count : 0;
        return {};
    }
    // The box shows its text from the first character (DesktopShell), left
    // aligned in its contents; mouse review and flat review ask for these.
    QRect characterRect(int offset) const override {
        const QString shown = Box()->text();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(Box()->font());
        const QRect contents = Box()->contentsRect();
        const QRect character(contents.left() + metrics.horizontalAdvance(shown.left(offset)),
                              contents.top() + (contents.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return {Box()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}

  private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

// The announcer's words as a notification of the window.
class NotificationAccessible final : public QAccessibleObject {
  public:
    explicit NotificationAccessible(Announcer* announcer)
        : QAccessibleObject(announcer), announcer_(announcer) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_->Window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcer_->Words() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }

  private:
    Announcer* announcer_;
};

bool IsCaptionFragment(const QObject* object) {
    const std::optional<ControlId> id = object ? ControlOf(object) : std::nullopt;
    const auto among = [&id](const auto& labels) {
        return std::find(labels.begin(), labels.end(), *id) != labels.end();
    };
    return id && (among(CaptionFragments) || among(TimeViewCaptionLabels));
}

// A panel as a group named by its caption. The pieces of a slider's caption,
// and the time view's labels that its names repeat, are left out of its
// children: the slider's name says the whole caption, and Orca would read a
// piece as a label that names nothing when the focus enters the panel.
class PanelAccessible final : public QAccessibleWidget {
  public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(child));
    }

  private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        for (int k = 0, count = QAccessibleWidget::childCount(); k < count; ++k) {
            QAccessibleInterface* child = QAccessibleWidget::child(k);
            if (child && !IsCaptionFragment(child->object())) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* Form1Accessible(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new NotificationAccessible(announcer);
    // Every scroll bar of Form1 is a slider. A slider is asked for its
    // interface when its start position is set, before it has its name.
    if (auto* slider = qobject_cast<QScrollBar*>(object)) return new SliderAccessible(slider);
    if (auto* box = qobject_cast<QLineEdit*>(object)) return new ValueBoxAccessible(box);
    if (!object || !object->isWidgetType()) return nullptr;
    const std::optional<ControlId> id = ControlOf(object);
    if (id && Design(*id).Kind == ControlKind::Panel)
        return new PanelAccessible(static_cast<QWidget*>(object));
    // The time view's sky and chart are pictures with names and
    // descriptions; Form1's drawing area stays as it was.
    if (id && Design(*id).Kind == ControlKind::PaintBox && id->Index >= ControlCount)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

bool IsTextEvent(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return true;
        default:
            return false;
    }
}

QAccessible::UpdateHandler platformHandler = nullptr;

// The text events of a value box reach a screen reader only while the box
// has the focus. The boxes change with every step of a slider, and the
// year's box with every frame of the play, where Orca, which reads no
// change of a box without the focus, falls seconds behind going through
// them and says the date when the time stops only much later. Their values
// are said through the sliders' announcements instead.
void ForwardEvent(QAccessibleEvent* event) {
    const auto* box = qobject_cast<const QLineEdit*>(event->object());
    if (box && !box->hasFocus() && IsTextEvent(event->type())) return;
    if (platformHandler) return platformHandler(event);
    // Without a handler of its own, Qt hands the event to the platform's
    // screen-reader bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ForwardEvent);
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(Form1Accessible);
        platformHandler = QAccessible::installUpdateHandler(ForwardEvent);
        return true;
    }();
    (void)installed;
}

void SetSliderValueText(QWidget* slider, const QString& text) {
    slider->setProperty(ValueTextProperty, text);
}

QString SliderValueText(const QWidget* slider) {
    return slider->property(ValueTextProperty).toString();
}

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {}

void Announcer::Say(const QString& words) {
    if (words.isEmpty() || !QAccessible::isActive()) return;
    words_ = words;
    // Shown anew for every announcement: a screen reader speaks a
    // notification when it shows.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace stern
