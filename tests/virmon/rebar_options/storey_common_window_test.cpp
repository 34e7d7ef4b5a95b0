// The storey common reinforcement dialog on the demo project (three storeys,
// the upper two repeating the first): the storey rows, the group choice,
// when the arrange is offered, the arrange (".GRP", the pass, the report
// page and its lists against their golden files) and the cancel.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "support/golden_file.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/similar_storeys.h"
#include "virmon/rebar_options/storey_common_lists.h"
#include "virmon/rebar_options/storey_common_window.h"

namespace virmon {
namespace {

using model::Model;

std::string Fixture(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/rebar_options/" + name; }

// The storey groups and the rebar backups are global, so each test starts from fresh copies of
// both; otherwise one test's grouping would carry into the next.
class StoreyCommonWindowTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        // A fatal failure inside the helper only returns from the helper, so it has to be asked
        // for here to leave the rest of the setup undone.
        if (HasFatalFailure()) return;
        SimilarStoreys = SimilarStoreyState{};
        RebarBackups = RebarBackupState{};
    }
    void TearDown() override {
        CloseStoreyCommonWindow();
        rt::Files.CloseAll();
    }
    // As a member it outlives TearDown, so the result files in it are closed before the folder
    // object is destroyed.
    testing_support::TempFolder dir;
};

// One pass through the dialog's life, where each stage relies on the state the one before left:
// grouping enables the arrange, the arrange writes the group file, reopening reads it back and the
// cancel removes it.
TEST_F(StoreyCommonWindowTest, GroupsArrangeReportAndCancel) {
    ShowStoreyCommonWindow();
    KatDon* w = CurrentStoreyCommonWindow();
    ASSERT_NE(w, nullptr);
    // The detection labels the repeated storeys; no file yet.
    ASSERT_EQ(w->ListView1.ItemCount(), 3);
    // List view items count from 1, while the entries of List1 below count from 0.
    EXPECT_EQ(w->ListView1.Item(1).Text(), "1");
    EXPECT_EQ(w->ListView1.Item(2).Text(), "2  => 1");
    EXPECT_EQ(w->ListView1.Item(3).Text(), "3  => 1");
    // Column 1 holds the group in force. Detection only adds "=> 1" to the label; storey 3 is
    // still its own group 3, which is why nothing can be arranged yet.
    EXPECT_EQ(w->ListView1.Item(3).SubItems(1), "3");
    EXPECT_FALSE(w->Button1.Enabled());
    EXPECT_FALSE(w->ButtonIPTAL.Enabled());
    EXPECT_FALSE(w->SSTab1[1].Enabled());

    // Storey 1 has no lower storey to join.
    w->ChooseStorey(1);
    EXPECT_FALSE(w->List1.Visible());
    // Storey 2 joins storey 1; storey 3 then joins storey 2's group, 1.
    w->ChooseStorey(2);
    ASSERT_EQ(w->List1.ListCount(), 2);
    EXPECT_EQ(w->List1.List(0), "1");
    // The entries are the group of the storey below and the storey itself, so index 1 is storey 2
    // still standing alone.
    EXPECT_EQ(w->List1.ListIndex(), 1);
    w->ChooseGroup(0);
    w->ChooseStorey(3);
    // Storey 2 now belongs to group 1, so the first entry offered to storey 3 is 1 and not 2.
    EXPECT_EQ(w->List1.List(0), "1");
    w->ChooseGroup(0);
    EXPECT_EQ(w->ListView1.Item(3).SubItems(1), "1");
    EXPECT_TRUE(w->Button1.Enabled());
    // With no kind ticked nothing can be arranged.
    for (int k = 0; k < 3; ++k) w->Check1[k].SetValue(gui::vbUnchecked);
    EXPECT_FALSE(w->Button1.Enabled());
    // Ticked again because the arrange below has to cover all three kinds, whose lists are
    // compared afterwards.
    for (int k = 0; k < 3; ++k) w->Check1[k].SetValue(gui::vbChecked);
    EXPECT_TRUE(w->Button1.Enabled());
    ASSERT_TRUE(gui::WriteSnapshot(w, std::string(ZOV_BINARY_DIR) + "/katdon.png"));

    w->Arrange();
    // After the first line comes one line per storey with its group: all three are in group 1.
    EXPECT_EQ(testing_support::ReadFile(model::Paths.ProjectBasePath + ".GRP"), "1,1,1,1,1,0,0\r\n1\r\n1\r\n1\r\n");
    EXPECT_TRUE(rt::FileExists(model::Paths.ProjectBasePath + ".OLD"));
    EXPECT_EQ(w->Page, 1);
    EXPECT_EQ(w->ReportKind, 0);
    EXPECT_GT(w->ListView2.ItemCount(), 0);
    ASSERT_TRUE(gui::WriteSnapshot(w, std::string(ZOV_BINARY_DIR) + "/katdon_report.png"));
    testing_support::ExpectGoldenFile(Fixture("common_slabs.txt"), CommonReportText(SlabCommonReport()));
    testing_support::ExpectGoldenFile(Fixture("common_beams.txt"), CommonReportText(BeamCommonReport()));
    testing_support::ExpectGoldenFile(Fixture("common_columns.txt"), CommonReportText(ColumnPanelCommonReport()));
    w->FillReport(1);
    EXPECT_EQ(w->ListView2.ItemCount(), static_cast<int>(BeamCommonReport().Rows.size()));

    // Opened again: the file's groups, the report page offered.
    CloseStoreyCommonWindow();
    ShowStoreyCommonWindow();
    // The window is a new one after the close, so the earlier pointer must not be used any more.
    w = CurrentStoreyCommonWindow();
    EXPECT_EQ(w->ListView1.Item(2).SubItems(1), "1");
    EXPECT_TRUE(w->ButtonIPTAL.Enabled());
    EXPECT_TRUE(w->SSTab1[1].Enabled());

    // Cancel: the file goes, the storeys stand alone again.
    w->Cancel();
    EXPECT_FALSE(rt::FileExists(model::Paths.ProjectBasePath + ".GRP"));
    EXPECT_EQ(w->ListView1.Item(3).SubItems(1), "3");
    EXPECT_FALSE(w->ButtonIPTAL.Enabled());
    EXPECT_FALSE(w->SSTab1[1].Enabled());
}

// Arranges the same dialog state twice with different groups and counts the marked slabs per
// storey after the second run.
TEST_F(StoreyCommonWindowTest, ARegroupedStoreyLosesItsMarksBeforeThePass) {
    StoreyCommonDialogState s = OpenStoreyCommonDialog();
    // Indexed by storey number with element 0 unused; the value is the storey's group, so here
    // storeys 2 and 3 follow storey 1.
    s.Current = {0, 1, 1, 1};
    StoreyCommonCounts counts;
    ASSERT_TRUE(ArrangeFromStoreyDialog(s, counts));
    const std::array<int, 3> before = CountCommonMembers();
    // Had the first run marked nothing, finding no marks in storey 3 later would prove nothing.
    ASSERT_GT(before[0] + before[1] + before[2], 0);
    // Storey 3 stands alone again: its members' marks are cleared, storey 2's stay.
    s.Current = {0, 1, 1, 3};
    ASSERT_TRUE(ArrangeFromStoreyDialog(s, counts));
    using D = model::SlabDesignRecord;
    D r;
    int storey2 = 0, storey3 = 0;
    // The floor table ends at the first number 0, and record i of the slab design file belongs to
    // entry i.
    for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i) {
        rt::Get(model::SlabDesignFileNo, i, r);
        const int st = model::MemberStorey(Model.FloorTable[i].Number, Model.SlabDivisor);
        // A source member above 0 marks a slab that took its reinforcement from another; the
        // others are not counted.
        if (r.Get(D::CommonSourceMember) <= 0) continue;
        if (st == 2) ++storey2;
        if (st == 3) ++storey3;
    }
    EXPECT_GT(storey2, 0);
    EXPECT_EQ(storey3, 0);
}

TEST_F(StoreyCommonWindowTest, TheStoreyListsTipFollowsTheRowUnderThePointer) {
    ShowStoreyCommonWindow();
    KatDon* w = CurrentStoreyCommonWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Tip(), nullptr);
    EXPECT_FALSE(w->Tip()->HasTip()) << "no tip before the pointer comes";
    // With rows 255 high, 300 / 255 + 1 gives row 2; the first move onto a row brings the tip up.
    w->StoreyListMouseMove(300);
    ASSERT_TRUE(w->Tip()->HasTip());
    const common::CTooltip::TipState& t = w->Tip()->Tip();
    EXPECT_FALSE(t.balloon) << "a rectangular tip";
    EXPECT_EQ(t.initial, 500);
    EXPECT_EQ(t.autoPop, 5000);
    EXPECT_TRUE(t.hasTitle);
    EXPECT_EQ(t.icon, 1);
    EXPECT_EQ(t.title, "Benzer Kat Seçimi");
    EXPECT_EQ(t.text, "Benzer Kat Seçimi için kat seçin.");
    EXPECT_TRUE(w->ListView1.ToolTipText().empty()) << "no second, fixed tip on the list";
}

TEST(StoreyGroupChoices, TheStoreyBelowsGroupOrItself) {
    StoreyCommonDialogState s;
    // Storeys 1 to 5, where storey 3 has joined group 2 and the others stand alone. Storey 5 may
    // therefore choose 4, the group of storey 4, or itself.
    s.Current = {0, 1, 2, 2, 4, 5};
    EXPECT_TRUE(StoreyGroupChoices(s, 1).empty());
    EXPECT_EQ(StoreyGroupChoices(s, 5), (std::vector<std::string>{"4", "5"}));
    // Once storey 4 is in group 2, storey 5 is offered that group instead of the number 4.
    s.Current[4] = 2;
    EXPECT_EQ(StoreyGroupChoices(s, 5), (std::vector<std::string>{"2", "5"}));
    // Storey 6 lies past the last entry, so it gets an empty list.
    EXPECT_TRUE(StoreyGroupChoices(s, 6).empty());
    // Storeys 3 and 4 share group 2 here, so one ticked kind is enough; with none ticked the
    // arrange is refused.
    EXPECT_TRUE(StoreyArrangeOffered(s, false, true, false));
    EXPECT_FALSE(StoreyArrangeOffered(s, false, false, false));
    // Every storey is its own group, so even three ticked kinds leave nothing to arrange.
    s.Current = {0, 1, 2, 3};
    EXPECT_FALSE(StoreyArrangeOffered(s, true, true, true));
}

}  // namespace
}  // namespace virmon
