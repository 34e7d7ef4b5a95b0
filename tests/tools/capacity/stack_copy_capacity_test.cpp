// The capacity update after a stack copy on the demo's wall-like column at
// the foot of its stack (BuildingSpec::columnVariety): under TBDY2018 its
// base capacities are stored again in its ".SMX" record, under TDY2007 the
// record is left as it was.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/rebar_edit/stack_copy_services.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class StackCopyCapacityTest : public StartupFixture, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.columnVariety = true;
        spec.seismicCode = GetParam();
        return spec;
    }
};

TEST_P(StackCopyCapacityTest, TheWallLikeBaseColumnKeepsItsCapacitiesUnderTheCodesThatCheckThem) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The wall-like column of the demo: the first one with a wall mark and no column below.
    std::int32_t wall = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal && wall == 0; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(VM::WallDirection) != 0 && r.Get(VM::MemberBelow) == 0) wall = c;
    }
    ASSERT_GT(wall, 0);
    VR before;
    rt::Get(model::VerticalRebarFileNo, wall, before);
    before.Set(VR::WallCapacityX, 0.0f);
    before.Set(VR::WallCapacityY, 0.0f);
    rt::Put(model::VerticalRebarFileNo, wall, before);
    StackCopyCalls.clear();
    StackCopyCapacityUpdate(wall);
    EXPECT_EQ(StackCopyCalls, (std::vector<std::string>{"CapacityUpdate " + std::to_string(wall)}));
    VR after;
    rt::Get(model::VerticalRebarFileNo, wall, after);
    if (GetParam() == 6) {
        EXPECT_GT(after.Get(VR::WallCapacityX), 0.0f);
        EXPECT_GT(after.Get(VR::WallCapacityY), 0.0f);
    } else {
        EXPECT_TRUE(after == before);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, StackCopyCapacityTest, ::testing::Values(5, 6),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 6 ? "TBDY2018" : "TDY2007"; });

}  // namespace
}  // namespace virmon::test
