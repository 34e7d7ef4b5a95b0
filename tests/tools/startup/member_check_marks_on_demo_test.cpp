// The member check of the start-up on the demo with failing members: the
// members it lists are the project's saved list (written to ".GER" by the
// save, marked by the 3D view), and the storey plan writes the labels of the
// members it found failing in the highlight colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/commands/run_command.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class MemberCheckMarksOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.failingMembers = true;
        return s;
    }
    // The colours of the texts drawn as `label` on the plan of `storey`.
    static std::vector<gui::Color> LabelColours(std::int32_t storey, const std::string& label) {
        gui::Picture* p = SheetHost.PlanPicture;
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return {};
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        DrawMemberMarks(storey);
        p->AttachRecorder(nullptr);
        std::vector<gui::Color> colours;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == label) colours.push_back(r.colour);
        return colours;
    }
};

TEST_F(MemberCheckMarksOnDemo, TheSavedListIsTheChecksListAndGoesToTheGerFile) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const InsufficientListState& list = InsufficientList;
    ASSERT_GE(list.InsufficientCount, 3);
    ASSERT_EQ(SaveState.InsufficientMemberCount, list.InsufficientCount);
    for (std::int32_t i = 1; i <= list.InsufficientCount; ++i) {
        EXPECT_EQ(SaveState.InsufficientMemberList[i].Code, list.InsufficientCodes[i]) << i;
        EXPECT_EQ(SaveState.InsufficientMemberList[i].Mark, list.InsufficientFlags[i]) << i;
    }
    // A second run starts the saved list afresh.
    CheckAllMemberSections(0);
    EXPECT_EQ(SaveState.InsufficientMemberCount, list.InsufficientCount);
    // The save writes one record per member found, then the end record.
    WriteInsufficientMemberFile();
    const std::string ger = Paths.ProjectBasePath + ".GER";
    ASSERT_TRUE(rt::FileExists(ger));
    rt::Close(ScratchFileNo);
    rt::Open(ScratchFileNo, ger, rt::OpenMode::Random, 4);
    const long long records = rt::LOF(ScratchFileNo) / 4;
    EXPECT_GE(records, 2);
    EXPECT_LE(records, list.InsufficientCount + 1);
    // The last column of the building fails: it stands in the file as a
    // vertical member with its index.
    bool column = false;
    for (long long k = 1; k < records; ++k) {
        InsufficientMemberRecord r;
        rt::Get(ScratchFileNo, k, r);
        EXPECT_NE(r.Get(InsufficientMemberRecord::Mark), 0) << k;
        column = column || r.Get(InsufficientMemberRecord::Index) == Model.ColumnTotal;
    }
    EXPECT_TRUE(column);
    rt::Close(ScratchFileNo);
}

TEST_F(MemberCheckMarksOnDemo, ThePlanMarksTheMembersTheCheckFoundFailing) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t column = Model.ColumnTotal;
    ASSERT_NE(BuildingChecks.ColumnStatus[column], 0);
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const std::int32_t storey = Model.ColumnTable[column].Number / divisor;
    const std::string label = common::ElementLetter("S") + std::to_string(Model.ColumnTable[column].Number);
    const std::vector<gui::Color> failing = LabelColours(storey, label);
    ASSERT_FALSE(failing.empty());
    // The same plan with the column found sufficient: its label in the plan's text colour.
    BuildingChecks.ColumnStatus[column] = 0;
    const std::vector<gui::Color> passing = LabelColours(storey, label);
    ASSERT_EQ(passing.size(), failing.size());
    EXPECT_NE(passing, failing);
    // And a sufficient beam of that storey becomes marked with a status.
    std::int32_t beam = 0;
    const std::int32_t beamDivisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 100;
    for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
        if (Model.BeamTable[i].Number / beamDivisor == storey && BuildingChecks.BeamStatus[i] == 0 &&
            Model.BeamTable[i].V15 == 0)
            beam = i;
    ASSERT_GT(beam, 0);
    const std::string beamLabel = common::ElementLetter("K") + std::to_string(Model.BeamTable[beam].Number);
    const std::vector<gui::Color> before = LabelColours(storey, beamLabel);
    ASSERT_FALSE(before.empty());
    BuildingChecks.BeamStatus[beam] = 8;
    EXPECT_EQ(LabelColours(storey, beamLabel), failing);
    EXPECT_NE(before, failing);
}

// The options command ends with the storey buckling table over the plan.
TEST_F(StartupFixture, TheOptionsCommandShowsTheStoreyBucklingTable) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);  // no options program here
    window->ZovList1.Clear();
    RunCommand(68);
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(window->ZovList1.Caption(), std::string("YAPI KAT BURKULMA HESABI (t,m)"));
    ASSERT_GE(window->ZovList1.ListCount(), 1);
    const std::int32_t rows = window->ZovList1.ListCount();
    // The same table as its own command gives.
    RunCommand(83);
    EXPECT_EQ(window->ZovList1.ListCount(), rows);
}

// The joint displacement report's first line carries the main window's
// first list picture.
TEST_F(StartupFixture, TheJointReportsFirstLineCarriesTheListPicture) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(window->ImageList1.Count(), 1);
    RunCommand(47);
    ASSERT_GE(window->ZovList1.ListCount(), 6);
    EXPECT_EQ(window->ZovList1.List(0).rfind("/ClipboardPicture/", 0), 0u) << window->ZovList1.List(0);
    EXPECT_EQ(window->ZovList1.List(1).rfind("/ClipboardPicture/", 0), std::string::npos);
}

}  // namespace
}  // namespace virmon::test
