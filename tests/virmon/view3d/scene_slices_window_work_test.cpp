// Work a build in slices hands to the window's thread runs there while the
// window waits for the slice: in the order handed, from the helper or the
// threads it waits for, before the build's end; work handed anywhere else is
// not taken, and work that throws leaves the build to end as it would.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "virmon/view3d/scene_slices.h"

namespace virmon::test {
namespace {

TEST(SceneSlicesWindowWork, RunsOnTheWindowsThreadInOrderBeforeTheBuildEnds) {
    const std::thread::id window = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> allOnWindow{true};
    bool handedOutside = true, doneAfterWork = false;
    // Taken outside a build's helper: nothing to hand work to.
    handedOutside = static_cast<bool>(WindowThreadWorkDuringSlice());
    StartSlicedBuild(
        [&] {
            const WindowThreadWork meanwhile = WindowThreadWorkDuringSlice();
            ASSERT_TRUE(meanwhile);
            auto note = [&](int n) {
                return [&, n] {
                    if (std::this_thread::get_id() != window) allOnWindow = false;
                    order.push_back(n);
                };
            };
            meanwhile(note(1));
            // From a thread the helper waits for.
            std::thread other([&] { meanwhile(note(2)); });
            other.join();
            meanwhile([] { throw std::runtime_error("left undone"); });
            meanwhile(note(3));
        },
        [&] { doneAfterWork = order.size() == 3; }, true);
    FinishSlicedBuild();
    EXPECT_FALSE(handedOutside);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(allOnWindow.load());
    EXPECT_TRUE(doneAfterWork);
    EXPECT_FALSE(SlicedBuildPending());
}

// A build made at once (not in slices) runs on the window's thread: it has
// no helper to hand work from.
TEST(SceneSlicesWindowWork, ABuildAtOnceHasNoneToHand) {
    bool handed = true;
    StartSlicedBuild([&] { handed = static_cast<bool>(WindowThreadWorkDuringSlice()); }, {}, false);
    EXPECT_FALSE(handed);
}

}  // namespace
}  // namespace virmon::test
