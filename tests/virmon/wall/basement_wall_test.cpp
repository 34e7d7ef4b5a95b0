// The basement wall: the strip analysis of the design worked by hand, the
// earth-pressure coefficients, and the design and its soil pressure sheet on
// the basement-wall panels of the demo project, read through the real
// readers and record passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/libraries/libraries.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "model/project/working_folder.h"
#include "virmon/wall/basement_wall_design.h"
#include "virmon/wall/basement_wall_loads.h"
#include "virmon/wall/basement_wall_sheet.h"
#include "virmon/building/building_services.h"
#include "virmon/startup/project_values.h"

namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// A uniform pressure w over the whole height: every segment entry w x s, entry 0 empty.
std::array<double, 51> Uniform(double w, double H) {
    std::array<double, 51> W{};
    for (int j = 1; j <= 50; ++j) W[static_cast<std::size_t>(j)] = w * H / 50;
    return W;
}

struct StripCase {
    const char* name;
    int kind;
    double RA, RB, MA, MB, Ms;  // in w H and w H²
};

TEST(BasementStrip, SupportCasesUnderAUniformPressure) {
    const double w = 2.0, H = 3.0;
    // Fixed-fixed: RA 0.49, RB 0.51 (the resultants act at the segments'
    // lower stations); 0.0833 support moments and the span scans 0.0417 and
    // 0.0519 redistributed to 0.0650 everywhere. A cantilever carries the
    // whole load at its foot; both ends pinned have no support moments.
    const StripCase cases[] = {
        {"fixed-fixed", 0, 0.49, 0.51, 0.0650, 0.0650, 0.0650},
        {"free top, fixed foot", 3, 0.0, 1.0, 0, 0, 0},
        {"pinned-pinned", 5, 0.49, 0.51, 0, 0, 0},
    };
    for (const StripCase& c : cases) {
        double mA = 0, mB = 0;
        const virmon::StripResult r = virmon::AnalyseStrip(Uniform(w, H), H, c.kind, mA, mB);
        EXPECT_NEAR(r.RA / (w * H), c.RA, 0.0005) << c.name;
        EXPECT_NEAR(r.RB / (w * H), c.RB, 0.0005) << c.name;
        if (c.kind == 0) {
            EXPECT_NEAR(r.MA / (w * H * H), c.MA, 0.00005) << c.name;
            EXPECT_NEAR(r.MB / (w * H * H), c.MB, 0.00005) << c.name;
            EXPECT_NEAR(r.Ms / (w * H * H), c.Ms, 0.00005) << c.name;
        }
        if (c.kind == 5) {
            EXPECT_EQ(r.MA, 0) << c.name;
            EXPECT_EQ(r.MB, 0) << c.name;
            // The scans from the two ends stop at 0.125 and 0.1352 wH² (the
            // reactions 0.49 and 0.51 wH): their mean, near wH²/8.
            EXPECT_NEAR(r.Ms / (w * H * H), 0.1301, 0.00005) << c.name;
        }
    }
}

TEST(BasementStrip, TheSecondSetKeepsTheFirstSetsScanWhenNoShearChangesSign) {
    const double H = 3;
    double mA = 0, mB = 0;
    const virmon::StripResult first = virmon::AnalyseStrip(Uniform(1, H), H, 0, mA, mB);
    // An empty second set: no shear changes sign, the scans keep the first set's values.
    const virmon::StripResult second = virmon::AnalyseStrip(std::array<double, 51>{}, H, 0, mA, mB);
    EXPECT_NEAR(second.Ms, first.Ms, 1e-12);
}

struct CoefficientCase {
    const char* name;
    int code, options;
    double A0, Sds;
    bool isStatic;
    double delta;
};

TEST(BasementStrip, EarthPressureCoefficients) {
    const double Ka = 0.75 / 2.25;  // phi 30 degrees
    const CoefficientCase cases[] = {
        {"older code without earthquake: no increment", 5, 0, 0, 0, false, 0},
        {"uniform rule of the codes with Sds", 6, 0, 0.4, 1.0, true, Ka},
        {"coefficient method asked for under Sds", 6, 1, 0, 1.0, false, -1},
        // C = 0.3 x (1 + 1) x 0.4 = 0.24, lambda = atan(0.24): s = sin 30 sin(30 - lambda) / cos lambda
        // = 0.14608, Kad = cos2(30 - lambda) / cos2 lambda / (1 + sqrt s)2 = 0.50890, so dK = 0.17557.
        {"coefficient method of the older codes, Ao 0.4", 5, 0, 0.4, 0, false, 0.17557},
        // The same C from 0.24 x Sds under the codes with Sds.
        {"coefficient method asked for under Sds, worked by hand", 6, 1, 0, 1.0, false, 0.17557},
    };
    for (const CoefficientCase& c : cases) {
        virmon::BasementSoilValues v;
        v.FrictionDeg = 30, v.SeismicCode = c.code, v.WallOptions = c.options, v.A0 = c.A0, v.Sds = c.Sds, v.Importance = 1;
        const virmon::EarthPressure k = virmon::EarthPressureOf(v);
        EXPECT_NEAR(k.K0, 0.5, 1e-4) << c.name;
        EXPECT_NEAR(k.Ka, Ka, 1e-4) << c.name;
        EXPECT_EQ(k.Static, c.isStatic) << c.name;
        if (c.delta >= 0) EXPECT_NEAR(k.Delta, c.delta, 1e-4) << c.name;
        else {
            EXPECT_NEAR(k.C, 0.24, 1e-12) << c.name;
            EXPECT_GT(k.Kae, k.Ka) << c.name;
        }
    }
}

// The distribution of one panel load into the load vector, worked by hand on
// a 6.25 m panel (segments of s = 0.125 m, exact in binary). A line load at
// a station is shared half and half between the segments beside it; at a
// segment's middle it goes wholly to that segment's entry. A trapezoid of 2
// to 4 over 0.1875 to 0.4375 m (r = 8 per m) gives (2 x 2 + 8 x 0.0625) x
// 0.0625 / 2 = 0.140625 to entry 2, (2.5 + 3.5) x 0.125 / 2 = 0.375 to
// entry 3 and (2 x 4 - 8 x 0.0625) x 0.0625 / 2 = 0.234375 to entry 4, its
// resultant 0.75 in all; within one segment the whole trapezoid goes to it.
// A load running 0.25 m past the bottom is cut there at the pressure its
// slope gives (3 of 2 to 4 over 0.5 m): (2 + 3) x 0.25 / 2 = 0.625 on the
// last two entries: (2 + 2.5) x 0.125 / 2 = 0.28125 and (2.5 + 3) x 0.125 / 2
// = 0.34375.
TEST(BasementLoads, OneLoadSpreadOverTheSegments) {
    struct Case {
        const char* name;
        double a, b, q1, q2;
        std::vector<std::pair<int, double>> entries;  // the entries that receive a share
    };
    const Case cases[] = {
        {"line load at a station", 0.25, 0, 8, 8, {{2, 4}, {3, 4}}},
        {"line load at a segment's middle", 0.3125, 0, 8, 8, {{3, 8}}},
        {"trapezoid over three segments", 0.1875, 0.25, 2, 4, {{2, 0.140625}, {3, 0.375}, {4, 0.234375}}},
        {"trapezoid within one segment", 0.26, 0.1, 2, 4, {{3, 0.3}}},
        {"cut at the panel bottom", 6.0, 0.5, 2, 4, {{49, 0.28125}, {50, 0.34375}}},
    };
    for (const Case& c : cases) {
        virmon::PanelLoadSlices P{};
        virmon::SpreadPanelLoad(P, 6.25, c.a, c.b, c.q1, c.q2);
        virmon::PanelLoadSlices expected{};
        for (const auto& [j, v] : c.entries) expected[static_cast<std::size_t>(j)] = v;
        for (int j = 0; j <= 50; ++j) EXPECT_NEAR(P[static_cast<std::size_t>(j)], expected[static_cast<std::size_t>(j)], 1e-12) << c.name << " entry " << j;
    }
}

class DemoBasementWalls : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        result.Resize(1400, 800);
        sheettest::PreparePicture(result, 0);
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // The soil-retaining panels' beam-table entries, in wall-record order.
    static std::vector<int> SoilPanels() {
        std::vector<int> out;
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::PanelExternalLoad) != 0) out.push_back(w.Get(VM::PanelLink));
        }
        return out;
    }
    static double Clear(int b) {
        BR beam;
        rt::Get(model::BeamFileNo, b, beam);
        const double L = 5;  // the demo's bays
        return (L - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner)) * 100;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoBasementWalls, TheDesignWritesTheStripResultsAndTheSteel) {
    Open({"--basement-walls"});
    const std::vector<int> panels = SoilPanels();
    ASSERT_GE(panels.size(), 4u);
    const int b = panels[0];
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    const virmon::BasementWallWork& w = virmon::BasementWall;
    ASSERT_TRUE(w.Written);
    // The factored static set carries the soil factor of the code table times the loads.
    double total = 0;
    for (double p : w.P1) total += p;
    EXPECT_GT(total, 0);
    EXPECT_GT(moment, 0);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    EXPECT_FLOAT_EQ(beam.Get(BR::LeftMoment, 8), static_cast<float>(w.MA1));
    EXPECT_FLOAT_EQ(beam.Get(BR::RightShear, 8), static_cast<float>(w.RB1));
    EXPECT_FLOAT_EQ(beam.Get(BR::LeftMoment, 22), static_cast<float>(w.Ms1));
    EXPECT_EQ(beam.Get(BR::EndCondition), w.Case);
    KR kmx;
    rt::Get(model::BeamRebarFileNo, b, kmx);
    EXPECT_GT(kmx.Get(KR::AsSpan), 0);
    // The reactions of the static set carry its whole load.
    EXPECT_NEAR(w.RA1 + w.RB1, total, 1e-6 * total);
}

// The default demo's soil rows run the storey height (3 m, 0.5 to 3.2 t/m2)
// down panels 0.5 m deep: the factored set takes the part down to the panel
// bottom on the load's own slope, 1.4 x (0.5 + 0.95) / 2 x 0.5 = 0.5075, and
// 1.4 x (0 + 0.5) / 2 x 0.5 = 0.175 more where ground water (0 to 2 over
// 2 m) joins it; the unfactored set the same without the 1.4, before the
// dynamic increment.
TEST_F(DemoBasementWalls, TheDefaultDemosLoadsAreCutAtThePanelBottomOnTheirOwnSlope) {
    Open({});
    int soil = 0, water = 0;
    for (const int b : SoilPanels()) {
        double moment = 0;
        virmon::BasementWallDesign(b, moment, Clear(b));
        const virmon::BasementWallWork& w = virmon::BasementWall;
        ASSERT_EQ(w.H, 0.5) << b;
        if (w.Loads == 0) continue;
        double total = 0;
        for (double p : w.P1) total += p;
        const bool withWater = w.Water == 1;
        EXPECT_NEAR(total, withWater ? 0.6825 : 0.5075, 1e-5) << b;
        (withWater ? water : soil) += 1;
    }
    EXPECT_EQ(soil, 9);
    EXPECT_EQ(water, 1);
}

TEST_F(DemoBasementWalls, OnlyWaterLeavesNoSeismicSetInTheRecord) {
    Open({"--basement-walls"});
    const std::vector<int> panels = SoilPanels();
    ASSERT_GE(panels.size(), 4u);
    const int b = panels[2];  // ground water only
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    ASSERT_TRUE(virmon::BasementWall.Written);
    EXPECT_EQ(virmon::BasementWall.Water, virmon::BasementWall.Loads);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    EXPECT_NE(beam.Get(BR::LeftShear, 8) + beam.Get(BR::RightShear, 8), 0);
    for (const model::CaseArray f : {BR::LeftMoment, BR::RightMoment, BR::LeftShear, BR::RightShear})
        EXPECT_EQ(beam.Get(f, 21), 0);
    EXPECT_EQ(beam.Get(BR::LeftMoment, 22), 0);
    EXPECT_EQ(beam.Get(BR::LeftTorsion, 22), 0);
    EXPECT_EQ(beam.Get(BR::RightTorsion, 22), 0);
}

TEST_F(DemoBasementWalls, GivenResultsAreNotRecomputed) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    beam.Set(BR::SoilResultsGiven, 0.222f);
    beam.Set(BR::LeftMoment, 8, 1.5f);
    beam.Set(BR::RightMoment, 8, 2.5f);
    beam.Set(BR::LeftMoment, 21, 3.5f);
    beam.Set(BR::SpanMoment, 1.0f);
    beam.Set(BR::EndCondition, std::int16_t{0});
    beam.Set(BR::LeftTorsion, 22, 0.5f);
    beam.Set(BR::RightTorsion, 22, 0.7f);
    rt::Put(model::BeamFileNo, b, beam);
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    EXPECT_TRUE(virmon::BasementWall.Given);
    EXPECT_DOUBLE_EQ(moment, 3.5);  // the largest of the stored moments
    BR after;
    rt::Get(model::BeamFileNo, b, after);
    // Both dynamic pressures set: the record stays as it was but for nothing.
    for (int slot : {8, 21, 22}) EXPECT_EQ(after.Get(BR::LeftMoment, slot), beam.Get(BR::LeftMoment, slot));
}

TEST_F(DemoBasementWalls, ThePanelRunTakesTheOutOfPlaneMoment) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[1];
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    // A concentrated soil load and a storage stack above the top join the list.
    EXPECT_EQ(virmon::BasementWall.Stack, 1);
    EXPECT_GE(virmon::BasementWall.Loads, 3);
    EXPECT_GT(moment, 0);
}

TEST_F(DemoBasementWalls, MoreLoadsThanTheListHoldsLeaveThePanelOut) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    auto& m = model::Model;
    long n = m.ExternalLoadCount;
    for (int k = 0; k < 101; ++k) m.ExternalLoadTable[++n] = {m.BeamTable[b].Number, 0.1f, 0.5f, 1, 1, 0, 0, 1};
    m.ExternalLoadCount = static_cast<std::int16_t>(n);
    BR before;
    rt::Get(model::BeamFileNo, b, before);
    double moment = -7;
    virmon::BasementWallDesign(b, moment, Clear(b));
    EXPECT_EQ(moment, -7);
    BR after;
    rt::Get(model::BeamFileNo, b, after);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.data()), 900),
              std::string(reinterpret_cast<const char*>(before.data()), 900));
}

// A panel load of negative length is damaged input: the design leaves it
// out, as the soil pressure sheet does, and says so in the project's check
// log, naming the panel and the load.
TEST_F(DemoBasementWalls, ALoadOfNegativeLengthIsLeftOutAndReported) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    double before = 0;
    virmon::BasementWallDesign(b, before, Clear(b));
    const std::int32_t loads = virmon::BasementWall.Loads;
    const auto p1 = virmon::BasementWall.P1;
    auto& m = model::Model;
    long n = m.ExternalLoadCount;
    m.ExternalLoadTable[++n] = {m.BeamTable[b].Number, 0.5f, -1.0f, 2, 2, 0, 0, 1};
    m.ExternalLoadCount = static_cast<std::int16_t>(n);
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    EXPECT_EQ(virmon::BasementWall.Loads, loads);
    for (std::size_t j = 0; j < p1.size(); ++j) EXPECT_DOUBLE_EQ(virmon::BasementWall.P1[j], p1[j]) << j;
    EXPECT_DOUBLE_EQ(moment, before);
    rt::Close(model::ErrorLogFileNo);
    const std::string log = testing_support::ReadFile(model::Paths.ProjectBasePath + ".ERR");
    const std::string name = "P" + std::to_string(m.BeamTable[b].Number) + ":";
    const std::size_t at = log.find(name);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find("b=-1", at), std::string::npos) << log;
}

TEST_F(DemoBasementWalls, TheSheetShowsTheDesignAndWritesTheTies) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(b);
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    EXPECT_GT(s.Hb, 0);
    EXPECT_GE(s.nT, 4);
    EXPECT_GE(s.Lanes, 2);
    // The strip moment the design stored is the one the sheet shows.
    EXPECT_NEAR(s.Ms, moment > 0 ? s.Ms : 0, 1e-9);
    bool title = false, table = false, ties = false;
    for (const std::string& t : resultRec.Texts()) {
        title |= t.find("PANELI ZEMIN YUKU HESABI") != std::string::npos;
        table |= t == "S + E";
        ties |= t.rfind("Ciroz: ", 0) == 0;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(table);
    EXPECT_TRUE(ties) << resultRec.Dump();
    VR rec;
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    rt::Get(model::PanelRebarFileNo, beam.Get(BR::PanelRecord), rec);
    if (s.TiesWritten) {
        EXPECT_EQ(rec.Get(VR::WallTieCount), s.nT);
        EXPECT_EQ(rec.Get(VR::WallTieDiameter), static_cast<std::int16_t>(s.dT));
    } else {
        EXPECT_LT(s.Vd, s.Vc);
        EXPECT_EQ(rec.Get(VR::WallTieCount), 0);
    }
}

// The ties are of the material's second steel class: S420 main bars
// (4200) and S220 ties (2200) under γs = 1.15 give fyd = 2200 / 1.15 =
// 1913.04, so one tie carries (t − 2c) × dT² × 0.00785 × 1913.04 / 100.
TEST_F(DemoBasementWalls, TheTiesTakeTheSecondSteelClass) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    ASSERT_EQ(model::Model.BeamTable[b].MaterialNumber, 0);
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    auto& mat = common::Materials;
    mat.SteelClassStrength[1] = 2200, mat.SteelClassStrength[3] = 4200;
    mat.BeamColumnSteelClass = 3, mat.BeamColumnStirrupClass = 1;
    mat.SteelMaterialFactor = 1.15f;
    mat.DesignMethod = 1;
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(b);
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_NE(model::Options.DesignCodeIndex(), 3);
    const double c = model::Options.Value[12][1];
    EXPECT_NEAR(s.Tcap, (s.t - 2 * c) * s.dT * s.dT * 0.00785 * 1913.04 / 100, 1e-3);
}

// The out-of-plane shear of a 1 m strip of a 30 cm wall 3 m high, C25
// (250) under a factor 1.5, ties of 10 mm at a cover of 3 cm of S220 (2200
// / 1.15 = 1913.04): fctd = 1.106 x sqrt(250) / 1.5 = 11.6582, Vc = 0.65 x
// 11.6582 x 3000 / 1000 = 22.7335 t; one tie carries (30 - 6) x 0.785 x
// 1913.04 / 100 = 360.42; a strip shear of 40 t needs 1000 x (40 -
// 22.7335) / 360.42 / 3 = 15.97, rounded 16, + 1 = 17 ties, written back;
// Vr = 22.7335 + 17 x 360.42 / 1000 = 28.861. A strip shear of 20 t needs
// none: 4 shown, nothing written. The sheet's shear lines show the same.
TEST_F(DemoBasementWalls, TheTieCountOfTheStripShear) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    ASSERT_EQ(model::Model.BeamTable[b].MaterialNumber, 0);
    double moment = 0;
    virmon::BasementWallDesign(b, moment, Clear(b));
    auto& m = model::Model;
    m.BeamTable[b].Width = 30;
    m.BeamTable[b].Depth = 300;
    auto& mat = common::Materials;
    mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
    mat.ConcreteMaterialFactor = 1.5f;
    mat.SteelClassStrength[1] = 2200, mat.SteelClassStrength[3] = 4200;
    mat.BeamColumnSteelClass = 3, mat.BeamColumnStirrupClass = 1;
    mat.SteelMaterialFactor = 1.15f;
    mat.DesignMethod = 1;
    mat.DesignCodeIndex = 0;
    model::Options.Value[12][1] = 3;
    ASSERT_NE(model::Options.DesignCodeIndex(), 3);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    for (const double shear : {40.0, 20.0}) {
        for (const int c : {8, 21}) beam.Set(BR::LeftShear, c, 0.0f), beam.Set(BR::RightShear, c, 0.0f);
        beam.Set(BR::LeftShear, 8, static_cast<float>(shear));
        rt::Put(model::BeamFileNo, b, beam);
        VR bars;
        rt::Get(model::PanelRebarFileNo, record, bars);
        bars.Set(VR::TieDiameter, std::int16_t{10});
        bars.Set(VR::WallTieCount, std::int16_t{0});
        rt::Put(model::PanelRebarFileNo, record, bars);
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(b);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn);
        EXPECT_NEAR(s.Vd, shear, 1e-6);
        EXPECT_NEAR(s.Vc, 22.7335, 1e-3);
        EXPECT_NEAR(s.Tcap, 360.42, 0.01);
        // The shear lines of the sheet, in t: Vc 22.73, one tie 0.36 t,
        // Vr 28.86 with 17 ties and 22.73 + 4 x 0.36042 = 24.18 with 4.
        const std::string dia(1, static_cast<char>(216));
        const std::vector<std::string> lines =
            shear == 40 ? std::vector<std::string>{"Vc=22.73 t/m", "Vc < Vd,", "Ciroz: 17×" + dia + "10 /m²",
                                                   "Vr=22.73 + 17 × 0.36 = 28.86 t/m"}
                        : std::vector<std::string>{"Vc=22.73 t/m", "Vc > Vd,", "Ciroz: 4×" + dia + "10 /m²",
                                                   "Vr=22.73 + 4 × 0.36 = 24.18 t/m"};
        const std::vector<std::string> texts = resultRec.Texts();
        for (const std::string& line : lines)
            EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line << "\n" << resultRec.Dump();
        bool section = false;
        for (const std::string& t : texts) section |= t.rfind("D=30.0cm  B=", 0) == 0;
        EXPECT_TRUE(section);
        rt::Get(model::PanelRebarFileNo, record, bars);
        if (shear == 40) {
            EXPECT_EQ(s.nT, 17);
            EXPECT_NEAR(s.Vr, 28.861, 1e-3);
            EXPECT_EQ(bars.Get(VR::WallTieCount), 17);
            EXPECT_EQ(bars.Get(VR::WallTieDiameter), 10);
        } else {
            EXPECT_EQ(s.nT, 4);
            EXPECT_EQ(bars.Get(VR::WallTieCount), 0);
        }
    }
}

// The sheet's load list: distributed loads first, each kind by depth, and
// concentrated loads at one depth merged. Given (a, b, p1, p2, e) in table
// order: point 1.0 (2, e 0.5), soil 0.5..2.5 (1 to 3), point 1.0 (3, e
// 0.25), an empty point at 0.2, water 0..1 (1, e 1). Distributed first:
// water (a 0), soil (a 0.5); then the points by depth 0.2, 1.0, 1.0; the two
// at 1.0 become one of 3 + 2 = 5 with e 0.25 + 0.5 = 0.75, and the empty
// one and the emptied one go. The diagrams then share lanes by depth.
TEST_F(DemoBasementWalls, TheSheetOrdersAndMergesThePanelLoads) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    auto& m = model::Model;
    const std::int32_t number = m.BeamTable[b].Number;
    long n = m.ExternalLoadCount;
    for (long k = 1; k <= n; ++k)
        if (m.ExternalLoadTable[k].Number == number) m.ExternalLoadTable[k].V8 = 0;
    m.ExternalLoadTable[++n] = {number, 1.0f, 0.0f, 2, 0, 0.5f, 0, 1};
    m.ExternalLoadTable[++n] = {number, 0.5f, 2.0f, 1, 3, 0, 0, 1};
    m.ExternalLoadTable[++n] = {number, 1.0f, 0.0f, 3, 0, 0.25f, 0, 1};
    m.ExternalLoadTable[++n] = {number, 0.2f, 0.0f, 0, 0, 0, 0, 1};
    m.ExternalLoadTable[++n] = {number, 0.0f, 1.0f, 1, 1, 1, 0, 1};
    m.ExternalLoadCount = static_cast<std::int16_t>(n);
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(b);
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    const struct {
        double A, B, P1, P2, E;
    } want[] = {{0, 1, 1, 1, 1}, {0.5, 2, 1, 3, 0}, {1.0, 0, 5, 0, 0.75}};
    ASSERT_EQ(s.Loads.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.Loads[i].A, want[i].A, 1e-6) << i;
        EXPECT_NEAR(s.Loads[i].B, want[i].B, 1e-6) << i;
        EXPECT_NEAR(s.Loads[i].P1, want[i].P1, 1e-6) << i;
        EXPECT_NEAR(s.Loads[i].P2, want[i].P2, 1e-6) << i;
        EXPECT_NEAR(s.Loads[i].E, want[i].E, 1e-6) << i;
    }
    // One water load counted in the table's order; no stack.
    EXPECT_EQ(s.Water, 1);
    EXPECT_EQ(s.Stack, 0);
    // Lanes: the water load opens lane 1; the soil load overlaps its depth
    // (0.5 < 1) and opens lane 2; the point at 1.0 continues the water load
    // (|1.0 - (0 + 1)| < 0.05) in lane 1. Widths 1 (water, and at least 1
    // for the point), 3 (soil) and the largest seismic pressure Pm in the
    // seismic lane: hscale = (550 - 3 x 30) / (1 + 3 + Pm), X(1) = hscale +
    // 30, X(2) = X(1) + 30 + 3 hscale, xs = X(2) + 30.
    ASSERT_EQ(s.Lane.size(), 3u);
    EXPECT_EQ(s.Lane[0], 1);
    EXPECT_EQ(s.Lane[1], 2);
    EXPECT_EQ(s.Lane[2], 1);
    EXPECT_EQ(s.Lanes, 3);
    double Pm = 0;
    for (int i = 1; i <= 50; ++i) Pm = std::max(Pm, s.P[static_cast<std::size_t>(i)]);
    const double h = 460 / (4 + Pm);
    EXPECT_NEAR(s.HScale, h, 1e-9);
    ASSERT_EQ(s.LaneEdge.size(), 4u);
    EXPECT_NEAR(s.LaneEdge[1], h + 30, 1e-9);
    EXPECT_NEAR(s.LaneEdge[2], h + 30 + 30 + 3 * h, 1e-9);
    EXPECT_NEAR(s.Xs, s.LaneEdge[2] + 30, 1e-9);
}

// Under a code with Sds, and without the coefficient method asked for, a
// panel whose last load is soil takes the code's uniform dynamic pressure:
// every station of the seismic set receives s x 0.4 x Sds x gamma x Ts on
// top of the unfactored loads (below the soil surface + one step when the
// first load starts on the panel), the static set none.
TEST_F(DemoBasementWalls, UnderACodeWithSdsTheSoilTakesAUniformDynamicPressure) {
    Open({"--basement-walls", "--code", "TBDY2018"});
    const virmon::BasementSoilValues v = virmon::BasementSoilOfProject();
    ASSERT_EQ(v.SeismicCode, 6);
    ASSERT_EQ(v.WallOptions & 1, 0);
    ASSERT_GT(v.Sds, 0);
    const auto& m = model::Model;
    int checked = 0;
    for (const int b : SoilPanels()) {
        double moment = 0;
        virmon::BasementWallDesign(b, moment, Clear(b));
        const virmon::BasementWallWork& w = virmon::BasementWall;
        if (w.Given || w.Loads == 0) continue;
        // The panel's loads as the list takes them: in use, starting above the bottom.
        double firstA = 0, lastType = -1;
        bool first = true;
        for (long k = 1; k <= m.ExternalLoadCount; ++k) {
            const model::ExternalLoadEntry& e = m.ExternalLoadTable[k];
            if (e.Number != m.BeamTable[b].Number || e.V8 != 1 || e.V2 >= w.H || e.V3 < 0 || (e.V2 < 0 && e.V3 <= 0)) continue;
            if (first) firstA = e.V2, first = false;
            lastType = std::fabs(e.V6);
        }
        if (lastType != 0) continue;
        const double uniform = w.Step * 0.4 * v.Sds * v.Gamma * w.Ts;
        ASSERT_GT(uniform, 0);
        for (int j = 0; j <= 50; ++j) {
            const bool gets = firstA > 0 ? j * w.Step > firstA + w.Step : true;
            EXPECT_NEAR(w.P2[static_cast<std::size_t>(j)] - w.P1[static_cast<std::size_t>(j)] / v.SoilFactor, gets ? uniform : 0,
                        1e-9)
                << b << " " << j;
        }
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

// One strip's ties two ways: the start-up pass over the panels' soil
// results counts them per metre of strip, the panel's soil pressure sheet
// over the panel height. Every concrete class 0.04 and steel class 23
// (TS500): Vc = 0.65 x (1.106 x 0.2 / 1.5) x 3000 / 1000 = 0.287560 t, one
// 8 mm tie across 24 cm carries 24 x 0.5024 x 20 / 100 = 2.41152 kg. The
// least-loaded strip of the default demo (0.3166 t) gets round(29.05 /
// 2.41152) + 1 = 13 ties from the start-up and round(29.05 / 2.41152 /
// 0.5) + 1 = 25 from the sheet of its 0.5 m panel; both read the one design
// shear the start-up stored.
TEST_F(DemoBasementWalls, TheStartUpAndTheSheetCountOneStripsTiesByTheirOwnRules) {
    Open({});
    virmon::LoadProjectValues();
    auto& mat = common::Materials;
    for (int k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 0.04f;
    for (int k = 0; k <= 10; ++k) mat.SteelClassStrength[k] = 23;
    mat.DesignMethod = 1;
    mat.DesignCodeIndex = 0;
    mat.ConcreteMaterialFactor = 1.5f;
    mat.SteelMaterialFactor = 1.15f;
    ASSERT_NE(model::Options.DesignCodeIndex(), 3);
    ASSERT_EQ(model::Options.Value[12][1], 3);
    const std::vector<int> panels = SoilPanels();
    ASSERT_FALSE(panels.empty());
    for (const int b : panels) {
        BR beam;
        rt::Get(model::BeamFileNo, b, beam);
        VR bars;
        rt::Get(model::PanelRebarFileNo, beam.Get(BR::PanelRecord), bars);
        bars.Set(VR::TieDiameter, std::int16_t{8});
        bars.Set(VR::WallTieCount, std::int16_t{0});
        rt::Put(model::PanelRebarFileNo, beam.Get(BR::PanelRecord), bars);
    }
    virmon::UpdateBeamWallRecords();
    const double Vc = 0.287560, Vs = 2.41152;
    double least = 1e9;
    std::int32_t leastStart = 0, leastSheet = 0;
    int checked = 0;
    for (const int b : panels) {
        ASSERT_EQ(model::Model.BeamTable[b].Width, 30);
        ASSERT_EQ(model::Model.BeamTable[b].Depth, 50);
        BR beam;
        rt::Get(model::BeamFileNo, b, beam);
        const std::int32_t record = beam.Get(BR::PanelRecord);
        const double Vd = std::max({beam.Get(BR::LeftShear, 8), beam.Get(BR::RightShear, 8), beam.Get(BR::LeftShear, 21),
                                    beam.Get(BR::RightShear, 21)});
        if (!(Vd > Vc)) continue;
        VR bars;
        rt::Get(model::PanelRebarFileNo, record, bars);
        const std::int32_t start = bars.Get(VR::WallTieCount);
        EXPECT_EQ(start, static_cast<std::int32_t>(std::nearbyint(1000 * (Vd - Vc) / Vs)) + 1) << b;
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(b);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn) << b;
        EXPECT_NEAR(s.Vd, Vd, 1e-6) << b;
        EXPECT_NEAR(s.Vc, Vc, 1e-6) << b;
        EXPECT_NEAR(s.Tcap, Vs, 1e-6) << b;
        EXPECT_EQ(s.nT, static_cast<std::int32_t>(std::nearbyint(1000 * (Vd - Vc) / Vs / 0.5)) + 1) << b;
        rt::Get(model::PanelRebarFileNo, record, bars);
        EXPECT_EQ(bars.Get(VR::WallTieCount), s.nT) << b;
        if (Vd < least) least = Vd, leastStart = start, leastSheet = s.nT;
        ++checked;
    }
    ASSERT_GE(checked, 1);
    EXPECT_EQ(leastStart, 13);
    EXPECT_EQ(leastSheet, 25);
}

// Replaces the panel loads of member `number` by `rows` (kind 1).
void SetPanelLoads(std::int32_t number, const std::vector<model::ExternalLoadEntry>& rows) {
    auto& m = model::Model;
    long n = m.ExternalLoadCount;
    for (long k = 1; k <= n; ++k)
        if (m.ExternalLoadTable[k].Number == number) m.ExternalLoadTable[k].V8 = 0;
    for (const model::ExternalLoadEntry& r : rows) m.ExternalLoadTable[++n] = r;
    m.ExternalLoadCount = static_cast<std::int16_t>(n);
}

void SetSoilWallFlag(int record, std::int8_t flag) {
    VM w;
    rt::Get(model::PanelFileNo, record, w);
    w.Set(VM::PanelExternalLoad, flag);
    rt::Put(model::PanelFileNo, record, w);
}

// The wall stack of the basement-walls demo: 3 m panels 101 (wall record 1)
// on storey 1 (top at 3 m), under 0.5 m panel 201 (record 11, top 6 m),
// under 0.5 m panel 301 (record 13, top 9 m); of these only the storey-1
// panels carry the soil wall flag. The retained height of panel 101's sheet
// runs from the top of the topmost flagged panel above it (the walk stops at
// the first one without the flag) to its own bottom (0), less the deepest
// start of the topmost panel's own loads:
//   no flag above                      top 3, d0 0.4 (its own load) -> 2.6
//   201 flagged                        top 6, d0 0 (201 has no panel load) -> 6
//   201 flagged, a load at 0.7 on 201  top 6, d0 0.7 (101's own 0.4 not taken) -> 5.3
//   201 and 301 flagged                top 9 -> 8.6 less 0: 9 (301 has no load)
//   301 flagged but not 201            the walk stops at 201: 3 - 0.4 = 2.6
// Downwards, panel 201's sheet (its own flag not asked) reaches the bottom of
// flagged 101 (0): 6 - 0 less its own 0.7 = 5.3; with 101 unflagged its own
// bottom 5.5: 0.5 - 0.7 = -0.2.
TEST_F(DemoBasementWalls, TheSheetsRetainedHeightWalksTheFlaggedStack) {
    Open({"--basement-walls"});
    auto& m = model::Model;
    ASSERT_EQ(m.BeamTable[1].Number, 101);
    ASSERT_EQ(m.BeamTable[18].Number, 201);
    ASSERT_EQ(m.BeamTable[35].Number, 301);
    const model::ExternalLoadEntry own{101, 0.4f, 2.6f, 1, 1, 0, 0, 1};
    const model::ExternalLoadEntry upper{201, 0.7f, 0.3f, 1, 1, 0, 0, 1};
    const struct {
        int panel;
        std::int8_t flag201, flag301, flag101;
        bool loadOn201;
        double Hb;
        int topmost;
    } cases[] = {
        {1, 0, 0, 1, false, 2.6, 1}, {1, 1, 0, 1, false, 6.0, 18}, {1, 1, 0, 1, true, 5.3, 18},
        {1, 1, 1, 1, false, 9.0, 35}, {1, 0, 1, 1, false, 2.6, 1},  {18, 0, 0, 1, true, 5.3, 18},
        {18, 0, 0, 0, true, -0.2, 18},
    };
    const std::int16_t count = m.ExternalLoadCount;
    for (const auto& c : cases) {
        m.ExternalLoadCount = count;
        SetPanelLoads(101, {own});
        SetPanelLoads(201, c.loadOn201 ? std::vector<model::ExternalLoadEntry>{upper} : std::vector<model::ExternalLoadEntry>{});
        SetSoilWallFlag(11, c.flag201);
        SetSoilWallFlag(13, c.flag301);
        SetSoilWallFlag(1, c.flag101);
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(c.panel);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        EXPECT_TRUE(s.Drawn) << c.panel << ' ' << c.Hb;
        EXPECT_NEAR(s.Hb, c.Hb, 1e-6) << c.panel << ' ' << c.flag201 << c.flag301 << c.flag101 << c.loadOn201;
        EXPECT_EQ(s.Topmost, c.topmost) << c.panel << ' ' << c.Hb;
    }
}

// A panel whose loads are all water or storage stack shows no "S + E" forces
// and no span moments, and its record keeps them; a panel with a soil load
// shows them as stored.
TEST_F(DemoBasementWalls, WithoutSoilTheSheetReadsNoSeismicOrSpanForces) {
    Open({"--basement-walls"});
    const struct {
        int panel;
        std::vector<model::ExternalLoadEntry> loads;
        bool shown;
    } cases[] = {
        {2, {{102, 0, 3, 1, 1, 1, 0, 1}, {102, 1, 0, 2, 0, 2, 0, 1}}, false},  // water and a stack
        {2, {{102, 0, 3, 1, 1, 1, 0, 1}, {102, 0, 3, 1, 2, 0, 0, 1}}, true},   // water and soil
    };
    for (const auto& c : cases) {
        SetPanelLoads(model::Model.BeamTable[c.panel].Number, c.loads);
        BR beam;
        rt::Get(model::BeamFileNo, c.panel, beam);
        for (const int k : {21, 22}) {
            beam.Set(BR::LeftMoment, k, 1.5f + k), beam.Set(BR::RightMoment, k, 2.5f + k);
            beam.Set(BR::LeftShear, k, 0.5f + k), beam.Set(BR::RightShear, k, 0.25f + k);
        }
        rt::Put(model::BeamFileNo, c.panel, beam);
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(c.panel);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn);
        EXPECT_EQ(s.MI[21], c.shown ? 22.5 : 0);
        EXPECT_EQ(s.MJ[21], c.shown ? 23.5 : 0);
        EXPECT_EQ(s.VI[21], c.shown ? 21.5 : 0);
        EXPECT_EQ(s.VJ[21], c.shown ? 21.25 : 0);
        EXPECT_EQ(s.MI[22], c.shown ? 23.5 : 0);
        EXPECT_EQ(s.MJ[22], c.shown ? 24.5 : 0);
        // Slot 22 of the shears is not among those cleared.
        EXPECT_EQ(s.VI[22], 22.5);
        BR after;
        rt::Get(model::BeamFileNo, c.panel, after);
        EXPECT_EQ(after.Get(BR::LeftMoment, 21), 22.5f);
        EXPECT_EQ(after.Get(BR::RightMoment, 22), 24.5f);
    }
}

// The seismic pressure profile of a 3 m panel (dz = 0.06) under a code
// without Sds: unit weight 2, friction 30 deg (phi = 30 / 57.297 = 0.523588,
// K0 = 1 - sin phi = 0.500010, Ka = cos2 / (1 + sin)2 = 0.333342), C = 0.3 x
// (1 + 1) x 0.4 = 0.24, lambda = atan 0.24 = 0.235545, s = 0.146069, Kad =
// 0.508914, dK = 0.175572.
//   Soil from a = 0.6 down (Hs = 3 - 0.6 = 2.4): 0 down to z = a + dz;
//     z = 1.2: 3 x 2 x dK x 0.6 x (1 - 0.6 / 2.4) = 0.474044;
//     z = 1.8: 3 x 2 x dK x 1.2 x 0.5 = 0.632058; z = 3: 0 (z - a = Hs);
//     no largest value kept.
//   Soil from a = -1, b = 4, p1 = 1, p2 = 8: h1 = 1 / 2 / K0 = 0.999981,
//     h2 = (8 - 5 x 2 x K0) / 2 / K0 = 2.999845, h0 = 1.999913, Hs = 3 +
//     h0 = 4.999913; P(0) = 6 dK x h0 x (1 - h0 / Hs) = 1.264083, P(50) =
//     0 (h0 + 3 = Hs); the largest at h0 + z nearest Hs / 2: i = 8,
//     6 dK x 2.479913 x (1 - 2.479913 / 4.999913) = 1.316680.
TEST_F(DemoBasementWalls, TheSheetsSeismicProfileUnderTheCoefficientMethod) {
    Open({"--basement-walls"});
    auto& m = model::Model;
    m.Setting9_3 = 2, m.Setting9_4 = 30, m.ImportanceFactor = 1, m.ZoneCoefficient = 0.4f;
    ASSERT_LE(virmon::BasementSoilOfProject().SeismicCode, 5);
    const struct {
        model::ExternalLoadEntry load;
        std::vector<std::pair<int, double>> P;
        float Pmax;
        int iMax;
    } cases[] = {
        {{101, 0.6f, 2.4f, 1, 1, 0, 0, 1}, {{0, 0}, {10, 0}, {20, 0.474044}, {30, 0.632058}, {50, 0}}, 0, 0},
        {{101, -1, 4, 1, 8, 0, 0, 1}, {{0, 1.264083}, {8, 1.316680}, {50, 0}}, 1.316680f, 8},
    };
    for (const auto& c : cases) {
        SetPanelLoads(101, {c.load});
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(1);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn);
        EXPECT_NEAR(s.K.Delta, 0.175572, 1e-6);
        for (const auto& [i, P] : c.P) EXPECT_NEAR(s.P[static_cast<std::size_t>(i)], P, 2e-6) << c.load.V2 << ' ' << i;
        EXPECT_NEAR(s.Pmax, c.Pmax, 2e-6) << c.load.V2;
        EXPECT_EQ(s.iMax, c.iMax) << c.load.V2;
        for (int i = 51; i <= 100; ++i) EXPECT_EQ(s.P[static_cast<std::size_t>(i)], 0);
    }
    // Under a code with Sds and the coefficient method not asked for, a soil
    // load from 0.6 takes 0.4 x Sds x 2 x Hb below z = 0.66 and 0 above it,
    // Hb = 3 - 0.6 = 2.4.
    rt::CloseAll();
    Open({"--basement-walls", "--code", "TBDY2018"});
    m.Setting9_3 = 2, m.Setting9_4 = 30;
    const virmon::BasementSoilValues v = virmon::BasementSoilOfProject();
    ASSERT_EQ(v.SeismicCode, 6);
    ASSERT_EQ(v.WallOptions & 1, 0);
    SetPanelLoads(101, {{101, 0.6f, 2.4f, 1, 1, 0, 0, 1}});
    resultRec.Clear();
    virmon::ShowPanelSoilPressureDesign(1);
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    EXPECT_NEAR(s.Hb, 2.4, 1e-6);
    for (int i = 0; i <= 50; ++i)
        EXPECT_NEAR(s.P[static_cast<std::size_t>(i)], i >= 12 ? 0.4 * v.Sds * 2 * 2.4 : 0, 1e-6) << i;
}

// The provided web bars over a clear length of 5 - 0.25 - 0.25 = 4.5 m
// (B = 450 cm):
//   12 mm, count 9: spacing 450 / 9 = 50, Asg = 9 x 0.785 x 144 / 450 = 2.2608;
//   12 mm, count 0: 20 bars, 450 / 20 = 22.5 -> 22 (halves to even), Asg = 5.024;
//   mesh 6 mm at 150 mm in 2 layers: Int(450 / 15) x 2 + 1 = 61 bars,
//     450 / 61 = 7.38 -> 7, Asg = 61 x 0.785 x 36 / 450 = 3.8308.
TEST_F(DemoBasementWalls, TheSheetsProvidedBarsFromTheRecordOrTheMesh) {
    Open({"--basement-walls"});
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshDiameter1 = 6, mesh.MeshSpacing1 = 150, mesh.BarsPerPlace1 = 2;
    const struct {
        std::int16_t code, count;
        double d;
        std::int32_t n, spacing;
        double Asg;
    } cases[] = {{12, 9, 12, 9, 50, 2.2608}, {12, 0, 12, 20, 22, 5.024}, {10001, 5, 6, 61, 7, 3.8308}};
    BR beam;
    rt::Get(model::BeamFileNo, 1, beam);
    beam.Set(BR::StartSupportInner, 0.25f), beam.Set(BR::EndSupportInner, 0.25f);
    rt::Put(model::BeamFileNo, 1, beam);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    for (const auto& c : cases) {
        VR bars;
        rt::Get(model::PanelRebarFileNo, record, bars);
        bars.Set(VR::WebBarCode, c.code);
        bars.Set(VR::WebBarCount, c.count);
        rt::Put(model::PanelRebarFileNo, record, bars);
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(1);
        const virmon::BasementSheetValues& s = virmon::BasementSheet;
        ASSERT_TRUE(s.Drawn);
        ASSERT_NEAR(s.B, 450, 1e-4);
        EXPECT_EQ(s.BarDiameter, c.d) << c.code << ' ' << c.count;
        EXPECT_EQ(s.BarCount, c.n) << c.code << ' ' << c.count;
        EXPECT_EQ(s.BarSpacing, c.spacing) << c.code << ' ' << c.count;
        EXPECT_NEAR(s.Asg, c.Asg, 1e-4) << c.code << ' ' << c.count;
    }
}

// The triangular dynamic pressure on the seismic set under a code without
// Sds, on the 3 m panel 101 (top Tp = 3, s = 0.06): unit weight 2, friction
// 30 deg, I = 1, A0 = 0.4: K0 = 0.500010, Kas = 0.333342, Ch = 0.24, Kat =
// 0.508914, Kad = Kat - Kas = 0.175572, so s x 3 x 2 x Kad = 0.0632058.
// The increment P2 - P1 / F at station j (z from the soil surface):
//   soil from a = 0, p1 = p2: h0 = h1 = 0, Hr = Tp = 3, z = x:
//     x 0.6: 0.0632058 x 0.6 x 0.8 = 0.0303388; x 1.5: x 0.75 = 0.0474044;
//     x 0 and x 3: 0;
//   soil from a = 0.6 (Hr = 3 - 0.6 = 2.4), stations below 0.66 only:
//     x 0.66: 0; x 0.72 (z 0.12): 0.0632058 x 0.12 x 0.95 = 0.0072055;
//     x 1.2 (z 0.6): x 0.75 = 0.0284426; x 1.8 (z 1.2): x 0.5 = 0.0379235;
//   soil from a = -1, 4 m long, 1 to 8: h0 = 1 / (2 K0) = 0.999981, h1 =
//     (8 - 5 x 2 x K0) / (2 K0) = 2.999845, h0 = 1.999913, Hr = 4.999913:
//     x 0: 0.0632058 x 1.999913 x 0.600003 = 0.0758450; x 1.5: 0.0663656;
//     x 3: 0 (z = Hr);
//   soil from a = -1, 4 m long, 1 to 2: h1 = (2 - 5.0001) / 1.00002 < 0
//     takes h0 = 0.999981, h0 = 0.999981, Hr = 3.999981: x 0: 0.0474037;
//     x 1.5: 0.0592553.
TEST_F(DemoBasementWalls, UnderACodeWithoutSdsTheSoilTakesATriangularDynamicPressure) {
    Open({"--basement-walls"});
    auto& m = model::Model;
    m.Setting9_3 = 2, m.Setting9_4 = 30, m.ImportanceFactor = 1, m.ZoneCoefficient = 0.4f;
    const virmon::BasementSoilValues v = virmon::BasementSoilOfProject();
    ASSERT_LE(v.SeismicCode, 5);
    ASSERT_EQ(m.BeamTable[1].Number, 101);
    ASSERT_EQ(m.BeamTable[1].Depth, 300);
    const struct {
        model::ExternalLoadEntry load;
        double H0, Hr;
        std::vector<std::pair<int, double>> dP;
    } cases[] = {
        {{101, 0, 3, 1, 1, 0, 0, 1}, 0, 3, {{0, 0}, {10, 0.0303388}, {25, 0.0474044}, {50, 0}}},
        {{101, 0.6f, 2.4f, 1, 1, 0, 0, 1}, -1, 2.4, {{10, 0}, {11, 0}, {12, 0.0072055}, {20, 0.0284426}, {30, 0.0379235}, {50, 0}}},
        {{101, -1, 4, 1, 8, 0, 0, 1}, 1.999913, 4.999913, {{0, 0.0758450}, {25, 0.0663656}, {50, 0}}},
        {{101, -1, 4, 1, 2, 0, 0, 1}, 0.999981, 3.999981, {{0, 0.0474037}, {25, 0.0592553}, {50, 0}}},
    };
    for (const auto& c : cases) {
        SetPanelLoads(101, {c.load});
        BR beam;
        rt::Get(model::BeamFileNo, 1, beam);
        beam.Set(BR::SoilResultsGiven, 0.0f);
        rt::Put(model::BeamFileNo, 1, beam);
        double moment = 0;
        virmon::BasementWallDesign(1, moment, Clear(1));
        const virmon::BasementWallWork& w = virmon::BasementWall;
        ASSERT_FALSE(w.Given);
        ASSERT_EQ(w.Loads, 1);
        EXPECT_NEAR(w.Kad, 0.175572, 1e-6);
        EXPECT_NEAR(w.Hr, c.Hr, 1e-5) << c.load.V2;
        if (c.H0 >= 0) {
            EXPECT_NEAR(w.H0, c.H0, 1e-5) << c.load.V2;
        }
        for (const auto& [j, dP] : c.dP)
            EXPECT_NEAR(w.P2[static_cast<std::size_t>(j)] - w.P1[static_cast<std::size_t>(j)] / v.SoilFactor, dP, 2e-7)
                << c.load.V2 << ' ' << c.load.V5 << ' ' << j;
    }
    // A0 = 0: Ch = 0, theta = 0, u = sin2 phi, Kat = cos2 phi / (1 + sin phi)2 = Kas: no increment.
    m.ZoneCoefficient = 0;
    SetPanelLoads(101, {{101, 0, 3, 1, 1, 0, 0, 1}});
    double moment = 0;
    virmon::BasementWallDesign(1, moment, Clear(1));
    const virmon::BasementWallWork& w = virmon::BasementWall;
    EXPECT_NEAR(w.Kad, 0, 1e-12);
    for (int j = 0; j <= 50; ++j)
        EXPECT_NEAR(w.P2[static_cast<std::size_t>(j)] - w.P1[static_cast<std::size_t>(j)] / v.SoilFactor, 0, 1e-9) << j;
}

}  // namespace
