// A single footing whose whole height is not given counts as 20 cm thick
// everywhere the 3D view reads it: the level the node's column stands on,
// the footing's top and the seat under the column agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/geometry/model_fields.h"
#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/view3d/footing_solids.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_extents.h"

namespace {

using namespace virmon;

class FootingUnsetHeight : public FrameSolidsTest {
protected:
    void TearDown() override { rt::CloseAll(); }
};

// The demo's first single footing, read through the project readers, on an
// underside at -2.0 m with no height: 20 cm thick, its top -2.0 + 0.2 =
// -1.8 m. The node's foundation level, the column's foot, the footing's top
// and the seat of its concrete column all lie at -1.8.
TEST_F(FootingUnsetHeight, AFootingWithoutAHeightIsTwentyCentimetresThickForEveryReader) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {}));
    common::SteelProfiles = common::SteelProfileState{};
    model::ReadProfileLists();
    auto& f = model::Model.SingleFootingTable[1];
    ASSERT_NE(f.V1, 0);
    f.V6 = 0;
    f.V7 = -2.0f;
    const FootingOutline o = BuildFootingOutline(1, FootingLevels::MeasureOnly);
    ASSERT_NE(o.Column, 0);
    ASSERT_FALSE(model::Model.NodeTable[o.Node].Kind == 0 && model::Model.ColumnTable[o.Column].ProfileNumber > 0);

    RefreshViewMemberTables();
    FindNodeFoundations();
    EXPECT_EQ(NodeFoundations.NodeFoundationCode[o.Node], 2001);
    EXPECT_NEAR(NodeFoundations.NodeFoundationLevel[o.Node], -1.8, 1e-6);
    EXPECT_NEAR(NodeFoundations.NodeBaseLevel[o.Node], -1.8, 1e-6);
    EXPECT_NEAR(NodeFoundations.ColumnBaseLevel[static_cast<std::size_t>(o.Column)], -1.8, 1e-6);

    ScopedGlRecorder rec;
    std::int32_t list = 7;
    BuildSingleFootingList(list, 1);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_GE(blocks.size(), 2u);
    // The seat: flat at the node's base level.
    for (const auto& v : blocks.front().Vertices) EXPECT_NEAR(v[1], -1.8, 1e-6);
    // The footing: from its underside up to its top, where it meets the
    // seat; the seat's outline is drawn a millimetre above the seat.
    double low = 1e9, high = -1e9;
    int atTop = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (const auto& v : blocks[b].Vertices) {
            low = std::min<double>(low, v[1]), high = std::max<double>(high, v[1]);
            if (b > 0 && std::abs(v[1] + 1.8) < 1e-6) ++atTop;
        }
    EXPECT_NEAR(low, -2.0, 1e-6);
    EXPECT_NEAR(high, -1.8 + 0.001, 1e-6);
    EXPECT_GT(atTop, 0);
}

// The sheets and plans lay the footing out recording its levels in the
// model; the 3D view only measures. Both take an unset height as 20 cm, so
// the demo's first footing with no height gives the same levels either way.
// Underside -2.0: top -2.0 + 0.2 = -1.8. Underside -0.5625: top
// -0.5625 + 0.2 = -0.3625, to whole millimetres -562.5 + 200 = -362.5,
// halves to even -362, so the node's base -0.362.
TEST_F(FootingUnsetHeight, TheRecordedLevelsOfAFootingWithoutAHeightAreTheViewsLevels) {
    struct Case {
        float bottom;
        double top, topMm;
    };
    for (const Case c : {Case{-2.0f, -1.8, -1.8}, Case{-0.5625f, -0.3625, -0.362}}) {
        SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {}));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        auto& f = model::Model.SingleFootingTable[1];
        ASSERT_NE(f.V1, 0);
        f.V6 = 0;
        f.V7 = c.bottom;

        RefreshViewMemberTables();
        FindNodeFoundations();
        const FootingOutline measured = BuildFootingOutline(1, FootingLevels::MeasureOnly);
        ASSERT_NE(measured.Column, 0);
        ASSERT_FALSE(model::Model.NodeTable[measured.Node].Kind == 0 &&
                     model::Model.ColumnTable[measured.Column].ProfileNumber > 0);
        const std::int32_t node = measured.Node, column = measured.Column;
        EXPECT_NEAR(NodeFoundations.NodeFoundationLevel[node], c.top, 1e-6) << c.bottom;
        EXPECT_NEAR(NodeFoundations.NodeBaseLevel[node], c.topMm, 1e-6) << c.bottom;

        const FootingLevelValues v = FootingLevelsOf(1, measured);
        EXPECT_NEAR(v.NodeTop, c.top, 1e-6) << c.bottom;
        EXPECT_NEAR(v.NodeTopMm, c.topMm, 1e-6) << c.bottom;

        const FootingOutline recorded = BuildFootingOutline(1);
        ASSERT_EQ(recorded.Node, node);
        EXPECT_NEAR(model::sheetfields::NodeFootingTop(node), c.top, 1e-6) << c.bottom;
        EXPECT_NEAR(model::sheetfields::NodeFootingTopMm(node), c.topMm, 1e-6) << c.bottom;
        EXPECT_NEAR(model::sheetfields::ColumnBaseLevel(column), c.top, 1e-6) << c.bottom;
        EXPECT_NEAR(model::sheetfields::NodeBaseLevel(node), c.topMm, 1e-6) << c.bottom;
        rt::CloseAll();
    }
}

}  // namespace
