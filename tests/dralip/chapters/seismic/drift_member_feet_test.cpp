// The drift chapters' lower end of a drift point's member: the storey row of
// its record's lower end and that row's level, or on the base (row 0) the
// member's foot.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

// The demo with its column lines' feet 1.2 m below the base level.
class DriftMemberFeetTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnFootLevel = -1.2;
        return s;
    }
};

TEST_F(DriftMemberFeetTest, AColumnOnTheBaseStandsOnItsColumnLinesFoot) {
    int onBase = 0, above = 0;
    for (long c = 1; c <= Model.ColumnCount; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        long row = -1;
        double level = 99;
        seismic::DriftMemberBottom(c, row, level);
        const long lower = r.Get(VM::SecondDiaphragmRow);
        EXPECT_EQ(row, lower) << c;
        if (lower == 0) {
            // The node's base level, below the storey level less the column's length.
            EXPECT_FLOAT_EQ(static_cast<float>(level), -1.2f) << c;
            ++onBase;
        } else {
            EXPECT_DOUBLE_EQ(level, model::SeismicResults.DiaphragmLevel[lower]) << c;
            ++above;
        }
    }
    EXPECT_GT(onBase, 0);
    EXPECT_GT(above, 0);
}

}  // namespace
}  // namespace dralip::test
