// The up-down bar check of a stack of walls whose upper web is a welded
// mesh: the mesh counts its bars over the upper wall's web length, so many
// per place at the mesh spacing, and the lower wall takes the web steel it
// lacks in bars of the mesh's diameter.

#include <algorithm>
#include <string>

#include "model/geometry/model_fields.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/storey_forces_services.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

class UpDownMeshWebTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// The demo's 25 x 200 wall-like column of the first storey under the
// column above it, both made the same wall with 4ø14 in the end zones; the
// lower has 20ø14 in its web, the upper mesh 1. The ".HCR" record puts the
// critical height 0.5 m above the base, where the lower wall stands.
// - Upper wall: end zones 0.1 x 200 = 20 cm, web 200 - 40 = 160 cm; the
//   mesh counts Int(160 / 8) x 2 = 40 wires of 12 mm, W = 40 x 144 / 127.3
//   = 45.2474, with E = 4 x 196 / 127.3 = 6.1587: A = 51.4061.
// - Lower wall: end zones 0.2 x 200 = 40 cm, A = 24 x 196 / 127.3 = 36.9521.
// - Different end zones: RoundUp((51.4061 - 36.9521) / (2 x 144 / 127.3))
//   = RoundUp(6.389) = 7 more web bars, 27; the end bars stay.
//   (Over the lower wall's web of 120 cm it would be 22; over the whole
//   200 cm, 32.)
TEST_F(UpDownMeshWebTest, AMeshWebCountsItsBarsOverTheWebLength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignColumns(0);
    C col;
    std::int32_t lower = 0, upper = 0;
    for (std::int32_t k = 1; k <= Model.ColumnCount && lower == 0; ++k) {
        rt::Get(ColumnFileNo, k, col);
        const std::int32_t u = col.Get(C::MemberAbove);
        if (u >= 1 && u <= Model.ColumnCount && WallDirectionCode(col) != 0) lower = k, upper = u;
    }
    ASSERT_GT(lower, 0) << "no wall-like column under another in the demo";
    Model.ColumnTable[upper].SizeX = Model.ColumnTable[lower].SizeX;
    Model.ColumnTable[upper].SizeY = Model.ColumnTable[lower].SizeY;
    const std::int32_t storeyAbove = col.Get(C::BottomStorey) + 2;
    col.Set(C::BottomStorey, std::int16_t{0});
    rt::Put(ColumnFileNo, lower, col);
    C up;
    rt::Get(ColumnFileNo, upper, up);
    up.Set(C::WallDirection, col.Get(C::WallDirection));
    up.Set(C::MemberAbove, std::int16_t{0});
    up.Set(C::BottomStorey, static_cast<std::int16_t>(storeyAbove));
    rt::Put(ColumnFileNo, upper, up);

    MemberBars.Options.EndZoneMinLength = 1;
    MemberBars.Options.EndZoneThicknessFactor = 0.01;
    MemberBars.Options.EndZoneLengthFactor = 0.1;
    MemberBars.Options.CriticalZoneThicknessFactor = 0.01;
    MemberBars.Options.CriticalZoneLengthFactor = 0.2;

    const std::int32_t posC = ColumnPositionOf(lower), posU = ColumnPositionOf(upper);
    ASSERT_GE(posC, 1);
    ASSERT_GE(posU, 1);
    testing_support::TempFolder dir;
    if (rt::Files.IsOpen(WallCriticalHeightFileNo)) rt::Close(WallCriticalHeightFileNo);
    rt::Open(WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 0.5f);
    rt::Put(WallCriticalHeightFileNo, std::max(posC, posU), hcr);
    rt::Put(WallCriticalHeightFileNo, posC, hcr);
    rt::Put(WallCriticalHeightFileNo, posU, hcr);
    const double base = MemberDirectionFactor(lower);
    model::sheetfields::NodeBaseLevel(posC) = static_cast<float>(base);
    Model.StoreyTable[0].Level = static_cast<float>(base + 50);
    ASSERT_GT(Model.StoreyTable[storeyAbove].Level - model::LowerBasementLevel(), 0.5)
        << "the upper wall is above the region " << storeyAbove << ' ' << Model.StoreyTable[storeyAbove].Level;

    R a, b;
    rt::Get(VerticalRebarFileNo, lower, a);
    rt::Get(VerticalRebarFileNo, upper, b);
    for (R* r : {&a, &b}) {
        r->Set(R::MainBarDiameter, std::int16_t{14});
        r->Set(R::WebBarCode, std::int16_t{14});
        r->Set(R::MainBarCount, std::int16_t{4});
        r->Set(R::CheckFlags, std::int16_t{0});
        r->Set(R::CommonSourceMember, std::int16_t{0});
    }
    a.Set(R::WebBarCount, std::int16_t{20});
    b.Set(R::WebBarCount, std::int16_t{1});
    // Mesh 1: 12 mm wires 8 cm apart, two per place.
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshSpacing1 = 80;
    mesh.MeshDiameter1 = 12;
    mesh.BarsPerPlace1 = 2;
    b.Set(R::WebBarCode, std::int16_t{10001});
    ASSERT_EQ(Model.ColumnTable[lower].SizeX, 25);
    ASSERT_EQ(Model.ColumnTable[lower].SizeY, 200);
    rt::Put(VerticalRebarFileNo, lower, a);
    rt::Put(VerticalRebarFileNo, upper, b);
    ColumnRun.UpDownCheckOption = 1;
    CheckColumnUpDownBars();
    R r;
    rt::Get(VerticalRebarFileNo, lower, r);
    EXPECT_EQ(r.Get(R::WebBarCount), 27);
    EXPECT_EQ(r.Get(R::MainBarCount), 4);
    rt::Close(WallCriticalHeightFileNo);
}

}  // namespace
}  // namespace virmon::test
