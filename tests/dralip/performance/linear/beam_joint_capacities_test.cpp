// The beam pass on a demo existing building read through the real readers:
// panel beams keep empty rows, every chain's rows agree, the shears are the
// end capacities over the clear span along the beam's direction, and the
// beams' joint sums hold each chain's end moments once.

#include <cmath>
#include <map>

#include "../../print_fixture.h"
#include "dralip/performance/linear/beam_joint_capacities.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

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

}  // namespace
}  // namespace dralip::test
