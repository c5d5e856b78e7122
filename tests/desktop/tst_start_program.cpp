// Start-up as the program runs it: the application object gets only the
// program's name, the style is active before the window exists, and the
// window opens maximised with the info panel on top; the program rounds the
// screen's scale only where the user has chosen none.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "desktop/AquaLightSlateStyle.h"
#include "desktop/Form1Widgets.h"
#include "desktop/StartProgram.h"
#include "desktop/Unit1.h"

using namespace stern;

namespace {

const char* const ScaleSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                     "QT_SCALE_FACTOR_ROUNDING_POLICY"};

void UnsetScaleSettings() {
    for (const char* setting : ScaleSettings) qunsetenv(setting);
}

// What a start saw, recorded at each step and compared after the program
// has ended.
struct StartRecord {
    bool styleBeforeWindow = false;
    int windowsBeforeWindow = -1;
    Qt::HighDpiScaleFactorRoundingPolicy rounding = Qt::HighDpiScaleFactorRoundingPolicy::Unset;
    QStringList arguments;
    bool maximised = false;
    bool infoPanelOnTop = false;
    bool firstSceneDrawn = false;
};

// The info panel is shown and is the last of the window's children that
// show, which stack in the order of their list, so it covers all the
// others; the time view above it is hidden.
bool InfoPanelOnTop(TForm1& form) {
    QList<QWidget*> children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    while (!children.isEmpty() && !children.last()->isVisible()) children.removeLast();
    return widgets::Panel(form, "Panel5")->isVisible() && !children.isEmpty() &&
           children.last() == widgets::Panel(form, "Panel5");
}

StartRecord Start(const char* name) {
    StartRecord record;
    StartWatch watch;
    watch.BeforeWindow = [&] {
        record.styleBeforeWindow =
            qobject_cast<AquaLightSlateStyle*>(QApplication::style()) != nullptr;
        record.windowsBeforeWindow = int(QApplication::topLevelWidgets().size());
        record.rounding = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    };
    watch.RunLoop = [&](TForm1& form) {
        record.arguments = QCoreApplication::arguments();
        record.maximised = form.windowState().testFlag(Qt::WindowMaximized);
        record.infoPanelOnTop = InfoPanelOnTop(form);
        // The message loop runs the first activation.
        record.firstSceneDrawn = QTest::qWaitFor(
            [&] { return !widgets::ValueBox(form, "Edit1")->text().isEmpty(); }, 5000);
        return 0;
    };
    if (StartProgram(name, watch) != 0) record.arguments.clear();
    return record;
}

}  // namespace

class StartProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void programRoundsOnlyWhereTheUserChoseNoScale_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("programRounds");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << true;
        QTest::newRow("QT_SCALE_FACTOR")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.5") << false;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1.25") << false;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS by screen")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=2;HDMI-1=1") << false;
        QTest::newRow("QT_SCALE_FACTOR_ROUNDING_POLICY")
            << QByteArray("QT_SCALE_FACTOR_ROUNDING_POLICY") << QByteArray("PassThrough") << false;
        QTest::newRow("empty QT_SCALE_FACTOR")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray("") << true;
    }

    void programRoundsOnlyWhereTheUserChoseNoScale() {
        QFETCH(QByteArray, setting);
        QFETCH(QByteArray, value);
        QFETCH(bool, programRounds);
        UnsetScaleSettings();
        if (!setting.isEmpty()) qputenv(setting.constData(), value);
        QCOMPARE(ProgramRoundsScreenScale(), programRounds);
        UnsetScaleSettings();
    }

    // A scale of the user's leaves Qt's own rounding in place. Runs before
    // the start without one, which sets the program's rounding for the rest
    // of the process.
    void startWithTheUsersScale() {
        UnsetScaleSettings();
        qputenv("QT_SCALE_FACTOR", "1.5");
        const StartRecord record = Start("stern-s2");
        UnsetScaleSettings();
        QCOMPARE(record.rounding, Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QVERIFY(record.maximised);
        QVERIFY(record.infoPanelOnTop);
    }

    void startUp() {
        UnsetScaleSettings();
        const StartRecord record = Start("/usr/bin/stern-s2");
        QVERIFY(record.styleBeforeWindow);
        QCOMPARE(record.windowsBeforeWindow, 0);
        QCOMPARE(record.rounding, Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
        QCOMPARE(record.arguments, QStringList{QStringLiteral("/usr/bin/stern-s2")});
        QVERIFY(record.maximised);
        QVERIFY(record.infoPanelOnTop);
        QVERIFY(record.firstSceneDrawn);
    }
};

QTEST_APPLESS_MAIN(StartProgramTest)
#include "tst_start_program.moc"
