// The foundation loads for the geotechnical report: the six combination rows
// and the inclination worked by hand, the raft program's call, and golden
// files of the table on the demo building with its geotechnical data.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../print_fixture.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/custom/custom_tables_dialog.h"
#include "dralip/chapters/custom/geotechnical_loads.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/custom/page_file_parse.h"
#include "dralip/chapters/foundation/passive_resistance.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

// One member's lower-end cases 1, 2, 8, 9 and 11 (t, m).
MemberEndForces HandForces() {
    MemberEndForces f;
    const auto set = [&](int j, double n, double a, double b, double c, double d) {
        const auto k = static_cast<std::size_t>(j);
        f.N[k] = n, f.A[k] = a, f.B[k] = b, f.C[k] = c, f.D[k] = d;
    };
    set(1, 100, 2, 1, 0.4, 0.3);
    set(2, 40, 1, 0.5, 0.2, 0.1);
    set(8, 10, 0.5, 0, 0.1, 0);
    set(9, -30, -6, 3, 5, 1);
    set(11, 20, 4, -5, 2, 6);
    // Cases the rows do not use.
    set(10, 999, 999, 999, 999, 999);
    set(12, 999, 999, 999, 999, 999);
    return f;
}

CombinationFactors HandFactors() {
    CombinationFactors k;
    k.DeadG = 1.0, k.DesignDead = 1.4, k.DesignLive = 1.6, k.Live = 0.75, k.Vertical = 0.2;
    return k;
}

// Worked by hand with θ = 0 (FX = C, FY = D, MX = A, MY = B), n = 0.75 and v = 0.2:
// row 3X Fx = 0.4 + 0.75·0.2 + 0.2·0.1 + 5 + 0.3·2 + 0.2·0.4 = 6.25,
// Fz = 100 + 0.75·40 + |−30| + 0.2·100 = 180, Mx = 2 + 1 + 0.2·0.5 + 6 + 0.3·4 + 0.2·2 = 10.7;
// row 4X Fz = 0.9·100 − 30 − 0.9·0.2·100 = 42 (a wall keeps the sign: 90 − 30 = 60).
TEST(GeotechnicalRowsTest, SixRowsOfAColumnAndAWallWorkedByHand) {
    const auto rows = CombinationRows(HandForces(), 1, 0, false, HandFactors());
    const double expected[6][5] = {
        {0.6, 0.4, 140, 3, 1.5},          // 1   G + Q
        {0.88, 0.58, 204, 4.4, 2.2},      // 2   1.4 G + 1.6 Q
        {6.25, 3.235, 180, 10.7, 6.2},    // 3X
        {4.15, 6.735, 170, 9.3, 7.6},     // 3Y
        {6.032, 3.124, 42, 9.36, 5.58},   // 4X
        {3.932, 6.624, 52, 7.96, 6.98},   // 4Y
    };
    for (std::size_t r = 0; r < 6; ++r) {
        const CombinationRow& g = rows[r];
        const double got[5] = {g.Fx, g.Fy, g.Fz, g.Mx, g.My};
        for (int c = 0; c < 5; ++c) EXPECT_NEAR(got[c], expected[r][c], 1e-9) << "row " << r + 1 << " value " << c;
    }
    // A wall: halved moments, seismic axial forces with their sign.
    const auto wall = CombinationRows(HandForces(), 1, 0, true, HandFactors());
    EXPECT_NEAR(wall[0].Mx, 1.5, 1e-9);
    EXPECT_NEAR(wall[0].Fx, 0.6, 1e-9);  // shears are not halved
    EXPECT_NEAR(wall[2].Fz, 120, 1e-9);  // 100 + 30 − 30 + 20
    EXPECT_NEAR(wall[3].Fz, 170, 1e-9);
    EXPECT_NEAR(wall[4].Fz, 60, 1e-9);   // 90 − 30
    EXPECT_NEAR(wall[5].Fz, 110, 1e-9);  // 90 + 20
    // γG = 1.2 changes the forces of 3X and 3Y, not their moments.
    CombinationFactors k = HandFactors();
    k.DeadG = 1.2;
    const auto heavy = CombinationRows(HandForces(), 1, 0, false, k);
    EXPECT_NEAR(heavy[2].Fz, 200, 1e-9);
    EXPECT_NEAR(heavy[2].Fx, 6.33, 1e-9);
    EXPECT_NEAR(heavy[2].Mx, 10.7, 1e-9);
    EXPECT_NEAR(heavy[4].Fz, 42, 1e-9);
    // Turned by 90°: FX = −D, FY = C, MX = −B, MY = A.
    const auto turned = CombinationRows(HandForces(), 0, 1, false, HandFactors());
    EXPECT_NEAR(turned[0].Fx, -0.4, 1e-9);
    EXPECT_NEAR(turned[0].Fy, 0.6, 1e-9);
    EXPECT_NEAR(turned[0].Mx, -1.5, 1e-9);
    EXPECT_NEAR(turned[0].My, 3, 1e-9);
    // 3X: −1 − 0.5 + 0 + |−3| + 0.3·|5| + 0.2·|−1| = 3.2
    EXPECT_NEAR(turned[2].Mx, 3.2, 1e-9);
}

// A wall's axes are reversed only when |s| > 0.7 and both turned seismic
// shears are negative: turned X shear of case 9 c·C9 − s·D9, turned Y shear
// of case 11 c·D11 + s·C11.
TEST(GeotechnicalRowsTest, AWallsAxesAreReversedByItsTurnedSeismicShears) {
    struct Case {
        const char* name;
        double c, s, c9, d9, c11, d11;
        bool reversed;
    };
    const Case cases[] = {
        // s = 1: −D9 = −2 < 0 and C11 = −3 < 0.
        {"turned 90, both negative", 0, 1, 0, 2, -3, 0, true},
        // −D9 = +2: the X shear is positive.
        {"turned 90, X shear positive", 0, 1, 0, -2, -3, 0, false},
        // C11 = +3: the Y shear is positive.
        {"turned 90, Y shear positive", 0, 1, 0, 2, 3, 0, false},
        // c 0.6, s 0.8: 0.6·1 − 0.8·2 = −1 and 0.6·(−1) + 0.8·0.5 = −0.2.
        {"0.8, both negative", 0.6, 0.8, 1, 2, 0.5, -1, true},
        // s −0.8: 0.6·1 + 0.8·2 = 2.2, positive.
        {"-0.8, X shear positive", 0.6, -0.8, 1, 2, 0.5, -1, false},
        // |s| = 0.7 is not above 0.7, whatever the shears: 0.714·0 − 0.7·5 < 0, 0.7·(−5) < 0.
        {"0.7 exactly", 0.714142842854285, 0.7, 0, 5, -5, 0, false},
        // s = 0: never.
        {"not turned", 1, 0, -1, 0, 0, -1, false},
    };
    for (const Case& k : cases) {
        MemberEndForces f;
        f.C[9] = k.c9, f.D[9] = k.d9, f.C[11] = k.c11, f.D[11] = k.d11;
        EXPECT_EQ(WallAxesReversed(f, k.c, k.s), k.reversed) << k.name;
    }
}

TEST(GeotechnicalRowsTest, TotalsAndTheInclination) {
    FoundationTotals t;
    t.Add(CombinationRows(HandForces(), 1, 0, false, HandFactors()));
    // Rows 1 and 2 add their axial force only.
    EXPECT_EQ(t.Fx[0], 0);
    EXPECT_EQ(t.Fy[1], 0);
    EXPECT_NEAR(t.Fz[1], 204, 1e-9);
    EXPECT_NEAR(t.Fx[2], 6.25, 1e-9);
    // β = atan(√(3² + 4²) / 50) = atan(0.1) = 5.710593°; combination 3Y with
    // nothing counts its zero vertical total as 1: atan(0) = 0.
    FoundationTotals b;
    b.Fx[2] = 3, b.Fy[2] = 4, b.Fz[2] = 50;
    EXPECT_NEAR(LoadInclination(b), 5.710593137, 1e-8);
    // The larger of the two: 3Y with atan(1) = 45°.
    b.Fx[3] = 10, b.Fz[3] = 10;
    EXPECT_NEAR(LoadInclination(b), 45, 1e-9);
    // A zero vertical total divides by 1: atan(5) = 78.690068°.
    FoundationTotals z;
    z.Fx[2] = 3, z.Fy[2] = 4;
    EXPECT_NEAR(LoadInclination(z), 78.69006753, 1e-7);
    EXPECT_EQ(LoadInclination(FoundationTotals{}), 0);
}

// The raft program gets one argument, its blanks kept: the base path and "^2".
TEST(GeotechnicalRowsTest, RaftProgramCallIsAnArgumentList) {
    const RaftPagesCall call = RaftPagesCallFor("/data/MY PROJECT");
    EXPECT_EQ(call.Program, "TUMBEL.EXE");
    ASSERT_EQ(call.Args.size(), 1u);
    EXPECT_EQ(call.Args[0], "/data/MY PROJECT^2");
}

class GeotechnicalTableTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        // The demo program's building with its geotechnical data.
        demo::BuildingSpec s;
        s.specialMembers = s.beamDetails = s.structuralWalls = s.foundationBars = true;
        s.geotechnical = true;
        return s;
    }
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterCustomTables();
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
    }
    void TearDown() override {
        if (CustomTablesOpen()) CustomTablesDialog().Unload();
        PrintFixture::TearDown();
    }
    // The seismic values of a TBDY2018 project (the demo is an older-code one).
    static void UseTbdy() {
        model::Options.Value[22][3] = 6;
        model::ProjectModel& m = model::Model;
        m.Setting11_6Tens = 2;
        m.Setting11_6Units = 3;
        m.Setting11_7 = 39.925f;
        m.Setting11_8 = 32.8369f;
        m.Setting11_4 = 1.052f;
        m.Setting11_5 = 0.283f;
        m.SpectralAccelerationS = 1.263f;
        m.SpectralAcceleration1 = 0.425f;
        m.BehaviourFactorX = 8;
        m.Setting11_1 = 3;
        m.ImportanceFactor = 1;
    }
    // The table alone through the dialog's job, to the output `mode` (1 ".PRN", 2 ".GPR").
    std::string PrintTable(int mode, bool factored = false, bool mat = true) {
        for (const char* e : {".PRN", ".GPR", ".IDX"})
            if (rt::FileExists(model::Paths.ProjectBasePath + e)) rt::Kill(model::Paths.ProjectBasePath + e);
        SelectionDialog().Option2[mode].SetValue(true);
        OpenCustomTables();
        OZEL& d = CustomTablesDialog();
        d.Check1[1].SetValue(gui::vbChecked);
        d.CheckG.SetValue(factored ? gui::vbChecked : gui::vbUnchecked);
        if (d.CheckMat.Enabled()) d.CheckMat.SetValue(mat ? gui::vbChecked : gui::vbUnchecked);
        Engine.PageCounter = 0;
        Engine.PageStartedFlag = 0;
        d.CommandClick();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(model::Paths.ProjectBasePath + (mode == 1 ? ".PRN" : ".GPR"));
    }
    static std::string Golden(const std::string& name) {
        return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/general_chapters/" + name;
    }
    static void ExpectGolden(const std::string& actual, const std::string& name) {
        ASSERT_FALSE(actual.empty()) << name;
        if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(Golden(name), actual);
        EXPECT_EQ(actual, testing_support::ReadFile(Golden(name))) << name;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t p = 0, e; p < text.size(); p = e + 2) {
        e = text.find("\r\n", p);
        if (e == std::string::npos) break;
        out.push_back(text.substr(p, e - p));
    }
    return out;
}

TEST_F(GeotechnicalTableTest, GoldenFilesInBothLanguagesOutputsAndUnits) {
    UseTbdy();
    struct Case {
        int english, mode;
        bool kn, factored;
        const char* file;
    };
    const Case cases[] = {{0, 1, false, false, "geotechnical_loads_tr.PRN"}, {1, 1, false, true, "geotechnical_loads_en.PRN"},
                          {0, 2, false, false, "geotechnical_loads_tr.GPR"}, {1, 2, false, false, "geotechnical_loads_en.GPR"},
                          {1, 1, true, false, "geotechnical_loads_kn_en.PRN"}};
    for (const Case& c : cases) {
        common::Language.EnglishFlag = c.english;
        Engine.PrinterFontRow = c.english;
        if (c.kn) {
            model::Options.ForceUnitFactor = 10;
            model::Options.ForceUnitText = "(kN)";
            model::Options.PressureUnitText = "(kN/m\xB2)";
            model::Options.Value[3][1] = 1;
        }
        const std::string out = PrintTable(c.mode, c.factored);
        ExpectGolden(out, c.file);
        if (c.mode != 1) continue;
        // Every member row closes its 80 characters, every total row its 102.
        int members = 0, totals = 0;
        for (const std::string& l : Lines(out)) {
            if (l.rfind("\xA1", 0) != 0) continue;
            if (l.size() == 80) ++members;
            else if (l.size() == 102) ++totals;
            else if (l.find("(kN,m)") == std::string::npos) ADD_FAILURE() << l.size() << ": " << l;
        }
        EXPECT_GT(members, 12 * 6) << c.file;
        EXPECT_EQ(totals, 7) << c.file;  // the head and the six combinations
        EXPECT_NE(out.find(c.english ? "TOTAL FOUNDATION LOADS" : "TOPLAM TEMEL"), std::string::npos);
        EXPECT_NE(out.find("Gf + Qf"), std::string::npos);
        EXPECT_NE(out.find(c.factored ? "3- 1.2 G + Q + 0.2 S + Edy" : "3y- G + Q + 0.2 S + Edy"), std::string::npos);
        // The circular and the turned positions of the demo's geotechnical data.
        EXPECT_NE(out.find("\xA1" "D=30      \xA1     2      \xA1"), std::string::npos) << out;
    }
}

// The foundation size is the plan the foundations and slabs cover: the demo
// is 3 x 5 m by 2 x 4 m, and the 1.1 m single footings of C105 on the axis
// x = 0 and of C110 on y = 8 reach 0.55 m beyond it, 15.55 by 8.55. A single
// footing's record holds the column's offsets within the footing (15 cm
// here), which are no plan points and must not stretch the plan to 15 x 15:
// the footing counts by its own rectangle about its column's joint.
TEST_F(GeotechnicalTableTest, TheFoundationSizeIsThePlanOfTheBuilding) {
    const foundation::PassiveResistance p = foundation::BuildPassiveResistanceTable(1);
    ASSERT_GE(p.Summary.size(), 2u);
    EXPECT_NEAR(p.Summary[1][1], 15.55, 1e-4);
    EXPECT_NEAR(p.Summary[1][2], 8.55, 1e-4);
    common::Language.EnglishFlag = 1;
    const std::string out = PrintTable(1);
    EXPECT_NE(out.find("FOUNDATION SIZE X/Y                           : 15.55/8.55 m\r\n"), std::string::npos) << out;
}

// Storey 1 of the demo is a basement with walls all round. Its walls on the
// line x = 15 moved out to a line x = 17 reach beyond the slabs (0 to 15) and
// beyond the footings (C105's reaching to -0.55, none past 15.55): the plan
// size in X becomes 17 - (-0.55) = 17.55, in Y it keeps 8.55 (the moved
// walls still run within y = 0 to 8). The storey's own row of the passive
// table spans the walls: Lx = 17 - 0 = 17.00, Ly = 8.00.
TEST_F(GeotechnicalTableTest, StoreyOnesBasementWallsWidenThePlanSize) {
    model::ProjectModel& m = model::Model;
    common::Axes.XAxisTable[900] = common::AxisEntry{0, 17, ""};
    int moved = 0;
    for (long k = 1; k <= m.BeamCount; ++k) {
        model::BeamEntry& e = m.BeamTable[k];
        if (m.BeamDivisor <= 0 || e.Number / m.BeamDivisor != 1) continue;
        if (common::AxisCrossX(e.LineAxis, e.StartAxis) != 15 || common::AxisCrossX(e.LineAxis, e.EndAxis) != 15) continue;
        e.LineAxis = 1900;
        ++moved;
    }
    ASSERT_GT(moved, 0);
    const foundation::PassiveResistance p = foundation::BuildPassiveResistanceTable(1);
    common::Axes.XAxisTable[900] = common::AxisEntry{};
    ASSERT_GE(p.Summary.size(), 2u);
    EXPECT_NEAR(p.Summary[1][1], 17.55, 1e-4);
    EXPECT_NEAR(p.Summary[1][2], 8.55, 1e-4);
    bool row = false;
    for (const std::string& l : p.Lines) row = row || l.rfind("\xA1    1 \xA1  3.00 \xA1 17.00 \xA1  8.00 \xA1", 0) == 0;
    EXPECT_TRUE(row);
}

// The design spectral accelerations of the summary are those of the
// project's own ground-motion level; the vertical seismic load takes DD2's
// SDS whatever the level (10 x 0.2 x 1.263 x W).
TEST_F(GeotechnicalTableTest, TheSummaryTakesTheSpectrumOfItsGroundMotionLevel) {
    UseTbdy();
    model::ProjectModel& m = model::Model;
    m.Setting12_2 = 2.105f, m.Setting12_3 = 0.712f;   // DD1
    m.Setting11_9 = 0.431f, m.Setting11_10 = 0.133f;  // DD3
    m.Setting12_4 = 0.233f, m.Setting12_5 = 0.071f;   // DD4
    common::Language.EnglishFlag = 1;
    struct Case {
        int level;
        const char* values;
    };
    std::string vertical;
    for (const Case& c : {Case{1, "2.105 / 0.712   DD1"}, Case{2, "1.263 / 0.425   DD2"}, Case{3, "0.431 / 0.133   DD3"},
                          Case{4, "0.233 / 0.071   DD4"}, Case{5, "0.000 / 0.000   DD5"}}) {
        m.Setting11_6Tens = c.level;
        const std::string out = PrintTable(1, false, false);
        EXPECT_NE(out.find(std::string("Sds/Sd\xFD : ") + c.values + "\r\n"), std::string::npos) << c.level << "\n" << out.substr(0, 2000);
        const std::size_t at = out.find("VERTICAL SEISMIC LOADS");
        ASSERT_NE(at, std::string::npos);
        const std::string line = out.substr(at, out.find("\r\n", at) - at);
        if (vertical.empty()) vertical = line;
        EXPECT_EQ(line, vertical) << c.level;
    }
}

// The summary's branches on the demo as a TBDY2018 building (storey levels
// 3, 6 and 9 m, basement level 3 m, SDS of DD2 1.263, so design class 1).
// The vertical seismic load takes each floor's weight with its own storey's
// live-load factor, as the seismic chapters do: rows of Wg 100 and 80 t, Wq
// 20 and 10 t on storeys 1 and 2 with n = 0.3 and 0.6 (the project's factor
// 1.0 plays no part): W = 100 + 0.3 x 20 + 80 + 0.6 x 10 = 192 t and
// 10 x 0.2 x 1.263 x 192 = 484.992, printed 484.99 kN. An importance factor
// above 1.4 is use class 1: design class "1a" under TBDY2018, the letter "A"
// (64 + 1) under IBC2015. Hn runs to storey Ns when 0 < Ns < 3: Ns = 1 gives
// 3 - 3 = 0.0 m, Ns = 2 gives 6 - 3 = 3.0 m, Ns = 0 and Ns = 3 the top, 9 - 3
// = 6.0 m. A structure system class of 0 is taken from the system kind
// (3 gives 4, 1 gives 2, others leave 0), and is kept.
TEST_F(GeotechnicalTableTest, TheSummarysBranchesWorkedByHand) {
    UseTbdy();
    model::ProjectModel& m = model::Model;
    common::Language.EnglishFlag = 1;
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 2;
    s.WeightG[1] = 100, s.WeightQ[1] = 20, s.DiaphragmStorey[1] = 1;
    s.WeightG[2] = 80, s.WeightQ[2] = 10, s.DiaphragmStorey[2] = 2;
    m.StoreyTable[1].LiveLoadFactor = 0.3f;
    m.StoreyTable[2].LiveLoadFactor = 0.6f;
    m.LiveLoadFactor = 1.0f;
    std::string out = PrintTable(1, false, false);
    EXPECT_NE(out.find("VERTICAL SEISMIC LOADS                        : 484.99 kN\r\n"), std::string::npos) << out.substr(0, 2000);
    struct ClassCase {
        int code;
        float importance;
        const char* shown;
    };
    for (const ClassCase& c : {ClassCase{6, 1.5f, "1a"}, ClassCase{8, 1.5f, "A"}, ClassCase{6, 1.0f, "1"}, ClassCase{8, 1.0f, "C"}}) {
        model::Options.Value[22][3] = c.code;
        m.ImportanceFactor = c.importance;
        out = PrintTable(1, false, false);
        EXPECT_NE(out.find(std::string("SEISMIC DESIGN CLASS                    SDC   : ") + c.shown + "\r\n"), std::string::npos)
            << c.code << " " << c.importance;
    }
    model::Options.Value[22][3] = 6;
    m.ImportanceFactor = 1;
    struct HeightCase {
        std::int32_t ns;
        const char* hn;
    };
    for (const HeightCase& c : {HeightCase{0, "Hn=6.0m"}, HeightCase{1, "Hn=0.0m"}, HeightCase{2, "Hn=3.0m"}, HeightCase{3, "Hn=6.0m"}}) {
        m.Setting4_7 = c.ns;
        out = PrintTable(1, false, false);
        const std::size_t at = out.find("BUILDING HEIGHT CLASS");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(out.substr(at, out.find("\r\n", at) - at).find(c.hn), std::string::npos) << c.ns;
    }
    m.Setting4_7 = 0;
    struct SystemCase {
        int kind, cls;
    };
    for (const SystemCase& c : {SystemCase{3, 4}, SystemCase{1, 2}, SystemCase{2, 0}}) {
        seismic::ChapterInputs.StructureSystemClass = 0;
        seismic::ChapterInputs.StructuralSystemKind = c.kind;
        PrintTable(1, false, false);
        EXPECT_EQ(seismic::ChapterInputs.StructureSystemClass, c.cls) << c.kind;
    }
}

// The demo's wall P101 (own axis of the second family) through the table
// with its axis turned to 45° (slope 1: c = s = 0.70711), every load case
// cleared but the seismic shears C9 = 0, D9 = 10 and C11 = −10, D11 = 0 t:
// turned, 0.70711·0 − 0.70711·10 = −7.07 and 0.70711·0 + 0.70711·(−10) =
// −7.07, both negative, so c = s = −0.70711. FX9 = c·0 − s·10 = 7.0711, FX11
// = c·(−10) − s·0 = 7.0711, FY9 = c·10 + s·0 = −7.0711, FY11 = c·0 + s·(−10)
// = 7.0711. Row 3X: Fx = 7.0711 + 0.3·7.0711 = 9.1924 t, printed 91.92 kN,
// Fy = −7.0711 + 0.3·7.0711 = −4.9497, printed −49.50 (unreversed the signs
// would flip).
TEST_F(GeotechnicalTableTest, ATurnedWallWithNegativeSeismicShearsIsReversed) {
    model::ProjectModel& m = model::Model;
    long panel = 0;
    for (long b = 1; b <= m.BeamCount && panel == 0; ++b)
        if (m.BeamTable[b].Number == 101) panel = b;
    ASSERT_GT(panel, 0);
    ASSERT_GT(m.BeamTable[panel].LineAxis, 2000);
    common::Axes.YAxisTable[m.BeamTable[panel].LineAxis - 2000].Coefficient1 = 1;
    using VM = model::VerticalMemberRecord;
    bool found = false;
    for (long w = 1; w <= model::ResultFiles.PanelRecordCount && !found; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        if (r.Get(VM::PanelLink) != panel) continue;
        for (int j = 1; j <= 22; ++j) {
            r.Set(VM::AxialForce, j, 0.0f), r.Set(VM::BottomMomentX, j, 0.0f), r.Set(VM::BottomMomentY, j, 0.0f);
            r.Set(VM::ShearX, j, 0.0f), r.Set(VM::ShearY, j, 0.0f);
        }
        r.Set(VM::ShearY, 9, 10.0f);
        r.Set(VM::ShearX, 11, -10.0f);
        rt::Put(model::PanelFileNo, w, r);
        found = true;
    }
    ASSERT_TRUE(found);
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintTable(1, false, false));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("\xA1P101", 0) != 0) ++at;
    ASSERT_LT(at + 2, lines.size());
    EXPECT_NE(lines[at + 2].find("\xA1     3 X    \xA1     91.92\xA1    -49.50\xA1"), std::string::npos) << lines[at + 2];
}

// The mat soil-stress pages: the demo's "_GEO.GPR" joins the job with its
// page; without it and without the raft program the table ends at q with
// the "not available" message, and the job still ends well.
TEST_F(GeotechnicalTableTest, MatPagesJoinTheJobAndAMissingRaftProgramIsNamed) {
    common::Language.EnglishFlag = 1;
    const std::string gpr = PrintTable(2);
    const PageFileContent withPages = ParsePageFile(gpr);
    ASSERT_GE(withPages.Pages.size(), 2u);
    EXPECT_NE(gpr.find("MAT TEMEL ZEMIN GERILMESI  (TUMBEL)"), std::string::npos);
    // The page file's text comes last.
    EXPECT_GT(gpr.find("qmin = 4.25 t/m2"), gpr.find("ic=iq="));

    // No page file: the raft program is started from the program folder.
    rt::Kill(model::Paths.ProjectBasePath + "_GEO.GPR");
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        const std::string without = PrintTable(2);
        EXPECT_EQ(without.find("(TUMBEL)"), std::string::npos);
        EXPECT_NE(without.find("ic=iq="), std::string::npos);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_NE(answers.Asked()[0].prompt.find("TUMBEL is not available"), std::string::npos) << answers.Asked()[0].prompt;
    }

    // A raft program that writes the page file from its one argument.
    const std::string tumbel = program + "/TUMBEL.EXE";
    {
        std::ofstream s(tumbel);
        s << "#!/bin/sh\n"
             "base=\"${1%^2}\"\n"
             "[ \"$#\" = 1 ] || exit 3\n"
             "printf '1,0,1\\r\\n200,250,0,0,8,0\\r\\nFROM THE RAFT PROGRAM\\r\\n0,0,0\\r\\n' > \"${base}_GEO.GPR\"\n";
    }
    std::filesystem::permissions(tumbel, std::filesystem::perms::owner_all);
    const std::string made = PrintTable(2);
    EXPECT_NE(made.find("FROM THE RAFT PROGRAM"), std::string::npos);
    EXPECT_TRUE(rt::FileExists(model::Paths.ProjectBasePath + "_GEO.GPR"));
}

// The demo's retaining wall on its turned axis (tools/demo/demo_turned_wall.cpp):
// axis y = x − 6 of the second family, θ = atan(1) = 45°, c = s = r =
// 0.70711 (|s| > 0.7). Its cases (t, m): G N 60, A 2; Q N 12; S N 5, C 1;
// Edx N 8, A −20, B 4, C −6, D 2; Edy N −4, A 6, B −16, C −2, D −5. The
// turned shears c·C9 − s·D9 = r·(−8) and c·D11 + s·C11 = r·(−7) are both
// negative, so c = s = −r: FX = −r(C − D), FY = −r(D + C), and with the
// halved moments a = A/2, b = B/2, MX = −r(a − b), MY = −r(a + b):
//   FX8 = −r, FX9 = 8r, FX11 = −3r;  FY8 = −r, FY9 = 4r, FY11 = 7r;
//   MX1 = MY1 = −r;  MX9 = 12r, MY9 = 8r;  MX11 = −11r, MY11 = 5r.
// γG 1.2 (CheckG), γGu 1.4, γQu 1.6, n 1 (1000 per mille), v = 0.2·1.263:
//   1   Fz 72, Mx = My = −r = −0.707;  2  Fz 84 + 19.2 = 103.2, Mx = My = −1.4r
//   3X  Fx −0.2r + 8r − 0.9r = 6.9r = 4.879, Fy −0.2r + 4r + 2.1r = 5.9r = 4.172,
//       Fz 72 + 12 + 8 + 0.2526·60 = 107.156, Mx −r + 12r + 3.3r + 0.2526r = 10.290,
//       My −r + 8r + 1.5r + 0.2526r = 6.189
//   3Y  Fx −0.2r − 3r + 2.4r = −0.566, Fy −0.2r + 7r + 1.2r = 5.657, Fz 95.156,
//       Mx −r + 11r + 3.6r + 0.2526r = 9.795, My −r + 5r + 2.4r + 0.2526r = 4.704
//   4X  Fx 8r − 0.9r = 5.020, Fy 4r + 2.1r = 4.313, Fz 54 + 8 = 62,
//       Mx −0.9r + 12r + 3.3r + 0.9·0.2526r = 10.343, My −0.9r + 8r + 1.5r + 0.2273r = 6.242
//   4Y  Fx −3r + 2.4r = −0.424, Fy 7r + 1.2r = 5.798, Fz 54 − 4 = 50,
//       Mx −0.9r + 11r + 3.6r + 0.2273r = 9.848, My −0.9r + 5r + 2.4r + 0.2273r = 4.757
// printed ×10 in kN. The size cell is the net length (|(0,−6)(5,−1)| = 7.0711
// less 0.25 and 0.15 m: 667 cm) by the thickness, the axis being of the
// second family; the place the middle of the wall.
class GeotechnicalTurnedWallTest : public GeotechnicalTableTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GeotechnicalTableTest::Spec();
        s.turnedWall = true;
        return s;
    }
};

TEST_F(GeotechnicalTurnedWallTest, TheTurnedWallsAxesAreReversedWorkedByHand) {
    UseTbdy();
    ASSERT_NEAR(model::CodeTables.DesignDeadFactor, 1.4, 1e-6);
    ASSERT_NEAR(model::CodeTables.DesignLiveFactor, 1.6, 1e-6);
    const model::BeamEntry& wall = model::Model.BeamTable[model::Model.BeamCount];
    ASSERT_GT(wall.LineAxis, 2000);
    ASSERT_EQ(common::Axes.YAxisTable[wall.LineAxis - 2000].Coefficient1, 1.0f);
    common::Language.EnglishFlag = 1;
    Engine.PrinterFontRow = 1;
    const std::string out = PrintTable(1, true);
    const std::vector<std::string> lines = Lines(out);
    const std::string label = "\xA1P" + std::to_string(wall.Number);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(label, 0) != 0) ++at;
    ASSERT_LT(at + 5, lines.size()) << label;
    const std::string expected[6] = {
        label + "      \xA1     1      \xA1      0.00\xA1      0.00\xA1    720.00\xA1     -7.07\xA1     -7.07\xA1",
        "\xA1" "667\xD7" "30    \xA1     2      \xA1      0.00\xA1      0.00\xA1   1032.00\xA1     -9.90\xA1     -9.90\xA1",
        "\xA1Xg=   2.50\xA1     3 X    \xA1     48.79\xA1     41.72\xA1   1071.56\xA1    102.90\xA1     61.89\xA1",
        "\xA1Yg=  -3.50\xA1     3 Y    \xA1     -5.66\xA1     56.57\xA1    951.56\xA1     97.95\xA1     47.04\xA1",
        "\xA1          \xA1     4 X    \xA1     50.20\xA1     43.13\xA1    620.00\xA1    103.43\xA1     62.42\xA1",
        "\xA1          \xA1     4 Y    \xA1     -4.24\xA1     57.98\xA1    500.00\xA1     98.48\xA1     47.57\xA1",
    };
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(lines[at + k], expected[k]) << "row " << k + 1;
    // The whole table, reviewed by hand against geotechnical_loads_en.PRN:
    // the wall's six rows before the foundation row, and every total grown
    // by the wall's rows.
    ExpectGolden(out, "geotechnical_loads_turned_wall_en.PRN");
}

// Printer output read back from the PDF.
TEST_F(GeotechnicalTableTest, PrinterOutputReadsBackFromThePdf) {
    UseTbdy();
    common::Language.EnglishFlag = 1;
    const std::string pdf = dir.File("GEO.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    SelectionDialog().Option2[0].SetValue(true);
    OpenCustomTables();
    OZEL& d = CustomTablesDialog();
    d.Check1[1].SetValue(gui::vbChecked);
    d.CheckMat.SetValue(gui::vbUnchecked);
    d.CommandClick();
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    for (const char* part : {"DUCTILE DESIGN SEISMIC EFFECT FROM THE COLUMNS ON FOUNDATION", "NUMBER OF BUILDING STORIES", "TOTAL FOUNDATION BASE AREA",
                             "TOTAL FOUNDATION LOADS", "Gf + Qf", "TBDY 16.8.3.2", "ic=iq="})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test
