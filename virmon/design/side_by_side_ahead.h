#pragma once
// Work items computed side by side ahead of the caller's walk: up to seven
// threads take the items in the order the caller hands them out (all at
// once, or one by one as the caller prepares them) while the caller goes
// on with its own work, and the caller asks for each item at its turn. The
// items must read nothing the walk or another item writes. Taken(i) says
// whether item i's outcome is there to read: it waits for a thread that is
// at the item, but not for long (a thread put off by a busy machine would
// hold up the walk); when it says no, the item is the caller's to compute,
// in storage of its own (a late thread may still be writing the item's).
// The threads (the program's kept threads) leave the items when every item
// handed out is taken; the destructor waits for them. An item whose work
// throws is left to the caller (Taken says no), which meets the exception
// again at its turn.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/rt/cores.h"
#include "platform/rt/kept_threads.h"

namespace virmon {

class SideBySideAhead {
public:
    // `handedOut` true: items 0..count-1 are handed out at once; false: one
    // by one through HandOut, ended by Close.
    SideBySideAhead(std::size_t count, std::function<void(std::size_t)> work, bool handedOut = true)
        : work_(std::move(work)),
          count_(count),
          state_(new std::atomic<std::uint8_t>[count]),
          order_(new std::size_t[count]) {
        for (std::size_t i = 0; i < count; ++i) {
            state_[i].store(handedOut ? Waiting : Held, std::memory_order_relaxed);
            order_[i] = i;
        }
        if (handedOut) {
            handed_.store(count);
            closed_.store(true);
        }
        const std::size_t helpers = std::min<std::size_t>(count, std::clamp(rt::Cores(), 1u, 7u));
        try {
            round_ = std::make_unique<rt::KeptThreadRound>(helpers, loop_);
        } catch (...) {
            // Threads that could not start leave their items to the caller.
        }
    }
    ~SideBySideAhead() {
        stop_.store(true);
        round_.reset();
    }
    SideBySideAhead(const SideBySideAhead&) = delete;
    SideBySideAhead& operator=(const SideBySideAhead&) = delete;

    // Hands item i to the threads (each item once, before Close).
    void HandOut(std::size_t i) {
        if (i >= count_ || closed_.load(std::memory_order_relaxed)) return;
        std::uint8_t s = Held;
        if (!state_[i].compare_exchange_strong(s, Waiting)) return;
        const std::size_t k = handed_.load(std::memory_order_relaxed);
        order_[k] = i;
        handed_.store(k + 1, std::memory_order_release);
    }
    // No item is handed out after this.
    void Close() { closed_.store(true, std::memory_order_release); }

    // True when item i was computed by a thread (its outcome may be read);
    // false when it is the caller's to compute in storage of its own.
    bool Taken(std::size_t i) {
        if (i >= count_) return false;
        std::uint8_t s = Waiting;
        if (state_[i].compare_exchange_strong(s, Claimed) || s == Held || s == Failed) return false;
        if (s == Done) return true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
        do {
            const std::uint8_t now = state_[i].load(std::memory_order_acquire);
            if (now == Done) return true;
            if (now == Failed) return false;
            std::this_thread::yield();
        } while (std::chrono::steady_clock::now() < until);
        return state_[i].load(std::memory_order_acquire) == Done;
    }

private:
    static constexpr std::uint8_t Waiting = 0, Claimed = 1, Done = 2, Held = 3, Failed = 4;

    void Work() {
        while (!stop_.load(std::memory_order_relaxed)) {
            const std::size_t k = next_++;
            if (k >= count_) return;
            // Wait for the caller to hand out the k-th item.
            while (k >= handed_.load(std::memory_order_acquire)) {
                if (stop_.load(std::memory_order_relaxed)) return;
                if (closed_.load(std::memory_order_acquire) && k >= handed_.load(std::memory_order_acquire)) return;
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
            const std::size_t i = order_[k];
            std::uint8_t s = Waiting;
            if (!state_[i].compare_exchange_strong(s, Claimed)) continue;
            try {
                work_(i);
            } catch (...) {
                state_[i].store(Failed, std::memory_order_release);
                continue;
            }
            state_[i].store(Done, std::memory_order_release);
        }
    }

    std::function<void(std::size_t)> work_;
    std::size_t count_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    std::unique_ptr<std::size_t[]> order_;
    std::atomic<std::size_t> handed_{0};
    std::atomic<bool> closed_{false};
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    const std::function<void()> loop_{[this] { Work(); }};
    // Last: the threads leave before the rest goes.
    std::unique_ptr<rt::KeptThreadRound> round_;
};

}  // namespace virmon
