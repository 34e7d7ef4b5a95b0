// Which value of a foundation entry marks it in use: the value whose 0 ends
// its table (a continuous footing's own axis, the fifth value; a single
// footing's column, the first; a tie beam's axis, the third), never the
// continuous footing's first value, its one-sided flag, which is 0 for the
// ordinary centred footing. The demo's centred footing with a blank name
// stays in the project through the text file.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/project_text_fields.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using model::Model;
using model::project_text::InUse;

TEST(FoundationKeysTest, TheKeyValueAloneMarksAnEntryInUse) {
    struct Case {
        std::int16_t oneSided, axis;
        bool inUse;
    } cases[] = {{0, 2001, true}, {1, 2001, true}, {2, 1002, true}, {1, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        model::ContinuousFootingEntry e;
        e.V1 = c.oneSided;
        e.V5 = c.axis;
        EXPECT_EQ(InUse(e), c.inUse) << c.oneSided << "," << c.axis;
    }
    model::SingleFootingEntry f;
    f.V2 = f.V3 = 150;
    EXPECT_FALSE(InUse(f));
    f.V1 = 101;
    EXPECT_TRUE(InUse(f));
    model::TieBeamEntry t;
    t.V1 = 30;
    EXPECT_FALSE(InUse(t));
    t.V3 = 1002;
    EXPECT_TRUE(InUse(t));
}

TEST(FoundationKeysTest, TheDemosCentredFootingWithABlankNameStaysInUse) {
    testing_support::TempFolder dir;
    const DemoResult r = WriteDemoProject(dir.File("data"), BuildingSpec{});
    ASSERT_TRUE(r.ok) << r.message;
    model::ResetProjectModel();
    model::ReadProjectTextFile(r.projectPath);
    model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[1];
    ASSERT_EQ(e.V1, 0);  // centred on its axis
    ASSERT_NE(e.V5, 0);
    ASSERT_TRUE(InUse(e));
    const std::int16_t axis = e.V5, width = e.V4;
    e.Label = "     ";
    model::WriteProjectText(r.projectPath);
    model::ResetProjectModel();
    model::ReadProjectTextFile(r.projectPath);
    EXPECT_TRUE(InUse(Model.ContinuousFootingTable[1]));
    EXPECT_EQ(Model.ContinuousFootingTable[1].V5, axis);
    EXPECT_EQ(Model.ContinuousFootingTable[1].V4, width);
    rt::CloseAll();
}

}  // namespace
}  // namespace demo
