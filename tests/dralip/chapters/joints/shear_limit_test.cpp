// The design-shear limit of the printed column shear chapter on the demo with
// a column marked for the orthogonal share: the viewer's rule and its cases
// worked by hand (support/column_shear_limit_cases.h).

#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/column_capacity_shear.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/column_shear_limit_cases.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class PrintedShearLimitTest : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.orthogonalColumn = true;
        return s;
    }
};

// The cases work on column 1, which the demo marks for the orthogonal share, and column 2, which
// it does not; both flags are confirmed before a limit is compared.
TEST_F(PrintedShearLimitTest, TheLimitTakesTheColumnsFlagAndTheDesignsFactors) {
    ASSERT_EQ(model::Model.ColumnTable[1].OrthogonalFlag, 1);
    ASSERT_EQ(model::Model.ColumnTable[2].OrthogonalFlag, 0);
    auto& mat = common::Materials;
    // The code index and design method live in shared state, so the whole of it is copied here and
    // put back after the last case.
    const auto saved = mat;
    mat.SeismicCodeIndex = 6;
    model::Model.Setting11_1 = 2.5f;
    for (const testing_support::ShearLimitCase& c : testing_support::ShearLimitCases()) {
        // r refers to the shared work buffer, not a copy: LimitToDesignShear is handed only the
        // column number and v, so the shears set below reach it through this buffer. The file is
        // not written, and each case reads the record afresh.
        VM& r = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, c.column, r);
        for (int k = 1; k <= 22; ++k) {
            r.Set(VM::ShearX, k, static_cast<float>(c.shears.x[k]));
            r.Set(VM::ShearY, k, static_cast<float>(c.shears.y[k]));
        }
        mat.DesignMethod = c.designMethod;
        joints::ColumnCapacityShears v;
        // All four values start at 1000, so the result shows the limit alone: Ve[0] and Ve[1] are
        // held to the X limit, Ve[2] and Ve[3] to the Y limit.
        for (double& ve : v.Ve) ve = 1000;
        joints::LimitToDesignShear(c.column, v);
        EXPECT_NEAR(v.Ve[0], c.limitX, 1e-4) << c.name;
        EXPECT_NEAR(v.Ve[1], c.limitX, 1e-4) << c.name;
        EXPECT_NEAR(v.Ve[2], c.limitY, 1e-4) << c.name;
        EXPECT_NEAR(v.Ve[3], c.limitY, 1e-4) << c.name;
    }
    mat = saved;
}

}  // namespace
}  // namespace dralip::test
