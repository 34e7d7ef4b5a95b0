// The beam pass on a demo existing building read through the real readers:
// panel beams keep empty rows, every chain's rows agree, the shears are the
// end capacities over the clear span along the beam's direction, and the
// beams' joint sums hold each chain's end moments once.

#include <cmath>
#include <map>
#include <string>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/linear/beam_joint_capacities.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using B = model::BeamRecord;

class BeamPassOnDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        return s;
    }
};

TEST_F(BeamPassOnDemo, ChainsShearsAndJointSums) {
    const model::ProjectModel& m = model::Model;
    LinearCapacity = LinearCapacityState{};
    LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(m.BeamTotal) + 1);
    BeamJointCapacities(0);
    std::map<int, double> sums;  // joint -> case 1 end moments of chains
    int computed = 0, panels = 0;
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        const BeamCapacityRow& r = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        if (rec.Get(B::PanelRecord) != 0) {
            EXPECT_EQ(r.ClearSpan, 0) << b;
            EXPECT_EQ(r.EndMomentI[1], 0) << b;
            ++panels;
            continue;
        }
        ++computed;
        EXPECT_GE(r.ClearSpan, 0.1f) << b;
        EXPECT_GE(r.ChainEnd, b);
        EXPECT_NEAR(r.DirectionShareX * r.DirectionShareX + r.DirectionShareY * r.DirectionShareY, 1, 1e-4) << b;
        // Case 1: the negative capacity at i and the positive at j, each
        // where the end stands on a column.
        B last;
        rt::Get(model::BeamFileNo, r.ChainEnd, last);
        const bool onI = rec.Get(B::StartColumn) != 0 && rec.Get(B::EndCondition) <= 2;
        const bool onJ = last.Get(B::EndColumn) != 0 && last.Get(B::EndCondition) <= 2;
        const double mi = onI ? r.NegativeCapacityI : 0, mj = onJ ? r.PositiveCapacityJ : 0;
        EXPECT_NEAR(r.CapacityShear[1], (std::max(mi, 0.0) + std::max(mj, 0.0)) / r.ClearSpan * r.DirectionShareX, 1e-3) << b;
        const double v = (std::max(mi, 0.0) + std::max(mj, 0.0)) / r.ClearSpan;
        EXPECT_NEAR(r.EndMomentI[1], (v * r.EndZoneI + mi) * r.DirectionShareX, 1e-3) << b;
        if (onI) {
            EXPECT_GT(r.NegativeCapacityI, 0) << b;
        }
        if (r.ChainEnd > b) {
            const BeamCapacityRow& o = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(r.ChainEnd)];
            EXPECT_FLOAT_EQ(o.EndMomentJ[2], r.EndMomentJ[2]);
        }
    }
    EXPECT_GT(computed, 0);
    EXPECT_GT(panels, 0);
    // Rows 5..8 of the beams' joint sums: each chain once at each end.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        if (rec.Get(B::PanelRecord) != 0) continue;
        const BeamCapacityRow& r = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        B first = rec;
        // A beam heads its chain when the previous record's chain does not reach it.
        const bool head = b == 1 || LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b - 1)].ChainEnd < b;
        if (!head) continue;
        B last;
        rt::Get(model::BeamFileNo, r.ChainEnd, last);
        if (first.Get(B::StartNode) > 0 && first.Get(B::StartColumn) > 0) sums[first.Get(B::StartNode)] += r.EndMomentI[1];
        if (last.Get(B::EndNode) > 0 && last.Get(B::EndColumn) > 0) sums[last.Get(B::EndNode)] += r.EndMomentJ[1];
    }
    for (const auto& [joint, sum] : sums) EXPECT_NEAR(LinearCapacity.Joints->Beam[joint][5], sum, 1e-3) << joint;
}

// The joint-to-face lengths of a chain's ends, on the demo's beam 19 (one
// record between two columns, face distance 0.15 m at either end) in the
// design results: with the rigid-zone option on both ends keep 0.15; off,
// both are 0; an end marked pinned (end code -1) keeps none while the other
// end keeps its 0.15. The end moments of case 1 follow: (V·a + Mn,i)·cx at
// end i and (V·b + Mp,j)·cx at end j, V = (Mn,i + Mp,j)/L; without a length
// an end's moment is its section capacity times the cosine. Mn,i: 30 × 50,
// cover 2.5 (d = 47.5, d' = 2.5), As 5.0903 over As' 4.6190, fc 160, fy
// 2200, Es 2,000,000, k1 0.85: a = 2200·0.4713/(0.85·160·30) = 0.2541,
// c = 0.2990 and es' < ey, so the compression bars are elastic:
// 3468 c² + 16515.34 c − 69285 = 0, c = 2.6833, a = 2.2808, fs' = 409.8;
// M = [0.85·160·30·2.2808·(2.6833 − 1.1404) + 409.8·4.6190·0.1833 +
// 2200·5.0903·(47.5 − 2.6833)]/1e5 = 5.1659 t·m.
TEST_F(BeamPassOnDemo, TheJointToFaceLengthsOfTheChainsEnds) {
    model::ProjectModel& m = model::Model;
    constexpr std::int32_t beam = 19;
    ASSERT_GE(m.BeamTotal, beam);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    ASSERT_FLOAT_EQ(rec.Get(B::StartSupportInner), 0.15f);
    ASSERT_FLOAT_EQ(rec.Get(B::EndSupportInner), 0.15f);
    const std::int16_t startMark = m.BeamTable[beam].V10, endMark = m.BeamTable[beam].V11;
    ASSERT_GE(startMark, 0);
    ASSERT_GE(endMark, 0);
    common::SetElementMaterial(m.BeamTable[beam].MaterialNumber);
    ASSERT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 160);
    ASSERT_EQ(common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass], 2200);
    struct Case {
        const char* option;
        std::int16_t startMark, endMark;
        float a, b;
    };
    const Case cases[] = {{"1", 0, 0, 0.15f, 0.15f}, {"0", 0, 0, 0, 0}, {"1", -1, 0, 0, 0.15f}, {"1", 0, -1, 0.15f, 0}};
    for (const Case& c : cases) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRigidZoneBeams", c.option);
        model::LoadNamedSettingsFromStore();
        m.BeamTable[beam].V10 = c.startMark;
        m.BeamTable[beam].V11 = c.endMark;
        LinearCapacity = LinearCapacityState{};
        LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(m.BeamTotal) + 1);
        BeamJointCapacities(0);
        const BeamCapacityRow& r = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
        const std::string at = std::string(c.option) + " " + std::to_string(c.startMark) + " " + std::to_string(c.endMark);
        EXPECT_EQ(r.ChainEnd, beam) << at;
        EXPECT_FLOAT_EQ(r.EndZoneI, c.a) << at;
        EXPECT_FLOAT_EQ(r.EndZoneJ, c.b) << at;
        EXPECT_NEAR(r.NegativeCapacityI, 5.1659, 5e-4) << at;
        const double cx = r.DirectionShareX, v = (r.NegativeCapacityI + r.PositiveCapacityJ) / r.ClearSpan;
        EXPECT_NEAR(r.EndMomentI[1], (v * c.a + r.NegativeCapacityI) * cx, 1e-4) << at;
        EXPECT_NEAR(r.EndMomentJ[1], (v * c.b + r.PositiveCapacityJ) * cx, 1e-4) << at;
        if (c.a == 0) {
            EXPECT_NEAR(r.EndMomentI[1], 5.1659 * cx, 5e-4) << at;
        }
    }
    m.BeamTable[beam].V10 = startMark;
    m.BeamTable[beam].V11 = endMark;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The project's beam bar shortfall (header value 9.10, percent) lowers the
// bars of a beam of an existing material set in the retrofit project
// (option bit 1), whatever the capacity mode: in the design results run
// (mode 0) the beams are treated as new (f = 1), yet their areas are
// multiplied by k = 1 − shortfall / 100 (their own corrosion share is 0 in
// that run). The balance ratio of each end, (As − As') / (bw · d) / ρb, is
// linear in the areas, so it takes k exactly:
//   shortfall 0 → 1;  10 → 0.9;  20 → 0.8.
// Every beam of the demo is of an existing set; the section capacities fall.
TEST_F(BeamPassOnDemo, TheBeamShortfallOfTheRetrofitProjectInTheDesignResultsRun) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(model::RetrofitProject(m), 1);
    const auto run = [&](float shortfall) {
        m.Setting9_10 = shortfall;
        LinearCapacity = LinearCapacityState{};
        LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(m.BeamTotal) + 1);
        BeamJointCapacities(0);
        return LinearCapacity.BeamCapacityTable;
    };
    const auto whole = run(0);
    const struct {
        float shortfall;
        double k;
    } cases[] = {{10, 0.9}, {20, 0.8}};
    for (const auto& c : cases) {
        const auto lowered = run(c.shortfall);
        int compared = 0;
        for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
            const BeamCapacityRow& w = whole[static_cast<std::size_t>(b)];
            const BeamCapacityRow& l = lowered[static_cast<std::size_t>(b)];
            if (w.ClearSpan == 0) continue;
            ASSERT_GT(m.BeamTable[b].MaterialNumber, 0) << b;
            EXPECT_NEAR(l.BalanceRatioI, w.BalanceRatioI * c.k, 1e-5 * std::fabs(w.BalanceRatioI) + 1e-7) << c.shortfall << " " << b;
            EXPECT_NEAR(l.BalanceRatioJ, w.BalanceRatioJ * c.k, 1e-5 * std::fabs(w.BalanceRatioJ) + 1e-7) << c.shortfall << " " << b;
            EXPECT_LT(l.NegativeCapacityI, w.NegativeCapacityI) << c.shortfall << " " << b;
            compared += w.BalanceRatioI != 0 ? 1 : 0;
        }
        EXPECT_GT(compared, 0) << c.shortfall;
    }
}

}  // namespace
}  // namespace dralip::test
