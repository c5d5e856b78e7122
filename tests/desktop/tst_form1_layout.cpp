// The layout of Form1 as built: every control as its row of the layout
// table says, and a few facts of the design itself.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "form/Form1Access.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

// Checks the built Form1 against its design table and against a few fixed facts. One form is
// created in initTestCase and shared by every test. Qt Test runs the tests in declaration order,
// so the checks of start state and geometry run before
// backdropFillsTheWindowAroundTheCentredLayout shows and resizes the window. builtAsDesigned walks
// every table row through ControlId and compares parent, place, caption, font, colours, start
// state, slider range and check state, and stackingFollowsTheTable compares each control's child
// order with the table's row order. The other tests pin single values by data tag, which is the
// object name looked up with findChild; Caption and TextColour read text and colour from the
// property that fits each kind of widget.
QString Caption(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    return {};
}

// The colour a control's text is drawn in.
QColor TextColour(const QWidget* control) {
    // Push buttons draw their text with ButtonText and line edits with Text; every other widget,
    // labels and check boxes among them, uses WindowText.
    if (qobject_cast<const QPushButton*>(control))
        return control->palette().color(QPalette::ButtonText);
    if (qobject_cast<const QLineEdit*>(control)) return control->palette().color(QPalette::Text);
    return control->palette().color(QPalette::WindowText);
}

}  // namespace

class Form1Layout : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

  private slots:
    void initTestCase() { form_ = test::CreateForm1(); }
    void cleanupTestCase() { form_.reset(); }

    // Every row of the layout table, as built: parent, place, caption, font,
    // colours, start state. The table's own invariants are tested without Qt.
    void builtAsDesigned_data() {
        QTest::addColumn<int>("row");
        // One data row per table row, tagged with the control's name, so a failure names the
        // control.
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            QTest::newRow(Design(ControlId{static_cast<std::uint8_t>(k)}).Name.data()) << int(k);
        }
    }

    void builtAsDesigned() {
        QFETCH(int, row);
        const ControlId id{static_cast<std::uint8_t>(row)};
        const ControlDesign& design = Design(id);
        // Control maps a table id to the built widget; the form's own row maps to the form itself.
        const QWidget* control = form_->Control(id);
        QVERIFY(control != nullptr);
        QCOMPARE(control->objectName(),
                 QString::fromUtf8(design.Name.data(), qsizetype(design.Name.size())));
        if (design.Kind == ControlKind::Form) {
            QCOMPARE(control, form_.get());
            QCOMPARE(control->windowTitle(),
                     QString::fromUtf8(design.Caption.data(), qsizetype(design.Caption.size())));
        } else {
            // ParentOf is dereferenced for every row that is not the form, so each such row needs
            // a parent.
            QCOMPARE(control->parentWidget(), form_->Control(*ParentOf(id)));
            QCOMPARE(Caption(control),
                     QString::fromUtf8(design.Caption.data(), qsizetype(design.Caption.size())));
        }
        const Bounds place = design.Place;
        // Shape rows ignore their designed bounds and fill the whole form rect, so they follow the
        // window when it is resized.
        const QRect expected = design.Kind == ControlKind::Shape
                                   ? form_->rect()
                                   : QRect(place.Left, place.Top, place.Width, place.Height);
        QCOMPARE(control->geometry(), expected);
        // A row for which EffectiveTextColour is empty skips the colour check; the font is checked
        // for every row.
        const FontDesign font = EffectiveFont(id);
        QCOMPARE(control->font().pixelSize(), font.PixelSize);
        QCOMPARE(control->font().bold(), font.Bold);
        QCOMPARE(control->font().italic(), font.Italic);
        QCOMPARE(control->font().underline(), font.Underline);
        // Only the serif hint is checked: a serif role must set QFont::Serif, and any other role
        // must not.
        QCOMPARE(control->font().styleHint() == QFont::Serif, font.Role == FontRole::Serif);
        if (const auto colour = EffectiveTextColour(id))
            QCOMPARE(TextColour(control), QColor::fromRgb(*colour));
        if (design.Background) {
            // Without autoFillBackground, a child widget does not paint its palette's Window
            // colour at all.
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(QPalette::Window),
                     QColor::fromRgb(*design.Background));
        }
        // The window itself is shown by the start-up, not by the layout.
        if (design.Kind != ControlKind::Form) QCOMPARE(control->isHidden(), !design.VisibleAtStart);
        // Slider rows also check their range and start; check-box rows check their checked state.
        if (const auto* slider = qobject_cast<const QScrollBar*>(control)) {
            QCOMPARE(slider->minimum(), design.Range.Min);
            QCOMPARE(slider->maximum(), design.Range.Max);
            QCOMPARE(slider->value(), design.Range.Start);
        }
        if (const auto* box = qobject_cast<const QCheckBox*>(control))
            QCOMPARE(box->isChecked(), design.Checked);
    }

    // Built in table order, which is the stacking order, bottom first: the
    // time view's rows after Form1's.
    void stackingFollowsTheTable() {
        // For each row, the named widget children in Qt's child order must equal the rows that
        // name this control as parent, in table order. raise and lower change that order, so it is
        // the stacking order. Unnamed children are left out, and controls without children give
        // two empty lists.
        for (std::size_t k = 0; k < WindowControlCount; ++k) {
            const ControlId id{static_cast<std::uint8_t>(k)};
            const QWidget* parent = form_->Control(id);
            QStringList actual, designed;
            for (const QObject* child : parent->children()) {
                if (child->isWidgetType() && !child->objectName().isEmpty())
                    actual << child->objectName();
            }
            for (std::size_t row = 0; row < WindowControlCount; ++row) {
                const ControlDesign& control = Design(ControlId{static_cast<std::uint8_t>(row)});
                // Parent is matched against the parent's Name, so names must be unique in the
                // table for the lists to separate.
                if (control.Parent == Design(id).Name)
                    designed << QString::fromUtf8(control.Name.data(), control.Name.size());
            }
            QCOMPARE(actual, designed);
        }
    }

    void accessibleTextsFromTheTable() {
        // Both texts are compared exactly, so an empty description in the table requires an empty
        // description on the control.
        for (const AccessibleText& text : AccessibleTexts()) {
            const QWidget* control = form_->Control(text.Control);
            QCOMPARE(control->accessibleName(), QString::fromStdString(text.Name));
            QCOMPARE(control->accessibleDescription(), QString::fromStdString(text.Description));
        }
    }

    // A few places as the design fixes them.
    void places_data() {
        QTest::addColumn<QRect>("geometry");
        // Panel1 ends at 608 + 129 = 737 and Panel5 at 8 + 729 = 737, the layout's height that the
        // backdrop test waits for.
        QTest::newRow("Panel1") << QRect(8, 608, 1017, 129);
        QTest::newRow("Panel5") << QRect(8, 8, 1017, 729);
        QTest::newRow("Panel6") << QRect(816, 174, 209, 241);
        QTest::newRow("PaintBox1") << QRect(0, 0, 800, 594);
        QTest::newRow("Label9") << QRect(464, 50, 15, 23);
        QTest::newRow("Button8") << QRect(432, 684, 161, 33);
    }

    void places() {
        QFETCH(QRect, geometry);
        // The data tag is the object name, looked up among the form's descendants.
        const auto* control =
            form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
    }

    void fontShapes() {
        QVERIFY(widgets::Label(*form_, "Label10")->font().underline());
        QVERIFY(widgets::Label(*form_, "Label6")->font().underline());
        QVERIFY(widgets::Label(*form_, "Label8")->font().italic());
        QCOMPARE(widgets::Label(*form_, "Label8")->font().styleHint(), QFont::Serif);
    }

    void backgrounds_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Form1") << QColor(92, 92, 92);
        QTest::newRow("Shape1") << QColor(82, 82, 82);
        QTest::newRow("Panel1") << QColor(85, 85, 85);
        QTest::newRow("Panel2") << QColor(85, 85, 85);
        QTest::newRow("Panel3") << QColor(Qt::white);
        QTest::newRow("Panel4") << QColor(85, 85, 85);
        QTest::newRow("Panel5") << QColor(85, 85, 85);
        QTest::newRow("Panel6") << QColor(65, 65, 65);
    }

    void backgrounds() {
        QFETCH(QColor, colour);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // findChild searches only an object's descendants and never the object itself, so the
        // Form1 row takes the form directly.
        const QWidget* control =
            name == QLatin1String("Form1") ? form_.get() : form_->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), colour);
    }

    void sliders_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        // The start positions give the first readout: 591 becomes e = 0,591 and 270 becomes a =
        // 0,06372.
        QTest::newRow("ScrollBar1") << 0 << 1000 << 591;
        QTest::newRow("ScrollBar2") << 10 << 700 << 270;
        QTest::newRow("ScrollBar3") << 0 << 3600 << 0;
        QTest::newRow("ScrollBar4") << 0 << 1800 << 550;
        QTest::newRow("ScrollBar5") << 0 << 3600 << 0;
    }

    void sliders() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        const auto* slider =
            form_->findChild<QScrollBar*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(slider != nullptr);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), start);
        // A single step of 1 and a page step of 10 are the arrow and page moves of 0,1 and 1
        // degree that the key tests rely on.
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 10);
        // StrongFocus lets the sliders take focus by Tab and by click, which the tab order needs.
        QCOMPARE(slider->focusPolicy(), Qt::StrongFocus);
    }

    void startStates() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Stern S2 "));
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QVERIFY(widgets::CheckBox(*form_, "CheckBox1")->isChecked());
        QVERIFY(!widgets::CheckBox(*form_, "CheckBox2")->isChecked());
        QVERIFY(!widgets::Panel(*form_, "Panel5")->isHidden());
        QVERIFY(widgets::Panel(*form_, "Panel6")->isHidden());
        QVERIFY(widgets::Picture(*form_, "Image1")->isHidden());
        QVERIFY(widgets::Picture(*form_, "Image2")->isHidden());
        for (const QLineEdit* box :
             {widgets::ValueBox(*form_, "Edit1"), widgets::ValueBox(*form_, "Edit2"),
              widgets::ValueBox(*form_, "Edit3"), widgets::ValueBox(*form_, "Edit4"),
              widgets::ValueBox(*form_, "Edit5")}) {
            // The value boxes are read-only and stay empty until the first activation fills them.
            QVERIFY(box->isReadOnly());
            QVERIFY(box->text().isEmpty());
        }
        // The raster is made with the drawing area's size; nothing is drawn yet.
        QVERIFY(form_->Offscreen() != nullptr);
        QCOMPARE(form_->Offscreen()->Width(), 800);
        QCOMPARE(form_->Offscreen()->Height(), 594);
        // A null ShownImage means the drawing area has not received a copy yet.
        QVERIFY(widgets::PaintBox(*form_)->ShownImage().isNull());
        QVERIFY(!form_->windowIcon().isNull());
    }

    void pictures_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << QSize(800, 570);
        QTest::newRow("Image2") << QSize(800, 594);
        QTest::newRow("Image3") << QSize(920, 650);
        QTest::newRow("Image4") << QSize(159, 174);
    }

    void pictures() {
        QFETCH(QSize, size);
        const auto* image = form_->findChild<TImage*>(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(image->Picture().size(), size);
        QCOMPARE(image->Picture().format(), QImage::Format_RGB32);
        QVERIFY(!image->accessibleDescription().isEmpty());
    }

    // A window wider than the layout for its height: the layout fills the
    // height, sits centred across the width, and the backdrop fills the rest.
    void backdropFillsTheWindowAroundTheCentredLayout() {
        // The window is shown here for the first time; the requested height of 900 does not stick,
        // and QTRY waits for the height to settle at 737.
        form_->show();
        form_->resize(1300, 900);
        QTRY_COMPARE(form_->height(), 737);
        QCOMPARE(widgets::Widget(*form_, "Shape1")->geometry(), form_->rect());
        // The layout's origin is Panel1's position minus its designed place (8, 608); a y of 0
        // confirms that the layout fills the height.
        const QPoint origin = widgets::Panel(*form_, "Panel1")->pos() - QPoint(8, 608);
        QCOMPARE(origin.y(), 0);
        // Centred in the client area's device pixels, which the widget's
        // width rounds to whole layout pixels.
        QVERIFY2(std::abs(2 * origin.x() - (form_->width() - 1025)) <= 2,
                 qPrintable(QStringLiteral("%1 in %2").arg(origin.x()).arg(form_->width())));
        // The panels move together; inside them nothing moves.
        QCOMPARE(widgets::Panel(*form_, "Panel2")->pos() - QPoint(816, 8), origin);
        QCOMPARE(widgets::Slider(*form_, "ScrollBar1")->pos(), QPoint(544, 21));
    }

    // Screen readers read the German labels, with the Greek letters.
    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("accessibleName");
        // Value boxes add ", Wert" and zero buttons add " auf Null" to their slider's name, which
        // ties each of them to its slider for a screen reader.
        QTest::newRow("e slider") << "ScrollBar1"
                                  << "Exzentrizität e";
        QTest::newRow("e value") << "Edit1"
                                 << "Exzentrizität e, Wert";
        QTest::newRow("a slider") << "ScrollBar2"
                                  << "Große Halbachse a (in Bogensekunden)";
        QTest::newRow("omega slider") << "ScrollBar3"
                                      << "Periastronwinkel ω (Grad)";
        QTest::newRow("omega zero") << "Button4"
                                    << "Periastronwinkel ω (Grad) auf Null";
        QTest::newRow("i value") << "Edit4"
                                 << "Inklination i (Grad), Wert";
        QTest::newRow("Omega slider") << "ScrollBar5"
                                      << "Winkel Ω zur Knotenlinie";
        QTest::newRow("model switch") << "CheckBox1"
                                      << "Modell-Ellipse";
        QTest::newRow("end") << "Button3"
                             << "Ende";
        QTest::newRow("drawing area") << "PaintBox1"
                                      << "Zeichenfläche";
    }

    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, accessibleName);
        QCOMPARE(form_->findChild<QWidget*>(control)->accessibleName(), accessibleName);
    }

    void infoParagraphIsImage3sDescription() {
        const QString description = widgets::Picture(*form_, "Image3")->accessibleDescription();
        QVERIFY(description.startsWith(QStringLiteral("Anpassung der S2-Ellipse.")));
        QVERIFY(description.contains(QStringLiteral("S2-Ellipse zur Deckung kommt.")));
        // Read aloud as words: no markup, no soft hyphens inside them.
        QVERIFY(description.contains(QStringLiteral("supermassereiches Schwarzes Loch")));
        QVERIFY(!description.contains(QLatin1Char('<')));
        QVERIFY(!description.contains(QChar(0x00AD)));
    }

    void tipIsImage4sDescription() {
        // Compared whole, including the decimal commas and degree signs of the German form.
        QCOMPARE(widgets::Picture(*form_, "Image4")->accessibleDescription(),
                 QStringLiteral("Wähle die folgenden Parameterwerte: e = 0,884, ω = 66,3°, "
                                "i = 133,9°, Ω = 228°"));
    }
};

STERN_GERMAN_TEST_MAIN(Form1Layout)
#include "tst_form1_layout.moc"
