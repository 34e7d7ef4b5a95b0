// The confinement tie check of the demo's columns by section kind: the
// spiral of the circular column, the rectangle's two rules and the axial
// load's two-thirds, the L polygon's leg rules, and a polygon column left
// unchecked, whose result flag is cleared and written all the same.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ConfinementKindsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }

    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        Model.HighDuctility = 1;
        saved = DesignRuns.RedesignMask;
        // The allowed tie diameters begin 8, 10, 12 (mm).
        const auto& t = model::BarLibraries.BarTable[3];
        std::string list;
        for (std::int32_t k = 1; k <= model::BarLibraries.BarGroupCount[3]; ++k) list += std::to_string(t[k]) + " ";
        ASSERT_GE(model::BarLibraries.BarGroupCount[3], 3) << list;
        ASSERT_EQ(t[1], 8) << list;
        ASSERT_EQ(t[2], 10) << list;
        ASSERT_EQ(t[3], 12) << list;
    }
    void TearDown() override {
        DesignRuns.RedesignMask = saved;
        StartupFixture::TearDown();
    }

    // The column's ties `phi`/`s2` (both spacings), the design axial force
    // `Nd` t and the flags before the check.
    static void Ties(std::int32_t column, std::int16_t phi, std::int16_t s2, float Nd, std::int16_t flags = 0,
                     std::int16_t extraX = 0, std::int16_t extraY = 0) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        r.Set(VR::TieDiameter, phi);
        r.Set(VR::TieSpacing, s2);
        r.Set(VR::TieSpacingConfined, s2);
        r.Set(VR::CaseAxialForceX(2), Nd);
        r.Set(VR::CaseAxialForceY(2), Nd);
        r.Set(VR::CheckFlags, flags);
        r.Set(VR::TiePattern, std::int16_t{0});
        r.Set(VR::ExtraLegsX, extraX);
        r.Set(VR::ExtraLegsY, extraY);
        rt::Put(model::VerticalRebarFileNo, column, r);
    }
    static VR Check(std::int32_t column, std::int32_t option, std::int32_t redesign) {
        ColumnRun.Ties.ConfinementShapeMask = option;
        DesignRuns.RedesignMask = redesign;
        ColumnShear = ColumnShearState{};
        ColumnShear.LegsX = ColumnShear.LegsY = 2;
        ConfinementTieCheck(column, 0, false);
        VR after;
        rt::Get(model::VerticalRebarFileNo, column, after);
        return after;
    }
    std::int32_t KindColumn(std::int32_t kind) const {
        for (std::int32_t c = 1; c <= Model.ColumnCount + Model.PolygonColumnCount; ++c)
            if (ColumnSectionKindOf(c) == kind) return c;
        return 0;
    }

    std::int32_t saved = 0;
};

struct Case {
    const char* what;
    double cover;
    std::int16_t phi, s2;
    float Nd;
    std::int32_t redesign;
    std::int16_t phiAfter, s2After;
    bool insufficient;
};

void ExpectCase(const Case& c, const VR& after) {
    EXPECT_EQ(after.Get(VR::TieDiameter), c.phiAfter) << c.what;
    EXPECT_EQ(after.Get(VR::TieSpacingConfined), c.s2After) << c.what;
    EXPECT_EQ(ColumnShear.ConfinementInsufficient, c.insufficient) << c.what;
    EXPECT_EQ(after.Get(VR::CheckFlags) & 256, c.insufficient ? 256 : 0) << c.what;
}

// Column 6: 30 x 30, C25 (fck 250), S420 (fywk 4200), two legs each way;
// fck/fywk = 0.059524, Ac = 900, 0.2 Ac fck = 45 000 kg.
// - cover 2.5: cc = 1, Ack = 784, bk = 28, s2 = 10:
//     Asw1 = 10 x 0.3 x 28 x (900/784 - 1) x 0.059524 = 0.740,
//     Asw2 = 10 x 0.075 x 28 x 0.059524 = 1.250; Ash(8) = 2 x 0.5024 = 1.005.
//   Nd 40 t < 45 t: kN = 0.66, A = 0.825 < 1.005, enough;
//   Nd 46 t: kN = 1, A = 1.250 > 1.005, short.
// - cover 4.5: cc = 3, Ack = 24 x 24 = 576, bk = 24, s2 = 10:
//     Asw1 = 10 x 0.3 x 24 x (900/576 - 1) x 0.059524 = 2.411 governs
//     (Asw2 = 10 x 0.075 x 24 x 0.059524 = 1.071), Nd 100 t: A = 2.411.
//   Upgrade: 10 mm gives 1.570 < 2.411; 12 mm gives 2 x 1.1304 = 2.261
//   < 2.411, but > 2.411 x 5/10 = 1.205: 12 mm at 5 cm. (By Asw2 the
//   10 mm would do.)
//   At s2 = 5 already: A = 1.205, 10 mm gives 1.570: only the diameter.
TEST_F(ConfinementKindsOnDemo, TheRectanglesTwoRulesAndTheAxialLoad) {
    const std::int32_t column = 6;
    ASSERT_EQ(ColumnSectionKindOf(column), 1);
    ASSERT_EQ(Model.ColumnTable[column].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[column].SizeY, 30);
    common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 250);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentStirrupClass), 4200);
    for (const Case c : {Case{"kN 0.66", 2.5, 8, 10, 40.0f, 0, 8, 10, false},
                         Case{"kN 1", 2.5, 8, 10, 46.0f, 0, 8, 10, true},
                         Case{"Asw1, 12 at 5", 4.5, 8, 10, 100.0f, 4, 12, 5, false},
                         Case{"Asw1 at s2 5", 4.5, 8, 5, 100.0f, 4, 10, 5, false}}) {
        ColumnRun.Ties.Cover = c.cover;
        Ties(column, c.phi, c.s2, c.Nd);
        ExpectCase(c, Check(column, 1, c.redesign));
    }
}

// The circular column made D = 40 (width 40, second size 0), cc = 1:
// Ac = 1256.64, Ack = 38² π/4 = 1134.11, 0.2 Ac fck = 62 832 kg;
// rho1 = (1256.64/1134.11 - 1) x 0.45 x 0.059524 = 0.002894,
// rho2 = 0.12 x 0.059524 = 0.0071429;
// rho(phi, s) = 39 π x 0.00785 phi² / 1134.11 / s.
// - 8/10, Nd 100 t: rho = 0.005428 < 0.0071429 short; 10 mm gives 0.008481:
//   10 mm.
// - 8/10, Nd 50 t: kN = 0.66, rhoMin = 0.004714 < 0.005428: enough.
// - 8/20, Nd 100 t: 10 mm gives 0.004240, 12 mm 0.006106, both short; at
//   12 mm t = Int(39 π x 1.1304 / 1134.11 / 0.0071429) = Int(17.10) = 17,
//   rho = 0.007184 >= 0.0071429: 12 mm at 17 cm.
TEST_F(ConfinementKindsOnDemo, TheSpiralOfTheCircularColumn) {
    const std::int32_t column = KindColumn(2);
    ASSERT_GE(column, 1);
    Model.ColumnTable[column].SizeX = 40;
    Model.ColumnTable[column].SizeY = 0;
    common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 250);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentStirrupClass), 4200);
    ColumnRun.Ties.Cover = 2.5;
    for (const Case c : {Case{"8/10 short", 2.5, 8, 10, 100.0f, 0, 8, 10, true},
                         Case{"8/10 to 10", 2.5, 8, 10, 100.0f, 4, 10, 10, false},
                         Case{"kN 0.66", 2.5, 8, 10, 50.0f, 4, 8, 10, false},
                         Case{"12 at 17", 2.5, 8, 20, 100.0f, 4, 12, 17, false}}) {
        Ties(column, c.phi, c.s2, c.Nd);
        ExpectCase(c, Check(column, 1, c.redesign));
    }
}

// The L polygon column taken as 30 x 30 in the table, checked as a
// rectangle (bit 16), 8 mm ties at 10, Nd 100 t, cc = 1; a1 = 0.5024.
// With no core ratio: Ack = 784, A = 1.250 each way (as column 6), and
// RoundUp(1.250 / 0.5024) = RoundUp(2.49) = 3 legs where the direction's
// depth is 36 or more (P1 for X, P3 for Y): 3 x 0.5024 = 1.507, enough;
// else two legs, 1.005, short. Extra legs 2 give 2 + 2 = 4 legs, enough.
// With a core ratio 9000: Ack = 0.9 x 900 = 810, X: bk = 28,
// Asw1 = 10 x 0.3 x 28 x (900/810 - 1) x 0.059524 = 0.556, Asw2 = 1.250;
// two legs, or 2 + 2 with two extra legs X (2.010, enough). Then b = P2:
// Y: bk = P2 - 2; P2 = 20 gives Asw2 = 10 x 0.075 x 18 x 0.059524 = 0.804
// < 1.005 enough; P2 = 30 gives 1.250, short.
TEST_F(ConfinementKindsOnDemo, ThePolygonsLegRules) {
    const std::int32_t column = KindColumn(3);
    ASSERT_GE(column, 1);
    ASSERT_EQ(model::PreparedMembers.Columns[column].WallDirection, 0);
    Model.ColumnTable[column].SizeX = 30;
    Model.ColumnTable[column].SizeY = 30;
    common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 250);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentStirrupClass), 4200);
    ColumnRun.Ties.Cover = 2.5;
    struct Poly {
        const char* what;
        std::int16_t P0, P1, P2, P3, extraX, extraY;
        bool insufficient;
    };
    for (const Poly p : {Poly{"depths 40/40", 0, 40, 30, 40, 0, 0, false}, Poly{"depths 30/30", 0, 30, 30, 30, 0, 0, true},
                         Poly{"Y by P3", 0, 40, 40, 30, 0, 0, true}, Poly{"X by P1", 0, 30, 30, 40, 0, 0, true},
                         Poly{"extra legs", 0, 30, 30, 30, 2, 2, false}, Poly{"core, b = 20", 9000, 30, 20, 30, 2, 0, false},
                         Poly{"core, b = 30", 9000, 30, 30, 30, 2, 0, true},
                         Poly{"core, no extra X", 9000, 30, 20, 30, 0, 0, true}}) {
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        col.Set(VM::PolygonCoreRatio, p.P0);
        col.Set(VM::PolygonDepthX, p.P1);
        col.Set(VM::PolygonWidthX, p.P2);
        col.Set(VM::PolygonWidthY, p.P3);
        col.Set(VM::PolygonDepthY, std::int16_t{30});
        rt::Put(model::ColumnFileNo, column, col);
        Ties(column, 8, 10, 100.0f, 0, p.extraX, p.extraY);
        Check(column, 17, 0);
        EXPECT_EQ(ColumnShear.ConfinementInsufficient, p.insufficient) << p.what;
    }
}

// A polygon column without the polygon bit is not checked: an old flag 256
// is cleared and, the result being stored (option 1), written back; with
// the option at 0 nothing is written.
TEST_F(ConfinementKindsOnDemo, AnUncheckedPolygonClearsItsFlag) {
    const std::int32_t column = KindColumn(3);
    ASSERT_GE(column, 1);
    for (const std::int32_t option : {1, 0}) {
        Ties(column, 8, 10, 100.0f, std::int16_t{256 | 8});
        const VR after = Check(column, option, 4);
        EXPECT_FALSE(ColumnShear.ConfinementInsufficient);
        EXPECT_EQ(after.Get(VR::CheckFlags), option == 1 ? 8 : 256 | 8) << option;
        EXPECT_EQ(after.Get(VR::TieDiameter), 8);
    }
}

}  // namespace
}  // namespace virmon::test
