// The demo's upper-storey wall on the storey plan: drawn on the plan of the
// storey its first value names and on no other, as wide as its fourth value
// with its faces placed by its ninth (mm). Its line load (third value) and
// material (eleventh) give no width. The same demo's wall panels: a panel's
// ".SWL" record names the storey its foot stands on, one below its beam's;
// the wall's top panel is listed on that storey's plan too.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_records.h"
#include "model/project/working_folder.h"

namespace virmon {
namespace {

class DemoStoreyWallPlan : public plantest::PlanTest {
protected:
    void TearDown() override {
        ForgetPlanRecords();
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
};

TEST_F(DemoStoreyWallPlan, OnItsOwnStoreyWithItsThicknessAndOffset) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--storey-wall"}));
    plan.AttachRecorder(&rec);
    // 100 pixels a metre: by hand the face on one side lies Floor(100 x 40 /
    // 1000) - 1 = 3 pixels from the axis, the other Floor((15 - 4) x 100 /
    // 100) - 1 = 10 pixels: 13 pixels across.
    plantest::SetView(100, 0.5, 1);
    DrawPlanWalls(1);
    EXPECT_EQ(rec.Count(gui::DrawKind::Polygon), 0u);
    DrawPlanWalls(demo::StoreyWallStorey);
    const auto polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_FALSE(polygons.empty());
    double minY = 1e9, maxY = -1e9;
    for (std::size_t k = 1; k < polygons.front().coords.size(); k += 2) {
        minY = std::min(minY, polygons.front().coords[k]);
        maxY = std::max(maxY, polygons.front().coords[k]);
    }
    EXPECT_EQ(maxY - minY, 13);
    const double axis = 100;  // the front line, y = 0, one metre in
    EXPECT_TRUE((axis - minY == 3 && maxY - axis == 10) || (axis - minY == 10 && maxY - axis == 3))
        << minY << " " << maxY;
}

TEST_F(DemoStoreyWallPlan, APanelsRecordNamesTheStoreyItStandsOn) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    const std::string swl = model::Paths.ProjectBasePath + ".SWL";
    rt::Open(model::PanelFileNo, swl, rt::OpenMode::Random, model::VerticalMemberRecordLength);
    const long panels = static_cast<long>(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength);
    ASSERT_GE(panels, 2);
    int upper = 0;
    for (long p = 1; p <= panels; ++p) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, p, r);
        const int beam = r.Get(model::VerticalMemberRecord::PanelLink);
        ASSERT_TRUE(model::Model.BeamTable.InRange(beam)) << p;
        const int storey = static_cast<int>(model::Model.BeamTable[beam].Number / model::Model.BeamDivisor);
        // The record holds the storey it stands on, one below the beam's.
        EXPECT_EQ(r.Get(model::VerticalMemberRecord::BottomStorey), storey - 1) << p;
        EXPECT_EQ(PanelRecordStorey(static_cast<std::int32_t>(p)), storey - 1) << p;
        if (storey >= 2) ++upper;
    }
    EXPECT_GE(upper, 1);
}

TEST_F(DemoStoreyWallPlan, AWallsTopPanelIsListedOnThePlanOfTheStoreyItStandsOn) {
    // The demo's wall panels, one storey high: the top panel of storey S (no
    // panel above: wall state 0) has the record storey S - 1 and is listed
    // on plan S - 1 as well as on its own; a panel with one above it is
    // listed on its own storey only, as is the top panel whose beam is kept
    // to its own storey. Its depth does not span level S - 1 (the level
    // test alone does not list it there).
    ASSERT_TRUE(testing_support::OpenDemoProject(folder));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    ForgetPlanRecords();
    model::ProjectModel& m = model::Model;
    std::int32_t top = 0, lower = 0;
    for (std::int32_t i = 1; i <= m.BeamCount; ++i) {
        if (m.BeamTable[i].V15 == 0) continue;
        const std::int32_t r = PlanBeamRecord(i).PanelRecord;
        if (r < 1) continue;
        const std::int32_t storey = m.BeamTable[i].Number / m.BeamDivisor;
        if (storey < 2) continue;
        if (PanelRecordState(r) == 0 && top == 0) top = i;
        if (PanelRecordState(r) > 0 && lower == 0) lower = i;
    }
    ASSERT_GT(top, 0);
    ASSERT_GT(lower, 0);
    auto listedOn = [](std::int32_t beam, std::int32_t storey) {
        BuildBeamList(storey);
        for (int k = 1; k <= PlanBeamList.Count; ++k)
            if (PlanBeamList.Beam[k] == beam) return true;
        return false;
    };
    const std::int32_t s = m.BeamTable[top].Number / m.BeamDivisor;
    ASSERT_EQ(m.BeamTable[top].V26, 0);
    EXPECT_TRUE(listedOn(top, s));
    EXPECT_TRUE(listedOn(top, s - 1));
    if (s + 1 <= m.StoreyCount) {
        EXPECT_FALSE(listedOn(top, s + 1));
    }
    if (s - 2 >= 0) {
        EXPECT_FALSE(listedOn(top, s - 2));
    }
    const std::int32_t t = m.BeamTable[lower].Number / m.BeamDivisor;
    EXPECT_TRUE(listedOn(lower, t));
    EXPECT_FALSE(listedOn(lower, t - 1));
    m.BeamTable[top].V26 = 1;
    EXPECT_FALSE(listedOn(top, s - 1));
}

}  // namespace
}  // namespace virmon
