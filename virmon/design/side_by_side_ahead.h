#pragma once
// Work items computed side by side ahead of the caller's walk: up to seven
// threads take items in order while the caller goes on with its own work,
// and the caller asks for each item at its turn. The items must read
// nothing the walk or another item writes. Taken(i) says whether item i's
// outcome is there to read: it waits for a thread that is at the item, but
// not for long (a thread put off by a busy machine would hold up the walk);
// when it says no, the item is the caller's to compute, in storage of its
// own (a late thread may still be writing the item's). The threads end
// when the items are all handed out; the destructor waits for them.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace virmon {

class SideBySideAhead {
public:
    SideBySideAhead(std::size_t count, std::function<void(std::size_t)> work)
        : work_(std::move(work)), count_(count), state_(new std::atomic<std::uint8_t>[count]) {
        for (std::size_t i = 0; i < count; ++i) state_[i].store(Waiting, std::memory_order_relaxed);
        const std::size_t helpers = std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, 7u));
        try {
            for (std::size_t t = 0; t < helpers; ++t) threads_.emplace_back([this] { Work(); });
        } catch (...) {
            // Threads that could not start leave their items to the caller.
        }
    }
    ~SideBySideAhead() {
        stop_.store(true);
        for (std::thread& t : threads_) t.join();
    }
    SideBySideAhead(const SideBySideAhead&) = delete;
    SideBySideAhead& operator=(const SideBySideAhead&) = delete;

    // True when item i was computed by a thread (its outcome may be read);
    // false when it is the caller's to compute in storage of its own.
    bool Taken(std::size_t i) {
        if (i >= count_) return false;
        std::uint8_t s = Waiting;
        if (state_[i].compare_exchange_strong(s, Claimed)) return false;
        if (s == Done) return true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
        do {
            if (state_[i].load(std::memory_order_acquire) == Done) return true;
            std::this_thread::yield();
        } while (std::chrono::steady_clock::now() < until);
        return state_[i].load(std::memory_order_acquire) == Done;
    }

private:
    static constexpr std::uint8_t Waiting = 0, Claimed = 1, Done = 2;

    void Work() {
        while (!stop_.load(std::memory_order_relaxed)) {
            const std::size_t i = next_++;
            if (i >= count_) return;
            std::uint8_t s = Waiting;
            if (!state_[i].compare_exchange_strong(s, Claimed)) continue;
            work_(i);
            state_[i].store(Done, std::memory_order_release);
        }
    }

    std::function<void(std::size_t)> work_;
    std::size_t count_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace virmon
