// The slab reinforcement plan of the demo's slabs, started as the program
// starts: the bars drawn in their stroke colour over the storey, none for a
// catalogue slab, the view window and the project's axes left as they were,
// and the sheet with its plan well within the time of a click.

#include <algorithm>
#include <iostream>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_plan_storey.h"
#include "virmon/slab/slab_sheet.h"
#include "support/processor_time.h"

namespace virmon::test {
namespace {

class SlabPlanDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;
    struct Label {
        std::string text;
        double x = 0, y = 0;
    };
    std::vector<Label> texts;

    static int FindSlab(int spanKind, bool ribbed, int slabKind) {
        const int divisor = model::Model.SlabDivisor;
        for (int i = 1; i <= model::Model.FloorCount; ++i) {
            const model::FloorEntry& e = model::Model.FloorTable[i];
            if (e.Number / divisor == 2 && e.V5 == spanKind && (e.V8 >= 1) == ribbed && e.V25 == slabKind) return i;
        }
        return 0;
    }
    // The plan of slab i on the second result picture, 600 x 400 pixels.
    gui::Picture& Plan(int i) {
        window->EKR[1].Move(0, 0, 600, 400);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(600, 400);
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        ShowSlab(i);
        p.AttachRecorder(nullptr);
        texts.clear();
        for (const auto& r : rec.OfKind(gui::DrawKind::Text))
            texts.push_back({r.text, r.coords[0], r.coords[1]});
        SheetHost.ResultPictureIndex = 0;
        return p;
    }
    static int Count(const gui::Picture& p, gui::Color c) {
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    }
};

TEST_F(SlabPlanDemo, BarsOverTheStoreyAndNothingOfTheViewOrAxesChanged) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int twoWay = FindSlab(0, false, 0);
    ASSERT_GT(twoWay, 0);
    const double scale = SheetHost.PlanScale, ox = SheetHost.PlanOriginX, oy = SheetHost.PlanOriginY;
    const common::AxisState axes = common::Axes;
    const gui::Picture& p = Plan(twoWay);
    // The bar strokes (1 pixel RGB(239, 228, 176) over 3 pixels black) of both directions.
    const int bars = Count(p, gui::RGB(239, 228, 176));
    EXPECT_GT(bars, 400);
    // The plan's own view window: the slab fills the picture within its border.
    EXPECT_GT(SlabPlan.Scale, 0);
    EXPECT_NE(SlabPlan.Scale, scale);
    // The labels of the two directions' straight and bent bars, on the slab.
    const double x0 = (SlabPlan.MinX + SlabPlan.OffsetX) * SlabPlan.Scale;
    int labels = 0;
    for (const Label& l : texts) {
        if (l.text.find('\xD8') == std::string::npos) continue;
        ++labels;
        EXPECT_GT(l.x, x0 + 100) << l.text;
        EXPECT_GT(l.y, 100) << l.text;
    }
    EXPECT_EQ(labels, 4);
    EXPECT_EQ(SheetHost.PlanScale, scale);
    EXPECT_EQ(SheetHost.PlanOriginX, ox);
    EXPECT_EQ(SheetHost.PlanOriginY, oy);
    // The plan's construction lines take no slot of the axis tables: neither
    // the project's axes nor the slots its drawing names.
    auto named = [](int k) { return k <= model::Model.XAxisCount || (k >= 905 && k <= 928) || (k >= 940 && k <= 943) ||
                                    (k >= 981 && k <= 984); };
    for (int k = 0; k <= 1000; ++k) {
        if (!named(k)) continue;
        EXPECT_EQ(common::Axes.XAxisTable[k].Coefficient2, axes.XAxisTable[k].Coefficient2) << k;
        EXPECT_EQ(common::Axes.YAxisTable[k].Coefficient2, axes.YAxisTable[k].Coefficient2) << k;
    }
    // The inner lines lie within the slab's box, the bar line between them.
    EXPECT_LT(SlabPlan.MinX, common::AxisCrossX(model::Model.FloorTable[twoWay].V9, model::Model.FloorTable[twoWay].V11));
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/slab_plan.png");

    // A catalogue slab: its storey, but no bars.
    const int catalogue = FindSlab(1, true, 2);
    ASSERT_GT(catalogue, 0);
    const gui::Picture& q = Plan(catalogue);
    EXPECT_EQ(Count(q, gui::RGB(239, 228, 176)), 0);
    EXPECT_GT(Count(q, gui::QBColor(0)) + Count(q, gui::RGB(195, 195, 195)), 0);
}

TEST_F(SlabPlanDemo, TheSheetWithItsPlanDrawsQuickly) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int twoWay = FindSlab(0, false, 0);
    ASSERT_GT(twoWay, 0);
    MainState.ScreenWidthPx = 1280;
    const double ms = 1000 * testing_support::FastestProcessorSeconds(5, [&] { ShowSlabResults(twoWay, 0); });
    EXPECT_LT(ms, 100 * testing_support::SlowBuildFactor) << ms;
    EXPECT_GT(SlabPlan.Scale, 0);
}


// The storey background's slab codes: the hatch of ribbed slabs and of
// one-way catalogue slabs by their span direction, and the fill codes.
TEST(SlabPlanCodes, HatchAndFillOfASlab) {
    model::Model = model::ProjectModel{};
    model::FloorEntry& e = model::Model.FloorTable[1];
    struct Case {
        const char* what;
        int ribWidth, ribSpacing, direction, kind, span, second, product, offset;
        int hatch, fill;
    } cases[] = {
        {"solid two-way", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {"ribbed in x", 12, 50, 1, 0, 0, 0, 0, 0, 2, 1},
        {"ribbed in y", 12, 50, 2, 0, 0, 0, 0, 0, 3, 1},
        {"waffle", 12, 50, 0, 0, 0, 0, 0, 0, 6, 1},
        {"one-way at 90 degrees", 0, 0, 0, 1, 910, 0, 0, 0, 3, 20},
        {"one-way at 0 degrees", 0, 0, 0, 1, 10, 0, 0, 0, 2, 20},
        {"one-way, code 2", 0, 0, 0, 1, 2, 0, 0, 0, 3, 20},
        {"one-way at 180 degrees", 0, 0, 0, 1, 1810, 0, 0, 0, 2, 20},
        {"second system 650", 0, 0, 0, 2, 0, 650, 300, 0, 0, 21},
        {"second system 650 with a span code", 0, 0, 0, 0, 3, 650, 0, 0, 0, 22},
        {"second system 500", 0, 0, 0, 0, 0, 500, 0, -20, 0, 28},
        {"second system 900", 0, 0, 0, 0, 0, 900, 0, 0, 0, 1},
        {"catalogue system 3", 0, 0, 0, 2, 0, 0, 305, 0, 0, 26},
        {"other catalogue system", 0, 0, 0, 2, 0, 0, 105, 0, 0, 1},
        {"kind 4", 0, 0, 0, 4, 0, 0, 0, 0, 0, 27},
        {"lowered", 0, 0, 0, 0, 0, 0, 0, -20, 0, 28},
    };
    for (const Case& c : cases) {
        e = model::FloorEntry{};
        e.V7 = static_cast<int16_t>(c.ribWidth);
        e.V8 = static_cast<int16_t>(c.ribSpacing);
        e.V5 = static_cast<int16_t>(c.direction);
        e.V25 = static_cast<uint8_t>(c.kind);
        e.V15 = static_cast<int16_t>(c.span);
        e.V13 = static_cast<int16_t>(c.second);
        e.V30 = c.product;
        e.V6 = static_cast<int16_t>(c.offset);
        EXPECT_EQ(SlabPlanHatch(1), c.hatch) << c.what;
        EXPECT_EQ(SlabPlanFillCode(1), c.fill) << c.what;
    }
    model::Model = model::ProjectModel{};
}

// The roof shells of the demo under the slab results plan: the plan's storey
// background hands the slab drawing the corners of each slab (in metres and
// pixels), so the dome's rings lie about the dome's own centre whatever an
// outline builder left in the work polygon before.
class SlabPlanShells : public SlabPlanDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.combinedMembers = true;
        return s;
    }
};

TEST_F(SlabPlanShells, TheDomesRingsLieAboutItsOwnCorners) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // The first slab of the top storey is the dome, over the bay from
    // x = 0 to 5 m and y = 0 to 4 m (spans 5 m by 4 m from the origin).
    const int top = model::Model.StoreyCount;
    int dome = 0;
    for (int i = 1; i <= model::Model.FloorCount && dome == 0; ++i)
        if (model::Model.FloorTable[i].Number == top * model::Model.SlabDivisor + 1) dome = i;
    ASSERT_GT(dome, 0);
    const model::FloorEntry& e = model::Model.FloorTable[dome];
    ASSERT_EQ(e.V5, 3);
    ASSERT_EQ(common::AxisCrossX(e.V9, e.V11), 0.0f);
    ASSERT_EQ(common::AxisCrossY(e.V9, e.V11), 0.0f);
    ASSERT_EQ(common::AxisCrossX(e.V10, e.V12), 5.0f);
    ASSERT_EQ(common::AxisCrossY(e.V10, e.V12), 4.0f);
    // What a column outline (in cm about its node) leaves behind.
    for (int k = 0; k <= 20; ++k) common::WorkPolygon.WorkPolygonX[k] = common::WorkPolygon.WorkPolygonY[k] = 20;

    window->EKR[1].Move(0, 0, 600, 400);
    gui::Picture& p = window->EKR[1].Surface();
    p.Resize(600, 400);
    SheetHost.ResultPictures[1] = &p;
    SheetHost.ResultPictureIndex = 1;
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    ShowSlab(dome);
    p.AttachRecorder(nullptr);
    SheetHost.ResultPictureIndex = 0;

    // By hand: the corners in pixels are the whole pixels of (offset + x) times
    // the plan's scale, X0, X5 and Y0, Y4; the centre is their mean
    // ((X0 + X5 + X5 + X0) / 4, likewise in y) and the ring step R the diagonal
    // from corner 11 to corner 13 over 2 and 8.
    const double sc = SlabPlan.Scale;
    const auto px = [&](double x) { return std::nearbyint((SlabPlan.OffsetX + x) * sc); };
    const auto py = [&](double y) { return std::nearbyint((SlabPlan.OffsetY + y) * sc); };
    // The picture takes the centre to its whole pixel, halves to even.
    const double cx = std::nearbyint((px(0) + px(5)) / 2), cy = std::nearbyint((py(0) + py(4)) / 2);
    const double R = std::hypot(px(5) - px(0), py(4) - py(0)) / 16;
    ASSERT_GT(R, 2);
    for (int i = 1; i <= 8; ++i) {
        int rings = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle)) {
            if (r.colour != gui::RGB(63 - i, 160 - 3 * i, 207 - 4 * i)) continue;
            // The cone beside it (x = 5 to 10 m) has rings of the same colours.
            if (r.coords[0] >= px(5)) continue;
            ++rings;
            EXPECT_EQ(r.coords[0], cx) << "ring " << i;
            EXPECT_EQ(r.coords[1], cy) << "ring " << i;
            EXPECT_NEAR(r.coords[2], i * R, 0.01) << "ring " << i;
        }
        EXPECT_EQ(rings, 1) << "ring " << i;
    }
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/slab_plan_dome.png");
}

class SlabPlanWalls : public SlabPlanDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        s.infillWalls = true;
        return s;
    }
};

// The walls on the plan are those of the main plan's storey, each with its
// load, thickness and depth code.
TEST_F(SlabPlanWalls, TheMainPlansWallsWithTheirLoadLabels) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int wall = 0;
    for (int i = 1; i <= 10001 && model::Model.WallTable[i].V6 != 0; ++i)
        if (model::Model.WallTable[i].V1 == 0) wall = i;
    ASSERT_GT(wall, 0);
    // The second storey's slab over the wall's start.
    const model::WallEntry& w = model::Model.WallTable[wall];
    const double wx = common::AxisCrossX(w.V6, w.V7), wy = common::AxisCrossY(w.V6, w.V7);
    int twoWay = 0;
    for (int i = 1; i <= model::Model.FloorCount && twoWay == 0; ++i) {
        const model::FloorEntry& e = model::Model.FloorTable[i];
        if (e.Number / model::Model.SlabDivisor != 2) continue;
        if (std::fabs(common::AxisCrossX(e.V9, e.V11) - wx) < 0.01 && std::fabs(common::AxisCrossY(e.V9, e.V11) - wy) < 0.01)
            twoWay = i;
    }
    ASSERT_GT(twoWay, 0);
    const std::string label = SlabPlanWallLabel(wall);
    EXPECT_EQ(label, "G=0.72 (t/m)    B/D=20/240");
    const auto labelled = [&] {
        int n = 0;
        for (const Label& l : texts) n += l.text == label;
        return n;
    };
    // The main plan on the slab's storey: no garden wall.
    model::Model.CurrentStorey = 2;
    Plan(twoWay);
    EXPECT_EQ(labelled(), 0);
    // The main plan on the ground: the garden wall is drawn with its label.
    model::Model.CurrentStorey = 0;
    const gui::Picture& p = Plan(twoWay);
    EXPECT_EQ(labelled(), 1);
    EXPECT_EQ(model::Model.CurrentStorey, 0);
    EXPECT_GT(Count(p, gui::RGB(43, 149, 227)), 0);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/slab_plan_walls.png");
    // A depth code above 10000 shows its remainder.
    model::Model.WallTable[wall].V5 = 10280;
    EXPECT_EQ(SlabPlanWallLabel(wall), "G=0.72 (t/m)    B/D=20/280");
}

}  // namespace
}  // namespace virmon::test
