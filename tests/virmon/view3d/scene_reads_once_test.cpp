// A scene build reads each kind list of the insufficient members once for
// all its builders; a read outside a build, after it, or after the build
// handed its slice's turn back to the window (whose events may change the
// list) is fresh.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "model/project/project_save.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_slices.h"

namespace virmon::test {
namespace {

class SceneReadsOnceTest : public ::testing::Test {
protected:
    void SetUp() override { saved = model::SaveState; }
    void TearDown() override { model::SaveState = saved; }
    // The list holds one marked member: `code`.
    static void OnlyMarked(std::int32_t code) {
        model::SaveState.InsufficientMemberList[1] = {code, 1};
        model::SaveState.InsufficientMemberList[2] = {code + 1, 0};  // unmarked
        model::SaveState.InsufficientMemberCount = 2;
    }
    // The numbers of `m` among 0..200000 (the test's lie far below).
    static std::vector<std::int32_t> Numbers(const MemberNumberSet& m) {
        std::vector<std::int32_t> n;
        for (std::int32_t i = 0; i <= 200000; ++i)
            if (m.count(i) == 1) n.push_back(i);
        EXPECT_EQ(n.size(), m.size());
        return n;
    }
    using V = std::vector<std::int32_t>;
    model::ProjectSaveState saved;
};

TEST(MemberNumberSet, HoldsEachNumberPutInOnce) {
    MemberNumberSet s;
    EXPECT_TRUE(s.empty());
    for (std::int32_t n : {5, 0, 999999, 5, 64, 63}) s.insert(n);
    EXPECT_EQ(s.size(), 5u);
    for (std::int32_t n : {0, 5, 63, 64, 999999}) EXPECT_EQ(s.count(n), 1u) << n;
    for (std::int32_t n : {-1, 1, 4, 6, 62, 65, 999998, 1000000, 2147483647}) EXPECT_EQ(s.count(n), 0u) << n;
}

TEST_F(SceneReadsOnceTest, OutsideABuildEveryReadIsFresh) {
    OnlyMarked(2000101);
    EXPECT_EQ(Numbers(*InsufficientMemberNumbers({2, 4, 5})), V{101});
    OnlyMarked(4000102);
    EXPECT_EQ(Numbers(*InsufficientMemberNumbers({2, 4, 5})), V{102});
    OnlyMarked(5999998);  // the highest numbers, and their unmarked neighbour
    const MemberNumbers high = InsufficientMemberNumbers({5});
    EXPECT_EQ(high->size(), 1u);
    EXPECT_EQ(high->count(999998), 1u);
    EXPECT_EQ(high->count(999999), 0u);
    EXPECT_TRUE(InsufficientMemberNumbers({3})->empty());
}

TEST_F(SceneReadsOnceTest, ABuildReadsEachKindListOnceAndTheNextBuildReadsAgain) {
    OnlyMarked(2000101);
    MemberNumbers first;
    {
        const SceneReadsOnce build;
        first = InsufficientMemberNumbers({2, 4, 5});
        EXPECT_EQ(Numbers(*first), V{101});
        OnlyMarked(3000102);  // not done while a scene is built: shows the list is not read again
        EXPECT_EQ(InsufficientMemberNumbers({2, 4, 5}), first);
        // Another kind list is read on its own, when first asked for.
        EXPECT_EQ(Numbers(*InsufficientMemberNumbers({3})), V{102});
        EXPECT_TRUE(InsufficientMemberNumbers({2})->empty());
    }
    EXPECT_EQ(Numbers(*first), V{101});  // a builder's set stays as it was read
    const SceneReadsOnce next;
    EXPECT_TRUE(InsufficientMemberNumbers({2, 4, 5})->empty());
    EXPECT_EQ(Numbers(*InsufficientMemberNumbers({3})), V{102});
}

// The window's events run between two slices of a build: a builder after
// them reads the list as they left it.
TEST_F(SceneReadsOnceTest, ABuildReadsAgainAfterItsSliceHandedTheTurnBack) {
    OnlyMarked(1000101);
    std::atomic<int> phase{0};
    MemberNumbers before, after, again;
    StartSlicedBuild(
        [&] {
            const SceneReadsOnce build;
            before = InsufficientMemberNumbers({1});
            phase = 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(SceneSliceMs + 5));
            const std::uint64_t turns = SliceTurnsHandedBack();
            while (SliceTurnsHandedBack() == turns) SliceCheckpoint();
            after = InsufficientMemberNumbers({1});
            again = InsufficientMemberNumbers({1});
        },
        {}, true);
    bool changed = false;
    for (int i = 0; i < 100000 && SlicedBuildPending(); ++i) {
        QCoreApplication::processEvents();
        if (phase == 1 && !changed) {
            OnlyMarked(1000102);
            changed = true;
        }
    }
    FinishSlicedBuild();
    ASSERT_TRUE(changed);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(Numbers(*before), V{101});
    EXPECT_EQ(Numbers(*after), V{102});
    EXPECT_EQ(again, after);
}

}  // namespace
}  // namespace virmon::test
