// Drawing never changes the model: building the demo's single footings for
// the 3D view leaves the columns' foot levels, the nodes' levels and the
// footings' sizes as the project holds them.

#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/model_supplement.h"
#include "model/libraries/profile_lists.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/view3d/footing_solids.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;

struct Levels {
    std::vector<float> columnFoot, nodeBase, nodeTop, nodeTopMm;
    std::vector<std::int16_t> sizes;
    bool operator==(const Levels&) const = default;
};

Levels LevelsOfTheModel() {
    const auto& m = model::Model;
    Levels l;
    for (int c = 1; c <= m.ColumnTotal; ++c) l.columnFoot.push_back(m.ColumnTable[c].V23);
    for (int n = 1; n <= m.NodeCount; ++n) {
        l.nodeBase.push_back(m.NodeTable[n].V6);
        l.nodeTop.push_back(model::Supplement.NodeFootingTop[n]);
        l.nodeTopMm.push_back(model::Supplement.NodeFootingTopMm[n]);
    }
    for (int f = 1; f <= 1000 && m.SingleFootingTable[f].V1 != 0; ++f) {
        l.sizes.push_back(m.SingleFootingTable[f].V2);
        l.sizes.push_back(m.SingleFootingTable[f].V3);
    }
    return l;
}

class DemoFootingLevels : public FrameSolidsTest {
protected:
    void TearDown() override { rt::CloseAll(); }
};

TEST_F(DemoFootingLevels, BuildingTheFootingsLeavesTheModelsLevels) {
    for (const std::vector<std::string>& variant : {std::vector<std::string>{}, {"--steel-columns"}}) {
        SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, variant));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        const Levels before = LevelsOfTheModel();
        ASSERT_FALSE(before.sizes.empty());
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSingleFootingList(counter, 0);
        EXPECT_GT(counter, 0);
        EXPECT_TRUE(LevelsOfTheModel() == before) << (variant.empty() ? "plain" : variant[0]);
    }
}

TEST_F(DemoFootingLevels, TheSeatTopIsTheNodesBaseLevelAsTheLayoutRecordsIt) {
    // The demo's first single footing, read through the project readers, set
    // to an underside at -0.5625 m and a depth of 50 cm: its top is
    // -562.5 + 500 = -62.5 mm, to whole millimetres (halves to even) -62 mm,
    // so the seat of its concrete column lies at -0.062 m (not -0.063).
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, {}));
    common::SteelProfiles = common::SteelProfileState{};
    model::ReadProfileLists();
    auto& f = model::Model.SingleFootingTable[1];
    ASSERT_NE(f.V1, 0);
    f.V7 = -0.5625f;
    f.V6 = 50;
    const FootingOutline o = BuildFootingOutline(1, FootingLevels::MeasureOnly);
    ASSERT_NE(o.Column, 0);
    ASSERT_FALSE(model::Model.NodeTable[o.Node].Kind == 0 && model::Model.ColumnTable[o.Column].ProfileNumber > 0);
    EXPECT_FLOAT_EQ(FootingLevelsOf(1, o).NodeBase, -0.062f);
    ScopedGlRecorder rec;
    std::int32_t list = 7;
    BuildSingleFootingList(list, 1);
    const auto blocks = rec.Recorder.Blocks();
    ASSERT_FALSE(blocks.empty());
    for (const auto& v : blocks.front().Vertices) EXPECT_NEAR(v[1], -0.062, 1e-6);
}

}  // namespace
