// A scene build reads each kind list of the insufficient members once for
// all its builders; a read outside a build, after it, or after the build
// handed its slice's turn back to the window (whose events may change the
// list) is fresh.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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
    static std::unordered_set<std::int32_t> Set(std::initializer_list<std::int32_t> numbers) { return numbers; }
    model::ProjectSaveState saved;
};

TEST_F(SceneReadsOnceTest, OutsideABuildEveryReadIsFresh) {
    OnlyMarked(2000101);
    EXPECT_EQ(*InsufficientMemberNumbers({2, 4, 5}), Set({101}));
    OnlyMarked(4000102);
    EXPECT_EQ(*InsufficientMemberNumbers({2, 4, 5}), Set({102}));
    EXPECT_TRUE(InsufficientMemberNumbers({3})->empty());
}

TEST_F(SceneReadsOnceTest, ABuildReadsEachKindListOnceAndTheNextBuildReadsAgain) {
    OnlyMarked(2000101);
    MemberNumbers first;
    {
        const SceneReadsOnce build;
        first = InsufficientMemberNumbers({2, 4, 5});
        EXPECT_EQ(*first, Set({101}));
        OnlyMarked(3000102);  // not done while a scene is built: shows the list is not read again
        EXPECT_EQ(InsufficientMemberNumbers({2, 4, 5}), first);
        // Another kind list is read on its own, when first asked for.
        EXPECT_EQ(*InsufficientMemberNumbers({3}), Set({102}));
        EXPECT_TRUE(InsufficientMemberNumbers({2})->empty());
    }
    EXPECT_EQ(*first, Set({101}));  // a builder's set stays as it was read
    const SceneReadsOnce next;
    EXPECT_TRUE(InsufficientMemberNumbers({2, 4, 5})->empty());
    EXPECT_EQ(*InsufficientMemberNumbers({3}), Set({102}));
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
    EXPECT_EQ(*before, Set({101}));
    EXPECT_EQ(*after, Set({102}));
    EXPECT_EQ(again, after);
}

}  // namespace
}  // namespace virmon::test
