// The column result sheet after the real start-up of the demo: the bars of
// the polygon and circular columns read from the demo's ".PMX" with their
// summary, the column commands the sheet enables, and where it puts the
// member tool window on a large and on a small screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "common/controls/left_form.h"
#include "common/helpers/language_state.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/results/existing_rebar_file.h"
#include "model/project/project_model.h"
#include "model/passes/member_preparation.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/record_patch.h"
#include "startup_fixture.h"
#include "model/results/result_files.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::test {
namespace {

class ColumnSheetOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        s.highDuctility = true;
        return s;
    }
    void TearDown() override {
        CloseReportWindow();
        MemberChecks = MemberCheckOptions{};
        StartupFixture::TearDown();
    }
    static std::int32_t ColumnOfKind(std::int32_t kind) {
        for (std::int32_t c = Model.ColumnTotal; c >= 1; --c)
            if (ColumnShapeKindOf(c) == kind) return c;
        return 0;
    }
};

TEST_F(ColumnSheetOnDemo, PolygonAndCircleBarsComeFromTheStoredLines) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const std::int32_t poly = ColumnOfKind(3), circle = ColumnOfKind(2);
    ASSERT_GT(poly, 0);
    ASSERT_GT(circle, 0);
    // The L's six edge lines of 4, 2, 2, 2, 2 and 4 bars of 16 mm.
    column_results::ColumnResults(poly, 0);
    EXPECT_EQ(ColumnSheet.BarSummary, "16\xF8" "16");
    ASSERT_EQ(ColumnBars.BarLineCount(), 6);
    EXPECT_EQ(ColumnBars.BarCount(), 16);
    EXPECT_EQ(ColumnBars.Bars[1].EndMark, 1);
    EXPECT_EQ(ColumnBars.Bars[4].EndMark, 2);
    EXPECT_EQ(ColumnBars.Bars[4].Edge, 1);
    EXPECT_EQ(ColumnBars.Bars[2].Edge, 0);
    EXPECT_GT(ColumnBars.SectionArea, 0);

    // The circle's ring of single bars: each at the end point B of its line.
    ReadColumnRecords(circle);
    std::string summary = "kept";
    LoadColumnBars(-circle, summary);
    EXPECT_EQ(summary, "kept");
    ASSERT_EQ(ColumnBars.BarCount(), 8);
    for (std::int32_t k = 1; k <= 8; ++k) {
        const ColumnBarLine& l = ColumnBars.BarLines[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(ColumnBars.Bars[static_cast<std::size_t>(k)].X, static_cast<float>(l.X2)) << k;
        EXPECT_FLOAT_EQ(ColumnBars.Bars[static_cast<std::size_t>(k)].Y, static_cast<float>(l.Y2)) << k;
    }
    LoadColumnBars(circle, summary);
    EXPECT_EQ(summary, "8\xF8" "16");
}

TEST_F(ColumnSheetOnDemo, CommandsOfTheColumnFollowTheProject) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    ASSERT_EQ(Model.HighDuctility, 1.0f);
    ZovMain& w = *window;
    const std::int32_t poly = ColumnOfKind(3);
    std::int32_t plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && plain == 0; ++c)
        if (ColumnShapeKindOf(c) == 1 && Model.ColumnTable[c].MaterialNumber == 0) plain = c;
    ASSERT_GT(plain, 0);
    ASSERT_GT(poly, 0);

    struct Case {
        std::int32_t column, jointOption;
        bool size, joint, strong;
    };
    for (const Case c : {Case{plain, 1, true, true, true}, Case{plain, 0, true, false, true},
                         Case{poly, 1, false, true, true}}) {
        MemberChecks.JointCheckOption = c.jointOption;
        // The E button an earlier diagram of existing bars left in sight.
        MemberToolWindow().Command1.SetVisible(true);
        column_results::ColumnResults(c.column, 1);
        EXPECT_FALSE(MemberToolWindow().Command1.Visible()) << c.column;
        EXPECT_EQ(w.Command[37].Enabled(), c.size) << c.column;
        EXPECT_EQ(w.Command[30].Enabled(), c.joint) << c.column << " " << c.jointOption;
        EXPECT_EQ(w.Command[38].Enabled(), c.strong) << c.column;
        EXPECT_TRUE(w.Command[31].Enabled());
        EXPECT_TRUE(w.Command[34].Enabled());
    }
}

TEST_F(ColumnSheetOnDemo, ToolWindowInTheCornerOfALargeScreenOnly) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    std::int32_t plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && plain == 0; ++c)
        if (ColumnShapeKindOf(c) == 1) plain = c;
    ASSERT_GT(plain, 0);

    const ColumnToolWindowRect big = ColumnToolWindowPlace(1600, 1200);
    EXPECT_DOUBLE_EQ(big.Width, 600);
    EXPECT_DOUBLE_EQ(big.Height, 690);
    EXPECT_DOUBLE_EQ(big.Left, 1000);
    EXPECT_DOUBLE_EQ(big.Top, 510);
    const ColumnToolWindowRect narrow = ColumnToolWindowPlace(1200, 900);
    EXPECT_DOUBLE_EQ(narrow.Width, 384);
    EXPECT_DOUBLE_EQ(narrow.Height, 440);
    EXPECT_DOUBLE_EQ(narrow.Top, 900 - 438);
    const ColumnToolWindowRect tall = ColumnToolWindowPlace(1920, 1000);
    EXPECT_DOUBLE_EQ(tall.Width, 557);  // (1000 - 360) / 1.15 below 760
    EXPECT_DOUBLE_EQ(tall.Height, 641);

    const auto screenWidth = MainState.ScreenWidthPx, screenHeight = MainState.ScreenHeightPx;
    MainState.ScreenWidthPx = 1600;
    MainState.ScreenHeightPx = 1200;
    column_results::ColumnResults(plain, 0);
    tool1& t = MemberToolWindow();
    const double tx = gui::TwipsPerPixelX();
    EXPECT_TRUE(ColumnSheet.ToolWindowOpen);
    EXPECT_DOUBLE_EQ(t.Width() / tx, 600);
    EXPECT_DOUBLE_EQ(t.Height() / tx, 690);
    EXPECT_DOUBLE_EQ((t.Left() - window->Left()) / tx, 1000);
    // A redraw after a click on the sheet leaves the window where it is.
    t.Move(window->Left() + 100 * tx, window->Top() + 100 * tx, t.Width(), t.Height());
    column_results::ColumnResults(plain, 1);
    EXPECT_DOUBLE_EQ((t.Left() - window->Left()) / tx, 100);
    EXPECT_FALSE(ColumnSheet.ToolWindowOpen);

    // A small screen has no side windows.
    MainState.ScreenWidthPx = 980;
    MainState.ScreenHeightPx = 720;
    column_results::ColumnResults(plain, 0);
    EXPECT_FALSE(ColumnSheet.ToolWindowOpen);
    EXPECT_DOUBLE_EQ((t.Left() - window->Left()) / tx, 100);
    MainState.ScreenWidthPx = screenWidth;
    MainState.ScreenHeightPx = screenHeight;
}

// Button 39 (punching check) of the flat-slab demo's top storey. The
// design program marks a column standing in a slab without beams in byte
// 773 of its ".COL" record and may switch the slab search off in the flag
// beside it (774); the start-up copies both. Here the first inner column is
// so marked, the second inner one also has the flag set, and the front
// line's first column (the framing beam's) is left alone.
class PunchingCommandOnFlatSlabDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabPunching = true;
        s.shearWalls = false;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        if (HasFatalFailure()) return;
        const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
        inSlab = b.ColumnIndex(b.spec.storeys, b.NodeIndex(1, 1));
        searchOff = b.ColumnIndex(b.spec.storeys, b.NodeIndex(2, 1));
        framed = b.ColumnIndex(b.spec.storeys, b.NodeIndex(0, 0));
        demo::RecordPatch<VerticalMemberRecord> col(data + "/DEMO.COL");
        using VM = VerticalMemberRecord;
        col[static_cast<std::size_t>(inSlab)].Set(VM::ShapeByte1, std::int8_t{1});
        col[static_cast<std::size_t>(searchOff)].Set(VM::ShapeByte1, std::int8_t{1});
        col[static_cast<std::size_t>(searchOff)].Set(VM::ShapeByte2, std::int8_t{1});
        col.Write();
    }
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
    }
    std::int32_t inSlab = 0, searchOff = 0, framed = 0;
};

TEST_F(PunchingCommandOnFlatSlabDemo, TheCheckIsOfferedForAColumnInASlabWithoutBeams) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    ZovMain& w = *window;
    for (const std::int32_t c : {inSlab, searchOff, framed}) ASSERT_EQ(model::PanelEndCountOf(c), 0) << c;
    ASSERT_EQ(model::SlabSearchByteOf(inSlab), 1);
    ASSERT_EQ(model::NoSlabSearchFlagOf(searchOff), 1);
    struct Case {
        std::int32_t column;
        bool enabled;
    };
    for (const Case c : {Case{inSlab, true}, Case{searchOff, false}, Case{framed, false}}) {
        w.Command[39].SetEnabled(!c.enabled);
        column_results::ColumnResults(c.column, 1);
        EXPECT_EQ(w.Command[39].Enabled(), c.enabled) << c.column;
    }

    // A column with wall-panel ends: (ends > 0 and not wall-like) or in a
    // slab, with the search on; else with ".BMC" and the search on or the
    // beams carrying flat-slab punching.
    struct Rule {
        std::uint8_t ends, slab;
        std::int16_t noSearch, wall, bmc, flatSlab;
        bool enabled;
    };
    const std::int32_t c = framed;
    VerticalMemberRecord kept;
    rt::Get(ColumnFileNo, c, kept);
    for (const Rule r : {Rule{1, 0, 0, 0, 0, 0, true}, Rule{1, 0, 0, 1, 0, 0, false}, Rule{1, 0, 0, 1, 1, 0, true},
                         Rule{1, 0, 1, 0, 0, 0, false}, Rule{1, 0, 1, 0, 1, 0, false}, Rule{1, 0, 1, 0, 1, 1, true},
                         Rule{0, 1, 1, 0, 1, 1, false}, Rule{0, 1, 0, 1, 0, 0, true}}) {
        model::PreparedMembers.Columns[c].PanelBeamCount = r.ends;
        model::PreparedMembers.Columns[c].ShapeByte = r.slab;
        model::PreparedMembers.Columns[c].ShapeBytes[0] = r.noSearch;
        VerticalMemberRecord rec = kept;
        rec.Set(VerticalMemberRecord::WallDirection, r.wall);
        rt::Put(ColumnFileNo, c, rec);
        model::ResultFiles.BmcPresent = r.bmc;
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PunchingFlatSlabFlag", std::to_string(r.flatSlab));
        model::LoadNamedSettingsFromStore();
        w.Command[39].SetEnabled(!r.enabled);
        column_results::ColumnResults(c, 1);
        EXPECT_EQ(w.Command[39].Enabled(), r.enabled)
            << int(r.ends) << int(r.slab) << r.noSearch << r.wall << r.bmc << r.flatSlab;
    }
    rt::Put(ColumnFileNo, c, kept);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The existing building with the L-shaped polygon column: its diagram of the
// existing reinforcement takes the surveyed bar lines (12 mm where the
// design has 16), the required one the designed lines.
class PolygonDiagramOnExistingDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.polygonColumns = true;
        return s;
    }
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
    }
};

TEST_F(PolygonDiagramOnExistingDemo, ExistingCurvesTakeTheSurveyedBars) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const std::int32_t poly = Model.ColumnTotal;
    ASSERT_EQ(ColumnShapeKindOf(poly), 3);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    if (Model.ColumnTable[poly].MaterialNumber == 0) Model.ColumnTable[poly].MaterialNumber = 1;
    gui::Picture plot{600, 500};
    plot.SetScaleMode(gui::vbPixels);
    plot.SetBackColor(gui::QBColor(0));
    const auto diameters = [] {
        std::set<double> d;
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) d.insert(ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter);
        return d;
    };
    ReadColumnRecords(poly);
    ColumnInteractionDiagram(poly, plot);
    EXPECT_EQ(diameters(), std::set<double>{16});
    const double required = InteractionDiagram.XCurveN[1];
    ReadColumnRecords(poly);
    ColumnInteractionDiagram(-poly, plot);
    ASSERT_TRUE(InteractionDiagram.EButtonShown);
    EXPECT_NE(InteractionDiagram.Header.find("MEVCUT DONATI"), std::string::npos) << InteractionDiagram.Header;
    EXPECT_EQ(diameters(), std::set<double>{12});
    EXPECT_EQ(ColumnBars.BarCount(), 16);
    // Thinner bars (at the characteristic strengths) against the designed ones.
    EXPECT_NE(InteractionDiagram.XCurveN[1], required);
    // Four curves, each with its own capacity lines.
    EXPECT_EQ(InteractionDiagram.Lines.size(), 17u);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) plot.SavePicture(std::string(d) + "/polygon_existing_diagram.png");
}

// The circle of the existing building drawn with its existing bars: curve 1
// at the characteristic strengths with the bars less their corrosion and
// missing shares (af = (1 - corrosion / 100)(1 - loss / 100), the demo's
// corrosion 10 %), 0.85 fck Ag + fyk n Ab af at point 1; curve 2 at
// the design strengths with the whole bars, 0.85 fcd Ag + fyd n Ab
// (Ag = 3.14 R², Ab = d² / 127.38). With no loss curve 1 is the stronger
// and is drawn; with 90 % of the bars missing curve 2 is, and its points
// 1..40 take the place of curve 1's, point 41 (curve 1's pure tension,
// -n Ab af fyk) staying. The survey of the circle is given 20 bars of 26 mm,
// enough steel for the bars' share to outweigh the concrete's.
TEST_F(PolygonDiagramOnExistingDemo, TheStrongerDesignCurveOfAnExistingCircleIsDrawn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    std::int32_t circle = 0;
    for (std::int32_t c = Model.ColumnTotal; c >= 1 && circle == 0; --c)
        if (ColumnShapeKindOf(c) == 2) circle = c;
    ASSERT_GT(circle, 0);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    if (Model.ColumnTable[circle].MaterialNumber == 0) Model.ColumnTable[circle].MaterialNumber = 1;
    {
        int kind = 1;
        model::UseExistingRebar(kind, circle, 1);
        model::VerticalRebarRecord& survey = model::WorkBuffers.Rebar[1];
        ASSERT_GT(survey.Get(model::VerticalRebarRecord::MainBarCount), 0);
        survey.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{20});
        survey.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{26});
        model::UpdateExistingRebarRecord(1, circle, 1);
    }
    gui::Picture plot{600, 500};
    plot.SetScaleMode(gui::vbPixels);
    plot.SetBackColor(gui::QBColor(0));
    for (const float loss : {0.0f, 90.0f}) {
        Model.Setting6_6 = loss;
        ReadColumnRecords(circle);
        ColumnInteractionDiagram(-circle, plot);
        const InteractionDiagramState& d = InteractionDiagram;
        ASSERT_TRUE(d.EButtonShown);
        ASSERT_EQ(common::Materials.DesignMethod, 1);
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        ASSERT_EQ(corrosion, 10);
        // The existing bars the curves were drawn with.
        model::VerticalRebarRecord existing;
        int k = 1;
        model::UseExistingRebar(k, circle, 1);
        existing = model::WorkBuffers.Rebar[1];
        const double n = existing.Get(model::VerticalRebarRecord::MainBarCount);
        const double dm = existing.Get(model::VerticalRebarRecord::MainBarDiameter);
        ASSERT_EQ(n, 20);
        ASSERT_EQ(dm, 26);
        const double R = Model.ColumnTable[circle].SizeX / 2.0, Ag = 3.14 * R * R, Ab = dm * dm / 127.38;
        const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
        const double fcd = fck / common::MaterialFactor(3), fyd = fyk / common::Materials.CurrentSteelFactor;
        const double af = (1 - corrosion / 100) * (1 - loss / 100.0);
        const double curve1 = 0.85 * fck * Ag + fyk * n * Ab * af, curve2 = 0.85 * fcd * Ag + fyd * n * Ab;
        EXPECT_NEAR(d.XCurve2N[1], curve2, 1e-6 * curve2) << loss;
        EXPECT_NEAR(d.XCurveN[1], std::max(curve1, curve2), 1e-6 * curve2) << loss;
        EXPECT_EQ(curve2 > curve1, loss > 0) << curve1 << " " << curve2;
        for (std::size_t p = 1; p <= 40; ++p) {
            if (loss == 0) break;
            EXPECT_EQ(d.XCurveN[p], d.XCurve2N[p]) << p;
            EXPECT_EQ(d.XCurveM[p], d.XCurve2M[p]) << p;
        }
        EXPECT_NEAR(d.XCurveN[41], -n * Ab * af * fyk, 1e-6 * n * Ab * fyk) << loss;
    }
    Model.Setting6_6 = 0;
}

// The punching ties of a column with a drop panel (its column head of
// kind 1 to 3 with a depth, the flat-slab demo's second inner column of the
// top storey: 150 cm wide, 10 cm deep) are followed by the note that the
// panel is too thin; a column without a head gets the ties alone. The ties
// (".SMX", as the punching check writes them): spacing 10, 12 mm, four legs
// over 120 cm, (12 + 1) x 4 = 52 ties.
class FlatSlabColumnSheetOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.flatSlabPunching = true;
        return s;
    }
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
    }
};

TEST_F(FlatSlabColumnSheetOnDemo, ThePunchingTiesOfAColumnWithADropPanelAskForADeeperPanel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const std::int32_t top = b.spec.storeys;
    const std::int32_t headed = b.ColumnIndex(top, b.NodeIndex(2, 1)), plain = b.ColumnIndex(top, b.NodeIndex(1, 1));
    ASSERT_GT(Model.ColumnTable[headed].V5, 0);
    ASSERT_GT(Model.ColumnTable[headed].V8, 0);
    ASSERT_EQ(Model.ColumnTable[plain].V5, 0);
    common::Language.EnglishFlag = 1;
    for (const std::int32_t c : {headed, plain}) {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        r.Set(model::VerticalRebarRecord::ShearAllowOrPunching, 5.0f);
        r.Set(model::VerticalRebarRecord::PunchTieCode, std::int16_t{1012});
        r.Set(model::VerticalRebarRecord::PunchTieZone, std::int16_t{4120});
        rt::Put(model::VerticalRebarFileNo, c, r);
        column_results::ColumnResults(c, 0);
        const std::string& line = ColumnSheet.BarLine;
        EXPECT_NE(line.find(", 52\xF8" "12/10 (punch stir.)"), std::string::npos) << c << ": " << line;
        EXPECT_EQ(line.find("  (INCREASE DROP PANEL)") != std::string::npos, c == headed) << c << ": " << line;
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"); d && c == headed)
            gui::WriteAllWindowsSnapshot(std::string(d) + "/drop_panel_ties.png");
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test
