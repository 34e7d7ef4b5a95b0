#include "dralip/plan/beam_plan_outlines.h"

#include <cmath>

#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/passes/member_preparation_work.h"
#include "model/record_pass_fixture.h"

namespace dralip::test {
namespace {

using namespace model;

// A beam on the Y axis y = 0 from x = 0 to x = 5 between two round columns
// of 40 cm diameter.
class BeamPlanOutlinesTest : public model::test::RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        OpenFiles();
        XAxis(1, 0);
        XAxis(2, 5);
        YAxis(1, 0);
        for (int k = 1; k <= 2; ++k) {
            Node(k, 1000 + k, 2001, 2);
            StoreyOneColumn(k, k, 40, 40);
        }
        PlanBeam(1, 101, 2001, 1001, 1002);
        BeamRecord r;
        r.Set(BeamRecord::StartColumn, std::int16_t{1});
        r.Set(BeamRecord::EndColumn, std::int16_t{2});
        r.Set(BeamRecord::StartNode, std::int16_t{7});
        r.Set(BeamRecord::EndNode, std::int16_t{8});
        Put(1, r);
    }
};

TEST_F(BeamPlanOutlinesTest, FacesEndOnThePrintedColumnOutlines) {
    BuildBeamOutlines();
    const BeamDerived& d = PreparedMembers.Beams[1];
    EXPECT_EQ(d.StartNode, 7);
    EXPECT_EQ(d.EndNode, 8);
    // Points 8 and 9 are the nodes; the face corners end on the 21-point circles.
    EXPECT_FLOAT_EQ(d.OutlineX[8], 0);
    EXPECT_FLOAT_EQ(d.OutlineX[9], 5);
    const float printedStart = d.OutlineX[2];
    EXPECT_GT(printedStart, 0.12f);
    EXPECT_LT(printedStart, 0.14f);
    EXPECT_NEAR(d.OutlineX[3], 5 - printedStart, 2e-3);
    EXPECT_EQ(d.EndAngle1, 900);
    EXPECT_EQ(d.EndAngle2, 900);

    // The viewer's pass trims to its own outline and leaves the rules as they were.
    EXPECT_EQ(BeamOutlineStyle.ColumnOutline, nullptr);
    EXPECT_TRUE(BeamOutlineStyle.InsetMarkedDirectionEnds);
    PrepareBeamOutlines();
    EXPECT_NE(PreparedMembers.Beams[1].OutlineX[2], printedStart);
}

TEST_F(BeamPlanOutlinesTest, ASteelColumnEndIsNotCutByTheOutlineBefore) {
    Model.ColumnTable[2].ProfileNumber = 5;
    Model.NodeTable[2].Kind = 0;
    BuildBeamOutlines();
    const BeamDerived& d = PreparedMembers.Beams[1];
    EXPECT_GT(d.OutlineX[2], 0.12f);
    // No outline at the steel end: the face runs on to the axis crossing.
    EXPECT_NEAR(d.OutlineX[3], 5, 1e-4);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

double Distance(const BeamDerived& d, int a, int b) { return std::hypot(d.OutlineX[a] - d.OutlineX[b], d.OutlineY[a] - d.OutlineY[b]); }

// The record's own corners (on the node lines, inside the columns; the
// faces 15 and 14 cm from the axis) are trimmed to the printed column
// outlines like the corners of the axis crossings.
TEST_F(BeamPlanOutlinesTest, StoredCornersAreTrimmedToTheColumnsToo) {
    BeamRecord r;
    rt::Get(BeamFileNo, 1, r);
    r.Set(BeamRecord::OutlineStoredX1, 0.0f), r.Set(BeamRecord::OutlineStoredY1, 0.15f);
    r.Set(BeamRecord::OutlineStoredX2, 0.0f), r.Set(BeamRecord::OutlineStoredY2, -0.14f);
    r.Set(BeamRecord::OutlineStoredX3, 5.0f), r.Set(BeamRecord::OutlineStoredY3, 0.15f);
    r.Set(BeamRecord::OutlineStoredX4, 5.0f), r.Set(BeamRecord::OutlineStoredY4, -0.14f);
    ASSERT_TRUE(r.HasStoredOutline());
    Put(1, r);
    BuildBeamOutlines();
    ASSERT_TRUE(PrepWork.UseStoredOutlines);
    const BeamDerived& d = PreparedMembers.Beams[1];
    // The 40 cm circles end the faces about 13 cm from the nodes.
    for (const int k : {2, 7}) {
        EXPECT_GT(d.OutlineX[k], 0.12f) << k;
        EXPECT_LT(d.OutlineX[k], 0.15f) << k;
    }
    for (const int k : {3, 6}) {
        EXPECT_GT(d.OutlineX[k], 4.85f) << k;
        EXPECT_LT(d.OutlineX[k], 4.88f) << k;
    }
    // The viewer keeps the stored corners as they are.
    PrepareBeamOutlines();
    EXPECT_FLOAT_EQ(PreparedMembers.Beams[1].OutlineX[2], 0);
    EXPECT_FLOAT_EQ(PreparedMembers.Beams[1].OutlineX[3], 5);
}

// A skewed start (30 degrees) and a square end: each corner takes the angle
// of its own end, so the start corners lie 0.15 / cos 30 from the start
// point and the end corners 0.15 from the end point.
TEST_F(BeamPlanOutlinesTest, SkewedEndCornersTakeTheAngleOfTheirOwnEnd) {
    BeamEntry& e = Model.BeamTable[1];
    e.ProfileNumber = 1;
    e.V41 = static_cast<float>(std::sqrt(3.0) / 2), e.V42 = 0.5f, e.V43 = 0;
    e.V44 = 1, e.V45 = 0, e.V46 = 0;
    BuildBeamOutlines();
    const BeamDerived& d = PreparedMembers.Beams[1];
    ASSERT_EQ(d.EndAngle1, 1200);
    ASSERT_EQ(d.EndAngle2, 900);
    const double skewed = 0.15 / std::cos(30 / 57.2957795130823);
    EXPECT_NEAR(Distance(d, 2, 0), skewed, 1e-3);
    EXPECT_NEAR(Distance(d, 7, 0), skewed, 1e-3);
    EXPECT_NEAR(Distance(d, 3, 4), 0.15, 1e-3);
    EXPECT_NEAR(Distance(d, 6, 4), 0.15, 1e-3);
}

// The beam made a wall panel whose start end is marked in V30 (bit 1) and
// reaches 50 cm past its axis crossing (V37 = 500 mm): the printed plan sets
// the panel's start point 0.5 m out, at x = -0.5; the viewer's pass pulls a
// marked end in by 1 cm, to x = -0.49.
TEST_F(BeamPlanOutlinesTest, AMarkedPanelEndReachesItsWholeExtensionInPrint) {
    BeamEntry& e = Model.BeamTable[1];
    e.V15 = 1;
    e.V30 = 1;
    e.V37 = 500;
    BuildBeamOutlines();
    EXPECT_NEAR(PreparedMembers.Beams[1].OutlineX[0], -0.5, 1e-6);
    EXPECT_NEAR(PreparedMembers.Beams[1].OutlineX[5], 5, 1e-6);
    PrepareBeamOutlines();
    EXPECT_NEAR(PreparedMembers.Beams[1].OutlineX[0], -0.49, 1e-6);
}

}  // namespace
}  // namespace dralip::test
