// The risky-building check of the viewer beside the printed one on the same
// demo (the printing program run headless on its retrofit chapters, where
// the risky-building rules tick the check and its balance tables): the
// column and panel axial stress tables, the member rows' forces, capacities,
// classes, moment demands and limits and the columns' drifts, and the
// balanced plastic shear's clear heights, analysis shears and column
// capacities at the joints are the same numbers, whichever program ran
// last; under the 2013 rules so is the storey table of the storey shear
// check (mean stresses, drift ratios, storey shears). The viewer's values are those of its risk check (the capacities
// under the check's axial forces), where the printed chapter takes its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/member_labels.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/displacements/joint_displacements.h"
#include "virmon/risk/column_plastic_shear.h"
#include "virmon/risk/risky_building_members.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

// The numbers of a cell ("  12.34  Å  Mu=  5.67 " gives 12.34 and 5.67).
std::vector<double> Numbers(const std::string& cell) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < cell.size()) {
        const char ch = cell[i];
        const bool start = (ch >= '0' && ch <= '9') || ((ch == '-' || ch == '.') && i + 1 < cell.size() &&
                                                         cell[i + 1] >= '0' && cell[i + 1] <= '9');
        if (!start) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < cell.size() && ((cell[j] >= '0' && cell[j] <= '9') || cell[j] == '.')) ++j;
        out.push_back(rt::Val(cell.substr(i, j - i)));
        i = j;
    }
    return out;
}

// One column's six printed lines, by sense +X, -X, +Y, -Y (index 0..3).
struct PrintedColumn {
    std::array<double, 4> Above{}, TopBeams{}, Mu{}, Own{}, BottomBeams{}, Ma{}, Below{}, Ve{}, Ve2{};
    double Lnx = 0, Lny = 0;
};

// The printed balanced-capacity table (the Turkish report): a column's block
// opens with "¡S101   ...¡" and has six lines of five cells.
std::map<std::string, PrintedColumn> PrintedTable(const std::vector<std::string>& lines) {
    std::map<std::string, PrintedColumn> out;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("DENGELENMIS PLASTIK KAPASITEYE GORE") == std::string::npos) ++i;
    for (; i + 5 < lines.size(); ++i) {
        const std::vector<std::string> first = RowCells(lines[i]);
        if (first.size() < 6) continue;
        const std::string name = rt::Trim(first[1]);
        if (name.size() < 2 || name[0] != 'S' || name[1] < '0' || name[1] > '9') continue;
        PrintedColumn p;
        std::vector<std::vector<std::string>> rows;
        for (int k = 0; k < 6; ++k) rows.push_back(RowCells(lines[i + static_cast<std::size_t>(k)]));
        bool whole = true;
        for (const auto& r : rows) whole = whole && r.size() >= 6;
        if (!whole) continue;
        p.Lnx = Numbers(rows[2][1]).empty() ? 0 : Numbers(rows[2][1]).back();
        p.Lny = Numbers(rows[3][1]).empty() ? 0 : Numbers(rows[3][1]).back();
        for (std::size_t d = 0; d < 4; ++d) {
            const auto one = [&](int row) {
                const std::vector<double> n = Numbers(rows[static_cast<std::size_t>(row)][d + 2]);
                return n.empty() ? 0.0 : n[0];
            };
            const auto two = [&](int row, double& a, double& b) {
                const std::vector<double> n = Numbers(rows[static_cast<std::size_t>(row)][d + 2]);
                a = n.size() >= 2 ? n[0] : 0;
                b = n.empty() ? 0 : n.back();
            };
            p.Above[d] = one(0);
            two(1, p.TopBeams[d], p.Mu[d]);
            p.Own[d] = one(2);
            two(3, p.BottomBeams[d], p.Ma[d]);
            p.Below[d] = one(4);
            two(5, p.Ve[d], p.Ve2[d]);
        }
        out[name.substr(1)] = p;
        i += 5;
    }
    return out;
}

class RiskyBuildingBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.riskyBuilding = s.riskCheck = s.infillWalls = true;
        s.seismicCode = demo::SeismicCodeByName(code);
        return s;
    }
    std::string code = "TBDY2018";  // the seismic code of the demo's options
    void TearDown() override {
        RiskyReport = RiskyReportState{};
        RiskyResults = RiskyResultState{};
        ColumnCapacities.RiskyBuildingRun = 0;
        StartupFixture::TearDown();
    }
    // The performance and retrofit chapters (tab 4) of the printing program.
    std::string PrintedRetrofit() { return PrintedText(program, settings, dir.File("RETROFIT.PRN"), 4); }
    // The lines of the viewer's risky-building report.
    static std::vector<std::string> ShownReportLines() {
        ReportLineList out;
        WriteRiskyBuildingReport(out, RiskyReportInputsOfProject(), nullptr);
        std::vector<std::string> lines;
        for (const auto& l : out.lines) lines.push_back(l.first);
        return lines;
    }
};

// What of a printed column is compared with the viewer's values: its clear
// heights and analysis shears; also the column capacities at its joints and
// the beam sums where the viewer finds no beams; or also the beam sums, end
// moments and capacity shears.
enum class Compared { Shears, Capacities, Whole };

// Each printed column beside the viewer's values.
void CompareBalancedShears(const std::map<std::string, PrintedColumn>& printed, Compared what) {
    ColumnCapacities.RiskyBuildingRun = 2;
    KeepBalancedCapacities(false);
    int compared = 0, shears = 0;
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        const std::string label = common::ElementName(Model.ColumnTable[k].Number, Model.ColumnDivisor);
        const auto found = printed.find(label);
        if (found == printed.end()) continue;
        SCOPED_TRACE(label);
        std::array<double, 5> ve{};
        double a = 0, b = 0;
        ReportColumnPlasticShear(k, ve, a, b, 0, nullptr);
        const ColumnPlasticShearValues& v = LastColumnPlasticShear();
        ASSERT_FALSE(v.Skipped);
        const PrintedColumn& p = found->second;
        EXPECT_NEAR(v.Lnx, p.Lnx, 0.0051);
        EXPECT_NEAR(v.Lny, p.Lny, 0.0051);
        for (std::size_t d = 0; d < 4; ++d) {
            SCOPED_TRACE("sense " + std::to_string(d + 1));
            EXPECT_NEAR(d < 2 ? v.Ve2x : v.Ve2y, p.Ve2[d], 0.0051);
            if (p.Ve2[d] > 0) ++shears;
            ++compared;
            if (what == Compared::Shears) continue;
            EXPECT_NEAR(v.Top.Own[d], p.Own[d], 0.0051);
            EXPECT_NEAR(v.Top.Above[d], p.Above[d], 0.0051);
            EXPECT_NEAR(v.Below[d], p.Below[d], 0.0051);
            const bool shown = (d < 2 ? v.Hsx : v.Hsy) <= 0;  // the print blanks a short column's beam sums
            if (shown && v.Top.BeamCount == 0) {
                EXPECT_EQ(p.TopBeams[d], 0) << "no beam at the top joint";
            }
            if (what == Compared::Capacities) continue;
            if (shown) {
                EXPECT_NEAR(v.Top.Beams[d], p.TopBeams[d], 0.0051);
                EXPECT_NEAR(v.Bottom.Beams[d], p.BottomBeams[d], 0.0051);
            }
            EXPECT_NEAR(v.Mu[d], p.Mu[d], 0.0051);
            EXPECT_NEAR(v.Ma[d], p.Ma[d], 0.0051);
            EXPECT_NEAR(v.Ve[d], p.Ve[d], 0.0051);
        }
    }
    EXPECT_GE(compared, 16);
    EXPECT_GT(shears, 0) << "the demo's columns carry shears";
}

// The clear heights and the analysis shear at Ra = 2 of every printed column.
TEST_F(RiskyBuildingBesidePrint, TheClearHeightsAndAnalysisShearsAreTheSame) {
    const auto printed = PrintedTable(TextLines(PrintedRetrofit()));
    ASSERT_GE(printed.size(), 4u) << "the printed balance table lists the demo's columns";
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    CompareBalancedShears(printed, Compared::Shears);
}

// The plastic capacities of the columns at both joints of every printed
// column: both programs take the class strengths and the bars found in the
// columns, and leave the beams of the wall panels out of a joint (the
// demo's corner column S101 stands between two wall lines: no beam at its
// top joint in either). Before, the print took the design strengths and
// the design bars (S101 +X: 3.89 printed, 2.96 shown; the column above
// 19.67 against 13.42) and summed the panels' beams (4.01 and -4.40).
TEST_F(RiskyBuildingBesidePrint, TheColumnCapacitiesAtTheJointsAreTheSame) {
    const auto printed = PrintedTable(TextLines(PrintedRetrofit()));
    ASSERT_GE(printed.size(), 4u);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList out;
    WriteRiskyBuildingReport(out, RiskyReportInputsOfProject(), nullptr);
    CompareBalancedShears(printed, Compared::Capacities);
}

// The beam sums, end moments and capacity shears: at a joint both programs
// give a beam's top face the bars running through, the bent bars and the top
// bars of that end, its bottom face the straight bars and the bottom bars of
// that end, the top resisting the negative sense at the beam's start, and a
// beam set along an axis adds nothing across it. Before, the viewer put the
// bent bars below with the senses the other way (S102's top joint in Y: 3.44
// and -5.66 printed, 4.56 and -4.56 shown), and a Y beam's residue at 1.57
// took the place of the column's own X capacity (S102 Mu +X: 4.06 printed,
// 0.002 shown).
TEST_F(RiskyBuildingBesidePrint, TheBeamSumsAndCapacityShearsAreTheSame) {
    const auto printed = PrintedTable(TextLines(PrintedRetrofit()));
    ASSERT_GE(printed.size(), 4u);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList out;
    WriteRiskyBuildingReport(out, RiskyReportInputsOfProject(), nullptr);
    CompareBalancedShears(printed, Compared::Whole);
}

// The shear-wall shares of the 2019 rules: both programs run the storey
// forces under the 2013 code and take the walls' shares of the base moment
// that it hands back (the demo's walls that rise to the roof carry the
// analysis' mark of reaching the wall height limit), capped at 1. Before,
// the viewer took the pass's shares of the base shear (0.995 and 0.989
// against the printed 1.000 and 1.000).
TEST_F(RiskyBuildingBesidePrint, TheWallSharesOfThe2019RulesAreThePrintedOnes) {
    const std::string text = PrintedRetrofit();
    const std::size_t x = text.find("\xE0sX="), y = text.find("\xE0sY=");
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    const double printedX = rt::Val(text.substr(x + 4, 5)), printedY = rt::Val(text.substr(y + 4, 5));
    EXPECT_GT(printedX, 0.4) << "the marked walls carry the base moment";
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList out;
    WriteRiskyBuildingReport(out, RiskyReportInputsOfProject(), nullptr);
    EXPECT_NEAR(RiskyReport.WallParticipationX, printedX, 0.0005);
    EXPECT_NEAR(RiskyReport.WallParticipationY, printedY, 0.0005);
}

// The rows of the column and panel axial stress tables in the lines, by the
// member's letter and name: Ng, Nq, Ng + n Nq, Ac, fck and the stress.
std::map<std::string, std::vector<double>> AxialStressRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<double>> out;
    bool inTable = false;
    for (const std::string& line : lines) {
        if (line.find("KOLON ve PERDE EKSENEL") != std::string::npos) inTable = true;
        if (!inTable) continue;
        const std::vector<std::string> c = RowCells(line);
        if (c.size() != 9) continue;
        const std::string name = rt::Trim(c[1]);
        if (name.size() < 2 || (name[0] != 'S' && name[0] != 'P') || name[1] < '0' || name[1] > '9') continue;
        std::vector<double> v;
        for (std::size_t k = 2; k <= 7; ++k) v.push_back(rt::Val(c[k]));
        out[name] = v;
    }
    return out;
}

// The axial stress of every column and wall panel that the storey passes
// list: the viewer's table of each storey beside the printed one, cell by
// cell (the members' loads, their section areas, strengths and stresses).
TEST_F(RiskyBuildingBesidePrint, TheAxialStressTablesListTheSameMembers) {
    const auto printed = AxialStressRows(TextLines(PrintedRetrofit()));
    ASSERT_GE(printed.size(), 4u);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    IndexRiskMembers();
    const RiskyReportInputs in = RiskyReportInputsOfProject();
    ReportLineList out;
    for (std::int32_t t = 1; t <= Model.StoreyCount; ++t) WriteAxialStressTable(out, in, t);
    std::vector<std::string> lines;
    for (const auto& l : out.lines) lines.push_back(l.first);
    const auto shown = AxialStressRows(lines);
    ASSERT_EQ(shown.size(), printed.size());
    int panels = 0;
    for (const auto& [name, values] : shown) {
        SCOPED_TRACE(name);
        const auto found = printed.find(name);
        ASSERT_NE(found, printed.end());
        ASSERT_EQ(values.size(), found->second.size());
        for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(values[k], found->second[k], 0.0051) << "cell " << k + 2;
        if (name[0] == 'P') ++panels;
    }
    EXPECT_GT(panels, 0) << "the demo's wall panels are listed";
}

// The direction rows of the member risk tables, by the member's letter and
// name and the direction ("S101 -X"): the row's cells after its left cell
// and direction (N, Ve/Vr, class, N/(Ac fc), V/(Ac fct), m, drift).
std::map<std::string, std::vector<std::string>> MemberRiskRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::string>> out;
    std::string member;
    for (const std::string& line : lines) {
        const std::vector<std::string> c = RowCells(line);
        if (c.size() < 11) continue;
        const std::string dir = rt::Trim(c[2]);
        if (dir != "-X" && dir != "+X" && dir != "-Y" && dir != "+Y") continue;
        const std::string left = rt::Trim(c[1]);
        if (left.size() >= 2 && (left[0] == 'S' || left[0] == 'P') && left[1] >= '0' && left[1] <= '9') member = left;
        if (member.empty()) continue;
        out[member + " " + dir] = std::vector<std::string>(c.begin() + 3, c.begin() + 10);
    }
    return out;
}

// The Vr of a shear cell "Ve/Vr=ratio".
std::string CapacityOf(const std::string& cell) {
    const std::size_t slash = cell.find('/'), equals = cell.find('=');
    return slash == std::string::npos || equals == std::string::npos ? cell : cell.substr(slash + 1, equals - slash - 1);
}

// The printed check reads a wall-like column's wall height from ".HCR" only
// under the critical-height switch, the viewer's check whatever the switch
// is (each program by its own rule): the rows are compared with the switch
// on, where both read the record.
class MemberRiskRowsBesidePrint : public RiskyBuildingBesidePrint {
protected:
    void SetUp() override {
        RiskyBuildingBesidePrint::SetUp();
        if (HasFatalFailure()) return;
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnUseCriticalHeight", "1");
        model::LoadNamedSettingsFromStore();
        printed = MemberRiskRows(TextLines(PrintedRetrofit()));
        ASSERT_GE(printed.size(), 16u);
        ASSERT_EQ(Start(), StartOutcome::Started);
        shown = MemberRiskRows(ShownReportLines());
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        RiskyBuildingBesidePrint::TearDown();
    }
    gui::DialogResponder responder;
    std::map<std::string, std::vector<std::string>> printed, shown;
};

// Every column and wall panel of every storey pass, row by row: the axial
// force, the shear capacity Vr, the class and the axial stress ratio are the
// same texts in the viewer's report and in the printed check, and so is a
// column's relative drift.
TEST_F(MemberRiskRowsBesidePrint, TheForcesCapacitiesClassesAndColumnDriftsAreTheSame) {
    ASSERT_EQ(shown.size(), printed.size());
    int walls = 0;
    for (const auto& [key, cells] : shown) {
        SCOPED_TRACE(key);
        const auto found = printed.find(key);
        ASSERT_NE(found, printed.end());
        const std::vector<std::string>& p = found->second;
        ASSERT_EQ(cells.size(), p.size());
        EXPECT_EQ(cells[0], p[0]) << "N";
        EXPECT_EQ(CapacityOf(cells[1]), CapacityOf(p[1])) << "Vr";
        EXPECT_EQ(cells[2], p[2]) << "class";
        EXPECT_EQ(cells[3], p[3]) << "N/(Ac fc)";
        if (key[0] == 'S') {
            EXPECT_EQ(cells[6], p[6]) << "drift";
        }
        if (key[0] == 'P') ++walls;
    }
    EXPECT_GT(walls, 0) << "the demo's wall panels are checked";
}

// A project with a column bar shortfall (12 %, header value 6.6): both
// programs set it aside while their risk check's capacity pass runs, so
// every member row's capacities, class, moment ratio and drift are those of
// the same project without it (the shear demand Ve of the balanced plastic
// capacities, and so V/(Ac fct), is worked out after the ratios are back:
// S104 +X 1.95 t with the shortfall against 2.03 t, in both programs). The printer
// prints the project once as it is and once rewritten with 0; the viewer
// shows its report with the project's 12 and again with 0.
class ColumnShortfallBesidePrint : public RiskyBuildingBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RiskyBuildingBesidePrint::Spec();
        s.headerValues = shortfall;
        return s;
    }
    using Rows = std::map<std::string, std::vector<std::string>>;
    static void ExpectSameRows(const Rows& without, const Rows& with, const char* program) {
        ASSERT_EQ(without.size(), with.size()) << program;
        for (const auto& [key, cells] : with) {
            const auto found = without.find(key);
            ASSERT_NE(found, without.end()) << program << " " << key;
            std::vector<std::string> a = found->second, b = cells;
            a[1] = CapacityOf(a[1]), b[1] = CapacityOf(b[1]);
            a[4] = b[4] = "";
            EXPECT_EQ(a, b) << program << " " << key;
        }
    }
    // The demo written again with the building of the moment, its web ratio
    // taken as the fixture takes it.
    void Rewrite() {
        const demo::DemoResult r = demo::WriteDemoProject(data, Spec(), "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});
    }
    std::string shortfall = "6.6=12";
};

TEST_F(ColumnShortfallBesidePrint, TheRiskRowsDoNotTakeTheShortfall) {
    const std::map<std::string, std::vector<std::string>> printed = MemberRiskRows(TextLines(PrintedRetrofit()));
    ASSERT_GE(printed.size(), 16u);
    shortfall = "";
    Rewrite();
    ExpectSameRows(MemberRiskRows(TextLines(PrintedRetrofit())), printed, "printed");
    shortfall = "6.6=12";
    Rewrite();
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_FLOAT_EQ(Model.Setting6_6, 12);
    const std::map<std::string, std::vector<std::string>> shown = MemberRiskRows(ShownReportLines());
    ASSERT_EQ(shown.size(), printed.size());
    Model.Setting6_6 = 0;
    ExpectSameRows(MemberRiskRows(ShownReportLines()), shown, "shown");
    // The shear demands of the balanced plastic capacities, which both
    // programs work out with the project's ratios back, are the same too.
    for (const auto& [key, cells] : shown) EXPECT_EQ(cells[1], printed.at(key)[1]) << key;
}

// The cell "Md/Mr=m  < limit" of a row: Md and the limit, without the
// capacity Mr and the ratio m.
std::pair<std::string, std::string> DemandAndLimit(const std::string& cell) {
    const std::size_t slash = cell.find('/'), mark = cell.find_first_of("<>");
    if (slash == std::string::npos || mark == std::string::npos) return {cell, ""};
    return {rt::Trim(cell.substr(0, slash)), rt::Trim(cell.substr(mark))};
}

// A column's capacity Mr is read off its interaction curve of ".CAP" at the
// row's axial force, and each program reads the curve that its own capacity
// pass has just written with its own curve routine (ten points of curves of
// other steps: S101 +X 1.73 printed, 1.51 shown): the rest of the moment
// cell, the demand Md and the limit, is the same.
TEST_F(MemberRiskRowsBesidePrint, TheColumnsMomentDemandsAndLimitsAreTheSame) {
    int columns = 0;
    for (const auto& [key, cells] : shown) {
        if (key[0] != 'S') continue;
        SCOPED_TRACE(key);
        const auto found = printed.find(key);
        ASSERT_NE(found, printed.end());
        EXPECT_EQ(DemandAndLimit(cells[5]), DemandAndLimit(found->second[5]));
        ++columns;
    }
    EXPECT_GE(columns, 16);
}

// The printed check reads the capacity curves that its own chapter has just
// written, so its rows are the same whichever program wrote ".CAP" last; and
// so are the viewer's.
TEST_F(MemberRiskRowsBesidePrint, TheRowsDoNotHangOnWhichProgramWroteTheCurvesLast) {
    EXPECT_EQ(MemberRiskRows(TextLines(PrintedRetrofit())), printed) << "printed after the viewer's check";
    EXPECT_EQ(MemberRiskRows(ShownReportLines()), shown) << "shown after the printed check";
}

// The parts of a moment cell "Md/Mr=m> limit mark": Md, Mr, m and the rest.
struct MomentCell {
    std::string Md, Mr, Rest;
    double M = 0;
};

MomentCell MomentCellOf(const std::string& cell) {
    MomentCell c;
    const std::size_t slash = cell.find('/'), equals = cell.find('='), mark = cell.find_first_of("<>");
    if (slash == std::string::npos || equals == std::string::npos || mark == std::string::npos || equals > mark) {
        c.Rest = cell;
        return c;
    }
    c.Md = rt::Trim(cell.substr(0, slash));
    c.Mr = cell.substr(slash + 1, equals - slash - 1);
    c.M = rt::Val(cell.substr(equals + 1, mark - equals - 1));
    c.Rest = cell.substr(mark);
    return c;
}

// Whole rows, each cell the same text, but for the rules each program has
// of its own: a column's Mr and m (above); a wall's drift, which the printed
// check scales by R and the viewer by Ce; and a wall's m in its last digit
// where its moment capacity across the wall is small: the viewer clips the
// compression zone of the section in single precision, the printer in
// double, so the thin zone's area (P102 across: 66.7132 against 66.7134
// cm2) and so Mr differ in the sixth digit (m 6562.44 shown, 6562.42
// printed). Under the 2019 rules both programs take the shear-wall shares
// from the walls the analysis marks as reaching the wall height limit, so
// the wall-like column S201 comes under the wall share rule in both.
TEST_F(MemberRiskRowsBesidePrint, WholeRowsAreTheSame) {
    ASSERT_EQ(shown.size(), printed.size());
    int walls = 0, shareRule = 0;
    for (const auto& [key, cells] : shown) {
        SCOPED_TRACE(key);
        const auto found = printed.find(key);
        ASSERT_NE(found, printed.end());
        std::vector<std::string> a = cells, b = found->second;
        if (a[5].find("\xE0s >") != std::string::npos) ++shareRule;
        if (key[0] == 'S') a[5] = DemandAndLimit(a[5]).first, b[5] = DemandAndLimit(b[5]).first;
        if (key[0] == 'P') {
            const MomentCell x = MomentCellOf(a[5]), y = MomentCellOf(b[5]);
            EXPECT_EQ(x.Md, y.Md) << "Md";
            EXPECT_EQ(x.Mr, y.Mr) << "Mr";
            EXPECT_EQ(x.Rest, y.Rest) << "limit and mark";
            EXPECT_NEAR(x.M, y.M, 5e-6 * std::max(1.0, y.M) + 0.0051) << "m";
            a[5] = b[5] = "";
            a[6] = b[6] = "";
            ++walls;
        }
        EXPECT_EQ(a, b);
    }
    EXPECT_GT(walls, 0);
    EXPECT_GT(shareRule, 0) << "a wall-like column under the wall share rule";
}

using VM = model::VerticalMemberRecord;

// The rows of the storey table by storey: the cells after the storey's
// number (the mean stress with its share and limit, the drift ratios of X
// and Y, the storey shears of X and Y, then the infill-wall and plan areas).
std::map<int, std::vector<std::string>> StoreyRows(const std::vector<std::string>& lines) {
    std::map<int, std::vector<std::string>> out;
    std::size_t i = 0;
    while (i < lines.size() && !(lines[i].find("KESME KUVVET") != std::string::npos && lines[i].find("SINIR KONTROLU") != std::string::npos))
        ++i;
    for (++i; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        const std::string storey = c.size() == 11 ? rt::Trim(c[1]) : "";
        if (storey.empty() || storey[0] < '0' || storey[0] > '9') {
            if (out.empty()) continue;
            break;
        }
        out[static_cast<int>(rt::Val(storey))] = std::vector<std::string>(c.begin() + 2, c.end() - 1);
    }
    return out;
}

// A number printed as infinite or undefined ("inf", "-nan"), a word of
// its own in the line.
bool UndefinedNumber(const std::string& line) {
    const auto letter = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) >= 0x80; };
    std::string lower = line;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* w : {"inf", "nan"})
        for (std::size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + 1))
            if ((at == 0 || !letter(lower[at - 1])) && (at + 3 >= lower.size() || !letter(lower[at + 3]))) return true;
    return false;
}

// The cells that the storey values give: stress, drifts and shears.
constexpr std::size_t StoreyValueCells = 5;

// The same demo under the 2013 rules, where both programs print the storey
// table of the storey shear check.
class RiskyStoreyTableBesidePrint : public RiskyBuildingBesidePrint {
protected:
    RiskyStoreyTableBesidePrint() { code = "TDY2007"; }
    // The demo's corner column S301.
    static constexpr std::int32_t Corner = 25;
};

// Storey 3 of the demo by hand (n = 0.3; Rx = Ry = 8; CeX = 6, CeY = 8):
// - twelve columns 30 x 30 (Ac = 900 cm², fc 160), N = G + 0.3 Q:
//   S301, S304, S309, S312: 4.48125 + 0.3 = 4.78125 t;
//   S302, S303, S310, S311: 7.7625 + 0.6 = 8.3625 t;
//   S305, S308: 7.63125 + 0.6 = 8.23125 t; S306, S307: 13.5375 + 1.2 = 14.7375 t;
//   ΣN = 19.125 + 33.45 + 16.4625 + 29.475 = 98.5125 t, Σσ = 98512.5/900 = 109.458333;
// - two panels of fc 160: P301 9.375 t on 30·(5 + 0.15 + 0.15)·100 = 15900 cm²
//   (0.589623), P310 7.5 t on 30·(4 + 0.15 + 0.15)·100 = 12900 cm² (0.581395);
// - count 14, Σσ = 110.629352, Σfc = 14·160 = 2240; mean 7.902097, 7.902097/160 = 0.049;
// - drift: every column moves alike (no turn); X cases 9 and 10, top row 3 at
//   0.00003029 m, bottom row 2 at 0.00001928 m: 0.00001101·8/3 = 0.00002936;
//   Y cases 11 and 12, 0.00006153 and 0.00004015: 0.00002138·8/3 = 0.00005701;
// - storey forces X = Y: rows 1..3 at 0, 9.615625 and 19.23125 t; storey 3
//   19.23125 (6·19.23125 = 115.3875, 8·19.23125 = 153.850), storeys 2 and 1
//   28.846875 (173.081 and 230.775).
TEST_F(RiskyStoreyTableBesidePrint, BothProgramsGiveTheSameStoreyRows) {
    const auto printed = StoreyRows(TextLines(PrintedRetrofit()));
    ASSERT_EQ(printed.size(), 3u) << "the printed chapter lists the demo's three storeys";
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const auto shown = StoreyRows(ShownReportLines());
    ASSERT_EQ(shown.size(), printed.size());
    for (const auto& [s, cells] : shown) {
        SCOPED_TRACE("storey " + std::to_string(s));
        const auto found = printed.find(s);
        ASSERT_NE(found, printed.end());
        ASSERT_EQ(cells.size(), found->second.size());
        for (std::size_t k = 0; k < StoreyValueCells; ++k) EXPECT_EQ(cells[k], found->second[k]) << "cell " << k;
    }

    // The hand values' inputs as the demo holds them.
    const RiskyReportInputs in = RiskyReportInputsOfProject();
    ASSERT_FLOAT_EQ(in.LiveLoadFactor, 0.3f);
    ASSERT_EQ(std::make_pair(in.Rx, in.Ry), std::make_pair(8.0f, 8.0f));
    ASSERT_EQ(std::make_pair(RiskyResults.CeX, RiskyResults.CeY), std::make_pair(6.0f, 8.0f));
    ASSERT_EQ(Model.ColumnTable[Corner].Number, 301);
    VM rec;
    rt::Get(model::ColumnFileNo, Corner, rec);
    ASSERT_FLOAT_EQ(rec.Get(VM::AxialForce, 1), 4.48125f);
    ASSERT_FLOAT_EQ(rec.Get(VM::AxialForce, 2), 1);
    ASSERT_EQ(rec.Get(VM::DiaphragmRow), 3);
    ASSERT_EQ(rec.Get(VM::SecondDiaphragmRow), 2);
    EXPECT_NEAR(JointDisplacementX(0, 0, 3, 9) - JointDisplacementX(0, 0, 2, 9), 0.00001101, 5e-9);
    EXPECT_NEAR(JointDisplacementY(0, 0, 3, 11) - JointDisplacementY(0, 0, 2, 11), 0.00002138, 5e-9);
    EXPECT_NEAR(model::SeismicResults.DesignForceX[3], 19.23125, 1e-5);
    EXPECT_NEAR(model::SeismicResults.DesignForceX[2], 9.615625, 1e-5);
    EXPECT_EQ(model::SeismicResults.DesignForceX[1], 0);

    ComputeRiskStoreyValues(in);
    const std::array<double, 5>& t = RiskyReport.StoreyStressTable[3];
    EXPECT_EQ(t[0], 14);
    EXPECT_NEAR(t[1], 110.629352, 1e-5);
    EXPECT_NEAR(t[2], 2240, 1e-9);
    EXPECT_NEAR(t[3], 19.23125, 1e-5);
    EXPECT_NEAR(t[4], 19.23125, 1e-5);
    EXPECT_NEAR(RiskyReport.StoreyStressTable[2][3], 28.846875, 1e-5);
    EXPECT_NEAR(RiskyReport.StoreyStressTable[1][3], 28.846875, 1e-5);
    EXPECT_NEAR(RiskyReport.StoreyDriftRatio[3][0], 0.00002936, 2e-8);
    EXPECT_NEAR(RiskyReport.StoreyDriftRatio[3][1], 0.00005701, 2e-8);
    const std::vector<std::string>& top = printed.at(3);
    EXPECT_EQ(top[0], " 7.902 = 0.049\xD7" "fcm >> V/Vk=0.350");
    EXPECT_EQ(top[1], " 0.00003 ");
    EXPECT_EQ(top[2], " 0.00006 ");
    EXPECT_EQ(top[3], "  115.388");
    EXPECT_EQ(top[4], "  153.850");
    EXPECT_EQ(printed.at(1)[3], "  173.081");
    EXPECT_EQ(printed.at(1)[4], "  230.775");
}

// The rows of the critical storey's wall effect table by their wall: the
// cells after the wall's name (axes, H, B, kind, L, Rd/B, Ab/Aw, Aknx, Akny).
std::map<std::string, std::vector<std::string>> WallRows(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<std::string>> out;
    std::size_t i = 0;
    while (i < lines.size() && !(lines[i].find("DUVAR ETK") != std::string::npos && lines[i].find("KONTROLU") != std::string::npos))
        ++i;
    for (++i; i < lines.size(); ++i) {
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() != 14) {
            if (out.empty()) continue;
            break;
        }
        const std::string wall = rt::Trim(c[1]);
        if (wall.empty() || wall == "Duvar" || wall == "no") continue;
        out[wall] = std::vector<std::string>(c.begin() + 2, c.end() - 1);
    }
    return out;
}

// The walls on beams take a beam's support lengths off where its end column
// has a column above it, in both programs. On the demo every beam of
// storeys 1 and 2 ends at 30 x 30 columns that go on upwards, with support
// lengths of 0.15 m at both ends:
// - on the critical storey's 10 cm partitions (kept out by Rd/B): K104 over
//   a 5 m bay, L = 5.00 − 0.15 − 0.15 = 4.70 m, Rd = √(470² + 250²) =
//   532.35 cm, Rd/B = 53.2, Aw = 4.70·2.50 = 11.75 m²; K112 over a 4 m bay,
//   L = 4.00 − 0.30 = 3.70 m, Rd = √(370² + 250²) = 446.54 cm, Rd/B = 44.7,
//   Aw = 3.70·2.50 = 9.25 m²;
// - storey 3's 20 cm outer walls: of the six X bays on A and C, P301 is a
//   panel and K202 has the 1.50 x 2.10 m window (Ab/Aw = 3.15/11.75 = 0.27),
//   so four count, ΣAknX = 4·4.70·0.20 = 3.760 m²; of the four Y bays on 1
//   and 4, P310 is a panel, ΣAknY = 3·3.70·0.20 = 2.220 m² (Rd/B = 532.35/20
//   = 26.6 and 446.54/20 = 22.3, both framed).
TEST_F(RiskyStoreyTableBesidePrint, BothProgramsTakeTheSameWallLengths) {
    const std::vector<std::string> printedLines = TextLines(PrintedRetrofit());
    const auto printedWalls = WallRows(printedLines);
    const auto printedStoreys = StoreyRows(printedLines);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::vector<std::string> shownLines = ShownReportLines();
    const auto shownWalls = WallRows(shownLines);
    const auto shownStoreys = StoreyRows(shownLines);

    ASSERT_FALSE(shownWalls.empty());
    ASSERT_EQ(shownWalls.size(), printedWalls.size());
    for (const auto& [wall, cells] : shownWalls) {
        SCOPED_TRACE(wall);
        const auto found = printedWalls.find(wall);
        ASSERT_NE(found, printedWalls.end());
        EXPECT_EQ(cells, found->second);
    }
    for (const auto* rows : {&shownWalls, &printedWalls}) {
        const std::vector<std::string>& k104 = rows->at("K104 \xFCst");
        EXPECT_EQ(k104[6], " 4.70");
        EXPECT_EQ(k104[7], "5.32/B=53.2 \xF1");
        EXPECT_EQ(k104[8], "0.0/11.75=0.0  \xF2");
        const std::vector<std::string>& k112 = rows->at("K112 \xFCst");
        EXPECT_EQ(k112[6], " 3.70");
        EXPECT_EQ(k112[7], "4.47/B=44.7 \xF1");
        EXPECT_EQ(k112[8], "0.0/9.25=0.0   \xF2");
    }

    ASSERT_EQ(shownStoreys.size(), printedStoreys.size());
    for (const auto& [s, cells] : shownStoreys) {
        SCOPED_TRACE("storey " + std::to_string(s));
        const auto found = printedStoreys.find(s);
        ASSERT_NE(found, printedStoreys.end());
        ASSERT_GE(cells.size(), StoreyValueCells + 2);
        for (std::size_t k = StoreyValueCells; k < StoreyValueCells + 2; ++k) EXPECT_EQ(cells[k], found->second[k]) << "cell " << k;
    }
    EXPECT_EQ(printedStoreys.at(3)[StoreyValueCells], "   3.760 ");
    EXPECT_EQ(printedStoreys.at(3)[StoreyValueCells + 1], "   2.220 ");
    EXPECT_NEAR(RiskyReport.StoreyAreaTable[3][1], 3.76, 1e-5);
    EXPECT_NEAR(RiskyReport.StoreyAreaTable[3][2], 2.22, 1e-5);

    // The inputs of the hand values as the demo holds them: the beam under
    // K104 spans 5 m with 0.15 m supports, its end columns go on upwards.
    std::int32_t k104 = 0;
    for (std::int32_t k = 1; k <= Model.BeamTotal && k104 == 0; ++k)
        if (Model.BeamTable[k].Number == 104) k104 = k;
    ASSERT_GT(k104, 0);
    model::BeamRecord rec;
    rt::Get(model::BeamFileNo, k104, rec);
    EXPECT_FLOAT_EQ(rec.Get(model::BeamRecord::StartSupportInner), 0.15f);
    EXPECT_FLOAT_EQ(rec.Get(model::BeamRecord::EndSupportInner), 0.15f);
    for (const auto end : {model::BeamRecord::StartColumn, model::BeamRecord::EndColumn}) {
        VM column;
        rt::Get(model::ColumnFileNo, rec.Get(end), column);
        EXPECT_GT(column.Get(VM::MemberAbove), 0);
    }
}

// With the demo's sill wall: K203's outer wall is 90 cm high, short of its
// beam. The printed check judges the beam's one span with the gap above
// the wall as its opening (1.60 m × 4.70 m = 7.52 m² against Aw = 4.23 m²:
// 1.78 > 0.05), the viewer leaves a run that ends short of its beam out;
// either way the wall adds nothing, and storey 3's ΣAkn X is 3 × 4.70 ×
// 0.20 = 2.820 m² in both programs, ΣAkn Y 2.220 as before.
class SillWallBesidePrint : public RiskyStoreyTableBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RiskyStoreyTableBesidePrint::Spec();
        s.sillWall = true;
        return s;
    }
};

TEST_F(SillWallBesidePrint, BothProgramsLeaveTheSillWallOutOfTheStoreySums) {
    const auto printedStoreys = StoreyRows(TextLines(PrintedRetrofit()));
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const auto shownStoreys = StoreyRows(ShownReportLines());
    ASSERT_EQ(shownStoreys.size(), printedStoreys.size());
    for (const auto& [s, cells] : shownStoreys) {
        SCOPED_TRACE("storey " + std::to_string(s));
        const auto found = printedStoreys.find(s);
        ASSERT_NE(found, printedStoreys.end());
        ASSERT_GE(cells.size(), StoreyValueCells + 2);
        for (std::size_t k = StoreyValueCells; k < StoreyValueCells + 2; ++k) EXPECT_EQ(cells[k], found->second[k]) << "cell " << k;
    }
    EXPECT_EQ(printedStoreys.at(3)[StoreyValueCells], "   2.820 ");
    EXPECT_EQ(printedStoreys.at(3)[StoreyValueCells + 1], "   2.220 ");
}

// A column without section area (S301 made 0 cm wide in memory): it still
// counts, with its strength, and has no stress to add. Storey 3 by hand: count
// 14, Σσ = 110.629352 − 4.78125·1000/900 (5.3125) = 105.316852, Σfc = 2240;
// mean 105.316852/14 = 7.522632, share 7.522632/160 = 0.047. No value of the
// report is infinite or undefined.
TEST_F(RiskyStoreyTableBesidePrint, AColumnWithoutSectionCountsWithoutStress) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.ColumnTable[Corner].Number, 301);
    Model.ColumnTable[Corner].SizeX = 0;
    const std::vector<std::string> lines = ShownReportLines();
    const auto shown = StoreyRows(lines);
    ASSERT_EQ(shown.count(3), 1u);
    EXPECT_EQ(shown.at(3)[0], " 7.523 = 0.047\xD7" "fcm >> V/Vk=0.350");
    for (const std::string& l : lines) EXPECT_FALSE(UndefinedNumber(l)) << l;
    ComputeRiskStoreyValues(RiskyReportInputsOfProject());
    const std::array<double, 5>& t = RiskyReport.StoreyStressTable[3];
    EXPECT_EQ(t[0], 14);
    EXPECT_NEAR(t[1], 105.316852, 1e-5);
    EXPECT_NEAR(t[2], 2240, 1e-9);
}

}  // namespace
}  // namespace virmon::test

