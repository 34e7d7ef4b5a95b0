// The flags of the options file's option words, each bit by its meaning:
// a table of words with the answer of every accessor, and the words of the
// demo project and its print-values variant read through the options reader.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

struct FlagRow {
    const char* accessor;
    std::function<bool(std::int32_t)> flag;
    std::int32_t word;
    bool expected;
};

// Option 25.1: 1 the columns and shear walls, 2 the foundation loads.
// Option 25.7: 1 skewed beams, 2^k skewed vertical members of node kind k
// (2 rectangular, 4 circular, 8 polygon), 128 every member.
// Option 29.5: 4 the cracked-section rigidity table.
// Option 32.7: 1 wall pieces, 2 piece heights from the openings, 4 the 1.2
// wall-end factor, 8 with 2 the 1 m rule.
// Option 35.1: 1 columns, 2 panels, 4 beams reduced by the shear ratio, 8 the
// plastic rotation upper-limit control.
const std::vector<FlagRow>& Rows() {
    static const std::vector<FlagRow> rows = {
        {"LiveLoadReductionOfVerticalMembers", [](std::int32_t w) { return LiveLoadReductionOfVerticalMembers(w); }, 1, true},
        {"LiveLoadReductionOfVerticalMembers", [](std::int32_t w) { return LiveLoadReductionOfVerticalMembers(w); }, 2, false},
        {"LiveLoadReductionOfVerticalMembers", [](std::int32_t w) { return LiveLoadReductionOfVerticalMembers(w); }, 3, true},
        {"LiveLoadReductionOfFoundationLoads", [](std::int32_t w) { return LiveLoadReductionOfFoundationLoads(w); }, 1, false},
        {"LiveLoadReductionOfFoundationLoads", [](std::int32_t w) { return LiveLoadReductionOfFoundationLoads(w); }, 2, true},
        {"LiveLoadReductionOfFoundationLoads", [](std::int32_t w) { return LiveLoadReductionOfFoundationLoads(w); }, 3, true},

        {"OrthogonalEffectOnEveryMember", [](std::int32_t w) { return OrthogonalEffectOnEveryMember(w); }, 127, false},
        {"OrthogonalEffectOnEveryMember", [](std::int32_t w) { return OrthogonalEffectOnEveryMember(w); }, 128, true},
        {"OrthogonalEffectOnSkewedBeams", [](std::int32_t w) { return OrthogonalEffectOnSkewedBeams(w); }, 1, true},
        {"OrthogonalEffectOnSkewedBeams", [](std::int32_t w) { return OrthogonalEffectOnSkewedBeams(w); }, 130, false},
        {"OrthogonalEffectOnSkewedVerticals kind 1", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 1); }, 2, true},
        {"OrthogonalEffectOnSkewedVerticals kind 1", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 1); }, 12, false},
        {"OrthogonalEffectOnSkewedVerticals kind 2", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 2); }, 4, true},
        {"OrthogonalEffectOnSkewedVerticals kind 2", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 2); }, 10, false},
        {"OrthogonalEffectOnSkewedVerticals kind 3", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 3); }, 8, true},
        {"OrthogonalEffectOnSkewedVerticals kind 3", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 3); }, 6, false},
        {"OrthogonalEffectOnSkewedVerticals kind 31", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, 31); }, -1, false},
        {"OrthogonalEffectOnSkewedVerticals kind -1", [](std::int32_t w) { return OrthogonalEffectOnSkewedVerticals(w, -1); }, -1, false},
        // A beam skewed 6 degrees: bit 1 or 128; at 4 degrees only 128.
        {"OrthogonalEffectOnBeam 6", [](std::int32_t w) { return OrthogonalEffectOnBeam(w, 6); }, 1, true},
        {"OrthogonalEffectOnBeam 6", [](std::int32_t w) { return OrthogonalEffectOnBeam(w, 6); }, 2, false},
        {"OrthogonalEffectOnBeam 4", [](std::int32_t w) { return OrthogonalEffectOnBeam(w, 4); }, 1, false},
        {"OrthogonalEffectOnBeam 5", [](std::int32_t w) { return OrthogonalEffectOnBeam(w, 5); }, 1, false},
        {"OrthogonalEffectOnBeam 0", [](std::int32_t w) { return OrthogonalEffectOnBeam(w, 0); }, 128, true},
        // A wall skewed 6 degrees: bit 2 or 128; at 4 degrees only 128.
        {"OrthogonalEffectOnWall 6", [](std::int32_t w) { return OrthogonalEffectOnWall(w, 6); }, 2, true},
        {"OrthogonalEffectOnWall 6", [](std::int32_t w) { return OrthogonalEffectOnWall(w, 6); }, 1, false},
        {"OrthogonalEffectOnWall 4", [](std::int32_t w) { return OrthogonalEffectOnWall(w, 4); }, 2, false},
        {"OrthogonalEffectOnWall 0", [](std::int32_t w) { return OrthogonalEffectOnWall(w, 0); }, 128, true},
        // The "A4" mark needs bit 1 whatever the skew; 128 makes the skew 30.
        {"SkewMarkOnBeam 6", [](std::int32_t w) { return SkewMarkOnBeam(w, 6); }, 1, true},
        {"SkewMarkOnBeam 5", [](std::int32_t w) { return SkewMarkOnBeam(w, 5); }, 1, false},
        {"SkewMarkOnBeam 0", [](std::int32_t w) { return SkewMarkOnBeam(w, 0); }, 129, true},
        {"SkewMarkOnBeam 40", [](std::int32_t w) { return SkewMarkOnBeam(w, 40); }, 128, false},

        {"CrackedSectionRigidityTable", [](std::int32_t w) { return CrackedSectionRigidityTable(w); }, 4, true},
        {"CrackedSectionRigidityTable", [](std::int32_t w) { return CrackedSectionRigidityTable(w); }, 3, false},
        {"CrackedSectionRigidityTable", [](std::int32_t w) { return CrackedSectionRigidityTable(w); }, 1, false},

        {"MasonryWallPieceModel", [](std::int32_t w) { return MasonryWallPieceModel(w); }, 1, true},
        {"MasonryWallPieceModel", [](std::int32_t w) { return MasonryWallPieceModel(w); }, 14, false},
        {"MasonryPieceHeightsFromOpenings", [](std::int32_t w) { return MasonryPieceHeightsFromOpenings(w); }, 3, true},
        {"MasonryPieceHeightsFromOpenings", [](std::int32_t w) { return MasonryPieceHeightsFromOpenings(w); }, 13, false},
        {"MasonryWallEndAreaFactor", [](std::int32_t w) { return MasonryWallEndAreaFactor(w); }, 5, true},
        {"MasonryWallEndAreaFactor", [](std::int32_t w) { return MasonryWallEndAreaFactor(w); }, 11, false},
        {"MasonryOneMetreRule", [](std::int32_t w) { return MasonryOneMetreRule(w); }, 11, true},
        {"MasonryOneMetreRule", [](std::int32_t w) { return MasonryOneMetreRule(w); }, 9, false},
        {"MasonryOneMetreRule", [](std::int32_t w) { return MasonryOneMetreRule(w); }, 3, false},

        {"ShearRatioReducesColumnDamageLimits", [](std::int32_t w) { return ShearRatioReducesColumnDamageLimits(w); }, 1, true},
        {"ShearRatioReducesColumnDamageLimits", [](std::int32_t w) { return ShearRatioReducesColumnDamageLimits(w); }, 14, false},
        {"ShearRatioReducesPanelDamageLimits", [](std::int32_t w) { return ShearRatioReducesPanelDamageLimits(w); }, 2, true},
        {"ShearRatioReducesPanelDamageLimits", [](std::int32_t w) { return ShearRatioReducesPanelDamageLimits(w); }, 13, false},
        {"ShearRatioReducesBeamDamageLimits", [](std::int32_t w) { return ShearRatioReducesBeamDamageLimits(w); }, 4, true},
        {"ShearRatioReducesBeamDamageLimits", [](std::int32_t w) { return ShearRatioReducesBeamDamageLimits(w); }, 11, false},
        {"PlasticRotationLimitControl", [](std::int32_t w) { return PlasticRotationLimitControl(w); }, 8, true},
        {"PlasticRotationLimitControl", [](std::int32_t w) { return PlasticRotationLimitControl(w); }, 7, false},
    };
    return rows;
}

TEST(OptionFlagsTest, EachBitOfEachWordGivesItsMeaning) {
    for (const FlagRow& r : Rows()) EXPECT_EQ(r.flag(r.word), r.expected) << r.accessor << " of " << r.word;
}

// The forms without a word read the options as the reader left them.
TEST(OptionFlagsTest, TheFormsWithoutAWordReadTheOptions) {
    const OptionsState kept = Options;
    Options.Value[25][1] = 2;
    Options.Value[25][7] = 1;
    Options.Value[29][5] = 4.4f;  // a whole number, halves to even
    EXPECT_FALSE(LiveLoadReductionOfVerticalMembers());
    EXPECT_TRUE(OrthogonalEffectOnBeam(6.0));
    EXPECT_FALSE(OrthogonalEffectOnBeam(5.0));
    EXPECT_TRUE(CrackedSectionRigidityTable());
    Options.Value[25][1] = 1;
    Options.Value[29][5] = 3.5f;
    EXPECT_TRUE(LiveLoadReductionOfVerticalMembers());
    EXPECT_TRUE(CrackedSectionRigidityTable());
    Options.Value[29][5] = 2.5f;
    EXPECT_FALSE(CrackedSectionRigidityTable());
    Options = kept;
}

// The demo's option words as the options reader gives them: the default demo
// reduces the live load of its columns and walls (25.1 = 1), takes the
// orthogonal share on its skewed rectangular members (25.7 = 2), computes
// its masonry as wall pieces (32.7 = 1) and reduces the damage limits of its
// columns (35.1 = 1); the print-values variant turns each of them.
TEST(OptionFlagsTest, TheDemoWordsReachTheFlags) {
    const OptionsState kept = Options;
    {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        EXPECT_TRUE(LiveLoadReductionOfVerticalMembers());
        EXPECT_FALSE(LiveLoadReductionOfFoundationLoads(WholeOption(25, 1)));
        EXPECT_TRUE(OrthogonalEffectOnWall(WholeOption(25, 7), 6));
        EXPECT_FALSE(OrthogonalEffectOnBeam(WholeOption(25, 7), 6));
        EXPECT_TRUE(MasonryWallPieceModel(WholeOption(32, 7)));
        EXPECT_FALSE(MasonryWallEndAreaFactor(WholeOption(32, 7)));
        EXPECT_TRUE(ShearRatioReducesColumnDamageLimits(Options.PerformanceCheckOptions));
        EXPECT_FALSE(ShearRatioReducesBeamDamageLimits(Options.PerformanceCheckOptions));
    }
    {
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--print-values"}));
        EXPECT_FALSE(LiveLoadReductionOfVerticalMembers());
        EXPECT_TRUE(LiveLoadReductionOfFoundationLoads(WholeOption(25, 1)));
        EXPECT_TRUE(OrthogonalEffectOnEveryMember(WholeOption(25, 7)));
        EXPECT_TRUE(OrthogonalEffectOnBeam(WholeOption(25, 7), 0));
        EXPECT_TRUE(MasonryWallEndAreaFactor(WholeOption(32, 7)));
        EXPECT_TRUE(ShearRatioReducesBeamDamageLimits(Options.PerformanceCheckOptions));
        EXPECT_FALSE(ShearRatioReducesPanelDamageLimits(Options.PerformanceCheckOptions));
    }
    Options = kept;
}

}  // namespace
}  // namespace model
