// The viewer's start-up on the demo's existing-building variant: the bars
// found in the members, the tested concrete, the member performance codes and
// the ZUR wraps reach the model and the result files without a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "virmon/building/report_list.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/startup/startup_state.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/rebar_options_services.h"

using namespace model;

namespace virmon::test {
namespace {

class ExistingBuildingStartupTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
};

TEST_F(ExistingBuildingStartupTest, TheExistingBuildingStartsWithItsAssessmentData) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_TRUE(responder.Asked().empty());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Model.MaterialCount, 1);
    EXPECT_GT(ResultFiles.PanelRecordCount, 0);
    EXPECT_GT(ResultFiles.RaftRecordCount, 0);
    // The wrapped ground-storey columns carry the rebar flag; the others not.
    EXPECT_EQ(PreparedMembers.Columns[1].RebarFlag, 1);
    EXPECT_EQ(PreparedMembers.Columns[Model.ColumnCount].RebarFlag, 0);
    // The project's members were read with the tested material.
    EXPECT_EQ(Model.ColumnTable[1].MaterialNumber, 1);
    EXPECT_FLOAT_EQ(Model.ColumnTable[1].PerformanceCode, 201);
}

// The existing bars are linked and put in place of the designed ones, and the
// members without bars are reported.
TEST_F(ExistingBuildingStartupTest, TheMembersWithoutBarsAreReportedAtStartUp) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_FALSE(ExistingRebar.BeamLink.empty());
    EXPECT_EQ(ExistingRebar.BeamLink[1], 1);
    EXPECT_EQ(ExistingRebar.VerticalLink[static_cast<std::size_t>(Model.ColumnTotal)], 0);  // its record was blanked
    EXPECT_EQ(RebarOptions.ExistingRebarReportRuns, 1);

    // Column 1's existing bars: 12 mm, ties of 8 mm at 20 cm, 10 % corrosion.
    int kind = 1;
    UseExistingRebar(kind, 1, 0);
    EXPECT_EQ(WorkBuffers.Rebar[0].Get(VerticalRebarRecord::MainBarDiameter), 12);
    EXPECT_EQ(WorkBuffers.Rebar[0].Get(VerticalRebarRecord::TieSpacing), 20);
    EXPECT_EQ(ExistingRebar.CorrosionPercent, 10);

    common::ZovList& list = window->ZovList1;
    ASSERT_GE(list.ListCount(), 4);
    EXPECT_EQ(list.Caption(), "MEVCUT DONATI RAPORU");
    // The column whose record was blanked is listed under the columns.
    const std::string label = "S" + std::to_string(Model.ColumnTable[Model.ColumnTotal].Number);
    bool listed = false;
    for (int n = 0; n < list.ListCount(); ++n)
        if (list.List(n).find(label) != std::string::npos) listed = true;
    EXPECT_TRUE(listed);
    EXPECT_EQ(list.List(list.ListCount() - 1), "Hatalı mevcut kiriş donatılarınızı kontrol edin.");
}

// A performance assessment (a pushover run) takes every member as existing;
// the plain existing building only the members of its own materials.
class PerformanceAssessmentStartupTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.nonlinear = true;
        return spec;
    }
};

TEST_F(PerformanceAssessmentStartupTest, EveryMemberCountsAsExisting) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_NE(Model.Nonlinear, 0);
    EXPECT_TRUE(ExistingRebar.EveryMemberExisting);
}

// With every member existing the wall panels are examined among the
// vertical members: a panel without its bars is named by its beam line ("P"
// and the line's number), never "S0"; the list leaves the 3D view its share
// of the plan (before, it was always 700 pixels wide).
TEST_F(PerformanceAssessmentStartupTest, TheReportNamesItsPanelsBesideTheView) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The survey gives the first panel a header without ties and no bar
    // groups: it lacks its bars. The report is made again, as at start-up.
    ASSERT_GT(ResultFiles.PanelRecordCount, 0);
    MedRecord header;
    header.Set(MedRecord::MemberKey, static_cast<std::int16_t>(20000 + Model.ColumnTotal + 1 - Model.ColumnCount));
    header.Set(MedRecord::Data(1), std::int16_t{8});
    rt::Put(ExistingRebarFileNo, ExistingRebar.RecordCount + 1, header);
    LinkExistingRebarFile();
    ExistingRebarReport();
    common::ZovList& list = window->ZovList1;
    ASSERT_GE(list.ListCount(), 2);
    // The plan width in pixels, less 5, less the 3D view's share (twips) in
    // pixels of 15 twips, plus 7.
    const double share = MainState.PlanWidth * Startup.ViewAreaRatio * gui::TwipsPerPixelX();
    EXPECT_NEAR(list.Width(), MainState.PlanWidth - 5 - share / 15 + 7, 1);
    EXPECT_NE(list.Width(), 700);
    int panels = 0;
    bool columns = false;
    for (int n = 0; n < list.ListCount(); ++n) {
        const std::string line = list.List(n);
        if (line == "MEVCUT DONATISI EKSIK OLAN KOLON VE PERDELER") columns = true;
        else if (line.rfind("MEVCUT", 0) == 0) columns = false;
        if (!columns) continue;
        for (std::size_t at = 0, next; at < line.size(); at = next + 1) {
            next = line.find(',', at);
            if (next == std::string::npos) next = line.size();
            const std::string label = line.substr(at, next - at);
            EXPECT_NE(label, "S0") << line;
            if (label.rfind("P", 0) == 0) ++panels;
        }
    }
    std::string all;
    for (int n = 0; n < list.ListCount(); ++n) all += list.List(n) + "\n";
    EXPECT_EQ(panels, 1) << all;
}

// The restore's report of raised members takes the same place as the report
// of missing bars: beside the 3D view's share of the plan, not 700 pixels.
TEST_F(PerformanceAssessmentStartupTest, TheRaisedMemberReportLeavesTheViewItsShare) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    RebarBackups.RaisedMemberList = {{2, 1, 1}, {3, 1, 0}};
    ShowRaisedMemberReport();
    common::ZovList& list = window->ZovList1;
    ASSERT_TRUE(list.Visible());
    EXPECT_EQ(list.List(0), "AŞAĞIDAKİ ELEMANLARIN DONATISI ARTIRILARAK YETERLİLİK SAĞLANMIŞTIR");
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_NEAR(list.Width(), ReportListWidthBesideView(), 1);
    EXPECT_NE(list.Width(), 700);
    RebarBackups.RaisedMemberList.clear();
}

TEST_F(ExistingBuildingStartupTest, OnlyMembersOfTheirOwnMaterialsCountAsExisting) {
    ExistingRebar.EveryMemberExisting = true;  // left by an earlier project
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.Nonlinear, 0);
    EXPECT_FALSE(ExistingRebar.EveryMemberExisting);
}

}  // namespace
}  // namespace virmon::test
