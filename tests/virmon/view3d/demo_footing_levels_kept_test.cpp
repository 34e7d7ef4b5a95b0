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

}  // namespace
