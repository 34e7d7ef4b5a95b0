// The circle mark of a circular column that shares its position with
// another member, set at start-up from the member its ".COL" record links
// it to: 1, or 2 when the other column is the narrower one; 0 for a column
// of any other shape and for a column linked to nothing. The demo's hollow
// circular column (60 cm, a 30 cm core) shows it on the storey plan: its
// core is drawn in palette red with mark 2 and in the back colour
// otherwise.

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "plan_fixture.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/stacked_columns.h"

namespace virmon {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class DemoStackedCircles : public plantest::PlanTest {
protected:
    void SetUp() override {
        plantest::PlanTest::SetUp();
        ASSERT_TRUE(testing_support::OpenDemoProject(folder, {"--column-variety"}));
        rt::Open(model::ColumnFileNo, model::Paths.ProjectBasePath + ".COL", rt::OpenMode::Random,
                 model::VerticalMemberRecordLength);
        const int divisor = Model.ColumnDivisor;
        for (int r = 1; r <= Model.ColumnTotal; ++r) {
            const model::ColumnEntry& c = Model.ColumnTable[r];
            const int node = c.Number % divisor;
            const int kind = Model.NodeTable[node].Kind;
            if (kind == 2 && c.SizeY > 0 && c.SizeY < c.SizeX && hollow == 0) hollow = r;
            if (kind == 1 && rectangular == 0) rectangular = r;
        }
        ASSERT_GT(hollow, 0);
        ASSERT_GT(rectangular, 0);
        ASSERT_EQ(Model.ColumnTable[hollow].SizeX, 60);
        ASSERT_EQ(Model.ColumnTable[hollow].SizeY, 30);
    }
    void TearDown() override {
        plantest::PlanTest::TearDown();
        rt::CloseAll();
    }
    // Writes `linked` into the record of row `r` as its linked member.
    static void Link(int r, int linked) {
        VM rec;
        rt::Get(model::ColumnFileNo, r, rec);
        rec.Set(VM::LinkedMember, static_cast<std::int16_t>(linked));
        rt::Put(model::ColumnFileNo, r, rec);
    }
    testing_support::TempFolder folder;
    int hollow = 0, rectangular = 0;
};

TEST_F(DemoStackedCircles, TheMarkFollowsTheLinkedMemberAndTheWiderOfTheTwo) {
    // The rectangular partner is 60 cm, 40 cm or 80 cm wide by the case.
    struct Case {
        const char* name;
        int partnerWidth;
        bool linked;
        int mark;
    };
    const Case cases[] = {
        {"linked to nothing", 40, false, 0},
        {"the partner is narrower: 2", 40, true, 2},
        {"the partner is as wide: 1", 60, true, 1},
        {"the partner is wider: 1", 80, true, 1},
    };
    for (const Case& c : cases) {
        Model.ColumnTable[rectangular].SizeX = static_cast<std::int16_t>(c.partnerWidth);
        Link(hollow, c.linked ? rectangular : 0);
        Link(rectangular, c.linked ? hollow : 0);
        MarkStackedCircularColumns();
        EXPECT_EQ(PlanMembers.Columns[hollow].CircleMark, c.mark) << c.name;
        // A rectangular column carries no circle mark, linked or not.
        EXPECT_EQ(PlanMembers.Columns[rectangular].CircleMark, 0) << c.name;
    }
    // A partner past the column table counts as stacked, but not as narrower.
    EXPECT_EQ(StackedCircleMark(hollow, Model.ColumnTotal + 1), 1);
}

TEST_F(DemoStackedCircles, TheCoreIsRedOnlyOverANarrowerPartner) {
    const model::ColumnEntry& c = Model.ColumnTable[hollow];
    const int node = c.Number % Model.ColumnDivisor;
    const int storey = c.Number / Model.ColumnDivisor;
    const double x = common::AxisCrossX(Model.NodeTable[node].XAxisId, Model.NodeTable[node].YAxisId) +
                     Model.NodeTable[node].OffsetX / 1000.0;
    const double y = common::AxisCrossY(Model.NodeTable[node].XAxisId, Model.NodeTable[node].YAxisId) +
                     Model.NodeTable[node].OffsetY / 1000.0;
    // 100 pixels a metre, the column's centre at pixel (200, 150): a 60 cm
    // disc of radius 30 pixels whose 30 cm core, radius 15, is filled first
    // in the core's colour (the column of the storey above is drawn over the
    // centre later, so the fill is read from the drawing calls).
    plantest::SetView(100, 2 - x, 1.5 - y);
    const auto coreColour = [&] {
        rec.Clear();
        plan.Cls();
        DrawPlanColumns(storey);
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
            if (r.coords.size() >= 3 && r.coords[0] == 200 && r.coords[1] == 150 && r.coords[2] == 15) return r.colour;
        return gui::Color{-1};
    };
    plan.AttachRecorder(&rec);
    Model.ColumnTable[rectangular].SizeX = 40;
    Link(hollow, rectangular);
    MarkStackedCircularColumns();
    ASSERT_EQ(PlanMembers.Columns[hollow].CircleMark, 2);
    EXPECT_EQ(coreColour(), gui::QBColor(4));

    Model.ColumnTable[rectangular].SizeX = 80;
    MarkStackedCircularColumns();
    ASSERT_EQ(PlanMembers.Columns[hollow].CircleMark, 1);
    EXPECT_EQ(coreColour(), plan.BackColor());
}

}  // namespace
}  // namespace virmon
