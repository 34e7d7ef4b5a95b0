// The seismic forces of the pier-based masonry analysis on the demo's
// masonry building: the storey weights and forces, the reduction factor,
// the distribution of the storey shears to the piers and the shears written
// back into the walls' ".SWL" records.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_seismic_forces.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

std::vector<std::uint8_t> Bytes(const VM& r) { return {r.bytes().begin(), r.bytes().end()}; }

class PierSeismicForcesTest : public MasonryFixture {
protected:
    std::string Forces() {
        return PrintText([] {
            mr::PrepareMasonryStoreyWalls();
            mr::PrintMasonryOpeningNotes();
            mr::PrintPierRigidityCentre();
            mr::Masonry.Ra = 2;
            mr::PrintPierSeismicForces();
            mr::PrintPierShearDistribution();
        });
    }
};

// A row with n = 0.3, Wq = 10 t and Wg = 50 t weighs 53 t; the storey forces
// share the whole base shear by Wi Hi (the top force Ft = 0.0075 N Vt is
// printed only) and add up to it.
TEST_F(PierSeismicForcesTest, StoreyWeightsAndForces) {
    common::Materials.SeismicCodeIndex = 5;
    const std::int32_t st = common::NumberText.SeismicRowStorey[1];
    Model.StoreyTable[st].LiveLoadFactor = 0.3f;
    model::SeismicResults.WeightG[1] = 50;
    model::SeismicResults.WeightQ[1] = 10;
    const std::string text = Forces();
    EXPECT_NE(text.find("¡     53.00¡"), std::string::npos);
    double sum = 0, W = 0;
    for (std::int32_t r = 1; r <= common::NumberText.SeismicStoreyCount; ++r) sum += mr::Masonry.StoreyForceX[r];
    for (std::int32_t r = 1; r <= common::NumberText.SeismicStoreyCount; ++r) {
        const std::int32_t s = common::NumberText.SeismicRowStorey[r];
        W += static_cast<float>(model::SeismicResults.WeightG[r] + Model.StoreyTable[s].LiveLoadFactor * model::SeismicResults.WeightQ[r]);
    }
    const double vt = W * Model.ZoneCoefficient * Model.ImportanceFactor * 2.5 / 2;
    EXPECT_NEAR(sum, vt, 1e-6 * vt);
    const std::int32_t M = common::NumberText.SeismicStoreyCount;
    double WH = 0;
    const auto wiHi = [](std::int32_t r) {
        const std::int32_t s = common::NumberText.SeismicRowStorey[r];
        return static_cast<float>(model::SeismicResults.WeightG[r] + Model.StoreyTable[s].LiveLoadFactor * model::SeismicResults.WeightQ[r]) *
               Model.StoreyTable[r].Level;
    };
    for (std::int32_t r = 1; r <= M; ++r) WH += wiHi(r);
    const double ft = 0.0075 * Model.StoreyCount * vt;
    ASSERT_GT(ft, 0);
    // Ft is printed only: every row, the top one too, takes Vt Wi Hi / sum Wi Hi.
    EXPECT_NEAR(mr::Masonry.StoreyForceX[1], vt * wiHi(1) / WH, 1e-5 * vt);
    EXPECT_NEAR(mr::Masonry.StoreyForceX[M], vt * wiHi(M) / WH, 1e-5 * vt);
    EXPECT_EQ(Count(text, ",  R=2,  S=2.5"), 1);
}

// The piers of a storey share its shear whole (the torsion terms cancel),
// and each wall's record holds the sum of its piers' shares; no other byte
// of the record changes.
TEST_F(PierSeismicForcesTest, PierSharesAndWriteBack) {
    std::map<std::int32_t, VM> before;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) rt::Get(model::PanelFileNo, p, before[p]);
    Forces();
    const mr::MasonryReportState& s = mr::Masonry;
    std::map<std::int32_t, double> byWallX;
    std::map<std::int32_t, double> byRowX;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        byRowX[s.MasonryPiers[j].PierStorey] += s.PierStiffnessTable[j][5];
        byWallX[s.MasonryPiers[j].PanelNo] += s.PierStiffnessTable[j][5];
    }
    for (const auto& [row, v] : byRowX) {
        double shear = 0;
        for (std::int32_t k = Model.StoreyCount; k >= row; --k) shear += s.StoreyForceX[k];
        EXPECT_NEAR(v, shear, 1e-3 * std::max(1.0, shear)) << row;
    }
    int changed = 0;
    for (auto& [p, old] : before) {
        VM now;
        rt::Get(model::PanelFileNo, p, now);
        EXPECT_NEAR(now.Get(VM::ShearX, 20), byWallX.count(p) ? byWallX[p] : old.Get(VM::ShearX, 20), 1e-3) << p;
        VM expect = old;
        expect.Set(VM::ShearX, 20, now.Get(VM::ShearX, 20));
        expect.Set(VM::ShearY, 20, now.Get(VM::ShearY, 20));
        EXPECT_EQ(Bytes(expect), Bytes(now)) << p;
        if (Bytes(now) != Bytes(old)) ++changed;
    }
    EXPECT_GT(changed, 0);
}

// No weights at all: no storey forces, "-" in their cells.
TEST_F(PierSeismicForcesTest, NoWeightsPrintDashes) {
    for (std::int32_t r = 0; r <= 1111; ++r) model::SeismicResults.WeightG[r] = model::SeismicResults.WeightQ[r] = 0;
    const std::string text = Forces();
    EXPECT_NE(text.find("¡        -¡        -¡"), std::string::npos);
    EXPECT_EQ(mr::Masonry.StoreyForceX[1], 0);
}

}  // namespace
}  // namespace dralip::test
