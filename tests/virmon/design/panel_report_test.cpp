// The prestressed panel design of a slab: span, support length and clear
// width from the slab's record, the catalogue entry of its system code, the
// formula-sheet lines of the stress checks and the choice-list summary.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "virmon/design/panel_choice.h"
#include "virmon/design/panel_report.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

using F = model::SlabResultRecord;
using engineering::PanelDesign;
using engineering::PanelStressOutcome;

class PanelReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::LoadUse = model::LoadUseState{};
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        RebarOptionValues = RebarOptionValuesState{};
        PanelReport = PanelReportState{};
        model::FillStrandTable();
        // Catalogue 3 is the panel catalogue: a usable panel and one with no area.
        model::LoadUseState& u = model::LoadUse;
        u.SlabSystemCount = 3;
        model::SlabSystemLibrary& lib = u.SlabSystemLibraries[3];
        lib.Kind = 1;
        lib.ItemCount = 2;
        lib.Items[1] = {};
        lib.Items[1].Name = "PT-20";
        lib.Items[1].Weight = 280;
        lib.Items[1].Int42 = 20;
        lib.Items[1].Long48 = 1400;
        lib.Items[1].Long52 = 70000;
        lib.Items[1].Real56 = 9.9f;
        lib.Items[2] = lib.Items[1];
        lib.Items[2].Name = "PT-0";
        lib.Items[2].Long48 = 0;
        u.SlabSystemLibraries[1].Kind = 0;
        u.SlabSystemLibraries[1].ItemCount = 1;
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 20;
        e.V25 = 2;
        e.V30 = 301;
        common::Materials.ConcreteClassStrength[3] = 400;
        common::Materials.BeamColumnConcreteClass = 3;
    }
};

struct SpanCase {
    const char* name;
    std::int32_t direction;
    float Lx, Ly;
    float x1Outer, x1Span, x2Span, x2Outer, y1Outer, y1Span, y2Span, y2Outer;
    std::int16_t n[4];
    double L, W, a;
};

TEST_F(PanelReportTest, SpanClearWidthAndSupportLength) {
    const SpanCase cases[] = {
        // Free X1 edge 25 cm keeps its width; the 40 cm beam to the next slab gives (0.40 - 0.10) / 2.
        {"x free and continuous", 1, 5, 4, 0.125f, 0.125f, 0.2f, 0.2f, 0.125f, 0.125f, 0.125f, 0.125f, {0, 2, 0, 0},
         5, 3.75, 0.15},
        // Narrow supports below 30 cm with neighbours: (0.25 - 0.05) / 2 = 0.10.
        {"y continuous narrow", 2, 5, 6, 0.1f, 0.15f, 0.1f, 0.1f, 0.125f, 0.125f, 0.125f, 0.125f, {0, 0, 3, 4}, 6,
         4.75, 0.10},
        // Wide supports give 0.25 m, lowered to 0.20.
        {"y continuous wide", 2, 5, 6, 0, 0, 0, 0, 0.3f, 0.3f, 0.3f, 0.3f, {0, 0, 3, 4}, 6, 5, 0.20},
        // A thin free support is raised to 0.10.
        {"x free thin", 1, 5, 4, 0.02f, 0.02f, 0.02f, 0.02f, 0, 0, 0, 0, {0, 0, 0, 0}, 5, 4, 0.10},
        // Spanning both ways: the larger span, the smaller as the width, a = 0.10.
        {"both ways", 0, 4, 6, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, {1, 1, 1, 1}, 6, 4, 0.10},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        F r;
        r.Set(F::SpanX, c.Lx);
        r.Set(F::SpanY, c.Ly);
        r.Set(F::EdgeHalfWidthX1Start, c.x1Outer);
        r.Set(F::EdgeValue(1), c.x1Span);
        r.Set(F::EdgeValue(2), c.x2Span);
        r.Set(F::EdgeHalfWidthX2End, c.x2Outer);
        r.Set(F::EdgeHalfWidthY1Start, c.y1Outer);
        r.Set(F::EdgeValue(3), c.y1Span);
        r.Set(F::EdgeValue(4), c.y2Span);
        r.Set(F::EdgeHalfWidthY2End, c.y2Outer);
        for (int k = 1; k <= 4; ++k) r.Set(F::EdgeNeighbourSlab(k), c.n[k - 1]);
        engineering::PanelTrialInput in;
        PanelSpanOfRecord(r, c.direction, in);
        EXPECT_NEAR(in.L, c.L, 1e-6);
        EXPECT_NEAR(in.W, c.W, 1e-6);
        EXPECT_NEAR(in.a, c.a, 1e-6);
    }
}

TEST_F(PanelReportTest, CatalogueEntryOfTheSystemCode) {
    struct Case {
        std::int32_t code;
        bool found;
        const char* name;
    } cases[] = {
        {301, true, "PT-20          "},
        {300, true, "PT-20          "},  // entry 0 stands for entry 1
        {303, false, "               "},  // past the catalogue's entries
        {2101, false, "               "}, // catalogue 21 is past the table
        {1, false, "               "},   // catalogue 0
        {-301, false, "               "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        model::Model.FloorTable[1].V30 = c.code;
        const PanelSlabInput p = PanelInputOfSlab(1, 0);
        EXPECT_EQ(p.Found, c.found);
        EXPECT_EQ(p.EntryName, c.name);
        if (!c.found) {
            EXPECT_EQ(p.Trial.Ay, 0);
        }
    }
    // Mode 2 takes the entry's panel height, modes 0 and 1 the slab's thickness.
    model::Model.FloorTable[1].V30 = 301;
    model::Model.FloorTable[1].V2 = 25;
    EXPECT_EQ(PanelInputOfSlab(1, 0).Trial.H, 25);
    EXPECT_EQ(PanelInputOfSlab(1, 2).Trial.H, 20);
    EXPECT_EQ(PanelInputOfSlab(1, 0).Trial.fc, 400);
}

TEST_F(PanelReportTest, OnlyCatalogueSlabsOfAPanelCatalogueArePanelSlabs) {
    EXPECT_TRUE(IsPrestressedPanelSlab(1));
    model::Model.FloorTable[1].V30 = 101;  // a joist catalogue
    EXPECT_FALSE(IsPrestressedPanelSlab(1));
    model::Model.FloorTable[1].V30 = 301;
    model::Model.FloorTable[1].V25 = 0;
    EXPECT_FALSE(IsPrestressedPanelSlab(1));
    EXPECT_FALSE(IsPrestressedPanelSlab(0));
    EXPECT_FALSE(IsPrestressedPanelSlab(20000));
}

TEST_F(PanelReportTest, FirstStrandSizeOfTheOptions) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 3}, {1, 1}, {4, 4}, {5, 5}, {6, 6}, {9, 6}};
    for (const auto& [option, size] : cases) {
        RebarOptionValues.StrandIndex = option;
        EXPECT_EQ(FirstStrandSize(), size) << option;
    }
}

// A panel without a section (zero area) or outside the catalogue fails
// every size with one message line instead of dividing by zero.
TEST_F(PanelReportTest, AnUnusablePanelFailsWithItsMessage) {
    for (const std::int32_t code : {302, 309}) {
        SCOPED_TRACE(code);
        model::Model.FloorTable[1].V30 = code;
        const PanelSlabInput input = PanelInputOfSlab(1, 0);
        engineering::PanelStrand strands[6];
        PanelStrands(strands);
        const PanelDesign d = engineering::DesignPanelStrands(input.Trial, 1, strands);
        EXPECT_EQ(d.Size, 7);
        ReportLineList lines;
        WritePanelReport(lines, input, d);
        ASSERT_EQ(lines.Count(), 3);
        EXPECT_NE(lines.lines[1].first.find("ñ"), std::string::npos);
        EXPECT_EQ(lines.lines[1].second, 4);
        EXPECT_EQ(lines.lines[2].first, "");
        EXPECT_EQ(PanelDesignSummary(d), "!!!!   KESIT YETERSIZ   !!!!");
        common::Language.EnglishFlag = 1;
        EXPECT_EQ(PanelDesignSummary(d), "!!!!   INCREASE SIZE    !!!!");
        common::Language.EnglishFlag = 0;
    }
}

TEST_F(PanelReportTest, SummaryNamesCountSizeAndGrade) {
    PanelDesign d;
    d.Trial.n = 12;
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, " 12 adet  D4   (4/16')  Grade250"},
        {3, " 12 adet  D6   (3/8')  Grade270"},
        {6, " 12 adet  D10   (3/5')  Grade270"},
    };
    for (const auto& [size, text] : cases) {
        d.Size = size;
        EXPECT_EQ(PanelDesignSummary(d), text);
    }
}

// The hand panel of the engineering tests, written out: the stress-check
// lines carry the limit they passed, and a compression above the upper
// limit prints the failure line with its cross mark.
TEST_F(PanelReportTest, StressCheckLinesFollowTheirOutcome) {
    engineering::PanelTrialInput in;
    in.H = 15, in.htop = 5, in.B = 1.2, in.PanelWeight = 300, in.Ay = 1400, in.Iy = 30000, in.Yalt = 7.2;
    in.G = 0.6, in.Q = 0.2, in.L = 6.1, in.a = 0.1, in.W = 5, in.fc = 400;
    in.ProjectSteelStrength = 4200, in.ProjectConcreteStrength = 250;
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    PanelDesign d = engineering::DesignPanelStrands(in, 3, strands);
    PanelSlabInput input;
    input.EntryName = "HAND           ";
    input.RibSpacing = 120;

    auto& c1 = d.Stresses.Checks[0];
    c1.Outcome = PanelStressOutcome::WithinUpper;
    c1.Upper = 188.5;
    auto& c2 = d.Stresses.Checks[1];
    c2.Outcome = PanelStressOutcome::AboveLower;
    c2.Lower = -21.25;
    auto& c3 = d.Stresses.Checks[2];
    c3.Outcome = PanelStressOutcome::AboveLower;
    // A stress above its upper limit: classified failed, written as failed.
    auto& c11 = d.Stresses.Checks[10];
    c11.Stress = c11.Upper + 1;
    c11.Outcome = engineering::ClassifyPanelStress(c11.Stress, c11.Upper, c11.Lower);

    ReportLineList lines;
    WritePanelReport(lines, input, d);
    auto line = [&](int n) { return lines.lines[static_cast<std::size_t>(n - 1)].first; };
    EXPECT_EQ(line(1).substr(0, 20), "HAND             H=1");
    EXPECT_EQ(line(49), "0< falton <  0.60·fck_transfer  >> fealton=188.5 kg/cm² ò");
    EXPECT_EQ(line(50), "   fuston > -1.6·ûfck_transfer  >> feuston=-21.25 kg/cm² ò");
    EXPECT_EQ(line(59), "   falts > -1.6·ûfck_servis      ò");
    EXPECT_EQ(line(74), "Serviste topping ust gerilmesi sınırı geçiyor ñ");
    EXPECT_EQ(line(21), "Öngerme kayıplarının reel hesabı (PCI4.5)");
    EXPECT_EQ(lines.lines[20].second, 4);
    EXPECT_EQ(line(76), "Kesitin Taşıma gücü (ACI 318)");
    // Rows at x = 0.1 .. 3.0 m of the 6 m clear span: 30 pairs between the
    // table's heading and its foot.
    EXPECT_EQ(d.Checks.Rows.size(), 30u);
    EXPECT_EQ(line(97).rfind("¡ 0.10 M¡", 0), 0u);
    EXPECT_EQ(line(98).rfind("¡      V¡", 0), 0u);
    EXPECT_EQ(line(97 + 60).rfind("À", 0), 0u);
    EXPECT_EQ(lines.lines.back().first, "");
}

// The choice list holds every entry of the catalogue and selects the slab's
// own one only when its entry number names a line; the slab's code is its
// own again afterwards.
TEST_F(PanelReportTest, ChoiceListSelectsTheSlabsOwnEntry) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{301, 0}, {302, 1}, {300, -1}, {305, -1}};
    for (const auto& [code, selected] : cases) {
        SCOPED_TRACE(code);
        model::Model.FloorTable[1].V30 = code;
        PanelChoice = PanelChoiceState{};
        SlabOptimisationReport(1);
        ASSERT_EQ(PanelChoice.Lines.size(), 2u);
        EXPECT_EQ(PanelChoice.Selected, selected);
        EXPECT_EQ(model::Model.FloorTable[1].V30, code);
        // The entry without a section can have no strands.
        EXPECT_EQ(PanelChoice.Lines[1], "PT-0           !!!!   KESIT YETERSIZ   !!!!");
        CloseSizeToolWindow();
    }
    // A full catalogue of 20 panels: one line each, in catalogue order, the
    // slab's own entry (the last) selected and its system code kept.
    model::SlabSystemLibrary& lib = model::LoadUse.SlabSystemLibraries[3];
    lib.ItemCount = 20;
    for (int k = 3; k <= 20; ++k) lib.Items[k] = lib.Items[1];
    model::Model.FloorTable[1].V30 = 320;
    PanelChoice = PanelChoiceState{};
    SlabOptimisationReport(1);
    ASSERT_EQ(PanelChoice.Lines.size(), 20u);
    EXPECT_EQ(PanelChoice.Selected, 19);
    EXPECT_EQ(model::Model.FloorTable[1].V30, 320);
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_EQ(PanelChoice.Lines[k].substr(0, 15), k == 1 ? "PT-0           " : "PT-20          ") << k;
    CloseSizeToolWindow();
}

}  // namespace
}  // namespace virmon::test
