// A beam end's section capacities, the viewer's capacity run beside the
// printer's beam pass on the same demo project, each reading the project's
// records through its own readers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/linear/beam_joint_capacities.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/design/beam_line.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/capacity/column_capacity_records.h"

namespace virmon::test {
namespace {

using namespace capacity_records;
namespace lin = dralip::linear;

class BeamEndCapacityBesidePrint : public CapacitySettingsFixture {
protected:
    // The viewer's capacity run and the printer's beam pass, mode 0.
    bool RunBothPasses() {
        if (Start() != StartOutcome::Started) return false;
        PrepareColumnCapacityRecords();
        WriteColumnCapacityRecords(0);
        lin::LinearCapacity = lin::LinearCapacityState{};
        lin::LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(Model.BeamTotal) + 1);
        lin::BeamJointCapacities(0);
        return true;
    }
    void TearDown() override {
        lin::LinearCapacity = lin::LinearCapacityState{};
        CapacitySettingsFixture::TearDown();
    }
};

// Beam 19 of the demo's existing building, its design bars (mode 0, factor
// 1): bw = 30, section height 50 (no haunch), cover 2.5, fc = 250, fy =
// 4200, Es = 2,000,000, k1 = 0.85. Both programs work the section at
// d = 50 − 2.5 = 47.5 with the compression bars at d' = 2.5.
// End i, top bars in tension: As = 5.0903, As' = 4.6190 (no cap: 0.05·30·
// 47.5 = 71.25). a = 4200·0.4713/(0.85·250·30) = 0.3105, c = 0.3653,
// es' = 0.003·(0.3653 − 2.5)/0.3653 < 0 < ey: elastic compression bars.
// 5418.75 c² + 6334.74 c − 69285 = 0 gives c = 3.0387, a = 2.5829,
// fs' = 6000·(3.0387 − 2.5)/3.0387 = 1063.7; Cc = 0.85·250·30·2.5829 =
// 16466.0, Cs = 4913.2, T = 21379.3; M = [16466.0·(3.0387 − 1.2915) +
// 4913.2·0.5387 + 21379.3·(47.5 − 3.0387)]/1e5 = 9.8197 t·m.
// End j: As = 10.1807, As' = 9.2380: 5418.75 c² + 12669.06 c − 138570 = 0,
// c = 4.0213, a = 3.4181, fs' = 2269.8, M = 19.4139 t·m.
// (At the full height, d = 50, end i would give 10.354 t·m.)
TEST_F(BeamEndCapacityBesidePrint, BothProgramsWorkTheEndAtItsDepthLessTheCover) {
    ASSERT_TRUE(RunBothPasses());

    constexpr std::int32_t beam = 19;
    ASSERT_GE(Model.BeamTotal, beam);
    double bottomI = 0, topI = 0, bottomJ = 0, topJ = 0, ln = 0;
    std::int16_t w = 0, hI = 0, hJ = 0, cI = 0, cJ = 0;
    BeamCapacity(beam, 0, bottomI, topI, bottomJ, topJ, ln, w, hI, hJ, cI, cJ);
    ASSERT_EQ(Model.BeamTable[beam].MaterialNumber, 0);
    common::SetElementMaterial(0);
    const common::MaterialState& mat = common::Materials;
    ASSERT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 250);
    ASSERT_EQ(mat.SteelClassStrength[mat.CurrentSteelClass], 4200);
    ASSERT_EQ(w, 30);
    ASSERT_EQ(hI, 50);
    ASSERT_EQ(hJ, 50);
    ASSERT_DOUBLE_EQ(model::Options.Value[10][1], 2.5);
    ASSERT_NEAR(topI, 5.0903, 1e-4);
    ASSERT_NEAR(bottomI, 4.6190, 1e-4);
    ASSERT_NEAR(topJ, 10.1807, 1e-4);
    ASSERT_NEAR(bottomJ, 9.2380, 1e-4);

    const BR& viewer = Capacity.BeamEndCapacities[static_cast<std::size_t>(beam)];
    const lin::BeamCapacityRow& printer = lin::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    EXPECT_NEAR(viewer.Get(BR::MomentTerm1), 9.8197, 5e-4);
    EXPECT_NEAR(printer.NegativeCapacityI, 9.8197, 5e-4);
    EXPECT_NEAR(viewer.Get(BR::MomentTerm3), 19.4139, 5e-4);
    EXPECT_NEAR(printer.NegativeCapacityJ, 19.4139, 5e-4);

    // Every beam of the demo: the same four section capacities in both.
    int compared = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        const BR& v = Capacity.BeamEndCapacities[static_cast<std::size_t>(b)];
        const lin::BeamCapacityRow& p = lin::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        EXPECT_FLOAT_EQ(v.Get(BR::MomentTerm1), p.NegativeCapacityI) << b;
        EXPECT_FLOAT_EQ(v.Get(BR::MomentTerm2), p.PositiveCapacityI) << b;
        EXPECT_FLOAT_EQ(v.Get(BR::MomentTerm3), p.NegativeCapacityJ) << b;
        EXPECT_FLOAT_EQ(v.Get(BR::MomentTerm4), p.PositiveCapacityJ) << b;
        compared += p.NegativeCapacityI > 0;
    }
    EXPECT_GT(compared, 10);
}

// The reinforcement term (ρ − ρ')/ρb of the same beam 19 at end i: the
// printer divides by bw·d at the depth to the tension bars, the viewer's
// capacity record by bw·h at the section's whole height.
// fck = 250 (k1 = 0.85), fcd = 250/1.5 = 166.667, fyd = 4200/1.15 = 3652.174:
// ρb = 0.85·0.85·(166.667/3652.174)·6000/9652.174 = 0.7225·0.0456349·
// 0.621622 = 0.0204957.
// Printer: (5.0903 − 4.6190)/(30·47.5) = 0.4713/1425 = 3.3074e-4, over ρb
// 0.016137. Viewer: 0.4713/1500 = 3.1420e-4, over ρb 0.015330.
TEST_F(BeamEndCapacityBesidePrint, TheBalanceRatioOfTheAssessmentTakesTheDepthToTheBars) {
    ASSERT_TRUE(RunBothPasses());

    constexpr std::int32_t beam = 19;
    ASSERT_GE(Model.BeamTotal, beam);
    common::SetElementMaterial(0);
    ASSERT_NEAR(common::MaterialFactor(1), 1.5, 1e-6);
    ASSERT_NEAR(common::Materials.CurrentSteelFactor, 1.15, 1e-6);
    const lin::BeamCapacityRow& printer = lin::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    const BR& viewer = Capacity.BeamEndCapacities[static_cast<std::size_t>(beam)];
    EXPECT_NEAR(printer.BalanceRatioI, 0.016137, 2e-6);
    EXPECT_NEAR(viewer.Get(BR::BalancedRatio1), 0.015330, 2e-6);
}

}  // namespace
}  // namespace virmon::test
