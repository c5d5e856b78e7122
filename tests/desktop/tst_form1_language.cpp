// The window in the user's language, run once as an English user (LANGUAGE
// names English) and once as a user who names no language (the C locale),
// who gets German: the captions, the screen readers' names, the info and tip
// pictures, the readout, an error message, and a drawing area whose pixels
// are the same in every language.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <climits>

#include "assets/BuiltInPictures.h"
#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "form/Form1Access.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

// Runs the same window tests under two language settings and checks what follows from them: the
// language the form picks, captions and screen-reader names from a German and English table, how
// caption pieces are grouped for screen readers, the info and tip pictures with their
// descriptions, the readout, and an error box. STERN_TEST_LANGUAGE set to "en" selects the English
// run, both in main, which prepares LANGUAGE and LC_ALL before the application exists, and in each
// test, which picks its expected text through English(). init opens the form and waits for the
// first value text, so every test starts after activation. drawingAreaKnowsNoLanguage compares the
// shown image with a redraw by the core alone.
bool English() { return qgetenv("STERN_TEST_LANGUAGE") == "en"; }

// The length comes from the view itself, so the text does not need a terminating NUL.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// Registered so that drawingAreaKnowsNoLanguage_data can carry a whole set of slider positions in
// one column.
Q_DECLARE_METATYPE(stern::SliderPositions)

class Form1Language : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    // widgets::Widget takes a std::string, hence the conversion from the QString data columns.
    QWidget* Named(const QString& name) const {
        return widgets::Widget(*form_, name.toStdString());
    }

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        // The value boxes stay empty until the first activation fills them, so waiting for Edit1
        // to hold text makes every test start after start-up.
        QTRY_VERIFY(!form_->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().isEmpty());
    }
    void cleanup() { form_.reset(); }

    void theLanguageFollowsTheRule() {
        // Texts().Language holds the catalogue's code as UTF-8; a user who names no language falls
        // back to German, "de".
        QCOMPARE(FromUtf8(form_->Texts().Language),
                 English() ? QStringLiteral("en") : QStringLiteral("de"));
    }

    void captionsAndNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("first slider's label") << "Label1"
                                              << "Exzentrizität  e"
                                              << "Eccentricity e";
        QTest::newRow("heading of the plane") << "Label6"
                                              << "Bahnebene"
                                              << "Orbital plane";
        QTest::newRow("quit") << "Button3"
                              << "Ende"
                              << "Quit";
        QTest::newRow("measured orbit switch") << "CheckBox2"
                                               << "S2-Ellipse"
                                               << "S2 orbit";
        QTest::newRow("zero beside Omega") << "Button7"
                                           << "Null"
                                           << "Zero";
        QTest::newRow("info page's button") << "Button8"
                                            << "zum Programm"
                                            << "to the program";
    }
    void captionsAndNames() {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QWidget* widget = Named(control);
        QVERIFY(widget != nullptr);
        const QString expected = English() ? english : german;
        // Labels and buttons keep their text in different properties; every row that is not a
        // label names a push button or a check box, both of which are QAbstractButton.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), expected);
        } else {
            QCOMPARE(static_cast<QAbstractButton*>(widget)->text(), expected);
        }
    }

    void screenReaderNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("first slider") << "ScrollBar1"
                                      << "Exzentrizität e"
                                      << "Eccentricity e";
        QTest::newRow("value box of omega") << "Edit3"
                                            << "Periastronwinkel ω (Grad), Wert"
                                            << "Periastron angle ω (degrees), value";
        QTest::newRow("zero beside Omega") << "Button7"
                                           << "Winkel Ω zur Knotenlinie auf Null"
                                           << "Angle Ω to the line of nodes to zero";
        QTest::newRow("drawing area") << "PaintBox1"
                                      << "Zeichenfläche"
                                      << "Drawing area";
        QTest::newRow("tip picture") << "Image4"
                                     << "Tipp"
                                     << "Tip";
    }
    void screenReaderNames() {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // accessibleName is what a screen reader announces and is separate from the visible
        // caption; the drawing area and the tip picture have a name even though they show no
        // caption.
        QCOMPARE(Named(control)->accessibleName(), English() ? english : german);
    }

    // The pieces of a slider's caption are no children of their panel for
    // a screen reader, which would read them as labels naming nothing; the
    // panel's sliders still are, each child found again at its index.
    void captionPiecesAreLeftOutOfTheirPanels() {
        // For each caption fragment, the parent's accessible interface must be a Grouping. Walking
        // its children by index and checking that indexOfChild returns the same index shows that
        // the child list and the index lookup agree once the fragments are left out.
        for (const ControlId piece : CaptionFragments) {
            QWidget* label = Named(FromUtf8(Design(piece).Name));
            QAccessibleInterface* panel =
                QAccessible::queryAccessibleInterface(label->parentWidget());
            QVERIFY(panel != nullptr);
            QCOMPARE(panel->role(), QAccessible::Grouping);
            QStringList children;
            for (int k = 0; k < panel->childCount(); ++k) {
                QAccessibleInterface* child = panel->child(k);
                QVERIFY(child != nullptr);
                QCOMPARE(panel->indexOfChild(child), k);
                children << child->object()->objectName();
            }
            // The label must be absent while at least one ScrollBar is present, so the panel's
            // child list is filtered rather than emptied.
            QVERIFY2(!children.contains(label->objectName()), qPrintable(children.join(' ')));
            QVERIFY2(!children.filter(QStringLiteral("ScrollBar")).isEmpty(),
                     qPrintable(children.join(' ')));
        }
    }

    void tipAndInfoPictures_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("descriptionStart");
        // Only the start of each description is compared, in the run's language and number format:
        // 0,884 in German and 0.884 in English.
        QTest::newRow("info page") << "Image3" << int(BuiltInPicture::Info)
                                   << (English() ? "Fitting the S2 orbit. At the centre"
                                                 : "Anpassung der S2-Ellipse. Im Zentrum");
        QTest::newRow("tip") << "Image4" << int(BuiltInPicture::Tip)
                             << (English() ? "Choose the following parameter values: e = 0.884"
                                           : "Wähle die folgenden Parameterwerte: e = 0,884");
    }
    void tipAndInfoPictures() {
        QFETCH(QString, control);
        QFETCH(int, picture);
        QFETCH(QString, descriptionStart);
        TImage* image = widgets::Picture(*form_, control.toStdString());
        // The shown picture must match the one drawn from the form's own catalogue and differ from
        // the other language's, so a picture rendered once in a fixed language would fail one of
        // the two runs.
        const QImage shown = image->Picture();
        QCOMPARE(shown, LoadBuiltInPicture(BuiltInPicture(picture), 1, form_->Texts()));
        // The other language's picture is another: each draws its own words.
        const Catalogue& other = English() ? SourceCatalogue() : *FindCatalogue("en");
        QVERIFY(shown != LoadBuiltInPicture(BuiltInPicture(picture), 1, other));
        QVERIFY2(image->accessibleDescription().startsWith(descriptionStart),
                 qPrintable(image->accessibleDescription()));
    }

    void readoutAtTheTip() {
        widgets::Button(*form_, "Button8")->click();
        widgets::CheckBox(*form_, "CheckBox2")->click();
        test::MoveSliders(*form_, SolutionPositions);
        // With the program uncovered, the observed orbit on and the tip's values set, the readout
        // lists the deviation and the mass in the run's format, with a decimal point in English
        // and a comma in German.
        const QString text = English() ? QStringLiteral(
                                             "Deviation from measurements:\n3.0 mas\nMass of the "
                                             "black hole:\n4.2 million solar masses")
                                       : QStringLiteral(
                                             "Abweichung von den Messungen:\n3.0 mas\nMasse des "
                                             "Schwarzen Lochs:\n4.2 Mio. Sonnenmassen");
        QCOMPARE(widgets::Label(*form_, "Label11")->text(), text);
    }

    void errorMessage() {
        widgets::Button(*form_, "Button8")->click();
        // Created before the change, so it collects every message box the handler opens.
        test::MessageBoxCatcher boxes;
        // Raising the maximum lets the slider reach 2000, beyond its designed 1000; with e =
        // position / 1000 this gives e = 2.
        widgets::Slider(*form_, "ScrollBar1")->setMaximum(INT_MAX);
        widgets::Slider(*form_, "ScrollBar1")
            ->setValue(2000);  // e = 2: no pixel holds the semi-minor axis
        // Exactly one message box is expected, carrying the translated text.
        QCOMPARE(boxes.Texts,
                 QStringList{English() ? "Range check error" : "Fehler bei Bereichsprüfung"});
    }

    // The drawing area shows what the core alone draws, which knows no
    // language: the same slider sets give the same pixels in both runs.
    void drawingAreaKnowsNoLanguage_data() {
        QTest::addColumn<SliderPositions>("positions");
        QTest::newRow("start") << SliderPositions{};
        QTest::newRow("tip") << SolutionPositions;
        QTest::newRow("circle, edge on") << SliderPositions{0, 400, 0, 900, 0};
        QTest::newRow("narrow, turned") << SliderPositions{950, 250, 1800, 1350, 3000};
    }
    void drawingAreaKnowsNoLanguage() {
        QFETCH(SliderPositions, positions);
        widgets::Button(*form_, "Button8")->click();
        widgets::CheckBox(*form_, "CheckBox2")->click();
        test::MoveSliders(*form_, positions);
        const OffscreenImage image = test::RedrawAlone(*form_);
        // The raster's buffer is wrapped, not copied, into a QImage of 32-bit pixels, so image
        // must outlive alone, which it does until the end of the test; all rows are compared.
        const QImage alone(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                           image.Height(), QImage::Format_RGB32);
        QVERIFY(test::RowsEqual(widgets::PaintBox(*form_)->ShownImage(), alone, 0, image.Height()));
    }
};

int main(int argc, char** argv) {
    // Chosen before the application object exists. The English user names
    // the language; the other user names none, so the program speaks German.
    if (English()) {
        // LANGUAGE lists the wanted languages, and LC_ALL overrides every other locale variable,
        // so the run does not depend on what the environment held.
        qputenv("LANGUAGE", "en");
        qputenv("LC_ALL", "en_GB.UTF-8");
    } else {
        // With LANGUAGE removed and the C locale set, no language is named, which is the case that
        // falls back to German.
        qunsetenv("LANGUAGE");
        qputenv("LC_ALL", "C");
    }
    return test::RunWindowTests<Form1Language>(argc, argv, {});
}

#include "tst_form1_language.moc"
