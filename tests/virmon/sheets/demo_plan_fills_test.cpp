// The plan fill of the demo's columns as the storey plan's column pass
// draws them: fill code 12 on the columns of the storey shown (orange, with
// a black three-pixel outline under a light one from 20 pixels a metre, a
// single dark orange outline below), the result left with transparent fill,
// solid lines and black colours.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "tests/virmon/plan/plan_fixture.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {
namespace {

using gui::DrawKind;
using gui::RGB;

class DemoPlanFills : public testing::Test {
protected:
    void SetUp() override {
        plantest::ResetAll();
        plan.SetScaleMode(gui::vbPixels);
        plan.SetBackColor(0);
        plan.Cls();
        SheetHost.PlanPicture = &plan;
        MainState.PlanWidth = SheetHost.DrawAreaWidth = 795;
        MainState.PlanHeight = SheetHost.DrawAreaHeight = 595;
        MainState.ScreenWidthPx = 800;
        MainState.ScreenHeightPx = 600;
        ASSERT_TRUE(testing_support::OpenDemoProject(folder));
        // The start-up's member pass gives each column the storey it starts at.
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PrepareElementRecords();
        plan.AttachRecorder(&rec);
    }
    void TearDown() override {
        plan.AttachRecorder(nullptr);
        rt::CloseAll();
    }
    // The storey-2 columns standing on plain nodes, as pixel centres.
    std::vector<std::pair<double, double>> Centres() const {
        std::vector<std::pair<double, double>> c;
        const model::ProjectModel& m = model::Model;
        for (std::int32_t k = 1; k <= m.ColumnTotal; ++k) {
            if (m.ColumnTable[k].Number / m.ColumnDivisor != 2) continue;
            const model::NodeEntry& n = m.NodeTable[m.ColumnTable[k].Number % m.ColumnDivisor];
            if (n.Kind != 1) continue;
            c.emplace_back((common::AxisCrossX(n.XAxisId, n.YAxisId) + SheetHost.PlanOriginX) * SheetHost.PlanScale,
                           (common::AxisCrossY(n.XAxisId, n.YAxisId) + SheetHost.PlanOriginY) * SheetHost.PlanScale);
        }
        return c;
    }
    testing_support::TempFolder folder;
    gui::Picture plan{800, 600};
    gui::DrawRecorder rec;
};

TEST_F(DemoPlanFills, TheShownStoreysColumnsTakeFillCodeTwelve) {
    struct Case {
        double scale;
        gui::Color outer;   // the first polygon's pen (3 pixels wide with a second outline)
        int outerWidth;
        gui::Color inner;   // the filled polygon's pen, 0 when it is drawn alone
    };
    const Case cases[] = {
        {40, 0, 3, RGB(253, 179, 142)},         // s >= 20: black under a light outline
        {15, RGB(187, 64, 4), 1, 0},            // s < 20: one dark orange outline
    };
    for (const Case& k : cases) {
        rec.Clear();
        plan.Cls();
        SetPlanView(k.scale, 1, 1);
        DrawPlanColumns(2);
        const std::vector<std::pair<double, double>> centres = Centres();
        ASSERT_FALSE(centres.empty());
        for (const auto& [x, y] : centres) {
            if (x < 2 || y < 2 || x > 790 || y > 590) continue;
            EXPECT_EQ(plan.GetPixel(static_cast<int>(x), static_cast<int>(y)), RGB(250, 95, 20))
                << "scale " << k.scale << " at " << x << "," << y;
        }
        // The polygons of the first column, in drawing order.
        std::vector<gui::DrawRecord> polys;
        const auto [x0, y0] = centres.front();
        for (const gui::DrawRecord& r : rec.OfKind(DrawKind::Polygon)) {
            double sx = 0, sy = 0;
            const std::size_t n = r.coords.size() / 2;
            for (std::size_t i = 0; i < n; ++i) sx += r.coords[2 * i], sy += r.coords[2 * i + 1];
            if (std::hypot(sx / n - x0, sy / n - y0) < 3) polys.push_back(r);
        }
        ASSERT_GE(polys.size(), k.inner != 0 ? 2u : 1u) << "scale " << k.scale;
        EXPECT_EQ(polys[0].colour, k.outer) << "scale " << k.scale;
        EXPECT_EQ(polys[0].width, k.outerWidth) << "scale " << k.scale;
        if (k.inner != 0) {
            EXPECT_EQ(polys[1].colour, k.inner);
            EXPECT_EQ(polys[1].width, 1);
        }
        EXPECT_EQ(plan.FillStyle(), gui::vbFSTransparent);
        EXPECT_EQ(plan.ForeColor(), 0);
        EXPECT_EQ(plan.FillColor(), 0);
    }
}

}  // namespace
}  // namespace virmon
