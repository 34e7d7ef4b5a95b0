// The finite-element drift of an element, read from the demo's
// finite-element results through the real readers: the joint results of
// ".Fea3D" reached through the joint map built when the model is read.

#include <gtest/gtest.h>

#include <cmath>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/displacements/line_model.h"
#include "virmon/fea/fea_services.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/seismic/element_lower_end.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class ElementDriftOnFeaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::SeismicResults = model::SeismicResultsState{};
        model::ReadSeismicResults();
        LineModel = DisplacedLineModel{};
        FeaJointMatch = FeaJointMatchState{};
        model::FeaModel = model::FeaModelTables{};
        std::int32_t failed = 9;
        ReadFeaModel(failed);
        ASSERT_EQ(failed, 0);
    }
    void TearDown() override {
        rt::CloseAll();
        model::FeaModel = model::FeaModelTables{};
        FeaJointMatch = FeaJointMatchState{};
        FeaTables = FeaModelTables{};
        ColumnFactors.FeaRecord = nullptr;
    }
    // The finite-element joint at a point, by a plain scan of the joints.
    static int JointAt(double x, double y, double z) {
        const model::FeaModelTables& t = model::FeaModel;
        for (int g = 1; g <= t.FeaJointCount; ++g) {
            const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(g)];
            if (std::hypot(k.Get(model::FeaJointRecord::X) - x, k.Get(model::FeaJointRecord::Y) - y) < 0.01 &&
                std::fabs(k.Get(model::FeaJointRecord::Z) - z) < 0.01)
                return g;
        }
        return 0;
    }
    testing_support::TempFolder dir;
};

// A column of storey 2 standing on the column below: its top moves with
// storey 2's joints, its foot with storey 1's. The demo gives every joint of
// a storey the storey's displacement u(s) in X at entries 9 (+) and 10 (-)
// and in Y at 11 and 12, so case 1 gives dx = |uX(2) - uX(1)|, dy = 0, and
// case 3 (entry 11) dx = 0, dy = |uY(2) - uY(1)|; with f = 0.4 four tenths.
TEST_F(ElementDriftOnFeaDemo, ColumnDriftIsTheDifferenceOfItsStoreysJoints) {
    const model::ProjectModel& m = model::Model;
    int c = 0;
    for (int r = 1; r <= m.ColumnCount && c == 0; ++r) {
        VM rec;
        rt::Get(model::ColumnFileNo, r, rec);
        if (rec.Get(VM::BottomStorey) == 1 && rec.Get(VM::MemberBelow) >= 1 && rec.Get(VM::TopJoint) >= 1) c = r;
    }
    ASSERT_GT(c, 0);
    VM rec;
    rt::Get(model::ColumnFileNo, c, rec);
    const double x = rec.Get(VM::PlanX), y = rec.Get(VM::PlanY);
    const int top = JointAt(x, y, m.StoreyTable[2].Level), foot = JointAt(x, y, m.StoreyTable[1].Level);
    ASSERT_GT(top, 0);
    ASSERT_GT(foot, 0);
    const auto& gdep = model::FeaModel.FeaGdep;
    const double uX2 = gdep[static_cast<std::size_t>(top)].Disp(9, 1), uX1 = gdep[static_cast<std::size_t>(foot)].Disp(9, 1);
    const double uY2 = gdep[static_cast<std::size_t>(top)].Disp(11, 2), uY1 = gdep[static_cast<std::size_t>(foot)].Disp(11, 2);
    ASSERT_GT(std::fabs(uX2 - uX1), 1e-6);  // the demo's storeys drift
    ASSERT_GT(std::fabs(uY2 - uY1), 1e-6);
    // The same drifts as the rigid floors of the demo's storey rows 2 and 1.
    EXPECT_NEAR(uX2 - uX1, model::SeismicResults.SeismicDisp[1][2] - model::SeismicResults.SeismicDisp[1][1], 1e-6);

    const EndDisplacements case1 = ElementCaseDisplacements(c, 1, 1.0);
    EXPECT_NEAR(case1.X, std::fabs(uX2 - uX1), 1e-7);
    EXPECT_NEAR(case1.Y, 0, 1e-9);
    const EndDisplacements case3 = ElementCaseDisplacements(c, 3, 0.4);
    EXPECT_NEAR(case3.X, 0, 1e-9);
    EXPECT_NEAR(case3.Y, 0.4 * std::fabs(uY2 - uY1), 1e-7);
}

}  // namespace
}  // namespace virmon
