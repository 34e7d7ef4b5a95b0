// The column design run on the demo's L-shaped polygon column (60 x 60
// outline, legs 30 thick: 60 x 30 + 30 x 30 = 2700 cm², 14 mm bars) and its
// circular column: the ties of the polygon, a polygon or a circle of a
// material without bars, a material without bars by its kind, the L as a
// wall in the critical region, and a polygon that shares its forces.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using CM = model::VerticalMemberRecord;
using model::Model;
using model::VerticalRebarFileNo;

constexpr double LArea = 60 * 30 + 30 * 30;  // 2700 cm²

class PolygonBranchTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
    // The first material set of steel class `steel` (0 none).
    static std::uint8_t MaterialOfSteel(int steel) {
        for (std::uint8_t m = 1; m <= 10; ++m) {
            common::SetElementMaterial(m);
            if (common::Materials.CurrentSteelClass == steel) return m;
        }
        return 0;
    }
    // The first material set whose steel makes it reinforced concrete.
    static std::uint8_t ReinforcedMaterial() {
        for (std::uint8_t m = 1; m <= 10; ++m) {
            common::SetElementMaterial(m);
            if (common::Materials.CurrentSteelClass >= 1 && common::Materials.CurrentSteelClass < 6) return m;
        }
        return 0;
    }
};

// The L's tie design takes d_L from the first bar of 14 mm or more (14): no
// bar of the section lies between 8 and 14 mm, so d_L = 14. With the side
// 25 of a polygon the spacings are Int(25 / 2 + 0.1) = 12 in the middle and
// Int(25 / 3 + 0.1) = 8 in the confined zones, with the 8 mm tie. (A bar
// table row of 4 taken as d_L gave 14 mm ties at 6 and 0.)
TEST_F(PolygonBranchTest, ThePolygonsTiesStartAtTheFirstBarOf14mm) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, polygon, r);
    ASSERT_EQ(model::BarLibraries.BarTable[3][static_cast<int>(std::lround(model::BarLibraries.BarGroupFrom14[3]))], 14);
    EXPECT_EQ(r.Get(R::TieDiameter), 8);
    EXPECT_EQ(r.Get(R::TieSpacing), 12);
    EXPECT_EQ(r.Get(R::TieSpacingConfined), 8);
}

// A masonry L (steel class 6): its gravity shear stress is
// (|V live| x live factor + |V dead| x dead factor) x 1000 / 2700, the
// third x value is the masonry's whole stiffness share 1, and a seismic
// shear of 100 t (|100| + |2 - 1| = 101 t, 101000 / 2700 = 37.4 kg/cm²)
// beyond the friction-type allowable stress makes it insufficient.
TEST_F(PolygonBranchTest, APolygonWithoutBarsGetsTheShearCheck) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    const std::uint8_t masonry = MaterialOfSteel(6);
    ASSERT_NE(masonry, 0);
    Model.ColumnTable[polygon].MaterialNumber = masonry;
    ASSERT_NE(ColumnRun.WallShearFactorOption, 1.0);  // seismic shears at factor 1
    CM col;
    rt::Get(model::ColumnFileNo, polygon, col);
    for (int k = 1; k <= 22; ++k) {
        col.Set(CM::ShearX, k, 0.0f);
        col.Set(CM::ShearY, k, 0.0f);
    }
    col.Set(CM::ShearX, 1, 2.0f);
    col.Set(CM::ShearX, 2, -1.0f);
    rt::Put(model::ColumnFileNo, polygon, col);
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, polygon, r);
    const double gravity = (1 * ColumnRun.NonRcLiveFactor + 2 * ColumnRun.NonRcDeadFactor) * 1000 / LArea;
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(1)), gravity, 1e-3);
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(2)), std::max(gravity, 1000.0 / LArea), 1e-3);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(3)), 1.0f);
    EXPECT_GT(r.Get(R::ShearAllowOrPunching), 0);
    EXPECT_EQ(r.Get(R::TieDiameter), 0);
    const float allowable = r.Get(R::ShearAllowOrPunching);

    col.Set(CM::ShearX, 9, 100.0f);
    rt::Put(model::ColumnFileNo, polygon, col);
    DesignColumns(0);
    rt::Get(VerticalRebarFileNo, polygon, r);
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(2)), 101000.0 / LArea, 1e-2);
    EXPECT_NEAR(r.Get(R::ShearSteelArea), 101000.0 / LArea, 1e-2);
    ASSERT_LT(allowable, 101000.0 / LArea);
    EXPECT_EQ(ColumnRunWork.Insufficient[polygon], 1);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, FlagInsufficient);
}

// The seismic shear factors of the stress check: with the wall shear
// option 1.0 the 100 t of case 9 count R / 2 times, (100 R / 2 + 1) x 1000
// / 2700. The class limit: with the class strength 1.1 times the largest
// stress v, steel class 6 stays within it, classes 7 and 8 (1.1 v / 1.15 =
// 0.957 v) exceed it.
TEST_F(PolygonBranchTest, TheStressCheckFactorsOfPolygonsWithoutBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    const std::uint8_t masonry = MaterialOfSteel(6);
    ASSERT_NE(masonry, 0);
    Model.ColumnTable[polygon].MaterialNumber = masonry;
    CM col;
    rt::Get(model::ColumnFileNo, polygon, col);
    for (int k = 1; k <= 22; ++k) {
        col.Set(CM::ShearX, k, 0.0f);
        col.Set(CM::ShearY, k, 0.0f);
    }
    col.Set(CM::ShearX, 1, 2.0f);
    col.Set(CM::ShearX, 2, -1.0f);
    col.Set(CM::ShearX, 9, 100.0f);
    rt::Put(model::ColumnFileNo, polygon, col);
    const double saved = ColumnRun.WallShearFactorOption;
    ColumnRun.WallShearFactorOption = 1.0;
    DesignColumns(0);
    ColumnRun.WallShearFactorOption = saved;
    R r;
    rt::Get(VerticalRebarFileNo, polygon, r);
    const double Rx = common::MemberBehaviourFactorX(0);
    ASSERT_GT(Rx, 2.5);
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(2)), (100 * Rx / 2 + 1) * 1000 / LArea, 1e-2);

    // Small gravity shears only now: the shear check holds.
    col.Set(CM::ShearX, 1, 0.2f);
    col.Set(CM::ShearX, 2, -0.1f);
    col.Set(CM::ShearX, 9, 0.0f);
    rt::Put(model::ColumnFileNo, polygon, col);
    DesignColumns(0);
    rt::Get(VerticalRebarFileNo, polygon, r);
    ASSERT_LE(r.Get(R::ShearSteelArea), r.Get(R::ShearAllowOrPunching));
    double v = 0;
    for (int k = 1; k <= 3; ++k)
        v = std::max({v, double(r.Get(R::CaseConcreteValueX(k))), double(r.Get(R::CaseConcreteValueY(k)))});
    ASSERT_GT(v, 1.0);
    common::Materials.ConcreteClassStrength[masonry + 5] = static_cast<float>(1.1 * v);
    const float steel = common::Materials.MaterialTable[masonry].SteelClass;
    for (const auto& [cls, fails] : {std::pair{6.0f, 0}, std::pair{7.0f, 1}, std::pair{8.0f, 1}}) {
        common::Materials.MaterialTable[masonry].SteelClass = cls;
        DesignColumns(0);
        rt::Get(VerticalRebarFileNo, polygon, r);
        ASSERT_LE(r.Get(R::ShearSteelArea), r.Get(R::ShearAllowOrPunching)) << cls;
        EXPECT_EQ(ColumnRunWork.Insufficient[polygon], fails) << cls;
    }
    common::Materials.MaterialTable[masonry].SteelClass = steel;
}

// A masonry circle starts its six concrete values at fcd = fck / 1.5 (the
// third x value then the stiffness share 1): stale values of 9999 in its
// record neither stay nor fail it.
TEST_F(PolygonBranchTest, ACircleWithoutBarsStartsItsConcreteValuesAtFcd) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t circle = Model.ColumnCount;
    ASSERT_TRUE(IsCircularColumn(circle));
    const std::uint8_t masonry = MaterialOfSteel(6);
    ASSERT_NE(masonry, 0);
    Model.ColumnTable[circle].MaterialNumber = masonry;
    R r;
    rt::Get(VerticalRebarFileNo, circle, r);
    for (int k = 1; k <= 3; ++k) {
        r.Set(R::CaseConcreteValueX(k), 9999.0f);
        r.Set(R::CaseConcreteValueY(k), 9999.0f);
    }
    rt::Put(VerticalRebarFileNo, circle, r);
    DesignColumns(0);
    rt::Get(VerticalRebarFileNo, circle, r);
    common::SetElementMaterial(masonry);
    const double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3);
    EXPECT_NEAR(r.Get(R::CaseConcreteValueX(1)), fcd, 1e-3);
    EXPECT_NEAR(r.Get(R::CaseConcreteValueX(2)), fcd, 1e-3);
    EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(3)), 1.0f);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(r.Get(R::CaseConcreteValueY(k)), fcd, 1e-3) << k;
    EXPECT_EQ(r.Get(R::MainBarCount), 0);
}

// A material of kind 5 (timber) gets no bars and no ties in a rectangular
// column; a polygon of a material of kind 2 is laid without bars: no bar
// lines and a steel area of 0.
TEST_F(PolygonBranchTest, MaterialKindsWithoutBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    ASSERT_FALSE(IsCircularColumn(1));
    const std::uint8_t rc = ReinforcedMaterial();
    ASSERT_NE(rc, 0);
    Model.MaterialTable[rc].V5 = 5;
    Model.ColumnTable[1].MaterialNumber = rc;
    DesignColumns(0);
    R r;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(R::MainBarCount), 0);
    EXPECT_EQ(r.Get(R::WebBarCount), 0);
    EXPECT_EQ(r.Get(R::TieDiameter), 0);
    EXPECT_EQ(r.Get(R::TieSpacing), 0);

    Model.MaterialTable[rc].V5 = 2;
    Model.ColumnTable[1].MaterialNumber = 0;
    Model.ColumnTable[polygon].MaterialNumber = rc;
    DesignColumns(0);
    EXPECT_TRUE(model::PmxRecordsOf(polygon).empty());
    rt::Get(VerticalRebarFileNo, polygon, r);
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(r.Get(R::CaseSteelAreaX(k)), 0.0f) << k;
    rt::Get(VerticalRebarFileNo, 1, r);
    EXPECT_GT(r.Get(R::MainBarCount), 0);
}

// The polygon of its own material linked to column 1 (rectangular, A1):
// its earthquake axial forces are shared by area once, the L keeping
// 2700 / (2700 + A1) of them. Column 1 linked to the L takes the L's
// outline area, not its 60 x 60 box: it keeps A1 / (A1 + 2700).
TEST_F(PolygonBranchTest, APolygonSharesItsForcesByItsOutlinesArea) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    const std::uint8_t rc = ReinforcedMaterial();
    ASSERT_NE(rc, 0);
    const double A1 = static_cast<double>(Model.ColumnTable[1].SizeX) * Model.ColumnTable[1].SizeY;
    ColumnRun.ColumnPairOptions = 2;
    model::ResultFiles.ExistingRebarMode = 1;
    const auto share = [&](std::int32_t from, std::int32_t to) {
        Model.ColumnTable[from].MaterialNumber = rc;
        CM a, b;
        rt::Get(model::ColumnFileNo, from, a);
        rt::Get(model::ColumnFileNo, to, b);
        a.Set(CM::LinkedMember, static_cast<std::int16_t>(to));
        b.Set(CM::LinkedMember, std::int16_t{0});
        a.Set(CM::PanelLink, std::int16_t{0});
        a.Set(CM::AxialForce, 9, 12.0f);
        for (int k : {9, 10, 11, 12}) b.Set(CM::AxialForce, k, 0.0f);
        a.Set(CM::ForceShareState, std::int16_t{0});
        b.Set(CM::ForceShareState, std::int16_t{0});
        rt::Put(model::ColumnFileNo, from, a);
        rt::Put(model::ColumnFileNo, to, b);
        DesignRuns.ReportRedesignMarker = 1;
        DesignRuns.ColumnRedesignMark = {};
        DesignRuns.ColumnRedesignMark[from] = 1;
        DesignColumns(0);
        rt::Get(model::ColumnFileNo, from, a);
        rt::Get(model::ColumnFileNo, to, b);
        EXPECT_EQ(a.Get(CM::ForceShareState), 1);
        EXPECT_EQ(b.Get(CM::ForceShareState), 1);
        return std::pair{static_cast<double>(a.Get(CM::AxialForce, 9)), static_cast<double>(b.Get(CM::AxialForce, 9))};
    };
    auto [kept, moved] = share(polygon, 1);
    EXPECT_NEAR(kept, 12 * LArea / (LArea + A1), 1e-4);
    EXPECT_NEAR(moved, 12 * A1 / (LArea + A1), 1e-4);
    std::tie(kept, moved) = share(1, polygon);
    EXPECT_NEAR(kept, 12 * A1 / (LArea + A1), 1e-4);
    EXPECT_NEAR(moved, 12 * LArea / (LArea + A1), 1e-4);
    ColumnRun.ColumnPairOptions = 0;
    model::ResultFiles.ExistingRebarMode = 0;
    DesignRuns.ReportRedesignMarker = 0;
}

class PolygonWallBranchTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }
};

// The L wall's ".HCR" record (by plan node) given a critical height above
// its bottom: the run marks it within the critical region whatever its
// record held, and clears the mark when the critical height is 0 (0 - 0.01
// is below any level above the base).
TEST_F(PolygonWallBranchTest, TheRunMarksAPolygonWallInTheCriticalRegion) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    const std::int32_t node = Model.ColumnTable[wall].Number % Model.ColumnDivisor;
    const auto markAfterRun = [&](float height, std::uint8_t before) {
        model::WallCriticalHeightRecord h;
        h.Set(model::WallCriticalHeightRecord::CriticalHeight, height);
        rt::Put(model::WallCriticalHeightFileNo, node, h);
        CM col;
        rt::Get(model::ColumnFileNo, wall, col);
        col.Set(CM::CriticalHeightMark, before);
        rt::Put(model::ColumnFileNo, wall, col);
        DesignColumns(0);
        rt::Get(model::ColumnFileNo, wall, col);
        return static_cast<int>(col.Get(CM::CriticalHeightMark));
    };
    EXPECT_EQ(markAfterRun(100.0f, 0), 1);
    EXPECT_EQ(markAfterRun(0.0f, 1), 0);
}

}  // namespace
}  // namespace virmon::test
