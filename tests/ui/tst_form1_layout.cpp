// The layout of Form1 as built: every control's parent, place, caption,
// font and colours, the sliders' ranges, the start states and the stacking.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "TestSupport.h"
#include "ui/PaintBox.h"
#include "ui/PictureControl.h"

using namespace stern;

namespace {

// Check boxes derive from QAbstractButton, so their text comes from the button branch. Panels,
// images and scroll bars yield an empty string, which is what the table's empty captions expect.
QString Caption(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    return {};
}

// The colour a control's text is drawn in.
QColor TextColour(const QWidget* control) {
    // Push buttons are checked against ButtonText and line edits against Text. Every other
    // control, check boxes included, is checked against WindowText.
    if (qobject_cast<const QPushButton*>(control)) return control->palette().color(QPalette::ButtonText);
    if (qobject_cast<const QLineEdit*>(control)) return control->palette().color(QPalette::Text);
    return control->palette().color(QPalette::WindowText);
}

}  // namespace

// Every test reads the single form made in initTestCase, and QtTest runs the slots in declaration
// order. As a result, backdropFillsTheWindow shows and resizes the window only after the geometry,
// stacking and start-state checks have seen it unshown.
class Form1Layout : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

private slots:
    // The form is only created, not shown or activated as OpenForm1 would do.
    void initTestCase() { form_ = test::CreateForm1(); }
    // Releasing the form here, inside qExec, destroys its widgets while the QApplication of
    // RunWindowTests still exists.
    void cleanupTestCase() { form_.reset(); }

    void controls_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColour");  // invalid: the style's own

        // A default-constructed QColor is invalid, and rows carrying it skip the text-colour
        // comparison in controls().
        const QColor white(Qt::white), black(Qt::black), style;
        struct Row {
            const char* name;
            const char* parent;
            QRect geometry;
            const char* caption;
            int pixelSize;
            bool bold;
            QColor text;
        };
        // Each row's name becomes its data tag, and controls() finds the widget by that tag. Every
        // name must therefore be an object name on the form.
        const Row rows[] = {
            {"Panel1", "Form1", {8, 608, 1017, 129}, "", 13, true, white},
            {"Panel2", "Form1", {816, 8, 209, 329}, "", 13, true, white},
            {"Panel3", "Form1", {8, 8, 800, 594}, "", 11, false, style},
            {"Panel4", "Form1", {816, 344, 209, 257}, "", 13, true, white},
            {"Panel5", "Form1", {8, 8, 1017, 729}, "", 11, false, style},
            {"Label1", "Panel1", {432, 16, 100, 16}, "Exzentrizität  e", 13, true, white},
            {"Label2", "Panel1", {256, 96, 282, 16}, "Große Halbachse a  (in Bogensekunden)", 13, true, white},
            {"Label3", "Panel1", {344, 56, 187, 16}, "Periastronwinkel       (Grad)", 13, true, white},
            {"Label9", "Panel1", {464, 50, 15, 23}, "ω", 19, false, white},
            {"Label10", "Panel1", {16, 56, 178, 16}, "Eigenschaften der Ellipse", 13, true, white},
            {"ScrollBar1", "Panel1", {544, 21, 329, 12}, "", 13, true, white},
            {"Edit1", "Panel1", {880, 16, 49, 22}, "", 13, true, black},
            {"ScrollBar2", "Panel1", {544, 101, 329, 12}, "", 13, true, white},
            {"Edit2", "Panel1", {880, 94, 49, 22}, "", 13, true, black},
            {"ScrollBar3", "Panel1", {544, 61, 329, 12}, "", 13, true, white},
            {"Edit3", "Panel1", {880, 56, 49, 22}, "", 13, true, black},
            {"Button4", "Panel1", {937, 56, 49, 23}, "Null", 11, false, white},
            {"Button3", "Panel2", {38, 280, 123, 25}, "Ende", 13, true, white},
            {"Button2", "Panel2", {38, 240, 123, 25}, "Info", 13, true, white},
            {"CheckBox1", "Panel2", {38, 24, 145, 17}, "Modell-Ellipse", 13, true, white},
            {"CheckBox2", "Panel2", {38, 56, 145, 17}, "S2-Ellipse", 13, true, white},
            {"Button9", "Panel2", {40, 200, 121, 25}, "Tipp", 13, true, white},
            {"Panel6", "Panel2", {0, 88, 209, 249}, "", 13, true, white},
            {"Image2", "Panel3", {0, 0, 800, 594}, "", 11, false, style},
            {"Image1", "Panel3", {0, 0, 800, 594}, "", 11, false, style},
            {"PaintBox1", "Panel3", {0, 0, 800, 594}, "", 11, false, style},
            {"Label5", "Panel4", {8, 161, 100, 32}, "Winkel       zur\nKnotenlinie", 13, true, white},
            {"Label4", "Panel4", {10, 80, 131, 16}, "Inklination    (Grad)", 13, true, white},
            {"Label6", "Panel4", {64, 8, 80, 16}, "Bahnebene", 13, true, white},
            {"Label7", "Panel4", {62, 158, 13, 19}, "Ω", 15, true, white},
            {"Label8", "Panel4", {84, 78, 5, 19}, "i", 16, true, white},
            {"ScrollBar5", "Panel4", {8, 197, 145, 12}, "", 13, true, white},
            {"Edit5", "Panel4", {160, 192, 41, 22}, "", 13, true, black},
            {"Button7", "Panel4", {160, 176, 41, 15}, "Null", 11, false, black},
            {"ScrollBar4", "Panel4", {8, 101, 145, 12}, "", 13, true, white},
            {"Button5", "Panel4", {160, 80, 41, 15}, "Null", 11, false, white},
            {"Edit4", "Panel4", {160, 96, 41, 22}, "", 13, true, black},
            {"Image3", "Panel5", {50, 24, 920, 650}, "", 11, false, style},
            {"Button8", "Panel5", {432, 684, 161, 33}, "zum Programm", 13, true, style},
            {"Image4", "Panel6", {27, 16, 159, 174}, "", 13, true, white},
            {"Button1", "Panel6", {44, 206, 129, 25}, "Tipp schließen", 13, true, white},
        };
        for (const Row& row : rows) {
            // The parent is read as Latin-1 but the caption as UTF-8, since captions hold umlauts,
            // ß and Greek letters.
            QTest::newRow(row.name) << QString::fromLatin1(row.parent) << row.geometry
                                    << QString::fromUtf8(row.caption) << row.pixelSize << row.bold << row.text;
        }
    }

    void controls() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, textColour);
        // findChild searches recursively, so controls nested inside panels, such as Image4 in
        // Panel6 in Panel2, are found from the form.
        const auto* control = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        // Only the direct parent is compared, so a control moved into another panel fails here
        // even if its geometry is unchanged.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Geometry is relative to the parent: Label1 at (432, 16) is measured inside Panel1, not
        // inside the window.
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(Caption(control), caption);
        // A font set by point size reports -1 as its pixel size, so this comparison also requires
        // the fonts to be set in pixels.
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->font().bold(), bold);
        if (textColour.isValid()) QCOMPARE(TextColour(control), textColour);
    }

    void fontShapes() {
        // The two underlined labels are the section headings. The italic serif letter is the
        // inclination symbol.
        QVERIFY(form_->Label10->font().underline());
        QVERIFY(form_->Label6->font().underline());
        QVERIFY(form_->Label8->font().italic());
        QCOMPARE(form_->Label8->font().styleHint(), QFont::Serif);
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
        // The Form1 tag names the form itself, which findChild cannot return because it searches
        // only the form's children.
        const QWidget* control = name == QLatin1String("Form1") ? form_.get() : form_->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // Without autoFillBackground the palette's Window colour would not be painted, so the
        // colour check alone would not prove what is shown.
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), colour);
    }

    void sliders_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        // The columns are minimum, maximum and starting value. ScrollBar2 is the only slider whose
        // range begins above zero, at 10.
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
        const auto* slider = form_->findChild<QScrollBar*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(slider != nullptr);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->value(), start);
        // Arrow steps move one unit and page steps ten. StrongFocus lets each slider take focus
        // both by tab and by click.
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 10);
        QCOMPARE(slider->focusPolicy(), Qt::StrongFocus);
    }

    // Creation order is stacking order, bottom first.
    void stacking_data() {
        QTest::addColumn<QStringList>("children");
        QTest::newRow("Form1") << QStringList{"Shape1", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5"};
        QTest::newRow("Panel1") << QStringList{"Label1", "Label2", "Label3", "Label9", "Label10", "ScrollBar1",
                                               "Edit1", "ScrollBar2", "Edit2", "ScrollBar3", "Edit3", "Button4"};
        QTest::newRow("Panel2") << QStringList{"Button3", "Button2", "CheckBox1", "CheckBox2", "Button9", "Panel6"};
        QTest::newRow("Panel3") << QStringList{"Image2", "Image1", "PaintBox1"};
        QTest::newRow("Panel4") << QStringList{"Label5", "Label4", "Label6", "Label7", "Label8", "ScrollBar5",
                                               "Edit5", "Button7", "ScrollBar4", "Button5", "Edit4"};
        QTest::newRow("Panel5") << QStringList{"Image3", "Button8"};
        QTest::newRow("Panel6") << QStringList{"Image4", "Button1"};
    }

    void stacking() {
        QFETCH(QStringList, children);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const QWidget* parent = name == QLatin1String("Form1") ? form_.get() : form_->findChild<QWidget*>(name);
        QStringList actual;
        // children() follows creation order, which is the stacking order here. Non-widget objects
        // and unnamed internal widgets are left out, so only the form's own controls are compared;
        // Shape1, first under Form1, lies beneath every panel.
        for (const QObject* child : parent->children()) {
            if (child->isWidgetType() && !child->objectName().isEmpty()) actual << child->objectName();
        }
        QCOMPARE(actual, children);
    }

    void startStates() {
        // The title ends with a space, and the comparison is exact.
        QCOMPARE(form_->windowTitle(), QStringLiteral("Stern S2 "));
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QVERIFY(form_->CheckBox1->isChecked());
        QVERIFY(!form_->CheckBox2->isChecked());
        // isHidden is used because the form is not shown, so isVisible would be false for every
        // control. Panel5, covering almost the whole client area, starts not hidden; Panel6,
        // Image1 and Image2 start hidden.
        QVERIFY(!form_->Panel5->isHidden());
        QVERIFY(form_->Panel6->isHidden());
        QVERIFY(form_->Image1->isHidden());
        QVERIFY(form_->Image2->isHidden());
        for (const QLineEdit* box : {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5}) {
            QVERIFY(box->isReadOnly());
            QVERIFY(box->text().isEmpty());
        }
        // The raster is made with the drawing area's size; nothing is drawn yet.
        QVERIFY(form_->Offscreen() != nullptr);
        // 800 by 594 matches the geometry of PaintBox1 in the controls table.
        QCOMPARE(form_->Offscreen()->Width(), 800);
        QCOMPARE(form_->Offscreen()->Height(), 594);
        QVERIFY(form_->PaintBox1->ShownImage().isNull());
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
        // Every picture must carry a description. Image3's and Image4's descriptions are checked
        // in detail further down.
        QVERIFY(!image->accessibleDescription().isEmpty());
    }

    void backdropFillsTheWindow() {
        // QTRY_COMPARE retries until its timeout, so Shape1 may follow the resize only after
        // events have been processed.
        form_->show();
        form_->resize(1300, 900);
        QTRY_COMPARE(form_->Shape1->geometry(), QRect(0, 0, 1300, 900));
        QCOMPARE(form_->Panel1->geometry(), QRect(8, 608, 1017, 129));  // nothing else moves
    }

    // Screen readers read the German labels, with the Greek letters.
    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("e slider") << "ScrollBar1" << "Exzentrizität e";
        // Value boxes add ", Wert" to the slider's name, and zero buttons add " auf Null".
        QTest::newRow("e value") << "Edit1" << "Exzentrizität e, Wert";
        QTest::newRow("a slider") << "ScrollBar2" << "Große Halbachse a (in Bogensekunden)";
        // Names collapse the labels' runs of spaces and insert the Greek letter that a separate
        // label draws. Label3's "Periastronwinkel       (Grad)" plus Label9's ω gives
        // "Periastronwinkel ω (Grad)".
        QTest::newRow("omega slider") << "ScrollBar3" << "Periastronwinkel ω (Grad)";
        QTest::newRow("omega zero") << "Button4" << "Periastronwinkel ω (Grad) auf Null";
        QTest::newRow("i value") << "Edit4" << "Inklination i (Grad), Wert";
        QTest::newRow("Omega slider") << "ScrollBar5" << "Winkel Ω zur Knotenlinie";
        QTest::newRow("model switch") << "CheckBox1" << "Modell-Ellipse";
        QTest::newRow("end") << "Button3" << "Ende";
        QTest::newRow("drawing area") << "PaintBox1" << "Zeichenfläche";
    }

    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, accessibleName);
        QCOMPARE(form_->findChild<QWidget*>(control)->accessibleName(), accessibleName);
    }

    void infoParagraphIsImage3sDescription() {
        const QString description = form_->Image3->accessibleDescription();
        // Only the opening sentence and two fragments are checked, so the rest of the paragraph
        // can change without failing this test.
        QVERIFY(description.startsWith(QStringLiteral("Anpassung der S2-Ellipse.")));
        QVERIFY(description.contains(QStringLiteral("S2-Ellipse zur Deckung kommt.")));
        // Read aloud as words: no markup, no soft hyphens inside them.
        QVERIFY(description.contains(QStringLiteral("supermassereiches Schwarzes Loch")));
        QVERIFY(!description.contains(QLatin1Char('<')));
        QVERIFY(!description.contains(QChar(0x00AD)));
    }

    void tipIsImage4sDescription() {
        // The comparison is exact, including decimal commas, degree signs and the spaces around
        // each equals sign.
        QCOMPARE(form_->Image4->accessibleDescription(),
                 QStringLiteral("Wähle die folgenden Parameterwerte: e = 0,884, ω = 66,3°, "
                                "i = 133,9°, Ω = 228°"));
    }
};

// Runs under de_DE.UTF-8, which also selects the German interface texts that the captions and
// names above expect.
STERN_GERMAN_TEST_MAIN(Form1Layout)
#include "tst_form1_layout.moc"
