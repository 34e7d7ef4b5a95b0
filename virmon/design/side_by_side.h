#pragma once
// Work items of a design pass computed side by side: `work(i)` for every i
// below `count`, on up to eight threads (the caller's among them, the others
// the program's kept threads); returns when all are done. The items must
// read nothing another item writes. An item that throws ends the hand-out:
// the items already begun are finished, and the first exception is raised
// here. Called from inside an item, or while other work holds the kept
// threads, it gets threads of its own (or none, and runs on the caller).

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

#include "platform/rt/cores.h"
#include "platform/rt/kept_threads.h"

namespace virmon {

// The threads a pass is shared out on at most, the caller's among them.
inline constexpr unsigned SideBySideThreads = 8;

// As RunSideBySide, on up to `most` threads, with the items handed out from
// `next` (at 0), which others may take items from too (SideBySideItems): an
// item that throws sets it to `count`.
template <typename F>
void RunSideBySideFrom(std::atomic<std::size_t>& next, std::size_t count, F&& work,
                       unsigned most = SideBySideThreads) {
    const std::size_t helpers =
        std::min<std::size_t>(count, std::max(1u, std::min(most, rt::Cores())));
    if (helpers <= 1) {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            next.store(count);
            throw;
        }
        return;
    }
    std::mutex failing;
    std::exception_ptr error;
    const std::function<void()> worker = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            next.store(count);
            const std::lock_guard<std::mutex> lock(failing);
            if (!error) error = std::current_exception();
        }
    };
    rt::KeptThreadRound round(helpers - 1, worker);
    worker();
    round.Finish();
    if (error) std::rethrow_exception(error);
}

// As RunSideBySide, on up to `most` threads (as many as the machine has
// cores, for passes of many large items that share nothing but their input).
template <typename F>
void RunSideBySideUpTo(unsigned most, std::size_t count, F&& work) {
    std::atomic<std::size_t> next{0};
    RunSideBySideFrom(next, count, std::forward<F>(work), most);
}

template <typename F>
void RunSideBySide(std::size_t count, F&& work) {
    RunSideBySideUpTo(SideBySideThreads, count, std::forward<F>(work));
}

// Items run side by side on one thread's behalf (Run) that another thread,
// done with its own work, can join (Join) instead of waiting: both take the
// items from one count. Run returns once the items it handed out and those
// the joiners took are done. One object serves one run.
class SideBySideItems {
public:
    template <typename F>
    void Run(std::size_t count, F&& work) {
        const std::function<void(std::size_t)> item = std::forward<F>(work);
        {
            const std::lock_guard<std::mutex> lock(m_);
            item_ = &item;
            count_ = count;
        }
        std::exception_ptr error;
        try {
            RunSideBySideFrom(next_, count, item);
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::unique_lock<std::mutex> lock(m_);
            item_ = nullptr;
            left_.wait(lock, [this] { return joined_ == 0; });
        }
        if (error) std::rethrow_exception(error);
    }

    // Takes items until none is left; returns at once when Run has not
    // handed them out yet or is over. An item that throws here ends the
    // hand-out (the items already begun are finished), as on Run's threads;
    // its exception is not raised.
    void Join() {
        const std::function<void(std::size_t)>* item = nullptr;
        std::size_t count = 0;
        {
            const std::lock_guard<std::mutex> lock(m_);
            if (!item_) return;
            item = item_;
            count = count_;
            ++joined_;
        }
        try {
            for (std::size_t i = next_++; i < count; i = next_++) (*item)(i);
        } catch (...) {
            next_.store(count);
        }
        const std::lock_guard<std::mutex> lock(m_);
        if (--joined_ == 0) left_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable left_;
    const std::function<void(std::size_t)>* item_ = nullptr;
    std::size_t count_ = 0;
    std::size_t joined_ = 0;
    std::atomic<std::size_t> next_{0};
};

}  // namespace virmon
