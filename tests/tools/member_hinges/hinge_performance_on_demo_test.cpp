// The nonlinear plastic-hinge performance report on the demo's nonlinear
// assessment before its report has run: the start-up runs it silently and
// stores the level, which comes back at the next start with the members'
// damage marks; the report's text in both languages against golden files;
// a second run gives the same text and counts; a silent run leaves the
// report list where it was, an interactive one places it over the plan; an
// error of an interactive run is shown and the viewer goes on.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/member_hinges/hinge_table_rows.h"
#include "tools/startup/startup_fixture.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/capacity/capacity_services.h"
#include "platform/rt/filesys.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "model/project/project_flags.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "common/helpers/axis_geometry.h"
#include "model/results/second_result_set.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_view.h"
#include "virmon/performance/hinge_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/performance_services.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/report_lines.h"
#include "support/report_value.h"

namespace virmon::test {
namespace {

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + name; }

class HingePerformanceOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.pushoverPoint = s.hingePerformance = true;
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

TEST_F(HingePerformanceOnDemo, StartUpRunsTheReportAndItsResultsComeBack) {
    PerformanceReports = PerformanceReportState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The start-up found no assessment stored and ran the report silently.
    EXPECT_EQ(PerformanceReports.NonlinearRuns, 1);
    EXPECT_NE(window->ZovList1.Caption(), common::LangText("NONLINEER ANALIZ-PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                                          "NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    EXPECT_EQ(Ductility.AssessmentMethod, 3);
    EXPECT_EQ(Ductility.PerformanceLevel, 4);
    EXPECT_EQ(StoredWord(), 304);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int beam = d.XBeam(2, 1, 1), column = d.ColumnIndex(1, 1);
    const std::int16_t beamMark = BeamMark(beam), columnMark = ColumnMark(column);
    // Every direction's rotations reach the collapse zone at some end.
    EXPECT_EQ(beamMark, 4);
    EXPECT_GE(columnMark, 1);
    EXPECT_EQ(Model.BeamTable[beam].PerformanceMark, beamMark);
    EXPECT_EQ(Model.ColumnTable[column].PerformanceMark, columnMark);
    EXPECT_EQ(PlanView.BuildingPerformanceText,
              common::LangText("Göçme durumu", "Collaps Case") +
                  common::LangText("(Nonlineer plastik dönme ve şekil değiştirme kapasitesi)",
                                   "(Nonlinear plastic rotate chord capacity)"));

    // The next start finds the level stored: no second run; the marks and
    // the legend text come back from the files.
    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    PerformanceReports = PerformanceReportState{};
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(PerformanceReports.NonlinearRuns, 0);
    EXPECT_EQ(Ductility.AssessmentMethod, 3);
    EXPECT_EQ(Ductility.PerformanceLevel, 4);
    EXPECT_EQ(Model.BeamTable[beam].PerformanceMark, beamMark);
    EXPECT_EQ(Model.ColumnTable[column].PerformanceMark, columnMark);
    EXPECT_EQ(PlanView.BuildingPerformanceText,
              common::LangText("Göçme durumu", "Collaps Case") +
                  common::LangText("(Nonlineer plastik dönme ve şekil değiştirme kapasitesi)",
                                   "(Nonlinear plastic rotate chord capacity)"));
    // The plan's legend strip holds the building's performance: the top
    // band of the plan is filled with the button face and carries the bold
    // text in the legend colour; without the text the band stays the plan's.
    gui::Picture* plan = PlanPicture();
    ASSERT_NE(plan, nullptr);
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace), text = gui::QBColor(4);
    const auto band = [&](int& faces, int& texts) {
        faces = texts = 0;
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 700 && x < plan->ScaleWidth(); ++x) {
                const gui::Color c = plan->Point(x, y);
                faces += c == face;
                texts += c == text;
            }
    };
    DrawPerformanceLegend();
    int faces = 0, texts = 0;
    band(faces, texts);
    EXPECT_GT(faces, 14 * 500);
    EXPECT_GT(texts, 100);
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) {
        gui::WriteAllWindowsSnapshot(std::string(dir) + "/hinge_performance_plan.png");
        plan->Image().copy(0, 0, 760, 60).save(QString::fromStdString(std::string(dir) + "/hinge_performance_legend.png"));
    }
    const std::string kept = PlanView.BuildingPerformanceText;
    PlanView.BuildingPerformanceText.clear();
    plan->Line(0, 0, 700, 15, gui::QBColor(15), gui::BoxMode::Filled);
    DrawPerformanceLegend();
    band(faces, texts);
    // No text: only the top border's axis ticks (the same colour) reach a
    // pixel or two into the band.
    EXPECT_LT(texts, 10);
    PlanView.BuildingPerformanceText = kept;
}

TEST_F(HingePerformanceOnDemo, ReportTextInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        EXPECT_EQ(RunNonlinearPlasticReport(out, 1), 4);
        testing_support::ExpectGoldenFile(Golden(english ? "hinge_performance_nonlinear_en.txt" : "hinge_performance_nonlinear_tr.txt"),
                                          out.Text());
        // The rotation limits, the damage limits and the follow-up offer are
        // the built routines: the building misses the level required of it,
        // so the ZUR strengthening is offered.
        if (english) {
            EXPECT_NE(out.Text().find("STRENGTHEN WITH ZUR IN INSUFFICIENT COLUMNS"), std::string::npos);
        }
    }
}

// The stirrup hooks are value 16 of the project's assessment detailing word;
// value 16 of the existing-building option word, which the demo's capacity
// run sets, is the joint shear check. The demo's hooks close at 135 degrees.
TEST_F(HingePerformanceOnDemo, StirrupHooksOfTheDemoCloseAt135) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.OptionBit16, 1);
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    EXPECT_EQ(testing_support::ValueAfterLabel(out.Text(), "STIRRUP HOOKS CLOSING ANGLE"), "135\xB0");
}

// The hooks closed at 90 degrees: the heading says so and the hoops count at
// 30 % in the confinement of the hinge sections, so the strain capacities
// (and the damage zones that follow them) are those of the reviewed file.
class HingePerformanceHooks90OnDemo : public HingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = HingePerformanceOnDemo::Spec();
        s.stirrupHooks90 = true;
        return s;
    }
};

TEST_F(HingePerformanceHooks90OnDemo, ReportText) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    EXPECT_EQ(testing_support::ValueAfterLabel(out.Text(), "STIRRUP HOOKS CLOSING ANGLE"), "90\xB0,  \xEFsh %30 REDUCTION");
    testing_support::ExpectGoldenFile(Golden("hinge_performance_hooks90_en.txt"), out.Text());
}

TEST_F(HingePerformanceOnDemo, SecondRunGivesTheSameListAndCounts) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ReportLineList first, second;
    RunNonlinearPlasticReport(first, 1);
    const HingeReportState counts = HingeReport;
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int16_t mark = BeamMark(d.XBeam(2, 1, 1));
    RunNonlinearPlasticReport(second, 1);
    EXPECT_EQ(first.Text(), second.Text());
    EXPECT_EQ(HingeReport.BeamDamageCount, counts.BeamDamageCount);
    EXPECT_EQ(HingeReport.BeamDirectionCount, counts.BeamDirectionCount);
    EXPECT_EQ(HingeReport.VerticalShearSum, counts.VerticalShearSum);
    EXPECT_EQ(HingeReport.BrittleMemberCount, counts.BrittleMemberCount);
    EXPECT_EQ(HingeReport.ZurMemberCount, counts.ZurMemberCount);
    EXPECT_EQ(BeamMark(d.XBeam(2, 1, 1)), mark);
    // The beams counted per storey row and direction add up to the listed beams' rows.
    int counted = 0;
    for (int k = 1; k <= 4; ++k)
        for (const auto& row : HingeReport.BeamDamageCount[static_cast<std::size_t>(k)]) counted += row[1];
    int xBeams = 0, yBeams = 0;
    for (const auto& row : HingeReport.BeamDirectionCount) {
        xBeams += row[1];
        yBeams += row[2];
    }
    EXPECT_EQ(counted, xBeams + yBeams);
}

// A beam whose two ends meet has no direction and no hinge length: it is
// passed over like a beam of steel, without rows and with no damage mark.
TEST_F(HingePerformanceOnDemo, ABeamWithoutLengthIsPassedOver) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t b = d.XBeam(2, 1, 1);
    const std::string name = "\xA1" + common::ElementLetter("K") + common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor);
    ReportLineList before;
    RunNonlinearPlasticReport(before, 1);
    ASSERT_TRUE(HingeRowsOf(before, name, 16));
    ASSERT_GE(BeamMark(b), 1);
    const std::int32_t number = Model.BeamTable[b].Number;
    const auto axis = Model.BeamTable[b].StartAxis;
    for (std::int32_t k = 1; k <= Model.BeamTotal; ++k)
        if (Model.BeamTable[k].Number == number) Model.BeamTable[k].StartAxis = Model.BeamTable[k].EndAxis = axis;
    ReportLineList after;
    RunNonlinearPlasticReport(after, 1);
    EXPECT_FALSE(HingeRowsOf(after, name, 16));
    EXPECT_EQ(BeamMark(b), 0);
    EXPECT_EQ(Model.BeamTable[b].PerformanceMark, 0);
    EXPECT_TRUE(HingeRowsOf(after, "\xA1" + common::ElementLetter("K") +
                                       common::ElementName(Model.BeamTable[d.XBeam(2, 1, 2)].Number, Model.BeamDivisor), 16));
}

TEST_F(HingePerformanceOnDemo, SilentRunLeavesTheListWhereItWasInteractiveRunPlacesIt) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::ZovList& list = window->ZovList1;
    list.Move(5, 6, 70, 80);
    list.SetCaption("before");
    list.SetVisible(false);
    window->Command[5].SetEnabled(false);
    ReportNonlinearPlasticPerformance(1);
    EXPECT_EQ(list.Caption(), "before");
    EXPECT_EQ(list.Left(), 5);
    EXPECT_EQ(list.Top(), 6);
    EXPECT_EQ(list.Width(), 70);
    EXPECT_EQ(list.Height(), 80);
    EXPECT_FALSE(list.Visible());
    EXPECT_FALSE(window->Command[5].Enabled());
    const int lines = list.ListCount();
    EXPECT_GT(lines, 100);

    ReportNonlinearPlasticPerformance(0);
    EXPECT_EQ(list.Caption(), common::LangText("NONLINEER ANALIZ-PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                               "NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    EXPECT_EQ(list.Left(), window->SCR.Left() + 2);
    EXPECT_EQ(list.Top(), window->SCR.Top());
    EXPECT_EQ(list.Width(), window->SCR.Width());
    EXPECT_EQ(list.Height(), window->SCR.Height() - 2);
    EXPECT_TRUE(list.Visible());
    EXPECT_TRUE(window->Command[5].Enabled());
    EXPECT_EQ(list.FontSize(), MainState.ScreenWidthPx < 1000 ? 8.0f : 11.0f);
}

TEST_F(HingePerformanceOnDemo, AnInteractiveRunShowsItsErrorASilentOneHandsItOn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::Close(BeamFileNo);
    gui::DialogResponder responder;
    responder.AnswerMsgBox(gui::vbOK);
    EXPECT_NO_THROW(ReportNonlinearPlasticPerformance(0));
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_THROW(ReportNonlinearPlasticPerformance(1), rt::VbError);
}

TEST_F(HingePerformanceOnDemo, ReportWindowButtonListsThePushoverChartsAndRunsTheReport) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    PerformanceReports = PerformanceReportState{};
    ReportWindow& r = LoadedReportWindow();
    r.CommandClick(5);
    EXPECT_EQ(PerformanceReports.NonlinearRuns, 1);
    EXPECT_EQ(OpenReportWindow(), nullptr);
    common::ZovList& list = window->ZovList1;
    EXPECT_TRUE(list.Visible());
    EXPECT_EQ(list.Caption(), common::LangText("NONLINEER ANALIZ-PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                                               "NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "));
    // The charts the window left were listed and the work pictures emptied.
    EXPECT_TRUE(window->EKR[3].PictureImage().isNull());
    EXPECT_TRUE(window->EKR[4].PictureImage().isNull());
    EXPECT_EQ(StoredWord(), 304);
}

TEST_F(HingePerformanceOnDemo, WorkPicturesAreListedRecolouredAndEmptied) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    QImage chart(120, 40, QImage::Format_RGB32);
    chart.fill(QColor(255, 255, 255));
    window->EKR[3].SetPicture(chart);
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    ASSERT_FALSE(out.pictures.empty());
    EXPECT_EQ(out.pictures.front(), std::make_pair(120, 40));
    EXPECT_TRUE(window->EKR[3].PictureImage().isNull());
    // Without a picture nothing is listed for the work picture: only the pushover curves.
    ReportLineList again;
    RunNonlinearPlasticReport(again, 1);
    EXPECT_EQ(again.pictures.size() + 1, out.pictures.size());
}

// The work picture is recoloured by the report's colour map before it is
// listed: white (255, 255, 255) becomes the report background (216, 233,
// 240) and the light blue (224, 224, 255) a near white (254, 254, 254);
// every other colour stays.
TEST_F(HingePerformanceOnDemo, TheWorkPictureTakesTheReportsColourMap) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    QImage chart(60, 30, QImage::Format_RGB32);
    chart.fill(QColor(255, 255, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x) chart.setPixelColor(x, y, QColor(224, 224, 255));
    chart.setPixelColor(40, 15, QColor(10, 20, 30));
    window->EKR[3].SetPicture(chart);
    ZovListLines lines(window->ZovList1);
    RunNonlinearPlasticReport(lines, 1);
    const QImage* listed = ListedPicture(window->ZovList1, chart.size());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->pixelColor(0, 0), QColor(216, 233, 240));
    EXPECT_EQ(listed->pixelColor(59, 29), QColor(216, 233, 240));
    EXPECT_EQ(listed->pixelColor(5, 15), QColor(254, 254, 254));
    EXPECT_EQ(listed->pixelColor(40, 15), QColor(10, 20, 30));
}

// The capacity file gone, or capacity tables shorter than the member
// counts: the report rebuilds them silently (one 244-byte ".CAP" record per
// column, one table entry per member from 1) and lists the same report.
TEST_F(HingePerformanceOnDemo, AMissingCapacityFileOrShortTablesAreRebuilt) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string cap = ResultPath(Paths.ProjectBasePath, ".CAP");
    ReportLineList before;
    RunNonlinearPlasticReport(before, 1);
    ASSERT_GT(Model.ColumnTotal, 0);
    ASSERT_EQ(rt::FileLen(cap), 244 * Model.ColumnTotal);

    rt::Close(ColumnCapacityFileNo);
    rt::Kill(cap);
    ASSERT_FALSE(rt::FileExists(cap));
    gui::DialogResponder dialogs;
    ReportLineList rebuilt;
    RunNonlinearPlasticReport(rebuilt, 1);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_TRUE(rt::FileExists(cap));
    EXPECT_EQ(rt::FileLen(cap), 244 * Model.ColumnTotal);
    EXPECT_EQ(rebuilt.Text(), before.Text());

    // Each table in turn one entry short: its last index just below the count.
    ASSERT_GT(ResultFiles.PanelRecordCount, 0);
    for (int t = 0; t < 3; ++t) {
        if (t == 0) Capacity.ColumnEndCapacities.resize(static_cast<std::size_t>(Model.ColumnTotal));
        if (t == 1) Capacity.BeamEndCapacities.resize(static_cast<std::size_t>(Model.BeamTotal));
        if (t == 2) Capacity.WallCapacities.resize(static_cast<std::size_t>(ResultFiles.PanelRecordCount));
        ReportLineList again;
        RunNonlinearPlasticReport(again, 1);
        EXPECT_EQ(Capacity.ColumnEndCapacities.size(), static_cast<std::size_t>(Model.ColumnTotal) + 1) << t;
        EXPECT_EQ(Capacity.BeamEndCapacities.size(), static_cast<std::size_t>(Model.BeamTotal) + 1) << t;
        EXPECT_EQ(Capacity.WallCapacities.size(), static_cast<std::size_t>(ResultFiles.PanelRecordCount) + 1) << t;
        EXPECT_EQ(again.Text(), before.Text()) << t;
    }
}

// The members the hinge tables treat apart, on the nonlinear assessment
// with the jacket, the S420 (steel class 7) beam and column, the hinge-length
// flags of the panels' end columns, the column pushed past its squash load,
// the brittle column and the ZUR wraps: the report in both languages.
class HingePerformanceBranchesOnDemo : public HingePerformanceOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = HingePerformanceOnDemo::Spec();
        s.columnVariety = s.panelEndColumns = s.zurWraps = true;
        s.nonlinearMembers = 1;
        return s;
    }
    // The brittle members of this building are no other test's.
    void TearDown() override {
        BrittleMembers = BrittleMemberState{};
        HingePerformanceOnDemo::TearDown();
    }
};

TEST_F(HingePerformanceBranchesOnDemo, ReportTextInBothLanguages) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const int english : {0, 1}) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ReportLineList out;
        RunNonlinearPlasticReport(out, 1);
        testing_support::ExpectGoldenFile(
            Golden(english ? "hinge_performance_branches_en.txt" : "hinge_performance_branches_tr.txt"), out.Text());
    }
    // The members of steel class 7 take no rows and keep no damage mark.
    int steelBeams = 0, steelColumns = 0;
    const auto steelSet = [](int set) { return set >= 1 && set <= 10 && Model.MaterialTable[set].SteelClass == 7.0f; };
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    int listedBeams = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        if (!steelSet(Model.BeamTable[b].MaterialNumber)) {
            listedBeams += HingeRowsOf(out, "\xA1" + common::ElementLetter("K") +
                                                common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor), 16);
            continue;
        }
        ++steelBeams;
        const std::string name = "\xA1" + common::ElementLetter("K") + common::ElementName(Model.BeamTable[b].Number, Model.BeamDivisor);
        EXPECT_FALSE(HingeRowsOf(out, name, 16)) << name;
        EXPECT_EQ(BeamMark(b), 0);
    }
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        if (!steelSet(Model.ColumnTable[c].MaterialNumber)) continue;
        ++steelColumns;
        const std::string name = "\xA1" + common::ElementLetter("S") + common::ElementName(Model.ColumnTable[c].Number, Model.ColumnDivisor);
        EXPECT_FALSE(HingeRowsOf(out, name, 15)) << name;
        EXPECT_EQ(ColumnMark(c), 0);
        EXPECT_EQ(Model.ColumnTable[c].PerformanceMark, 0);
    }
    EXPECT_GT(listedBeams, 10);  // the other beams take their rows
    EXPECT_EQ(steelBeams, 1);
    EXPECT_EQ(steelColumns, 1);
    // The columns pushed past their squash load are marked in their group:
    // the top storey's plain column, Nc = 4.78 + 1000 x 8 / 4 over 30 x 30
    // (222.8), and the wrapped ground-storey one past its fcc of 500,
    // 44.21 + 3000 x 8 / 4 (671.6).
    common::Language.EnglishFlag = 1;
    ReportLineList en;
    RunNonlinearPlasticReport(en, 1);
    EXPECT_NE(en.Text().find(" fc=222.8>fck"), std::string::npos);
    EXPECT_NE(en.Text().find(" fc=671.6>fck"), std::string::npos);
    // The beam pushed by shears of 30 t (Ve = 5.01 + 30 = 35.01 > Vr 16.39)
    // is brittle: its mark carries the 10 of a brittle member and the
    // retrofit list names it.
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t brittle = d.XBeam(2, 1, 1);
    EXPECT_GE(BeamMark(brittle), 10);
    EXPECT_NE(en.Text().find("\xA1" "Beam  \xA1" + common::ElementLetter("K") +
                             common::ElementName(Model.BeamTable[brittle].Number, Model.BeamDivisor)),
              std::string::npos);
}

// The set-up's joint marks in an existing building with the joint check
// on and joints made to fail (joint factors of 0.01): a column whose joint
// fails gets 10, each beam of its joint list 10 when the column holds the
// beam's first end, else 20 (30 for a beam between two failing joints);
// polygon columns, the end columns of panels and linked columns are never
// checked; with the check off nothing is marked.
TEST_F(HingePerformanceBranchesOnDemo, FailingJointsMarkTheirColumnsAndBeams) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(RetrofitProject(Model), 1);
    const std::int32_t option = Model.OptionBit16;
    Model.OptionBit16 = 1;
    LoadJointShearOptions();
    JointShear.Options.FactorConfined = JointShear.Options.FactorUnconfined = 0.01;
    PrepareHingeReport();
    MarkFailingJointMembers();
    std::vector<int> beamMarks(static_cast<std::size_t>(Model.BeamTotal) + 1, 0);
    int failing = 0, apart = 0;
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        VerticalMemberRecord c;
        rt::Get(ColumnFileNo, i, c);
        if (ColumnShapeKindOf(i) >= 3 || c.Get(VerticalMemberRecord::PanelLink) != 0 ||
            c.Get(VerticalMemberRecord::LinkedMember) > 0) {
            EXPECT_EQ(ColumnMark(i), 0) << i;
            ++apart;
            continue;
        }
        // The column's own verdict, on its records as the set-up reads them.
        WorkBuffers.Vertical[0] = c;
        rt::Get(VerticalRebarFileNo, i, WorkBuffers.Rebar[0]);
        std::int32_t result = -2;
        JointShearCheck(i, result);
        EXPECT_EQ(ColumnMark(i), result == -1 ? 10 : 0) << i;
        if (result != -1) continue;
        ++failing;
        for (std::int32_t k = 2; k <= 100 && JointShear.JointBeamList[k] != 0; ++k) {
            const std::int32_t b = JointShear.JointBeamList[k];
            BeamRecord r;
            rt::Get(BeamFileNo, b, r);
            beamMarks[static_cast<std::size_t>(b)] |= r.Get(BeamRecord::StartColumn) == i ? 10 : 20;
        }
    }
    EXPECT_GE(failing, 2);
    EXPECT_GE(apart, 2);
    int both = 0;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        EXPECT_EQ(BeamMark(b), beamMarks[static_cast<std::size_t>(b)]) << b;
        both += BeamMark(b) == 30;
    }
    EXPECT_GE(both, 1);
    // The check off: the set-up clears the marks and sets none.
    Model.OptionBit16 = 0;
    PrepareHingeReport();
    MarkFailingJointMembers();
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) EXPECT_EQ(ColumnMark(i), 0) << i;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) EXPECT_EQ(BeamMark(b), 0) << b;
    Model.OptionBit16 = option;
    JointShear = JointShearState{};
}

// A panel's end sections take its end columns, worked by hand: with the
// live-load factor n = 0.5, the first end column (G 10, Q 4, Pc 300,
// Tc -100) linked to a column (G 2, Q 2, Pc 50, Tc -20) and the second end
// column (G 8, Q 2, Pc 250, Tc -80), the end-column terms are, under -X
// (earthquake forces 5, -1 and -3): A1 = 5 + 12 + (-1 + 3) = 19, A3 = 300 - 20,
// A2 = -3 + 9 = 6, A4 = -80, so Nd grows by 25, Md by 25 a and Mr by
// (280 + 80) a; under +X (forces -2, 4 and 0, which takes Tc):
// A1 = 10 + 7 = 17, A3 = -100 + 50, A2 = 9, A4 = -80: Nd by 26, Md by 26 a and
// Mr by (50 + 80) a. The lever arm a is half the panel length
// Lw = L + 0.4/2 - 0.2/2 + 0.3/2 - 0.1/2 with the end offsets 0.4, 0.2, 0.1
// and 0.3 m, in the panel's own plane only.
TEST_F(HingePerformanceBranchesOnDemo, APanelTakesItsEndColumnsOverHalfItsLength) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    PrepareHingeReport();
    using VM = VerticalMemberRecord;
    VM wall;
    BeamRecord beam;
    std::int32_t bi = 0;
    for (std::int32_t u = 1; u <= ResultFiles.PanelRecordCount && bi == 0; ++u) {
        rt::Get(PanelFileNo, u, wall);
        const std::int32_t b = wall.Get(VM::PanelLink);
        if (b < 1 || b > Model.BeamTotal) continue;
        rt::Get(BeamFileNo, b, beam);
        if (beam.Get(BeamRecord::StartColumn) > 0 && beam.Get(BeamRecord::EndColumn) > 0) bi = b;
    }
    ASSERT_GT(bi, 0);
    const std::int32_t cu = beam.Get(BeamRecord::StartColumn), cv = beam.Get(BeamRecord::EndColumn);
    std::int32_t linked = 1;
    while (linked == cu || linked == cv) ++linked;
    const auto setColumn = [](std::int32_t c, float g, float q, float minusX, float plusX, float pc, float tc, std::int32_t link) {
        VM first, second;
        rt::Get(ColumnFileNo, c, first);
        first.Set(VM::AxialForce, 1, g);
        first.Set(VM::AxialForce, 2, q);
        first.Set(VM::LinkedMember, static_cast<std::int16_t>(link));
        rt::Put(ColumnFileNo, c, first);
        rt::Get(ColumnFileNo, SecondSetColumnRecord(Model, c), second);
        second.Set(VM::AxialForce, 9, minusX);
        second.Set(VM::AxialForce, 10, plusX);
        second.Set(VM::LinkedMember, static_cast<std::int16_t>(link));
        rt::Put(ColumnFileNo, SecondSetColumnRecord(Model, c), second);
        ColumnCapacityRecord cap;
        rt::Get(ColumnCapacityFileNo, c, cap);
        cap.Set(ColumnCapacityRecord::CurveAxialForce(10), pc);
        cap.Set(ColumnCapacityRecord::CurveAxialForce(19), tc);
        rt::Put(ColumnCapacityFileNo, c, cap);
    };
    setColumn(cu, 10, 4, 5, -2, 300, -100, linked);
    setColumn(linked, 2, 2, -1, 4, 50, -20, 0);
    setColumn(cv, 8, 2, -3, 0, 250, -80, 0);
    beam.Set(BeamRecord::StartSupportOuter, 0.4f);
    beam.Set(BeamRecord::StartSupportInner, 0.2f);
    beam.Set(BeamRecord::EndSupportInner, 0.1f);
    beam.Set(BeamRecord::EndSupportOuter, 0.3f);
    rt::Put(BeamFileNo, bi, beam);
    HingeEndTable with{}, without{};
    PanelHingeEndResults(wall, wall, 0.5, with);
    BeamRecord bare = beam;
    bare.Set(BeamRecord::StartColumn, std::int16_t{0});
    bare.Set(BeamRecord::EndColumn, std::int16_t{0});
    rt::Put(BeamFileNo, bi, bare);
    PanelHingeEndResults(wall, wall, 0.5, without);
    rt::Put(BeamFileNo, bi, beam);

    const BeamEntry& e = Model.BeamTable[bi];
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double a = (std::sqrt(dx * dx + dy * dy) + 0.2 - 0.1 + 0.15 - 0.05) / 2;
    const bool xPlane = e.LineAxis > 2000;
    struct Case {
        int J;
        double axial, capacity;
    };
    for (const Case& c : {Case{1, 25, 360}, Case{2, 26, 130}}) {
        for (std::size_t k = 1; k <= 4; ++k) {
            const double arm = (k <= 2) == xPlane ? a : 0;
            const auto J = static_cast<std::size_t>(c.J);
            EXPECT_NEAR(with[k][1][J] - without[k][1][J], c.axial, 1e-4) << c.J << " " << k;
            EXPECT_NEAR(with[k][2][J] - without[k][2][J], c.axial * arm, 1e-3) << c.J << " " << k;
            EXPECT_NEAR(with[k][3][J] - without[k][3][J], c.capacity * arm, 1e-3) << c.J << " " << k;
        }
    }
}

// The hinge rows take the live load with the assessment's live-load share
// (the first of its packed factors), which the heading shows, not with the
// participation factor of the seismic weights: with a share of 0.6 and the
// participation factor left at 0.3, the axial force of a ground-storey
// column's X top row under -X is N(G) + 0.6 N(Q) + N(E), G and Q from its
// first record, E from its second.
TEST_F(HingePerformanceOnDemo, TheRowsTakeTheAssessmentsLiveLoadShare) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ASSERT_FLOAT_EQ(Model.LiveLoadFactor, 0.3f);
    Model.PackedFactor1 = 0.6f;
    ReportLineList out;
    RunNonlinearPlasticReport(out, 1);
    EXPECT_NE(out.Text().find(common::PadRight("LIVE LOAD REDUCTION FACTOR", 55) + ": 0.6"), std::string::npos);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int column = d.ColumnIndex(1, 1);
    VerticalMemberRecord first, second;
    rt::Get(ColumnFileNo, column, first);
    rt::Get(ColumnFileNo, SecondSetColumnRecord(Model, column), second);
    const double G = first.Get(VerticalMemberRecord::AxialForce, 1), Q = first.Get(VerticalMemberRecord::AxialForce, 2);
    const double E = second.Get(VerticalMemberRecord::AxialForce, 9);
    ASSERT_GT(std::fabs(Q), 1);
    const std::string cell =
        ("\xA1" + common::ElementLetter("S") + common::ElementName(Model.ColumnTable[column].Number, Model.ColumnDivisor).substr(0, 8) +
         std::string(15, ' '))
            .substr(0, 15) +
        "\xA1-X\xA1X top\xA1";
    std::string row;
    for (const auto& [text, colour] : out.lines)
        if (text.rfind(cell, 0) == 0) row = text;
    ASSERT_FALSE(row.empty()) << cell;
    EXPECT_NEAR(std::stod(row.substr(cell.size(), 8)), G + 0.6 * Q + E, 0.0015) << row << " G " << G << " Q " << Q << " E " << E;
}

}  // namespace
}  // namespace virmon::test
