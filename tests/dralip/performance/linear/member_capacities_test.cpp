// The member capacity computation on a demo existing building: ".CAP" holds
// every column's record with the ten points of both curves, the balancing
// ends, the columns' balanced end moments have the signs of the cases, and
// the chapter name reaches it; a retrofit run lowers the existing columns'
// curves by the project's lap-length factor.

#include <cmath>
#include <filesystem>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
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

// The two ends of a rectangular column's curves in ".CAP", worked by hand
// for the retrofit run (mode 2) of the demo's column 1: 30 × 30, existing
// bars 4 ø12, concrete 160 and steel 2200 taken at their characteristic
// strengths, and its existing-bar record's 10 % corrosion loss (the
// hundreds of its tie value 1020), so the bar area factor is 0.9 (the
// project's own bar reduction is 0). One bar: 12²/127.38 = 1.13048 cm²,
// four: 4.52190.
// Compression end: 0.85·160·30·30 + 2200·0.9·4.52190 = 122400 + 8953.4 kg
// = 131.353 t; tension end: −8.953 t. The square section gives both curves
// the same ends.
TEST_F(MemberCapacitiesOnDemo, TheCurveEndsOfARectangularColumnByHand) {
    const model::ProjectModel& m = model::Model;
    ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 2));
    const model::ColumnEntry& e = m.ColumnTable[1];
    ASSERT_EQ(m.NodeTable[model::MemberInStorey(e.Number, m.ColumnDivisor)].Kind, 1);
    ASSERT_EQ(e.SizeX, 30);
    ASSERT_EQ(e.SizeY, 30);
    common::SetElementMaterial(e.MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 160);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentSteelClass), 2200);
    ASSERT_EQ(m.Setting6_6, 0);
    CAP r;
    rt::Get(model::ColumnCapacityFileNo, 1, r);
    for (const int first : {10, 20}) {
        EXPECT_NEAR(r.Get(CAP::CurveAxialForce(first)), 131.3534, 5e-4) << first;
        EXPECT_NEAR(r.Get(CAP::CurveAxialForce(first + 9)), -8.9534, 5e-4) << first;
        EXPECT_EQ(r.Get(CAP::CurveMoment(first)), 0) << first;
        EXPECT_EQ(r.Get(CAP::CurveMoment(first + 9)), 0) << first;
    }
}

// The curve moments of ".CAP" after the capacity pass of the mode.
std::vector<float> CurveMoments(std::int32_t mode) {
    EXPECT_TRUE(RunChapter("ComputeMemberCapacities", mode));
    std::vector<float> moments;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, c, r);
        for (int i = 10; i <= 29; ++i) moments.push_back(r.Get(CAP::CurveMoment(i)));
    }
    return moments;
}

// The lap-length factor is the project's: the last three digits of its packed
// assessment factors in hundredths, at least 0.7 (the demo's 0.70); a project
// without the packed value keeps its columns whole.
struct LapLengthCase {
    std::int32_t packed;
    float factor;
};

class LapLengthFactorOnDemo : public MemberCapacitiesOnDemo, public ::testing::WithParamInterface<LapLengthCase> {
protected:
    void SetUp() override {
        MemberCapacitiesOnDemo::SetUp();
        if (GetParam().packed == demo::ExistingAssessmentFactors) return;
        const std::string project = data + "/DEMO.ZO4";
        rt::CloseAll();
        model::ResetProjectModel();
        model::ReadProjectTextFile(project);
        model::Model.StiffnessFactorsPacked = GetParam().packed;
        model::WriteProjectText(project);
        model::ResetProjectModel();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
};

TEST_P(LapLengthFactorOnDemo, TheRetrofitPassLowersTheExistingColumns) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.OptionBit1, 1);
    EXPECT_FLOAT_EQ(m.PackedFactor3, GetParam().factor);
    const std::vector<float> existing = CurveMoments(1);
    const std::vector<float> retrofit = CurveMoments(2);
    ASSERT_EQ(existing.size(), retrofit.size());
    int compared = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        if (m.ColumnTable[c].MaterialNumber == 0) continue;
        for (int i = 0; i < 20; ++i) {
            const std::size_t k = static_cast<std::size_t>((c - 1) * 20 + i);
            EXPECT_NEAR(retrofit[k], existing[k] * GetParam().factor, 1e-4f * std::fabs(existing[k]) + 1e-6f)
                << c << " " << i;
            compared += existing[k] != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(PackedValues, LapLengthFactorOnDemo,
                         ::testing::Values(LapLengthCase{demo::ExistingAssessmentFactors, demo::ExistingLapLengthFactor},
                                           LapLengthCase{100100085, 0.85f}, LapLengthCase{100100040, 0.7f},
                                           LapLengthCase{0, 1.0f}));

// The storey-count factor 0.85 of the capacity load factors follows the
// seismic code library's first value: on without the library, off with 0.
class StoreyFactorOnDemo : public MemberCapacitiesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MemberCapacitiesOnDemo::Spec();
        s.storeys = 4;  // three above the one basement storey
        return s;
    }
};

TEST_F(StoreyFactorOnDemo, TheCodeLibrarySwitchesTheStoreyFactor) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.StoreyCount - model::BuildingClass.BasementStoreysX, 2);
    ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 2));
    EXPECT_FLOAT_EQ(CapacityRunValues.SeismicFactorX, m.BehaviourFactorX * 0.85f);
    EXPECT_FLOAT_EQ(CapacityRunValues.SeismicFactorY, m.BehaviourFactorY * 0.85f);
    testing_support::WriteFile(program + "/TDY2007.LIB", "0,1,1\r\n");
    rt::CloseAll();
    const StartResult s = StartPrinter(program);
    ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    ASSERT_TRUE(RunChapter("ComputeMemberCapacities", 2));
    EXPECT_FLOAT_EQ(CapacityRunValues.SeismicFactorX, 1.0f);
    EXPECT_FLOAT_EQ(CapacityRunValues.SeismicFactorY, 1.0f);
}

}  // namespace
}  // namespace dralip::test
