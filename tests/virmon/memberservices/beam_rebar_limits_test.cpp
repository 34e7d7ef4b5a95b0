// The limit check of a beam's bars at its five places, on three beams in a
// line (1 left of 2, 3 right of it) written to their own result files.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/memberservices/beam_rebar_limits.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class BeamRebarLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.Value[10][1] = 3;  // beam cover, cm
        auto& m = model::Model;
        m.BeamCount = 3;
        m.BeamTotal = 4;
        for (int j = 1; j <= 4; ++j) {
            m.BeamTable[j].Number = 100 + j;
            m.BeamTable[j].Width = 30;
            m.BeamTable[j].Depth = 50;
        }
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, B::Size);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, K::Size);
        // Joints 10, 20, 30, 40 along the line; beam 4 stands beyond the
        // plain beams (a panel beam).
        const int joints[5][2] = {{0, 0}, {5, 10}, {10, 20}, {20, 30}, {30, 40}};
        for (int j = 1; j <= 4; ++j) {
            beams[j].Set(B::StartNode, static_cast<std::int16_t>(joints[j][0]));
            beams[j].Set(B::EndNode, static_cast<std::int16_t>(joints[j][1]));
        }
        // Beam 2 alone: three 16 bars at the bottom, two 12 hangers on top.
        Bars(2, model::BeamBars::Straight, 3, 16);
        Bars(2, model::BeamBars::Montage, 2, 12);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        rt::Close(model::BeamRebarFileNo);
        model::ResetProjectModel();
    }
    void Bars(int j, model::BeamBarGroup g, int n, int d) {
        bars[j].Set(g.Count, static_cast<std::int16_t>(n));
        bars[j].Set(g.Diameter, static_cast<std::int16_t>(d));
    }
    void Write() {
        for (int j = 1; j <= 4; ++j) {
            rt::Put(model::BeamFileNo, j, beams[j]);
            rt::Put(model::BeamRebarFileNo, j, bars[j]);
        }
    }
    void Check(std::int32_t& problems, std::int32_t& over) {
        Write();
        CheckBeamRebarLimits(2, problems, over);
    }
    // The area laid at the place of `bit` is `expected` (to a ten-thousandth):
    // a requirement a little below expected / 0.995 passes, one a little
    // above fails.
    void ExpectProvided(model::R32 required, std::int32_t bit, double expected) {
        std::int32_t p = 0, o = 0;
        bars[2].Set(required, static_cast<float>(expected / 0.995 * (1 - 1e-4)));
        Check(p, o);
        EXPECT_EQ(p & bit, 0) << "below " << expected;
        bars[2].Set(required, static_cast<float>(expected / 0.995 * (1 + 1e-4)));
        Check(p, o);
        EXPECT_EQ(p & bit, bit) << "above " << expected;
        EXPECT_EQ(o & bit, 0);
        bars[2].Set(required, 0.0f);
    }
    testing_support::TempFolder dir;
    B beams[5];
    K bars[5];
};

TEST_F(BeamRebarLimitsTest, RequiredAreasAgainstTheBarsOfEachPlace) {
    struct Case {
        model::R32 required;
        std::int32_t bit;
        double provided;
    };
    const double straight = BarArea(3, 16), montage = BarArea(2, 12);
    const Case cases[] = {
        {K::AsSpan, LimitSpanBottom, straight},
        {K::AsTopLeft, LimitLeftTop, montage},
        {K::AsTopRight, LimitRightTop, montage},
        {K::AsBottomLeft, LimitLeftBottom, straight},
        {K::AsBottomRight, LimitRightBottom, straight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        ExpectProvided(c.required, c.bit, c.provided);
    }
}

TEST_F(BeamRebarLimitsTest, BentAndAdditionalBarsCountWhereTheyLie) {
    Bars(2, model::BeamBars::Bent, 2, 14);
    Bars(2, model::BeamBars::SecondBent, 1, 12);
    Bars(2, model::BeamBars::LeftTop, 2, 16);
    Bars(2, model::BeamBars::RightBottom, 2, 20);
    const double bent = BarArea(2, 14) + BarArea(1, 12);
    ExpectProvided(K::AsSpan, LimitSpanBottom, BarArea(3, 16) + bent);
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12) + bent + BarArea(2, 16));
    ExpectProvided(K::AsTopRight, LimitRightTop, BarArea(2, 12) + bent);
    ExpectProvided(K::AsBottomLeft, LimitLeftBottom, BarArea(3, 16));
    ExpectProvided(K::AsBottomRight, LimitRightBottom, BarArea(3, 16) + BarArea(2, 20));
}

TEST_F(BeamRebarLimitsTest, ExactlyTheToleratedShareOfTheRequirementIsSufficient) {
    std::int32_t p = 0, o = 0;
    bars[2].Set(K::AsSpan, static_cast<float>(BarArea(3, 16) / 0.995));
    Check(p, o);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(o, 0);
}

TEST_F(BeamRebarLimitsTest, AboveTwoPercentOfTheSectionSetsBothMasks) {
    // 0.02 · 30 · (50 − 3) = 28.2 cm²; twelve 20 bars give 37.7 cm². The
    // requirement is larger still: the place is over the largest area too.
    Bars(2, model::BeamBars::Straight, 12, 20);
    bars[2].Set(K::AsSpan, 50.0f);
    std::int32_t p = 0, o = 0;
    Check(p, o);
    EXPECT_EQ(p, LimitSpanBottom | LimitLeftBottom | LimitRightBottom);
    EXPECT_EQ(o, LimitSpanBottom | LimitLeftBottom | LimitRightBottom);
    // A larger cover lowers the largest area: eight 20 bars (25.1 cm²) stay
    // under 28.2 cm² with a 3 cm cover, and exceed 0.02 · 30 · (50 − 10) =
    // 24 cm² with a 10 cm cover.
    Bars(2, model::BeamBars::Straight, 8, 20);
    bars[2].Set(K::AsSpan, 0.0f);
    Check(p, o);
    EXPECT_EQ(o, 0);
    model::Options.Value[10][1] = 10;  // 0.02 · 30 · 40 = 24 cm² < 25.1
    Check(p, o);
    EXPECT_EQ(o, LimitSpanBottom | LimitLeftBottom | LimitRightBottom);
}

TEST_F(BeamRebarLimitsTest, AHaunchRaisesTheLargestAreaOfItsSupportOnly) {
    // Twelve 20 hangers (37.7 cm²) on top: over 28.2 cm² at the plain
    // depth, under 0.02 · 30 · (50 + 20 − 3) = 40.2 cm² at the haunched start.
    Bars(2, model::BeamBars::Montage, 12, 20);
    model::Model.BeamTable[2].V9 = 20;
    model::Model.BeamTable[2].V10 = 1;
    std::int32_t p = 0, o = 0;
    Check(p, o);
    EXPECT_EQ(o, LimitRightTop);
    model::Model.BeamTable[2].V11 = 1;
    Check(p, o);
    EXPECT_EQ(o, 0);
}

TEST_F(BeamRebarLimitsTest, NeighboursAddTheirBarsOverTheSharedSupports) {
    beams[2].Set(B::PreviousSpan, std::int16_t{1});
    beams[2].Set(B::NextSpan, std::int16_t{3});
    // Left neighbour meets beam 2 with its end: its end bars, continuity bit 2.
    Bars(1, model::BeamBars::RightTop, 3, 14);
    Bars(1, model::BeamBars::LeftTop, 5, 14);  // the far end: not counted
    Bars(1, model::BeamBars::Bent, 2, 12);
    Bars(1, model::BeamBars::SecondBent, 1, 10);
    Bars(1, model::BeamBars::Montage, 2, 16);
    Bars(1, model::BeamBars::Straight, 2, 18);
    Bars(1, model::BeamBars::RightBottom, 1, 12);
    bars[1].Set(K::TopContinuation, std::uint8_t{2});
    bars[1].Set(K::BottomContinuation, std::uint8_t{1});  // over its start: not here
    // Right neighbour meets beam 2 with its start: its start bars, bit 1.
    Bars(3, model::BeamBars::LeftTop, 2, 16);
    Bars(3, model::BeamBars::LeftBottom, 2, 14);
    Bars(3, model::BeamBars::Straight, 3, 12);
    bars[3].Set(K::BottomContinuation, std::uint8_t{1});
    const double montage = BarArea(2, 12), straight = BarArea(3, 16);
    ExpectProvided(K::AsTopLeft, LimitLeftTop,
                   montage + BarArea(2, 12) - BarArea(1, 10) + BarArea(2, 16) + BarArea(3, 14));
    ExpectProvided(K::AsBottomLeft, LimitLeftBottom, straight + BarArea(1, 12));
    ExpectProvided(K::AsTopRight, LimitRightTop, montage + BarArea(2, 16));
    ExpectProvided(K::AsBottomRight, LimitRightBottom, straight + BarArea(3, 12) + BarArea(2, 14));
    // The span takes nothing of the neighbours.
    ExpectProvided(K::AsSpan, LimitSpanBottom, straight);
}

TEST_F(BeamRebarLimitsTest, AWideNeighbourGivesARoundedUpShareOfItsAdditionalBars) {
    // 1.5 · 30 = 45 < 50: the share is 30 / 50 of three bars, 1.8, two bars.
    beams[2].Set(B::PreviousSpan, std::int16_t{1});
    model::Model.BeamTable[1].Width = 50;
    Bars(1, model::BeamBars::RightTop, 3, 14);
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12) + BarArea(2, 14));
    // 45 is not wider than 1.5 · 30: the whole group counts.
    model::Model.BeamTable[1].Width = 45;
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12) + BarArea(3, 14));
}

TEST_F(BeamRebarLimitsTest, ANeighbourAtAnotherLevelAddsNothingThere) {
    beams[2].Set(B::PreviousSpan, std::int16_t{1});
    Bars(1, model::BeamBars::RightTop, 3, 14);
    Bars(1, model::BeamBars::RightBottom, 2, 12);
    // Its top 10 cm higher and 10 cm deeper: the bottoms still meet.
    model::Model.BeamTable[1].EndLevel = 10;
    model::Model.BeamTable[1].Depth = 60;
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12));
    ExpectProvided(K::AsBottomLeft, LimitLeftBottom, BarArea(3, 16) + BarArea(2, 12));
    // 9 cm higher still counts at the top.
    model::Model.BeamTable[1].EndLevel = 9;
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12) + BarArea(3, 14));
}

TEST_F(BeamRebarLimitsTest, PanelBeamsAndBeamsBeyondThePlainOnesAddNothing) {
    Bars(1, model::BeamBars::RightTop, 3, 14);
    Bars(4, model::BeamBars::LeftTop, 3, 14);
    beams[2].Set(B::PreviousSpan, std::int16_t{1});
    beams[2].Set(B::NextSpan, std::int16_t{4});
    model::Model.BeamTable[1].V15 = 1;
    ExpectProvided(K::AsTopLeft, LimitLeftTop, BarArea(2, 12));
    ExpectProvided(K::AsTopRight, LimitRightTop, BarArea(2, 12));
}

TEST_F(BeamRebarLimitsTest, APassingBeamLosesTheRedesignFlagInTheLoadedRecordOnly) {
    bars[2].Set(K::DesignWarnings, std::int16_t{8 | 2});
    Write();
    std::int32_t p = -1, o = -1;
    K loaded;
    CheckBeamRebarLimits(2, p, o, loaded);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(loaded.Get(K::DesignWarnings), 2);
    K stored;
    rt::Get(model::BeamRebarFileNo, 2, stored);
    EXPECT_EQ(stored.Get(K::DesignWarnings), 8 | 2);
    // A beam that fails keeps it.
    bars[2].Set(K::AsSpan, 100.0f);
    Write();
    CheckBeamRebarLimits(2, p, o, loaded);
    EXPECT_EQ(p, LimitSpanBottom);
    EXPECT_EQ(loaded.Get(K::DesignWarnings), 8 | 2);
}

TEST_F(BeamRebarLimitsTest, ABeamOutsideTheTableGivesEmptyMasks) {
    Write();
    std::int32_t p = -1, o = -1;
    CheckBeamRebarLimits(0, p, o);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(o, 0);
}

}  // namespace
}  // namespace virmon
