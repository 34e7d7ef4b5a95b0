// The wall panels' moment capacities on the demo building: the panel's own
// section capacity on the plan axes plus the end columns' chords, the chord
// couples by end, the confinement rule and the capacity factor of existing
// walls.

#include <cmath>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/wall_panel_moment_capacities.h"
#include "dralip/plan/section_workspace.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

class WallPanelsOnDemo : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.panelChecks = true;  // the columns' plan positions
        return s;
    }
    void SetUp() override {
        PrintFixture::SetUp();
        ComputeMemberCapacities(0);
        walls = model::ResultFiles.PanelRecordCount;
    }
    WallCapacityRow Run(std::int32_t w, std::int32_t mode) {
        std::int32_t beam = -1;
        WallPanelMomentCapacities(w, beam, mode);
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        EXPECT_EQ(beam, r.Get(VM::PanelLink));
        return LinearCapacity.WallCapacityTable[static_cast<std::size_t>(w)];
    }
    std::int32_t walls = 0;
};

// Every wall has its four moments, shares of a unit direction and no axial
// forces; the capacity computation filled the rows.
TEST_F(WallPanelsOnDemo, EveryWallHasItsFourMoments) {
    ASSERT_GT(walls, 0);
    for (std::int32_t w = 1; w <= walls; ++w) {
        const WallCapacityRow& row = LinearCapacity.WallCapacityTable[static_cast<std::size_t>(w)];
        for (int k = 1; k <= 4; ++k) {
            EXPECT_GT(row.WallMoment[static_cast<std::size_t>(k)], 0) << w << " " << k;
            EXPECT_EQ(row.WallAxialForce[static_cast<std::size_t>(k)], 0);
        }
        EXPECT_NEAR(row.DirectionShareX * row.DirectionShareX + row.DirectionShareY * row.DirectionShareY, 1, 1e-5) << w;
    }
}

// The cases differ by the end columns' chords only: case 1 takes end I in
// compression and end J in tension, case 2 the other way, so their
// difference is 0.85·fc·Ac·|d| of end I less that of end J; the same in Y.
TEST_F(WallPanelsOnDemo, CasesDifferByTheEndColumnsConcrete) {
    const model::ProjectModel& m = model::Model;
    int checked = 0;
    for (std::int32_t w = 1; w <= walls; ++w) {
        const WallCapacityRow row = Run(w, 0);
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        B b;
        rt::Get(model::BeamFileNo, r.Get(VM::PanelLink), b);
        const std::int32_t ci = b.Get(B::StartColumn), cj = b.Get(B::EndColumn);
        if (ci <= 0 || cj <= 0) continue;
        VM a, c;
        rt::Get(model::ColumnFileNo, ci, a);
        rt::Get(model::ColumnFileNo, cj, c);
        if (a.Get(VM::LinkedMember) > 0 || c.Get(VM::LinkedMember) > 0) continue;
        const double midX = (a.Get(VM::PlanX) + c.Get(VM::PlanX)) / 2, midY = (a.Get(VM::PlanY) + c.Get(VM::PlanY)) / 2;
        // The demo's panels reach from face to face of equal end columns.
        const auto concrete = [&](std::int32_t col) {
            common::SetElementMaterial(m.ColumnTable[col].MaterialNumber);
            const common::MaterialState& s = common::Materials;
            return 0.85 * s.ConcreteClassStrength[s.CurrentConcreteClass] * member_checks::ColumnSectionAreas(col, false).Concrete / 1000;
        };
        const double dI = std::fabs(a.Get(VM::PlanX) - midX), dJ = std::fabs(c.Get(VM::PlanX) - midX);
        const double eI = std::fabs(a.Get(VM::PlanY) - midY), eJ = std::fabs(c.Get(VM::PlanY) - midY);
        const double tol = 1e-3 * std::max<double>(row.WallMoment[1], row.WallMoment[3]);
        EXPECT_NEAR(row.WallMoment[1] - row.WallMoment[2], concrete(ci) * dI - concrete(cj) * dJ, tol) << w;
        EXPECT_NEAR(row.WallMoment[3] - row.WallMoment[4], concrete(ci) * eI - concrete(cj) * eJ, tol) << w;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The first wall (storey 1, along X, 5 m between columns 30×30 at x = 0 and
// 5, faces 0.15 m): each end column is a chord 2.5 m from the middle, in
// tension T = 2200 · 9.23 / 1000 = 20.31 t or in compression
// C = (2200 · 9.23 + 0.85 · 160 · 900) / 1000 = 142.71 t. Without the end-J
// column case 1 loses 2.5 · T = 50.77 and case 2 2.5 · C = 356.77; the Y
// cases keep theirs (no arm in Y).
TEST_F(WallPanelsOnDemo, EndColumnChordsByHand) {
    ASSERT_GT(walls, 0);
    const WallCapacityRow both = Run(1, 0);
    VM r;
    rt::Get(model::PanelFileNo, 1, r);
    const std::int32_t beam = r.Get(VM::PanelLink);
    B b;
    rt::Get(model::BeamFileNo, beam, b);
    ASSERT_GT(b.Get(B::EndColumn), 0);
    b.Set(B::EndColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, beam, b);
    const WallCapacityRow one = Run(1, 0);
    EXPECT_NEAR(both.WallMoment[1] - one.WallMoment[1], 50.77, 0.01);
    EXPECT_NEAR(both.WallMoment[2] - one.WallMoment[2], 356.77, 0.01);
    EXPECT_NEAR(both.WallMoment[3], one.WallMoment[3], 1e-4);
    // Neither end: the section alone, the same in both senses.
    b.Set(B::StartColumn, std::int16_t{0});
    rt::Put(model::BeamFileNo, beam, b);
    const WallCapacityRow none = Run(1, 0);
    EXPECT_FLOAT_EQ(none.WallMoment[1], none.WallMoment[2]);
    EXPECT_FLOAT_EQ(none.WallMoment[3], none.WallMoment[4]);
    EXPECT_NEAR(both.WallMoment[1] - none.WallMoment[1], 356.77 + 50.77, 0.02);
}

// A panel on a first-family axis of slope 0 lies along Y: its X moment is the
// capacity across its thickness, far below its Y moment.
TEST_F(WallPanelsOnDemo, DirectionSharesFollowTheAxis) {
    int y = 0, x = 0;
    for (std::int32_t w = 1; w <= walls; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        const model::BeamEntry& e = model::Model.BeamTable[r.Get(VM::PanelLink)];
        const WallCapacityRow row = Run(w, 0);
        if (e.LineAxis <= 2000) {
            EXPECT_NEAR(row.DirectionShareX, 0, 1e-6) << w;
            EXPECT_NEAR(row.DirectionShareY, 1, 1e-6) << w;
            ++y;
        } else {
            EXPECT_NEAR(row.DirectionShareX, 1, 1e-6) << w;
            ++x;
        }
    }
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
}

// Confinement: end tie spacing 15 confines, 16 does not.
TEST_F(WallPanelsOnDemo, TieSpacingFifteenConfines) {
    ASSERT_GT(walls, 0);
    for (const auto& [spacing, flag] : {std::pair{15, 1}, std::pair{16, 0}, std::pair{10, 1}}) {
        VR bars;
        rt::Get(model::PanelRebarFileNo, 1, bars);
        bars.Set(VR::TieSpacing, static_cast<std::int16_t>(spacing));
        rt::Put(model::PanelRebarFileNo, 1, bars);
        EXPECT_EQ(Run(1, 0).ConfinementFlag, flag) << spacing;
    }
}

// With every member of the project's own material a retrofit project's
// panel (mode 2) is the designed one; an existing wall (mode 1, no survey
// records in force) is it times the knowledge-level factor.
TEST_F(WallPanelsOnDemo, KnowledgeLevelFactorOnExistingWalls) {
    ASSERT_GT(walls, 0);
    model::Model.OptionBit1 = 0;
    model::Model.Setting7_7 = 0.75f;
    model::ResultFiles.ExistingRebarMode = 0;
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) model::Model.BeamTable[b].MaterialNumber = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) model::Model.ColumnTable[c].MaterialNumber = 0;
    const WallCapacityRow designed = Run(1, 0), own = Run(1, 2), existing = Run(1, 1);
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(own.WallMoment[k], designed.WallMoment[k]) << k;
        EXPECT_NEAR(existing.WallMoment[k], 0.75 * designed.WallMoment[k], 1e-3 * designed.WallMoment[k]) << k;
    }
}

// The bar loss of an existing wall: in an existing building, for a wall of
// a material of its own and a mode above 0, every bar of the wall's section
// is thinned by (1 - the project's wall bar loss / 100) x (1 - the wall's
// own corrosion / 100): 19 % and no survey in force give 0.81 times each
// diameter. The designed wall (mode 0) and a wall of the project's material
// in a retrofit project (mode 2) keep their bars, and so does every wall
// outside an existing building.
TEST_F(WallPanelsOnDemo, TheBarLossOfAnExistingWallThinsItsSectionBars) {
    ASSERT_GT(walls, 0);
    model::ResultFiles.ExistingRebarMode = 0;
    const std::int32_t beam = [] {
        VM r;
        rt::Get(model::PanelFileNo, 1, r);
        return static_cast<std::int32_t>(r.Get(VM::PanelLink));
    }();
    const auto diameters = [&](std::int32_t mode) {
        Run(1, mode);
        const SectionWorkspaceState& w = SectionWorkspace;
        std::vector<double> d;
        for (std::int32_t i = 1; i <= w.SectionBarCount; ++i) d.push_back(w.SectionBarDiameter[i]);
        return d;
    };
    struct Case {
        int existing, material, mode;
        double factor;
    };
    for (const Case c : {Case{1, 1, 1, 0.81}, Case{1, 1, 2, 0.81}, Case{1, 1, 0, 1.0}, Case{1, 0, 2, 1.0}, Case{0, 1, 1, 1.0}}) {
        SCOPED_TRACE(std::to_string(c.existing) + " " + std::to_string(c.material) + " " + std::to_string(c.mode));
        model::Model.OptionBit1 = c.existing;
        model::Model.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(c.material);
        model::Model.Setting12_7 = 0;
        const std::vector<double> whole = diameters(c.mode);
        model::Model.Setting12_7 = 19;
        const std::vector<double> thinned = diameters(c.mode);
        ASSERT_EQ(whole.size(), thinned.size());
        ASSERT_FALSE(whole.empty()) << "the wall has bars";
        for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_NEAR(thinned[i], c.factor * whole[i], 1e-9) << i;
    }
}

}  // namespace
}  // namespace dralip::test
