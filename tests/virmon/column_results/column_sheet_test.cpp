// The column result sheet drawn from records on their file numbers: the
// heading cells, the lines and check state it keeps, and the section with
// its bars coloured by diameter (pixel probes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "column_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/ui/result_surface.h"
#include "model/libraries/libraries.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/command_services.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/combination_drawing.h"
#include "virmon/column_results/combination_sheet.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/view3d/result_sheet_services.h"
#include "model/project/project_save.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using model::Model;

namespace {

// Column 1 is a 30 x 60 rectangle, described partly by the global model tables and partly by
// record 1 of two random access files. The sheet reads those records from the files, so a test
// that changes one must Put it before drawing. The member bars keeps the rebar record as first
// written, for tests to copy and alter.
class ColumnSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        // The base goes first because the picture and the recorder used by the tests belong to it.
        sheettest::SheetTest::SetUp();
        result.Resize(1100, 720);
        // A white ground lets a pixel probe tell drawn from blank.
        sheettest::PreparePicture(result, gui::RGB(255, 255, 255));
        // The column state is global and would otherwise carry the last sheet's lines and check
        // state into this test.
        columntest::ResetColumnState();
        Model.ColumnDivisor = 100;
        Model.ColumnCount = 1;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[1].SizeX = 30;
        Model.ColumnTable[1].SizeY = 60;
        Model.NodeTable[1].Kind = 1;
        // The drawing code finds the records by these file numbers, so the files must be open on
        // them with the matching record lengths before any sheet is drawn.
        rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
        VM col;
        col.Set(VM::TopJoint, std::int16_t{5});
        rt::Put(model::ColumnFileNo, 1, col);
        bars.Set(VR::MainBarCount, std::int16_t{3});
        bars.Set(VR::MainBarDiameter, std::int16_t{16});
        bars.Set(VR::TieDiameter, std::int16_t{8});
        bars.Set(VR::TieSpacing, std::int16_t{15});
        // Flag 8 is the failed shear check, which the tie line and the check state word of the
        // first sheet test expect.
        bars.Set(VR::CheckFlags, std::int16_t{8});
        bars.Set(VR::CaseSteelAreaX(1), 9.0f);
        rt::Put(model::VerticalRebarFileNo, 1, bars);
    }
    void TearDown() override {
        // Both files lie in dir, which is destroyed after TearDown, so they are closed first; the
        // next test opens the same numbers in its own folder.
        rt::Close(model::ColumnFileNo);
        rt::Close(model::VerticalRebarFileNo);
        sheettest::SheetTest::TearDown();
    }
    testing_support::TempFolder dir;
    VR bars;
};

TEST_F(ColumnSheetTest, ColumnZeroDrawsNothing) {
    virmon::column_results::ColumnResults(0, 0);
    // The member kind keeps its reset value: column 0 is turned away before the sheet becomes the
    // current one.
    EXPECT_EQ(virmon::MainState.CurrentMemberKind, 0);
    EXPECT_EQ(result.Point(140, 338), gui::RGB(255, 255, 255));
}

TEST_F(ColumnSheetTest, SheetKeepsItsLinesCellsAndCheckState) {
    virmon::ColumnResults(1, 0);  // as the plan click and the 3D pick call it
    EXPECT_EQ(virmon::MainState.CurrentMemberKind, 3);
    EXPECT_EQ(virmon::ColumnSheet.ShapeKind, 1);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // record has no leg code, hence no count before the sign.
    EXPECT_EQ(virmon::ColumnSheet.TieLine.rfind("\xF8" "8/15", 0), 0u) << virmon::ColumnSheet.TieLine;
    EXPECT_NE(virmon::ColumnSheet.TieLine.find("KESME GUVENLIGI"), std::string::npos);
    EXPECT_EQ(virmon::ColumnSheet.BarLine, "2×3\xF8" "16");
    // Shear failing, the section sufficient (no stresses), no display list: the word only.
    EXPECT_EQ(virmon::ColumnCheckStateOf(1), 8);
    // The first drawing replaces the kept state with 8. The second finds 8 already kept and
    // reports no change, though the sheet is drawn again.
    EXPECT_TRUE(virmon::ColumnSheet.CheckStateChanged);
    virmon::column_results::ColumnResults(1, 1);
    EXPECT_FALSE(virmon::ColumnSheet.CheckStateChanged);
    // The six heading cells, the sixth narrowed.
    EXPECT_EQ(virmon::SheetMouse.SheetAreaCount, 6);
    // Entries 11 + i hold the left edges and 22 + i the right edges. The sixth cell is 729 - 671 =
    // 58 wide, while the fifth starts 671 - 582 = 89 before it.
    EXPECT_EQ(virmon::SheetMouse.SheetAreasX[11 + 5], 582);
    EXPECT_EQ(virmon::SheetMouse.SheetAreasX[11 + 6], 671);
    EXPECT_EQ(virmon::SheetMouse.SheetAreasX[22 + 6], 729);
    EXPECT_NE(result.Point(127, 344), gui::RGB(255, 255, 255));
    // Steel ratio of the rectangle: 2 x (9 + 0) / 1800.
    EXPECT_DOUBLE_EQ(virmon::ColumnSheet.SteelRatio, 0.01);
}

// A changed check state and the 3D view: only a view that has built its
// lists, marks members by their checks and holds the column's solid (list
// 7) builds that solid again with the column's mark and draws again; the
// project's saved list of insufficient members is never touched.
TEST_F(ColumnSheetTest, AChangedCheckStateMarksTheColumnsSolidInThe3DView) {
    struct Case {
        bool opened, marking, kept;
        std::int16_t flags;  // the record's check word
        bool rebuilt, marked;
    };
    // The first two rows meet all three conditions and differ only in the mark that the flags
    // give. Each of the other three switches off one condition, which must be enough to leave the
    // solid alone.
    const Case cases[] = {{true, true, true, 8, true, true},    {true, true, true, 0, true, false},
                          {true, false, true, 8, false, false}, {false, true, true, 8, false, false},
                          {true, true, false, 8, false, false}};
    for (const Case c : cases) {
        virmon::ScopedGlRecorder gl;
        virmon::View3D = virmon::View3DState{};
        virmon::Scene = virmon::Scene3DState{};
        virmon::View3D.View3DOpened = c.opened ? 1 : 0;
        virmon::View3D.Visible = true;
        virmon::View3D.InsufficientMode = c.marking;
        // The mark starts as the opposite of the expected one, so a rebuilt solid must flip it and
        // a solid left alone must keep it.
        virmon::ListAt(7).Insufficient = !c.marked;
        virmon::MemberListIds = virmon::MemberListIdTables{};
        // The table is indexed by column number, and 0 stands for a column without a solid.
        virmon::MemberListIds.Column.assign(3, 0);
        if (c.kept) virmon::MemberListIds.Column[1] = 7;
        model::SaveState = model::ProjectSaveState{};
        // A state other than the one kept: the sheet finds it changed.
        virmon::ColumnCheckStateOf(1) = static_cast<std::int16_t>(c.flags == 0 ? 8 : 0);
        VR r = bars;
        r.Set(VR::CheckFlags, c.flags);
        rt::Put(model::VerticalRebarFileNo, 1, r);
        virmon::column_results::ColumnResults(1, 1);
        // The state must change in all five cases; otherwise the rows that expect no redraw would
        // pass for the wrong reason.
        ASSERT_TRUE(virmon::ColumnSheet.CheckStateChanged);
        EXPECT_EQ(virmon::View3D.RedrawRequests, c.rebuilt ? 1 : 0) << c.opened << c.marking << c.kept << c.flags;
        if (c.rebuilt) EXPECT_EQ(virmon::ListAt(7).Insufficient, c.marked) << c.flags;
        else EXPECT_EQ(virmon::ListAt(7).Insufficient, !c.marked) << c.opened << c.marking << c.kept;
        EXPECT_EQ(model::SaveState.InsufficientMemberCount, 0);
    }
    // The view, the scene and the list table are global, so they are put back for the tests that
    // follow.
    virmon::View3D = virmon::View3DState{};
    virmon::Scene = virmon::Scene3DState{};
    virmon::MemberListIds = virmon::MemberListIdTables{};
}

TEST_F(ColumnSheetTest, SectionBarsInTheirDiameterColour) {
    virmon::column_results::ColumnResults(1, 1);
    // Two faces of 3 bars make 6. The loop below reads entries 1 to 6, so a wrong count must stop
    // the test here.
    ASSERT_EQ(virmon::ColumnBars.BarCount(), 6);
    // The drawing leaves its origin and scale here, and a section point falls on pixel X0 + Scale
    // * X, Y0 + Scale * Y. It is valid only for the section drawn last.
    const virmon::SectionDrawFrameState& f = virmon::SectionDrawFrame;
    // With a scale of 0 each probe would fall on the same pixel.
    ASSERT_GT(f.Scale, 0);
    const gui::Color c16 = virmon::RebarColourOf(16);
    for (int i = 1; i <= 6; ++i) {
        const virmon::ColumnBar& b = virmon::ColumnBars.Bars[static_cast<std::size_t>(i)];
        EXPECT_EQ(result.Point(std::round(f.X0 + f.Scale * b.X), std::round(f.Y0 + f.Scale * b.Y)), c16) << i;
    }
    // The outline's hatch: between the bars the section is not blank everywhere.
    int marked = 0;
    // The 40 probes run through the section's centre from -10 to 9.5 in steps of 0.5, which stays
    // inside the 30 wide section.
    for (int x = 0; x < 40; ++x)
        marked += result.Point(std::round(f.X0 + f.Scale * (x - 20) / 2.0), std::round(f.Y0)) != gui::RGB(255, 255, 255);
    EXPECT_GT(marked, 2);
}

TEST_F(ColumnSheetTest, DesignCaseAnalysisOnTheSecondPicture) {
    gui::Picture second{1100, 720};
    sheettest::PreparePicture(second, gui::RGB(0, 0, 0));
    // The host keeps a plain pointer to a local picture, so it is cleared at the end of the test,
    // before the picture is destroyed.
    virmon::SheetHost.ResultPictures[1] = &second;
    VR r = bars;
    r.Set(VR::CaseAxialForceX(1), 60.0f);
    r.Set(VR::CaseMajorMomentX(1), 8.0f);
    // Factors of 1 leave the moments unmagnified, so the 8 in the record is the 8 expected from
    // CombinationCaseForces.
    r.Set(VR::BetaX, 1.0f);
    r.Set(VR::BetaY, 1.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    // The call below takes no column number; the member comes from this global, which must be set
    // first.
    virmon::MainState.CurrentMemberNumber = 1;
    virmon::ColumnCombinationMoments(13);
    EXPECT_EQ(virmon::MainState.CurrentSheet, 1);
    EXPECT_EQ(virmon::SheetMouse.SheetAreasX[21], 1);
    // The explanation of the design moments while the mouse rests on the forces.
    EXPECT_EQ(virmon::MainState.NoteCount, 1);
    EXPECT_EQ(virmon::SheetMouse.NoteSheet, 1);
    EXPECT_NE(virmon::SheetMouse.NoteTexts[1].find("Mxy=("), std::string::npos);
    const virmon::CaseForces f = virmon::CombinationCaseForces(1);
    EXPECT_DOUBLE_EQ(f.N, 60);
    EXPECT_DOUBLE_EQ(f.Mx, 8);
    const virmon::SectionAnalysisResult& s = virmon::SectionAnalysis;
    // The sums and bar stresses below have a meaning only when the analysis has found its
    // equilibrium.
    ASSERT_FALSE(s.Failed);
    // The record holds 60 t and the analysis works in kg, so the inner forces must add up to
    // 60000, here within 5 kg.
    EXPECT_NEAR(s.SumN, 60000, 5);
    EXPECT_GT(s.Capacity, 0);
    // The turned bars in their diameter colour, and one stress arrow per bar
    // from the diagram's base line: tension to the left, compression to the right.
    const virmon::SectionDrawFrameState& d = virmon::SectionDrawFrame;
    // The base line lies 100 right of the middle, at 547.5 + 100 = 647.5. The scale k makes a
    // stress of fyd 547.5 / 8 = 68.4 pixels long.
    const double base = (1100 - 5) / 2.0 + 100, k = (1100 - 5) / 2.0 / s.fyd / 8;
    int tension = 0, compression = 0;
    for (int i = 1; i <= virmon::ColumnBars.BarCount(); ++i) {
        const virmon::ColumnBar& b = virmon::ColumnBars.Bars[static_cast<std::size_t>(i)];
        EXPECT_EQ(second.Point(std::lround(d.X0 + d.Scale * b.X), std::lround(d.Y0 + d.Scale * b.Y)), virmon::RebarColourOf(16)) << i;
        const double sigma = s.BarStress[static_cast<std::size_t>(i)];
        const double py = std::lround(d.Y0 + d.Scale * b.Y);
        // Tension is negative, so the arrow runs left of the base line, and the probe at half its
        // length must meet its colour. Bars in compression are counted by sign.
        if (sigma < 0) tension += second.Point(std::lround(base + sigma * k / 2), py) == gui::QBColor(14);
        else compression += sigma > 0;
    }
    EXPECT_GT(tension, 0);
    EXPECT_GT(compression, 0);
    // The force table: its rows sorted by lever arm and the total of the analysis.
    virmon::ReportLineList table;
    virmon::CombinationForceTable(table);
    // The table has 13 lines besides one per bar, 19 for the 6 bars here. The total is the last
    // but one, and the bar rows start at index 7.
    ASSERT_EQ(table.Count(), virmon::ColumnBars.BarCount() + 13);
    const std::string& total = table.lines[static_cast<std::size_t>(table.Count() - 2)].first;
    // The force stands in 8 characters from position 17, in t with three decimals, so the
    // tolerance is half of the last digit.
    EXPECT_NEAR(std::atof(total.substr(17, 8).c_str()), s.SumN / 1000, 0.0005) << total;
    // The first row by hand: a tension bar of 16 mm 12 cm below the centroid at
    // yield, 2.0097 cm² x -4200 = -8.441 t, times -0.12 m = 1.013 tm.
    EXPECT_EQ(table.lines[7].first.substr(7), "   -0.12 \xA1  -8.441 \xA1   1.013 \xA1");
    // The picture is written only on request through the environment variable; no expectation
    // depends on it.
    if (const char* png = std::getenv("ZOV_COMBINATION_PNG")) second.SavePicture(png);
    virmon::SheetHost.ResultPictures[1] = nullptr;
}

TEST_F(ColumnSheetTest, CaseFormulasAndTheMeshSteelOfTheAnalysis) {
    gui::Picture second{1100, 720};
    sheettest::PreparePicture(second, gui::RGB(0, 0, 0));
    virmon::SheetHost.ResultPictures[1] = &second;
    // The combination code below is 1 + 512 = 513, its bit 9 naming load case 9.
    VR r = bars;
    // Design case 2 at the top end with earthquake load case 9.
    r.Set(VR::DesignCombinationCode(2), static_cast<std::int32_t>(1 | (1 << 9)));
    r.Set(VR::CaseAxialForceX(2), 60.0f);
    r.Set(VR::CaseMajorMomentX(2), 8.0f);
    r.Set(VR::BetaX, 1.0f);
    r.Set(VR::BetaY, 1.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    VM col;
    // All 12 load cases get the same end moments, so whichever one the code names has a moment to
    // show in the formula.
    for (int k = 1; k <= 12; ++k) {
        col.Set(VM::TopMomentX, k, 2.0f);
        col.Set(VM::TopMomentY, k, 3.0f);
    }
    rt::Put(model::ColumnFileNo, 1, col);
    virmon::MainState.CurrentMemberNumber = 1;
    // The orthogonal 30 % share is written for a column that takes it.
    for (const std::uint8_t flag : {std::uint8_t{0}, std::uint8_t{1}}) {
        Model.ColumnTable[1].OrthogonalFlag = flag;
        // The buffers are filled again for each flag value, since CombinationCaseForces works on
        // the records read here. Its forces are not used in this loop: it also writes the formula
        // text that is checked next.
        virmon::ReadColumnRecords(1);
        virmon::CombinationCaseForces(2);
        // Comparing the two truth values checks both directions: the share must appear with the
        // flag and be missing without it.
        EXPECT_EQ(virmon::RigidZoneTexts.MdxFormulaText.find("+0.3\xD7") != std::string::npos, flag != 0)
            << virmon::RigidZoneTexts.MdxFormulaText;
    }
    // Mesh bars act by the mesh steel's strength over the bars' own.
    common::Materials.SteelClassStrength[3] = 5040;
    // The mesh gets a class of its own, whose strength was just set to 5040. Both must be in place
    // before the analysis takes its factor.
    virmon::MemberBars.Options.MeshSteelClass = 3;
    virmon::ColumnCombinationMoments(23);
    const double own = common::SteelStrength(common::Materials.CurrentSteelClass);
    // This strength is the divisor of the expected factor; for bars of 4200 it would give 5040 /
    // 4200 = 1.2.
    ASSERT_GT(own, 0);
    EXPECT_NEAR(virmon::SectionAnalysis.MeshFactor, 5040 / own, 1e-9);
    virmon::SheetHost.ResultPictures[1] = nullptr;
}

TEST_F(ColumnSheetTest, CombinationMagnifiersTakeTheMembersFactorsOrSetThemToOne) {
    // BetaX 1.2 and the member's Cx 2.5 in the record: with the factors
    // present fx = 1.2 x 2.5 = 3 and the record keeps 2.5; without them
    // fx = 1.2 and the buffer reads 1.0 for Cx and Cy afterwards.
    bars.Set(VR::BetaX, 1.2f);
    bars.Set(VR::BetaY, 1.0f);
    rt::Put(model::VerticalRebarFileNo, 1, bars);
    VM col;
    col.Set(VM::StrongColumnCheck1, 2.5f);
    col.Set(VM::StrongColumnCheck2, 3.0f);
    rt::Put(model::ColumnFileNo, 1, col);
    virmon::MainState.CurrentMemberNumber = 1;
    const struct { std::int32_t present; double fx, cx, cy; } cases[] = {{1, 3.0, 2.5, 3.0}, {0, 1.2, 1.0, 1.0}};
    for (const auto& c : cases) {
        virmon::ColumnFactors.ColumnFactorsPresent = c.present;
        // Each pass reads the record from the file again, so the second one starts from 2.5 and
        // 3.0, and the 1.0 found afterwards was put in the buffer, not in the file.
        virmon::ReadColumnRecords(1);
        const virmon::CaseForces f = virmon::CombinationCaseForces(1);
        EXPECT_NEAR(f.fx, c.fx, 1e-6) << c.present;
        EXPECT_FLOAT_EQ(model::WorkBuffers.Vertical[0].Get(VM::StrongColumnCheck1), c.cx) << c.present;
        EXPECT_FLOAT_EQ(model::WorkBuffers.Vertical[0].Get(VM::StrongColumnCheck2), c.cy) << c.present;
    }
    // The factors are global, so the defaults are restored for the next test.
    virmon::ColumnFactors = virmon::ColumnDesignFactors{};
}

TEST_F(ColumnSheetTest, InteractionCurvesAndTheirPlot) {
    const virmon::InteractionCurve x = virmon::ColumnInteractionCurve(1, true);
    const virmon::InteractionCurve y = virmon::ColumnInteractionCurve(1, false);
    // Entry 0 is not a point of the curve: the points run from 1, full compression without moment,
    // to 41, full tension without moment.
    ASSERT_EQ(x.N.size(), 42u);
    EXPECT_GT(x.N[1], 0);
    EXPECT_LT(x.N[41], 0);
    EXPECT_EQ(x.M[1], 0);
    EXPECT_EQ(x.M[41], 0);
    // Bent about the strong axis the 30 x 60 section carries more than about the weak one.
    double mx = 0, my = 0;
    // Point 41 has no moment and cannot raise either peak, so the search ends at 40.
    for (int k = 1; k <= 40; ++k) {
        mx = std::max(mx, x.M[static_cast<std::size_t>(k)]);
        my = std::max(my, y.M[static_cast<std::size_t>(k)]);
    }
    EXPECT_GT(mx, 0);
    EXPECT_GT(my, 0);
    EXPECT_NE(mx, my);
    gui::Picture plot{600, 500};
    sheettest::PreparePicture(plot, gui::RGB(0, 0, 0));
    virmon::DrawColumnInteraction(1, plot);
    int red = 0, green = 0;
    // The two curves are told apart by colour, and more than 50 pixels of each must be found away
    // from the picture's left, top and bottom margins.
    for (int px = 40; px < 600; ++px)
        for (int py = 20; py < 480; ++py) {
            red += plot.Point(px, py) == gui::QBColor(12);
            green += plot.Point(px, py) == gui::QBColor(10);
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    if (const char* png = std::getenv("ZOV_INTERACTION_PNG")) plot.SavePicture(png);
}

TEST_F(ColumnSheetTest, ThinAndThickBarsTakeTheNearestColour) {
    // 8 mm has entry 0 (below the table), 50 mm entry 21 (above it).
    EXPECT_EQ(virmon::RebarColourOf(6), virmon::RebarColourOf(10));
    // A diameter above the table takes its last colour, so 50 reads as 32, just as 6 reads as 10
    // at the lower end.
    EXPECT_EQ(virmon::RebarColourOf(50), virmon::RebarColourOf(32));
    // Two sizes inside the table must still differ, or one colour for everything would pass the
    // lines above.
    EXPECT_NE(virmon::RebarColourOf(16), virmon::RebarColourOf(20));
}

TEST_F(ColumnSheetTest, IdentificationLineAndTableFollowTheRecords) {
    // The separator keeps a searched text from matching across the end of one drawn text and the
    // start of the next.
    const auto texts = [&] {
        std::string all;
        for (const std::string& t : resultRec.Texts()) all += t + "|";
        return all;
    };
    // Gives the colour of the first drawn text that begins with start, or a default colour when
    // there is none.
    const auto colourOf = [&](const std::string& start) {
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Text))
            if (r.text.rfind(start, 0) == 0) return r.colour;
        return gui::Color{};
    };
    // The wall cases put their critical height record in this file, so it must be open before the
    // table runs.
    rt::Open(model::WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    model::ResultFiles.HcrPresent = 1;
    Model.StoreyCount = 1;
    Model.StoreyTable[1].Level = 3.0f;
    Model.ColumnTotal = 1;
    // set changes the fresh records before they are written, and may also change global tables.
    // The texts in present must all be drawn, and none of those in absent.
    struct Case {
        const char* what;
        std::function<void(VM&, VR&)> set;
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> cases = {
        {"short height reads 1 m, beta at 5 in the plain colour",
         [](VM&, VR& r) {
             // The height is V22 - V23: 3.15 - 3.0 = 0.15 m, which the sheet raises to 1.00 m.
             Model.ColumnTable[1].V22 = 3.15f;
             Model.ColumnTable[1].V23 = 3.0f;
             // The two factors lie on either side of the limit: 5.000 keeps the plain colour and
             // 5.001 takes the warning colour, as checked after the drawing.
             r.Set(VR::BetaX, 5.0f);
             r.Set(VR::BetaY, 5.001f);
         },
         {"Hk:1.00 m", "ßx:5.000", "ßy:5.001", "BX/BY :30/60"},
         {"Cx=", "P-Delta", "YENIDEN"}},
        {"P-Delta analysis", [](VM&, VR&) { Model.AnalysisVariant = 1; }, {"P-Delta Analiz"}, {"ßx:", "ßy:"}},
        {"member factors", [](VM& c, VR& r) {
             // Only Cx is given a value above 1, so "Cx=" is printed and "Cy=" is not.
             virmon::ColumnFactors.ColumnFactorsPresent = 1;
             r.Set(VR::BetaX, 1.0f);
             c.Set(VM::StrongColumnCheck1, 1.2f);
         },
         {"Cx=1.200"}, {"Cy="}},
        {"redesign of an existing member, copied bars, reduced stiffness",
         [](VM&, VR& r) {
             Model.OptionBit1 = 1;
             Model.ColumnTable[1].MaterialNumber = 1;
             Model.ColumnTable[1].V15 = 1;
             // The source is the table index 1; the sheet prints that column's own number, hence
             // S101.
             r.Set(VR::CopySource, std::int16_t{1});
             r.Set(VR::CopyMark, std::int16_t{1});
         },
         {"BETONARME SONUCLARI:YENIDEN TASARIM DURUMU ", "Kolon donatı kopya no:S101", "RIJITLIK AZALTMASI YAPILMISTIR"},
         {}},
        {"column on a beam", [](VM& c, VR&) {
             c.Set(VM::OverBeamSupport, std::int16_t{1});
             // The setting is not the printed multiplier: a value of 2 prints 1.5.
             virmon::ColumnFactors.OverBeamFactor = 2;
         },
         {"KIRIS USTU KOLON, TESIR CARPANI= 1.5"}, {}},
        {"column on a beam under a modern code", [](VM& c, VR&) {
             c.Set(VM::OverBeamSupport, std::int16_t{2});
             virmon::ColumnFactors.OverBeamFactor = 2;
             // The modern code suppresses the line although the support and the factor are both
             // set.
             virmon::ColumnFactors.ModernSeismicCode = 1;
         },
         {}, {"KIRIS USTU KOLON"}},
        {"a set of structural steel", [](VM&, VR&) {
             // The material number leads to entry 1 of the material table, whose steel class
             // decides the kind of sheet. Class 7 replaces the reinforcement texts with those of
             // structural steel.
             Model.ColumnTable[1].MaterialNumber = 1;
             common::Materials.MaterialTable[1].SteelClass = 7;
         },
         {"Ge    ", "Çelik Malzeme", "MATERIAL=E2"}, {"As/Ac", "DONATI :", "2×3\xF8" "16"}},
        {"a set of masonry", [](VM&, VR&) {
             Model.ColumnTable[1].MaterialNumber = 1;
             // Class 6 gives the masonry texts and, like class 7, drops the steel ratio and the
             // reinforcement heading.
             common::Materials.MaterialTable[1].SteelClass = 6;
         },
         {"Gb    ", "Gbem=", "Ôem=Ôo+µ·å=", "Yığma duvar"}, {"As/Ac", "DONATI :"}},
        {"wall moments: top 0.05 m above Hw", [](VM& c, VR&) {
             c.Set(VM::WallDirection, std::int16_t{1});
             model::WallCriticalHeightRecord h;
             // The top at 3.0 m lies above 2.95 m, so its moment is 0. The bottom at 0 m lies
             // below the critical height of 2.0 m and keeps the full 50. Direction 1 has only the
             // X pair, hence no "Myu:".
             h.Set(model::WallCriticalHeightRecord::ZeroMomentHeight, 2.95f);
             h.Set(model::WallCriticalHeightRecord::CriticalHeight, 2.0f);
             h.Set(model::WallCriticalHeightRecord::BaseMomentX, 50.0f);
             rt::Put(model::WallCriticalHeightFileNo, 1, h);
         },
         {"Mxu:    0.00", "Mxa:   50.00", "PERDE TAS. MOM.", "Hkr=2.0ò"},
         {"Myu:"}},
        // Standing on no storey, the wall's bottom is the foot level of its
        // position, 2.5 m, not the column's own 0 m: between Hcr and Hw the
        // base moment falls to 50 x (2.95 - 2.5) / (2.95 - 2) = 23.68, and
        // Hcr - 0.01 = 1.99 lies below the bottom, so no "Hkr=".
        {"wall moments: the bottom at the position's foot level", [](VM& c, VR&) {
             c.Set(VM::WallDirection, std::int16_t{1});
             // A bottom taken at 0 m would print the full 50.00, which is why that text is among
             // the absent ones.
             Model.NodeTable[1].V6 = 2.5f;
             model::WallCriticalHeightRecord h;
             h.Set(model::WallCriticalHeightRecord::ZeroMomentHeight, 2.95f);
             h.Set(model::WallCriticalHeightRecord::CriticalHeight, 2.0f);
             h.Set(model::WallCriticalHeightRecord::BaseMomentX, 50.0f);
             rt::Put(model::WallCriticalHeightFileNo, 1, h);
         },
         {"Mxu:    0.00", "Mxa:   23.68", "PERDE TAS. MOM."},
         {"Myu:", "Hkr=", "Mxa:   50.00"}},
    };
    for (const Case& c : cases) {
        // The cases change global tables as well as records, so everything they may set goes back
        // to its plain value before each one.
        Model.ColumnTable[1].V22 = 3.0f;
        Model.ColumnTable[1].V23 = 0.0f;
        Model.NodeTable[1].V6 = 0.0f;
        Model.ColumnTable[1].V15 = 0;
        Model.ColumnTable[1].MaterialNumber = 0;
        common::Materials.MaterialTable[1].SteelClass = 4;
        Model.AnalysisVariant = 0;
        Model.OptionBit1 = 0;
        virmon::ColumnFactors.ColumnFactorsPresent = 0;
        virmon::ColumnFactors.ModernSeismicCode = 0;
        virmon::ColumnFactors.OverBeamFactor = 1;
        VM col;
        col.Set(VM::TopJoint, std::int16_t{5});
        // The record holds 0.5, so a buffer that reads 1 after the drawing was set by the sheet
        // and not by the file.
        col.Set(VM::StrongColumnCheck1, 0.5f);
        VR r = bars;
        c.set(col, r);
        rt::Put(model::ColumnFileNo, 1, col);
        rt::Put(model::VerticalRebarFileNo, 1, r);
        // The recorder is emptied just before the drawing; texts of an earlier case would upset
        // the absent list.
        resultRec.Clear();
        virmon::column_results::ColumnResults(1, 1);
        const std::string all = texts();
        for (const std::string& t : c.present) EXPECT_NE(all.find(t), std::string::npos) << c.what << ": " << t << "\n" << all;
        for (const std::string& t : c.absent) EXPECT_EQ(all.find(t), std::string::npos) << c.what << ": " << t;
        if (std::string(c.what).rfind("short", 0) == 0) {
            EXPECT_EQ(colourOf("ßx:"), gui::QBColor(11));
            EXPECT_EQ(colourOf("ßy:"), gui::RGB(221, 102, 102));
            // Without member factors the buffer's Cx and Cy read 1.
            EXPECT_FLOAT_EQ(model::WorkBuffers.Vertical[0].Get(VM::StrongColumnCheck1), 1.0f);
        }
        if (std::string(c.what) == "member factors") {
            // The sheet keeps the product of the two factors: 1.0 from the rebar record times Cx =
            // 1.2.
            EXPECT_NEAR(virmon::ColumnSheet.BetaX, 1.2, 1e-6);
        }
    }
    if (const char* png = std::getenv("ZOV_COLUMN_SHEET_PNG")) result.SavePicture(png);
    virmon::ColumnFactors = virmon::ColumnDesignFactors{};
    // TearDown of this class closes only the column and rebar files, so this one is closed here.
    rt::Close(model::WallCriticalHeightFileNo);

    // A circular section of 50 cm: 3.14, not pi.
    Model.NodeTable[1].Kind = 2;
    // For kind 2 the first size is the diameter: 3.14 x 50 x 50 / 4 = 1962.5, where pi would give
    // 1963.5.
    Model.ColumnTable[1].SizeX = 50;
    Model.ColumnTable[1].SizeY = 0;
    virmon::column_results::ColumnResults(1, 1);
    EXPECT_DOUBLE_EQ(virmon::ColumnSheet.SectionArea, 1962.5);
    // The required section area: rectangular sections only, by the option or
    // by the class and the gravity option.
    EXPECT_TRUE(virmon::ColumnStaticAreaShown(1, 1, 0, 3));
    // Without the option, the gravity option and class 6 are enough, and shape 0 counts as
    // rectangular. Class 5 is not enough, and shape 2 is refused even with the option on.
    EXPECT_TRUE(virmon::ColumnStaticAreaShown(0, 0, 1, 6));
    EXPECT_FALSE(virmon::ColumnStaticAreaShown(1, 0, 1, 5));
    EXPECT_FALSE(virmon::ColumnStaticAreaShown(2, 1, 0, 3));
}

}  // namespace
