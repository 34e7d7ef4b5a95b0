// Joint column capacities of demo columns read through the printing
// program's readers: each section kind, the existing-member variant, the
// risk-run axial forces and the work records of an existing column.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/column_seismic_pair.h"
#include "joints_fixture.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using joints::JointCapacityWork;
using joints::JointColumnCapacities;

// Each test compares the joint routines with RectangleCapacity, which runs the section layout, the
// measuring and the moment capacity step by step for the same column. Both sides work through
// shared globals (the model tables, the current material, the section workspace, the capacity work
// state), so a value read from one of them belongs to whichever call ran last.
class JointCapacitiesTest : public JointsFixture {
protected:
    void TearDown() override {
        // The work state outlives a test: the risk run sets its flag there and the existing-column
        // routine leaves its slots filled. Clearing it keeps either from reaching the next test.
        JointCapacityWork = joints::JointCapacityWorkState{};
        JointsFixture::TearDown();
    }
    // The first column of section kind `kind` with bars, 0 when none.
    static std::int32_t ColumnOfKind(std::int32_t kind) {
        const model::ProjectModel& m = model::Model;
        // Columns count from 1, which leaves 0 free to mean that none was found; callers assert a
        // number above 0 before using it.
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            if (ColumnSectionKind(c) != kind) continue;
            VR r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            // Kinds 1 and 2 need main bars in their record, while a polygon is accepted on its
            // kind alone; the polygon test checks the bar count of the laid-out section instead.
            if (kind == 3 || r.Get(VR::MainBarCount) > 0) return c;
        }
        return 0;
    }
    static VM Record(std::int32_t c) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        return rec;
    }
    static VR Bars(std::int32_t c) {
        VR rec;
        rt::Get(model::VerticalRebarFileNo, c, rec);
        return rec;
    }
    // The rectangle's capacity laid out independently of the routine.
    static double RectangleCapacity(std::int32_t c, std::int32_t mode, double P) {
        const model::ColumnEntry& e = model::Model.ColumnTable[c];
        common::SetElementMaterial(e.MaterialNumber);
        // The remainder is the plan position, the same index the node table takes: with a divisor
        // of 100, number 203 would stand at position 3.
        const std::int32_t position = e.Number % model::Model.ColumnDivisor;
        combined::ColumnSectionLayout(position, c, 0, Record(c), Bars(c));
        joints::MeasureColumnSection();
        // The gross area goes into the workspace after the measuring and before the capacity call,
        // 1600 for a 40 x 40 cm column.
        SectionWorkspace.SectionArea = static_cast<float>(e.SizeX) * e.SizeY;
        double m = 0;
        joints::ColumnMomentCapacity(c, mode, P, m);
        return m;
    }
    // Picks by magnitude but returns the value with its sign: -12 and 9 give -12. On equal
    // magnitudes the second one is returned.
    static double Larger(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }
};

TEST_F(JointCapacitiesTest, RectangleAtTheSeismicDesignForce) {
    const std::int32_t c = ColumnOfKind(1);
    ASSERT_GT(c, 0);
    // Starting at -1 makes an output that was never written fail the checks below.
    double c1 = -1, c2 = -1, c3 = -1, c4 = -1, rx = -1, ry = -1;
    JointColumnCapacities(c, c1, c2, c3, c4, rx, ry, 0);
    const VM rec = Record(c);
    const VR bars = Bars(c);
    EXPECT_GT(c1, 0);
    EXPECT_EQ(c2, c1);
    EXPECT_EQ(c4, c3);
    // Mode 1 is the x direction and mode 3 the y direction. The stored force is taken without its
    // sign and multiplied by 1000, from tonnes to kilograms.
    EXPECT_NEAR(c1, RectangleCapacity(c, 1, std::fabs(bars.Get(VR::CaseAxialForceX(2))) * 1000), 1e-9);
    EXPECT_NEAR(c3, RectangleCapacity(c, 3, std::fabs(bars.Get(VR::CaseAxialForceY(2))) * 1000), 1e-9);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    common::SetElementMaterial(e.MaterialNumber);
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    const double G = rec.Get(VM::AxialForce, 1), Q = rec.Get(VM::AxialForce, 2);
    const double Ex = Larger(rec.Get(VM::AxialForce, 9), rec.Get(VM::AxialForce, 10));
    const double Ey = Larger(rec.Get(VM::AxialForce, 11), rec.Get(VM::AxialForce, 12));
    // The ratio uses the analysis forces, not the design force behind c1. With G 50, Q 10, Ex -12,
    // a 40 x 40 section and a strength of 200: (50 + 10 + 12) x 1000 / (1600 x 200) = 0.225.
    EXPECT_NEAR(rx, std::fabs(G + Q + std::fabs(Ex)) * 1000 / (e.SizeX * e.SizeY * fck), 1e-6);
    EXPECT_NEAR(ry, std::fabs(G + Q + std::fabs(Ey)) * 1000 / (e.SizeX * e.SizeY * fck), 1e-6);
    // The class strengths carry more.
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    JointColumnCapacities(c, k1, k2, k3, k4, rx, ry, 1);
    EXPECT_GT(k1, c1);
}

TEST_F(JointCapacitiesTest, ExistingColumnTakesTheGoverningCombination) {
    const std::int32_t c = ColumnOfKind(1);
    ASSERT_GT(c, 0);
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, rx = 0, ry = 0;
    // The negative number asks for the existing-member variant: c2 and c4 then come from the
    // governing combinations, while c1 stays at the design force, so c1 and c2 need no longer
    // agree.
    JointColumnCapacities(-c, c1, c2, c3, c4, rx, ry, 0);
    engineering::GoverningPair px, py;
    engineering::GoverningSeismicPairs(Record(c), joints::JointSettings.Seismic, px, py);
    EXPECT_NEAR(c2, RectangleCapacity(c, 1, px.N * 1000), 1e-9);
    EXPECT_NEAR(c4, RectangleCapacity(c, 3, py.N * 1000), 1e-9);
    EXPECT_NEAR(c1, RectangleCapacity(c, 1, std::fabs(Bars(c).Get(VR::CaseAxialForceX(2))) * 1000), 1e-9);
}

// Under TBDY2018 in a risk assessment run of an existing building with
// corroded bars assessed, the x force takes R·Ex/6 on G + n·Q; the ratio
// keeps the analysis forces.
TEST_F(JointCapacitiesTest, RiskRunAxialForces) {
    const std::int32_t c = ColumnOfKind(1);
    ASSERT_GT(c, 0);
    double r0x = 0, r0y = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    // The baseline ratio has to be taken before the settings below change, since the later check
    // compares against it.
    JointColumnCapacities(c, c1, c2, c3, c4, r0x, r0y, 0);
    model::ProjectModel& m = model::Model;
    common::Materials.SeismicCodeIndex = 6;
    m.OptionBit1 = m.OptionBit2 = 1;
    // The two factors differ on purpose of the check: 8/6 scales Ex, whereas the y factor used for
    // x by mistake would give 6/6 and leave it unscaled.
    m.BehaviourFactorX = 8;
    m.BehaviourFactorY = 6;
    JointCapacityWork.RiskAssessmentRun = 2;
    double rx = 0, ry = 0;
    JointColumnCapacities(c, c1, c2, c3, c4, rx, ry, 0);
    const VM rec = Record(c);
    const double G = rec.Get(VM::AxialForce, 1), Q = rec.Get(VM::AxialForce, 2);
    const double Ex = Larger(rec.Get(VM::AxialForce, 9), rec.Get(VM::AxialForce, 10));
    // Ex keeps its sign here, unlike in the ratio: G 50, Q 10, a live load factor of 0.3 and Ex
    // -12 give 3 + 50 - 16 = 37 t, so 37000 kg.
    EXPECT_NEAR(c1, RectangleCapacity(c, 1, std::fabs(Q * m.LiveLoadFactor + G + 8 * Ex / 6) * 1000), 1e-9);
    EXPECT_DOUBLE_EQ(rx, r0x);
    // Without the risk run the design force again.
    JointCapacityWork.RiskAssessmentRun = 0;
    // Only the run flag was reset; the code index, option bits and factors still hold, so the flag
    // alone decides between the two forces.
    JointColumnCapacities(c, c1, c2, c3, c4, rx, ry, 0);
    EXPECT_NEAR(c1, RectangleCapacity(c, 1, std::fabs(Bars(c).Get(VR::CaseAxialForceX(2))) * 1000), 1e-9);
}

TEST_F(JointCapacitiesTest, CircleAndPolygonSections) {
    const std::int32_t circle = ColumnOfKind(2);
    ASSERT_GT(circle, 0);
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, rx = 0, ry = 0;
    JointColumnCapacities(circle, c1, c2, c3, c4, rx, ry, 0);
    EXPECT_GT(c1, 0);
    EXPECT_EQ(c2, c1);
    EXPECT_EQ(c4, c3);
    const double D = model::Model.ColumnTable[circle].SizeX;
    // The area is what the circle call left in the workspace, so it must be read before the
    // polygon call. It rests on 3.14 rather than a finer pi: for D = 40 that is 1256 against
    // 1256.64, a gap well outside the tolerance.
    EXPECT_NEAR(SectionWorkspace.SectionArea, 3.14 * D * D / 4, 1e-2);

    const std::int32_t polygon = ColumnOfKind(3);
    ASSERT_GT(polygon, 0);
    // Zeroed so that the positive capacities below can only come from the polygon call, not from
    // the circle.
    c1 = c2 = c3 = c4 = 0;
    JointColumnCapacities(polygon, c1, c2, c3, c4, rx, ry, 0);
    EXPECT_GT(SectionWorkspace.SectionBarCount, 0);
    EXPECT_GT(c1, 0);
    EXPECT_GT(c2, 0);
    EXPECT_GT(c3, 0);
    EXPECT_GT(c4, 0);
    EXPECT_GT(rx, 0);
    // An outline without points has no area: nothing is written.
    const std::int32_t entry = polygon - model::Model.ColumnCount;
    model::Model.PolygonColumnTable[entry].OutlineTag = 0;
    double o1 = -1, o2 = -1, o3 = -1, o4 = -1, ox = -1, oy = -1;
    JointColumnCapacities(polygon, o1, o2, o3, o4, ox, oy, 0);
    EXPECT_EQ(o1, -1);
    EXPECT_EQ(o4, -1);
    EXPECT_EQ(ox, -1);
    EXPECT_EQ(oy, -1);
}

TEST_F(JointCapacitiesTest, ExistingColumnWorkRecords) {
    const std::int32_t c = ColumnOfKind(1);
    ASSERT_GT(c, 0);
    double rx = 0, ry = 0;
    joints::JointColumnCapacitiesExisting(c, rx, ry);
    const VM rec = Record(c);
    const VR bars = Bars(c);
    const auto& X = JointCapacityWork.ExistingCapacityX;
    const auto& Y = JointCapacityWork.ExistingCapacityY;
    EXPECT_NEAR(X[7], std::fabs(bars.Get(VR::CaseAxialForceX(1))) * 1000, 1e-6);
    EXPECT_NEAR(Y[8], std::fabs(bars.Get(VR::CaseAxialForceY(2))) * 1000, 1e-6);
    EXPECT_NEAR(X[10], (rec.Get(VM::AxialForce, 1) + rec.Get(VM::AxialForce, 2)) * 1000, 1e-3);
    // Slots 7 to 10 hold axial forces and the slot six further on holds the capacity at that
    // force, so 7 pairs with 13 and 10 with 16.
    for (int k = 7; k <= 10; ++k) {
        EXPECT_NEAR(X[k + 6], RectangleCapacity(c, 1, X[k]), 1e-9) << k;
        EXPECT_NEAR(Y[k + 6], RectangleCapacity(c, 3, Y[k]), 1e-9) << k;
    }
    EXPECT_NEAR(X[19], std::fabs(bars.Get(VR::CaseMajorMomentX(1)) * bars.Get(VR::BetaX)), 1e-6);
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    // The strength is looked up through the current class, which the RectangleCapacity calls above
    // have set for this column.
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    // Here the ratio comes from the design force of case 2, not from G + Q + E as in
    // JointColumnCapacities.
    EXPECT_NEAR(rx, std::fabs(bars.Get(VR::CaseAxialForceX(2))) * 1000 / (e.SizeX * e.SizeY * fck), 1e-6);
    // The designed record is back in the buffer.
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), bars.Get(VR::MainBarCount));
}

// A plain rectangle whose plan position carries kind 0 (the kind a
// position gets when the project gives none) has no polygon row to load: it
// takes the rectangle's capacities, mode 1 in x and mode 3 in y at each
// slot's force, exactly as with kind 1.
TEST_F(JointCapacitiesTest, ExistingColumnOfKindZeroIsARectangle) {
    const std::int32_t c = ColumnOfKind(1);
    ASSERT_GT(c, 0);
    const std::int32_t position = model::Model.ColumnTable[c].Number % model::Model.ColumnDivisor;
    auto& node = model::Model.NodeTable[position];
    ASSERT_EQ(node.Kind, 1);
    double rx = 0, ry = 0;
    joints::JointColumnCapacitiesExisting(c, rx, ry);
    // These are copies, because the second run writes its results over the same work arrays.
    const auto rectangleX = JointCapacityWork.ExistingCapacityX, rectangleY = JointCapacityWork.ExistingCapacityY;
    node.Kind = 0;
    double zx = 0, zy = 0;
    joints::JointColumnCapacitiesExisting(c, zx, zy);
    const auto& X = JointCapacityWork.ExistingCapacityX;
    const auto& Y = JointCapacityWork.ExistingCapacityY;
    for (int k = 7; k <= 10; ++k) {
        // Without this check two runs that both gave zero would pass the equality below.
        EXPECT_GT(X[k + 6], 0) << k;
        EXPECT_DOUBLE_EQ(X[k + 6], rectangleX[k + 6]) << k;
        EXPECT_DOUBLE_EQ(Y[k + 6], rectangleY[k + 6]) << k;
        EXPECT_NEAR(X[k + 6], RectangleCapacity(c, 1, X[k]), 1e-9) << k;
        EXPECT_NEAR(Y[k + 6], RectangleCapacity(c, 3, Y[k]), 1e-9) << k;
    }
    EXPECT_DOUBLE_EQ(zx, rx);
    EXPECT_DOUBLE_EQ(zy, ry);
    // Put back by hand in the shared model. The checks after the change are all EXPECT, which do
    // not leave the test on failure, so this line is still reached.
    node.Kind = 1;
}

}  // namespace
}  // namespace dralip::test
