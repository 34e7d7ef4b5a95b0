// The G - E points of the combined column chapter's interaction diagram come
// from the column's ".COL" case forces through the seismic pair routine the
// viewer's column diagram calls, not from the design record: the demo column
// whose dead load was raised after its design run keeps stale third design
// cases in ".SMX".

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/combined/column_interaction_output.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run_kept_ahead.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class InteractionPairsDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.columnChecks = true;
        return spec;
    }
};

// The demo's column with the dead load of 2000 t. Its seismic cases are set
// here to round values (rigid zones and shears 0, no moments of the gravity
// cases): case 9 N = n9, top Mx 30, bottom Mx -30; case 11 N = -40, top My
// 12, bottom My -12; every other seismic case 0. The project's least
// combination is 0.9 G + 0 Q.
// Direction 1: case 9 with N > 0 takes the sign -1: N = -n9 + 0.9 x 2000,
// the top moment -30 and the bottom one +30, the bottom taken (|Mb| is not
// above |Mt|): M = 30. Cases 10 and 13 give N = 1800 and M = 0: dM / dN =
// 30 / n9 is below 1, so the smaller N (case 9) stays.
// Direction 2: case 11 with N < 0 takes +1: N = -40 + 1800 = 1760, M = -12;
// case 12 gives 1800 and 0: 12 / 40 below 1, 1760 stays.
// n9 = 50: (1750 t, 30 t·m) and (1760 t, 12 t·m), no tension.
// n9 = 1900: (-100 t, 30 t·m): a tension force, the diagram reaches below 0.
TEST_F(InteractionPairsDemo, GravityAndSeismicPairsComeFromTheCaseForces) {
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0;
    VM demoCol;
    VR bars;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, demoCol);
        if (demoCol.Get(VM::AxialForce, 1) == 2000.0f) column = c;
    }
    ASSERT_GT(column, 0);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    // The design record still holds the G - E force of the design run.
    ASSERT_LT(bars.Get(VR::CaseAxialForceX(3)), 100.0f);
    const engineering::SeismicCaseSettings seismic = engineering::SeismicCaseSettingsFromProject();
    ASSERT_DOUBLE_EQ(seismic.DeadFactor, 0.9f);
    ASSERT_DOUBLE_EQ(seismic.LiveFactor, 0);
    ASSERT_EQ(seismic.TimeHistoryMode, 0);

    struct Case {
        float n9;
        double nx, mx, ny, my;  // kg, kg·cm
        bool tension;
    } cases[] = {{50, 1750e3, 30e5, 1760e3, 12e5, false}, {1900, -100e3, 30e5, 1760e3, 12e5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n9);
        VM col = demoCol;
        col.Set(VM::RigidZoneX, std::int16_t{0});
        col.Set(VM::RigidZoneY, std::int16_t{0});
        for (int k = 1; k <= 22; ++k) {
            if (k != 1 && k != 2) col.Set(VM::AxialForce, k, 0.0f);
            for (const auto f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearX, VM::ShearY})
                col.Set(f, k, 0.0f);
        }
        col.Set(VM::AxialForce, 9, c.n9);
        col.Set(VM::TopMomentX, 9, 30.0f);
        col.Set(VM::BottomMomentX, 9, -30.0f);
        col.Set(VM::AxialForce, 11, -40.0f);
        col.Set(VM::TopMomentY, 11, 12.0f);
        col.Set(VM::BottomMomentY, 11, -12.0f);
        Engine.OutputMode = OutputTextFile;
        Engine.LineY = 100;
        common::SetElementMaterial(m.ColumnTable[column].MaterialNumber);
        combined::PrintColumnInteraction(column, col, bars, false, seismic);
        const combined::DiagramState& d = combined::Diagram;
        // The factor 0.9 is held in single precision (0.89999998): 0.05 kg
        // on 1800 t.
        EXPECT_NEAR(d.PairX.N, c.nx, 0.1);
        EXPECT_NEAR(d.PairX.M, c.mx, 0.01);
        EXPECT_NEAR(d.PairY.N, c.ny, 0.1);
        EXPECT_NEAR(d.PairY.M, c.my, 0.01);
        EXPECT_EQ(d.TensionShown, c.tension);
        // The rectangle's Y curve was drawn last, with the direction-2 pair.
        EXPECT_DOUBLE_EQ(d.Seismic2.N, d.PairY.N);
        EXPECT_DOUBLE_EQ(d.Seismic2.M, d.PairY.M);
        // The viewer's column diagram works its pairs out with the same
        // routine from the same record and settings.
        const virmon::LeastAxialPairs v = virmon::WorkOutLeastAxialPairs(col, seismic, model::Options.Value[25][1]);
        EXPECT_NEAR(1000 * v.N1, d.PairX.N, 1e-6);
        EXPECT_NEAR(100000 * std::fabs(v.M1), d.PairX.M, 1e-6);
        EXPECT_NEAR(1000 * v.N2, d.PairY.N, 1e-6);
        EXPECT_NEAR(100000 * std::fabs(v.M2), d.PairY.M, 1e-6);
    }
}

}  // namespace
}  // namespace dralip::test
