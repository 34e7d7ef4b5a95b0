// Trials and prices of the beam size optimisation.

#include <gtest/gtest.h>

#include <cmath>

#include "beam_design_materials.h"
#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_line.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "virmon/beam/beam_size_optimisation.h"
#include "virmon/design/beam_design.h"

namespace {

TEST(SizeTrials, RowsStartFifteenBelowTheSizeAndNotBelowTheirLeast) {
    struct Case {
        double size, least, first;
    };
    for (const Case c : {Case{25, 20, 20}, Case{40, 20, 25}, Case{35, 20, 20}, Case{36, 20, 21}, Case{40, 30, 30},
                         Case{60, 30, 45}, Case{45, 30, 30}})
        EXPECT_EQ(virmon::FirstTrial(c.size, c.least), c.first) << c.size;
}

TEST(SizeTrials, PricesFollowTheClassBands) {
    auto& p = model::CodeTables.UnitPrices;
    for (int i = 1; i <= 15; ++i) p[i] = static_cast<float>(100 * i);
    struct Case {
        double fck, fyk;
        bool strength;
        double concrete, steel;
    };
    for (const Case c : {Case{200, 3500, true, 300, 900}, Case{201, 3501, true, 500, 1000},
                         Case{225, 4200, false, 300, 1000}, Case{226, 4200, false, 500, 1000},
                         Case{170, 2200, true, 100, 900}, Case{171, 2200, false, 300, 900}}) {
        const virmon::SizePrices s = virmon::SizePricesOf(c.fck, c.fyk, c.strength);
        EXPECT_EQ(s.Concrete, c.concrete) << c.fck;
        EXPECT_EQ(s.Steel, c.steel) << c.fyk;
        EXPECT_EQ(s.Formwork, 700);
    }
    model::CodeTables = model::CodeTableState{};
}

// A run with no loads: the price is the concrete and formwork alone when
// steel is free, so the formwork deduction and the flange are visible.
class TrialPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        beamtest::SetUpBeamDesignMaterials();
        model::Model = model::ProjectModel{};
        model::Model.BeamTable[1].Width = 30;
        model::Model.BeamTable[1].Depth = 50;
        run.Beam = 1;
        run.B0 = 30;
        run.H0 = 50;
        run.L = run.Lc = run.La = 5;
        run.x = 2.5;
        run.Prices = {0, 100, 0};
    }
    virmon::SizeRun run;
};

TEST_F(TrialPriceTest, FormworkLeavesOutTheSlabsOrTheSides) {
    run.D1 = run.D2 = 12;
    run.TwoRows = true;
    virmon::TrialResult t = virmon::PriceTrial(run, 30, 50);
    EXPECT_FALSE(t.Insufficient);
    EXPECT_EQ(t.Total, (2 * 50 + 30 - 24) * 100 * 5 / 100.0);  // both sides less the two slabs
    run.TwoRows = false;
    t = virmon::PriceTrial(run, 30, 50);
    EXPECT_EQ(t.Total, 30 * 100 * 5 / 100.0);  // the soffit alone
    // A catalogue slab beside the beam takes its thickness off the depth.
    run.TwoRows = true;
    run.SlabDeduction = 10;
    t = virmon::PriceTrial(run, 30, 50);
    EXPECT_EQ(t.Total, (2 * 40 + 30 - 24) * 100 * 5 / 100.0);
}

TEST_F(TrialPriceTest, ConcreteLeavesOutTheFlangeThickness) {
    run.Prices = {100, 0, 0};
    run.D1 = 12;  // one slab: hf = 12
    EXPECT_EQ(virmon::PriceTrial(run, 30, 50).Total, 100 * 5 * 30 * (50 - 12) / 10000.0);
    run.D2 = 8;  // two slabs: their mean
    EXPECT_EQ(virmon::PriceTrial(run, 30, 50).Total, 100 * 5 * 30 * (50 - 10) / 10000.0);
}

TEST_F(TrialPriceTest, TrialsThatCannotBeDesignedAreInsufficient) {
    run.L = 0;  // no span
    EXPECT_TRUE(virmon::PriceTrial(run, 30, 50).Insufficient);
    run.L = 5;
    // A span moment the section cannot carry.
    run.M = 500;
    EXPECT_TRUE(virmon::PriceTrial(run, 20, 30).Insufficient);
    run.M = 5;
    EXPECT_FALSE(virmon::PriceTrial(run, 30, 50).Insufficient);
    // A support moment beyond the largest steel ratio of the narrow trial.
    engineering::SectionDesign.WorkingMaxSteelRatio = 0.002;
    run.MtL = -20;
    EXPECT_TRUE(virmon::PriceTrial(run, 30, 50).Insufficient);
}

TEST_F(TrialPriceTest, SteelCostGrowsWithTheSupportMoments) {
    run.Prices = {0, 0, 1000000};
    run.M = 5;
    const double light = virmon::PriceTrial(run, 30, 50).Total;
    run.MtL = run.MtR = -15;
    const double heavy = virmon::PriceTrial(run, 30, 50).Total;
    EXPECT_GT(light, 0);
    EXPECT_GT(heavy, light);
}

}  // namespace

namespace {

// The span chain of the size optimisation on the demo read by the real
// readers: the demo's beam carried by a beam splits the carrying beam into
// two pieces of one line with no column between them. The chain's axis
// length is the sum of its pieces' axis lengths, its clear span that less
// the inner faces at its two ends; a chain whose second piece turns at the
// joint (its axis the one crossing there) counts both pieces' lengths, not
// the distance from the first piece's start to the last piece's end.
class DemoSizeChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        beamtest::SetUpBeamDesignMaterials();
    }
    void TearDown() override { rt::CloseAll(); }
    static double Length(std::int32_t j) {
        const model::BeamEntry& e = model::Model.BeamTable[j];
        return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                          common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    }
    static double Inner(std::int32_t j, bool start) {
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, j, r);
        return r.Get(start ? model::BeamRecord::StartSupportInner : model::BeamRecord::EndSupportInner);
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoSizeChain, TheChainsLengthsAreThoseOfItsPieces) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t j = 1; j <= m.BeamCount && beam == 0; ++j) {
        virmon::BeamLineValues v;
        virmon::BeamSpanDesign(v, j, 0);
        if (virmon::BeamLine.ChainLast > virmon::BeamLine.ChainFirst) beam = j;
    }
    ASSERT_GT(beam, 0);
    virmon::BeamLineValues v;
    virmon::BeamSpanDesign(v, beam, 0);
    const std::int32_t first = virmon::BeamLine.ChainFirst, last = virmon::BeamLine.ChainLast;
    const auto expect = [&](const char* what) {
        double sum = 0;
        for (std::int32_t j = first; j <= last; ++j) sum += Length(j);
        const virmon::SizeRun run = virmon::PrepareSizeRun(beam);
        EXPECT_NEAR(run.La, sum, 1e-6) << what;
        EXPECT_NEAR(run.Lc, sum - Inner(first, true) - Inner(last, false), 1e-6) << what;
    };
    expect("a straight chain");
    // The last piece turned at the joint: along the axis crossing there, to
    // the next crossing on that axis.
    model::BeamEntry& e = model::Model.BeamTable[last];
    const model::BeamEntry kept = e;
    const std::int32_t turnAxis = e.StartAxis, along = e.LineAxis;
    e.LineAxis = static_cast<std::int16_t>(turnAxis);
    e.StartAxis = static_cast<std::int16_t>(along);
    e.EndAxis = static_cast<std::int16_t>(along + 1);
    ASSERT_GT(Length(last), 0.1);
    expect("a chain turning at its joint");
    e = kept;
}

}  // namespace
