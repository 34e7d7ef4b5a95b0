// The up-down bar check of a stack of walls within the critical height: a
// lower wall that names no bottom storey stands at its plan position's
// level, so its end zones may be the longer ones of the critical region
// while the wall above has the ordinary ones.

#include <algorithm>
#include <string>

#include "model/geometry/model_fields.h"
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

class UpDownCriticalHeightTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// The demo's wall-like column of the first storey under the column above it,
// both made the same wall, 4ø14 in the end zones and 20ø14 (lower) and 25ø14
// (upper) in the web. The ".HCR" record of their position puts the critical
// height 0.5 m above the base; the upper wall starts at storey 1, above it.
// - Lower wall at its position's level, the base: within the critical
//   height, so its end zones (0.2 L) are longer than those above (0.1 L).
//   Different end zones: the lower wall takes the web steel it lacks,
//   RoundUp(5 x 14² / 127.3 / (2 x 14² / 127.3)) = RoundUp(2.5) = 3 more
//   web bars, 23, and keeps its own end bars.
// - Read at storey 0's level (50 m up) it would have the ordinary end zones
//   and take all four bar fields of the wall above (25 web bars).
TEST_F(UpDownCriticalHeightTest, AWallWithoutItsStoreyStandsAtItsPositionsLevel) {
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
    b.Set(R::WebBarCount, std::int16_t{25});
    rt::Put(VerticalRebarFileNo, lower, a);
    rt::Put(VerticalRebarFileNo, upper, b);
    ColumnRun.UpDownCheckOption = 1;
    CheckColumnUpDownBars();
    R r;
    rt::Get(VerticalRebarFileNo, lower, r);
    EXPECT_EQ(r.Get(R::WebBarCount), 23);
    EXPECT_EQ(r.Get(R::MainBarCount), 4);
    rt::Close(WallCriticalHeightFileNo);
}

}  // namespace
}  // namespace virmon::test
