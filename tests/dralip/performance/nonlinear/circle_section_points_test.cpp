// The outline and bars of the demo's circular column as the printer's hinge
// sections and the viewer's section routines place them: one geometry, the
// viewer adding its repeat of the first bar after the last.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/plan/section_workspace.h"
#include "engineering/design/member_section_state.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/circle_section.h"

namespace {

using VR = model::VerticalRebarRecord;

struct Point {
    double X = 0, Y = 0;
};

std::vector<Point> Outline() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    std::vector<Point> p;
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) p.push_back({w.WorkPolygonX[k], w.WorkPolygonY[k]});
    return p;
}

TEST(CircleSectionPointsDemo, ViewerAndPrinterPlaceTheSameOutlineAndBars) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-columns"}));
    model::ResultFiles = model::ResultFileState{};
    ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
    model::OpenDesignFiles(model::Paths.ProjectBasePath);
    std::int32_t circle = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal && circle == 0; ++c)
        if (model::Model.ColumnTable[c].Number != 0 && virmon::ColumnSectionKindOf(c) == 2) circle = c;
    ASSERT_GT(circle, 0);
    VR r;
    rt::Get(model::VerticalRebarFileNo, circle, r);
    const double D = model::Model.ColumnTable[circle].SizeX, cover = model::Options.Value[12][1];
    ASSERT_GT(D, 0);
    ASSERT_GT(cover, 0);
    const std::int32_t n = std::max<std::int32_t>(r.Get(VR::MainBarCount), 4);

    common::WorkPolygon = common::WorkPolygonState{};
    virmon::CircleSectionPoints(circle, r);
    const std::vector<Point> viewerOutline = Outline();
    const engineering::MemberSectionState& v = engineering::MemberSection;

    common::WorkPolygon = common::WorkPolygonState{};
    model::WorkBuffers.Rebar[0] = r;
    engineering::LoadHingeSectionInputs();
    dralip::nonlinear::CircleSectionPoints(circle);
    const std::vector<Point> printerOutline = Outline();
    const dralip::SectionWorkspaceState& p = dralip::SectionWorkspace;

    // 30 segments of radius D/2, the 31st point closing on the first (D/2, 0).
    ASSERT_EQ(viewerOutline.size(), 31u);
    ASSERT_EQ(printerOutline.size(), 31u);
    EXPECT_NEAR(viewerOutline[0].X, D / 2, 1e-5);
    EXPECT_NEAR(viewerOutline[30].X, D / 2, 1e-5);
    for (std::size_t k = 0; k < 31; ++k) {
        EXPECT_EQ(viewerOutline[k].X, printerOutline[k].X) << k;
        EXPECT_EQ(viewerOutline[k].Y, printerOutline[k].Y) << k;
    }
    // The record's bars (at least 4) on the radius D/2 less the cover; the
    // first on the +x axis, bar k + 1 at k·360/n degrees.
    ASSERT_EQ(v.SectionBarCount, n);
    ASSERT_EQ(p.SectionBarCount, n);
    const double rb = D / 2 - cover, pi = 4 * std::atan(1.0);
    EXPECT_NEAR(v.SectionBars[1].X, rb, 1e-5);
    EXPECT_NEAR(v.SectionBars[1].Y, 0, 1e-5);
    for (std::int32_t k = 1; k <= n; ++k) {
        EXPECT_EQ(v.SectionBars[k].X, static_cast<float>(p.SectionBarX[k])) << k;
        EXPECT_EQ(v.SectionBars[k].Y, static_cast<float>(p.SectionBarY[k])) << k;
        EXPECT_EQ(v.SectionBars[k].Diameter, static_cast<float>(p.SectionBarDiameter[k])) << k;
        EXPECT_EQ(v.SectionBars[k].Diameter, r.Get(VR::MainBarDiameter)) << k;
        EXPECT_NEAR(std::hypot(v.SectionBars[k].X, v.SectionBars[k].Y), rb, 1e-4) << k;
        EXPECT_NEAR(v.SectionBars[k].Y, rb * std::sin((k - 1) * 2 * pi / n), 1e-4) << k;
    }
    // The viewer's entry n + 1 repeats the first bar.
    EXPECT_NEAR(v.SectionBars[n + 1].X, rb, 1e-5);
    EXPECT_NEAR(v.SectionBars[n + 1].Y, 0, 1e-5);
    EXPECT_EQ(v.SectionBars[n + 1].Diameter, r.Get(VR::MainBarDiameter));
    rt::Files.CloseAll();
    model::Options = model::OptionsState{};
    model::ResetProjectModel();
}

}  // namespace
