#include "virmon/design/side_by_side_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace virmon {
namespace {

// Every item is computed by the threads at most once; an item Taken says a
// thread computed is there to read, and every other one is the caller's.
TEST(SideBySideAhead, AnItemIsReadFromAThreadOrComputedByTheCaller) {
    constexpr std::size_t n = 5000;
    std::vector<long> outcome(n, 0);
    std::vector<std::atomic<int>> threadRuns(n);
    std::vector<int> taken(n, 0);
    {
        SideBySideAhead ahead(n, [&](std::size_t i) {
            outcome[i] = static_cast<long>(i) * 3 + 1;
            ++threadRuns[i];
        });
        for (std::size_t i = 0; i < n; ++i) {
            taken[i] = ahead.Taken(i) ? 1 : 0;
            if (taken[i]) {
                EXPECT_EQ(outcome[i], static_cast<long>(i) * 3 + 1) << i;
            }
        }
        EXPECT_FALSE(ahead.Taken(n));
    }
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_LE(threadRuns[i].load(), 1) << i;
        if (taken[i]) {
            EXPECT_EQ(threadRuns[i].load(), 1) << i;
        }
    }
}

// A thread held up at an item does not hold up the caller: the item is the
// caller's after a short wait, and the thread's late outcome is not read.
TEST(SideBySideAhead, AnItemOfALateThreadIsTheCallersAfterAShortWait) {
    std::atomic<bool> release{false}, started{false};
    std::atomic<int> computed{0};
    {
        SideBySideAhead ahead(1, [&](std::size_t) {
            started = true;
            while (!release) std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++computed;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!started && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        ASSERT_TRUE(started);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_FALSE(ahead.Taken(0));
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
        release = true;
    }
    // The destructor waited for the late thread.
    EXPECT_EQ(computed.load(), 1);
}

// Items handed out one by one: the threads compute only those handed out,
// in the order given; an item never handed out is the caller's.
TEST(SideBySideAhead, ItemsHandedOutOneByOneAreComputedAndTheOthersAreTheCallers) {
    constexpr std::size_t n = 2000;
    std::vector<std::atomic<int>> runs(n);
    std::vector<std::atomic<int>> handed(n);
    std::atomic<int> early{0};
    {
        SideBySideAhead ahead(
            n,
            [&](std::size_t i) {
                if (handed[i].load() == 0) ++early;
                ++runs[i];
            },
            false);
        // The odd items, from the last down.
        for (std::size_t i = n - 1; i < n; i -= 2) {
            handed[i] = 1;
            ahead.HandOut(i);
            ahead.HandOut(i);  // a second hand-out changes nothing
        }
        ahead.Close();
        for (std::size_t i = 0; i < n; ++i) {
            const bool taken = ahead.Taken(i);
            if (i % 2 == 0) {
                EXPECT_FALSE(taken) << i;
            }
        }
    }
    EXPECT_EQ(early.load(), 0);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_LE(runs[i].load(), i % 2 == 0 ? 0 : 1) << i;
    }
}

// Items nobody asks for: the destructor stops the threads and waits for
// the items under way.
TEST(SideBySideAhead, EndsWithItemsNotAskedFor) {
    std::atomic<int> computed{0};
    {
        SideBySideAhead ahead(100000, [&](std::size_t) { ++computed; });
        EXPECT_FALSE(ahead.Taken(100000));
    }
    EXPECT_LE(computed.load(), 100000);
}

}  // namespace
}  // namespace virmon
