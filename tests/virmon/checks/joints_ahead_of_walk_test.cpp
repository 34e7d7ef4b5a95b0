// The joints worked out ahead of a walk: a joint is shown to the walk for a
// look ahead of its turn only once its thread has left it, whatever its work
// answered, never to another thread, and the look takes nothing.

#include "virmon/checks/joint_shear_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace virmon {
namespace {

struct Joint {
    bool Done = false;
    int Value = 0;
};

TEST(JointsAheadOfWalk, AJointIsFinishedOnlyOnceItsThreadHasLeftIt) {
    constexpr std::int32_t members = 6;
    JointsAheadOfWalk<Joint> joints(members);
    std::atomic<bool> release{false};
    joints.Start([&](std::int32_t column, Joint& j) {
        if (column == 2) {
            // Held at its work until the walk has looked.
            while (!release.load()) std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (column == 4) throw std::runtime_error("no joint");
        j.Value = 10 * column;
        return column != 5;
    });
    // Every joint but the held one is left by its thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (std::int32_t c : {1, 3, 4, 5, 6})
        while (!joints.Finished(c) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    EXPECT_EQ(joints.Finished(2), nullptr) << "a joint its thread is still at";
    for (std::int32_t c : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(c);
        const Joint* j = joints.Finished(c);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->Done, c != 4 && c != 5);
    }
    EXPECT_EQ(joints.Finished(0), nullptr);
    EXPECT_EQ(joints.Finished(members + 1), nullptr);
    const Joint* elsewhere = joints.Finished(1);
    std::thread([&] { elsewhere = joints.Finished(1); }).join();
    EXPECT_EQ(elsewhere, nullptr) << "another thread than the walk's";

    release.store(true);
    ASSERT_TRUE(joints.WaitForTheThreads(20));
    // The look took nothing: each joint is taken at its turn as before.
    for (std::int32_t c = 1; c <= members; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NE(joints.Finished(c), nullptr);
        Joint* taken = joints.Taken(c);
        if (c == 4 || c == 5) {
            EXPECT_EQ(taken, nullptr);
            continue;
        }
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken, joints.Finished(c));
        EXPECT_EQ(taken->Value, 10 * c);
    }
    joints.End();
    EXPECT_EQ(joints.Finished(1), nullptr) << "after the threads ended";
}

}  // namespace
}  // namespace virmon
