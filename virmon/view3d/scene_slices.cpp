#include "virmon/view3d/scene_slices.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace virmon {

namespace {

using Clock = std::chrono::steady_clock;
// Checkpoints between two readings of the clock (a few microseconds of lists).
constexpr std::uint32_t SliceClockEvery = 16;

// One pending build. `workerTurn` says whose turn it is; the other thread
// waits on `turn` until it is handed back.
struct SlicedBuild {
    std::mutex m;
    std::condition_variable turn;
    bool workerTurn = false;
    bool ended = false;
    bool unlimited = false;   // the slice runs to the end of the build
    std::uint32_t checkpoints = 0;   // the helper's, counted to read the clock at every few
    Clock::time_point sliceEnd;
    std::exception_ptr error;
    std::function<void()> build, done;
    std::function<void(bool)> onTurn;
    // Work handed to the window's thread (under `m`).
    std::vector<std::function<void()>> forWindow;
    std::thread worker;
    std::thread::id workerId;
};

SlicedBuild* Pending = nullptr;
std::atomic<std::uint64_t> TurnsHandedBack{0};
// The window thread's turns (a timer that fires whenever its events are done).
QPointer<QTimer> Ticker;

void WorkerBody(SlicedBuild* b) {
    {
        std::unique_lock lock(b->m);
        b->turn.wait(lock, [b] { return b->workerTurn; });
    }
    try {
        if (b->onTurn) b->onTurn(true);
        b->build();
    } catch (...) {
        b->error = std::current_exception();
    }
    if (b->onTurn) b->onTurn(false);
    std::lock_guard lock(b->m);
    b->ended = true;
    b->workerTurn = false;
    b->turn.notify_all();
}

// Gives the helper one slice (or the rest of the build) and waits for the
// turn to come back, doing meanwhile the work handed to this thread; ends
// the build when the helper has finished.
void RunSlice(bool toTheEnd) {
    SlicedBuild* b = Pending;
    if (!b) return;
    {
        std::unique_lock lock(b->m);
        b->unlimited = toTheEnd;
        b->sliceEnd = Clock::now() + std::chrono::milliseconds(SceneSliceMs);
        b->workerTurn = true;
        b->turn.notify_all();
        for (;;) {
            b->turn.wait(lock, [b] { return !b->workerTurn || !b->forWindow.empty(); });
            if (b->forWindow.empty()) break;
            std::vector<std::function<void()>> work;
            work.swap(b->forWindow);
            lock.unlock();
            for (const std::function<void()>& w : work) {
                try {
                    w();
                } catch (...) {
                    // Left undone: what needs it does it when it comes to it.
                }
            }
            lock.lock();
        }
        if (!b->ended) return;
    }
    b->worker.join();
    Pending = nullptr;
    if (Ticker) Ticker->stop();
    const std::exception_ptr error = b->error;
    std::function<void()> done = std::move(b->done);
    delete b;
    if (error) std::rethrow_exception(error);
    if (done) done();
}

}  // namespace

void StartSlicedBuild(std::function<void()> build, std::function<void()> done, bool inSlices,
                      std::function<void(bool)> turn) {
    FinishSlicedBuild();
    if (!inSlices) {
        if (turn) turn(true);
        build();
        if (turn) turn(false);
        if (done) done();
        return;
    }
    auto* b = new SlicedBuild;
    b->build = std::move(build);
    b->done = std::move(done);
    b->onTurn = std::move(turn);
    Pending = b;
    b->worker = std::thread(WorkerBody, b);
    b->workerId = b->worker.get_id();
    if (!Ticker) {
        Ticker = new QTimer(QCoreApplication::instance());
        Ticker->setInterval(0);
        QObject::connect(Ticker.data(), &QTimer::timeout, [] { RunSlice(false); });
    }
    Ticker->start();
}

bool SlicedBuildPending() { return Pending != nullptr; }

void FinishSlicedBuild() {
    if (OnSliceThread()) return;
    while (Pending) RunSlice(true);
}

std::uint64_t SliceTurnsHandedBack() { return TurnsHandedBack.load(std::memory_order_relaxed); }

WindowThreadWork WindowThreadWorkDuringSlice() {
    if (!OnSliceThread()) return {};
    SlicedBuild* b = Pending;
    return [b](std::function<void()> work) {
        const std::lock_guard lock(b->m);
        b->forWindow.push_back(std::move(work));
        b->turn.notify_all();
    };
}

bool OnSliceThread() { return Pending && std::this_thread::get_id() == Pending->workerId; }

void SliceCheckpoint() {
    SlicedBuild* b = Pending;
    if (!b || std::this_thread::get_id() != b->workerId) return;
    // The window's thread set the slice's end before it handed the turn
    // over, under the lock, and leaves it alone while the turn lasts. The
    // clock is read at every few lists only: reading it costs more than
    // most lists.
    if (b->unlimited || ++b->checkpoints % SliceClockEvery != 0 || Clock::now() < b->sliceEnd) return;
    std::unique_lock lock(b->m);
    if (b->onTurn) b->onTurn(false);
    TurnsHandedBack.fetch_add(1, std::memory_order_relaxed);
    b->workerTurn = false;
    b->turn.notify_all();
    b->turn.wait(lock, [b] { return b->workerTurn; });
    if (b->onTurn) b->onTurn(true);
}

}  // namespace virmon
