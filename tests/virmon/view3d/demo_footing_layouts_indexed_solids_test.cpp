// The 3D view's list of every single footing holds the footing layouts'
// index while it builds them: the calls it makes are those made with every
// layout walking the tables, on the demo variants with single footings, as
// they stand and grown over their neighbouring columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engineering/foundation/footing_outline.h"
#include "model/libraries/profile_lists.h"
#include "model/project/foundation_fields.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "tests/virmon/view3d/frame_solids_fixture.h"
#include "virmon/view3d/frame_geometry_services.h"

namespace {

using namespace virmon;
namespace ff = model::foundationfields;

std::string Listed(const RecordingGlCalls& calls) {
    std::string s;
    for (const GlCall& c : calls.Calls) {
        s += c.Name;
        for (std::int64_t i : c.Ints) s += " " + std::to_string(i);
        for (double r : c.Reals) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, " %a", r);
            s += buffer;
        }
        s += "\n";
    }
    return s;
}

class DemoFootingLayoutsIndexedSolids : public FrameSolidsTest {
protected:
    void TearDown() override {
        engineering::FootingOutlinesIndexed = true;
        rt::CloseAll();
    }
    static std::string Footings(bool indexed) {
        engineering::FootingOutlinesIndexed = indexed;
        ScopedGlRecorder rec;
        std::int32_t counter = 0;
        BuildSingleFootingList(counter, 0);
        EXPECT_GT(counter, 0);
        return Listed(rec.Recorder);
    }
};

TEST_F(DemoFootingLayoutsIndexedSolids, TheFootingListIsTheWalkedOne) {
    for (const std::vector<std::string>& variant :
         {std::vector<std::string>{"--foundation-layout", "--variety"}, {"--steel-columns"}, {"--turned-footing"},
          {"--polygon-columns"}}) {
        SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, variant));
        common::SteelProfiles = common::SteelProfileState{};
        model::ReadProfileLists();
        const std::string what = variant.front();
        const std::string walked = Footings(false);
        EXPECT_FALSE(walked.empty()) << what;
        EXPECT_TRUE(walked == Footings(true)) << what;
        for (std::int32_t f = 1; f <= 1000 && ff::FootingColumn(model::Model.SingleFootingTable[f]) != 0; ++f) {
            ff::FootingSizeX(model::Model.SingleFootingTable[f]) = 990;
            ff::FootingSizeY(model::Model.SingleFootingTable[f]) = 990;
        }
        EXPECT_TRUE(Footings(false) == Footings(true)) << what << ", grown";
        rt::CloseAll();
    }
}

}  // namespace
