// The balancing's inputs read from a demo existing building through the
// real readers: the member counts, the joints of the beam ends equal the
// columns' top joints, the gravity values and the earthquake moments of the
// X and Y sets, the grouping by storey; and the balancing then ends.

#include "../../print_fixture.h"

#include <string>

#include "dralip/performance/linear/balance_inputs.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using V = model::VerticalMemberRecord;

class BalanceInputsOnDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        return s;
    }
};

TEST_F(BalanceInputsOnDemo, ReadsTheRecordsOnce) {
    const model::ProjectModel& m = model::Model;
    LinearCapacity = LinearCapacityState{};
    LinearCapacity.ColumnCapacityTable.resize(static_cast<std::size_t>(m.ColumnTotal) + 1);
    LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(m.BeamTotal) + 1);
    LinearCapacity.WallCapacityTable.resize(static_cast<std::size_t>(model::ResultFiles.PanelRecordCount) + 1);
    const BalanceInputs in = ReadBalanceInputs(false);
    ASSERT_EQ(in.Columns.size(), static_cast<std::size_t>(m.ColumnTotal) + 1);
    ASSERT_EQ(in.Beams.size(), static_cast<std::size_t>(m.BeamTotal) + 1);
    ASSERT_GT(m.ColumnTotal, 4);
    // Every beam end on a column is at that column's top joint.
    int ends = 0;
    for (std::size_t b = 1; b < in.Beams.size(); ++b) {
        const BalanceBeam& beam = in.Beams[b];
        if (beam.ColumnI > 0) {
            EXPECT_EQ(beam.JointI, in.Columns[static_cast<std::size_t>(beam.ColumnI)].OwnTopJoint) << b;
            ++ends;
        }
    }
    EXPECT_GT(ends, 0);
    // Column 1: its own record's values.
    V r;
    rt::Get(model::ColumnFileNo, 1, r);
    const BalanceColumn& c = in.Columns[1];
    const double n = m.OptionBit1 == 1 && m.OptionBit2 == 0 ? m.PackedFactor1 : 1.0;
    EXPECT_NEAR(c.GravityAxial, r.Get(V::AxialForce, 1) + n * r.Get(V::AxialForce, 2), 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(c.EqTopX), r.Get(V::TopMomentX, 9));
    EXPECT_FLOAT_EQ(static_cast<float>(c.EqBottomY), r.Get(V::BottomMomentY, 11));
    EXPECT_FLOAT_EQ(static_cast<float>(c.EqShear[4]), r.Get(V::ShearY, 12));
    EXPECT_FLOAT_EQ(static_cast<float>(c.Height), r.Get(V::Height));
    // Every column of storeys 1..n is in its storey's group once.
    std::size_t grouped = 0;
    for (std::int32_t s = 1; s <= in.StoreyCount; ++s)
        for (std::int32_t i = in.StoreyStart[static_cast<std::size_t>(s)]; i < in.StoreyStart[static_cast<std::size_t>(s) + 1]; ++i) {
            EXPECT_EQ(in.Columns[static_cast<std::size_t>(in.StoreyColumns[static_cast<std::size_t>(i)])].Storey, s);
            ++grouped;
        }
    EXPECT_GT(grouped, 0u);
    EXPECT_GT(in.JointCount, 0);
    // With no beam moments yet the balancing ends after its two passes.
    EXPECT_EQ(BalanceMemberCapacities(in), 2);
    BalancedColumnMoments(in);
}

// The live-load share of the gravity axial forces is the project's packed
// value (its leading three digits in hundredths, at least 0.3), not the
// seismic weight's live-load factor of the project's first line: the demo
// packs 0.30 beside a first-line factor of 0.3, so each case sets its own.
struct LiveShareCase {
    std::int32_t packed;
    double share;
};

class LiveShareOnDemo : public BalanceInputsOnDemo, public ::testing::WithParamInterface<LiveShareCase> {
protected:
    void SetUp() override {
        BalanceInputsOnDemo::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        rt::CloseAll();
        model::ResetProjectModel();
        model::ReadProjectTextFile(project);
        model::Model.StiffnessFactorsPacked = GetParam().packed;
        model::Model.LiveLoadFactor = 0.45f;  // a first-line factor unlike every case's share
        model::WriteProjectText(project);
        model::ResetProjectModel();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
};

TEST_P(LiveShareOnDemo, GravityAxialForcesTakeThePackedShare) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.OptionBit1, 1);
    ASSERT_EQ(m.OptionBit2, 0);
    EXPECT_FLOAT_EQ(m.PackedFactor1, static_cast<float>(GetParam().share));
    LinearCapacity = LinearCapacityState{};
    LinearCapacity.ColumnCapacityTable.resize(static_cast<std::size_t>(m.ColumnTotal) + 1);
    LinearCapacity.BeamCapacityTable.resize(static_cast<std::size_t>(m.BeamTotal) + 1);
    LinearCapacity.WallCapacityTable.resize(static_cast<std::size_t>(model::ResultFiles.PanelRecordCount) + 1);
    const BalanceInputs in = ReadBalanceInputs(false);
    int loaded = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        V r;
        rt::Get(model::ColumnFileNo, c, r);
        EXPECT_NEAR(in.Columns[static_cast<std::size_t>(c)].GravityAxial,
                    r.Get(V::AxialForce, 1) + GetParam().share * r.Get(V::AxialForce, 2), 1e-4)
            << c;
        loaded += r.Get(V::AxialForce, 2) > 0 ? 1 : 0;
    }
    EXPECT_GT(loaded, 0);
}

INSTANTIATE_TEST_SUITE_P(PackedValues, LiveShareOnDemo,
                         ::testing::Values(LiveShareCase{demo::ExistingAssessmentFactors, 0.3}, LiveShareCase{100100070, 1.0},
                                           LiveShareCase{50100070, 0.5}, LiveShareCase{10100070, 0.3}));

}  // namespace
}  // namespace dralip::test
