#include "desktop/PlayClock.h"

#include <utility>

namespace stern {

namespace {

// About the 60 frames a second of a common screen; a precise timer keeps
// the steps of the year even.
constexpr int FrameIntervalMs = 16;

}  // namespace

PlayClock::PlayClock(QObject& owner, std::function<void(double)> frame)
    : owner_(owner), frame_(std::move(frame)) {
    since_.start();
}

PlayClock::~PlayClock() { delete timer_; }

void PlayClock::Start() {
    if (timer_) return;
    timer_ = new QTimer(&owner_);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(FrameIntervalMs);
    QObject::connect(timer_, &QTimer::timeout, timer_,
                     [this] { frame_(static_cast<double>(since_.nsecsElapsed()) / 1e6); });
    timer_->start();
}

void PlayClock::Stop() {
    if (!timer_) return;
    // A frame may stop the clock from the timer's own signal, where the
    // timer must not be deleted yet.
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
}

}  // namespace stern
