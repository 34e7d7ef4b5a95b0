// The check of seismic loads carried by the shear walls with the web-ratio
// relief, and the basement rigidity check.

#include "virmon/seismic/wall_carried_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using namespace ::model;

// Three storeys of 3 m, one row each with 100 m² of floor and design forces
// of 10 t; walls of 2 m² web and 0.5 m² end zones per direction; storey 3
// is the top storey; C25 concrete, γ = 1.5: fctd = 115.95 t/m².
class WallCarriedLoads : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        Model = ProjectModel{};
        ResultFiles = ResultFileState{};
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        StoreyForces = StoreyForceWork{};
        WallWebRelief = WallWebReliefState{};
        MemberBars = MemberBarsState{};
        MainEvents = MainEventState{};
        common::Language.EnglishFlag = 1;
        Paths = ProjectPaths{};
        common::Materials = common::MaterialState{};
        common::Materials.ConcreteClassStrength[4] = 250;
        common::Materials.CurrentConcreteFactor = 1.5f;
        SeismicResultsState& s = SeismicResults;
        s.DiaphragmCount = s.AnalysisStoreyCount = 3;
        for (int d = 1; d <= 3; ++d) {
            s.DiaphragmLevel[d] = 3.0 * d;
            s.DiaphragmStorey[d] = d;
            s.StoreyArea[d] = 100;
            s.DesignForceX[d] = s.DesignForceY[d] = 10;
            in.StoreyLevel[d] = 3.0f * d;
            StoreyForces.RowWallAreaX[static_cast<std::size_t>(d)] = 2;
            StoreyForces.RowWallAreaY[static_cast<std::size_t>(d)] = 2;
            StoreyForces.RowEndZoneArea[static_cast<std::size_t>(d)] = {0, 0.5, 0.5};
        }
        ReportRun.StoreyForces.WallShare = 0.5;
        in.StoreyCount = 3;
        in.TopStoreyLimit = 3;
        in.SeismicCode = 5;
        in.ConcreteClass = 4;
        in.BucklingFileNumber = BucklingFileNo;
        fctd = engineering::WallTensileStrength(4);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        Paths = ProjectPaths{};
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        MemberBars = MemberBarsState{};
        MainEvents = MainEventState{};
    }
    // ".SMX" with record 1 holding `flags`, and an empty ".PDE", open on
    // their numbers.
    void OpenFlagFiles(int32_t flags) {
        rt::Open(VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, 300);
        VerticalRebarRecord r;
        r.Set(VerticalRebarRecord::BuildingValue, flags);
        rt::Put(VerticalRebarFileNo, 1, r);
        rt::Open(BucklingFileNo, dir.File("P.PDE"), rt::OpenMode::Random, 150);
    }
    int32_t Flags() {
        VerticalRebarRecord r;
        rt::Get(VerticalRebarFileNo, 1, r);
        return r.Get(VerticalRebarRecord::BuildingValue);
    }
    int16_t ReliefRecord() {
        StoreyBucklingRecord r;
        rt::Get(BucklingFileNo, 4, r);  // no columns, three storey rows
        return r.Get(StoreyBucklingRecord::WallWebRelief);
    }
    // The totals line under the storey rows.
    static std::string Totals(const std::string& area, const std::string& wall) {
        return std::string(14, ' ') + area + std::string(8, ' ') + wall + std::string(14, ' ') + wall;
    }
    static std::vector<std::string> Texts(const ReportLineList& l) {
        std::vector<std::string> t;
        for (const auto& [text, c] : l.lines) t.push_back(text);
        return t;
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    double fctd = 0;
};

TEST_F(WallCarriedLoads, StoreyRowsAreaRatioAndTheRelief) {
    OpenFlagFiles(1);
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    const std::vector<std::string> t = Texts(out);
    ASSERT_EQ(t.size(), 15u) << out.Text();
    EXPECT_EQ(t[1], "    In buildings Seismic loads are fully carried by structural walls check TDY2007 3.6.1.2    (for Tunnel Formwork)");
    // 0.5·fctd = 57.98 t/m² is 5.8 kg/cm².
    EXPECT_EQ(t[2], "    Shearwall rate control in building    Vt/Ag< 0.5·fctd=5.8(kg/cm²)");
    // Top storey first; the accumulated shear over Ag = 2.5 m².
    EXPECT_EQ(t[7], "   ¡     3¡   100.00¡    2.00¡    0.50¡    2.00¡    0.50¡     10.00¡     10.00¡          ¡ TOP STORY¡");
    EXPECT_EQ(t[8], "   ¡     2¡   100.00¡    2.00¡    0.50¡    2.00¡    0.50¡     20.00¡     20.00¡    8.00 ò¡    8.00 ò¡");
    EXPECT_EQ(t[9], "   ¡     1¡   100.00¡    2.00¡    0.50¡    2.00¡    0.50¡     30.00¡     30.00¡   12.00 ò¡   12.00 ò¡");
    EXPECT_EQ(t[11], Totals("300.00", "2.50"));
    EXPECT_EQ(t[13], "    äAg/äAp=2.5/300.0=0.00833>0.002 ò");
    EXPECT_EQ(t[14], "    äAg/äApÈ0.002, Vt/äAgË0.5·fctd ò (TDY 3.14)  ShearWall web percentage 0.0015 may be. bwÈ15cm, h/20");
    EXPECT_EQ(Flags(), 1 | WebRatioReliefFlag);
    EXPECT_EQ(ReliefRecord(), 1);
    EXPECT_EQ(WallWebRelief.ReliefValue, 1.0);
    EXPECT_EQ(ReportRun.RedesignMask, 0);  // offered only in summary mode
    EXPECT_NEAR(fctd, 115.95, 0.01);
}

TEST_F(WallCarriedLoads, ForcesAreComparedInTheAnalysisUnit) {
    in.ForceUnit = 9.81f;
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    const std::vector<std::string> t = Texts(out);
    ASSERT_EQ(t.size(), 15u) << out.Text();
    EXPECT_EQ(t[9], "   ¡     1¡   100.00¡    2.00¡    0.50¡    2.00¡    0.50¡    294.30¡    294.30¡   12.00 ò¡   12.00 ò¡");
    EXPECT_EQ(t[14].rfind("    äAg/äApÈ0.002, Vt/äAgË0.5·fctd ò", 0), 0u);
}

TEST_F(WallCarriedLoads, TheNewerCodesRelieveTo0point002) {
    in.SeismicCode = 6;
    in.NewCodeFlag = 1;
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    EXPECT_NE(out.lines[1].first.find("check TBDY2018 7.6.1.3    (for"), std::string::npos) << out.lines[1].first;
    EXPECT_EQ(out.lines.back().first, "    äAg/äApÈ0.002, Vt/äAgË0.5·fctd ò ShearWall web percentage 0.002 may be. bwÈ20cm, h/16");
}

TEST_F(WallCarriedLoads, FailingChecksAskForTheFullWebRatio) {
    struct Case {
        int code;
        const char* size;
    };
    // A storey without walls in X gets the ratio fctd, which fails.
    StoreyForces.RowWallAreaX[1] = 0;
    StoreyForces.RowEndZoneArea[1] = {0, 0, 0.5};
    for (const Case c : {Case{6, " bwÈ25cm, h/16"}, Case{8, " bwÈ20cm, h/15"}, Case{5, " bwÈ20cm, h/15"}}) {
        in.SeismicCode = c.code;
        in.NewCodeFlag = c.code == 5 ? 0 : 1;
        ReportLineList out;
        ReportWallCarriedLoads(out, in);
        const std::vector<std::string> t = Texts(out);
        ASSERT_GE(t.size(), 10u);
        EXPECT_NE(t[9].find(" 115.95 ñ¡"), std::string::npos) << t[9];
        EXPECT_EQ(t.back(), std::string("  ") + (c.code == 5 ? " (TDY 3.14) " : "") +
                                " condition not satisfied. ShearWall web percentage 0.0025 must be. " + c.size);
        EXPECT_EQ(WallWebRelief.ReliefValue, 0.0);
    }
}

TEST_F(WallCarriedLoads, AnAreaRatioOfExactly0point002Passes) {
    SeismicResults.StoreyArea[1] = SeismicResults.StoreyArea[2] = 200;
    for (std::size_t s = 1; s <= 3; ++s) {
        StoreyForces.RowWallAreaX[s] = StoreyForces.RowWallAreaY[s] = 0.5;
    }
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    EXPECT_EQ(out.lines[13].first, "    äAg/äAp=1.0/500.0=0.00200>0.002 ò") << out.Text();
}

TEST_F(WallCarriedLoads, AStoreyAtTheBasementTopPlusHalfAMetreIsLeftOut) {
    in.RigidBaseX = in.RigidBaseY = 2.5f;  // storey 1 at 3 m
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    const std::vector<std::string> t = Texts(out);
    ASSERT_EQ(t.size(), 14u) << out.Text();
    EXPECT_EQ(t[8].substr(0, 11), "   ¡     2¡");
    EXPECT_EQ(t[10], Totals("200.00", "2.50"));
}

TEST_F(WallCarriedLoads, NoCheckWithoutFloorAreasOrWithASmallWallShare) {
    ReportRun.StoreyForces.WallShare = 0.39;
    ReportLineList small;
    ReportWallCarriedLoads(small, in);
    EXPECT_TRUE(small.lines.empty());
    ReportRun.StoreyForces.WallShare = 0.5;
    for (int d = 1; d <= 3; ++d) SeismicResults.StoreyArea[d] = 0;  // no ".MASS"
    ReportLineList none;
    ReportWallCarriedLoads(none, in);
    EXPECT_TRUE(none.lines.empty());
}

// The relief record follows every ".COL" record: with a polygon column
// appended after the one ordinary column, the storey rows are records 3 to 5
// and the relief record is 6; the third storey's record stays untouched.
TEST_F(WallCarriedLoads, TheReliefRecordFollowsTheAppendedPolygonColumns) {
    OpenFlagFiles(1);
    rt::Open(ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, VerticalMemberRecordLength);
    rt::Put(ColumnFileNo, 2, VerticalMemberRecord{});
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;
    ReportLineList out;
    ReportWallCarriedLoads(out, in);
    StoreyBucklingRecord r;
    rt::Get(BucklingFileNo, 6, r);
    EXPECT_EQ(r.Get(StoreyBucklingRecord::WallWebRelief), 1);
    rt::Get(BucklingFileNo, 5, r);
    EXPECT_EQ(r.Get(StoreyBucklingRecord::WallWebRelief), 0);
}

// Only a relief that holds is written: with a nonlinear analysis (the check
// runs, the relief never holds) and with a wall share below 0.4 (no check)
// the flags word and the relief record of an earlier analysis stay as they
// were (bits 1 + 2, record 1).
TEST_F(WallCarriedLoads, NoReliefLeavesTheFlagsAndTheReliefRecord) {
    for (int nonlinear : {1, 0}) {
        SCOPED_TRACE(nonlinear);
        rt::Files.CloseAll();
        OpenFlagFiles(1 | WebRatioReliefFlag);
        StoreyBucklingRecord old;
        old.Set(StoreyBucklingRecord::WallWebRelief, int16_t{1});
        rt::Put(BucklingFileNo, 4, old);
        in.Nonlinear = nonlinear;
        ReportRun.StoreyForces.WallShare = nonlinear == 1 ? 0.5 : 0.39;
        ReportLineList out;
        ReportWallCarriedLoads(out, in);
        EXPECT_EQ(out.lines.empty(), nonlinear == 0);
        EXPECT_EQ(Flags(), 1 | WebRatioReliefFlag);
        EXPECT_EQ(ReliefRecord(), 1);
        EXPECT_EQ(WallWebRelief.ReliefValue, 1.0);
    }
}

TEST_F(WallCarriedLoads, SummaryModeOffersTheReducedRatioAndLeavesTheRedesignToTheCaller) {
    OpenFlagFiles(0);
    Paths.ProjectBasePath = dir.File("P");  // the options are written beside the project
    rt::Open(SummaryFileNumber, dir.File("P.DRP"), rt::OpenMode::Output);
    ReportRun.SummaryMode = 1;
    ReportRun.PassMark = " Ok";
    ReportRun.FailMark = "  !";
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbCancel);
        ReportLineList out;
        ReportWallCarriedLoads(out, in);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].title, "ShearWall persentage check");
        EXPECT_EQ(answers.Asked()[0].prompt, "Ag/Ap>0.002, Vt/Ag<0.5·fctd (TDY 3.14) \r ShearWall web percentage 0.0015 may be. bw>15cm, h/20");
    }
    // Cancel: offered, the flag set, nothing re-designed.
    EXPECT_EQ(MainEvents.WebRatioState, 1);
    EXPECT_EQ(Flags(), WebRatioReliefFlag);
    EXPECT_EQ(ReportRun.RedesignMask, 0);
    EXPECT_DOUBLE_EQ(MemberBars.Options.WebSteelRatio, 0.0025);
    {
        gui::DialogResponder answers;
        answers.AnswerMsgBox(gui::vbOK);
        ReportLineList out;
        ReportWallCarriedLoads(out, in);
    }
    EXPECT_EQ(MainEvents.WebRatioState, 2);
    EXPECT_EQ(Flags(), WebRatioReliefFlag | ReducedWebRatioDesignFlag);
    EXPECT_EQ(ReportRun.RedesignMask, 4);
    EXPECT_FLOAT_EQ(static_cast<float>(MemberBars.Options.WebSteelRatio), 0.0015f);
    // Below the ratio in force no longer: not asked again, nor after a new
    // start of the viewer, which reads the reduced ratio from the options
    // file written on OK.
    for (int start = 0; start < 2; ++start) {
        if (start == 1) {
            // The fixture's materials stand for the project's: the options
            // file written here holds the ratio, not the fixture's strengths.
            const auto materials = common::Materials;
            MemberBars = MemberBarsState{};
            Options = OptionsState{};
            ReadOptionsFile();
            common::Materials = materials;
            LoadColumnDesignValues();  // as the start-up loads them
        }
        gui::DialogResponder answers;
        ReportLineList out;
        ReportWallCarriedLoads(out, in);
        EXPECT_TRUE(answers.Asked().empty());
        EXPECT_FLOAT_EQ(static_cast<float>(MemberBars.Options.WebSteelRatio), 0.0015f);
    }
    rt::Close(SummaryFileNumber);
    // Each run's relief line, as the summary recognises it (not trimmed).
    std::string line = " ShearWall web percentage 0.0015 may be.\r\n";
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")), line + line + line + line);
}

// The lines of the basement rigidity check for given search results, under
// TDY2007, with the storey rows of the fixture.
class BasementRigidity : public WallCarriedLoads {
protected:
    std::vector<std::string> Lines(const engineering::BasementSearch& b) {
        ReportLineList out;
        BasementRigidityLines(out, in, b);
        return Texts(out);
    }
    static engineering::BasementSearch Found(int x, int y) {
        engineering::BasementSearch b;
        b.StoreyX = x;
        b.StoreyY = y;
        return b;
    }
};

TEST_F(BasementRigidity, NoneFoundInOneDirectionAndAStoreyInTheOther) {
    engineering::BasementSearch b = Found(0, 2);
    b.RowY = 2;
    b.WallShearY[2] = 50;
    b.StoreyShearY[2] = 100;  // 0.8·100 > 50: the wall shares of the rows
    StoreyForces.RowWallShear[2][6] = 0.5;
    StoreyForces.RowWallShear[3][6] = 0.625;
    in.RigidBaseY = 6;
    const std::vector<std::string> t = Lines(b);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1], "    BASE SHEARWALL CHECK ");
    EXPECT_EQ(t[2], "    X dir.;story basement walls not found. ò");
    EXPECT_EQ(t[3], "    Y dir.; 2. sto  rigidty basement walls  ày=0.5 < 0.625 ò");
    // The walls carrying the storey shear show their shears.
    b.WallShearY[2] = 90;
    in.ForceUnit = 9.81f;
    EXPECT_EQ(Lines(b)[3], "    Y dir.; 2. sto  rigidty basement walls  Vpy=882.9> 0.8 × äFiy=981.0 ò");
}

TEST_F(BasementRigidity, TheSeismicBaseLevelMustAgreeWithTheBasement) {
    struct Case {
        int storey;
        float base;
        const char* line;
    };
    SeismicResults.DiaphragmLevel[2] = 3.0;
    const Case cases[] = {
        {0, 0.1f, "    X dir.;story basement walls not found. ò"},
        {0, 0.11f, "    X dir.;story basement walls not found. Check effective seismic height.   ñ"},
        {2, 2.96f, "    X dir.; 2. sto  rigidty basement walls  Vpx=0.0> 0.8 × äFix=0.0 ò"},
        {2, 2.90f, "    X dir.; 2. sto  rigidty basement walls  Check effective seismic height.  Vpx=0.0> 0.8 × äFix=0.0 ñ"},
    };
    for (const Case& c : cases) {
        in.RigidBaseX = c.base;
        EXPECT_EQ(Lines(Found(c.storey, 1))[2], c.line) << c.storey << " " << c.base;
    }
    in.RigidBaseY = 0.2f;
    EXPECT_EQ(Lines(Found(0, 0)).size(), 4u);  // none in both: one line
    EXPECT_EQ(Lines(Found(1, 0))[3], "    Y dir.;story basement walls not found. Check effective seismic height. ñ");
}

TEST_F(BasementRigidity, ARigidlyWalledBuildingOrNoBasement) {
    in.Rx = in.Ry = 8;
    EXPECT_EQ(Lines(Found(-1, -1)), (std::vector<std::string>{"", "    BASE SHEARWALL CHECK ",
                                                             "    R=4 must be for all building low ductile.", ""}));
    in.Ry = 4;
    in.RigidBaseX = 3;
    EXPECT_EQ(Lines(Found(-1, -1)), (std::vector<std::string>{"", "    BASE SHEARWALL CHECK ", "    ",
                                                             "    Effective seismic height 0 must be.", ""}));
    EXPECT_EQ(Lines(Found(0, 0))[2], "    story basement walls not found.");
}

TEST_F(BasementRigidity, OtherCodesHaveNoCheckAndTheSummaryGetsTheVerdicts) {
    in.SeismicCode = 6;
    ReportLineList none;
    ReportBasementRigidity(none, in);
    EXPECT_TRUE(none.lines.empty());
    in.SeismicCode = 5;
    rt::Open(SummaryFileNumber, dir.File("P.DRP"), rt::OpenMode::Output);
    ReportRun.SummaryMode = 1;
    ReportRun.PassMark = " Ok";
    ReportRun.FailMark = "  !";
    in.RigidBaseX = 0.5f;
    ReportLineList out;
    ReportBasementRigidity(out, in);  // no walls: no basement in either direction
    rt::Close(SummaryFileNumber);
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")),
              "story basement walls not found.\r\n");
    EXPECT_EQ(ReportRun.Basement.StoreyX, 0);
}

}  // namespace
}  // namespace virmon
