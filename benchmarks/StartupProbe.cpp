#include "benchmarks/StartupProbe.h"

#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

#include "desktop/PaintBox.h"
#include "desktop/StartProgram.h"

namespace stern::bench {

namespace {

int reportFd = -1;

// Watches every event of the application until the drawing area has been
// built, then follows its copies. Nothing of the program is changed: the
// watcher only listens, and it stops listening after the first scene.
class FirstSceneWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* area = qobject_cast<TPaintBox*>(watched); area != nullptr && !connected_) {
            connected_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            connection_ =
                connect(area, &TPaintBox::copyShown, this, [this] { ReportFirstScene(); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void ReportFirstScene() {
        disconnect(connection_);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int length =
            std::snprintf(line, sizeof line, "%lld\n",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (write(reportFd, line, static_cast<std::size_t>(length)) != length)
            std::perror("startup probe");
        close(reportFd);
    }

    bool connected_ = false;
    QMetaObject::Connection connection_;
};

// Runs inside the QApplication constructor of the program's own start-up.
void InstallWatcher() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstSceneWatcher(application));
}

}  // namespace

int RunStartupProbe(int fd) {
    reportFd = fd;
    qAddPreRoutine(InstallWatcher);
    return StartProgram("stern-s2");
}

}  // namespace stern::bench
