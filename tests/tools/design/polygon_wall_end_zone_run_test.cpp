// The demo's polygon wall standing within its critical wall height: the
// design run lays its bars on the same section geometry as the column
// editor builds for it, end zones by the factors within the critical height
// (options 13.8 and 13.9), not those above it (13.10 and 13.11).

#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/rebar_edit/column_editor_state.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon::test {
namespace {

using model::Model;

class PolygonWallEndZoneRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        spec.optionValues = "13.8=2.5 13.9=0.25 13.10=1.5 13.11=0.15";
        return spec;
    }
};

struct ZoneLine {
    int side;
    float x1, y1, x2, y2;
};

std::vector<ZoneLine> ZoneLines() {
    std::vector<ZoneLine> out;
    const auto& S = SectionGeometry.SectionSides;
    for (int j = 1; j <= 100; ++j)
        if (S[j].SideNumber > 100) out.push_back({S[j].SideNumber, S[j].FirstX, S[j].FirstY, S[j].SecondX, S[j].SecondY});
    return out;
}

TEST_F(PolygonWallEndZoneRunTest, DesignAndEditorGiveTheWallTheEndZonesWithinItsCriticalHeight) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t wall = Model.ColumnTotal;
    const std::int32_t position = Model.ColumnTable[wall].Number % Model.ColumnDivisor;
    // The wall's plan position gets a critical height above the whole
    // building: every storey of it lies within.
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    model::WallCriticalHeightRecord h;
    h.Set(model::WallCriticalHeightRecord::CriticalHeight, 100000.0f);
    rt::Put(model::WallCriticalHeightFileNo, position, h);

    // The options: 2.5 and 0.25 within the critical height, 1.5 and 0.15
    // above it.
    ASSERT_DOUBLE_EQ(model::Options.Value[13][8], 2.5);
    ASSERT_DOUBLE_EQ(model::Options.Value[13][9], 0.25);
    ASSERT_DOUBLE_EQ(model::Options.Value[13][10], 1.5);

    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    // The wall is the run's last polygon section: the geometry it left.
    EXPECT_FLOAT_EQ(SectionGeometry.ThicknessFactor, 2.5f);
    EXPECT_FLOAT_EQ(SectionGeometry.LengthFactor, 0.25f);
    const std::vector<ZoneLine> design = ZoneLines();
    ASSERT_FALSE(design.empty());
    // The zone at the end of the 200 cm leg (25 thick, bars 3 cm in from
    // its end at y = -184.5): 2.5·25 = 62.5, above 0.25 of the leg (about
    // 49) and below 0.4 of it, rounds to the even 62: the zone reaches
    // y = -184.5 + 62 = -122.5 (above the critical height 1.5·25 = 37.5
    // would give 38 and -146.5).
    bool reached = false;
    for (const ZoneLine& z : design) reached = reached || z.y1 == -122.5f || z.y2 == -122.5f;
    EXPECT_TRUE(reached);

    // The editor's geometry of the same member.
    model::VerticalMemberRecord col;
    rt::Get(model::ColumnFileNo, wall, col);
    model::WorkBuffers.Vertical[0] = col;
    LoadColumnEditorOptions(ColumnEditor.Options);
    ColumnEditor.Options.ColumnCover = static_cast<float>(MemberBars.Options.BarCover);
    common::LoadElementPolygon(Model.PolygonColumnTable[wall - Model.ColumnCount].OutlineTag);
    ColumnSectionGeometry(wall);
    EXPECT_FLOAT_EQ(SectionGeometry.ThicknessFactor, 2.5f);
    const std::vector<ZoneLine> editor = ZoneLines();
    ASSERT_EQ(editor.size(), design.size());
    for (std::size_t k = 0; k < editor.size(); ++k) {
        EXPECT_EQ(editor[k].side, design[k].side);
        EXPECT_FLOAT_EQ(editor[k].x1, design[k].x1) << k;
        EXPECT_FLOAT_EQ(editor[k].y1, design[k].y1) << k;
        EXPECT_FLOAT_EQ(editor[k].x2, design[k].x2) << k;
        EXPECT_FLOAT_EQ(editor[k].y2, design[k].y2) << k;
    }
}

}  // namespace
}  // namespace virmon::test
