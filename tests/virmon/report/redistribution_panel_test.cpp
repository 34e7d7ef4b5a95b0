// The redistribution panel on the report window: it opens on a press,
// closes half a second after the pointer has left it, and a press of its
// re-analysis button clears the storeys' analysis files even when no code
// changes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/report/moment_redistribution.h"
#include "virmon/report/report_window.h"
#include "support/environment.h"

namespace {

using K = model::BeamRebarRecord;

TEST(RedistributionPanel, ClosesHalfASecondAfterThePointerLeft) {
    testing_support::TempFolder settings;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.File("").c_str());
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    virmon::ShowReportWindow({"SUMMARY LINE"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label2.Caption(), "/");
    EXPECT_FALSE(w->Timer1.Enabled());
    w->OpenPanel();
    EXPECT_EQ(w->PanelExpanded, 1);
    EXPECT_TRUE(w->Timer1.Enabled());
    EXPECT_EQ(w->Timer1.Interval(), 100);
    // A second press on the open panel does nothing.
    w->OpenPanel();
    EXPECT_EQ(w->PanelExpanded, 1);
    EXPECT_EQ(w->ZOVfrm1.Width(), 300);
    struct Tick {
        bool inside;
        double now, leaveTime;
        int expanded;
    };
    // Out at 10.0; 10.4 is 0.4 s later; back in at 10.45 clears the time;
    // out again at 11.0, and 11.6 is more than 0.5 s later: closed.
    const Tick ticks[] = {{false, 10.0, 10.0, 1}, {false, 10.4, 10.0, 1}, {true, 10.45, 0, 1},
                          {false, 11.0, 11.0, 1}, {false, 11.5, 11.0, 1}, {false, 11.6, 0, 0}};
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.now);
        w->PanelTimerTick(t.inside, t.now);
        EXPECT_DOUBLE_EQ(w->LeaveTime, t.leaveTime);
        EXPECT_EQ(w->PanelExpanded, t.expanded);
    }
    EXPECT_FALSE(w->Timer1.Enabled());
    EXPECT_EQ(w->ZOVfrm1.Width(), 240);
    EXPECT_EQ(w->ZOVfrm1.Height(), 20);
    // Closed, a tick only clears the time.
    w->PanelTimerTick(false, 20);
    EXPECT_EQ(w->LeaveTime, 0);
    virmon::CloseReportWindow();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST(RedistributionPanel, APressThatChangesNothingStillClearsTheStoreyFiles) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    common::Language = common::LanguageState{};
    model::ResetProjectModel();
    model::SeismicResults = model::SeismicResultsState{};
    model::Paths = model::ProjectPaths{};
    model::Paths.ProjectBasePath = dir.File("P");
    model::Model.BeamDivisor = 100;
    rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
    // Beam 1 of storey 1 (an ordinary beam), beam 2 of storey 2 a wall panel.
    model::Model.BeamCount = model::Model.BeamTotal = 2;
    model::Model.BeamTable[1].Number = 101;
    model::Model.BeamTable[2].Number = 201;
    model::Model.BeamTable[2].V15 = 1;
    K r;
    r.Set(K::RedistributionClassLeft, static_cast<std::uint8_t>(2));
    r.Set(K::RedistributionFlagsLeft, static_cast<std::uint8_t>(2 | 8));
    r.Set(K::StirrupDiameter, static_cast<std::int16_t>(8));
    r.Set(K::StirrupSpacing, static_cast<std::int16_t>(10));
    rt::Put(model::BeamRebarFileNo, 1, r);
    rt::Put(model::BeamRebarFileNo, 2, K{});
    for (const char* f : {"P.MAT1", "P-K1.FEA", "P.MAT2"}) testing_support::WriteFile(dir.File(f), "x");
    // The listing line of beam 101: 15 % left with G and KK, nothing right
    // (a 0 in a field of 2 with no decimals is two blanks).
    const virmon::RedistributionRun run = virmon::ApplyRedistribution({false, false, false, false}, {});
    ASSERT_EQ(run.Listing.size(), 1u);
    EXPECT_EQ(run.Listing[0], "K101    Sol:  %15   G -- KK    Sag:  %     - -- -- ");
    EXPECT_FALSE(run.Changed);
    virmon::ShowReportWindow({"SUMMARY LINE"});
    virmon::ReportWindow* w = virmon::OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->RedistributionClick();  // no box ticked: no code changes
    EXPECT_EQ(virmon::OpenReportWindow(), nullptr);
    EXPECT_EQ(model::Model.BeamTable[1].V10, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("P.MAT1")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("P-K1.FEA")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("P.MAT2")));  // storey 2 holds only a panel
    rt::Close(model::BeamRebarFileNo);
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
