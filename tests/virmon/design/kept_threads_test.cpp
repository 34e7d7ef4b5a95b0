#include "platform/rt/kept_threads.h"
#include "virmon/design/side_by_side.h"
#include "virmon/design/side_by_side_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace virmon {
namespace {

// Every item ran once.
void ExpectEachOnce(const std::vector<std::atomic<int>>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << i;
}

// Uses one after the other take the kept threads again: the set starts its
// threads at the first use and no more after it.
TEST(KeptThreads, ManyShortUsesRunEveryItemOnThreadsStartedOnce) {
    std::vector<std::atomic<int>> first(64);
    RunSideBySide(first.size(), [&](std::size_t i) { ++first[i]; });
    ExpectEachOnce(first);
    const std::size_t started = rt::KeptThreadsStarted();
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GE(started, 1u);
    }
    for (int use = 0; use < 2000; ++use) {
        const std::size_t count = 1 + static_cast<std::size_t>(use % 9);
        std::vector<std::atomic<int>> runs(count);
        RunSideBySide(count, [&](std::size_t i) { ++runs[i]; });
        ExpectEachOnce(runs);
    }
    EXPECT_EQ(rt::KeptThreadsStarted(), started);
}

// The items share out over the caller and the kept threads.
TEST(KeptThreads, ItemsRunBesideTheCaller) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    std::vector<std::atomic<int>> runs(400);
    RunSideBySide(runs.size(), [&](std::size_t i) {
        ++runs[i];
        if (std::this_thread::get_id() != caller) ++elsewhere;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    ExpectEachOnce(runs);
    EXPECT_GT(elsewhere.load(), 0);
}

// A use from inside an item (a kept thread, or the caller while the kept
// threads are busy) finishes.
TEST(KeptThreads, AUseFromInsideAnItemFinishes) {
    constexpr std::size_t outer = 16, inner = 300;
    std::vector<std::atomic<int>> runs(outer * inner);
    RunSideBySide(outer, [&](std::size_t i) {
        RunSideBySide(inner, [&](std::size_t j) {
            std::vector<std::atomic<int>> deepest(3);
            RunSideBySide(deepest.size(), [&](std::size_t k) { ++deepest[k]; });
            for (const auto& d : deepest) ASSERT_EQ(d.load(), 1);
            ++runs[i * inner + j];
        });
    });
    ExpectEachOnce(runs);
    // A round asked for inside another round's work.
    std::atomic<int> insideRounds{0};
    const std::function<void()> inside = [&] { ++insideRounds; };
    const std::function<void()> outside = [&] {
        rt::KeptThreadRound round(3, inside);
        round.Finish();
    };
    rt::KeptThreadRound round(4, outside);
    const std::size_t given = round.Threads();
    round.Finish();
    EXPECT_LE(insideRounds.load(), static_cast<int>(given * 3));
}

// An item that throws ends the use with its exception on the caller, after
// every item begun is done; the threads serve the next use.
TEST(KeptThreads, AnItemsExceptionReachesTheCaller) {
    for (const std::size_t failing : {std::size_t{0}, std::size_t{7}, std::size_t{999}}) {
        std::atomic<int> running{0}, ranAfterReturn{0};
        std::atomic<bool> returned{false};
        try {
            RunSideBySide(1000, [&](std::size_t i) {
                ++running;
                if (returned.load()) ++ranAfterReturn;
                if (i == failing) throw std::runtime_error("item " + std::to_string(i));
                std::this_thread::sleep_for(std::chrono::microseconds(5));
                --running;
            });
            ADD_FAILURE() << "no exception for item " << failing;
        } catch (const std::runtime_error& e) {
            returned.store(true);
            EXPECT_EQ(std::string(e.what()), "item " + std::to_string(failing));
        }
        // Only the failing item is left counted: every other begun item ended.
        EXPECT_EQ(running.load(), 1);
        EXPECT_EQ(ranAfterReturn.load(), 0);
    }
    // A kept thread's exception, raised by Finish.
    std::atomic<int> calls{0};
    const std::function<void()> failing = [&] {
        ++calls;
        throw std::logic_error("kept thread");
    };
    rt::KeptThreadRound round(2, failing);
    if (round.Threads() > 0) {
        EXPECT_THROW(round.Finish(), std::logic_error);
    } else {
        round.Finish();
    }
    std::vector<std::atomic<int>> runs(500);
    RunSideBySide(runs.size(), [&](std::size_t i) { ++runs[i]; });
    ExpectEachOnce(runs);
}

// A round waited for at once finds its threads woken but mostly not yet
// begun: those are taken back and the caller runs the work in their place.
// Either way the work runs once for each thread the round was given (no
// share lost, none run twice), a thread taken back serves the next round,
// and an exception of work run in a taken-back thread's place reaches Finish.
TEST(KeptThreads, ARoundWaitedForAtOnceRunsItsWorkOncePerThreadGiven) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
        for (int use = 0; use < 300; ++use) {
            std::atomic<std::size_t> calls{0};
            const std::function<void()> work = [&] { ++calls; };
            rt::KeptThreadRound round(threads, work);
            round.Finish();
            ASSERT_EQ(calls.load(), round.Threads()) << threads << " threads, use " << use;
        }
        std::atomic<int> failed{0};
        const std::function<void()> failing = [&] {
            ++failed;
            throw std::logic_error("taken back");
        };
        rt::KeptThreadRound round(threads, failing);
        const std::size_t given = round.Threads();
        if (given > 0) {
            EXPECT_THROW(round.Finish(), std::logic_error);
        } else {
            round.Finish();
        }
        EXPECT_EQ(static_cast<std::size_t>(failed.load()), given);
    }
    std::vector<std::atomic<int>> runs(500);
    RunSideBySide(runs.size(), [&](std::size_t i) { ++runs[i]; });
    ExpectEachOnce(runs);
}

// The threads given a round are woken to its work by the round itself: the
// caller waits for none of them to come, and they are all at the work at
// once, none left for the caller to take back (a wake lost, or given before
// the round was theirs, would leave each asleep until the caller ran its
// share). Several rounds one after the other, so that idle threads are
// given again.
TEST(KeptThreads, TheThreadsGivenARoundAreAtItsWorkAtOnce) {
    using Clock = std::chrono::steady_clock;
    for (const std::size_t threads : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
        for (int use = 0; use < 20; ++use) {
            std::atomic<std::size_t> inside{0};
            std::atomic<bool> release{false};
            const std::thread::id caller = std::this_thread::get_id();
            std::atomic<int> onCaller{0};
            const std::function<void()> work = [&] {
                if (std::this_thread::get_id() == caller) ++onCaller;
                ++inside;
                const auto until = Clock::now() + std::chrono::seconds(10);
                while (!release.load() && Clock::now() < until) std::this_thread::yield();
            };
            rt::KeptThreadRound round(threads, work);
            if (round.Threads() == 0) GTEST_SKIP() << "no kept thread could be started";
            ASSERT_EQ(round.Threads(), threads);
            const auto until = Clock::now() + std::chrono::seconds(10);
            while (inside.load() < threads && Clock::now() < until) std::this_thread::yield();
            const std::size_t atOnce = inside.load();
            release.store(true);
            round.Finish();
            ASSERT_EQ(atOnce, threads) << threads << " threads, use " << use;
            EXPECT_EQ(onCaller.load(), 0) << threads << " threads, use " << use;
        }
    }
}

// Two threads using the set at once each get every item of every use done.
TEST(KeptThreads, UsesFromTwoThreadsAtOnceFinish) {
    std::atomic<bool> go{false};
    std::atomic<int> bad{0};
    auto user = [&](std::size_t seed) {
        while (!go.load()) std::this_thread::yield();
        for (int use = 0; use < 300; ++use) {
            const std::size_t count = 1 + (seed + static_cast<std::size_t>(use)) % 40;
            std::vector<std::atomic<int>> runs(count);
            RunSideBySide(count, [&](std::size_t i) { ++runs[i]; });
            for (const auto& r : runs)
                if (r.load() != 1) ++bad;
            // And an ahead walk of its own.
            std::vector<std::atomic<int>> outcome(count);
            SideBySideAhead ahead(count, [&](std::size_t i) { outcome[i] = static_cast<int>(i) + 1; });
            for (std::size_t i = 0; i < count; ++i) {
                if (!ahead.Taken(i)) outcome[i] = static_cast<int>(i) + 1;
                if (outcome[i] != static_cast<int>(i) + 1) ++bad;
            }
        }
    };
    std::thread a(user, 1), b(user, 17);
    go.store(true);
    a.join();
    b.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_LE(rt::KeptThreadsStarted(), 64u);
}

// An ahead walk whose threads wait for items not yet handed out holds its
// threads; a second walk begun meanwhile still gets its items computed and
// both end.
TEST(KeptThreads, AnAheadWalkBegunBesideAnotherEnds) {
    constexpr std::size_t n = 200;
    std::vector<std::atomic<int>> first(n), second(n);
    SideBySideAhead held(n, [&](std::size_t i) { first[i] = 1; }, false);
    {
        SideBySideAhead other(n, [&](std::size_t i) { second[i] = 2; });
        for (std::size_t i = 0; i < n; ++i)
            if (!other.Taken(i)) second[i] = 2;
    }
    for (std::size_t i = 0; i < n; ++i) {
        held.HandOut(i);
        if (!held.Taken(i)) first[i] = 1;
    }
    held.Close();
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(first[i].load(), 1) << i;
        EXPECT_EQ(second[i].load(), 2) << i;
    }
}

// An item whose work throws on a thread is the caller's at its turn.
TEST(KeptThreads, AnAheadItemThatThrowsIsLeftToTheCaller) {
    constexpr std::size_t n = 64;
    std::vector<std::atomic<int>> outcome(n);
    SideBySideAhead ahead(n, [&](std::size_t i) {
        if (i % 5 == 0) throw std::runtime_error("ahead");
        outcome[i] = 1;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 5 == 0) {
            EXPECT_FALSE(ahead.Taken(i)) << i;
        } else if (!ahead.Taken(i)) {
            outcome[i] = 1;
        }
        if (i % 5 != 0) {
            EXPECT_EQ(outcome[i].load(), 1) << i;
        }
    }
}

// A thread done with its own work joins the items of another thread's run:
// every item runs once, the joiner takes some, and the run returns only once
// the joiner's items are done.
TEST(KeptThreads, AJoinerTakesItemsOfARunThatWaitsForIt) {
    constexpr std::size_t n = 64;
    std::vector<std::atomic<int>> runs(n);
    std::atomic<bool> begun{false}, joinerInItem{false};
    std::atomic<int> byJoiner{0};
    std::atomic<bool> returnedWhileJoinerBusy{false};
    const std::thread::id joiner = std::this_thread::get_id();
    SideBySideItems items;
    items.Join();  // before the run: nothing to take
    std::thread runner([&] {
        items.Run(n, [&](std::size_t i) {
            begun = true;
            if (std::this_thread::get_id() == joiner) {
                ++byJoiner;
                joinerInItem = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                joinerInItem = false;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ++runs[i];
        });
        if (joinerInItem) returnedWhileJoinerBusy = true;
    });
    while (!begun) std::this_thread::yield();
    items.Join();
    runner.join();
    ExpectEachOnce(runs);
    EXPECT_GE(byJoiner.load(), 1);
    EXPECT_FALSE(returnedWhileJoinerBusy.load());
    // After the run: nothing to take, nothing runs again.
    items.Join();
    ExpectEachOnce(runs);
}

// An item that throws on the joiner ends the hand-out without reaching the
// joiner or the run; the items begun are finished, and none runs twice.
TEST(KeptThreads, AJoinersItemThatThrowsEndsTheHandOut) {
    constexpr std::size_t n = 400;
    std::vector<std::atomic<int>> runs(n);
    std::atomic<bool> begun{false};
    const std::thread::id joiner = std::this_thread::get_id();
    SideBySideItems items;
    bool runThrew = false;
    std::thread runner([&] {
        try {
            items.Run(n, [&](std::size_t i) {
                begun = true;
                if (std::this_thread::get_id() == joiner) throw std::runtime_error("joiner");
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++runs[i];
            });
        } catch (...) {
            runThrew = true;
        }
    });
    while (!begun) std::this_thread::yield();
    EXPECT_NO_THROW(items.Join());
    runner.join();
    EXPECT_FALSE(runThrew);
    std::size_t done = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_LE(runs[i].load(), 1) << i;
        done += static_cast<std::size_t>(runs[i].load());
    }
    EXPECT_LT(done, n);
}

}  // namespace
}  // namespace virmon
