// The shear-wall shear check on the demo's L-shaped polygon wall: the
// sides come from its turned outline, and a working joint that falls short
// with the dowel design on grows the wall's bar lines in ".PMX" and stores
// their area in ".SMX", leaving every other field and bar line as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_friction_check.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using PR = model::PmxRecord;

class PolygonWallShearOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        s.polygonWall = true;
        return s;
    }
};

std::vector<PR> BarLineRecords() {
    std::vector<PR> out;
    const auto n = rt::LOF(model::PmxFileNo) / 35;
    for (std::int64_t k = 1; k <= n; ++k) {
        PR r;
        rt::Get(model::PmxFileNo, static_cast<std::int32_t>(k), r);
        out.push_back(r);
    }
    return out;
}

TEST_F(PolygonWallShearOnDemo, AShortJointGrowsTheWallsBarLines) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t wall = 0;
    VM c;
    for (std::int32_t i = 1; i <= Model.ColumnTotal && wall == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, c);
        if (ColumnSectionKindOf(i) == 3 && c.Get(VM::WallDirection) != 0) wall = i;
    }
    ASSERT_GT(wall, 0);
    // Earthquake shears far beyond the joint's friction, the dowel design on.
    rt::Get(model::ColumnFileNo, wall, c);
    for (int k = 9; k <= 12; ++k) {
        c.Set(VM::ShearX, k, k % 2 == 1 ? 400.0f : -400.0f);
        c.Set(VM::ShearY, k, k % 2 == 1 ? 400.0f : -400.0f);
    }
    rt::Put(model::ColumnFileNo, wall, c);
    DesignSettings.DesignStateFlags |= 8;
    VR before, after;
    VM colAfter;
    rt::Get(model::VerticalRebarFileNo, wall, before);
    const std::vector<PR> linesBefore = BarLineRecords();
    ASSERT_FALSE(linesBefore.empty());

    WallShearCheck(wall, ColumnPositionOf(wall), 0);
    ASSERT_TRUE(WallShear.Checked);
    // The sides are the extents of the L (300 by 200 cm, turned or not).
    EXPECT_NEAR(std::max(WallShear.LX, WallShear.LY), 300, 1);
    EXPECT_NEAR(std::min(WallShear.LX, WallShear.LY), 200, 1);
    ASSERT_TRUE(WallJoint.Dowels);

    rt::Get(model::VerticalRebarFileNo, wall, after);
    rt::Get(model::ColumnFileNo, wall, colAfter);
    for (std::size_t b = 0; b < before.bytes().size(); ++b) {
        const bool areas = (b >= 84 && b <= 95) || (b >= 144 && b <= 155);
        const bool web = b >= 161 && b <= 166;
        if (areas || web || b == 179) continue;
        EXPECT_EQ(before.bytes()[b], after.bytes()[b]) << b;
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(after.Get(VR::CaseSteelAreaX(k)), WallJoint.As, 1e-3);
        EXPECT_NEAR(after.Get(VR::CaseSteelAreaY(k)), WallJoint.As, 1e-3);
    }
    // Only the wall's own lines grow, and only in their bar counts.
    const std::vector<PR> linesAfter = BarLineRecords();
    ASSERT_EQ(linesAfter.size(), linesBefore.size());
    int grown = 0;
    for (std::size_t k = 0; k < linesAfter.size(); ++k) {
        const PR& a = linesBefore[k];
        const PR& b = linesAfter[k];
        for (std::size_t i = 0; i < a.bytes().size(); ++i) {
            if (i == 6 || i == 7) continue;
            EXPECT_EQ(a.bytes()[i], b.bytes()[i]) << k << " " << i;
        }
        if (a.Get(PR::Member) != wall) {
            EXPECT_EQ(a.Get(PR::BarCount), b.Get(PR::BarCount)) << k;
            continue;
        }
        EXPECT_GE(b.Get(PR::BarCount), a.Get(PR::BarCount)) << k;
        if (b.Get(PR::BarCount) > a.Get(PR::BarCount)) ++grown;
    }
    EXPECT_GT(grown, 0);
    // The stored area is that of the lines now.
    double As = 0;
    for (const PR& r : linesAfter)
        if (r.Get(PR::Member) == wall) As += r.Get(PR::BarCount) * r.Get(PR::Diameter) * r.Get(PR::Diameter) / 127.3;
    EXPECT_NEAR(WallJoint.As, As, 1e-6);
}

}  // namespace
}  // namespace virmon::test
