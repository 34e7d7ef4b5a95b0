// The kept threads of work done side by side.

#include "platform/rt/kept_threads.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Set when the set has ended (its threads joined) as the program ends: a
// round that goes after it has no thread to wait for.
std::atomic<bool> SetEnded{false};

}  // namespace

class KeptThreadSet {
public:
    static KeptThreadSet& Set() {
        static KeptThreadSet set;
        return set;
    }
    ~KeptThreadSet() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
            for (const auto& w : workers_) w->wake.notify_one();
        }
        for (const auto& w : workers_) w->thread.join();
        SetEnded.store(true);
    }
    KeptThreadSet(const KeptThreadSet&) = delete;
    KeptThreadSet& operator=(const KeptThreadSet&) = delete;

    // Gives `round` up to `threads` threads: idle ones first, then new ones.
    // The threads given are woken once the lock is let go: woken under it,
    // each would wait for it at once, and letting it go would cost the
    // caller another wake (a worker stays as long as the set, and a wake it
    // finds no round for it sleeps through).
    void Start(KeptThreadRound& round, std::size_t threads) {
        Worker* given[Most];
        std::size_t count = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (closed_) return;
            count = Give(round, threads, given);
        }
        for (std::size_t k = 0; k < count; ++k) given[k]->wake.notify_one();
    }

    // Takes back the round's threads that have not begun its work (a thread
    // woken but not yet given a processor, as on a busy machine), runs the
    // work here once for each of them, then waits for the others.
    void Wait(KeptThreadRound& round) {
        std::size_t takenBack = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& w : workers_) {
                if (w->round != &round || w->begun) continue;
                w->round = nullptr;
                idle_.push_back(w.get());
                ++takenBack;
            }
            round.running_ -= takenBack;
        }
        for (std::size_t i = 0; i < takenBack; ++i) {
            try {
                (*round.work_)();
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex_);
                if (!round.error_) round.error_ = std::current_exception();
            }
        }
        std::unique_lock<std::mutex> lock(mutex_);
        round.done_.wait(lock, [&] { return round.running_ == 0; });
    }

    std::size_t Started() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return workers_.size();
    }

private:
    KeptThreadSet() = default;

    // Rounds at once times threads a round, with room to spare; a round asked
    // for beyond it runs on its caller.
    static constexpr std::size_t Most = 64;

    struct Worker {
        std::thread thread;
        KeptThreadRound* round = nullptr;
        bool begun = false;  // the thread is at its round's work
        std::condition_variable wake;
    };

    // Under the lock: gives `round` up to `threads` threads, idle ones
    // first, into `given`; returns how many.
    std::size_t Give(KeptThreadRound& round, std::size_t threads, Worker** given) {
        std::size_t count = 0;
        while (round.given_ < threads) {
            Worker* w = nullptr;
            if (!idle_.empty()) {
                w = idle_.back();
                idle_.pop_back();
            } else if (workers_.size() < Most) {
                try {
                    auto made = std::make_unique<Worker>();
                    w = made.get();
                    workers_.push_back(std::move(made));
                    try {
                        w->thread = std::thread([this, w] { Loop(*w); });
                    } catch (...) {
                        workers_.pop_back();
                        throw;
                    }
                } catch (...) {
                    // A thread that cannot start leaves its share to the others.
                    break;
                }
            } else {
                break;
            }
            w->round = &round;
            ++round.given_;
            ++round.running_;
            given[count++] = w;
        }
        return count;
    }

    void Loop(Worker& w) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            w.wake.wait(lock, [&] { return closed_ || w.round; });
            KeptThreadRound* round = w.round;
            if (!round) return;
            w.begun = true;
            lock.unlock();
            std::exception_ptr error;
            try {
                (*round->work_)();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error && !round->error_) round->error_ = error;
            w.round = nullptr;
            w.begun = false;
            idle_.push_back(&w);
            // Told under the lock: the round cannot go before it is told.
            if (--round->running_ == 0) round->done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<Worker*> idle_;
    bool closed_ = false;
};

KeptThreadRound::KeptThreadRound(std::size_t threads, const std::function<void()>& work) : work_(&work) {
    if (threads > 0 && !SetEnded.load()) KeptThreadSet::Set().Start(*this, threads);
}

KeptThreadRound::~KeptThreadRound() {
    if (!finished_ && given_ > 0 && !SetEnded.load()) KeptThreadSet::Set().Wait(*this);
}

void KeptThreadRound::Finish() {
    if (finished_) return;
    finished_ = true;
    if (given_ > 0 && !SetEnded.load()) KeptThreadSet::Set().Wait(*this);
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

std::size_t KeptThreadsStarted() { return KeptThreadSet::Set().Started(); }

}  // namespace rt
