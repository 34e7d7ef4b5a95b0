// The capacity ratio run on the demo's existing building whose members
// reach every damage zone (BuildingSpec::capacityDamage), read by the
// viewer's own start-up: the tallies of each zone, the damage codes in the
// member tables and result files, the performance code in ".SMX", and a
// retrofit run's damage bytes in the member capacity files; two pinned beam
// ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "model/project/existing_building_values.h"
#include "model/results/existing_rebar_file.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_capacity_tolerance.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/building_performance_decision.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_checks.h"
#include "virmon/capacity/capacity_ratio_run.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;

class CapacityRatioOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.capacityDamage = true;
        spec.seismicCode = 5;  // TDY2007
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
        BalancedCapacity = BalancedCapacityState{};
        CapacityRatios = CapacityRatioState{};
    }
    // The start-up and an existing-bar capacity run, then every concrete
    // class at `strength` (kgf/cm², as given) and the English texts.
    void StartCapacityRun(float strength) {
        ASSERT_EQ(Start(), StartOutcome::Started);
        ShowCapacityReport(1);
        common::MaterialState& mat = common::Materials;
        mat.DesignMethod = 1;
        for (long i = 0; i <= 20; ++i) mat.ConcreteClassStrength[i] = strength;
        common::Language.EnglishFlag = 1;
    }
};

TEST_F(CapacityRatioOnDemoTest, MembersReachEveryZoneAndKeepTheirCodes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const int runs = CapacityRatios.Runs;
    ShowCapacityReport(1);
    EXPECT_EQ(CapacityRatios.Runs, runs + 1);
    const CapacityRatioState& r = CapacityRatios;
    // Column codes: the zones of the vertical-load moments, some brittle.
    std::set<int> columnCodes;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const int code = Model.ColumnTable[c].PerformanceMark;
        columnCodes.insert(code % 10);
        V rec;
        rt::Get(model::ColumnFileNo, c, rec);
        EXPECT_EQ(rec.Get(V::MemberPerformance), code) << c;
    }
    for (int zone = 1; zone <= 4; ++zone) EXPECT_TRUE(columnCodes.count(zone)) << zone;
    // Beam chains in every zone, their codes on every beam of the chain.
    std::set<int> beamCodes;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        EXPECT_EQ(rec.Get(B::MemberPerformance), Model.BeamTable[b].PerformanceMark) << b;
        if (rec.Get(B::PanelRecord) == 0 && rec.Get(B::StartColumn) + rec.Get(B::EndColumn) > 0)
            beamCodes.insert(Model.BeamTable[b].PerformanceMark % 10);
    }
    for (int zone = 1; zone <= 4; ++zone) EXPECT_TRUE(beamCodes.count(zone)) << zone;
    // The tallies the shares come from.
    int advanced = 0, collapse = 0;
    for (long row = 1; row <= 3; ++row)
        for (long c = 1; c <= 4; ++c) {
            advanced += r.StoreyZoneCounts[c][row];
            collapse += r.BeamZoneCountCC[c][row];
        }
    EXPECT_GT(advanced, 0);
    EXPECT_GT(collapse, 0);
    EXPECT_GE(r.StoreyZoneCounts[10][0], 1);
    EXPECT_GT(r.BrittleCaseCount, 0);
    EXPECT_GT(r.BeamShareCC, 0);
    // Not immediate occupancy; the code of a linear run recorded in ".SMX".
    EXPECT_GE(r.PerformanceLevel, 2);
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 100 + r.PerformanceLevel);
    EXPECT_EQ(Capacity.CapacityRunKind, 1);
    // An existing-bar run leaves the member capacity files' damage bytes alone.
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        CR stored;
        rt::Get(model::CapacityColumnFileNo, c, stored);
        EXPECT_EQ(stored.Get(CR::DamageCode), 0) << c;
    }
}

TEST_F(CapacityRatioOnDemoTest, ARetrofitRunWritesTheDamageCodesIntoTheCapacityFiles) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(2);
    int written = 0;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        CR stored;
        rt::Get(model::CapacityColumnFileNo, c, stored);
        EXPECT_EQ(stored.Get(CR::DamageCode), Model.ColumnTable[c].PerformanceMark) << c;
        written += stored.Get(CR::DamageCode) != 0;
    }
    EXPECT_GT(written, 0);
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        BR stored;
        rt::Get(model::CapacityBeamFileNo, b, stored);
        if (CapacityRun.Beams[static_cast<std::size_t>(b)].Get(B::PanelRecord) == 0) {
            EXPECT_EQ(stored.Get(BR::DamageCode), Model.BeamTable[b].PerformanceMark) << b;
        }
    }
}

// A run puts a member record back only when its damage code changes: a
// code changed on the file meanwhile is written again, the other records
// keep their bytes.
TEST_F(CapacityRatioOnDemoTest, ARepeatedRunWritesBackOnlyTheCodesThatDiffer) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    B beam;
    V column;
    rt::Get(model::BeamFileNo, 1, beam);
    rt::Get(model::ColumnFileNo, 1, column);
    const std::int16_t beamCode = beam.Get(B::MemberPerformance), columnCode = column.Get(V::MemberPerformance);
    ASSERT_GT(beamCode, 0);
    ASSERT_GT(columnCode, 0);
    beam.Set(B::MemberPerformance, std::int16_t{99});
    column.Set(V::MemberPerformance, std::int16_t{99});
    rt::Put(model::BeamFileNo, 1, beam);
    rt::Put(model::ColumnFileNo, 1, column);
    B secondBeam;
    rt::Get(model::BeamFileNo, 2, secondBeam);
    ShowCapacityReport(1);
    rt::Get(model::BeamFileNo, 1, beam);
    rt::Get(model::ColumnFileNo, 1, column);
    EXPECT_EQ(beam.Get(B::MemberPerformance), beamCode);
    EXPECT_EQ(column.Get(V::MemberPerformance), columnCode);
    B again;
    rt::Get(model::BeamFileNo, 2, again);
    EXPECT_TRUE(std::ranges::equal(again.bytes(), secondBeam.bytes()));
}

// A wall of the demo between two end columns: the wall and its end columns.
struct DemoWall {
    std::int32_t wall = 0, first = 0, second = 0;
};

DemoWall WallBetweenColumns() {
    DemoWall d;
    for (std::int32_t w = 1; w <= CapacityRun.In.WallCount && d.wall == 0; ++w) {
        V panel;
        rt::Get(model::PanelFileNo, w, panel);
        const std::int32_t beam = panel.Get(V::PanelLink);
        if (beam < 1) continue;
        B rec;
        rt::Get(model::BeamFileNo, beam, rec);
        if (rec.Get(B::StartColumn) > 0 && rec.Get(B::EndColumn) > 0) {
            d.wall = w;
            d.first = rec.Get(B::StartColumn);
            d.second = rec.Get(B::EndColumn);
        }
    }
    return d;
}

double CaseShearOverMoment(std::int32_t wall) {
    using WR = model::WallCapacityRecord;
    const WR& e = Capacity.WallCapacities[static_cast<std::size_t>(wall)];
    return std::fabs(e.Get(model::CapacityValue(WR::CapacityShear, 1)) / e.Get(model::CapacityValue(WR::CapacityMoment, 1)));
}

// A wall's storey height is the mean of its end columns' heights, each the
// column's top level less its bottom level in the column table: raising the
// top level of both end columns by 1 m turns the case shear Mr / 3 of a
// retrofit run into Mr / 4.
TEST_F(CapacityRatioOnDemoTest, AWallsCaseShearTakesTheHeightOfItsEndColumnsLevels) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const DemoWall d = WallBetweenColumns();
    ASSERT_GT(d.wall, 0);
    for (const std::int32_t c : {d.first, d.second})
        ASSERT_NEAR(Model.ColumnTable[c].V22 - Model.ColumnTable[c].V23, 3.0, 1e-4) << c;
    ShowCapacityReport(2);
    EXPECT_NEAR(CaseShearOverMoment(d.wall), 1.0 / 3.0, 1e-5);
    for (const std::int32_t c : {d.first, d.second}) Model.ColumnTable[c].V22 += 1.0f;
    ShowCapacityReport(2);
    EXPECT_NEAR(CaseShearOverMoment(d.wall), 1.0 / 4.0, 1e-5);
}

// An existing-bar run (mode 1, linear) keeps the case shear s·Mr/h in the
// wall's capacity record too (Mr / 3 with the 3 m end columns), where the
// later sections and the frame drawing's "T=" read it; ".GKW" keeps the
// record the capacity files wrote (no case shear), as only a retrofit or a
// nonlinear run puts the record back.
TEST_F(CapacityRatioOnDemoTest, AnExistingBarRunKeepsTheCaseShearInTheTableOnly) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const DemoWall d = WallBetweenColumns();
    ASSERT_GT(d.wall, 0);
    ShowCapacityReport(1);
    EXPECT_NEAR(CaseShearOverMoment(d.wall), 1.0 / 3.0, 1e-5);
    using WR = model::WallCapacityRecord;
    WR stored;
    rt::Get(model::CapacityWallFileNo, d.wall, stored);
    for (int cs = 1; cs <= 4; ++cs) EXPECT_EQ(stored.Get(model::CapacityValue(WR::CapacityShear, cs)), 0.0f) << cs;
}

// The user's ductile mark is a byte of each column's table entry, read by
// the viewer's table and the printed one alike. Unmarked, the demo's columns
// whose strengths are cut after the capacity run are brittle (Ve of a case
// at or above Vmax, or above Vr). Marking every other column starts every
// case of THAT column ductile: only the joint check's brittle flag makes it
// brittle again, so no marked column without that flag keeps a brittle code
// (10 + zone), while the unmarked columns keep their codes exactly and no
// zone moves.
TEST_F(CapacityRatioOnDemoTest, TheDuctileMarkKeepsItsOwnColumnDuctileUnlessTheJointCheckFails) {
    struct Codes {
        std::vector<int> code;
        std::vector<int> jointBrittle;
    };
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    // The material strengths taken as 0.01 kgf/cm² (as given) after the
    // capacities were taken: the columns' Vmax = 0.22 Ac fc / 1000 and shear
    // capacity drop below the shear of their moment capacities.
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    for (long i = 0; i <= 20; ++i) mat.ConcreteClassStrength[i] = 0.01f;
    for (long i = 0; i <= 10; ++i) mat.SteelClassStrength[i] = 0.01f;
    const auto run = [&] {
        ReportLineList out;
        ReportCapacityRatios(out, 1);
        Codes k;
        for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
            k.code.push_back(Model.ColumnTable[c].PerformanceMark);
            k.jointBrittle.push_back(Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Get(CR::JointFlag));
        }
        return k;
    };
    const Codes plain = run();
    for (std::int32_t c = 1; c <= Model.ColumnTotal; c += 2) Model.ColumnTable[c].DuctileMark = 7;  // any value but 0
    const Codes marked = run();
    ASSERT_FALSE(plain.code.empty());
    ASSERT_EQ(plain.code.size(), marked.code.size());
    int brittleBefore = 0, ductileNow = 0, unmarkedBrittle = 0;
    for (std::size_t i = 0; i < plain.code.size(); ++i) {
        EXPECT_EQ(marked.code[i] % 10, plain.code[i] % 10) << i + 1;  // the zones do not move
        if (plain.code[i] >= 10) ++brittleBefore;
        if (i % 2 == 1) {  // column i + 1 even: unmarked
            EXPECT_EQ(marked.code[i], plain.code[i]) << i + 1;
            unmarkedBrittle += plain.code[i] >= 10;
        } else if (marked.jointBrittle[i] == 0) {
            EXPECT_LT(marked.code[i], 10) << i + 1;
            ductileNow += plain.code[i] >= 10;
        } else {
            EXPECT_GE(marked.code[i], 10) << i + 1;
        }
    }
    EXPECT_GT(brittleBefore, 0);
    EXPECT_GT(ductileNow, 0);
    EXPECT_GT(unmarkedBrittle, 0);
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) Model.ColumnTable[c].DuctileMark = 0;
}

// Two top-storey beams of the demo are pinned, one at its first end and one
// at its second (end codes -1 in the project text). A pinned end keeps no
// rigid end zone but still carries its section's moments into the chain's
// end moments, and the ratio table shows it with limits of 1 and r = 0.
TEST_F(CapacityRatioOnDemoTest, APinnedBeamEndHasNoRigidZoneAndLimitsOfOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t pinnedFirst = 0, pinnedSecond = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        if (Model.BeamTable[b].V10 == -1) pinnedFirst = pinnedFirst == 0 ? b : -1;
        if (Model.BeamTable[b].V11 == -1) pinnedSecond = pinnedSecond == 0 ? b : -1;
    }
    ASSERT_GT(pinnedFirst, 0);
    ASSERT_GT(pinnedSecond, 0);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    common::Language = common::LanguageState{};
    struct EndCase {
        std::int32_t beam;
        bool firstEnd;
    };
    for (const EndCase& k : {EndCase{pinnedFirst, true}, EndCase{pinnedSecond, false}}) {
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(k.beam)];
        EXPECT_EQ(e.Get(k.firstEnd ? BR::EndLength1 : BR::EndLength2), 0.0f) << k.beam;
        EXPECT_GT(e.Get(k.firstEnd ? BR::EndLength2 : BR::EndLength1), 0.0f) << k.beam;  // the other end keeps its 0.15 m
        const std::size_t end = k.firstEnd ? BR::CapacityMomentLeft : BR::CapacityMomentRight;
        for (int c = 1; c <= 2; ++c) EXPECT_NE(e.Get(model::CapacityValue(end, c)), 0.0f) << k.beam << " case " << c;
    }
    // The table's end rows of the pinned ends: IO, LS and CP limits of 1.00,
    // r = 0 and minimum damage, for both X cases; no other end row has them.
    const common::ZovList& list = window->ZovList1;
    int left = 0, right = 0;
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        const std::string& t = list.LineAt(i).Text;
        if (t.find("¡1.00¡1.00¡1.00¡  IO ¡") == std::string::npos) continue;
        EXPECT_NE(t.find("=0.0 "), std::string::npos) << t;
        left += t.find("¡Lft¡") != std::string::npos;
        right += t.find("¡Rgt¡") != std::string::npos;
    }
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);
}

// A beam without a width has no balanced ratio and no capacity: its rows
// show "-" without a verdict and its chain gets no damage code, while the
// run goes on with the other members.
TEST_F(CapacityRatioOnDemoTest, ABeamWithoutWidthShowsDashesAndNoVerdict) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal && beam == 0; ++b) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        if (rec.Get(B::PanelRecord) == 0 && rec.Get(B::StartColumn) > 0 && rec.Get(B::EndColumn) > 0) beam = b;
    }
    ASSERT_GT(beam, 0);
    Model.BeamTable[beam].Width = 0;
    ShowCapacityReport(1);
    const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(beam)];
    ASSERT_EQ(e.Get(BR::ChainLastBeam), beam);
    EXPECT_EQ(e.Get(BR::BalancedRatio1), 0.0f);
    EXPECT_EQ(Model.BeamTable[beam].PerformanceMark, 0);
    const common::ZovList& list = window->ZovList1;
    int dashed = 0, judged = 0;
    for (std::int32_t i = 0; i < list.ListCount(); ++i) {
        const std::string& t = list.LineAt(i).Text;
        const bool beamRow = t.find("¡Sol¡") != std::string::npos || t.find("¡Sag¡") != std::string::npos;
        if (beamRow && t.find("¡   -¡   -¡   -¡   - ¡") != std::string::npos) ++dashed;
        else if (t.find("¡  MH ¡") != std::string::npos || t.find("¡  IO ¡") != std::string::npos) ++judged;
    }
    EXPECT_EQ(dashed, 4);  // the chain's two X or two Y cases, two ends each
    EXPECT_GT(judged, 0);
}

// The top storey's first X beams raised into the advanced damage zone
// (BuildingSpec::capacityLevel): one of the storey row's eight X beams
// (12.5 %: more than none, not above 30 %) is life safety, three (37.5 %,
// above 30 %) collapse prevention; no beam reaches the collapse zone and
// the columns stay at minimum damage. The level is recorded in ".SMX".
class CapacityLevelOnDemo : public CapacityRatioOnDemoTest, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = CapacityRatioOnDemoTest::Spec();
        spec.capacityDamage = false;
        spec.capacityLevel = GetParam();
        return spec;
    }
};

TEST_P(CapacityLevelOnDemo, TheRaisedBeamsShareGivesTheLevel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    PlanView.BuildingPerformanceText = "stale";
    ShowCapacityReport(1);
    const CapacityRatioState& r = CapacityRatios;
    const int level = GetParam();
    EXPECT_DOUBLE_EQ(r.BeamShareCP, demo::CapacityLevelRaisedBeams(level) / 8.0);
    EXPECT_EQ(r.BeamShareCC, 0);
    EXPECT_EQ(r.ColumnShearShareLS + r.ColumnShearShareCP + r.ColumnShearShareCC, 0);
    EXPECT_EQ(r.PerformanceLevel, level);
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 100 + level);
    // The level's name with the capacity kind is the plan legend's building
    // performance text (the start-up's text is replaced).
    EXPECT_EQ(PlanView.BuildingPerformanceText, level == 2 ? "Life safety  (Lineer Moment capacity)  "
                                                           : "Collapse Prevention      (Lineer Moment capacity)  ");
    common::Language = common::LanguageState{};
}

INSTANTIATE_TEST_SUITE_P(Levels, CapacityLevelOnDemo, ::testing::Values(2, 3));

// The performance decision's tolerance is value 7 of the options file's
// line 31, as the viewer's options reader leaves it (at most 0.02); the
// demo's options hold 0.02.
struct ToleranceCase {
    const char* value;
    float tolerance;
};

class ToleranceOnDemo : public CapacityRatioOnDemoTest, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(ToleranceOnDemo, TheDecisionTakesTheOptionsFilesTolerance) {
    demo::ReplaceOptionValues(data + "/DEMO.OPS", {{31, 7, GetParam().value}});
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_FLOAT_EQ(model::Options.DamageShareTolerance(), GetParam().tolerance);
}

// The two ways of r: r = (Mg + Mq + Me) / Mr takes the signed gravity moment
// into the demand (Md = s·Mg + Me), r = Me / (Mr − Mg − Mq) takes it off the
// capacity (Md = Me, Mr' = Mr − s·Mg). Row for row of the column, wall and
// beam tables the demand and the capacity shown therefore drop by the same
// s·Mg, and the second table's r is |Md| / Mr'.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t next; (next = line.find('\xA1', at)) != std::string::npos; at = next + 1) out.push_back(line.substr(at, next - at));
    out.push_back(line.substr(at));
    return out;
}

struct RatioRow {
    double Md = 0, Mr = 0, r = 0;
    bool shown = false;  // all three numbers written (no dash, no overflow mark)
    bool byShear = false;  // a wall or wall-like column of Hw/Lw below 2: r = Vd / Vr
    bool pinned = false;   // a beam end that takes no moment: r = 0, limits of 1
};

bool Number(const std::string& text, double& v) {
    const char* begin = text.c_str();
    char* end = nullptr;
    v = std::strtod(begin, &end);
    if (end == begin) return false;
    return std::string(end).find_first_not_of(' ') == std::string::npos;
}

// The case rows of the column and wall table (Md, Mr' and r in their own
// cells) and of the beam table ("Md/Mr'=r" in one cell), in their order.
std::vector<RatioRow> RatioRows(const ReportLineList& list) {
    std::vector<RatioRow> rows;
    for (const auto& [text, colour] : list.lines) {
        // A member's corrosion line follows its four case rows.
        if (text.find("r=Vd/Vr") != std::string::npos)
            for (std::size_t k = rows.size() >= 4 ? rows.size() - 4 : 0; k < rows.size(); ++k) rows[k].byShear = true;
        const std::vector<std::string> f = Fields(text);
        RatioRow row;
        if (f.size() == 17 && (f[2] == "-X" || f[2] == "+X" || f[2] == "-Y" || f[2] == "+Y")) {
            row.shown = Number(f[9], row.Md) && Number(f[10], row.Mr) && Number(f[11], row.r);
        } else if (f.size() == 14 && (f[3] == "Lft" || f[3] == "Rgt")) {
            const std::string& m = f[8];
            const std::size_t slash = m.find('/'), equals = m.find('=');
            row.shown = slash != std::string::npos && equals != std::string::npos && Number(m.substr(0, slash), row.Md) &&
                        Number(m.substr(slash + 1, equals - slash - 1), row.Mr) && Number(m.substr(equals + 1), row.r);
            row.pinned = f[9] == "1.00" && f[10] == "1.00" && f[11] == "1.00";
        } else {
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

// The viewer's r method is 1 only when the store holds 1; any other value
// read (2, a fraction) is the first way, r = (Mg + Mq + Me) / Mr.
TEST_F(CapacityRatioOnDemoTest, TheRatioMethodIsOneOnlyWhenTheStoreSaysOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const struct {
        const char* stored;
        std::int32_t method;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 0}, {"0.5", 0}, {"-1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", c.stored);
        model::LoadNamedSettingsFromStore();
        LoadCapacityInputs();
        EXPECT_EQ(CapacityRun.In.RMethodOption, c.method);
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

TEST_F(CapacityRatioOnDemoTest, TheSecondWayOfRTakesTheGravityMomentOffTheCapacity) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    ASSERT_EQ(CapacityRun.In.RMethodOption, 0);
    ReportLineList first, second;
    ReportCapacityRatios(first, 1);
    CapacityRun.In.RMethodOption = 1;
    ReportCapacityRatios(second, 1);
    const std::vector<RatioRow> a = RatioRows(first), b = RatioRows(second);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 100u);
    int moved = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].shown || !b[i].shown) continue;
        EXPECT_NEAR(a[i].Md - b[i].Md, a[i].Mr - b[i].Mr, 0.03) << i;
        moved += std::fabs(a[i].Md - b[i].Md) > 0.05;
        if (!b[i].byShear && !b[i].pinned && b[i].Mr > 0.5 && b[i].r < 9) {
            EXPECT_NEAR(b[i].r, std::fabs(b[i].Md) / b[i].Mr, 0.02 + 0.01 * b[i].r) << i;
        }
    }
    EXPECT_GT(moved, 20);
    common::Language = common::LanguageState{};
}

// The shear terms of a column's rows, worked by hand from the row's own
// printed cells on the demo's capacity run, with every concrete class taken
// as fc = 10 kgf/cm² (as given) after the capacities were taken: for a
// 30 × 30 column Ac = 900 cm², fct = 1.106 √10 = 3.4975, so
//   Vmax = 0.22 · 900 · 10 / 1000 = 1.98 t, while the direction's
//   Vr = 0.8 · Vc + Vw is larger (Vc alone 0.65 · 3.4975 · 900 / 1000 ·
//   (1 + 0.7 N/Ac) ≥ 2.05 t under compression): the Vr cell shows 1.98;
//   N/(Ac.fc) = 1000 · N / 9000 = N / 9 and V/(Ac.fct) = 1000 · Ve /
//   (900 · 3.4975) = 0.31768 · Ve, from the row's N and Ve cells;
//   brittle (BR) exactly when Ve ≥ 1.98, unless the joint check marked it.
TEST_F(CapacityRatioOnDemoTest, TheColumnRowsShearTermsWorkedByHand) {
    gui::DialogResponder responder;
    StartCapacityRun(10);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Options.ForceUnitFactor, 1.0);
    ReportLineList out;
    ReportCapacityRatios(out, 1);
    const auto cells = [](const std::string& line) {
        std::vector<std::string> c;
        std::size_t from = 0;
        for (std::size_t at = line.find("¡"); at != std::string::npos; at = line.find("¡", from)) {
            c.push_back(line.substr(from, at - from));
            from = at + std::string("¡").size();
        }
        c.push_back(line.substr(from));
        return c;
    };
    int rows = 0, ductile = 0;
    std::int32_t column = 0;
    bool inTable = false;
    for (const auto& [text, colour] : out.lines) {
        if (text.find("COLUMNS r CAPACITY RATIO") != std::string::npos) inTable = true;
        if (text.find("SHEAR WALL") != std::string::npos || text.find("BEAMS r CAPACITY") != std::string::npos) inTable = false;
        if (!inTable) continue;
        const std::vector<std::string> c = cells(text);
        if (c.size() < 15 || (c[2] != "-X" && c[2] != "+X" && c[2] != "-Y" && c[2] != "+Y")) continue;
        if (c[2] == "-X") {
            // The case-1 row names the column: "C", then its member number
            // (a wall panel's row is "P" and number of its own).
            column = 0;
            const std::int32_t number = c[1].size() > 1 && c[1][0] == 'C' ? std::atoi(c[1].c_str() + 1) : 0;
            for (std::int32_t k = 1; k <= Model.ColumnTotal && column == 0 && number > 0; ++k)
                if (Model.ColumnTable[k].Number == number) column = k;
        }
        if (column == 0 || Model.ColumnTable[column].SizeX != 30 || Model.ColumnTable[column].SizeY != 30 ||
            Model.ColumnTable[column].MaterialNumber == 0 || model::PreparedMembers.Columns[column].WallDirection != 0)
            continue;
        const double Ve = std::atof(c[3].c_str()), Vr = std::atof(c[4].c_str()), N = std::atof(c[6].c_str());
        EXPECT_NEAR(Vr, 1.98, 0.005) << text;
        if (N > 0) {
            EXPECT_NEAR(std::atof(c[7].c_str()), N / 9, 0.0015) << text;
        }
        EXPECT_NEAR(std::atof(c[8].c_str()), 0.31768 * Ve, 0.0015 + 0.0016) << text;
        const bool joint = Capacity.ColumnEndCapacities[static_cast<std::size_t>(column)].Get(CR::JointFlag) != 0;
        if (!joint && std::fabs(Ve - 1.98) > 0.005) {
            EXPECT_EQ(c[5] == "BR", Ve > 1.98) << text;
        }
        ductile += c[5] == "DC";
        ++rows;
    }
    EXPECT_GT(rows, 8);
    EXPECT_GT(ductile, 0);
    common::Language = common::LanguageState{};
}

// The building average stress line, worked by hand on the demo after its
// capacity run: the storey rows stand at 3, 6 and 9 m and both basement
// tops at 3 m, so only row 1 (3 - 0.5 = 2.5 below both) is a basement row
// and the first storey row above the basement is row 2. Its columns are
// given N1 = 10 t (dead) and N2 = 5 t (live),
// its walls are taken out of the sum (no panel beam), all concrete classes
// 200 kgf/cm² as given. An existing building off the risky rule carries
// 0.6 of the live load: ΣW = n2 × (10 + 0.6 × 5) = 13 n2 for the n2 columns
// of row 2 (12 of 30 × 30 cm: 156 t), ΣAf = Σ b·h × 200 / 1000 (t), the ratio ΣW / ΣAf, and fcm is the
// first existing material's strength / 10 (MPa). With twelve 30 × 30
// columns ΣAf = 12 × 900 × 0.2 = 2160 t and the ratio 156 / 2160 = 0.0722.
TEST_F(CapacityRatioOnDemoTest, TheAverageStressLineWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    ASSERT_EQ(CapacityRun.In.ExistingBuildingOption, 1);
    ASSERT_EQ(CapacityRun.In.RiskyBuildingRule, 0);
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    for (long i = 0; i <= 20; ++i) mat.ConcreteClassStrength[i] = 200;
    const model::SeismicResultsState& sr = model::SeismicResults;
    ASSERT_EQ(sr.DiaphragmCount, 3);
    for (std::int32_t i = 1; i <= 3; ++i) ASSERT_EQ(sr.DiaphragmLevel[i], 3.0 * i);
    ASSERT_EQ(CapacityRun.In.BasementTopLevelX, 3.0);
    ASSERT_EQ(CapacityRun.In.BasementTopLevelY, 3.0);
    int n2 = 0;
    double bh = 0;
    for (std::int32_t c = 1; c <= CapacityRun.In.ColumnCount; ++c) {
        V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        if (rec.Get(V::DiaphragmRow) != 2) continue;
        rec.Set(V::AxialForce, 1, 10.0f);
        rec.Set(V::AxialForce, 2, 5.0f);
        ++n2;
        bh += static_cast<double>(Model.ColumnTable[c].SizeX) * Model.ColumnTable[c].SizeY;
    }
    for (std::int32_t w = 1; w <= CapacityRun.In.WallCount; ++w) CapacityRun.Walls[static_cast<std::size_t>(w)].Set(V::PanelLink, std::int16_t{0});
    ASSERT_EQ(n2, 12);
    ReportLineList out;
    ReportCapacityChecks(out, 1);
    std::string line;
    for (const auto& [text, colour] : out.lines)
        if (text.rfind(" fcm=", 0) == 0) line = text;
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(bh, 12 * 900.0);
    const double W = 156, Af = 2160;  // 12 × 13 t; 10800 cm² × 200 / 1000
    const std::size_t eq = line.find(")="), slash = line.find('/', eq), last = line.rfind('=');
    ASSERT_NE(eq, std::string::npos);
    EXPECT_NEAR(std::atof(line.c_str() + 5), mat.MaterialTable[1].MaterialConcreteStrength / 10.0, 0.05) << line;
    EXPECT_NE(line.find("MPa    "), std::string::npos) << line;
    EXPECT_NEAR(std::atof(line.c_str() + eq + 2), W, 0.05) << line;
    EXPECT_NEAR(std::atof(line.c_str() + slash + 1), Af, 0.05) << line;
    EXPECT_NEAR(std::atof(line.c_str() + last + 1), W / Af, 0.0005) << line;
}

// The average stress, column shear and shear wall checks follow their own
// switch, value 7 of the options file's line 26 (1 on the demo).
class ChecksSwitchOnDemo : public CapacityRatioOnDemoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChecksSwitchOnDemo, TheChecksFollowTheOptionsFilesSwitch) {
    demo::ReplaceOptionValues(data + "/DEMO.OPS", {{26, 7, GetParam()}});
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    bool stress = false, shear = false;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const std::string& t = window->ZovList1.LineAt(i).Text;
        stress = stress || t.find("Building Average Stress Check") != std::string::npos;
        shear = shear || t.find("COLUMN SHEAR CHECK") != std::string::npos;
    }
    const bool on = std::string(GetParam()) != "0";
    EXPECT_EQ(stress, on);
    EXPECT_EQ(shear, on);
    EXPECT_EQ(CapacityRatios.PerformanceLevel, 4);  // the decision before the checks stays
}

INSTANTIATE_TEST_SUITE_P(OptionValues, ChecksSwitchOnDemo, ::testing::Values("0", "1"));

INSTANTIATE_TEST_SUITE_P(OptionValues, ToleranceOnDemo,
                         ::testing::Values(ToleranceCase{"0.005", 0.005f}, ToleranceCase{"0.5", 0.02f}, ToleranceCase{"0", 0.0f}));

}  // namespace
}  // namespace virmon::test
namespace virmon::test {
namespace {

// The performance decision's tolerance (option 31.7) on the capacity run
// whose top-storey column is at significant damage with 1.5 % of its
// storey's column shear (BuildingSpec::capacityTolerance), every other
// member at minimum damage: within the demo's 0.02 (and 0.05, which the
// reader lowers to 0.02) the building keeps immediate occupancy; 0.01 is
// below the share, so the column misses it and the level is life safety.
// The level is recorded in ".SMX" (100 + level).
struct ToleranceLevelCase {
    const char* value;
    int level;
};

class CapacityToleranceOnDemo : public CapacityRatioOnDemoTest, public ::testing::WithParamInterface<ToleranceLevelCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = CapacityRatioOnDemoTest::Spec();
        spec.capacityDamage = false;
        spec.capacityTolerance = true;
        return spec;
    }
};

TEST_P(CapacityToleranceOnDemo, TheColumnsShareMeetsTheTolerance) {
    demo::ReplaceOptionValues(data + "/DEMO.OPS", {{31, 7, GetParam().value}});
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    const CapacityRatioState& r = CapacityRatios;
    const int column = demo::CapacityToleranceColumn(demo::BuildDemoBuilding(Spec()));
    EXPECT_EQ(Model.ColumnTable[column].PerformanceMark, 2);
    EXPECT_GT(r.ColumnShearShareLS, 0.01);
    EXPECT_LT(r.ColumnShearShareLS, 0.02);
    EXPECT_EQ(r.ColumnShearShareCP + r.ColumnShearShareCC, 0);
    EXPECT_EQ(r.BeamShareLS + r.BeamShareCP + r.BeamShareCC, 0);
    EXPECT_EQ(r.PerformanceLevel, GetParam().level);
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 100 + GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Tolerances, CapacityToleranceOnDemo,
                         ::testing::Values(ToleranceLevelCase{"0.02", 1}, ToleranceLevelCase{"0.05", 1},
                                           ToleranceLevelCase{"0.01", 2}));


namespace rows {

// The case rows of member `label` ("C…" or "P…") in the column and wall
// table: per case (1 to 4) its cells.
std::vector<std::vector<std::string>> MemberRows(const ReportLineList& out, const std::string& label) {
    std::vector<std::vector<std::string>> rows;
    bool own = false;
    for (const auto& [text, colour] : out.lines) {
        const std::vector<std::string> f = Fields(text);
        if (f.size() != 17 || (f[2] != "-X" && f[2] != "+X" && f[2] != "-Y" && f[2] != "+Y")) continue;
        if (f[2] == "-X") own = f[1].find(label + " ") == 0 || f[1] == label;
        if (own) rows.push_back(f);
    }
    return rows;
}

double Cell(const std::vector<std::string>& row, std::size_t k) { return std::atof(row[k].c_str()); }

}  // namespace rows

// The design shears, the tie legs and the shear capacity of an existing
// column's rows, worked from the table's rules on the demo's own bars after
// its capacity run (n = 0.3, CL = 8). The column's X shears are set to VG
// 0.05, VQ 0.05 and the seismic pair (0.05, −0.02), so VE = 0.05 and Vd =
// |0.05 + 0.3·0.05 ∓ 8·0.05| = 0.335 (−X) and 0.465 (+X), below its
// beam-moment share (0.83 in a first run whose 100 t seismic shears leave
// the share as Ve), so Ve = Vd; its Y shears are all 0, so Vd = 0 caps Ve
// at 0 and V/(Ac.fct) is 0. Its axial forces are NG 20 t and NQ 5 t and every class
// is fc = 200 (fct = 1.106·√200 = 15.6412), so with the demo's 30×30
// section Vc = (1 + 0.7·25/900)·0.65·15.6412·900/1000 = 9.3280 and Vmax =
// 39.6; the legs follow from the tie code and orientation of the column's
// existing bars (a square section: both 2 unless the orientation is 1 or
// 2), Vw = k·legs·0.00785·φ²·30·fyw/s/1000 with k = (1 − corrosion)·(1 −
// column bar loss), and the shown Vr = min((0.8·Vc + Vw)·f, Vmax). The demo
// column's bars: φ8 at 20 cm (20 in the confined zones), tie code 0,
// orientation 0, 10 % corrosion and no bar loss (k = 0.9), fyw 2200,
// knowledge factor 0.9: 2 legs each way, Vw = 0.9·2·0.5024·30·2200/20/1000
// = 2.9843, Vr = (0.8·9.3280 + 2.9843)·0.9 = 9.40 in both directions.
TEST_F(CapacityRatioOnDemoTest, TheColumnRowsDesignShearsAndTiesWorkedByHand) {
    gui::DialogResponder responder;
    StartCapacityRun(200);
    if (HasFatalFailure()) return;
    common::MaterialState& mat = common::Materials;
    const CapacityInputs& in = CapacityRun.In;
    // The first run with seismic shears of 100 t shows each case's
    // beam-moment share (far below Vd).
    for (std::int32_t k = 1; k <= in.ColumnCount; ++k) {
        V& rec = CapacityRun.Columns[static_cast<std::size_t>(k)];
        rec.Set(V::ShearX, 9, 100.0f);
        rec.Set(V::ShearX, 10, -40.0f);
    }
    ReportLineList first;
    ReportCapacityRatios(first, 1);
    std::int32_t c = 0;
    double share = 0;
    for (std::int32_t k = 1; k <= in.ColumnCount && c == 0; ++k) {
        const model::ColumnEntry& e = Model.ColumnTable[k];
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(k)];
        if (e.MaterialNumber < 1 || e.SizeX != 30 || e.SizeY != 30 || model::PreparedMembers.Columns[k].WallDirection != 0 ||
            ColumnKindOf(k) > 1 || rec.Get(V::LinkedMember) != 0 || rec.Get(V::PanelLink) != 0 ||
            Capacity.ColumnEndCapacities[static_cast<std::size_t>(k)].Get(CR::JointFlag) != 0)
            continue;
        const auto shown = rows::MemberRows(first, "C" + common::ElementName(e.Number, in.ColumnDivisor));
        if (shown.size() == 4 && rows::Cell(shown[0], 3) >= 0.3 && rows::Cell(shown[1], 3) >= 0.3) {
            c = k;
            share = std::min(rows::Cell(shown[0], 3), rows::Cell(shown[1], 3));
        }
    }
    ASSERT_GT(c, 0);
    const model::ColumnEntry& e = Model.ColumnTable[c];
    V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
    rec.Set(V::AxialForce, 1, 20.0f);
    rec.Set(V::AxialForce, 2, 5.0f);
    const float x[12] = {0.05f, 0.05f, 0, 0, 0, 0, 0, 0, 0.05f, -0.02f, 0, 0};
    for (int q = 1; q <= 12; ++q) {
        rec.Set(V::ShearX, q, x[q - 1]);
        rec.Set(V::ShearY, q, 0.0f);
    }
    // The column's existing bars, as the table reads them.
    common::SetElementMaterial(e.MaterialNumber);
    const double fyw = common::SteelStrength(mat.CurrentSteelClass);
    rt::Get(model::VerticalRebarFileNo, c, model::WorkBuffers.Rebar[0]);
    int kind = 1;
    model::UseExistingRebar(kind, c, 0);
    const model::VerticalRebarRecord bars = model::WorkBuffers.Rebar[0];
    using VR = model::VerticalRebarRecord;
    const double phi = bars.Get(VR::TieDiameter), s1 = bars.Get(VR::TieSpacing), s2 = bars.Get(VR::TieSpacingConfined);
    const int q = bars.Get(VR::TieLegCode), side = bars.Get(VR::LayoutSide);
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    const double k = (1 - corrosion / 100) * (1 - model::ColumnRebarLossPercent(Model) / 100);
    const double s = (s2 >= 1 ? std::min(s1, s2) : s1) == 0 ? 25 : (s2 >= 1 ? std::min(s1, s2) : s1);
    double legsX = 2, legsY = 2;
    if (side == 2) legsX = 2 + 2 * (q % 10), legsY = 2 + 2 * (q / 10);
    if (side == 1) legsX = 2 + 2 * (q / 10), legsY = 2 + 2 * (q % 10);
    // The demo's inputs of the hand working below.
    ASSERT_EQ(phi, 8);
    ASSERT_EQ(s, 20);
    ASSERT_EQ(q, 0);
    ASSERT_EQ(side, 0);
    ASSERT_EQ(corrosion, 10);
    ASSERT_NEAR(k, 0.9, 1e-12);
    ASSERT_EQ(fyw, 2200);
    ASSERT_NEAR(in.KnowledgeLevelFactor, 0.9, 1e-6);
    ASSERT_NEAR(AssessmentLiveLoadShare(), 0.3, 1e-6);
    ASSERT_NEAR(Capacity.CapacityLoadFactorX, 8, 1e-6);
    const double fct = 1.106 * std::sqrt(200.0);
    const double Vc = (1 + 0.7 * 25 / 900) * 0.65 * fct * 900 / 1000;
    ASSERT_NEAR(Vc, 9.3280, 1e-4);
    const double VwX = k * legsX * 0.00785 * phi * phi * 30 * fyw / s / 1000, VwY = k * legsY * 0.00785 * phi * phi * 30 * fyw / s / 1000;
    const double VrX = std::min((0.8 * Vc + VwX) * in.KnowledgeLevelFactor, 39.6), VrY = std::min((0.8 * Vc + VwY) * in.KnowledgeLevelFactor, 39.6);
    const double n = AssessmentLiveLoadShare(), CL = Capacity.CapacityLoadFactorX;
    ASSERT_LT(0.465, share);

    ReportLineList out;
    ReportCapacityRatios(out, 1);
    const auto shown = rows::MemberRows(out, "C" + common::ElementName(e.Number, in.ColumnDivisor));
    ASSERT_EQ(shown.size(), 4u);
    const CR& cap = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
    for (int cs = 1; cs <= 4; ++cs) {
        SCOPED_TRACE(cs);
        const std::vector<std::string>& row = shown[static_cast<std::size_t>(cs - 1)];
        const double sign = cs == 1 || cs == 3 ? -1 : 1;
        const double Ve = cs <= 2 ? std::fabs(0.05 + n * 0.05 + sign * CL * 0.05) : 0.0;
        EXPECT_NEAR(Ve, cs == 1 ? 0.335 : cs == 2 ? 0.465 : 0.0, 1e-9);
        EXPECT_NEAR(rows::Cell(row, 3), Ve, 0.0051);
        EXPECT_NEAR(rows::Cell(row, 4), cs <= 2 ? VrX : VrY, 0.0051);
        EXPECT_NEAR(rows::Cell(row, 4), 9.40, 0.0051);
        const double N = 20 + n * 5 + cap.Get(model::CapacityValue(CR::CapacityAxial, cs));
        EXPECT_NEAR(rows::Cell(row, 6), N, 0.0051);
        EXPECT_NEAR(rows::Cell(row, 7), 1000 * N / 900 / 200, 0.0006);
        EXPECT_NEAR(rows::Cell(row, 8), 1000 * rows::Cell(row, 3) / 900 / fct, 0.0006);
    }
    common::Language = common::LanguageState{};
}

// A wall's rows worked from the table's rules on the demo's own wall after
// its capacity run (n = 0.3, CL = 8), every class at fc = 200 (fct =
// 15.6412) and the seismic code taken as another than TDY2007 (βv = 1). The
// wall record's axial forces are set to NG 50 t and NQ 10 t and both shear
// blocks to VG 1, VQ 0.5 and the seismic pair (2, −1), so VE = 2:
//   Ve = min(|0.5·s·8·2 + 1 + 0.3·0.5|, |1.15 + s·8·2|) = min(9.15, 17.15)
//   = 9.15 for s = +1 and min(6.85, 14.85) = 6.85 for s = −1;
//   N = 50 + 0.3·10 + the case's additional axial force, N/(Ac.fc) =
//   1000·N/Ac/200, V/(Ac.fct) = 1000·Ve/Ac/15.6412;
//   the demo's wall 1 lies on axis 2001 (second family): X dimension Lw =
//   (extensions + 5 m)·100 = 530 (0.3 m of end extensions), Y dimension t = 30, no openings, Ac =
//   15900; Vc = 0.65·15.6412·15900/1000 = 161.652 (no axial term); its
//   existing ties φ8 at 20 cm, no corrosion or loss (k = 1), fyw 2200: the X
//   dimension is the larger, so 2 legs in X and Int(530/(2.5·8)) + 1 = 27 in
//   Y; VwX = 2·0.5024·530·2200/20/1000 = 58.580, VwY = 27·0.5024·30·2200/20
//   /1000 = 44.764; with f = 0.9 VrX = (161.652 + 58.580)·0.9 = 198.208 and
//   VrY = (161.652 + 44.764)·0.9 = 185.774, below Vmax = 0.22·15900·200/1000
//   = 699.6.
// The moments (r by the first way): X end 1 G 2, Q 1, seismic (3, −5), end
// 2 seismic (1, 1): end 1 governs with ME = 8·5 = 40 and MG = 2 + 0.3·1 =
// 2.3; the end columns' couple (7.5 − 10)·(−3)·8 + (12.5 − 10)·3·8 = 120 is
// added: ME = 160, Md = ∓2.3 + 160 = 157.70 (−X) and 162.30 (+X). Y end 1
// G 1, seismic (2, −1): ME = 16 (no couple: the columns stand on the
// wall's Y), Md = 15.00 and 17.00. Mr' = Mr of the case; the wall's Hw/Lw
// is below 2, so r = Ve / Vr; the limits 3, 6, 8 when both end columns are
// confined, else 2, 4, 6.
TEST_F(CapacityRatioOnDemoTest, AWallsRowsWorkedByHand) {
    gui::DialogResponder responder;
    StartCapacityRun(200);
    if (HasFatalFailure()) return;
    common::MaterialState& mat = common::Materials;
    CapacityRun.In.SeismicCode = 0;
    const CapacityInputs& in = CapacityRun.In;
    const DemoWall d = WallBetweenColumns();
    ASSERT_GT(d.wall, 0);
    V& rec = CapacityRun.Walls[static_cast<std::size_t>(d.wall)];
    const std::int32_t beam = rec.Get(V::PanelLink);
    const model::BeamEntry& be = Model.BeamTable[beam];
    ASSERT_GE(be.MaterialNumber, 1);
    rec.Set(V::AxialForce, 1, 50.0f);
    rec.Set(V::AxialForce, 2, 10.0f);
    const float shears[12] = {1, 0.5f, 0, 0, 0, 0, 0, 0, 2, -1, 2, -1};
    for (int q = 1; q <= 12; ++q) {
        rec.Set(V::ShearX, q, shears[q - 1]);
        rec.Set(V::ShearY, q, shears[q - 1]);
    }
    // The seismic moments and the end columns' couples: the wall at (10, 5),
    // its end columns at (7.5, 5) and (12.5, 5) with case-1 additional axial
    // forces −3 and 3 t.
    ASSERT_EQ(in.AxialForceOption, 0);
    ASSERT_EQ(in.RMethodOption, 0);
    const float topX[12] = {2, 1, 0, 0, 0, 0, 0, 0, 3, -5, 0, 0}, bottomX[12] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    const float topY[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, -1};
    for (int q = 1; q <= 12; ++q) {
        rec.Set(V::TopMomentX, q, topX[q - 1]);
        rec.Set(V::BottomMomentX, q, bottomX[q - 1]);
        rec.Set(V::TopMomentY, q, topY[q - 1]);
        rec.Set(V::BottomMomentY, q, 0.0f);
    }
    rec.Set(V::PlanX, 10.0f);
    rec.Set(V::PlanY, 5.0f);
    const float endX[2] = {7.5f, 12.5f}, endAxial[2] = {-3, 3};
    const std::int32_t ends[2] = {d.first, d.second};
    for (int e = 0; e < 2; ++e) {
        V& col = CapacityRun.Columns[static_cast<std::size_t>(ends[e])];
        col.Set(V::PlanX, endX[e]);
        col.Set(V::PlanY, 5.0f);
        Capacity.ColumnEndCapacities[static_cast<std::size_t>(ends[e])].Set(model::CapacityValue(CR::CapacityAxial, 1), endAxial[e]);
    }
    const bool confined = Capacity.ColumnEndCapacities[static_cast<std::size_t>(d.first)].Get(CR::ConfinementFlag) >= 1 &&
                          Capacity.ColumnEndCapacities[static_cast<std::size_t>(d.second)].Get(CR::ConfinementFlag) >= 1;
    // The wall's section and existing ties, as the rows read them.
    const B& br = CapacityRun.Beams[static_cast<std::size_t>(beam)];
    const double L = std::hypot(common::AxisCrossX(be.LineAxis, be.EndAxis) - common::AxisCrossX(be.LineAxis, be.StartAxis),
                                common::AxisCrossY(be.LineAxis, be.EndAxis) - common::AxisCrossY(be.LineAxis, be.StartAxis));
    const double Lw = (br.Get(B::StartSupportOuter) + L + br.Get(B::EndSupportOuter)) * 100, t = be.Width;
    double openings = 0;
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::Upper && Model.OpeningTable[k].V1 != 0; ++k)
        if (Model.OpeningTable[k].V2 == 2 && Model.OpeningTable[k].V1 == beam) openings += Model.OpeningTable[k].V4;
    const bool firstFamily = be.LineAxis <= 2000;
    const double dX = firstFamily ? t : Lw, dY = firstFamily ? Lw : t, Ac = dX * dY - openings * t;
    common::SetElementMaterial(be.MaterialNumber);
    const double fyw = common::SteelStrength(mat.CurrentSteelClass);
    rt::Get(model::PanelRebarFileNo, d.wall, model::WorkBuffers.Rebar[0]);
    int kind = 0;
    model::UseExistingRebar(kind, beam, 0);
    using VR = model::VerticalRebarRecord;
    const VR bars = model::WorkBuffers.Rebar[0];
    const double phi = std::max<double>(bars.Get(VR::TieDiameter), 6), s1 = bars.Get(VR::TieSpacing), s2 = bars.Get(VR::TieSpacingConfined);
    const double k = (1 - model::ExistingRebar.CorrosionPercent / 100.0) * (1 - model::WallRebarLossPercent(Model) / 100);
    // The demo's inputs of the hand working below.
    ASSERT_EQ(be.LineAxis, 2001);
    ASSERT_NEAR(Lw, 530, 1e-3);
    ASSERT_EQ(t, 30);
    ASSERT_EQ(openings, 0);
    ASSERT_EQ(phi, 8);
    ASSERT_EQ(s1, 20);
    ASSERT_EQ(s2, 20);
    ASSERT_EQ(k, 1);
    ASSERT_EQ(fyw, 2200);
    ASSERT_NEAR(in.KnowledgeLevelFactor, 0.9, 1e-6);
    ReportLineList out;
    ReportCapacityRatios(out, 1);
    const auto shown = rows::MemberRows(out, "P" + common::ElementName(be.Number, in.BeamDivisor));
    ASSERT_EQ(shown.size(), 4u);
    const double fct = 1.106 * std::sqrt(200.0);
    const double s = (s2 >= 1 ? std::min(s1, s2) : s1) == 0 ? 20 : (s2 >= 1 ? std::min(s1, s2) : s1);
    double legsX = 2, legsY = 2;
    if (dX > dY) legsY = std::floor(dX / (2.5 * phi)) + 1;
    else legsX = std::floor(dY / (2.5 * phi)) + 1;
    const double Vc = 0.65 * fct * Ac / 1000;
    const double VrX = std::min((Vc + k * legsX * 0.00785 * phi * phi * dX * fyw / s / 1000) * in.KnowledgeLevelFactor, 0.22 * Ac * 200 / 1000);
    const double VrY = std::min((Vc + k * legsY * 0.00785 * phi * phi * dY * fyw / s / 1000) * in.KnowledgeLevelFactor, 0.22 * Ac * 200 / 1000);
    EXPECT_NEAR(Ac, 15900, 1e-3);
    EXPECT_NEAR(Vc, 161.652, 5e-4);
    EXPECT_EQ(legsX, 2);
    EXPECT_EQ(legsY, 27);
    EXPECT_NEAR(VrX, 198.208, 5e-4);
    EXPECT_NEAR(VrY, 185.774, 5e-4);
    using WR = model::WallCapacityRecord;
    const WR& cap = Capacity.WallCapacities[static_cast<std::size_t>(d.wall)];
    for (int cs = 1; cs <= 4; ++cs) {
        SCOPED_TRACE(cs);
        const std::vector<std::string>& row = shown[static_cast<std::size_t>(cs - 1)];
        const double Ve = cs == 1 || cs == 3 ? 6.85 : 9.15;
        EXPECT_NEAR(rows::Cell(row, 3), Ve, 0.0051);
        EXPECT_NEAR(rows::Cell(row, 4), cs <= 2 ? VrX : VrY, 0.0051);
        const double N = 50 + 0.3 * 10 + cap.Get(model::CapacityValue(WR::CapacityAxial, cs));
        EXPECT_NEAR(rows::Cell(row, 6), N, 0.0051);
        EXPECT_NEAR(rows::Cell(row, 7), 1000 * N / Ac / 200, 0.0006);
        EXPECT_NEAR(rows::Cell(row, 8), 1000 * Ve / Ac / fct, 0.0006);
        const double Md[4] = {157.70, 162.30, 15.00, 17.00};
        EXPECT_NEAR(rows::Cell(row, 9), Md[cs - 1], 0.0051);
        EXPECT_NEAR(rows::Cell(row, 10), cap.Get(model::CapacityValue(WR::CapacityMoment, cs)), 0.0051);
        // Hw/Lw below 2 (the corrosion line says so): r = Ve / Vr.
        EXPECT_NEAR(rows::Cell(row, 11), Ve / (cs <= 2 ? VrX : VrY), 0.0051);
        EXPECT_EQ(rows::Cell(row, 12), confined ? 3 : 2);
        EXPECT_EQ(rows::Cell(row, 13), confined ? 6 : 4);
        EXPECT_EQ(rows::Cell(row, 14), confined ? 8 : 6);
    }
    bool byShear = false;
    for (const auto& [text, colour] : out.lines) byShear = byShear || text.find("> r=Vd/Vr") != std::string::npos;
    EXPECT_TRUE(byShear);
    common::Language = common::LanguageState{};
}

// The column shear and shear wall checks on the demo after its capacity
// run. Each of the demo's three storey rows has 12 existing ordinary 30×30
// columns, every one of them at the end of X beams and of Y beams, the
// inner ones of two of each family: each counts once, so both tables show
// 12 columns and 12 joints in every row (not one per beam end). The shear
// wall rows count the existing wall panels of each row and direction and
// show their area over the total floor area of ".MASS" (3 × 120 = 360 m²).
// Every wall is 30 cm thick with 0.3 m of end cuts and no openings: one on
// an X axis (ids above 2000) spans 5 m, 30·(500 − 30) = 14100 cm² = 1.41 m²;
// one on a Y axis spans 4 m, 30·370 = 11100 cm² = 1.11 m². Row 1 has six X
// and four Y walls: 6·1.41/360 = 0.0235 and 4·1.11/360 = 0.0123; rows 2 and
// 3 one of each: 1.41/360 = 0.0039 and 1.11/360 = 0.0031.
TEST_F(CapacityRatioOnDemoTest, TheColumnShearAndShearWallChecksWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    common::Language.EnglishFlag = 1;
    const CapacityInputs& in = CapacityRun.In;
    // A column at which two beams of one family end.
    std::vector<int> ends(static_cast<std::size_t>(in.ColumnCount) + 1, 0);
    for (std::int32_t j = 1; j <= in.BeamCount; ++j) {
        const B& b = CapacityRun.Beams[static_cast<std::size_t>(j)];
        if (Model.BeamTable[j].LineAxis <= 2000) continue;
        for (const std::int32_t c : {static_cast<std::int32_t>(b.Get(B::StartColumn)), static_cast<std::int32_t>(b.Get(B::EndColumn))})
            if (c >= 1 && c <= in.ColumnCount) ++ends[static_cast<std::size_t>(c)];
    }
    EXPECT_GE(*std::max_element(ends.begin(), ends.end()), 2);
    ReportLineList out;
    ReportCapacityRatios(out, 1);
    int table = 0, rowsSeen = 0, wallRows = 0;
    bool walls = false;
    for (const auto& [text, colour] : out.lines) {
        if (text.find("X Direction") != std::string::npos && !walls) table = 1;
        if (text.find("Y Direction") != std::string::npos && !walls) table = 2;
        if (text.find("SHEAR WALL CHECK") != std::string::npos) walls = true;
        const std::vector<std::string> f = Fields(text);
        if (!walls && table > 0 && f.size() == 7 && std::atoi(f[1].c_str()) >= 1) {
            SCOPED_TRACE(text);
            EXPECT_EQ(std::atoi(f[2].c_str()), 12);
            EXPECT_EQ(std::atoi(f[4].c_str()), 12);
            ++rowsSeen;
        }
        if (walls && f.size() == 9 && std::atoi(f[1].c_str()) >= 1) {
            SCOPED_TRACE(text);
            const int row = std::atoi(f[1].c_str());
            EXPECT_EQ(std::atoi(f[2].c_str()), row == 1 ? 6 : 1);
            EXPECT_NEAR(std::atof(f[4].c_str()), row == 1 ? 0.0235 : 0.0039, 1e-9);
            EXPECT_EQ(std::atoi(f[5].c_str()), row == 1 ? 4 : 1);
            EXPECT_NEAR(std::atof(f[7].c_str()), row == 1 ? 0.0123 : 0.0031, 1e-9);
            ++wallRows;
        }
    }
    EXPECT_EQ(rowsSeen, 6);
    EXPECT_EQ(wallRows, 3);
    // The inputs of the wall areas' hand working.
    double floor = 0;
    for (std::int32_t r = 1; r <= 3; ++r) floor += model::SeismicResults.StoreyArea[r];
    EXPECT_EQ(floor, 360);
    for (std::int32_t w = 1; w <= in.WallCount; ++w) {
        const V& rec = CapacityRun.Walls[static_cast<std::size_t>(w)];
        const std::int32_t e = rec.Get(V::PanelLink);
        const B& br = CapacityRun.Beams[static_cast<std::size_t>(e)];
        const model::BeamEntry& be = Model.BeamTable[e];
        const double L = std::hypot(common::AxisCrossX(be.LineAxis, be.EndAxis) - common::AxisCrossX(be.LineAxis, be.StartAxis),
                                    common::AxisCrossY(be.LineAxis, be.EndAxis) - common::AxisCrossY(be.LineAxis, be.StartAxis));
        EXPECT_NEAR(L, be.LineAxis > 2000 ? 5.0 : 4.0, 1e-6) << w;
        EXPECT_NEAR(br.Get(B::StartSupportInner) + br.Get(B::EndSupportInner), 0.3, 1e-6) << w;
        EXPECT_EQ(be.Width, 30) << w;
        EXPECT_GE(be.MaterialNumber, 1) << w;
    }
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test
