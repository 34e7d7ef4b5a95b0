// Column capacities by section kind on the demo project started as the
// program starts: a rectangle, the circular and the polygon column of the
// demo's top storey, read through the real result files.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnCapacitiesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ColumnCapacities = ColumnCapacityState{};
        CapacityWork = CapacityWorkState{};
    }
};

double Larger(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

TEST_F(ColumnCapacitiesOnDemo, EachSectionKindGivesItsCapacitiesAndRatios) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnCount + 1, circle = Model.ColumnCount;
    ASSERT_EQ(ColumnSectionKindOf(1), 1);
    ASSERT_EQ(ColumnSectionKindOf(circle), 2);
    ASSERT_EQ(ColumnSectionKindOf(polygon), 3);

    // Rectangle: the negative senses repeat the positive ones.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(1, x1, x2, y1, y2, rx, ry, 0);
    EXPECT_GT(x1, 1.0);
    EXPECT_GT(y1, 1.0);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    // The ratio: unfactored G + Q and the larger earthquake case over Ac fck.
    VM c;
    rt::Get(model::ColumnFileNo, 1, c);
    const model::ColumnEntry& e = Model.ColumnTable[1];
    common::SetElementMaterial(e.MaterialNumber);
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    const double EX = Larger(c.Get(VM::AxialForce, 9), c.Get(VM::AxialForce, 10));
    const double expected =
        std::fabs(c.Get(VM::AxialForce, 1) + c.Get(VM::AxialForce, 2) + std::fabs(EX)) * 1000 / (e.SizeX * e.SizeY * fck);
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(rx, expected, 1e-6);
    // The class strengths give more than the design strengths.
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    JointColumnCapacities(1, k1, k2, k3, k4, rx, ry, 1);
    EXPECT_GT(k1, x1);

    // Circle: the ring of the record's bars at the (G+Q+E) force of X.
    JointColumnCapacities(circle, x1, x2, y1, y2, rx, ry, 0);
    VR r;
    rt::Get(model::VerticalRebarFileNo, circle, r);
    std::int32_t n = r.Get(VR::MainBarCount), basis = 0;
    ASSERT_GT(n, 0);
    double direct = 0;
    CircularMomentCapacity(Model.ColumnTable[circle].SizeX / 2.0, n, r.Get(VR::MainBarDiameter),
                           std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000, direct, basis);
    EXPECT_GT(x1, 1.0);
    EXPECT_NEAR(x1, direct, 1e-5);
    EXPECT_EQ(x1, x2);

    // Polygon: four faces of its outline with the bars of its bar lines.
    x1 = x2 = y1 = y2 = 0;
    JointColumnCapacities(polygon, x1, x2, y1, y2, rx, ry, 0);
    EXPECT_GT(x1, 1.0);
    EXPECT_GT(x2, 1.0);
    EXPECT_GT(y1, 1.0);
    EXPECT_GT(y2, 1.0);
    EXPECT_GT(rx, 0.0);
}

TEST_F(ColumnCapacitiesOnDemo, ResultSheetTablesTakeTheThreeCases) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    double rx = 0, ry = 0;
    ColumnCapacitiesXY(1, rx, ry);
    VR r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    const auto& X = ColumnCapacities.ColumnCapacityTableX;
    const auto& Y = ColumnCapacities.ColumnCapacityTableY;
    EXPECT_NEAR(X[1][1], std::fabs(r.Get(VR::CaseAxialForceX(1))) * 1000, 1e-3);
    EXPECT_NEAR(X[2][1], std::fabs(r.Get(VR::CaseAxialForceX(2))) * 1000, 1e-3);
    EXPECT_EQ(Y[1][1], X[1][1]);  // the X group's (G+Q) force serves both
    EXPECT_NEAR(X[2][3], std::fabs(r.Get(VR::BetaX) * r.Get(VR::CaseMajorMomentX(2))), 1e-4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GT(X[i][2], 0.0) << i;
        EXPECT_GT(Y[i][2], 0.0) << i;
    }
    const model::ColumnEntry& e = Model.ColumnTable[1];
    const double fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    EXPECT_NEAR(rx, X[2][1] / (e.SizeX * e.SizeY * fck), 1e-9);
    // The ".SMX" buffer holds the designed record again.
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(VR::MainBarCount), r.Get(VR::MainBarCount));
}

// The risky-building run of an existing building under the 2018 code takes
// the first capacities at |R E / 6 + n Q + G| with the larger-magnitude
// earthquake case, in place of the (G+Q+E) design force.
class RiskyCapacitiesOnDemo : public ColumnCapacitiesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.riskyBuilding = true;
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(RiskyCapacitiesOnDemo, TheRiskyBuildingRunTakesTheReducedEarthquakeAxialForce) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(model::RiskyBuildingAssessment(Model), 1);
    const std::int32_t m = 1;
    ASSERT_EQ(ColumnSectionKindOf(m), 1);
    VM c;
    rt::Get(model::ColumnFileNo, m, c);
    const double G = c.Get(VM::AxialForce, 1), Q = c.Get(VM::AxialForce, 2);
    const double EX = Larger(c.Get(VM::AxialForce, 9), c.Get(VM::AxialForce, 10));
    const double EY = Larger(c.Get(VM::AxialForce, 11), c.Get(VM::AxialForce, 12));
    const double n = Model.LiveLoadFactor;
    const double NX = std::fabs(Model.BehaviourFactorX * EX / 6 + (Q * n + G));
    const double NY = std::fabs(Model.BehaviourFactorY * EY / 6 + (Q * n + G));
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    ColumnCapacities.RiskyBuildingRun = 2;
    JointColumnCapacities(m, x1, x2, y1, y2, rx, ry, 0);
    // The same capacities from an ordinary run whose design forces are those by hand.
    VR r, kept;
    rt::Get(model::VerticalRebarFileNo, m, kept);
    r = kept;
    r.Set(VR::CaseAxialForceX(2), static_cast<float>(NX));
    r.Set(VR::CaseAxialForceY(2), static_cast<float>(NY));
    rt::Put(model::VerticalRebarFileNo, m, r);
    ColumnCapacities.RiskyBuildingRun = 0;
    double p1 = 0, p2 = 0, q1 = 0, q2 = 0;
    JointColumnCapacities(m, p1, p2, q1, q2, rx, ry, 0);
    rt::Put(model::VerticalRebarFileNo, m, kept);
    EXPECT_GT(x1, 0.0);
    EXPECT_NEAR(x1, p1, 1e-4);
    EXPECT_NEAR(y1, q1, 1e-4);
    // The record's own design force is another one.
    EXPECT_NE(std::fabs(kept.Get(VR::CaseAxialForceX(2))), static_cast<float>(NX));
}

}  // namespace
}  // namespace virmon::test
