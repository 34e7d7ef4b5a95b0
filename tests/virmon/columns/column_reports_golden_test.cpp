// The column reports and lists of the demo project (isolator variant)
// against golden texts reviewed by hand (tests/fixtures/columns): one line
// per text drawn, "x y colour text". ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/libraries/isolator_library.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/columns/buckling_report.h"
#include "virmon/columns/column_loads_list.h"
#include "virmon/columns/interaction_surface.h"
#include "virmon/columns/isolator_report.h"
#include "virmon/columns/member_static_results.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {
namespace {

using namespace ::model;

class ColumnReportsGolden : public testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--isolators"}));
        ReadIsolatorFile();
        rt::Files.CloseAll();
        ResultFiles = ResultFileState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenBucklingFile(Paths.ProjectBasePath);
        common::Language = common::LanguageState{};
        SheetHost = SheetHostState{};
        sheet.SetScaleMode(gui::vbPixels);
        sheet.SetBackColor(0);
        sheet.AttachRecorder(&rec);
        SheetHost.ResultPictures[0] = &sheet;
    }
    void TearDown() override {
        sheet.AttachRecorder(nullptr);
        SheetHost = SheetHostState{};
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }

    // The texts drawn since the last call, one per line.
    std::string Drawn() {
        std::string out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            char head[64];
            std::snprintf(head, sizeof head, "%4.0f %4.0f #%06X ", r.coords[0], r.coords[1], static_cast<unsigned>(r.colour));
            out += head + rt::ToUnicode(r.text) + "\n";
        }
        rec.Clear();
        sheet.Cls();
        return out;
    }

    static void Compare(const std::string& name, const std::string& text) {
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/columns/" + name, text);
    }

    static std::int32_t FirstIsolatedColumn() {
        for (std::int32_t c = 1; c <= Model.ColumnCount; ++c)
            if (Model.ColumnTable[c].V20 > 0) return c;
        return 0;
    }

    testing_support::TempFolder dir;
    gui::Picture sheet{1100, 800};
    gui::DrawRecorder rec;
};

TEST_F(ColumnReportsGolden, BucklingReport) {
    ASSERT_EQ(ResultFiles.BucklingPresent, 1);
    std::string text;
    common::Language.EnglishFlag = 1;
    ColumnBucklingReport(1);
    text += Drawn();
    ColumnBucklingReport(Model.ColumnCount);
    text += Drawn();
    common::Language.EnglishFlag = 0;
    ColumnBucklingReport(1);
    text += Drawn();
    Compare("buckling.txt", text);
}

TEST_F(ColumnReportsGolden, IsolatorReport) {
    std::string text;
    common::Language.EnglishFlag = 1;
    for (std::int32_t c = FirstIsolatedColumn(), n = 0; c >= 1 && c <= Model.ColumnCount && n < 2; ++c) {
        if (Model.ColumnTable[c].V20 <= 0) continue;
        ColumnIsolatorReport(c);
        text += Drawn();
        ++n;
    }
    common::Language.EnglishFlag = 0;
    ColumnIsolatorReport(FirstIsolatedColumn());
    text += Drawn();
    Compare("isolator.txt", text);
}

TEST_F(ColumnReportsGolden, IsolatorReportPaintsTheBearingAndItsLoop) {
    // The demo's isolated column: beside the text, the bearing with the
    // check's formulas at (500, 10) and its force-displacement loop at (30, 310).
    ASSERT_GT(FirstIsolatedColumn(), 0);
    rec.Clear();
    ColumnIsolatorReport(FirstIsolatedColumn());
    const auto blits = rec.OfKind(gui::DrawKind::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].coords[0], 500);
    EXPECT_EQ(blits[0].coords[1], 10);
    EXPECT_EQ(blits[1].coords[0], 30);
    EXPECT_EQ(blits[1].coords[1], 310);
    rec.Clear();
}

TEST_F(ColumnReportsGolden, LoadsAndStaticResultLists) {
    std::string text;
    common::Language.EnglishFlag = 1;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        const std::vector<ColumnLoadRow> rows = ColumnLoadRows(c);
        if (rows.empty()) continue;
        text += ColumnLoadsCaption(c) + "\n";
        for (const ColumnLoadRow& row : rows) {
            for (const std::string& cell : row) text += rt::ToUnicode(cell) + "|";
            text += "\n";
        }
    }
    VerticalMemberRecord r;
    rt::Get(ColumnFileNo, 1, r);
    for (double angle : {0.0, 30.0}) {
        text += "angle " + std::to_string(static_cast<int>(angle)) + "\n";
        for (const auto& row : StaticResultRows(r, angle)) {
            for (const std::string& cell : row) text += rt::ToUnicode(cell) + "|";
            text += "\n";
        }
    }
    const MemberSection s = ColumnSection(1);
    char line[160];
    std::snprintf(line, sizeof line, "section %.4f %.4f %.4f %.4f\n", s.Area, s.Ix, s.Iy, s.Ixy);
    text += line;
    Compare("lists.txt", text);
}

// The loads list of the demo's outside-load column in its variety
// (--column-loads): outside loads of every case, one too small to list and a
// beam's of the same number; a slab passing dead load only ("WL"), a slab
// with live load, a beam and a record of kind 3 (the wall panel's row is in
// lists.txt).
TEST(ColumnLoadsVarietyGolden, EveryKindOfLoadAndPassingMember) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--column-loads"}));
    rt::Files.CloseAll();
    ResultFiles = ResultFileState{};
    OpenSlabAndLoadFiles(Paths.ProjectBasePath);
    ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && column == 0; ++c)
        for (long r = 1; r <= ResultFiles.LoadRecordCount && column == 0; ++r)
            if (ResultFiles.LoadRefTable[static_cast<std::size_t>(r)] == 100000 + c) {
                MemberLoadRecord rec;
                rt::Get(LoadFileNo, r, rec);
                if (rec.Get(MemberLoadRecord::SourceCode) == 10001) column = c;
            }
    ASSERT_GT(column, 0);
    const double force = Options.ForceUnitFactor, moment = common::NumberText.MomentUnitFactor;
    std::string text;
    const auto list = [&] {
        text += ColumnLoadsCaption(column) + "\n";
        for (const ColumnLoadRow& row : ColumnLoadRows(column)) {
            for (const std::string& cell : row) text += rt::ToUnicode(cell) + "|";
            text += "\n";
        }
    };
    common::Language = common::LanguageState{};
    list();
    common::Language.EnglishFlag = 1;
    list();
    // Shown in kN: every force and moment cell times the factor; the rows stay.
    Options.ForceUnitFactor = 9.81;
    common::NumberText.MomentUnitFactor = 9.81;
    list();
    Options.ForceUnitFactor = force;
    common::NumberText.MomentUnitFactor = moment;
    // The window: the list, and right of it the fixed picture of the loads.
    ShowColumnLoadsWindow();
    ColumnLoadsWindow* w = CurrentColumnLoadsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->Picture6.Left(), w->ListView1.Left() + w->ListView1.Width());
    EXPECT_LE(w->Picture6.Left() + w->Picture6.Width(), w->ScaleWidth());
    EXPECT_EQ(w->Picture6.Picture().size(), QSize(104, 260));
    CloseColumnLoadsWindow();
    common::Language = common::LanguageState{};
    rt::Files.CloseAll();
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/columns/loads_variety.txt", text);
}

// ZOV_SURFACE_SNAPSHOT=<file> writes a picture of the interaction surface of
// the demo's first column in the member tool window, to look at.
TEST_F(ColumnReportsGolden, SurfaceSnapshot) {
    const char* file = std::getenv("ZOV_SURFACE_SNAPSHOT");
    if (file == nullptr) GTEST_SKIP() << "ZOV_SURFACE_SNAPSHOT not set";
    tool1& w = MemberToolWindow();
    w.Show();
    ColumnInteraction3D(1);
    EXPECT_TRUE(gui::WriteSnapshot(&w, file));
    w.ReleaseViewport();
}

}  // namespace
}  // namespace virmon
