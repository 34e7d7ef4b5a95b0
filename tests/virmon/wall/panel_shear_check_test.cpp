// The panel shear check: the web-bar search and the joint bars worked by
// hand, and the sheet of the demo project's shear walls with each panel
// set up to take one branch of the check (section sufficient, web bars
// re-designed, too small a section, a welded-mesh web, no shear area, a
// failing working joint with and without new bars, the codes with Sds and
// ACI 318, a basement storey), recorded as golden text reviewed by hand
// (tests/fixtures/wall; ZOV_UPDATE_GOLDEN=1 rewrites it).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/startup/project_values.h"
#include "virmon/design/design_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/panel_design_shear.h"
#include "virmon/wall/panel_shear_check.h"
#include "support/environment.h"

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

TEST(PanelShearSteps, WebBarSearchStartsFromTheCurrentDiameter) {
    const std::vector<double> table = {8, 10, 12, 14, 16};
    virmon::WebBarChoice c;
    // 10 mm from 25 down to 15 cm first, then 12 mm from 25 down to 8 cm.
    const double n2L = 1000, fyd = 3652, Vc = 20;
    const double A10 = 100 * 0.00785, A12 = 144 * 0.00785;
    const double need15 = Vc + A10 * n2L / 15 * fyd / 1000;  // the best 10 mm can do
    ASSERT_TRUE(virmon::SearchWebBars(table, 10, 25, n2L, fyd, Vc, need15, 0, c));
    EXPECT_EQ(c.Diameter, 10);
    EXPECT_EQ(c.Spacing, 15);
    ASSERT_TRUE(virmon::SearchWebBars(table, 10, 25, n2L, fyd, Vc, need15 + 0.01, 0, c));
    EXPECT_EQ(c.Diameter, 12);
    EXPECT_NEAR(c.Vr, Vc + A12 * n2L / c.Spacing * fyd / 1000, 1e-9);
    EXPECT_FALSE(virmon::SearchWebBars(table, 10, 25, n2L, fyd, Vc, 1e6, 0, c));
    // ACI 318 takes phi (Vc + Vs).
    ASSERT_TRUE(virmon::SearchWebBars(table, 8, 25, n2L, fyd, Vc, 0.75 * (Vc + 1), 0.75, c));
    EXPECT_EQ(c.Diameter, 8);
    EXPECT_EQ(c.Spacing, 25);
}

struct DowelCase {
    const char* name;
    double AsReq, dv, dNext, Lnet, limit;
    int n;
    double diameter;
};

TEST(PanelShearSteps, JointBars) {
    // 2 x 12²/127.3 = 2.262 cm² per place of 12 mm, 3.079 of 14 mm.
    const DowelCase cases[] = {
        {"dense current bars, next diameter at 11 cm", 60, 12, 14, 220, 15, 20, 14},
        {"next diameter at 9 cm: the current one stays", 78, 12, 14, 230, 15, 35, 12},
        {"spacing limit 11: the current one stays", 60, 12, 14, 220, 11, 27, 12},
        {"no area: one bar", 0, 12, 14, 300, 15, 1, 12},
    };
    for (const DowelCase& c : cases) {
        double d = 0;
        EXPECT_EQ(virmon::DowelBars(c.AsReq, c.dv, c.dNext, c.Lnet, c.limit, d), c.n) << c.name;
        EXPECT_EQ(d, c.diameter) << c.name;
    }
    EXPECT_DOUBLE_EQ(virmon::JointFriction(0.6, 10, 2, 1), 9);
    EXPECT_DOUBLE_EQ(virmon::JointFriction(0.6, -10, 2, 1), 3);  // tension: no friction of the axial force
}

class DemoPanelShear : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        model::LoadBarTables();
        virmon::LoadColumnDesignValues();
        result.Resize(1360, 800);
        sheettest::PreparePicture(result, 0);
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // Beam-table entries of the wall panels, by wall record: those of the
    // basement storey or those above it.
    static std::vector<int> Panels(bool basement = false) {
        std::vector<int> out;
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            const int b = w.Get(VM::PanelLink);
            if (b < 1) continue;
            const bool lowest = model::Model.BeamTable[b].Number / model::Model.BeamDivisor <= 1;
            if (lowest == basement) out.push_back(b);
        }
        return out;
    }
    static int Record(int b) {
        BR beam;
        rt::Get(model::BeamFileNo, b, beam);
        return beam.Get(BR::PanelRecord);
    }
    static void EditRebar(int b, const std::function<void(VR&)>& f) {
        VR r;
        rt::Get(model::PanelRebarFileNo, Record(b), r);
        f(r);
        rt::Put(model::PanelRebarFileNo, Record(b), r);
    }
    static void EditWall(int b, const std::function<void(VM&)>& f) {
        VM r;
        rt::Get(model::PanelFileNo, Record(b), r);
        f(r);
        rt::Put(model::PanelFileNo, Record(b), r);
    }
    // The sheet's texts from the panel's own title on, with their places,
    // and the values behind them.
    std::string Sheet(const char* name, int b) {
        resultRec.Clear();
        virmon::DrawPanelShearCapacityCheck(b, 1);
        const virmon::PanelShearValues& v = virmon::PanelShear;
        std::string out = std::string("== ") + name + "\n";
        bool on = false;
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text)) {
            on |= t.text.find("PANELI KESME DAYANIM KONTROLU") != std::string::npos;
            if (!on) continue;
            char at[40];
            std::snprintf(at, sizeof at, "%4.0f %4.0f ", t.coords.size() > 0 ? t.coords[0] : 0.0, t.coords.size() > 1 ? t.coords[1] : 0.0);
            out += at + t.text + "\n";
        }
        char line[400];
        std::snprintf(line, sizeof line,
                      "dir %d Ach %.1f Lnet %.1f Vc %.3f Vs %.3f Vr %.3f Vrh %.3f Vd %.3f Ve %.3f N %.3f Xf %.3f Vfr %.3f web %d dowels %d ok %d\n",
                      v.Dir, v.Ach, v.Lnet, v.Vc, v.Vs, v.Vr, v.Vrh, v.Vd, v.Ve, v.N, v.Xf, v.Vfr, v.WebRedesigned ? 1 : 0,
                      v.DowelsRedesigned ? 1 : 0, v.Sufficient ? 1 : 0);
        out += line;
        VR r;
        rt::Get(model::PanelRebarFileNo, Record(b), r);
        std::snprintf(line, sizeof line, "record: flags %d horizontal %d/%d web %d x %d\n", r.Get(VR::CheckFlags),
                      r.Get(VR::TieDiameter), r.Get(VR::TieSpacing), r.Get(VR::WebBarCount), r.Get(VR::WebBarCode));
        return out + line;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoPanelShear, EveryBranchOfTheSheet) {
    Open({"--panel-checks", "--rebar-libraries", "--storeys", "6"});
    const std::vector<int> p = Panels();
    ASSERT_GE(p.size(), 8u);
    auto& o = model::Options;
    std::string text;
    const auto scaleShears = [&](int b, float f) {
        EditWall(b, [f](VM& w) {
            for (int c = 1; c <= 22; ++c) {
                w.Set(VM::ShearX, c, w.Get(VM::ShearX, c) * f);
                w.Set(VM::ShearY, c, w.Get(VM::ShearY, c) * f);
            }
        });
    };
    // Without the capacity-design shear (the project's switch), then with it
    // for the sheets that follow.
    virmon::PanelRun.CapacityShearOption = 0;
    text += Sheet("without the capacity-design shear", p[0]);
    virmon::PanelRun.CapacityShearOption = 1;
    // The project's panels as they are.
    text += Sheet("as designed", p[0]);
    // No horizontal bars: the search finds them.
    EditRebar(p[1], [](VR& r) {
        r.Set(VR::TieDiameter, std::int16_t{8});
        r.Set(VR::TieSpacing, std::int16_t{0});
        r.Set(VR::TieSpacingConfined, std::int16_t{0});
    });
    // (the shears as they are)
    text += Sheet("web bars re-designed", p[1]);
    // Far beyond the section.
    scaleShears(p[2], 5);
    text += Sheet("section too small", p[2]);
    // A welded-mesh web is never re-designed.
    EditRebar(p[3], [](VR& r) { r.Set(VR::WebBarCode, std::int16_t{10001}); });
    scaleShears(p[3], 3);
    text += Sheet("welded mesh", p[3]);
    // Openings over the whole panel: no shear area.
    {
        VR keep;
        rt::Get(model::PanelRebarFileNo, Record(p[4]), keep);
        virmon::DrawPanelShearCapacityCheck(p[4], 0);
        rt::Put(model::PanelRebarFileNo, Record(p[4]), keep);
        auto& m = model::Model;
        const auto whole = static_cast<std::int16_t>(virmon::PanelShear.Ach / m.BeamTable[p[4]].Width + 1);
        long k = 1;
        while (m.OpeningTable[k].V1 != 0) ++k;
        // Host, kind 2, start along the panel, width (the length taken out), sill, height.
        m.OpeningTable[k] = {static_cast<std::int16_t>(p[4]), 2, 0, static_cast<std::int16_t>(whole / 2), 0, 100, 1};
        m.OpeningTable[k + 1] = {static_cast<std::int16_t>(p[4]), 2, static_cast<std::int16_t>(whole / 2), static_cast<std::int16_t>(whole - whole / 2), 0, 100, 1};
    }
    text += Sheet("no shear area", p[4]);
    // A failing joint: new vertical bars, then without the re-design option.
    virmon::DesignSettings.DesignStateFlags |= 8;
    EditRebar(p[5], [](VR& r) {
        r.Set(VR::WebBarCount, std::int16_t{2});
        r.Set(VR::WebBarCode, std::int16_t{8});
    });
    scaleShears(p[5], 8);
    text += Sheet("joint bars re-designed", p[5]);
    // The end-zone bars alone carry the joint: no bars are added.
    virmon::DesignSettings.ConcreteFrictionFactor = 0.6;
    EditRebar(p[6], [](VR& r) {
        r.Set(VR::MainBarCount, std::int16_t{40});
        r.Set(VR::MainBarDiameter, std::int16_t{26});
    });
    scaleShears(p[6], 39);
    text += Sheet("end-zone bars carry the joint", p[6]);
    virmon::DesignSettings.DesignStateFlags &= ~8;
    virmon::DesignSettings.ConcreteFrictionFactor = 1.4;
    scaleShears(p[5], 1.5);
    text += Sheet("failing joint, no re-design", p[5]);
    // The code with Sds: its capacity limit and joint form, and the shear
    // amplified by the project's overstrength factor D = 3 of such a project.
    const double code = o.Value[22][3], rc = o.Value[22][2];
    const float D = model::Model.Setting11_1;
    o.Value[22][3] = 6;
    model::Model.Setting11_1 = 3;
    text += Sheet("seismic code 6", p[7]);
    model::Model.Setting11_1 = D;
    o.Value[22][3] = 5;
    text += Sheet("seismic code 5", p[7]);
    o.Value[22][3] = code;
    o.Value[22][2] = 3;
    text += Sheet("ACI 318", p[0]);
    o.Value[22][2] = rc;
    // A basement storey with the rule of Rb below 2 (the demo's options hold it).
    const int basementPanel = Panels(true).at(0);
    text += Sheet("basement rule", basementPanel);
    {
        // The rule of the capacity-design shear in a basement storey: the
        // design shear stays Vd (or the check helper's shear when larger).
        const virmon::PanelShearValues& v = virmon::PanelShear;
        ASSERT_TRUE(v.RuleA);
        EXPECT_NE(v.BasementFlags & (v.Dir == 1 ? 1 : 2), 0);
        EXPECT_EQ(v.Ratio, 1);
        VM wall;
        rt::Get(model::PanelFileNo, Record(basementPanel), wall);
        EXPECT_NEAR(v.Ve, std::max(v.Vd, std::fabs(virmon::PanelDesignShear(wall, basementPanel, v.Dir))), 1e-9);
    }
    virmon::PanelRun.CapacityShearOption = 0;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/wall/panel_shear_sheet.txt", text);
}

TEST_F(DemoPanelShear, SquatWallsTakeTheOlderCodesFactor) {
    // Three storeys: Hw/Lw below 2, so the design shear is the larger of Vd
    // and the shear with f = 3 / (1 + Hw/Lw) under the 2007 code, 1 under the others.
    Open({"--panel-checks"});
    const std::vector<int> p = Panels();
    ASSERT_FALSE(p.empty());
    auto& o = model::Options;
    std::string text;
    o.Value[22][3] = 5;
    text += Sheet("squat wall, seismic code 5", p[0]);
    EXPECT_LE(virmon::PanelShear.HwLw, 2);
    EXPECT_FALSE(virmon::PanelShear.RuleA);
    o.Value[22][3] = 4;
    text += Sheet("squat wall, seismic code 4", p[0]);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/wall/panel_shear_squat.txt", text);
}

// The squat wall's design shear by hand: dead 10, live 5 and 20 in every
// earthquake case of the panel's own direction, none across it, so
// Vd = 10 + 5 + 20 = 35. Under the 2007 code V' = 15 + 20 f with
// f = 3 / (1 + Hw/Lw), at most 2; under the older code f = 1 and V' = Vd.
TEST_F(DemoPanelShear, TheSquatWallsFactorWorkedByHand) {
    Open({"--panel-checks"});
    const int b = Panels().at(0);
    auto& o = model::Options;
    o.Value[22][3] = 5;
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const int dir = virmon::PanelShear.Dir;
    EditWall(b, [dir](VM& w) {
        const rt::LoadCaseField own = dir == 1 ? VM::ShearX : VM::ShearY, other = dir == 1 ? VM::ShearY : VM::ShearX;
        for (int c = 1; c <= 22; ++c) {
            w.Set(own, c, c == 1 ? 10.0f : c == 2 ? 5.0f : c >= 9 ? 20.0f : 0.0f);
            w.Set(other, c, 0.0f);
        }
    });
    VM wall;
    rt::Get(model::PanelFileNo, Record(b), wall);
    const double helper = std::fabs(virmon::PanelDesignShear(wall, b, dir));
    for (const int code : {5, 4}) {
        SCOPED_TRACE(code);
        o.Value[22][3] = code;
        virmon::DrawPanelShearCapacityCheck(b, 0);
        const virmon::PanelShearValues& v = virmon::PanelShear;
        ASSERT_FALSE(v.RuleA);
        ASSERT_LE(v.HwLw, 2);
        EXPECT_NEAR(v.Vd, 35, 1e-4);
        const double f = code == 5 ? std::min(3 / (1 + v.HwLw), 2.0) : 1.0;
        const double rule = std::max(35.0, 15 + 20 * f);
        ASSERT_LE(helper, rule);
        if (code == 5) {
            ASSERT_GT(rule, 35 + 1e-3);
        }
        EXPECT_NEAR(v.Ve, rule, 1e-4);
    }
}

TEST_F(DemoPanelShear, SilentCheckWritesTheFlagAndCountsFrictionFailures) {
    Open({"--panel-checks"});
    const std::vector<int> p = Panels();
    ASSERT_FALSE(p.empty());
    VM w;
    rt::Get(model::PanelFileNo, Record(p[0]), w);
    for (int c = 1; c <= 22; ++c) {
        w.Set(VM::ShearX, c, w.Get(VM::ShearX, c) * 500);
        w.Set(VM::ShearY, c, w.Get(VM::ShearY, c) * 500);
    }
    rt::Put(model::PanelFileNo, Record(p[0]), w);
    virmon::DesignRuns.WallFrictionFailCount = 0;
    resultRec.Clear();
    virmon::DrawPanelShearCapacityCheck(p[0], 0);
    EXPECT_TRUE(virmon::PanelShear.Checked);
    EXPECT_TRUE(resultRec.Texts().empty());
    EXPECT_FALSE(virmon::PanelShear.Sufficient);
    VR r;
    rt::Get(model::PanelRebarFileNo, Record(p[0]), r);
    EXPECT_NE(r.Get(VR::CheckFlags) & 8, 0);
    EXPECT_EQ(virmon::DesignRuns.WallFrictionFailCount, virmon::PanelShear.Vfr < virmon::PanelShear.Vd ? 1 : 0);
}

// The cap of the earthquake shear (rule B, bit value 1 of the wall shear
// options) takes the factor of the panel's direction from the pair the
// project keeps in ".SMX" record 2 (second direction x 10000 + first, in
// hundredths), read at start-up. A squat panel with no gravity shear, 10 t
// of its own earthquake shear and 100 t of the other's with 0.3 of it
// combined: Vd = 10 + 0.3 x 100 = 40 t; the cap brings Ve down to 1.5 x 10 =
// 15 t in the first direction or 2.5 x 10 = 25 t in the second, unless the
// combinations' own shear is larger.
TEST_F(DemoPanelShear, TheEarthquakeShearCapTakesTheProjectsFactorOfItsDirection) {
    Open({"--panel-checks"});
    {
        VR r;
        rt::Get(model::VerticalRebarFileNo, 2, r);
        r.Set(VR::BuildingValue, std::int32_t{250 * 10000 + 150});
        rt::Put(model::VerticalRebarFileNo, 2, r);
    }
    rt::CloseAll();
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    EXPECT_DOUBLE_EQ(model::ResultFiles.PackedFactorA, 2.5);
    EXPECT_DOUBLE_EQ(model::ResultFiles.PackedFactorB, 1.5);
    const int b = Panels().at(0);
    model::Options.Value[25][7] = 128;
    virmon::PanelRun.WallShearOptionBits = 1;
    virmon::DrawPanelShearCapacityCheck(b, 0);
    ASSERT_TRUE(virmon::PanelShear.Checked);
    const int dir = virmon::PanelShear.Dir;
    EditWall(b, [dir](VM& w) {
        const rt::LoadCaseField own = dir == 1 ? VM::ShearX : VM::ShearY, other = dir == 1 ? VM::ShearY : VM::ShearX;
        for (int c = 1; c <= 22; ++c) {
            w.Set(own, c, c >= 9 && c <= 12 ? 10.0f : 0.0f);
            w.Set(other, c, c >= 9 && c <= 12 ? 100.0f : 0.0f);
        }
    });
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const virmon::PanelShearValues& v = virmon::PanelShear;
    ASSERT_FALSE(v.RuleA);
    EXPECT_NEAR(v.Vd, 40, 1e-4);
    VM wall;
    rt::Get(model::PanelFileNo, Record(b), wall);
    const double combined = std::fabs(virmon::PanelDesignShear(wall, b, dir));
    ASSERT_LT(combined, 15);
    EXPECT_NEAR(v.Ve, dir == 1 ? 15 : 25, 1e-4);
}

// The amplified shear: under the codes with Sds both factors are the
// project's system overstrength factor D (the seismic report's "D"), not the
// options' wall-to-column length ratio. A panel with 10 t of dead-load, 5 t
// of live-load and 20 t of earthquake shear of its own direction, none of
// the other: Veamp = 10 + 5 + 20 x 2.5 = 65 t for D = 2.5; under the 2007
// code the factor is R / 2 of the direction.
TEST_F(DemoPanelShear, TheAmplifiedShearTakesTheProjectsOverstrengthFactor) {
    Open({"--panel-checks"});
    const int b = Panels().at(0);
    auto& o = model::Options;
    o.Value[25][7] = 0;
    o.EffectiveD = 7;
    virmon::PanelRun.WallShearOptionBits = 0;
    model::Model.Setting11_1 = 2.5f;
    model::Model.BeamTable[b].BehaviourFactor = 0;
    virmon::DrawPanelShearCapacityCheck(b, 0);
    ASSERT_TRUE(virmon::PanelShear.Checked);
    const int dir = virmon::PanelShear.Dir;
    EditWall(b, [dir](VM& w) {
        const rt::LoadCaseField own = dir == 1 ? VM::ShearX : VM::ShearY, other = dir == 1 ? VM::ShearY : VM::ShearX;
        for (int c = 1; c <= 22; ++c) {
            w.Set(own, c, c == 1 ? 10.0f : c == 2 ? 5.0f : c >= 9 && c <= 12 ? 20.0f : 0.0f);
            w.Set(other, c, 0.0f);
        }
    });
    struct Case {
        int code;
        double Veamp;
    };
    const double R = dir == 1 ? common::MemberBehaviourFactorX(0) : common::MemberBehaviourFactorY(0);
    ASSERT_GT(R, 0);
    for (const Case& c : {Case{6, 65}, Case{5, 15 + 20 * R / 2}}) {
        SCOPED_TRACE(c.code);
        o.Value[22][3] = static_cast<float>(c.code);
        virmon::DrawPanelShearCapacityCheck(b, 0);
        const virmon::PanelShearValues& v = virmon::PanelShear;
        ASSERT_EQ(v.BasementFlags, 0);
        ASSERT_EQ(v.k, 0);
        EXPECT_NEAR(v.Vd, 35, 1e-4);
        EXPECT_NEAR(v.Veamp, c.Veamp, 1e-4);
    }
}

// The capacity of a demo panel 30 cm thick and 4.3 m long between its end
// axes (Ach = 30 x 430 = 12900 cm², n2L = 860) of C25 and S420 with 8 mm web
// bars at 20 cm, worked by hand: fctd = 1.106 x sqrt(250) / 1.5 = 11.658,
// Vc = 0.65 x 11.658 x 12900 / 1000 = 97.755 t; Vs = 64 x 0.00785 x 860 / 20
// x 4200 / 1.15 / 1000 = 78.899 t; Vrh = 0.22 x 250 / 1.5 x 12900 / 1000 =
// 473.0 t, and under the codes with Sds 0.85 x 10.197 x sqrt(250 / 10) x
// 12900 / 1000 = 559.05 t.
TEST_F(DemoPanelShear, TheCapacityOfAPanelWorkedByHand) {
    Open({"--panel-checks", "--rebar-libraries", "--storeys", "6"});
    const int b = Panels().at(7);
    auto& o = model::Options;
    const double fctd = 1.106 * std::sqrt(250.0) / 1.5;
    const double Vc = 0.65 * fctd * 12900 / 1000, Vs = 64 * 0.00785 * 860 / 20 * 4200 / 1.15 / 1000;
    for (const auto& [code, Vrh] : {std::pair{5, 0.22 * 250 / 1.5 * 12900 / 1000}, std::pair{6, 0.85 * 10.197 * 5 * 12.9}}) {
        SCOPED_TRACE(code);
        o.Value[22][3] = static_cast<float>(code);
        virmon::DrawPanelShearCapacityCheck(b, 0);
        const virmon::PanelShearValues& v = virmon::PanelShear;
        ASSERT_EQ(model::Model.BeamTable[b].Width, 30);
        ASSERT_NEAR(v.Ach, 12900, 1e-3);
        ASSERT_EQ(v.n2L, 860);
        ASSERT_EQ(v.dh, 8);
        ASSERT_EQ(v.s, 20);
        EXPECT_NEAR(v.fctd, fctd, 1e-3);
        EXPECT_NEAR(v.Vc, Vc, 1e-3);
        EXPECT_NEAR(v.Vs, Vs, 1e-3);
        EXPECT_NEAR(v.Vr, Vc + Vs, 1e-3);
        EXPECT_NEAR(v.Vrh, Vrh, 1e-3);
    }
}

// The openings of the same 30 cm panel (Ach = 12900 cm²): two of kind 2 in
// it, 120 cm and 80 cm wide, starting 50 cm and 250 cm along it, take
// 30 x (120 + 80) = 6000 cm² out, whatever their starts: Ach = 6900 cm²,
// Vc = 0.65 x 11.658 x 6900 / 1000 = 52.29 t. A window (kind 1) in it, an
// opening of another panel and one after the first empty entry take nothing.
TEST_F(DemoPanelShear, OpeningsTakeTheirWidthsOutOfTheShearArea) {
    Open({"--panel-checks", "--rebar-libraries", "--storeys", "6"});
    const int b = Panels().at(7);
    model::Options.Value[22][3] = 5;
    auto& m = model::Model;
    long k = 1;
    while (m.OpeningTable[k].V1 != 0) ++k;
    const auto host = static_cast<std::int16_t>(b), other = static_cast<std::int16_t>(Panels().at(6));
    m.OpeningTable[k] = {host, 2, 50, 120, 0, 100, 1};
    m.OpeningTable[k + 1] = {host, 1, 10, 30, 90, 100, 1};
    m.OpeningTable[k + 2] = {other, 2, 0, 200, 0, 100, 1};
    m.OpeningTable[k + 3] = {host, 2, 250, 80, 0, 100, 1};
    m.OpeningTable[k + 4] = {0, 0, 0, 0, 0, 0, 0};
    m.OpeningTable[k + 5] = {host, 2, 0, 300, 0, 100, 1};
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const virmon::PanelShearValues& v = virmon::PanelShear;
    ASSERT_EQ(m.BeamTable[b].Width, 30);
    EXPECT_NEAR(v.Ach, 6900, 1e-3);
    EXPECT_NEAR(v.Vc, 0.65 * 1.106 * std::sqrt(250.0) / 1.5 * 6900 / 1000, 1e-3);
    m.OpeningTable[k + 4] = {};
    m.OpeningTable[k + 5] = {};
}

// The working joint of the same panel by hand: 4 end bars of 16 mm and 10
// web bars of 10 mm give As = 2 x (4 x 256 + 10 x 100) / 127.3 = 31.799 cm²,
// so with mu = 1.4 and fyd = 4200 / 1.15 the bars carry 1.4 x 3652.17 x
// 31.799 / 1000 = 162.59 t. Under the 2007 code the axial force 100 t dead,
// 20 t live and 30 t of earthquake in the reference combination's factors
// adds mu N; under the 2018 code N is 0 and the concrete adds Ach fctd =
// 12900 x 11.658 / 1000 = 150.39 t, the joint's limit being min(0.2 x 250,
// 33 + 0.08 x 250) x 12900 / 1000 = 645 t.
TEST_F(DemoPanelShear, TheWorkingJointOfAPanelWorkedByHand) {
    Open({"--panel-checks", "--rebar-libraries", "--storeys", "6"});
    const int b = Panels().at(7);
    auto& o = model::Options;
    virmon::DesignSettings.DesignStateFlags &= ~8;
    virmon::DesignSettings.ConcreteFrictionFactor = 1.4;
    EditRebar(b, [](VR& r) {
        r.Set(VR::MainBarCount, std::int16_t{4});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
        r.Set(VR::WebBarCount, std::int16_t{10});
        r.Set(VR::WebBarCode, std::int16_t{10});
    });
    EditWall(b, [](VM& w) {
        for (int c = 1; c <= 12; ++c) w.Set(VM::AxialForce, c, c == 1 ? 100.0f : c == 2 ? 20.0f : c >= 9 ? 30.0f : 0.0f);
    });
    const auto& lf = model::CodeTables.LoadFactorTable[0];
    const double N = lf[1] * 100 + lf[2] * 20 - lf[4] * 30;
    ASSERT_GT(N, 0);
    const double bars = 1.4 * 4200 / 1.15 * 2 * (4 * 256 + 10 * 100) / 127.3 / 1000;
    const double concrete = 12900 * 1.106 * std::sqrt(250.0) / 1.5 / 1000;
    o.Value[22][3] = 5;
    virmon::DrawPanelShearCapacityCheck(b, 0);
    EXPECT_NEAR(virmon::PanelShear.N, N, 1e-3);
    EXPECT_NEAR(virmon::PanelShear.As, 31.799, 1e-3);
    EXPECT_NEAR(virmon::PanelShear.Vfr, 1.4 * N + bars + virmon::PanelShear.Xf, 1e-2);
    o.Value[22][3] = 6;
    resultRec.Clear();
    virmon::DrawPanelShearCapacityCheck(b, 1);
    EXPECT_EQ(virmon::PanelShear.N, 0);
    EXPECT_NEAR(virmon::PanelShear.Vfr, bars + virmon::PanelShear.Xf + concrete, 1e-2);
    EXPECT_NEAR(virmon::PanelShear.Vmax, 645, 1e-3);
}

// Silent or drawn, the check ends by repainting the main window's sheet
// picture with what it drew.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(o, e);
    }
};

TEST_F(DemoPanelShear, TheCheckRepaintsTheSheetPicture) {
    virmon::ZovMain w;
    Open({"--panel-checks"});
    const int b = Panels().at(0);
    virmon::SheetHost.ResultPictureIndex = 2;
    w.EKR[2].SetVisible(true);
    // The window on the screen as the user sees it (without its start-up).
    w.EKR[2].ClientWidget()->window()->show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    w.EKR[2].ClientWidget()->installEventFilter(&counter);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        counter.paints = 0;
        virmon::DrawPanelShearCapacityCheck(b, mode);
        ASSERT_TRUE(virmon::PanelShear.Checked);
        EXPECT_GE(counter.paints, 1);
    }
    w.EKR[2].ClientWidget()->removeEventFilter(&counter);
}

// The wall shear rules and the joint's friction factor are the engineer's
// values of the settings store, read at start-up. Nothing stored: neither
// rule, and the friction factor 1.4. Stored: bit value 1 caps a squat
// panel's Ve by the project's factor of its direction (Vd = 10 + 0.3 x 100 =
// 40 t, Ve = 1.5 x 10 = 15 t or 2.5 x 10 = 25 t), bit value 2 makes Ved / 2
// the least amplified shear, the friction factor .9 is shown as a rough
// surface, and the switch 1 gives a slender panel of six storeys rule A.
class StoredPanelShearRules : public DemoPanelShear {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
        DemoPanelShear::SetUp();
    }
    void TearDown() override {
        DemoPanelShear::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        virmon::LoadColumnDesignValues();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    static void Store(const char* name, const char* value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        model::LoadNamedSettingsFromStore();
    }
    testing_support::TempFolder store;
};

TEST_F(StoredPanelShearRules, TheCapTheHalfShearRuleAAndTheFrictionFactor) {
    model::LoadNamedSettingsFromStore();
    Open({"--panel-checks"});
    EXPECT_EQ(virmon::PanelRun.WallShearOptionBits, 0);
    EXPECT_EQ(virmon::PanelRun.CapacityShearOption, 0);
    EXPECT_DOUBLE_EQ(virmon::DesignSettings.ConcreteFrictionFactor, 1.4);
    Store("PanelWallShearOptionBits", "1");
    Store("DesignConcreteFrictionFactor", "0.9");
    rt::CloseAll();
    Open({"--panel-checks"});
    {
        VR r;
        rt::Get(model::VerticalRebarFileNo, 2, r);
        r.Set(VR::BuildingValue, std::int32_t{250 * 10000 + 150});
        rt::Put(model::VerticalRebarFileNo, 2, r);
    }
    rt::CloseAll();
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    ASSERT_DOUBLE_EQ(model::ResultFiles.PackedFactorB, 1.5);
    virmon::LoadColumnDesignValues();
    ASSERT_EQ(virmon::PanelRun.WallShearOptionBits, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(virmon::DesignSettings.ConcreteFrictionFactor), 0.9f);
    const int b = Panels().at(0);
    model::Options.Value[25][7] = 128;
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const int dir = virmon::PanelShear.Dir;
    EditWall(b, [dir](VM& w) {
        const rt::LoadCaseField own = dir == 1 ? VM::ShearX : VM::ShearY, other = dir == 1 ? VM::ShearY : VM::ShearX;
        for (int c = 1; c <= 22; ++c) {
            w.Set(own, c, c >= 9 && c <= 12 ? 10.0f : 0.0f);
            w.Set(other, c, c >= 9 && c <= 12 ? 100.0f : 0.0f);
        }
    });
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const virmon::PanelShearValues& v = virmon::PanelShear;
    ASSERT_FALSE(v.RuleA);
    EXPECT_NEAR(v.Vd, 40, 1e-4);
    VM wall;
    rt::Get(model::PanelFileNo, Record(b), wall);
    ASSERT_LT(std::fabs(virmon::PanelDesignShear(wall, b, dir)), 15);
    EXPECT_NEAR(v.Ve, dir == 1 ? 15 : 25, 1e-4);
    resultRec.Clear();
    virmon::DrawPanelShearCapacityCheck(b, 1);
    bool rough = false;
    for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text)) rough |= t.text.find(" = .9 (puruzlendirmis yuzey >5mm)") != std::string::npos;
    EXPECT_TRUE(rough);
    // Half the wall's seismic shear bounds the amplified shear from below:
    // with no shear of the panel's own the amplified shear is 0.
    EditWall(b, [](VM& w) {
        for (int c = 1; c <= 22; ++c) w.Set(VM::ShearX, c, 0.0f), w.Set(VM::ShearY, c, 0.0f);
    });
    virmon::DrawPanelShearCapacityCheck(b, 0);
    ASSERT_EQ(v.Veamp, 0);
    const double amplified = v.Veamp, half = v.Ved / 2;
    ASSERT_GT(half, amplified);
    Store("PanelWallShearOptionBits", "2");
    virmon::LoadColumnDesignValues();
    virmon::DrawPanelShearCapacityCheck(b, 0);
    EXPECT_NEAR(virmon::PanelShear.Veamp, half, 1e-6);
    // Rule A for a slender panel.
    Store("PanelWallShearOptionBits", "0");
    Store("ColumnWallShearFactorOption", "1");
    rt::CloseAll();
    Open({"--panel-checks", "--storeys", "6"});
    const int slender = Panels().at(7);
    resultRec.Clear();
    virmon::DrawPanelShearCapacityCheck(slender, 1);
    ASSERT_GT(virmon::PanelShear.HwLw, 2);
    EXPECT_TRUE(virmon::PanelShear.RuleA);
    bool drawn = false;
    for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text)) drawn |= t.text.find("(Mp/Md) × Vd") != std::string::npos;
    EXPECT_TRUE(drawn);
}

// Rule A of a slender panel: Ve = min(betaV x ratio x Vd, Veamp). Only the own earthquake cases carry 10 t, so
// Vd = 0 + 0 + 10 = 10 t and Veamp = 10 x R / 2 (the 2007 code):
//   R = 8:  Veamp = 40 t, below betaV x ratio x 10 (ratio above 4 / 1.5): Ve = 40;
//   R = 30: Veamp = 150 t, above betaV x ratio x 10 (ratio below 15 / 1.5):
//           Ve = 1.5 x ratio x 10.
TEST_F(StoredPanelShearRules, RuleAsDesignShearWorkedByHand) {
    Store("ColumnWallShearFactorOption", "1");
    Open({"--panel-checks", "--storeys", "6"});
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 5);
    const int b = Panels().at(7);
    virmon::DrawPanelShearCapacityCheck(b, 0);
    const int dir = virmon::PanelShear.Dir;
    EditWall(b, [dir](VM& w) {
        const rt::LoadCaseField own = dir == 1 ? VM::ShearX : VM::ShearY, other = dir == 1 ? VM::ShearY : VM::ShearX;
        for (int c = 1; c <= 22; ++c) {
            w.Set(own, c, c >= 9 && c <= 12 ? 10.0f : 0.0f);
            w.Set(other, c, 0.0f);
        }
    });
    common::Materials.MemberBehaviourMode = 0;
    struct Case {
        const char* name;
        float R;
        double Veamp;  // t; Ve < 0: betaV x ratio x Vd
        double Ve;
    };
    for (const Case& c : {Case{"the amplified shear", 8, 40, 40}, Case{"the ratio's shear", 30, 150, -1}}) {
        SCOPED_TRACE(c.name);
        common::Materials.BehaviourFactorX = common::Materials.BehaviourFactorY = c.R;
        virmon::DrawPanelShearCapacityCheck(b, 0);
        const virmon::PanelShearValues& v = virmon::PanelShear;
        ASSERT_TRUE(v.RuleA) << v.HwLw;
        EXPECT_EQ(v.BasementFlags, 0);
        EXPECT_NEAR(v.Vd, 10, 1e-4);
        EXPECT_NEAR(v.Veamp, c.Veamp, 1e-4);
        ASSERT_DOUBLE_EQ(v.BetaV, 1.5);
        ASSERT_GT(v.BetaV * v.Ratio, 4);
        ASSERT_LT(v.BetaV * v.Ratio, 15);
        VM wall;
        rt::Get(model::PanelFileNo, Record(b), wall);
        ASSERT_LE(std::fabs(virmon::PanelDesignShear(wall, b, dir)), 10 + 1e-4);
        EXPECT_NEAR(v.Ve, c.Ve >= 0 ? c.Ve : 1.5 * v.Ratio * 10, 1e-4);
    }
}

}  // namespace
