// The demo project's single footings laid out at their columns as the
// project text gives them: the carried column and its foot level, the
// column's own extents, and the footing rectangle by its alignment codes
// (centred, flush with the column's +x / +y side, or with its -x / -y side)
// for rectangular, circular and steel columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/model_supplement.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/sheets/footing_rectangle.h"

namespace virmon {
namespace {

using model::Model;

class DemoFootingOutline : public testing::Test {
protected:
    void TearDown() override { rt::CloseAll(); }

    struct Row {
        std::int32_t footing, column, node;
    };
    // The footings in use, with the column entry and node each carries.
    static std::vector<Row> Footings() {
        std::vector<Row> rows;
        for (std::int32_t f = 1; f <= 1000 && Model.SingleFootingTable[f].V1 != 0; ++f) {
            const std::int32_t code = Model.SingleFootingTable[f].V1;
            for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c)
                if (Model.ColumnTable[c].Number == code) {
                    rows.push_back({f, c, code % Model.ColumnDivisor});
                    break;
                }
        }
        return rows;
    }

    testing_support::TempFolder folder;
};

TEST_F(DemoFootingOutline, EachFootingCarriesItsColumnAtTheFootingTop) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--foundation-layout", "--variety"}));
    const std::vector<Row> rows = Footings();
    ASSERT_GE(rows.size(), 4u);
    bool circle = false;
    for (const Row& r : rows) {
        const model::SingleFootingEntry& f = Model.SingleFootingTable[r.footing];
        const FootingOutline o = BuildFootingOutline(r.footing);
        ASSERT_EQ(o.Column, r.column) << "footing " << r.footing;
        EXPECT_EQ(o.Node, r.node);
        // Top = underside + height; the same to whole millimetres, into the node.
        const float top = static_cast<float>(f.V7 + f.V6 / 100.0);
        EXPECT_FLOAT_EQ(model::Supplement.NodeFootingTop[r.node], top);
        EXPECT_FLOAT_EQ(Model.ColumnTable[r.column].V23, top);
        EXPECT_FLOAT_EQ(Model.NodeTable[r.node].V6, model::Supplement.NodeFootingTopMm[r.node]);
        // The demo's columns stand centred on their nodes with the footings
        // square to the plan: the extents are the column's half sizes (a
        // circle's diameter both ways).
        const bool round = Model.NodeTable[r.node].Kind == 2;
        circle = circle || round;
        const double w = Model.ColumnTable[r.column].SizeX, d = round ? w : Model.ColumnTable[r.column].SizeY;
        EXPECT_DOUBLE_EQ(o.ExtentNegX, w / 2) << "footing " << r.footing;
        EXPECT_DOUBLE_EQ(o.ExtentPosX, w / 2);
        EXPECT_DOUBLE_EQ(o.ExtentNegY, d / 2);
        EXPECT_DOUBLE_EQ(o.ExtentPosY, d / 2);
        const std::int32_t a1 = Model.NodeTable[r.node].XAxisId, a2 = Model.NodeTable[r.node].YAxisId;
        EXPECT_NEAR(o.RefX, common::AxisCrossX(a1, a2), 1e-6);
        EXPECT_NEAR(o.RefY, common::AxisCrossY(a1, a2), 1e-6);
        EXPECT_DOUBLE_EQ(o.C, 1);
    }
    EXPECT_TRUE(circle) << "the demo's circular column stands on a single footing";
}

TEST_F(DemoFootingOutline, TheAlignmentCodesPlaceTheFootingAgainstTheColumn) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--foundation-layout"}));
    int seen[3] = {};
    for (const Row& r : Footings()) {
        const model::SingleFootingEntry& f = Model.SingleFootingTable[r.footing];
        double B = f.V2, D = f.V3;
        const FootingPlacement p = AlignedFootingRectangle(r.footing, r.column, r.node, f.V4, f.V5, B, D);
        const double w = Model.ColumnTable[r.column].SizeX, d = Model.ColumnTable[r.column].SizeY;
        // Towards -x and +x: centred B/2 and B/2; flush with the +x face
        // (code 1) B - w/2 and w/2; flush with the -x face w/2 and B - w/2.
        auto expect = [](int code, double size, double half, double neg, double pos, const char* dir) {
            const double n = code == 0 ? size / 2 : code == 1 ? size - half : half;
            EXPECT_DOUBLE_EQ(neg, n) << dir << " code " << code;
            EXPECT_DOUBLE_EQ(pos, size - n) << dir << " code " << code;
        };
        expect(f.V4, B, w / 2, p.ExtentNegX, p.ExtentPosX, "x");
        expect(f.V5, D, d / 2, p.ExtentNegY, p.ExtentPosY, "y");
        ++seen[f.V4 == 0 ? 0 : f.V4 == 1 ? 1 : 2];
        // The outline on the plan, clockwise from the -x, -y corner, closed.
        const common::WorkPolygonState& wp = common::WorkPolygon;
        ASSERT_EQ(wp.WorkPolygonCount, 5);
        EXPECT_NEAR(wp.WorkPolygonX[1], p.RefX - p.ExtentNegX / 100, 1e-5);
        EXPECT_NEAR(wp.WorkPolygonY[1], p.RefY - p.ExtentNegY / 100, 1e-5);
        EXPECT_NEAR(wp.WorkPolygonX[3], p.RefX + p.ExtentPosX / 100, 1e-5);
        EXPECT_NEAR(wp.WorkPolygonY[3], p.RefY + p.ExtentPosY / 100, 1e-5);
        EXPECT_EQ(wp.WorkPolygonX[5], wp.WorkPolygonX[1]);
    }
    EXPECT_GT(seen[0], 0) << "a centred footing";
    EXPECT_GT(seen[1], 0) << "a footing flush with its column's +x face";
    EXPECT_GT(seen[2], 0) << "a footing flush with its column's -x face";
}

TEST_F(DemoFootingOutline, ASteelColumnStandsThirtyCentimetresAboveItsFooting) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--steel-columns"}));
    int steel = 0;
    for (const Row& r : Footings()) {
        if (Model.NodeTable[r.node].Kind != 0 || Model.ColumnTable[r.column].ProfileNumber <= 0) continue;
        ++steel;
        const model::SingleFootingEntry& f = Model.SingleFootingTable[r.footing];
        BuildFootingOutline(r.footing);
        const double top = f.V7 + f.V6 / 100.0;
        const float foot = top < -0.3 ? 0.0f : static_cast<float>(f.V7 + 0.3 + f.V6 / 100.0);
        EXPECT_FLOAT_EQ(model::Supplement.NodeFootingTop[r.node], foot) << "footing " << r.footing;
        EXPECT_FLOAT_EQ(model::Supplement.NodeFootingTopMm[r.node], foot);
        EXPECT_FLOAT_EQ(Model.ColumnTable[r.column].V23, foot);
    }
    EXPECT_GT(steel, 0) << "the demo's steel columns stand on single footings";
}

}  // namespace
}  // namespace virmon
