// The demo's steel-deck slab on axes turned by 20 degrees: the 3D view's deck
// strips run the way the storey plan draws the slab's ribs, both along the
// slab's sides 3 and 4, as the project and the deck plate list read back
// from the demo's files give them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/libraries/profile_lists.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/plan/plan_fixture.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "tools/demo/demo_turned_deck.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/slab_geometry.h"

namespace {

using namespace virmon;

constexpr double Scale = 40;  // plan pixels a metre

class DemoDeckRibs : public FrameSolidsTest {
protected:
    void SetUp() override {
        FrameSolidsTest::SetUp();
        plantest::ResetAll();
        plan.SetScaleMode(gui::vbPixels);
        plan.Cls();
        SheetHost.PlanPicture = &plan;
        MainState.PlanWidth = SheetHost.DrawAreaWidth = 1195;
        MainState.PlanHeight = SheetHost.DrawAreaHeight = 895;
        SheetHost.SlabGeometryValue = SlabSpanForRibs;
        SheetHost.SlabGeometry = SlabGeometryForSheets;
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--turned-deck"}));
        model::DeckPlates = model::DeckPlateList{};
        model::ReadProfileLists();
        model::OpenSlabAndLoadFiles(model::Paths.ProjectBasePath);
        for (int s = 0; s <= 99; ++s) ViewMembers.StoreyLevels[s] = model::Model.StoreyTable[s].Level;
        for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s)
            if (model::Model.FloorTable[s].V25 == 10) slab = s;
        ASSERT_GE(slab, 1);
    }
    void TearDown() override {
        plan.AttachRecorder(nullptr);
        rt::CloseAll();
    }
    testing_support::TempFolder folder;
    gui::Picture plan{1200, 900};
    gui::DrawRecorder rec;
    std::int32_t slab = 0;
};

TEST_F(DemoDeckRibs, TheDeckStripsRunAsThePlansRibs) {
    ASSERT_EQ(model::DeckPlates.DeckPlateTable[1].Value38, 50);  // the list's depth, mm
    // By hand: sides 3 and 4 run along (cos 20, sin 20). The slab spans (1)
    // from the middle of its side 1 to that of side 2, along them: read
    // clockwise 160 degrees, -20 in -90..90, ribs along (cos 20, sin 20).
    const double t = demo::TurnedDeckAngle / 57.2957795130823, ux = std::cos(t), uy = std::sin(t);
    const auto across = [&](double dx, double dy) { return (dx * uy - dy * ux) / std::hypot(dx, dy); };

    Scene.View3DOptions = OptFloorDrawing;
    {
        ScopedGlRecorder gl;
        std::int32_t list = 1;
        BuildSlabList(list, slab);
        std::size_t strips = 0;
        for (const auto& b : gl.Recorder.Blocks()) {
            if (b.Mode != glc::Quads || b.Vertices.size() != 4) continue;
            const double dx = b.Vertices[1][0] - b.Vertices[0][0], dy = b.Vertices[1][2] - b.Vertices[0][2];
            if (std::hypot(dx, dy) < 1) continue;
            ++strips;
            EXPECT_NEAR(across(dx, dy), 0, 1e-4) << dx << " " << dy;
        }
        // 2.6 m across the ribs, 0.4 m a repetition of four strips.
        EXPECT_GE(strips, 20u);
    }

    SetPlanView(Scale, 2, 2);
    plan.AttachRecorder(&rec);
    DrawPlanSlabs(model::Model.StoreyCount);
    // The plan's ribs: thin quadrilaterals inside the slab, 12 cm (4.8
    // pixels) wide; their long sides run along the ribs.
    const double cx = 2.5, cy = 2;  // the middle of the bay, m
    std::size_t ribs = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
        if (r.coords.size() < 8) continue;
        std::array<std::array<double, 2>, 4> q;
        double mx = 0, my = 0;
        for (int k = 0; k < 4; ++k) {
            q[k] = {r.coords[2 * k] / Scale - 2, r.coords[2 * k + 1] / Scale - 2};
            mx += q[k][0] / 4, my += q[k][1] / 4;
        }
        const double du = (mx - cx) * ux + (my - cy) * uy, dv = -(mx - cx) * uy + (my - cy) * ux;
        if (std::fabs(du) > demo::TurnedDeckLengthX / 2 || std::fabs(dv) > demo::TurnedDeckLengthY / 2) continue;
        int longest = 0;
        double lengths[4], shortest = 1e9;
        for (int k = 0; k < 4; ++k) {
            lengths[k] = std::hypot(q[(k + 1) % 4][0] - q[k][0], q[(k + 1) % 4][1] - q[k][1]);
            if (lengths[k] > lengths[longest]) longest = k;
            shortest = std::min(shortest, lengths[k]);
        }
        if (shortest > 0.2 || lengths[longest] < 1) continue;
        ++ribs;
        const auto& a = q[longest];
        const auto& b = q[(longest + 1) % 4];
        EXPECT_NEAR(across(b[0] - a[0], b[1] - a[1]), 0, 0.02);
    }
    EXPECT_GE(ribs, 5u);
}

}  // namespace
