// The beam design result sheet and the report window on the demo project,
// started as the program starts: pixel probes of the drawn sheet and of the
// report window's spectrum and pushover pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/snapshot.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/report/report_window.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/wall/panel_reinforcement_drawing.h"
#include "virmon/wall/wall_services.h"

namespace virmon::test {
namespace {

class ResultSheetsOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
    }
};

TEST_F(ResultSheetsOnDemo, BeamSheetDrawsItsPanelsBodyAndLines) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // An inner beam of the ground storey: columns at both ends, neighbours on both sides.
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && beam == 0; ++b)
        if (Model.BeamTable[b].V15 == 0 && BeamChainOf(b).Left > 0 && BeamChainOf(b).Right > 0) beam = b;
    ASSERT_GT(beam, 0);
    beam::BeamResults(beam, 0);
    const gui::Picture& p = window->EKR[0].Surface();
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
    EXPECT_EQ(p.GetPixel(10, 460), gui::RGB(0, 27, 53));   // the table panel
    EXPECT_EQ(p.GetPixel(1040, 460), gui::RGB(0, 27, 53)); // the elevation panel
    const int body = static_cast<int>((BeamSheet.AxisX[0] + BeamSheet.AxisX[1]) / 2);
    EXPECT_EQ(p.GetPixel(body, 105), gui::QBColor(7));     // the beam between its supports
    EXPECT_EQ(p.GetPixel(static_cast<int>(BeamSheet.AxisX[0]), 115), gui::RGB(250, 95, 20));  // its column
    EXPECT_EQ(BeamSheet.SectionState, 0);
    // The reinforcement lines stand in yellow at rows 27 to 29 (x = 86 onwards).
    int yellow = 0;
    for (int y = 412; y < 460; ++y)
        for (int x = 86; x < 400; ++x)
            if (p.GetPixel(x, y) == 0x0080F9FF) ++yellow;
    EXPECT_GT(yellow, 50);
}

TEST_F(ResultSheetsOnDemo, ReportWindowDrawsTheSpectrumAndThePushover) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The pushover picture opens, enlarged, only at a nonlinear-assessment
    // level above 1: the demo's pushover result at level 2.
    ASSERT_GT(SeismicResults.PushoverLineCount, 0);
    model::Model.AnalysisVariant = 2;
    CloseReportWindow();  // the start-up's summary loaded it: load it again at this level
    ShowReportWindow({"DEMO"});
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SPC.Visible());
    EXPECT_TRUE(w->pushscr.Visible());
    auto count = [](const gui::Picture& p, gui::Color c) {
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    };
    // Enlarged: the texts of the performance point appear.
    EXPECT_EQ(w->PushoverDisplayMode, 1);
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(128, 0, 0)), 50);
    EXPECT_TRUE(w->Excell.Visible());
    EXPECT_TRUE(w->GetPaint.Visible());
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) w->pushscr.Surface().SavePicture(std::string(d) + "/demo_push_large.png");
    // A click brings back the thumbnail.
    w->PushscrClick();
    EXPECT_EQ(w->PushoverDisplayMode, 0);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) w->pushscr.Surface().SavePicture(std::string(d) + "/demo_push.png");
    EXPECT_GT(count(w->SPC.Surface(), 0x00B7DBFF), 200);                // the filled spectrum
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(224, 224, 255)), 200);  // the demand spectrum
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(255, 208, 208)), 20);   // the capacity curve
    // The strong-column check runs over the demo building and its storey
    // report takes the window's list in place of the view.
    w->CommandClick(0);
    EXPECT_GE(CheckRuns.StrongColumnResult, StrongColumnStoreyFails);
    EXPECT_EQ(CheckRuns.Sums.DiaphragmCount, SeismicResults.DiaphragmCount);
    EXPECT_TRUE(w->ZovList1.Visible());
    EXPECT_FALSE(w->SCR.Visible());
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteSnapshot(w, std::string(d) + "/demo_strong_column.png");
}

// Pixels of one colour in a rectangle of a picture.
int CountIn(const gui::Picture& p, gui::Color c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < p.PixelHeight(); ++y)
        for (int x = x0; x < x1 && x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) == c) ++n;
    return n;
}

// The demo with flat-slab strips, the beams' dead loads and the coupling
// beam of the high-ductility building.
class MemberSheetsOnDemo : public ResultSheetsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabStrips = true;
        s.beamDeadLoads = true;
        s.highDuctility = true;
        s.specialMembers = true;  // the steel beam
        s.beamDetails = true;
        return s;
    }
};

TEST_F(MemberSheetsOnDemo, SlabStripPanelCouplingAndSteelBeamSheetsDraw) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GT(Model.SlabBeamCount, 0);
    CloseReportWindow();  // the start-up's summary, closed before a member is picked
    const gui::Picture& p = window->EKR[0].Surface();
    const auto save = [&](const char* name) {
        if (const char* d = std::getenv("ZOV_TEST_PICTURES")) gui::WriteAllWindowsSnapshot(std::string(d) + "/" + name + ".png");
    };
    // A slab strip: its title, and the strip between its supports in the elevation.
    const std::int32_t strip = Model.BeamCount + 2;
    beam::BeamResults(strip, 0);
    EXPECT_EQ(MainState.CurrentMemberNumber, strip);
    EXPECT_EQ(p.GetPixel(10, 460), gui::RGB(0, 27, 53));  // the table panel
    const int body = static_cast<int>((BeamSheet.AxisX[0] + BeamSheet.AxisX[1]) / 2);
    EXPECT_EQ(p.GetPixel(body, 105), gui::QBColor(7));
    EXPECT_EQ(BeamSheetTitle(strip).rfind("M3", 0), 0u);
    save("sheet_strip");
    // A member inside a shear wall: the panel sheet's title and its loads.
    std::int32_t panel = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && panel == 0; ++b)
        if (Model.BeamTable[b].V15 != 0) panel = b;
    ASSERT_GT(panel, 0);
    const std::int32_t runs = WallSheets.PanelSheetRuns;
    const std::int32_t details = PanelDetail.Draws;
    beam::BeamResults(panel, 0);
    EXPECT_EQ(WallSheets.PanelSheetRuns, runs + 1);
    EXPECT_GT(CountIn(p, gui::RGB(240, 66, 74), 0, 0, 600, 20), 50);  // the red title
    EXPECT_EQ(MemberToolWindow().LeftForm1.Caption().rfind("P", 0), 0u);
    // The panel's own detail under the sheet, not the strip's from before.
    EXPECT_TRUE(window->EKR[1].Visible());
    EXPECT_EQ(PanelDetail.Draws, details + 1);
    save("sheet_panel");
    // The coupling beam of the coupled walls: its own title.
    std::int32_t coupling = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && coupling == 0; ++b)
        if ((Model.BeamTable[b].V25 & 2) != 0) coupling = b;
    ASSERT_GT(coupling, 0);
    beam::BeamResults(coupling, 0);
    EXPECT_NE(BeamSheetTitle(coupling).find("BOSLUKLU PERDE BAG KIRISI"), std::string::npos);
    EXPECT_EQ(p.GetPixel(10, 460), gui::RGB(0, 27, 53));
    save("sheet_coupling");
    // The steel beam: its section below the sheet.
    std::int32_t steel = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && steel == 0; ++b)
        if (Model.BeamTable[b].ProfileNumber != 0) steel = b;
    ASSERT_GT(steel, 0);
    beam::BeamResults(steel, 0);
    // The profile in its box at (50, 560) of the sheet, not covered by the coupling beam's detail.
    EXPECT_FALSE(window->EKR[1].Visible());
    EXPECT_GT(CountIn(p, gui::QBColor(7), 50, 560, 50 + static_cast<int>(MainState.PlanWidth / 2), 1080), 500);
    save("sheet_steel");
}

TEST_F(MemberSheetsOnDemo, LoadsSheetDrawsTheBeamDeadLoadLessTheSlab) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // An inner beam of the ground storey between two slabs that load it:
    // 30 x 50 cm at 2.5 t/m3 is 0.38 t/m in the beam table; each slab
    // (dead load 0.525 t/m2, above its own weight 2.5 x 0.15) takes its own
    // weight under half the beam off: 0.15 m x 0.375 t/m2.
    const std::int32_t beam = 5;
    ASSERT_EQ(Model.BeamTable[beam].V4, 38);
    ASSERT_EQ(Model.BeamTable[beam].Width, 30);
    EXPECT_EQ(Options.Value[2][1], 0);  // the variant's options ask for the deduction
    EXPECT_NEAR(MemberDeadLoad(beam, 5.0), 0.38 - 2 * 0.15 * 0.375, 1e-6);
    gui::Picture& t = MemberToolWindow().SCR.Surface();
    gui::DrawRecorder rec;
    t.AttachRecorder(&rec);
    beam::BeamAnalysisResults(beam);
    t.AttachRecorder(nullptr);
    bool dead = false;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
        if (r.text == "KIRIS ZATI YUKU  4.7") dead = true;  // between the column faces
    EXPECT_TRUE(dead);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) t.SavePicture(std::string(d) + "/loads.png");
}

// The existing-building variant: the beam sheet of a wrapped ground-storey
// beam shows the existing bars, the damage state and the ZUR wrap.
class ExistingSheetsOnDemo : public ResultSheetsOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
};

TEST_F(ExistingSheetsOnDemo, BeamSheetShowsTheExistingBarsDamageStateAndWrap) {
    // The product library that the library editor writes beside the programs.
    testing_support::WriteFile(program + "/ZUR.LIB",
                               "ZUR LIBRARY VER 1.1\r\n1,3\r\n\"CFRP SHEET\",0.165,2300000,0.015,1,35000\r\n");
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t beam = d.XBeam(1, 1, 1);
    const std::int32_t upper = d.XBeam(2, 1, 1);
    ASSERT_EQ(Model.BeamTable[beam].PerformanceCode, 101);  // one layer of product 1
    ASSERT_EQ(Model.BeamTable[upper].PerformanceCode, 0);
    gui::Picture& p = window->EKR[0].Surface();
    const auto texts = [&](std::int32_t member) {
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        beam::BeamResults(member, 0);
        p.AttachRecorder(nullptr);
        return rec.Texts();
    };
    const auto has = [](const std::vector<std::string>& t, const std::string& part) {
        return std::any_of(t.begin(), t.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    const std::vector<std::string> wrapped = texts(beam);
    EXPECT_TRUE(has(wrapped, "Mevcut Hasar durumu : "));
    EXPECT_TRUE(has(wrapped, " 1 kat sargi CFRP SHEET"));
    EXPECT_FALSE(has(wrapped, "MEVCUT DONATI GIRILMEMIS"));  // the bars of ".MED"
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) gui::WriteAllWindowsSnapshot(std::string(dir) + "/sheet_existing.png");
    EXPECT_FALSE(has(texts(upper), " kat sargi "));
}

}  // namespace
}  // namespace virmon::test
