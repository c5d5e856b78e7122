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

#include "TestSupport.h"
#include "assets/BuiltInPictures.h"
#include "desktop/PaintBox.h"
#include "desktop/PictureControl.h"
#include "scene/RedrawScene.h"

using namespace stern;

namespace {

bool English() { return qgetenv("STERN_TEST_LANGUAGE") == "en"; }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The sliders and switches of the window, as a core redraw of its own reads them.
class WindowControls : public SceneControls, public DrawingArea {
  public:
    explicit WindowControls(const TForm1& form) : form_(form) {}
    SliderPositions ReadSliders() const override { return form_.ReadSliders(); }
    DisplaySwitches ReadSwitches() const override { return form_.ReadSwitches(); }
    std::string DecimalSeparator() const override { return ","; }
    void ShowValueTexts(const ValueTexts&) override {}
    void ShowCopy(const OffscreenImage&) override {}

  private:
    const TForm1& form_;
};

}  // namespace

Q_DECLARE_METATYPE(stern::SliderPositions)

class Form1Language : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    QWidget* Named(const QString& name) const { return form_->findChild<QWidget*>(name); }

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_VERIFY(!form_->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().isEmpty());
    }
    void cleanup() { form_.reset(); }

    void theLanguageFollowsTheRule() {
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
        QCOMPARE(Named(control)->accessibleName(), English() ? english : german);
    }

    void tipAndInfoPictures_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("descriptionStart");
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
        auto* image = static_cast<TImage*>(Named(control));
        const QImage shown = image->Picture();
        QCOMPARE(shown, LoadBuiltInPicture(BuiltInPicture(picture), form_->Texts()));
        // The other language's picture is another: each draws its own words.
        const Catalogue& other = English() ? SourceCatalogue() : *FindCatalogue("en");
        QVERIFY(shown != LoadBuiltInPicture(BuiltInPicture(picture), other));
        QVERIFY2(image->accessibleDescription().startsWith(descriptionStart),
                 qPrintable(image->accessibleDescription()));
    }

    void readoutAtTheTip() {
        form_->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        form_->CheckBox2->click();
        form_->ScrollBar1->setValue(SolutionPositions.Eccentricity);
        form_->ScrollBar2->setValue(SolutionPositions.SemiMajorAxis);
        form_->ScrollBar3->setValue(SolutionPositions.PeriastronAngle);
        form_->ScrollBar4->setValue(SolutionPositions.Inclination);
        form_->ScrollBar5->setValue(SolutionPositions.NodeAngle);
        const QString text = English() ? QStringLiteral(
                                             "Deviation from measurements:\n3.0 mas\nMass of the "
                                             "black hole:\n4.2 million solar masses")
                                       : QStringLiteral(
                                             "Abweichung von den Messungen:\n3.0 mas\nMasse des "
                                             "Schwarzen Lochs:\n4.2 Mio. Sonnenmassen");
        QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("Label11"))->text(), text);
    }

    void errorMessage() {
        form_->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        test::MessageBoxCatcher boxes;
        form_->ScrollBar1->setMaximum(INT_MAX);
        form_->ScrollBar1->setValue(2000);  // e = 2: no pixel holds the semi-minor axis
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
        form_->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        form_->CheckBox2->click();
        form_->ScrollBar1->setValue(positions.Eccentricity);
        form_->ScrollBar2->setValue(positions.SemiMajorAxis);
        form_->ScrollBar3->setValue(positions.PeriastronAngle);
        form_->ScrollBar4->setValue(positions.Inclination);
        form_->ScrollBar5->setValue(positions.NodeAngle);
        OrbitState state;
        OffscreenImage image(form_->Offscreen()->Width(), form_->Offscreen()->Height());
        WindowControls controls(*form_);
        SceneContext scene{state, image, form_->Logic().Pictures(), controls, controls};
        RedrawScene(scene);
        const QImage alone(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                           image.Height(), QImage::Format_RGB32);
        QVERIFY(test::RowsEqual(form_->PaintBox1->ShownImage(), alone, 0, image.Height()));
    }
};

int main(int argc, char** argv) {
    // Chosen before the application object exists. The English user names
    // the language; the other user names none, so the program speaks German.
    if (English()) {
        qputenv("LANGUAGE", "en");
        qputenv("LC_ALL", "en_GB.UTF-8");
    } else {
        qunsetenv("LANGUAGE");
        qputenv("LC_ALL", "C");
    }
    QApplication application(argc, argv);
    stern::test::UseProgramStyle();
    Form1Language tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_form1_language.moc"
