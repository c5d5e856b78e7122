#pragma once
// The clock that runs the time view's play: a timer that exists only while
// playing, so that the stopped view holds no timer and wakes nothing. Each
// tick reports a time stamp, as a browser's animation frame does.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace stern {

class PlayClock {
  public:
    // `frame` is called at each tick with the milliseconds since the clock
    // was made, which never go back; the timer is a child of `owner`.
    PlayClock(QObject& owner, std::function<void(double)> frame);
    ~PlayClock();
    PlayClock(const PlayClock&) = delete;
    PlayClock& operator=(const PlayClock&) = delete;

    // Starts ticking; already running, it keeps its start.
    void Start();
    // Stops the timer and deletes it; within a frame, as soon as the frame
    // has ended.
    void Stop();
    bool Running() const { return timer_ != nullptr; }

  private:
    QObject& owner_;
    std::function<void(double)> frame_;
    // A child of the owner, which deletes it with itself.
    QPointer<QTimer> timer_;
    QElapsedTimer since_;
};

}  // namespace stern
