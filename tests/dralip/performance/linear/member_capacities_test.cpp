// The member capacity computation on a demo existing building: ".CAP" holds
// every column's record with the ten points of both curves, the balancing
// ends, the columns' balanced end moments have the signs of the cases, and
// the chapter name reaches it.

#include <filesystem>

#include "../../print_fixture.h"
#include "common/helpers/stand_ins.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using CAP = model::ColumnCapacityRecord;

class MemberCapacitiesOnDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        return s;
    }
};

TEST_F(MemberCapacitiesOnDemo, CapacityFileBalancingAndSigns) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(ChapterRegistered("ComputeMemberCapacities"));
    ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 2));
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".CAP");
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(m.ColumnTotal) * CAP::size());
    int rectangles = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        EXPECT_FLOAT_EQ(r.Get(CAP::CapacityHead), 1) << c;
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        if (m.NodeTable[p].Kind == 2) continue;
        ++rectangles;
        // Pure compression above pure tension; a moment between them.
        EXPECT_GT(r.Get(CAP::CurveAxialForce(10)), r.Get(CAP::CurveAxialForce(19))) << c;
        EXPECT_GT(r.Get(CAP::CurveMoment(14)), 0) << c;
        EXPECT_GT(r.Get(CAP::CurveMoment(24)), 0) << c;
        EXPECT_EQ(r.Get(CAP::CurveAxialForce(3)), 0) << c;  // the third not written
    }
    EXPECT_GT(rectangles, 0);
    EXPECT_GE(CapacityRunValues.CapacityPassCount, 2);
    EXPECT_LE(CapacityRunValues.CapacityPassCount, 1000);
    // Every column has its shares and its capacity in its top joint's sum;
    // case 1 and case 2 moments have opposite signs or are 0 (a column whose
    // earthquake moment is 0 at its top takes none of the beams' moments).
    for (std::size_t c = 1; c < LinearCapacity.ColumnCapacityTable.size(); ++c) {
        const ColumnCapacityRow& r = LinearCapacity.ColumnCapacityTable[c];
        EXPECT_GT(r.AxialShare, 0) << c;
        EXPECT_LE(r.TopMoment[1] * r.TopMoment[2], 0) << c;
        EXPECT_LE(r.TopMoment[3] * r.TopMoment[4], 0) << c;
        model::VerticalMemberRecord rec;
        rt::Get(model::ColumnFileNo, static_cast<long long>(c), rec);
        EXPECT_GT(LinearCapacity.Joints->Column[rec.Get(model::VerticalMemberRecord::TopJoint)][1], 0) << c;
    }
    // The beams start from their section capacities.
    int beams = 0;
    for (const BeamCapacityRow& r : LinearCapacity.BeamCapacityTable) beams += r.NegativeCapacityI > 0 ? 1 : 0;
    EXPECT_GT(beams, 0);
}

}  // namespace
}  // namespace dralip::test
