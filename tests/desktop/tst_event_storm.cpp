// A storm of random events through the real window, some of them arriving
// while a handler processes pending messages. Afterwards the program must
// be alive and consistent: the value boxes agree with the sliders, the
// drawing area shows what a fresh redraw of the same state draws, and the
// heap has not grown.

#include <malloc.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstring>

#include "EventStorm.h"
#include "desktop/PaintBox.h"
#include "orbit/ComputeParameters.h"
#include "scene/RedrawScene.h"
#include "support/WindowTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator replaces malloc's; GCC ships no header for
// this part of its interface.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace stern;

namespace {

constexpr std::uint32_t Seed = 20250917;
// Two halves: the first lets every cache of Qt's fill, the second must not
// grow the heap.
constexpr int EventsPerHalf = 5000;
// About 100 bytes per event of the second half; a leaked raster is 1.9 MB.
constexpr long long HeapGrowthLimit = 512 << 10;

// The bytes the program holds on the heap now.
long long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

bool ShowsSameAs(const TForm1& form, const OffscreenImage& expected) {
    const QImage& shown = widgets::PaintBox(form)->ShownImage();
    if (shown.width() != expected.Width() || shown.height() != expected.Height()) return false;
    const auto rowBytes = static_cast<std::size_t>(expected.Width()) * sizeof(Colour);
    for (int y = 0; y < expected.Height(); ++y) {
        if (std::memcmp(shown.constScanLine(y), expected.View().Row(y), rowBytes) != 0)
            return false;
    }
    return true;
}

// The value boxes show the texts of the sliders' positions; empty if so,
// else which box differs.
QString ValueBoxMismatch(const TForm1& form) {
    OrbitState orbit;
    const ValueTexts texts = ComputeParameters(form.Logic().ReadSliders(), orbit, ",");
    const std::pair<const QLineEdit*, const std::string*> boxes[] = {
        {widgets::ValueBox(form, "Edit1"), &texts.Eccentricity},
        {widgets::ValueBox(form, "Edit2"), &texts.SemiMajorAxis},
        {widgets::ValueBox(form, "Edit3"), &texts.PeriastronAngle},
        {widgets::ValueBox(form, "Edit4"), &texts.Inclination},
        {widgets::ValueBox(form, "Edit5"), &texts.NodeAngle}};
    for (const auto& [box, text] : boxes) {
        if (box->text() != QString::fromStdString(*text)) {
            return box->objectName() + QStringLiteral(" shows ") + box->text() +
                   QStringLiteral(", expected ") + QString::fromStdString(*text);
        }
    }
    return {};
}

}  // namespace

class EventStormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form_;

    // Runs `count` events; after each, the value boxes must agree with the
    // sliders and a covered control must have ignored its click; with the
    // model on, the drawing area must show the scene of the current state.
    void RunStorm(test::EventStorm& storm, int first, int count) {
        for (int k = first; k < first + count; ++k) {
            bool coveredClickIgnored = true;
            const QString event = storm.SendOne(coveredClickIgnored);
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("event %1: %2").arg(k).arg(event);
            QVERIFY2(coveredClickIgnored, qPrintable(where + QStringLiteral(" changed something")));
            QVERIFY2(form_->isVisible() && form_->Offscreen() != nullptr, qPrintable(where));
            const QString mismatch = ValueBoxMismatch(*form_);
            QVERIFY2(mismatch.isEmpty(), qPrintable(where + QStringLiteral(": ") + mismatch));
            if (k % 97 == 0 && widgets::CheckBox(*form_, "CheckBox1")->isChecked()) {
                QVERIFY2(ShowsSameAs(*form_, test::RedrawAlone(*form_)),
                         qPrintable(where + QStringLiteral(": stale scene")));
            }
        }
    }

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
        QTRY_COMPARE(widgets::ValueBox(*form_, "Edit1")->text(), QStringLiteral("0,591"));
    }
    void cleanup() { form_.reset(); }

    void programSurvivesAStormOfEvents() {
        test::MessageBoxCatcher boxes;
        qInfo("seed %u, %d events", Seed, 2 * EventsPerHalf);
        QElapsedTimer clock;
        clock.start();
        test::EventStorm storm(*form_, Seed);

        RunStorm(storm, 0, EventsPerHalf);
        const long long heapBefore = HeapInUse();
        RunStorm(storm, EventsPerHalf, EventsPerHalf);
        const long long heapAfter = HeapInUse();

        // Finish where the picture is fully determined: work area open,
        // model on, and a last slider change.
        if (widgets::Panel(*form_, "Panel5")->isVisible())
            widgets::Button(*form_, "Button8")->click();
        if (!widgets::CheckBox(*form_, "CheckBox1")->isChecked())
            widgets::CheckBox(*form_, "CheckBox1")->click();
        widgets::Slider(*form_, "ScrollBar3")
            ->setValue(widgets::Slider(*form_, "ScrollBar3")->value() == 0 ? 1 : 0);
        QCoreApplication::processEvents();

        qInfo("%lld ms, %d handler runs nested in another, heap %+lld bytes over the second half",
              static_cast<long long>(clock.elapsed()), storm.NestedHandlerRuns(),
              heapAfter - heapBefore);
        QVERIFY(form_->isVisible());
        QVERIFY(form_->Offscreen() != nullptr);
        QVERIFY2(boxes.Texts.isEmpty(), qPrintable(boxes.Texts.join(QLatin1Char('\n'))));
        QVERIFY(storm.NestedHandlerRuns() > 0);
        const QString mismatch = ValueBoxMismatch(*form_);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(ShowsSameAs(*form_, test::RedrawAlone(*form_)));
        QVERIFY2(heapAfter - heapBefore < HeapGrowthLimit,
                 qPrintable(QStringLiteral("heap grew by %1 bytes").arg(heapAfter - heapBefore)));
    }
};

STERN_GERMAN_TEST_MAIN(EventStormTest)
#include "tst_event_storm.moc"
