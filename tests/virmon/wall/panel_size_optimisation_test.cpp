// The panel size optimisation: the trial prices and the steel ratio limit
// worked by hand, the settling of the end-bar diameter, and the run on the
// basement-wall panels of the demo project read through the real readers:
// trial thicknesses, sections, prices from the project's unit price file,
// the chart tables and cells, and the records it must leave alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/startup/project_values.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/panel_size_optimisation.h"

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// A colour as a picture stores it.
gui::Color Stored(gui::Color c) {
    gui::Picture probe;
    probe.Resize(1, 1);
    probe.PSet(0, 0, c);
    return probe.GetPixel(0, 0);
}

struct PriceCase {
    const char* name;
    double bx, by, H;
    int n;
    double D;
    double maxRatio;
    double concrete, steel;  // prices per m³ and per t
    double Cc, Cs, ratio, total, value;
    bool insufficient;
};

TEST(PanelSizePrices, ConcreteAndWebSteelOfATrial) {
    // 4 bars of 10 mm on each face of a 20 x 300 cm wall 3 m high at 235 per
    // m³ and 24000 per t: Cc = 3 x 235 x 6000 / 10000 = 423; Cs = 4 x 100 /
    // 127.3 x 2 x 0.000785 x 24000 x 3 = 355.19; total 778; ρw = 0.0157 x 4
    // x 100 / 6000 = 0.00105.
    const PriceCase cases[] = {
        {"bars", 20, 300, 3, 4, 10, 0.04, 235, 24000, 423, 355.19, 0.00105, 778, 0.778, false},
        {"web ratio above the largest", 20, 300, 3, 4, 10, 0.001, 235, 24000, 423, 355.19, 0.00105, 778, 0, true},
        {"no web bars: concrete only", 300, 25, 2.5, 0, 0, 0.04, 235, 24000, 440.625, 0, 0, 441, 0.441, false},
        {"prices 0: cost 0", 20, 300, 3, 4, 10, 0.04, 0, 0, 0, 0, 0.00105, 0, 0, false},
    };
    for (const PriceCase& c : cases) {
        virmon::PanelSizeTrial t;
        t.Bx = c.bx, t.By = c.by, t.WebCount = c.n, t.WireDiameter = c.D;
        virmon::PricePanelTrial(t, c.H, {c.concrete, 0, c.steel}, c.maxRatio);
        EXPECT_NEAR(t.ConcreteCost, c.Cc, 1e-9) << c.name;
        EXPECT_NEAR(t.SteelCost, c.Cs, 0.005) << c.name;
        EXPECT_NEAR(t.WebRatio, c.ratio, 0.000005) << c.name;
        EXPECT_EQ(t.Total, c.total) << c.name;
        EXPECT_DOUBLE_EQ(t.CostValue, c.value) << c.name;
        EXPECT_EQ(t.Insufficient, c.insufficient) << c.name;
    }
}

TEST(PanelSizePrices, AnInsufficientTrialStaysInsufficient) {
    virmon::PanelSizeTrial t;
    t.Bx = 20, t.By = 300, t.Insufficient = true;
    virmon::PricePanelTrial(t, 3, {235, 0, 24000}, 0.04);
    EXPECT_EQ(t.Total, 423);
    EXPECT_EQ(t.CostValue, 0);
}

TEST(PanelSizePrices, SteelRatioLimitOfTheDesignHelpers) {
    struct Case {
        double zone, coefficient, limit;
    };
    for (const Case c : {Case{1, 0.4, 0.02}, Case{2, 0.3, 0.04}, Case{1, 0, 0.04}, Case{4, 0, 0.04}})
        EXPECT_EQ(virmon::PanelSteelRatioLimit(c.zone, c.coefficient), c.limit) << c.zone << " " << c.coefficient;
}

TEST(PanelSizeSteps, TheEndBarDiameterSettlesOrStopsAfterTheBarRows) {
    // 8 mm gives 10, 10 gives 10: settled on the second pass.
    double d = 8;
    EXPECT_EQ(virmon::SettleEndBarDiameter(d, 13, [](double x) { return x < 10 ? 10.0 : x; }), 2);
    EXPECT_EQ(d, 10);
    // A diameter that swings between two values stops after the rows of the bar table.
    d = 8;
    int calls = 0;
    EXPECT_EQ(virmon::SettleEndBarDiameter(d, 9, [&](double x) {
                  ++calls;
                  return x == 8 ? 12.0 : 8.0;
              }),
              9);
    EXPECT_EQ(calls, 9);
}

// The minimum web ratio over a 470 x 20 section (9400 cm²) with the web bar
// list 8, 10, ..., 32 mm (13 rows); Ab = D² / 127.3.
TEST(PanelSizeSteps, TheMinimumWebRatioTakesTheNextLargerBarWhenTheBarsStandClose) {
    auto& lib = model::BarLibraries;
    const auto keptList = lib.BarTable[3];
    const std::int32_t keptCount = lib.BarGroupCount[3];
    lib.BarGroupCount[3] = 13;
    for (int k = 1; k <= 13; ++k) lib.BarTable[3][k] = static_cast<float>(6 + 2 * k);
    const struct {
        const char* name;
        std::int32_t n, row;
        double rho;
        std::int32_t count, finalRow;
        double D;
    } cases[] = {
        // 12 mm (Ab 1.13119), 10 bars: 2 x 10 x 1.13119 / 9400 = 0.24 % < 1 %;
        // Int(94 / 1.13119 / 2) + 1 = 42, and 470 / 42 = 11.2 < 15 cm, so
        // 14 mm (Ab 1.53967): Int(94 / 1.53967 / 2) + 1 = 31.
        {"12 mm too close: 14 mm", 10, 3, 0.01, 31, 4, 14},
        // 16 mm (Ab 2.01100): Int(94 / 2.011 / 2) + 1 = 24, 470 / 24 = 19.6 cm.
        {"16 mm far enough apart", 10, 5, 0.01, 24, 5, 16},
        // 32 mm, the last row (Ab 8.04399), 6 %: Int(564 / 8.04399 / 2) + 1 =
        // 36, 470 / 36 = 13.1 cm, but there is no larger bar.
        {"the last bar stays", 10, 13, 0.06, 36, 13, 32},
        // 50 of 12 mm: 2 x 50 x 1.13119 / 9400 = 1.2 % already.
        {"the ratio is met", 50, 3, 0.01, 50, 3, 12},
    };
    for (const auto& c : cases) {
        const virmon::PanelWebBars w = virmon::MinimumRatioWebBars(c.n, c.row, 470, 20, c.rho);
        EXPECT_EQ(w.Count, c.count) << c.name;
        EXPECT_EQ(w.Row, c.finalRow) << c.name;
        EXPECT_EQ(w.Diameter, c.D) << c.name;
    }
    lib.BarTable[3] = keptList;
    lib.BarGroupCount[3] = keptCount;
}

class DemoPanelSize : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ReadUnitPricesAndTables();
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        model::LoadBarTables();
        virmon::LoadColumnDesignValues();
        virmon::PanelSize = virmon::PanelSizeState{};
        virmon::SizeTrials = virmon::SizeTrialState{};
        virmon::SizeCells = virmon::SizeCellState{};
    }
    void TearDown() override {
        virmon::CloseSizeToolWindow();
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // Soil-retaining panels (beam-table entries) in wall-record order.
    static std::vector<int> SoilPanels() {
        std::vector<int> out;
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::PanelExternalLoad) != 0) out.push_back(w.Get(VM::PanelLink));
        }
        return out;
    }
    static std::string Bytes(const std::string& extension) {
        std::ifstream f(model::Paths.ProjectBasePath + extension, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Runs the optimisation of beam-table entry b as command 22 does.
    static void Run(int b) {
        virmon::MainState.CurrentMemberNumber = b;
        virmon::SizeTrials.RestoreWidth = model::Model.BeamTable[b].Width;
        virmon::SizeTrials.RestoreDepth = model::Model.BeamTable[b].Depth;
        virmon::DrawPanelSizeOptimization();
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoPanelSize, SevenTrialsAroundTheThicknessPricedAtTheProjectsPrices) {
    Open({"--basement-walls"});
    const std::vector<int> panels = SoilPanels();
    ASSERT_GE(panels.size(), 2u);
    const int b = panels[0];
    model::Model.BeamTable[b].Width = 25;
    Run(b);
    const virmon::PanelSizeState& s = virmon::PanelSize;
    ASSERT_TRUE(s.Drawn);
    // The prices of the class bands from FIYAT.BIL: C25 concrete (line 3),
    // steel above 3500 kg/cm² (line 10).
    const auto& p = model::CodeTables.UnitPrices;
    const auto& mat = common::Materials;
    const double fck = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
    const double fyk = mat.SteelClassStrength[mat.CurrentSteelClass];
    EXPECT_EQ(s.Run.Prices.Steel, fyk > 3500 ? p[10] : p[9]);
    EXPECT_EQ(s.Run.Prices.Concrete, fck > 200 ? p[5] : fck > 170 ? p[3] : p[1]);
    EXPECT_GT(s.Run.Prices.Concrete, 0);
    EXPECT_GT(s.Run.Prices.Steel, 0);
    // The height between the storey levels, the clear length between the supports.
    const model::BeamEntry& e = model::Model.BeamTable[b];
    VM w;
    rt::Get(model::PanelFileNo, s.Run.Wall, w);
    const int storey = e.Number / model::Model.BeamDivisor;
    EXPECT_FLOAT_EQ(static_cast<float>(s.Run.H), model::Model.StoreyTable[storey].Level -
                                                     model::Model.StoreyTable[w.Get(VM::BottomStorey)].Level);
    EXPECT_GT(s.Run.H, 0);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    EXPECT_NEAR(s.Run.Lc,
                (virmon::PanelPlanLength(e) - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100,
                1e-3);
    // A soil panel has its soil moment.
    EXPECT_GT(s.Run.Mw, 0);
    for (int i = 1; i <= 7; ++i) {
        const virmon::PanelSizeTrial& t = s.Trials[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.Thickness, 15 + 5 * i) << i;  // 20, 25, ..., 50
        // Only the thickness dimension changes.
        EXPECT_EQ(s.Run.FirstFamily ? t.Bx : t.By, t.Thickness) << i;
        EXPECT_EQ(s.Run.FirstFamily ? t.By : t.Bx, s.Run.Lc) << i;
        EXPECT_NEAR(t.ConcreteCost, s.Run.H * s.Run.Prices.Concrete * t.Bx * t.By / 10000, 1e-6) << i;
        EXPECT_GT(t.WebCount, 0) << i;
        EXPECT_GT(t.SteelCost, 0) << i;
        EXPECT_LE(t.EndBarPasses, model::BarLibraries.BarGroupCount[3]) << i;
        // The chart tables: row 1, the size and ten times the rounded cost.
        EXPECT_EQ(virmon::SizeTrials.Size[i][1], t.Thickness) << i;
        EXPECT_EQ(virmon::SizeTrials.Cost[i][1], t.Insufficient ? 0 : t.Total * 10) << i;
    }
    // A thicker wall holds more concrete.
    EXPECT_GT(s.Trials[7].ConcreteCost, s.Trials[1].ConcreteCost);
    // One row of seven cells.
    EXPECT_EQ(virmon::SizeCells.CellCount, 7);
    EXPECT_DOUBLE_EQ(virmon::SizeCandidate(1, 3), 30);
}

// A minimum web ratio of 1 % governs every trial: n = Int(0.01 x bx x by /
// Ab / 2) + 1 bars of the chosen diameter D (Ab = D² / 127.3) per face.
// For example a 20 cm trial over a clear 470 cm with 16 mm bars (Ab = 2.011):
// Int(94 / 2.011 / 2) + 1 = 24, and 2 x 24 x 2.011 / 9400 = 1.03 %; at
// 470 / 24 = 19.6 cm apart they need no larger bar.
TEST_F(DemoPanelSize, AMinimumWebRatioSetsTheWebBarCount) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 25;
    virmon::MemberBars.Options.WebSteelRatio = 0.01;
    virmon::MemberBars.Options.WallMeshOption = 0;
    Run(b);
    const virmon::PanelSizeState& s = virmon::PanelSize;
    ASSERT_TRUE(s.Drawn);
    for (int i = 1; i <= 7; ++i) {
        const virmon::PanelSizeTrial& t = s.Trials[static_cast<std::size_t>(i)];
        if (t.Bx <= 0 || t.By <= 0) continue;
        const double Ab = t.WebDiameter * t.WebDiameter / 127.3;
        ASSERT_GT(Ab, 0) << i;
        EXPECT_EQ(t.WebCount, static_cast<std::int32_t>(rt::Int(0.01 * t.Bx * t.By / Ab / 2)) + 1) << i;
        EXPECT_GE(2 * t.WebCount * Ab / (t.Bx * t.By), 0.01) << i;
    }
}

TEST_F(DemoPanelSize, BothAxisFamiliesVaryTheThicknessOnly) {
    Open({"--basement-walls"});
    bool first = false, second = false;
    for (const int b : SoilPanels()) {
        model::Model.BeamTable[b].Width = 40;
        Run(b);
        const virmon::PanelSizeState& s = virmon::PanelSize;
        (s.Run.FirstFamily ? first : second) = true;
        // 40 cm: the trials 25 to 55.
        EXPECT_EQ(s.Trials[1].Thickness, 25);
        EXPECT_EQ(s.Trials[7].Thickness, 55);
        for (int i = 1; i <= 7; ++i) {
            const virmon::PanelSizeTrial& t = s.Trials[static_cast<std::size_t>(i)];
            EXPECT_EQ(s.Run.FirstFamily ? t.Bx : t.By, t.Thickness);
            EXPECT_EQ(s.Run.FirstFamily ? t.By : t.Bx, s.Run.Lc);
        }
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

TEST_F(DemoPanelSize, TheRunLeavesTheWallRecordsAndTheModelAlone) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[1];
    // The soil design of the present thickness is written before: the run
    // writes the same values again.
    double m = 0;
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    virmon::BasementWallDesign(b, m, rt::RoundEven((virmon::PanelPlanLength(model::Model.BeamTable[b]) -
                                                    beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) *
                                                   100));
    const std::string swl = Bytes(".SWL"), swx = Bytes(".SWX"), smx = Bytes(".SMX"), col = Bytes(".COL");
    const std::string bea = Bytes(".BEA"), kmx = Bytes(".KMX");
    const model::BeamEntry before = model::Model.BeamTable[b];
    Run(b);
    ASSERT_TRUE(virmon::PanelSize.Drawn);
    EXPECT_TRUE(Bytes(".SWL") == swl);
    EXPECT_TRUE(Bytes(".SWX") == swx);
    EXPECT_TRUE(Bytes(".SMX") == smx);
    EXPECT_TRUE(Bytes(".COL") == col);
    EXPECT_TRUE(Bytes(".BEA") == bea);
    EXPECT_TRUE(Bytes(".KMX") == kmx);
    EXPECT_EQ(model::Model.BeamTable[b].Width, before.Width);
    EXPECT_EQ(model::Model.BeamTable[b].Depth, before.Depth);
    EXPECT_EQ(model::Model.BeamTable[b].V4, before.V4);
    // The same run twice gives the same trials: each starts from the records as read.
    const auto first = virmon::PanelSize.Trials;
    Run(b);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(virmon::PanelSize.Trials[static_cast<std::size_t>(i)].Total, first[static_cast<std::size_t>(i)].Total);
        EXPECT_EQ(virmon::PanelSize.Trials[static_cast<std::size_t>(i)].WebCount,
                  first[static_cast<std::size_t>(i)].WebCount);
    }
}

TEST_F(DemoPanelSize, TheSteelRatioLimitComesFromTheZone) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    ASSERT_GT(model::Model.ZoneCoefficient, 0);
    // The zone number the start-up took from the named settings.
    EXPECT_EQ(virmon::PanelRun.SeismicZoneNumber, model::NamedSettingValue("SeismicZoneNumber"));
    virmon::PanelRun.SeismicZoneNumber = 1;
    Run(b);
    EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, 0.02);
    virmon::PanelRun.SeismicZoneNumber = 3;
    Run(b);
    EXPECT_EQ(engineering::SectionDesign.WorkingMaxSteelRatio, 0.04);
}

TEST_F(DemoPanelSize, AWebRatioAboveTheLargestTurnsTheCostToZero) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    virmon::MemberBars.Options.ColumnMaxSteelRatio = 0.0005;
    Run(b);
    for (int i = 1; i <= 7; ++i) {
        const virmon::PanelSizeTrial& t = virmon::PanelSize.Trials[static_cast<std::size_t>(i)];
        EXPECT_TRUE(t.Insufficient) << i;
        EXPECT_EQ(virmon::SizeTrials.Cost[i][1], 0) << i;
        EXPECT_GT(t.Total, 0) << i;
    }
}

TEST_F(DemoPanelSize, AWeldedMeshWebIsPricedByItsWires) {
    Open({"--basement-walls", "--rebar-libraries"});
    ASSERT_GT(model::BarLibraries.MeshCount, 0);
    const int b = SoilPanels()[0];
    virmon::MemberBars.Options.WallMeshOption = 1;
    Run(b);
    int meshes = 0;
    for (int i = 1; i <= 7; ++i) {
        const virmon::PanelSizeTrial& t = virmon::PanelSize.Trials[static_cast<std::size_t>(i)];
        if (t.WebDiameter <= 10000) continue;
        ++meshes;
        const model::MeshEntry& m = model::BarLibraries.MeshLibrary[static_cast<int>(t.WebDiameter) - 10000];
        EXPECT_EQ(t.WireDiameter, rt::RoundEven(m.MeshDiameter1)) << i;
        EXPECT_GT(t.WebCount, 0) << i;
    }
    EXPECT_GT(meshes, 0);
}

TEST_F(DemoPanelSize, AClickTakesTheCellsThicknessAndTheRestoreGivesItBack) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 30;
    Run(b);
    EXPECT_EQ(virmon::PanelSize.Trials[1].Thickness, 20);
    // Cell 6 holds 45 cm: the panel takes it and the trials centre on it.
    ASSERT_TRUE(virmon::PickBeamSizeCell(6));
    EXPECT_EQ(model::Model.BeamTable[b].Width, 45);
    EXPECT_EQ(virmon::PanelSize.Run.Thickness, 45);
    EXPECT_EQ(virmon::PanelSize.Trials[1].Thickness, 30);
    EXPECT_EQ(virmon::PanelSize.Trials[7].Thickness, 60);
    virmon::RestoreBeamSize();
    EXPECT_EQ(model::Model.BeamTable[b].Width, 30);
}

// The apply button with a panel picked: the panel's line load loses the
// starting section's self weight and takes the new one's (unit weight / 10000
// x thickness x height, t/m; 2.5 t/m³ over a height of H cm: 30 cm off and
// 45 cm on add 2.5 / 10000 x 15 x H t/m), and the panels of its wall are
// designed again from their wall record: the web of the thicker panel is
// written to its reinforcement record. The thickness becomes the new
// starting size.
TEST_F(DemoPanelSize, TheApplyButtonRebuildsThePanelsLoadAndDesignsItsWallAgain) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    auto& e = model::Model.BeamTable[b];
    e.Width = 30;
    e.V4 = 1500;  // 15 t/m, its self weight of 30 cm included
    Run(b);
    ASSERT_TRUE(virmon::PickBeamSizeCell(6));
    ASSERT_EQ(e.Width, 45);
    const double gamma = virmon::SlabDesign.Options.ConcreteUnitWeight, H = e.Depth;
    ASSERT_GT(gamma, 0);
    ASSERT_GT(H, 0);
    const std::string before = Bytes(".SWX");
    virmon::ApplyBeamSize();
    EXPECT_EQ(e.V4, rt::CInt((15 - gamma / 10000 * 30 * H + gamma / 10000 * 45 * H) * 100));
    EXPECT_NE(Bytes(".SWX"), before);
    EXPECT_EQ(virmon::SizeTrials.RestoreWidth, 45);
    // A load below the starting self weight leaves none but the new one's.
    e.V4 = 10;
    ASSERT_TRUE(virmon::PickBeamSizeCell(2));
    const double t0 = 45, t1 = e.Width;
    ASSERT_LT(0.1, gamma / 10000 * t0 * H);
    virmon::ApplyBeamSize();
    EXPECT_EQ(e.V4, rt::CInt(gamma / 10000 * t1 * H * 100));
}

TEST_F(DemoPanelSize, TheChartOnTheWindow) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 25;
    Run(b);
    gui::Picture* p = virmon::SheetHost.Tool3Surface;
    ASSERT_NE(p, nullptr);
    // The legend boxes: red for the cost, grey for an insufficient size.
    EXPECT_EQ(p->GetPixel(15, 155), Stored(gui::QBColor(12)));
    EXPECT_EQ(p->GetPixel(15, 175), Stored(gui::QBColor(8)));
    // The dearest sufficient trial has the full red bar, the cheapest none.
    double cmin = 1e9, cmax = 0;
    int cheapest = 0, dearest = 0;
    for (int i = 1; i <= 7; ++i) {
        const double c = virmon::SizeTrials.Cost[i][1];
        if (c > 0 && c < cmin) cmin = c, cheapest = i;
        if (c > cmax) cmax = c, dearest = i;
    }
    ASSERT_GT(dearest, 0);
    ASSERT_NE(cheapest, dearest);
    const int yb = static_cast<int>(virmon::ChartY0 + virmon::ChartPitch - 7);
    const auto barX = [](int i) { return static_cast<int>(virmon::ChartX0 + 8 + virmon::ChartPitch * (i - 1)) + 5; };
    EXPECT_EQ(p->GetPixel(barX(dearest), yb - 15), Stored(gui::QBColor(12)));
    EXPECT_NE(p->GetPixel(barX(cheapest), yb - 15), Stored(gui::QBColor(12)));
    if (const char* shot = std::getenv("ZOV_SCREENSHOT_DIR")) p->SavePicture(std::string(shot) + "/panel_size_chart.png");
}

// The welded mesh in place of the web bars, over a clear 5 - 0.25 - 0.25 =
// 4.50 m (Lme 4.50 m) with a least web ratio of 0.25 % and meshes of the
// bars' own strength (r = 1): amin = 0.0025 x 50 x t' = 2.5 cm2/m at the
// 20 cm trial, 3.125 at 25, ..., 6.25 at 50. The horizontal demand a1 of
// the 20 cm trial is at most 2.55, the vertical a2 (the record's web area
// over 4.50 m) below 2.4 and raised to amin. The mesh choice takes the
// vertical demand first. Three meshes, vertical / horizontal cm2/m:
//   1: 2.4 / 2.55 at 150 mm (holds a2 only unraised: it would be the
//      fullest then, a2 / 2.4 + a1 / 2.55 against a2 / 2.6 + a1 / 2.6);
//   2: 2.6 / 2.6 at 150 mm, 6 mm wires (holds 2.5 both ways: 1.92);
//   3: 20 / 20 at 100 mm, 12 mm wires in pairs (holds every trial).
// The 20 cm trial takes mesh 2, (Int(450 / 15) + 1) x 1 = 31 wires; the
// thicker ones (amin 3.125 and up) mesh 3, (Int(450 / 10) + 1) x 2 = 92.
TEST_F(DemoPanelSize, TheMeshWebTakesTheRaisedDemandsAndCountsItsWires) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 25;
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    beam.Set(BR::StartSupportInner, 0.25f), beam.Set(BR::EndSupportInner, 0.25f);
    rt::Put(model::BeamFileNo, b, beam);
    auto& lib = model::BarLibraries;
    lib.MeshCount = 3;
    const struct {
        float vertical, horizontal, spacing, wire;
        std::int16_t perPlace;
    } meshes[] = {{2.4f, 2.55f, 150, 5, 1}, {2.6f, 2.6f, 150, 6, 1}, {20, 20, 100, 12, 2}};
    for (int k = 1; k <= 3; ++k) {
        model::MeshEntry& m = lib.MeshLibrary[k];
        m = model::MeshEntry{};
        m.V9 = meshes[k - 1].vertical;
        m.V10 = meshes[k - 1].horizontal;
        m.MeshSpacing1 = m.MeshSpacing2 = meshes[k - 1].spacing;
        m.MeshDiameter1 = m.MeshDiameter2 = meshes[k - 1].wire;
        m.BarsPerPlace1 = m.BarsPerPlace2 = meshes[k - 1].perPlace;
        m.MeshUsable = 1;
    }
    auto& o = virmon::MemberBars.Options;
    o.WallMeshOption = 1;
    o.WebSteelRatio = 0.0025;
    o.MeshSteelClass = o.BarSteelClass;
    Run(b);
    const virmon::PanelSizeState& s = virmon::PanelSize;
    ASSERT_TRUE(s.Drawn);
    ASSERT_NEAR(s.Run.Lc, 450, 1e-9);
    ASSERT_EQ(engineering::SectionDesign.SteelRatioFactor, 1);
    VR swx;
    rt::Get(model::PanelRebarFileNo, s.Run.Wall, swx);
    const bool alongX = s.Trials[1].Bx > s.Trials[1].By;
    ASSERT_LT((alongX ? swx.Get(VR::CaseSteelAreaY(1)) : swx.Get(VR::CaseSteelAreaX(1))) / 4.5, 2.4);
    ASSERT_LE(s.Trials[1].ShearArea * 0.5 / s.Run.H, 2.55);
    for (int i = 1; i <= 7; ++i) {
        const virmon::PanelSizeTrial& t = s.Trials[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.WebDiameter, i == 1 ? 10002 : 10003) << i;
        EXPECT_EQ(t.WebCount, i == 1 ? 31 : 92) << i;
        EXPECT_EQ(t.WireDiameter, i == 1 ? 6 : 12) << i;
    }
}

// The end zones of a trial: end A takes the larger of design cases 1 and 2
// (the record's axial forces at 36 and 40 with the moments at 48 and 52),
// end B the larger of cases 3 and 4 (axial forces at 36 and 100, moments at
// 108 and 112). From a record whose four moments are 0, a moment of 1000 t·m
// in the field of one case raises that case's end only, at every trial.
TEST_F(DemoPanelSize, EachEndZoneTakesItsOwnTwoDesignCases) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 25;
    auto& m = model::Model;
    for (long k = 1; k <= m.ExternalLoadCount; ++k)
        if (m.ExternalLoadTable[k].Number == m.BeamTable[b].Number) m.ExternalLoadTable[k].V8 = 0;
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    const struct {
        const char* field;
        model::R32 moment;
        bool endA;
    } cases[] = {{"48", VR::CaseMajorMomentX(1), true},
                 {"52", VR::CaseMajorMomentX(2), true},
                 {"108", VR::CaseMajorMomentY(1), false},
                 {"112", VR::CaseMajorMomentY(2), false}};
    const auto runWith = [&](const model::R32* loaded) {
        VR swx;
        rt::Get(model::PanelRebarFileNo, record, swx);
        for (const auto& c : cases) swx.Set(c.moment, 0.0f);
        for (const model::R32 n : {VR::CaseAxialForceX(1), VR::CaseAxialForceX(2), VR::CaseAxialForceY(2)}) swx.Set(n, 20.0f);
        if (loaded) swx.Set(*loaded, 1000.0f);
        rt::Put(model::PanelRebarFileNo, record, swx);
        Run(b);
        EXPECT_EQ(virmon::PanelSize.Run.Mw, 0);
        return virmon::PanelSize.Trials;
    };
    const auto base = runWith(nullptr);
    for (const auto& c : cases) {
        const auto t = runWith(&c.moment);
        for (int i = 1; i <= 7; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            EXPECT_GT(c.endA ? t[k].EndAreaA : t[k].EndAreaB, c.endA ? base[k].EndAreaA : base[k].EndAreaB) << c.field << ' ' << i;
            EXPECT_EQ(c.endA ? t[k].EndAreaB : t[k].EndAreaA, c.endA ? base[k].EndAreaB : base[k].EndAreaA) << c.field << ' ' << i;
        }
    }
}

// The soil moment across the panel designs the end of its family: end A on
// an axis of the first family, end B on the second, where it is larger than
// the end zone's own area; the other end keeps its area.
TEST_F(DemoPanelSize, TheSoilMomentDesignsTheEndOfItsFamily) {
    Open({"--basement-walls"});
    bool first = false, second = false;
    auto& m = model::Model;
    std::vector<model::ExternalLoadEntry> rows;
    // The demo's panel loads a hundred times over, so that the soil governs its end.
    for (long k = 1; k <= m.ExternalLoadCount; ++k) {
        rows.push_back(m.ExternalLoadTable[k]);
        rows.back().V4 *= 100, rows.back().V5 *= 100;
    }
    const auto restore = [&] {
        for (std::size_t k = 0; k < rows.size(); ++k) m.ExternalLoadTable[static_cast<long>(k) + 1] = rows[k];
    };
    for (const int b : SoilPanels()) {
        m.BeamTable[b].Width = 25;
        restore();
        Run(b);
        const auto soil = virmon::PanelSize.Trials;
        const bool family = virmon::PanelSize.Run.FirstFamily;
        if (!(virmon::PanelSize.Run.Mw > 0)) continue;
        for (long k = 1; k <= m.ExternalLoadCount; ++k)
            if (m.ExternalLoadTable[k].Number == m.BeamTable[b].Number) m.ExternalLoadTable[k].V8 = 0;
        Run(b);
        ASSERT_EQ(virmon::PanelSize.Run.Mw, 0);
        const auto none = virmon::PanelSize.Trials;
        (family ? first : second) = true;
        const virmon::PanelSizeTrial& s1 = soil[1];
        const virmon::PanelSizeTrial& n1 = none[1];
        EXPECT_GT(family ? s1.EndAreaA : s1.EndAreaB, family ? n1.EndAreaA : n1.EndAreaB) << b;
        EXPECT_EQ(family ? s1.EndAreaB : s1.EndAreaA, family ? n1.EndAreaB : n1.EndAreaA) << b;
        restore();
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

}  // namespace
