#include "engineering/capacity/column_case_behaviour.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// The overrides in their order, one column's case at a time.
TEST(ColumnCaseOverrides, TheRulesInTheirOrder) {
    struct Case {
        const char* what;
        bool shearBrittle;
        ColumnCaseFacts facts;
        bool brittle;
        int flagAfter;
    };
    const Case cases[] = {
        {"nothing to override", false, {}, false, 0},
        {"brittle by its shear alone", true, {}, true, 0},
        {"the joint flag makes it brittle", false, {.JointFlag = 1}, true, 1},
        // Class 7 first clears the flag, so the later rules find it clear;
        // brittle by both the joint and the shear, it ends ductile.
        {"own class 7, joint and shear", true, {.SteelClass = true, .JointFlag = 1}, false, 0},
        // Brittle by the joint, then ductile as a panel's end column; the
        // flag stays.
        {"panel end, joint", false, {.JointFlag = 1, .PanelEnd = true}, false, 1},
        {"panel end with a wall flag", true, {.PanelEnd = true, .WallFlag = 1}, true, 0},
        {"companion of index 1, class 1", true, {.CompanionMaterial = 1}, true, 0},
        {"companion of index 2, class 7", true, {.CompanionMaterial = 2, .CompanionSteelClass = true}, false, 0},
        {"companion of index 0 whose class is 7", true, {.CompanionMaterial = 0, .CompanionSteelClass = true}, true, 0},
        {"joint flag beside a class-7 companion", false, {.JointFlag = 1, .CompanionMaterial = 2, .CompanionSteelClass = true}, true, 1},
        {"own class 7 and a class-7 companion", true, {.SteelClass = true, .CompanionMaterial = 2, .CompanionSteelClass = true}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ColumnCaseBehaviour b = ColumnCaseOverrides(c.shearBrittle, c.facts);
        EXPECT_EQ(b.Brittle, c.brittle);
        EXPECT_EQ(b.JointFlag, c.flagAfter);
    }
}

// The count a brittle case adds to: 5/6 for an ordinary column at cases
// 1/3, 3/4 among the walls by the direction's flag, none for material 0.
TEST(BrittleCaseSlotOf, ByCaseWallFlagAndMaterial) {
    struct Case {
        int seismicCase, wallFlag, material;
        int slot;
        bool wall;
    };
    const Case cases[] = {
        {1, 0, 1, 5, false}, {3, 0, 1, 6, false}, {2, 0, 1, 0, false}, {4, 0, 1, 0, false},
        {1, 0, 0, 0, false},  // the project's default material
        {3, 0, 0, 0, false},
        {1, 1, 1, 3, true},  {3, 1, 1, 0, false},  // X flag only: nothing in case 3
        {3, 2, 1, 4, true},  {1, 2, 1, 0, false},  // Y flag only: nothing in case 1
        {1, 3, 2, 3, true},  {3, 3, 2, 4, true},  {2, 3, 2, 0, false},
        {3, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        const BrittleCaseSlot s = BrittleCaseSlotOf(c.seismicCase, c.wallFlag, c.material);
        EXPECT_EQ(s.Slot, c.slot) << c.seismicCase << " " << c.wallFlag << " " << c.material;
        EXPECT_EQ(s.Wall, c.wall) << c.seismicCase << " " << c.wallFlag << " " << c.material;
    }
}

// The further count of a case in zone 3 or more: 7/8 at cases 1/3 for an
// ordinary column of a material other than the default; walls, cases 2 and
// 4 and material 0 add nothing more.
TEST(DamagedCaseSlotOf, ByCaseWallFlagAndMaterial) {
    struct Case {
        int seismicCase, wallFlag, material, slot;
    };
    const Case cases[] = {
        {1, 0, 1, 7}, {3, 0, 1, 8}, {2, 0, 1, 0}, {4, 0, 1, 0}, {1, 0, 0, 0},
        {3, 0, 0, 0}, {1, 1, 1, 0}, {3, 2, 1, 0}, {1, 3, 2, 0}, {3, 0, 2, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DamagedCaseSlotOf(c.seismicCase, c.wallFlag, c.material), c.slot) << c.seismicCase << " " << c.wallFlag << " " << c.material;
}

// The end-pair code of a case, with the limits of an unconfined wall
// (2, 4, 6): zone 1 alone gives 1; strong joints at both ends (or at the
// top with no bottom joint) give 1; else the other end's ratio decides, 2
// once it is beyond the first limit, a negative ratio beyond them all.
TEST(ColumnEndPairCode, ByZoneJointsAndTheOtherEnd) {
    struct Case {
        const char* what;
        int zone;
        ColumnJointStrength joints;
        double otherRatio;
        int code;
    };
    const ColumnJointStrength weak{.Top = false, .HasBottom = true, .Bottom = false};
    const Case cases[] = {
        {"zone 1, weak joints, other end beyond every limit", 1, weak, 7.0, 1},
        {"zone 1, weak joints, other end negative", 1, weak, -1.0, 1},
        // A case the viewer cannot judge has zone 0: not 1, so the joints and
        // the other end decide.
        {"zone 0, weak joints, other end beyond every limit", 0, weak, 7.0, 2},
        {"zone 0, strong at both joints", 0, {.Top = true, .HasBottom = true, .Bottom = true}, 7.0, 1},
        {"zone 2, strong at the top, no bottom joint", 2, {.Top = true, .HasBottom = false, .Bottom = false}, 7.0, 1},
        {"zone 3, strong at both joints", 3, {.Top = true, .HasBottom = true, .Bottom = true}, 7.0, 1},
        {"zone 4, strong at the top, weak at the bottom, other end in zone 3", 4, {.Top = true, .HasBottom = true, .Bottom = false}, 5.0, 2},
        {"zone 2, weak at the top, strong at the bottom, other end within IO", 2, {.Top = false, .HasBottom = true, .Bottom = true}, 1.5, 1},
        {"zone 2, weak, other end exactly at IO", 2, weak, 2.0, 1},
        {"zone 2, weak, other end just beyond IO", 2, weak, 2.01, 2},
        {"zone 2, weak, other end at 0 (no capacity)", 2, weak, 0.0, 1},
        {"zone 3, weak, other end beyond CP", 3, weak, 7.0, 2},
        {"zone 2, weak, other end negative", 2, weak, -0.5, 2},
        {"zone 2, weak at the top, no bottom joint, within IO", 2, {.Top = false, .HasBottom = false, .Bottom = false}, 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ColumnEndPairCode(c.zone, c.joints, c.otherRatio, 2, 4, 6), c.code);
    }
}

// r of a column's case: an ordinary column by its moments whatever its
// shape; a wall-like column by its moments when Hw/Lw is 2 or more, else by
// its shears; 0 for a zero denominator.
TEST(ColumnCaseRatio, ByMomentsOrByShearsAsAWall) {
    struct Case {
        bool wallLike;
        double aspect, Md, Mr, Ve, Vr, r;
    };
    const Case cases[] = {
        {false, 0.5, -6, 8, 30, 10, 0.75},  // a column: |-6| / 8 whatever Hw/Lw and Ve/Vr
        {false, 0.5, 6, 0, 30, 10, 0.0},    // no moment capacity
        {true, 2.0, -6, 8, 30, 10, 0.75},   // a slender wall-like column: by moments
        {true, 1.99, -6, 8, 30, 10, 3.0},   // a squat one: 30 / 10
        {true, 1.0, -6, 8, 30, 0, 0.0},     // no shear capacity shown
        {true, 3.0, 4, -8, 30, 10, -0.5},   // a residual capacity below 0 gives a negative r
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ColumnCaseRatio(c.wallLike, c.aspect, c.Md, c.Mr, c.Ve, c.Vr), c.r) << c.wallLike << " " << c.aspect;
}

}  // namespace
}  // namespace engineering
