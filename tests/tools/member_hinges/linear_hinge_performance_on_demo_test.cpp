// The linear plastic-hinge performance report on the demo's existing
// building under TBDY2018: the report's text in both languages against
// golden files, the damage marks and the stored level it leaves, the same
// list and counts at a second run, the ".DIS" file closed after the run and
// never created when missing, a silent run that leaves the report list
// alone, and the masonry hand-over.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/design/member_section_state.h"
#include "virmon/performance/performance_inputs.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/member_hinges/hinge_table_rows.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/hinge_performance_columns.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "virmon/performance/linear_hinge_report.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/performance/performance_services.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + name; }

class LinearHingePerformanceOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.seismicCode = 6;
        // The basement's floors carry their seismic loads: storey 1 has a
        // design force in X and Y, which the report window's performance
        // button needs.
        s.basementForces = true;
        return s;
    }
    static std::int32_t StoredWord() {
        VerticalRebarRecord r;
        rt::Get(VerticalRebarFileNo, 1, r);
        return r.Get(VerticalRebarRecord::BuildingValue);
    }
    static std::int16_t BeamMark(std::int32_t b) {
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        return r.Get(BeamRecord::MemberPerformance);
    }
    static std::int16_t ColumnMark(std::int32_t c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        return r.Get(VerticalMemberRecord::MemberPerformance);
    }
};

// The earthquake displacements grown past limited damage: hinges in the
// damage zones, damaged beam shares and a decision beyond limited damage.
class LinearHingePerformanceDamaged : public LinearHingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearHingePerformanceOnDemo::Spec();
        s.linearHingeDamage = true;
        return s;
    }
};

// The members the linear hinge tables treat apart: a polygon column, the
// S420 (steel class 7) beam and column, an end column with hinge-length
// flag 8 and a storey-2 column under 1.2 times its squash stress.
class LinearHingePerformanceBranches : public LinearHingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearHingePerformanceOnDemo::Spec();
        s.linearHingeDamage = s.polygonColumns = s.panelEndColumns = s.linearHingeBranches = true;
        return s;
    }
    // The brittle members of this building are no other test's.
    void TearDown() override {
        BrittleMembers = BrittleMemberState{};
        LinearHingePerformanceOnDemo::TearDown();
    }
};

TEST_F(LinearHingePerformanceBranches, ReportTextInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        RunLinearPlasticReport(out, 1);
        testing_support::ExpectGoldenFile(
            Golden(english ? "hinge_performance_linear_branches_en.txt" : "hinge_performance_linear_branches_tr.txt"),
            out.Text());
    }
    // The members of steel class 7 take no rows and keep no damage mark; the
    // others take theirs.
    ReportLineList out;
    RunLinearPlasticReport(out, 1);
    const auto steelSet = [](int set) { return set >= 1 && set <= 10 && Model.MaterialTable[set].SteelClass == 7.0f; };
    int steelBeams = 0, steelColumns = 0, listedColumns = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        if (!steelSet(Model.BeamTable[b].MaterialNumber)) continue;
        ++steelBeams;
        const std::string name = "\xA1" + common::ElementLetter("K") + std::to_string(Model.BeamTable[b].Number);
        EXPECT_FALSE(HingeRowsOf(out, name, 16)) << name;
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        EXPECT_EQ(r.Get(BeamRecord::MemberPerformance), 0);
    }
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const std::string name = "\xA1" + common::ElementLetter("S") + std::to_string(Model.ColumnTable[c].Number);
        if (!steelSet(Model.ColumnTable[c].MaterialNumber)) {
            listedColumns += HingeRowsOf(out, name, 15);
            continue;
        }
        ++steelColumns;
        EXPECT_FALSE(HingeRowsOf(out, name, 15)) << name;
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        EXPECT_EQ(r.Get(VerticalMemberRecord::MemberPerformance), 0);
        EXPECT_EQ(Model.ColumnTable[c].PerformanceMark, 0);
    }
    EXPECT_EQ(steelBeams, 1);
    EXPECT_EQ(steelColumns, 1);
    EXPECT_GT(listedColumns, 10);
    // The storey-2 column under a dead load of 1.2 x 160 x 30 x 30 / 1000 =
    // 172.8 t stands past its strength: (172.8 + the live and earthquake
    // shares) x 100 / 900 = 19.3 marks its group.
    common::Language.EnglishFlag = 1;
    ReportLineList en;
    RunLinearPlasticReport(en, 1);
    EXPECT_NE(en.Text().find(" fc=19.3>fck"), std::string::npos);
    EXPECT_NE(en.Text().find("Polygon sectio"), std::string::npos);
}

// The polygon column's rows stand on the bars its capacity curve stands on.
// Its survey lays 4+2+2+2+2+4 = 16 bars of 12 mm along the six edges:
// ΣAs = 16·12²/127.3 = 18.10 cm², shown "18.1". Where the assessment takes
// the designed bars (purpose 2) the designed 16 bars of 16 mm count:
// 16·16²/127.3 = 32.18 cm², shown "32.2".
TEST_F(LinearHingePerformanceBranches, ThePolygonColumnTakesItsSurveyedBarsWhereTheExistingBarsCount) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const std::string name =
        "\xA1" + common::ElementLetter("S") + std::to_string(Model.ColumnTable[Model.ColumnTotal].Number);
    ASSERT_GT(Model.ColumnTotal, Model.ColumnCount);
    struct Case {
        int purpose;
        const char* sum;
    };
    for (const Case& c : {Case{0, "\xA1\xE4" "As:18.1 cm\xB2"}, Case{2, "\xA1\xE4" "As:32.2 cm\xB2"}}) {
        RebarOptions.AssessmentPurpose = c.purpose;
        ReportLineList out;
        RunLinearPlasticReport(out, 1);
        std::string note;
        bool inRows = false;
        for (const auto& [text, colour] : out.lines) {
            if (text.rfind((name + std::string(15, ' ')).substr(0, 15) + "\xA1-X\xA1", 0) == 0) inRows = true;
            if (inRows && text.rfind("\xA1\xE4" "As:", 0) == 0) {
                note = text.substr(0, 15);
                break;
            }
        }
        EXPECT_EQ(note.substr(0, std::string(c.sum).size()), c.sum) << "purpose " << c.purpose << ": " << note;
    }
    RebarOptions.AssessmentPurpose = 0;
}

// The demo's L-shaped polygon column turned a quarter in plan; its outline
// and its bar lines lie in the column's own frame. The L's corners (15, 15),
// (-45, 15), (-45, -15), (-15, -15), (-15, -45), (15, -45) turn by 90°,
// (x, y) -> (-y, x), to (-15, 15), (-15, -45), (15, -45), (15, -15),
// (45, -15), (45, 15): x from -15 to 45, y from -45 to 15. Each bar line
// starts at its corner 4 cm inside: (11, 11), (-41, 11), (-41, -11),
// (-11, -11), (-11, -41), (11, -41), which turn to (-11, 11), (-11, -41),
// (11, -41), (11, -11), (41, -11), (41, 11). The linear report's section
// turns both; unturned, bars and outline stay where they are stored.
class LinearHingePerformanceTurnedPolygon : public LinearHingePerformanceBranches {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearHingePerformanceBranches::Spec();
        s.polygonColumnAngle = 90;
        return s;
    }
};

TEST_F(LinearHingePerformanceTurnedPolygon, ThePolygonColumnsBarsTurnWithItsOutline) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = Model.ColumnTotal;
    ASSERT_GT(c, Model.ColumnCount);
    VerticalMemberRecord first;
    rt::Get(ColumnFileNo, c, first);
    VerticalRebarRecord rebar;
    rt::Get(VerticalRebarFileNo, c, rebar);
    struct Case {
        double angle;
        double minX, maxX, minY, maxY;
        std::vector<std::pair<double, double>> corners;
    };
    const double quarter = 3.14159265358979 / 2;
    const std::vector<Case> cases = {
        {quarter, -15, 45, -45, 15, {{-11, 11}, {-11, -41}, {11, -41}, {11, -11}, {41, -11}, {41, 11}}},
        {0, -45, 15, -45, 15, {{11, 11}, {-41, 11}, {-41, -11}, {-11, -11}, {-11, -41}, {11, -41}}},
    };
    for (const Case& k : cases) {
        LoadHingePolygonSection(c, false, first.Get(VerticalMemberRecord::WallDirection),
                                rebar.Get(VerticalRebarRecord::WebBarCode), k.angle);
        common::PolygonExtents();
        const common::WorkPolygonState& w = common::WorkPolygon;
        EXPECT_NEAR(w.PolygonMinX, k.minX, 1e-3) << k.angle;
        EXPECT_NEAR(w.PolygonMaxX, k.maxX, 1e-3) << k.angle;
        EXPECT_NEAR(w.PolygonMinY, k.minY, 1e-3) << k.angle;
        EXPECT_NEAR(w.PolygonMaxY, k.maxY, 1e-3) << k.angle;
        const engineering::MemberSectionState& sec = engineering::MemberSection;
        ASSERT_EQ(sec.SectionBarCount, 16) << k.angle;
        for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i) {
            EXPECT_GT(sec.SectionBars[i].X, k.minX) << k.angle << " bar " << i;
            EXPECT_LT(sec.SectionBars[i].X, k.maxX) << k.angle << " bar " << i;
            EXPECT_GT(sec.SectionBars[i].Y, k.minY) << k.angle << " bar " << i;
            EXPECT_LT(sec.SectionBars[i].Y, k.maxY) << k.angle << " bar " << i;
        }
        for (const auto& [x, y] : k.corners) {
            bool found = false;
            for (std::int32_t i = 1; i <= sec.SectionBarCount; ++i)
                found = found || (std::abs(sec.SectionBars[i].X - x) < 1e-3 && std::abs(sec.SectionBars[i].Y - y) < 1e-3);
            EXPECT_TRUE(found) << k.angle << ": no bar at (" << x << ", " << y << ")";
        }
    }
}

// The half height of a panel's wall through the panel records: the demo's
// first panel alone, with its beam-table height of 50 cm: Hs = ((Z − Z) +
// 0.50)/2 = 0.25 m; with the second panel record set above it and named in
// the next storey up (3.00 m higher) the walk reaches that storey: Hs =
// (3.00 + 0.50)/2 = 1.75 m; a third record set above the second, in the
// storey above that, gives (6.00 + 0.50)/2 = 3.25 m.
TEST_F(LinearHingePerformanceBranches, APanelsWallHeightFollowsThePanelsAboveIt) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(model::ResultFiles.PanelRecordCount, 3);
    VerticalMemberRecord w[4];
    for (int u = 1; u <= 3; ++u) rt::Get(PanelFileNo, u, w[u]);
    const std::int32_t bi = w[1].Get(VerticalMemberRecord::PanelLink);
    ASSERT_TRUE(bi >= 1 && bi <= Model.BeamTotal);
    const std::int32_t number = Model.BeamTable[bi].Number;
    const long divisor = Model.BeamDivisor;
    const long own = number / divisor;
    ASSERT_LE(own + 2, Model.StoreyCount);
    ASSERT_EQ(Model.BeamTable[bi].Depth, 50);
    ASSERT_NEAR(Model.StoreyTable[static_cast<int>(own + 1)].Level - Model.StoreyTable[static_cast<int>(own)].Level, 3.0, 1e-6);
    ASSERT_NEAR(Model.StoreyTable[static_cast<int>(own + 2)].Level - Model.StoreyTable[static_cast<int>(own)].Level, 6.0, 1e-6);
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    w[1].Set(VerticalMemberRecord::MemberAbove, std::int16_t{0});
    EXPECT_NEAR(PanelWallHalfHeight(w[1], number, 50, panels, divisor), 0.25, 1e-6);
    w[1].Set(VerticalMemberRecord::MemberAbove, std::int16_t{2});
    w[2].Set(VerticalMemberRecord::MemberAbove, std::int16_t{0});
    rt::Put(PanelFileNo, 2, w[2]);
    Model.BeamTable[w[2].Get(VerticalMemberRecord::PanelLink)].Number = static_cast<std::int32_t>((own + 1) * divisor + 1);
    EXPECT_NEAR(PanelWallHalfHeight(w[1], number, 50, panels, divisor), 1.75, 1e-6);
    w[2].Set(VerticalMemberRecord::MemberAbove, std::int16_t{3});
    w[3].Set(VerticalMemberRecord::MemberAbove, std::int16_t{0});
    rt::Put(PanelFileNo, 2, w[2]);
    rt::Put(PanelFileNo, 3, w[3]);
    Model.BeamTable[w[3].Get(VerticalMemberRecord::PanelLink)].Number = static_cast<std::int32_t>((own + 2) * divisor + 1);
    EXPECT_NEAR(PanelWallHalfHeight(w[1], number, 50, panels, divisor), 3.25, 1e-6);
}

// The panel's length over its end offsets: the demo's first panel runs on
// axis 2001 from its crossing with 1001 at (0, 0) to 1002 at (5, 0): L =
// 5.00 m, and with its four offsets at 0.15 m, Lw = L. With the start
// offsets 0.40 (outer, offset 16) and 0.15 (inner, 20) and the end offsets
// 0.10 (inner, 24) and 0.30 (outer, 28): Lw = 5 + (0.40 − 0.15)/2 + (0.30 −
// 0.10)/2 = 5.225 m.
TEST_F(LinearHingePerformanceBranches, APanelsLengthTakesHalfItsEndOffsets) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    VerticalMemberRecord w;
    rt::Get(PanelFileNo, 1, w);
    const std::int32_t bi = w.Get(VerticalMemberRecord::PanelLink);
    ASSERT_TRUE(bi >= 1 && bi <= Model.BeamTotal);
    const model::BeamEntry& e = Model.BeamTable[bi];
    ASSERT_EQ(e.LineAxis, 2001);
    ASSERT_NEAR(common::AxisCrossX(e.LineAxis, e.StartAxis), 0.0, 1e-6);
    ASSERT_NEAR(common::AxisCrossX(e.LineAxis, e.EndAxis), 5.0, 1e-6);
    ASSERT_NEAR(common::AxisCrossY(e.LineAxis, e.EndAxis), 0.0, 1e-6);
    BeamRecord b;
    rt::Get(BeamFileNo, bi, b);
    EXPECT_NEAR(PanelLength(e, b), 5.0, 1e-6);
    b.Set(BeamRecord::StartSupportOuter, 0.40f);
    b.Set(BeamRecord::StartSupportInner, 0.15f);
    b.Set(BeamRecord::EndSupportInner, 0.10f);
    b.Set(BeamRecord::EndSupportOuter, 0.30f);
    rt::Put(BeamFileNo, bi, b);
    BeamRecord read;
    rt::Get(BeamFileNo, bi, read);
    EXPECT_NEAR(PanelLength(e, read), 5.225, 1e-6);
}

TEST_F(LinearHingePerformanceDamaged, ReportTextOfADamagedBuilding) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        const std::int32_t level = RunLinearPlasticReport(out, 1);
        EXPECT_GE(level, 2);
        testing_support::ExpectGoldenFile(
            Golden(english ? "hinge_performance_linear_damage_en.txt" : "hinge_performance_linear_damage_tr.txt"), out.Text());
        EXPECT_EQ(StoredWord(), 400 + level);
    }
}

TEST_F(LinearHingePerformanceOnDemo, StartUpRunsTheReportAndItsResultsComeBack) {
    PerformanceReports = PerformanceReportState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    // No capacity file and no assessment stored: the start-up ran the
    // capacity report and then the linear report silently.
    EXPECT_EQ(PerformanceReports.LinearRuns, 1);
    EXPECT_EQ(Ductility.AssessmentMethod, 4);
    const std::int32_t level = Ductility.PerformanceLevel;
    EXPECT_GE(level, 1);
    EXPECT_EQ(StoredWord(), 400 + level);
    const std::string legend = PlanView.BuildingPerformanceText;
    EXPECT_NE(legend.find(common::LangText("(Lineer plastik dönme ve şekil değiştirme kapasitesi)",
                                           "(Linear plastic rotate chord capacity)")),
              std::string::npos);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    const std::int16_t columnMark = ColumnMark(column);
    EXPECT_GE(columnMark, 1);

    // The next start finds the level stored: no second run; the marks and
    // the legend come back from the files.
    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    PerformanceReports = PerformanceReportState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(PerformanceReports.LinearRuns, 0);
    EXPECT_EQ(Ductility.AssessmentMethod, 4);
    EXPECT_EQ(Ductility.PerformanceLevel, level);
    EXPECT_EQ(PlanView.BuildingPerformanceText, legend);
    EXPECT_EQ(Model.ColumnTable[column].PerformanceMark, columnMark & 0xFF);
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES"))
        gui::WriteAllWindowsSnapshot(std::string(dir) + "/linear_hinge_performance_plan.png");
}

TEST_F(LinearHingePerformanceOnDemo, ReportTextInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        const std::int32_t level = RunLinearPlasticReport(out, 1);
        EXPECT_GE(level, 1);
        testing_support::ExpectGoldenFile(Golden(english ? "hinge_performance_linear_en.txt" : "hinge_performance_linear_tr.txt"),
                                          out.Text());
        // The run's level in the project and in the plan legend.
        EXPECT_EQ(StoredWord(), 400 + level);
        EXPECT_EQ(Ductility.AssessmentMethod, 4);
        EXPECT_EQ(Ductility.PerformanceLevel, level);
        EXPECT_FALSE(rt::Files.IsOpen(ScratchFileNo));
    }
}

TEST_F(LinearHingePerformanceOnDemo, MarksAreWrittenAndASecondRunGivesTheSameListAndCounts) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList first, second;
    RunLinearPlasticReport(first, 1);
    const HingeReportState counts = HingeReport;
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1), column = d.ColumnIndex(1, 1);
    const std::int16_t beamMark = BeamMark(beam), columnMark = ColumnMark(column);
    EXPECT_GE(beamMark, 1);
    EXPECT_GE(columnMark, 1);
    EXPECT_EQ(Model.BeamTable[beam].PerformanceMark, beamMark);
    EXPECT_EQ(Model.ColumnTable[column].PerformanceMark, columnMark & 0xFF);
    RunLinearPlasticReport(second, 1);
    EXPECT_EQ(first.Text(), second.Text());
    EXPECT_EQ(HingeReport.BrittleMemberCount, counts.BrittleMemberCount);
    EXPECT_EQ(HingeReport.WorstColumnCategory, counts.WorstColumnCategory);
    EXPECT_EQ(HingeReport.BeamDamageRatioMax, counts.BeamDamageRatioMax);
    EXPECT_EQ(HingeReport.ColumnShearRatioMax, counts.ColumnShearRatioMax);
    EXPECT_EQ(BeamMark(beam), beamMark);
    EXPECT_EQ(ColumnMark(column), columnMark);
}

// A beam whose two crossings meet has no direction and no hinge length: the
// linear table passes it over like a beam of steel (no rows, mark 0).
TEST_F(LinearHingePerformanceOnDemo, ABeamWithoutLengthIsPassedOver) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t b = d.XBeam(2, 1, 1);
    const auto nameOf = [](std::int32_t k) {
        return "\xA1" + common::ElementLetter("K") + common::ElementName(Model.BeamTable[k].Number, Model.BeamDivisor);
    };
    ReportLineList before;
    RunLinearPlasticReport(before, 1);
    ASSERT_TRUE(HingeRowsOf(before, nameOf(b), 16));
    ASSERT_GE(BeamMark(b), 1);
    const std::int32_t number = Model.BeamTable[b].Number;
    const auto axis = Model.BeamTable[b].StartAxis;
    for (std::int32_t k = 1; k <= Model.BeamTotal; ++k)
        if (Model.BeamTable[k].Number == number) Model.BeamTable[k].StartAxis = Model.BeamTable[k].EndAxis = axis;
    ReportLineList after;
    RunLinearPlasticReport(after, 1);
    EXPECT_FALSE(HingeRowsOf(after, nameOf(b), 16));
    EXPECT_EQ(BeamMark(b), 0);
    EXPECT_EQ(Model.BeamTable[b].PerformanceMark, 0);
    EXPECT_TRUE(HingeRowsOf(after, nameOf(d.XBeam(2, 1, 2)), 16));
}

// The chord of a column runs between its own top and bottom levels of the
// column table, not the levels of its storeys: with its top brought down to
// 1 cm over its bottom the chord is 0.11 m long (no height left, so the
// height plus 0.1), its chord rotations grow and the plastic rotations of its
// sections with them; restored, the rows are the first ones again.
TEST_F(LinearHingePerformanceDamaged, TheChordRunsBetweenTheColumnsOwnLevels) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    const std::string name =
        ("\xA1" + common::ElementLetter("S") + std::to_string(Model.ColumnTable[column].Number) + std::string(15, ' ')).substr(0, 15);
    // The column's sixteen rows: from its name row to the fourth group.
    const auto rowsOfColumn = [&]() {
        ReportLineList out;
        RunLinearPlasticReport(out, 1);
        std::vector<std::string> rows;
        bool in = false;
        for (const auto& [text, colour] : out.lines) {
            if (text.rfind(name + "\xA1-X\xA1", 0) == 0) in = true;
            if (!in) continue;
            if (text.size() > 16 && text[15] == '\xA1' && (text[16] == '-' || text[16] == '+')) rows.push_back(text);
            if (rows.size() == 16) break;
        }
        return rows;
    };
    // The sum of the plastic rotations (the fourth value cell, x 1000).
    const auto plastic = [](const std::vector<std::string>& rows) {
        double sum = 0;
        for (const std::string& row : rows) {
            std::size_t at = 25;  // past the note, direction and section cells
            for (int k = 0; k < 3; ++k) at = row.find('\xA1', at) + 1;
            sum += std::fabs(std::stod(row.substr(at, 8)));
        }
        return sum;
    };
    const std::vector<std::string> asBuilt = rowsOfColumn();
    ASSERT_EQ(asBuilt.size(), 16u) << name;
    ColumnEntry& e = Model.ColumnTable[column];
    const float top = e.V22;
    ASSERT_GT(top, e.V23 + 1);
    e.V22 = e.V23 + 0.01f;
    const std::vector<std::string> lowered = rowsOfColumn();
    ASSERT_EQ(lowered.size(), 16u);
    EXPECT_GT(plastic(lowered), plastic(asBuilt) + 1) << asBuilt[10] << "\n" << lowered[10];
    e.V22 = top;
    EXPECT_EQ(rowsOfColumn(), asBuilt);
}

// The yield rotations of a beam's two ends in the linear report follow
// θy1 = My1·Ln/(3EI)·(1 − 0.5·My2/My1) and θy2 = My2·Ln/(3EI)·(1 − 0.5·My1/My2)
// with the signed yield moments the rows show: their ratio is
// (My1 − 0.5 My2) / (My2 − 0.5 My1) (on the demo's first beam under -X,
// My1 = -3.60, My2 = 9.16: -8.18 / 10.96 = -0.746, the rows' -0.980 / 1.312),
// and Ln/(3EI), with E the material's modulus times 10 in t/m² and I the
// T-section's inertia, stays below L/(3 E Iweb) of the bare web over the
// axis length.
TEST_F(LinearHingePerformanceDamaged, TheBeamYieldRotationsFollowTheEndMoments) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    RunLinearPlasticReport(out, 1);
    const auto cells = [](const std::string& row) {
        std::vector<std::string> c;
        std::size_t at = 0;
        for (std::size_t next; (next = row.find('\xA1', at)) != std::string::npos; at = next + 1)
            c.push_back(row.substr(at, next - at));
        c.push_back(row.substr(at));
        return c;
    };
    std::size_t k = 0;
    while (k + 1 < out.lines.size() && out.lines[k].first.find("\xA1-X\xA1Lft\xA1") == std::string::npos) ++k;
    ASSERT_LT(k + 1, out.lines.size());
    const std::vector<std::string> first = cells(out.lines[k].first), second = cells(out.lines[k + 1].first);
    ASSERT_EQ(first.size(), 14u);
    ASSERT_EQ(second[3], "Rgt");
    const double my1 = std::stod(first[5]), my2 = std::stod(second[5]);
    const double ty1 = std::stod(first[7]) / 1000, ty2 = std::stod(second[7]) / 1000;
    ASSERT_GT(std::fabs(my1), 1);
    ASSERT_GT(std::fabs(my2), 1);
    ASSERT_NE(ty2, 0);
    EXPECT_NEAR(ty1 / ty2, (my1 - 0.5 * my2) / (my2 - 0.5 * my1), 0.01) << out.lines[k].first;
    // The beam of the row, by its name cell.
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && beam == 0; ++b) {
        const std::string label = common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor) + "    ";
        const std::string name = "\xA1" + common::ElementLetter("K") + label.substr(0, 6);
        if (("\xA1" + first[1]).rfind(name, 0) == 0) beam = b;
    }
    ASSERT_GT(beam, 0);
    const BeamEntry& e = Model.BeamTable[beam];
    const double E = PerformanceInputs.ConcreteModulusBySet[e.MaterialNumber] * 10.0;
    const double webInertia = e.Width / 100.0 * std::pow(e.Depth / 100.0, 3) / 12;
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double perMoment = ty1 / (my1 - 0.5 * my2);  // Ln / (3 E I)
    EXPECT_GT(perMoment, 0);
    EXPECT_LT(perMoment, std::sqrt(dx * dx + dy * dy) / (3 * E * webInertia));
    EXPECT_GT(perMoment, 0.2 * std::sqrt(dx * dx + dy * dy) / (3 * E * webInertia));
}

// A beam of several pieces (the demo's named beam of the second storey's
// back X line: consecutive beam-table rows with one member number) whose designed bars are gone has a missing
// bar area: the linear report lists no row for it, writes no mark into any
// of its pieces (they keep the 0 of the report's start) and counts it in
// the beams per storey row and direction once, as it counts the beam with
// its bars: the two runs leave the same direction counts.
class LinearHingePerformancePieces : public LinearHingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearHingePerformanceOnDemo::Spec();
        s.beamDetails = true;
        return s;
    }
};

TEST_F(LinearHingePerformancePieces, ABeamWithAMissingBarAreaIsPassedOverOnceForAllItsPieces) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RebarOptions.AssessmentPurpose = 2;  // the designed bars of every beam
    std::int32_t first = 0;
    for (std::int32_t b = 2; b <= Model.BeamCount && first == 0; ++b)
        if (Model.BeamTable[b].Number > 0 && Model.BeamTable[b].Number == Model.BeamTable[b - 1].Number) first = b - 1;
    ASSERT_GT(first, 0);
    const std::int32_t number = Model.BeamTable[first].Number;
    std::int32_t last = first;
    while (last < Model.BeamCount && Model.BeamTable[last + 1].Number == number) ++last;
    const std::string name = "\xA1" + common::ElementLetter("K") + std::to_string(number);
    ReportLineList with;
    RunLinearPlasticReport(with, 1);
    ASSERT_TRUE(HingeRowsOf(with, name, 16)) << name;
    const auto counted = HingeReport.BeamDirectionCount;
    for (std::int32_t p = first; p <= last; ++p) EXPECT_GE(BeamMark(p), 1) << p;
    for (std::int32_t p = first; p <= last; ++p) rt::Put(BeamRebarFileNo, p, BeamRebarRecord{});
    ReportLineList without;
    RunLinearPlasticReport(without, 1);
    EXPECT_FALSE(HingeRowsOf(without, name, 16)) << name;
    EXPECT_EQ(HingeReport.BeamDirectionCount, counted);
    for (std::int32_t p = first; p <= last; ++p) EXPECT_EQ(BeamMark(p), 0) << p;
    RebarOptions.AssessmentPurpose = 0;
}

TEST_F(LinearHingePerformanceOnDemo, AMissingDisplacementFileIsNotCreatedAndGivesNoRotations) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string dis = ResultPath(Paths.ProjectBasePath, ".DIS");
    ASSERT_TRUE(rt::FileExists(dis));
    rt::Kill(dis);
    ReportLineList out;
    RunLinearPlasticReport(out, 1);
    EXPECT_FALSE(rt::FileExists(dis));
    EXPECT_FALSE(rt::Files.IsOpen(ScratchFileNo));
    EXPECT_NE(out.Text().find(common::LangText("KOLONLARIN PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME KAPASİTELERİ",
                                               "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY")),
              std::string::npos);
}

TEST_F(LinearHingePerformanceOnDemo, ASilentRunLeavesTheListAloneAnInteractiveOnePlacesIt) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::ZovList& list = window->ZovList1;
    list.SetCaption("before");
    list.Move(3, 4, 50, 60);
    ReportLinearPlasticPerformance(1);
    EXPECT_EQ(list.Caption(), "before");
    EXPECT_EQ(list.Left(), 3);
    EXPECT_EQ(list.Width(), 50);
    ReportLinearPlasticPerformance(0);
    EXPECT_EQ(list.Caption(), common::LangText("LINEER ANALIZ-PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                               "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    EXPECT_EQ(list.Left(), window->SCR.Left() + 2);
    EXPECT_TRUE(list.Visible());
}

// The stored detail picture is listed with its background (the colour of
// its first pixel) in the report background (216, 233, 240); any pixel of
// another colour stays as drawn.
TEST_F(LinearHingePerformanceOnDemo, TheDetailPictureTakesTheReportBackground) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const QImage stored = DetailPicture("Picture1", 29).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stored.isNull());
    const QColor background = stored.pixelColor(0, 0);
    ASSERT_NE(background, QColor(216, 233, 240));
    ZovListLines lines(window->ZovList1);
    RunLinearPlasticReport(lines, 1);
    const QImage* listed = ListedPicture(window->ZovList1, stored.size());
    ASSERT_NE(listed, nullptr);
    int replaced = 0;
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x) {
            const QColor was = stored.pixelColor(x, y), is = listed->pixelColor(x, y);
            if (was == background) {
                ++replaced;
                ASSERT_EQ(is, QColor(216, 233, 240)) << x << "," << y;
            } else {
                ASSERT_EQ(is, was) << x << "," << y;
            }
        }
    EXPECT_GT(replaced, 0);
}

// The ZUR table with the polygon and circular columns wrapped: the L-shaped
// polygon column of the top storey is wrapped on its own outline, and a
// plain column whose section table entry names no kind shows the polygon
// wording without values, never a polygon on the outline left before it.
class LinearHingePerformanceZurShapes : public LinearHingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = LinearHingePerformanceOnDemo::Spec();
        s.polygonColumns = s.zurWraps = true;
        return s;
    }
};

TEST_F(LinearHingePerformanceZurShapes, ThePolygonColumnIsWrappedOnItsOutline) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // Column 1 (a 30/30 ground-storey column with two layers) loses its kind.
    const std::int32_t position = Model.ColumnTable[1].Number % Model.ColumnDivisor;
    Model.NodeTable[position].Kind = 0;
    ReportLineList out;
    RunLinearPlasticReport(out, 1);
    const std::string polygonSize = "\xA1" + common::LangText("Poligon", "Polygon");
    const std::string first = "\xA1" + common::ElementLetter("S") + common::ElementName(Model.ColumnTable[1].Number, Model.ColumnDivisor);
    const std::string last = "\xA1" + common::ElementLetter("S") +
                             common::ElementName(Model.ColumnTable[Model.ColumnTotal].Number, Model.ColumnDivisor);
    std::string polygonRow, firstRow;
    bool inTable = false;
    for (const auto& [text, colour] : out.lines) {
        if (text.find("ZUR FEATURES USED IN COLUMNS") != std::string::npos ||
            text.find("KOLONLARDA KULLANILAN ZUR") != std::string::npos)
            inTable = true;
        if (!inTable) continue;
        if (text.rfind(last, 0) == 0) polygonRow = text;
        if (text.rfind((first + "        ").substr(0, 8), 0) == 0 && firstRow.empty()) firstRow = text;
    }
    // The L outline: legs 60 by 30 and 30 by 30 cm, A = 2700 cm², u = 240 cm,
    // d1 = d2 = 120 cm; one layer of the first product (tf 0.5334 mm, Ef
    // 250000, εfu 0.013: εf = 0.004): ρf = 0.5334·240/2700 = 0.04741,
    // Ka = 0.15, f1 = 0.5·0.15·0.04741·250000·10·0.004 = 35.56, fcc = fcm,
    // Vf = 2·0.5334·10·250000·0.004·120/10⁴ = 128.02 t.
    ASSERT_FALSE(polygonRow.empty());
    EXPECT_EQ(polygonRow.substr(8, polygonSize.size()), polygonSize) << polygonRow;
    EXPECT_NE(polygonRow.find("\xA1 1 \xD7 0.5334\xA1" "0.0040\xA1" "0.04741\xA1" "0.1500\xA1  35.56\xA1"), std::string::npos)
        << polygonRow;
    EXPECT_EQ(polygonRow.substr(polygonRow.size() - 9), "\xA1 128.02\xA1") << polygonRow;
    // Column 1: a kind the wrap has no rule for. Its size cell takes the
    // polygon wording and its shape cells no values, the same row as the
    // printed table gives it: ρf, Ka, f1, fcc and Vf "-", after the two
    // layers of the product and εf 0.0040; never a polygon on the outline
    // of the column before it.
    ASSERT_FALSE(firstRow.empty());
    EXPECT_EQ(firstRow.substr(8, polygonSize.size()), polygonSize) << firstRow;
    EXPECT_NE(firstRow.find("\xA1 2 \xD7 0.5334\xA1" "0.0040\xA1      -\xA1     -\xA1      -\xA1      -\xA1      -\xA1"),
              std::string::npos)
        << firstRow;
}

TEST_F(LinearHingePerformanceOnDemo, AMasonryBuildingHandsOverToTheMasonryReports) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    BuildingClass.MasonryClass = 2;
    ReportLineList out;
    EXPECT_EQ(RunLinearPlasticReport(out, 1), 0);
    const std::string text = out.Text();
    EXPECT_EQ(text.find("PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    EXPECT_NE(text.find(common::LangText("YIGMA YAPILARIN PERFORMANS HESABI", "MASONRY BUILDING PERFORMANCE ANALYSIS")),
              std::string::npos);
    EXPECT_FALSE(rt::Files.IsOpen(ScratchFileNo));
}

TEST_F(LinearHingePerformanceOnDemo, TheReportWindowAndThePopUpMenuRunTheReport) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    PerformanceReports = PerformanceReportState{};
    ReportWindow& r = LoadedReportWindow();
    r.CommandClick(4);
    EXPECT_EQ(PerformanceReports.LinearRuns, 1);
    EXPECT_EQ(OpenReportWindow(), nullptr);
    EXPECT_TRUE(window->ZovList1.Visible());
    EXPECT_EQ(window->ZovList1.Caption(), common::LangText("LINEER ANALIZ-PLASTİK DÖNME ve ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                                          "LINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES"))
        gui::WriteAllWindowsSnapshot(std::string(dir) + "/linear_hinge_performance_list.png");
    // The pop-up menu's entry that deletes the ZUR wraps runs it again.
    ASSERT_TRUE(AnyColumnHasZur());
    MacroMenuRollOut(*window);
    int row = 0;
    for (int i = 1; i <= 20; ++i)
        if (MainState.PopMenuCodes[i] == 11) row = i;
    ASSERT_GT(row, 0);
    gui::DialogResponder dialogs;
    dialogs.AnswerMsgBox(gui::vbYes);
    MacroMenuChoice(*window, row);
    EXPECT_EQ(PerformanceReports.LinearRuns, 2);
    EXPECT_FALSE(AnyColumnHasZur());
    EXPECT_EQ(window->ZovList1.ListCount() > 100, true);
}

}  // namespace
}  // namespace virmon::test
