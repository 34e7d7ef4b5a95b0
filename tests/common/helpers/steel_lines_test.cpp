/*
 * Checks the lines that SteelPlanLines leaves in the global PlanLines for a steel section seen in
 * plan. A test fills the global SteelProfiles, calls SteelPlanLines with a mode and an angle in
 * degrees, and reads the answer back through Result. Mode 1 draws CurrentProfile, mode 2 draws the
 * parts of CurrentProfileGroup, and mode 0 gives no lines. Input and output are both globals, so
 * the fixture resets them around the tests.
 */
#include "common/helpers/steel_lines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/helpers/steel_profile_state.h"

namespace common {
namespace {

using Lines = std::vector<std::pair<int, int>>;  // (position, flag)

// Copies the global list into a vector so that a whole result compares in one step, count and
// order included. The arrays are used from index 1, so the loop runs up to and including
// PlanLineCount.
Lines Result() {
    Lines l;
    for (int k = 1; k <= PlanLines.PlanLineCount; ++k) l.push_back({PlanLines.PlanLinePos[k], PlanLines.PlanLineFlag[k]});
    return l;
}

// Thicknesses stay float here, because the rounding to whole positions is part of what the cases
// check.
SteelProfileRecord Profile(const std::string& name, int kind, int h, int b, float tw, float tf) {
    SteelProfileRecord p;
    p.ProfileName = name;
    p.ProfileKind = static_cast<std::int16_t>(kind);
    p.ProfileDepth = static_cast<std::int16_t>(h);
    p.ProfileWidth = static_cast<std::int16_t>(b);
    p.WebThickness = tw;
    p.FlangeThickness = tf;
    return p;
}

class SteelLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SteelProfiles = SteelProfileState{};
        PlanLines = PlanLineState{};
    }
    void TearDown() override {
        SteelProfiles = SteelProfileState{};
        PlanLines = PlanLineState{};
    }
};

TEST_F(SteelLinesTest, SingleProfilesByKindAndQuarter) {
    struct Case {
        SteelProfileRecord p;
        double angle;
        Lines lines;
    };
    const SteelProfileRecord ipe = Profile("IPE 300", 1, 300, 150, 7.1f, 10.7f);
    const SteelProfileRecord upn = Profile("UPN 200", 2, 200, 75, 8.5f, 11.5f);
    const SteelProfileRecord ang = Profile("L 100", 3, 100, 80, 10, 8);
    const SteelProfileRecord tube = Profile("TUBE", 4, 200, 200, 8, 8);
    const SteelProfileRecord row6 = Profile("GROUP", 6, 200, 300, 10, 0);
    // A web of 7.1 about the middle gives 3.55 on either side, hence -4 and 4. A half rounds to
    // the even number: the channel's 100 - 11.5 = 88.5 becomes 88.
    const std::vector<Case> cases = {
        {ipe, 0, {{-75, 0}, {-4, 1}, {4, 1}, {75, 0}}},  // 3.55 rounds to 4
        {ipe, 90, {{-150, 0}, {-145, 0}, {145, 0}, {150, 0}}},  // 5.35 rounds to 5
        {ipe, 180, {{-75, 0}, {-4, 1}, {4, 1}, {75, 0}}},
        {ipe, -90, {{-150, 0}, {-145, 0}, {145, 0}, {150, 0}}},
        {upn, 0, {{0, 0}, {8, 1}, {75, 0}}},  // 8.5 rounds to 8
        {upn, 90, {{-100, 0}, {-88, 1}, {88, 1}, {100, 0}}},
        {upn, 180, {{-75, 0}, {-8, 1}, {0, 0}}},
        {upn, 270, {{-100, 0}, {-88, 0}, {88, 0}, {100, 0}}},
        {ang, 0, {{0, 0}, {10, 0}, {80, 0}}},
        {ang, 90, {{-100, 0}, {-8, 0}, {0, 0}}},
        {ang, 180, {{-80, 0}, {-10, 1}, {0, 0}}},
        {ang, -90, {{0, 0}, {8, 1}, {100, 0}}},  // quarter 3
        {tube, 45, {{-100, 0}, {-92, 1}, {92, 1}, {100, 0}}},
        {row6, 0, {{-150, 0}, {160, 0}}},
    };
    // The list is not cleared between cases, so the comparison also shows that a call starts its
    // list afresh.
    for (const Case& c : cases) {
        SteelProfiles.CurrentProfile = c.p;
        SteelPlanLines(1, c.angle);
        EXPECT_EQ(Result(), c.lines) << c.p.ProfileName << " at " << c.angle;
    }
}

TEST_F(SteelLinesTest, ModeZeroAndKindZeroGiveNothing) {
    SteelProfiles.CurrentProfile = Profile("IPE", 1, 300, 150, 7, 10);
    SteelPlanLines(0, 0);
    EXPECT_EQ(PlanLines.PlanLineCount, 0);
    SteelProfiles.CurrentProfile.ProfileKind = 0;
    SteelPlanLines(1, 0);
    EXPECT_EQ(PlanLines.PlanLineCount, 0);
}

// The three profile parts give 4 lines apiece, 12 in all; positions 50 and 97 occur twice, which
// leaves 10 in ascending order.
TEST_F(SteelLinesTest, GroupPartsMergeAndSolidWins) {
    SteelProfiles.SteelProfileTable[1] = Profile("HEA 200", 1, 190, 200, 6.5f, 10);
    SteelProfiles.SteelProfileTable[2] = Profile("IPE 200", 1, 200, 100, 6, 8.5f);
    SteelProfiles.SteelProfileCount = 2;
    ProfileGroupRecord& g = SteelProfiles.CurrentProfileGroup;
    g.PartName[1] = "IPE 200     ";
    g.PartDx[1] = -100;
    g.PartName[2] = "IPE 200     ";
    g.PartDx[2] = 100;
    g.PartName[3] = "#200x10     ";  // a plate: no lines
    g.PartName[4] = "IPE 200     ";
    g.PartDx[4] = 47;  // edges at -3 and 97, hidden faces at 44 and 50
    SteelPlanLines(2, 0);
    // Part 4's edge at 97 makes part 2's hidden face there solid; its hidden
    // face at 50 leaves part 2's edge solid.
    EXPECT_EQ(Result(), (Lines{{-150, 0}, {-103, 1}, {-97, 1}, {-50, 0}, {-3, 0}, {44, 1}, {50, 0}, {97, 0}, {103, 1},
                               {150, 0}}));
    // Drawing a group overwrites CurrentProfile with the profile looked up for a part, so a caller
    // cannot count on its old value afterwards.
    EXPECT_EQ(SteelProfiles.CurrentProfile.ProfileName, "IPE 200");
}

}  // namespace
}  // namespace common
