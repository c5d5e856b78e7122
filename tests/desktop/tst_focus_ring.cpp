// The keyboard focus in the window: tabbing to each control that can take
// the focus, in the program, with the tip open, on the info page and in the
// time view with and without its tip and help, draws a ring all round the
// control, at least two layout pixels thick, whose pixels differ from the
// unfocused look by 3 : 1 or more; a click shows none.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "desktop/Form1Widgets.h"
#include "form/Contrast.h"
#include "form/SlateStyle.h"
#include "support/WindowTestSupport.h"

using namespace stern;

namespace {

bool Changed(const QImage& before, const QImage& after, int x, int y) {
    if (!before.rect().contains(x, y)) return false;
    return ContrastRatio(before.pixel(x, y), after.pixel(x, y)) >= LeastNonTextContrast;
}

// The first place along the edge of `box` (device pixels) where fewer than
// `width` pixels across the edge, from `width` inside it to three times
// that outside, changed by 3 : 1; empty if the ring goes all round.
QString WhereTheRingIsMissing(const QImage& before, const QImage& after, QRect box, int width) {
    const auto across = [&](int fixedFrom, int fixedTo, auto pixelAt) {
        int count = 0;
        for (int k = fixedFrom; k <= fixedTo; ++k) count += pixelAt(k) ? 1 : 0;
        return count;
    };
    for (int x = box.left(); x <= box.right(); ++x) {
        const int top = across(box.top() - 3 * width, box.top() + width - 1,
                               [&](int y) { return Changed(before, after, x, y); });
        const int bottom = across(box.bottom() - width + 1, box.bottom() + 3 * width,
                                  [&](int y) { return Changed(before, after, x, y); });
        if (top < width) return QStringLiteral("top at x %1: %2 pixels").arg(x).arg(top);
        if (bottom < width) return QStringLiteral("bottom at x %1: %2 pixels").arg(x).arg(bottom);
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const int left = across(box.left() - 3 * width, box.left() + width - 1,
                                [&](int x) { return Changed(before, after, x, y); });
        const int right = across(box.right() - width + 1, box.right() + 3 * width,
                                 [&](int x) { return Changed(before, after, x, y); });
        if (left < width) return QStringLiteral("left at y %1: %2 pixels").arg(y).arg(left);
        if (right < width) return QStringLiteral("right at y %1: %2 pixels").arg(y).arg(right);
    }
    return {};
}

QImage Grab(QWidget& window) {
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class FocusRingTests : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        form_ = test::OpenForm1();
        QVERIFY(form_ != nullptr);
    }
    void cleanup() { form_.reset(); }

    // Each state is reached by clicks, which show no ring.
    void everyControlShowsItsRingWhenTabbedTo_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("the program") << QStringList{"Button8"};
        QTest::newRow("the tip open") << QStringList{"Button8", "Button9"};
        QTest::newRow("the info page") << QStringList{"Button8", "Button2"};
        QTest::newRow("the time view") << QStringList{"Button8", "TimeViewButton"};
        QTest::newRow("the time view's tip")
            << QStringList{"Button8", "TimeViewButton", "TimeTipButton"};
        QTest::newRow("the time view's help")
            << QStringList{"Button8", "TimeViewButton", "TimeHelpButton"};
    }
    void everyControlShowsItsRingWhenTabbedTo() {
        QFETCH(QStringList, clicks);
        for (const QString& name : clicks) {
            QPushButton* button = widgets::Button(*form_, name.toStdString());
            // The time view's opener is hidden until it is shown to users.
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                button->click();
            }
        }
        const QImage before = Grab(*form_);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first != nullptr);
        const qreal scale = form_->devicePixelRatioF();
        const int width = static_cast<int>(slate::FocusRingWidth * scale);
        QStringList visited;
        for (QWidget* focused = nullptr; focused != first && visited.size() <= 30;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            visited << focused->objectName();
            const QImage after = Grab(*form_);
            const QRect layout(focused->mapTo(form_.get(), QPoint(0, 0)), focused->size());
            const QRect box(QPoint(qRound(layout.left() * scale), qRound(layout.top() * scale)),
                            QPoint(qRound((layout.right() + 1) * scale) - 1,
                                   qRound((layout.bottom() + 1) * scale) - 1));
            const QString missing = WhereTheRingIsMissing(before, after, box, width);
            QVERIFY2(missing.isEmpty(), qPrintable(focused->objectName() + ": " + missing));
        }
        QVERIFY2(visited.size() > 1 || clicks.size() > 1, qPrintable(visited.join(' ')));
    }

    // A click after the keys hides the ring again: around the clicked
    // button nothing differs from the look before any key.
    void aClickShowsNoRing() {
        QTest::mouseClick(widgets::Button(*form_, "Button8"), Qt::LeftButton);
        const QImage before = Grab(*form_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QPushButton* zero = widgets::Button(*form_, "Button4");
        QTest::mouseClick(zero, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), zero);
        const QImage after = Grab(*form_);
        const QRect box(zero->mapTo(form_.get(), QPoint(0, 0)) * form_->devicePixelRatioF(),
                        zero->size() * form_->devicePixelRatioF());
        for (int y = box.top() - 6; y <= box.bottom() + 6; ++y) {
            for (int x = box.left() - 6; x <= box.right() + 6; ++x) {
                if (box.contains(x, y)) continue;  // the button's own hover look
                QVERIFY2(before.pixel(x, y) == after.pixel(x, y),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

  private:
    std::unique_ptr<TForm1> form_;
};

STERN_GERMAN_TEST_MAIN(FocusRingTests)

#include "tst_focus_ring.moc"
