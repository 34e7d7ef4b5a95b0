// The fill and hatch codes with which the printing program's storey plan
// draws each floor slab, on the demo project's slabs and on one slab turned
// through every kind the plan tells apart; and the polygon column the reader
// appends after the plain columns.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>

#include "../print_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/startup/main_plan.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"

namespace dralip::test {
namespace {

using namespace floorfields;

class MainPlanSlabCodesTest : public PrintFixture {};

TEST_F(MainPlanSlabCodesTest, TheDemoSlabsAreDrawnAsPlainSlabs) {
    ASSERT_GT(model::Model.FloorCount, 0);
    for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) {
        const PlanSlabCodes c = MainPlanSlabCodes(s);
        // The demo's slabs are ordinary solid slabs on the storey level.
        ASSERT_EQ(SlabClass(s), 0) << s;
        ASSERT_EQ(StairCode(s), 0) << s;
        EXPECT_EQ(c.Fill, StartLevel(s) < 0 ? 28 : 1) << s;
        EXPECT_EQ(c.Hatch, RibWidth(s) > 0 && RibSpacing(s) > 0 ? (SlabShape(s) == 1 ? 2 : SlabShape(s) == 2 ? 3 : 6) : 0)
            << s;
    }
}

TEST_F(MainPlanSlabCodesTest, EachSlabKindTakesItsFillAndHatch) {
    struct Case {
        const char* what;
        std::uint8_t cls;
        std::int16_t shape, ribWidth, ribSpacing, stair, startLevel;
        std::int32_t system;
        std::uint8_t catalogueKind;
        std::int32_t fill, hatch;
    };
    const Case cases[] = {
        {"plain slab", 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"slab below the storey level", 0, 0, 0, 0, 0, -20, 0, 0, 28, 0},
        {"ribbed one-way along X", 0, 1, 10, 40, 0, 0, 0, 0, 1, 2},
        {"ribbed one-way along Y", 0, 2, 10, 40, 0, 0, 0, 0, 1, 3},
        {"ribbed two-way", 0, 0, 10, 40, 0, 0, 0, 0, 1, 6},
        {"stair running along a low code", 1, 0, 0, 0, 2, 0, 0, 0, 20, 3},
        {"stair running along a high code", 1, 0, 0, 0, 4, 0, 0, 0, 20, 2},
        {"catalogue system 501..899", 2, 0, 0, 0, 0, 0, 612, 0, 21, 0},
        {"catalogue system 501..899 with a stair code", 2, 0, 0, 0, 3, 0, 899, 0, 22, 0},
        {"catalogue slab", 2, 0, 0, 0, 0, 0, 205, 0, 1, 0},
        {"catalogue slab of type 3", 2, 0, 0, 0, 0, 0, 205, 3, 26, 0},
        {"further class", 4, 0, 0, 0, 0, 0, 0, 0, 27, 0},
    };
    const std::int32_t s = 1;
    for (const Case& c : cases) {
        SlabClass(s) = c.cls;
        SlabShape(s) = c.shape;
        RibWidth(s) = c.ribWidth;
        RibSpacing(s) = c.ribSpacing;
        StairCode(s) = c.stair;
        StartLevel(s) = c.startLevel;
        SlabSystem(s) = c.system;
        model::LoadUse.SlabSystemLibraries[2].Kind = c.catalogueKind;
        const PlanSlabCodes codes = MainPlanSlabCodes(s);
        EXPECT_EQ(codes.Fill, c.fill) << c.what;
        EXPECT_EQ(codes.Hatch, c.hatch) << c.what;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's stair flight through the real readers: a stair slab (class 1,
// run code 2) that the plan fills with the stair blue, hatches across its run
// and draws with its step lines.
class MainPlanStairTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.stairModel = s.stairFlight = true;
        return s;
    }
};

TEST_F(MainPlanStairTest, TheStairFlightIsDrawnWithItsFillHatchAndSteps) {
    std::int32_t stair = 0;
    for (std::int32_t s = 1; s <= model::Model.FloorCount && stair == 0; ++s)
        if (SlabClass(s) == 1) stair = s;
    ASSERT_GT(stair, 0) << "the demo's stair flight";
    ASSERT_EQ(StairCode(stair), 2);
    const PlanSlabCodes c = MainPlanSlabCodes(stair);
    EXPECT_EQ(c.Fill, 20);
    EXPECT_EQ(c.Hatch, 3) << "a run code below 3 hatches with vertical lines";
    gui::Picture picture(900, 600);
    picture.SetScaleMode(gui::vbPixels);
    DrawMainWindowPlan(picture, 1);
    if (const char* keep = std::getenv("ZOV_KEEP_SNAPSHOT")) picture.SavePicture(keep);
    // The stair's fill colour is on the plan.
    const QImage& image = picture.Image();
    int stairBlue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(22, 109, 173)) ++stairBlue;
    EXPECT_GT(stairBlue, 100);
}

// The demo's L-shaped polygon column on the top storey, which the reader
// appends after the plain columns: the plan draws it with the column fill
// over the edge beams along its legs, like the circular column beside it.
class MainPlanPolygonColumnTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 2;
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(MainPlanPolygonColumnTest, TheAppendedPolygonColumnIsDrawnWithItsOutline) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1) << "one polygon column appended";
    const auto& polygon = m.ColumnTable[m.ColumnTotal];
    const auto& circle = m.ColumnTable[m.ColumnCount];
    const int top = model::MemberStorey(polygon.Number, m.ColumnDivisor);
    ASSERT_EQ(model::MemberStorey(circle.Number, m.ColumnDivisor), top);
    gui::Picture picture(900, 600);
    picture.SetScaleMode(gui::vbPixels);
    DrawMainWindowPlan(picture, top);
    if (const char* keep = std::getenv("ZOV_KEEP_SNAPSHOT")) picture.SavePicture(keep);
    const QImage& image = picture.Image();
    // The colour at a point dx, dy cm from a column's node.
    const auto colour = [&](const model::ColumnEntry& c, double dx, double dy) {
        const auto& n = m.NodeTable[model::MemberInStorey(c.Number, m.ColumnDivisor)];
        const double x = common::AxisCrossX(n.XAxisId, n.YAxisId) + dx / 100;
        const double y = common::AxisCrossY(n.XAxisId, n.YAxisId) + dy / 100;
        const PlanPictureState& s = PlanPicture;
        return image.pixelColor(static_cast<int>(std::lround((x + s.PlanOffsetX) * s.PlanScale)),
                                static_cast<int>(std::lround((y + s.PlanOffsetY) * s.PlanScale)));
    };
    const QColor columnFill = colour(circle, 0, 0);
    EXPECT_NE(columnFill, QColor(255, 255, 255));
    // The L runs from -45 to 15 cm along both legs, 30 cm wide.
    EXPECT_EQ(colour(polygon, 0, 0), columnFill);
    EXPECT_EQ(colour(polygon, -38, 0), columnFill) << "the leg along X";
    EXPECT_EQ(colour(polygon, 0, -38), columnFill) << "the leg along Y";
    EXPECT_NE(colour(polygon, -36, -36), columnFill) << "inside the L's corner";
}

}  // namespace
}  // namespace dralip::test
