/*
 * Checks the sections of the seismic report one at a time, on small hand-made inputs whose numbers
 * can be followed on paper. A test fills SeismicReportInputs for the project values and the
 * globals ReportRun and SeismicResults for what earlier sections or result files would have left,
 * calls one section, and looks at the lines it appended to a ReportLineList. Because sections hand
 * values on through ReportRun, the fixtures reset it before each test, and loops over cases reset
 * it again. Tests of the summary and advice read back the file written instead.
 */
#include "virmon/seismic/seismic_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/design_services.h"
#include "virmon/seismic/report_summary.h"
#include "virmon/seismic/seismic_services.h"

namespace virmon {
namespace {

using namespace ::model;

// Shared by the sections that need no spectrum file. The base path points into a temporary folder,
// so files such as P.DRP or P.EAR belong to one test alone, and inputs start from the defaults of
// SeismicReportInputs.
class SeismicReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        Paths = ProjectPaths{};
        // The same base path is kept in two places: ReadSeismicResults takes no argument and works
        // from the globals, while the report functions are handed the inputs. Both must name the
        // same project.
        Paths.ProjectBasePath = dir.File("P");
        in.BasePath = Paths.ProjectBasePath;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    // Looks for a part of a line, so callers can leave out padding and frames. On a miss it
    // records a failure itself with the whole report text, which the EXPECT_TRUE around it could
    // not show.
    static bool Has(const ReportLineList& l, const std::string& text) {
        for (const auto& [t, c] : l.lines)
            if (t.find(text) != std::string::npos) return true;
        ADD_FAILURE() << "not found: " << text << "\n" << l.Text();
        return false;
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
};

TEST_F(SeismicReportTest, AmplitudeWithoutBuildingHeightIsADash) {
    SeismicResults.AnalysisStoreyCount = 1;
    SeismicResults.DiaphragmCount = 1;
    // The displacement of 0.01 is divided by the building height. With a level of 0 there is
    // nothing to divide by and a dash is printed; with the level of 4 set below, 0.01 / 4 gives
    // the 0.00250 expected in x, and the untouched y stays 0.
    SeismicResults.SeismicDisp[1][1] = 0.01;
    in.StoreyCount = 1;
    ReportLineList out;
    ReportDisplacements(out, in);  // storey level 0
    EXPECT_TRUE(Has(out, "Seismic amplitude   : x=        -  y=        -"));
    in.StoreyLevel[1] = 4;
    ReportLineList again;
    ReportDisplacements(again, in);
    EXPECT_TRUE(Has(again, "x=  0.00250  y=  0.00000"));
}

// The modal scaling verdict is made in the analysis unit: a kN project
// (factor 9.81) gets the verdict of the same project in t.
TEST_F(SeismicReportTest, ForceVerdictsDoNotDependOnTheForceUnit) {
    // The verdict compares 0.9 times the code force with the modal force: 9.0 > 8.9, but 9.0 <
    // 9.1. The last two pairs are equal on paper and are decided by the last bits of the doubles,
    // so multiplying both sides by 9.81 before comparing could turn them round.
    struct Case {
        double code, modal;
        const char* verdict;
    } cases[] = {{10, 8.9, " > "}, {10, 9.1, " < "}, {7.7, 6.93, " > "}, {3.3, 2.97, " < "}};
    for (const Case& c : cases) {
        // (0.9 x 7.7 is a hair above 6.93 in doubles; 0.9 x 3.3 a hair below 2.97.)
        for (float unit : {1.0f, 9.81f}) {
            in.ForceUnit = unit;
            in.AnalysisKind = 1;
            in.SeismicCode = 5;
            in.ModalMinimumRatio = 0.9;
            ReportRun = SeismicReportRun{};
            ReportRun.CodeX = ReportRun.CodeY = c.code;
            ReportRun.ModalX = ReportRun.ModalY = c.modal;
            ReportLineList out;
            ReportBaseShear(out, in);
            // The flag guards the check inside the loop: if the line were missing, no verdict
            // would be looked at and the test would pass without having tested anything.
            bool found = false;
            for (const auto& [t, colour] : out.lines)
                if (t.find("X Seismic check") != std::string::npos) {
                    found = true;
                    EXPECT_NE(t.find(c.verdict), std::string::npos) << t << " unit " << unit;
                }
            EXPECT_TRUE(found);
        }
    }
}

// The minimum base shear lines of each code on an above-basement weight of
// 1000 t in X and 900 t in Y: the bounds take that weight, never the whole.
TEST_F(SeismicReportTest, MinimumBaseShearLinesByCode) {
    // One code with the complete output expected from it, including the empty line that ends the
    // section. Eurocode has no minimum line here, so its list holds that empty line alone.
    struct Case {
        const char* what;
        float codeValue;
        int code, newCode, heightClass, kind;
        float unit;
        std::vector<std::string> lines;
    } cases[] = {
        {"tdy97", 1, 1, 0, 8, 0, 1,
         {"    Vtx=W.A(t)/Ra(t)> 0,10. Ao.I.W        100.00  >     40.00",
          "    Vty=W.A(t)/Ra(t)> 0,10. Ao.I.W         90.00  >     36.00", ""}},
        // Cv 0.4, Ca 0.44, R 8, T 0.5 s and 0.4 s: Vt = 100 and 112.5.
        {"ubc97", 3, 3, 0, 8, 0, 1,
         {"    Vtx=W.Cv.I/(R.T)> (0,11. Ca.I.W)      100.00  >     48.40",
          "    Vtx=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)      100.00  <    137.50",
          "    Vty=W.Cv.I/(R.T)> (0,11. Ca.I.W)      112.50  >     43.56",
          "    Vty=W.Cv.I/(R.T)< (2,5.W.Ca.I/R)      112.50  <    123.75", ""}},
        {"tdy2007", 5, 5, 0, 8, 0, 1,
         {"    TBDY2018 4.7.1.1      Vtx=    100.00 >  0.04.I.Sds.W =     40.00",
          "    TBDY2018 4.7.1.1      Vty=     90.00 >  0.04.I.Sds.W =     36.00", ""}},
        {"iran2018", 7, 7, 0, 8, 0, 1,
         {"    TBDY2018 4.7.1.1      Vtx=    100.00 >  0.04.I.Sds.W =     40.00",
          "    TBDY2018 4.7.1.1      Vty=     90.00 >  0.04.I.Sds.W =     36.00", ""}},
        // A tall TBDY2018 building of 120 m with αn 0.75, and no modal scaling.
        {"tbdy2018 tall", 6, 6, 1, 1, 1, 1,
         {"105m < Hnn=120.0 <= 155m àn =0.75    TBDY2018 13.4.3.4      Vtx=    100.00 >  0.04.àn.Sds.W =     30.00",
          "105m < Hnn=120.0 <= 155m àn =0.75    TBDY2018 13.4.3.4      Vty=     90.00 >  0.04.àn.Sds.W =     27.00", ""}},
        {"asce7", 8, 8, 1, 8, 0, 1,
         {"    ASCE7-16  12.8.1.1      Vtx=    100.00 >  0.04.I.Sds.W =     40.00",
          "    ASCE7-16  12.8.1.1      Vty=     90.00 >  0.04.I.Sds.W =     36.00", ""}},
        // In kN the totals and the bounds both carry the unit factor.
        {"tdy2007 kN", 5, 5, 0, 8, 0, 9.81f,
         {"    TBDY2018 4.7.1.1      Vtx=    981.00 >  0.04.I.Sds.W =    392.40",
          "    TBDY2018 4.7.1.1      Vty=    882.90 >  0.04.I.Sds.W =    353.16", ""}},
        {"eurocode", 2, 2, 0, 8, 0, 1, {""}},
        // A modal analysis adds its scaling lines (β 0.9 of 100 and 90 against 85).
        {"tdy2007 modal", 5, 5, 0, 8, 1, 1,
         {"    TBDY2018 4.7.1.1      Vtx=    100.00 >  0.04.I.Sds.W =     40.00",
          "    TBDY2018 4.7.1.1      Vty=     90.00 >  0.04.I.Sds.W =     36.00",
          "    X Seismic check :  0.90 ×  100.000 =   90.000 >   85.000 >>>  100.000",
          "    Y Seismic check :  0.90 ×   90.000 =   81.000 <   85.000 >>>   90.000", ""}},
    };
    for (const Case& c : cases) {
        in = SeismicReportInputs{};
        in.SeismicCodeValue = c.codeValue;
        in.SeismicCode = c.code;
        in.NewCodeFlag = c.newCode;
        in.HeightClass = c.heightClass;
        in.AnalysisKind = c.kind;
        in.ForceUnit = c.unit;
        // With these inputs the bounds can be followed by hand. In X, tdy97 gives 0.10 x 0.4 x 1 x
        // 1000 = 40; ubc97 gives 0.11 x 0.44 x 1000 = 48.4 below and 2.5 x 1000 x 0.44 / 8 = 137.5
        // above; the 0.04 rule gives 40, or 30 with the factor 0.75 of the tall building.
        in.A = 0.4f;
        in.I = 1;
        in.Ca = 0.44;
        in.Rx = in.Ry = 8;
        in.Sds[2] = 1.0f;
        in.AlphaN = 0.75f;
        in.ModalMinimumRatio = 0.9;
        // The section reads the totals that earlier sections leave in ReportRun, so they are put
        // there by hand. Code and design forces are made equal, which means these cases do not
        // tell which of the two a line prints.
        ReportRun = SeismicReportRun{};
        ReportRun.CodeX = ReportRun.DesignX = 100;
        ReportRun.CodeY = ReportRun.DesignY = 90;
        ReportRun.ModalX = ReportRun.ModalY = 85;
        ReportRun.WxAbove = 1000;
        ReportRun.WyAbove = 900;
        ReportRun.Tx1 = 0.5;
        ReportRun.Ty1 = 0.4;
        ReportRun.PeriodFile.Hn = 120;
        ReportLineList out;
        ReportBaseShear(out, in);
        std::vector<std::string> got;
        for (const auto& [t, colour] : out.lines) got.push_back(t);
        // Comparing whole vectors also catches a surplus line or a changed order, which a search
        // for single texts would let through.
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

// The first period check by rule: the lines and the periods the equivalent
// load goes on with.
TEST_F(SeismicReportTest, FirstPeriodCheckByRule) {
    // One rule of the period check with its full text and the period it leaves behind. The rule
    // number picks the branch, and within a branch the code, the system and the zone choose the
    // factor and the extra lines.
    struct Case {
        const char* what;
        float rule, codeValue;
        int code, newCode, system;
        float zone;
        double t1, t, hn;
        std::vector<std::string> lines;
        // Worked from the cases: 1.4 x 0.5 = 0.7 caps an analysis period of 0.9, while 0.6 lies
        // below that cap and is kept. Likewise 1.3 x 1.2 = 1.56 caps 2.0, and 1.25 x 0.5 = 0.625
        // caps 0.9.
        double used;  // Tx1 (and Ty1); -1: none derived
    } cases[] = {
        // TBDY2018 wall system: the wall heading and the Ct line, no second Hn line.
        {"tbdy2018 walls", 10, 6, 6, 1, 2, 0.4f, 0.5, 0.9, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK",
          "    Earthquake Effects of all structures carried by shear walls    Ct=0.1 / (At)½",
          "    Hn= 30.00m   äAtx= 12.000 >>  Ctx=  0.050     äAty= 12.000 >>  Cty=  0.050", "                3/4",
          "    T1x=Ctx . Hn =  0.500 s., Tx=  0.900 s. > 1.4 x 0.5 s. >> Tx1=0.7 s.  ò", "                3/4",
          "    T1y=Cty . Hn =  0.500 s., Ty=  0.900 s. > 1.4 x 0.5 s. >> Ty1=0.7 s.  ò"},
         0.7},
        // Another TBDY2018 system writes the second Hn line.
        {"tbdy2018 frame", 10, 6, 6, 1, 1, 0.4f, 0.5, 0.6, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK",
          "    Hn= 30.00m   äAtx= 12.000 >>  Ctx=  0.050     äAty= 12.000 >>  Cty=  0.050",
          "    Hn=30.0m      Ctx=0.05   Cty=0.05", "                3/4",
          "    T1x=Ctx . Hn =  0.500 s., Tx=  0.600 s. < 1.4 x 0.5 s. >> Tx1=0.6 s.  ò", "                3/4",
          "    T1y=Cty . Hn =  0.500 s., Ty=  0.600 s. < 1.4 x 0.5 s. >> Ty1=0.6 s.  ò"},
         0.6},
        // UBC97 with a zone coefficient of exactly 0.15 takes 1.3.
        {"ubc97 zone 0.15", 30, 3, 3, 0, 1, 0.15f, 0.5, 0.9, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK",
          "    Hn= 30.00m   äAtx= 12.000 >>  Ctx=  0.050     äAty= 12.000 >>  Cty=  0.050", "                3/4",
          "    T1x=Ctx . Hn =  0.500 s., Tx=  0.900 s. > 1.3 x 0.5 s. >> Tx1=0.65 s.  ò", "                3/4",
          "    T1y=Cty . Hn =  0.500 s., Ty=  0.900 s. > 1.3 x 0.5 s. >> Ty1=0.65 s.  ò"},
         0.65},
        // TDY2007 above 1.0 s: 1.3·T1 governs when it is below the analysis period.
        {"tdy2007 above 1 s", 10, 5, 5, 0, 1, 0.4f, 1.2, 2.0, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK",
          "    Hn= 30.00m   äAtx= 12.000 >>  Ctx=  0.050     äAty= 12.000 >>  Cty=  0.050", "                3/4",
          "    T1x=Ctx . Hn =  1.200 s. > 1.0,  Tx=  2.000 s. < 1.3 x   1.200 s. >> Tx1=  1.560 s.  ò", "                3/4",
          "    T1y=Cty . Hn =  1.200 s. > 1.0,  Ty=  2.000 s. < 1.3 x   1.200 s. >> Ty1=  1.560 s.  ò"},
         1.56},
        {"tdy2007 below 1 s", 10, 5, 5, 0, 1, 0.4f, 0.5, 0.9, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK",
          "    Hn= 30.00m   äAtx= 12.000 >>  Ctx=  0.050     äAty= 12.000 >>  Cty=  0.050", "                3/4",
          "    T1x=Ctx . Hn =  0.500 s. < 1.0,  Tx=  0.900 s.  ò", "                3/4",
          "    T1y=Cty . Hn =  0.500 s. < 1.0,  Ty=  0.900 s.  ò"},
         -1},
        // The height rule under TBDY2018: 1.25, and " s. < " whatever the comparison.
        {"tbdy2018 height rule", 40, 6, 6, 1, 1, 0.4f, 0.5, 0.9, 30,
         {"    SEISMIC CODE  1. PERIOD CHECK", "    Hn= 30.00m", "                0.75",
          "    T1x=0.07 . Hn =  0.500 s., Tx=  0.900 s. < 1.25 x 0.5 s. >> Tx1=0.625 s.  ò", "                0.75",
          "    T1y=0.07 . Hn =  0.500 s., Ty=  0.900 s. < 1.25 x 0.5 s. >> Ty1=0.625 s.  ò"},
         0.625},
        // The storey-count rule: N = 13 ends the section.
        {"13 storeys", 20, 5, 5, 0, 1, 0.4f, 1.3, 0.9, 13, {"    SEISMIC CODE  1. PERIOD CHECK", "    N= 13.00 < 13"}, -1},
        {"14 storeys", 20, 5, 5, 0, 1, 0.4f, 1.4, 1.6, 14,
         {"    SEISMIC CODE  1. PERIOD CHECK", "    N= 14.00 > 13",
          "    T1x = 0.1 N =  1.400 s. < Tx=  1.600 s. >> Tx1=  1.400 s.  ò",
          "    T1y = 0.1 N =  1.400 s. < Ty=  1.600 s. >> Ty1=  1.400 s.  ò"},
         1.4},
    };
    for (const Case& c : cases) {
        in = SeismicReportInputs{};
        in.PeriodRule = c.rule;
        in.SeismicCodeValue = c.codeValue;
        in.SeismicCode = c.code;
        in.NewCodeFlag = c.newCode;
        in.StructuralSystem = c.system;
        in.A = c.zone;
        ReportRun = SeismicReportRun{};
        SeismicReportRun& r = ReportRun;
        // The empirical period is given, not derived: the section prints the stored value. Ctx and
        // Hn are there for the text alone, as 0.05 x 30^0.75 would be 0.64 and not the 0.500
        // printed.
        r.PeriodFile.T1x = r.PeriodFile.T1y = c.t1;
        r.TX = r.TY = c.t;
        // For the storey-count rule this same field carries the number of storeys: 13 is reported
        // as not above the limit, and 14 gives 0.1 x 14 = 1.4 s.
        r.PeriodFile.Hn = c.hn;
        r.PeriodFile.SumAtx = r.PeriodFile.SumAty = 12;
        r.PeriodFile.Ctx = r.PeriodFile.Cty = 0.05;
        // A mark no real period can have. Where the expected value is -1 the section must leave
        // both fields alone, and a stray assignment, even of 0, would show.
        r.Tx1 = r.Ty1 = -1;
        ReportLineList out;
        ReportFirstPeriod(out, in);
        std::vector<std::string> got;
        for (const auto& [t, colour] : out.lines) got.push_back(t);
        EXPECT_EQ(got, c.lines) << c.what;
        EXPECT_NEAR(r.Tx1, c.used, 1e-12) << c.what;
        EXPECT_NEAR(r.Ty1, c.used, 1e-12) << c.what;
    }
}

// The two directions cover both outcomes at a level of 9 m. In X the computed 28.3 mm lies below
// the minimum, so 40.0 is printed; in Y the 56.6 mm exceeds it and is printed as computed.
TEST_F(SeismicReportTest, SeismicJointIsRaisedToTheMinimum) {
    in.SeismicCode = 5;
    in.Rx = 8;  // α = R/4 = 2
    in.StoreyCount = 1;
    in.StoreyLevel[1] = 9;
    SeismicResults.StoreyPeakX[1] = 0.01f;  // 2 x 10 mm x 1.4142 = 28.3 mm
    SeismicResults.StoreyPeakY[1] = 0.02f;  // 56.6 mm
    ReportLineList out;
    ReportSeismicJoints(out, in);
    EXPECT_TRUE(Has(out, "   ¡    1 ¡   9.000  ¡     10.0   ¡     20.0   ¡     40.0   ¡     56.6   ¡"));
    EXPECT_TRUE(Has(out, "    à=R/4= 2.000"));
}

// At a period of 1.0 s the spectral value is Sd1 / T, so DD2 gives 0.4 and DD3, a third of it,
// 0.133. The ratio 0.333 enters the drift factor multiplied by R: 8 x 0.333 = 2.667.
TEST_F(SeismicReportTest, DriftLimitLinesOfTheNewCodes) {
    in.SeismicCode = 6;
    in.NewCodeFlag = 1;
    in.Rx = in.Ry = 8;
    in.D = 3;
    in.I = 1;
    in.Sds[2] = 1.0f;
    in.Sd1[2] = 0.4f;
    ReportRun.TX = ReportRun.TY = 1.0;  // Sa(DD2) = 0.4, Sa(DD3) = 0.4/3/1... from DD2 over 2.3 and 3
    ReportLineList out;
    const engineering::DriftLimits l = ReportDriftLimits(out, in);
    EXPECT_FLOAT_EQ(l.LimitX, 0.008f);
    // Checked with a tolerance, since the factor goes through several divisions, some of them on
    // floats. The limit above it is compared as a float.
    EXPECT_NEAR(l.FactorX, 8 * (0.4 / 3) / 0.4, 1e-6);
    EXPECT_TRUE(Has(out, "    èx=Sa(Tx,DD3)/Sa(Tx,DD2)=0.133/0.400=0.333"));
    EXPECT_TRUE(Has(out, "Maxéã=0.090"));
}

// With a spectrum file of its own (type 1) the DD2 value of the ratio is the
// file's at the period; past the file's last period, the formula's.
TEST_F(SeismicReportTest, DriftRatioTakesTheProjectsSpectrumFile) {
    Paths.DataFolder = dir.File("data");
    Paths.ProgramFolder = dir.File("program");
    rt::MkDir(Paths.DataFolder);
    rt::MkDir(Paths.ProgramFolder);
    // The first row holds the kind and the number of points; the rows after it give the value
    // first and the period second. The last point, at 2.0 s, decides which of the two directions
    // below can still be read from the file.
    testing_support::WriteFile(Paths.DataFolder + "/SITE.SPC", "1,3\r\n0.8,0\r\n0.6,0.5\r\n0.2,2.0\r\n");
    Model.SpectrumFileName = "SITE.SPC";
    Options.Value[7][1] = 1;
    Options.Value[7][2] = 1;
    in.SeismicCode = 6;
    in.NewCodeFlag = 1;
    in.Rx = in.Ry = 8;
    in.D = 3;
    in.I = 1;
    in.SpectrumOption = 1;
    in.SpectrumType = 1;
    in.Sds[2] = 1.0f;
    in.Sd1[2] = 0.4f;
    // Between the points at 0.5 s and 2.0 s the file is interpolated linearly. The DD3 value of
    // 0.133 still comes from the formula, so the ratio becomes 0.133 / 0.467 = 0.286 instead of
    // the 0.333 that the formula alone would give.
    ReportRun.TX = 1.0;  // file: 0.6 + 0.5 x (0.2 - 0.6) / 1.5 = 0.467
    ReportRun.TY = 3.0;  // past the file: 0.4 / 3
    ReportLineList out;
    ReportDriftLimits(out, in);
    EXPECT_TRUE(Has(out, "    èx=Sa(Tx,DD3)/Sa(Tx,DD2)=0.133/0.467=0.286"));
    EXPECT_TRUE(Has(out, "    èy=Sa(Ty,DD3)/Sa(Ty,DD2)=0.044/0.133=0.333"));
    // Options and Model are not reset by this fixture, so the test undoes its own settings;
    // otherwise later tests in the process would go on with the user spectrum.
    Options.Value[7][1] = 0;
    Options.Value[7][2] = 0;
    Model.SpectrumFileName.clear();
}

// The second-order check asks for a re-design; the report itself never runs
// it: its caller does, after the report is complete.
TEST_F(SeismicReportTest, RedesignRunsAfterTheReport) {
    // Opened under number 18 with records of 150 bytes before the section runs, and left open for
    // both calls of it. TearDown closes it.
    rt::Open(18, dir.File("P.PDE"), rt::OpenMode::Random, 150);
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.Rx = 8;
    in.D = 3;
    in.StoreyCount = 2;
    ReportRun.Limits.StabilityLimit = 0.12f;
    // Only X exceeds the limit of 0.12. Y keeps a value of 0 and its factor is printed as 1.000,
    // not as the bare 0.88 of the formula, so the amplification does not fall below 1.
    ReportRun.ThetaX = 0.2;  // βπx = 0.88 + 8/6·0.2 = 1.147
    DesignRuns = DesignRunState{};
    ReportLineList out;
    ReportSecondOrder(out, in);
    // The section just notes its request in RedesignMask. Running the design from inside the
    // report would change results while later sections still have to read them.
    EXPECT_EQ(DesignRuns.BuildingRuns, 0);
    EXPECT_EQ(ReportRun.RedesignMask, 4);
    EXPECT_TRUE(Has(out, "    ßãx = 0.88+(Ch·R/D)·éãmax = 1.147,    ßãy = 0.88+(Ch·R/D)·éãmax = 1.000"));
    EXPECT_TRUE(Has(out, "    TDY 2.20 provided that not.   max éi=      0.2 > 0.120 ñ"));
    // Carries out the noted request and clears the mask, so calling it again without a new request
    // from a section has nothing left to run.
    RunRequestedRedesign();
    EXPECT_EQ(DesignRuns.BuildingRuns, 1);
    EXPECT_EQ(DesignRuns.LastBuildingMask, 4);
    EXPECT_EQ(ReportRun.RedesignMask, 0);
    // Shown again: the storeys are marked, no second re-design.
    ReportLineList again;
    ReportSecondOrder(again, in);
    EXPECT_EQ(ReportRun.RedesignMask, 0);
    DesignRuns = DesignRunState{};
}

// The value sits on the limit and must pass without a request. The limit is a float, and 0.09f is
// slightly larger than the double 0.09, so the printed sign is < although both numbers read the
// same.
TEST_F(SeismicReportTest, SecondOrderAtTheLimitPasses) {
    in.SeismicCode = 6;
    in.SeismicCodeValue = 6;
    ReportRun.Limits.StabilityLimit = 0.09f;
    ReportRun.ThetaY = 0.09;
    ReportLineList out;
    ReportSecondOrder(out, in);
    EXPECT_TRUE(Has(out, "    TBDY 4.9.2.2 requirement OK          max éi=0.09 < 0.090 ò"));
    EXPECT_EQ(ReportRun.RedesignMask, 0);
}

// The report marks its symbols with single characters of its own character set, and this
// conversion turns them into plain text. Leading blanks are dropped, while the blank before a mark
// stays: the pass mark becomes a blank and Ok, hence the two blanks in the first case. The empty
// text must come back empty.
TEST_F(SeismicReportTest, PlainSymbols) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"   check ò", "check  Ok"},      {"  fails ñ", "fails   !"}, {"àn éi Ë È", "Cn di <= =>"},
                 {"Bã", "Bii"},                      {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(PlainReportSymbols(c.in), c.out);
}

// Two different factors are printed as a pair, 8.00/ 6.00. The spectral values appear for both DD2
// and DD3, so the entries of index 2 and 3 must both be filled even though the level is 2.
TEST_F(SeismicReportTest, HeaderBehaviourFactorPairAndDesignClass) {
    in.SeismicCode = 8;
    in.SeismicCodeValue = 8;
    in.NewCodeFlag = 1;
    in.Level = 2;
    in.Sds[2] = 1.0f;
    in.Sd1[2] = 0.4f;
    in.Sds[3] = 0.5f;
    in.Sd1[3] = 0.2f;
    in.Rx = 8;
    in.Ry = 6;
    in.I = in.UseImportance = 1.2f;  // use class 2
    in.StoreyCount = 1;
    ReportLineList out;
    ReportHeader(out, in);
    EXPECT_TRUE(Has(out, "Sds/Sdı : 1.000 / 0.400   DD2,   0.500 / 0.200   DD3"));
    EXPECT_TRUE(Has(out, "R    : 8.00/ 6.00"));
    EXPECT_TRUE(Has(out, "SDC   : B"));
}

// The TDY2007 basement options under a rigid base and the two-stage
// analysis note of the new codes.
TEST_F(SeismicReportTest, HeaderBasementOptionsAndTwoStageNote) {
    const std::string basement = "    BASEMENT STORY SEISMIC OPTIONS                :";
    const std::string twoStage = "    Two stage earthquake analysis                 : The 1st stage seismic analysis was "
                                 "carried out by taking the two joints of the columns.";
    // The basement heading needs code 5 and a sum of both rigid bases above 0.2: 0.1 + 0.15
    // passes, 0.1 + 0.1 does not. That second sum is exactly 0.2f, a hair above the double 0.2, so
    // comparing it with a double constant would print the heading and fail the case.
    struct Case {
        const char* what;
        int code, newCode;
        float baseX, baseY;
        int rbSwitch, twoStage, system;
        std::vector<std::string> lines;  // in this order
        std::vector<std::string> absent;
    } cases[] = {
        {"tdy2007 modal rb", 5, 0, 0.1f, 0.15f, 1, 0, 1,
         {basement, "    Seismic analysis behavior factor          Rb  : 2.5",
          "    Modal analysis behavior factor            Rb  : 3.5", "    DIAPHRAGM NUMBER"},
         {}},
        {"tdy2007 rb of the building", 5, 0, 0.2f, 0.05f, 0, 0, 1,
         {basement, "    Modal analysis behavior factor            Rb  : 8.00/ 6.00"}, {}},
        {"base of 0.2 m", 5, 0, 0.1f, 0.1f, 1, 0, 1, {}, {basement}},
        {"other code", 1, 0, 3, 3, 1, 0, 1, {}, {basement}},
        {"tbdy2018 walls", 6, 1, 0, 0, 0, 1, 2, {twoStage + "  TBDY 4.3.4.4"}, {basement}},
        {"ibc2015 beamless", 8, 1, 0, 0, 0, 1, 7,
         {"    Beamless slab system (Two way slab system)    : The 1st stage"}, {"TBDY 4.3.4.4", "Two stage"}},
        {"one stage", 6, 1, 0, 0, 0, 0, 2, {}, {"Two stage", "Beamless"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        in = SeismicReportInputs{};
        in.SeismicCode = c.code;
        in.SeismicCodeValue = static_cast<float>(c.code);
        in.NewCodeFlag = c.newCode;
        in.Level = 2;
        in.Rx = 8;
        in.Ry = 6;
        in.StoreyCount = 1;
        in.RigidBaseX = c.baseX;
        in.RigidBaseY = c.baseY;
        in.BasementRbEquivalent = 2.5f;
        in.BasementRbModal = 3.5f;
        // The switch chooses the modal factor: with 1 the basement's own 3.5 is printed, with 0
        // the pair of the building, 8.00/ 6.00.
        in.BasementRbModalSwitch = c.rbSwitch;
        in.SystemVariantFlag = c.twoStage;
        in.StructuralSystem = c.system;
        ReportLineList out;
        ReportHeader(out, in);
        // The position is carried from one expected line to the next and moves past each match, so
        // the lines must appear in the given order. Once a line is missing, the position stands at
        // the end and the lines after it fail as well.
        std::size_t at = 0;
        for (const std::string& l : c.lines) {
            bool found = false;
            for (; at < out.lines.size() && !found; ++at) found = out.lines[at].first.rfind(l, 0) == 0;
            EXPECT_TRUE(found) << l << "\n" << out.Text();
        }
        // Searched anywhere in a line, unlike the expected lines, which must match from the first
        // character. Short fragments are therefore enough to prove that a note is absent.
        for (const std::string& l : c.absent)
            for (const auto& [t, colour] : out.lines) EXPECT_EQ(t.find(l), std::string::npos) << t;
        for (const auto& [t, colour] : out.lines) {
            if (t == basement) {
                EXPECT_EQ(colour, 4);
            }
        }
    }
}

TEST_F(SeismicReportTest, MassParticipationVerdictPerDirection) {
    SeismicResultsState& s = SeismicResults;
    s.HasModalFile = 1;
    s.DiaphragmCount = 1;
    s.ModeCount = 2;
    s.ModesPerDirection = 1;
    // Modes and columns are counted from 1, so two modes need three rows, with row 0 unused. The
    // section reads the shapes by these indices, and the matrix must be sized before it runs.
    s.Shape.assign(3, std::vector<double>(4, 0.0));
    s.PartX[1] = 85;
    s.PartY[2] = 95;
    // Each mode is assigned to one direction: the first to X with 85 %, the second to Y with 95 %.
    // Against the 90 % limit one direction fails and the other passes, which shows that the
    // verdicts are not shared.
    s.DirFlags[1] = 1;
    s.DirFlags[2] = 2;
    ReportLineList out;
    ReportModes(out, in);
    EXPECT_TRUE(Has(out, "Mxr=ä[(äm·â)²/Mr]= %85.00 < %90.00    Insufficient mode number      ñ"));
    EXPECT_TRUE(Has(out, "Myr=ä[(äm·â)²/Mr]= %95.00 > %90.00    mode number  OK.             ò"));
}

// An existing summary is left as it is, even if its content is not a valid summary, and the return
// value false tells the caller so. To get a new one the file has to be deleted first.
TEST_F(SeismicReportTest, SummaryFileIsWrittenOnceAndKept) {
    rt::Files.CloseAll();
    testing_support::WriteFile(dir.File("P.DRP"), "old\r\n");
    ReportLineList out;
    EXPECT_FALSE(WriteReportSummaryFile(in, out));
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")), "old\r\n");
}

// Neither A nor Sds is set, so both count as 0. The flag for the new codes decides which of them
// is examined and named. The single line goes to the file, and the list passed in stays empty.
TEST_F(SeismicReportTest, SummaryNotRequiredWithoutSeismicLoad) {
    struct Case {
        int newCode;
        const char* line;
    } cases[] = {{0, "Ao=0, SEISMIC REPORT NOT REQIRED\r\n"}, {1, "Sds=0, SEISMIC REPORT NOT REQIRED\r\n"}};
    for (const Case& c : cases) {
        // Needed before each round: with the file of the previous case still present the function
        // would return false and write nothing.
        if (rt::FileExists(dir.File("P.DRP"))) rt::Kill(dir.File("P.DRP"));
        in.NewCodeFlag = c.newCode;
        in.SeismicCode = c.newCode ? 6 : 5;
        ReportLineList out;
        EXPECT_TRUE(WriteReportSummaryFile(in, out));
        EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")), c.line);
        EXPECT_TRUE(out.lines.empty());
    }
}

// Two storeys are declared and the first one has no weight. The summary then ends with a message
// in the file instead of going on to divide by or sum missing weights, and it still returns true
// because a file was written.
TEST_F(SeismicReportTest, SummaryStopsWhenAStoreyHasNoWeight) {
    testing_support::WriteFile(dir.File("P.EAR"), "2,8\r\n10,2,3,0,0,1,0\r\n0,0,6,0,0,2,0\r\n0,0,0,2,0\r\n");
    // A coefficient other than 0 is needed to get past the early exit for a project without
    // seismic load, which would otherwise hide the storey check.
    in.A = 0.4f;
    in.StoreyCount = 2;
    ReportLineList out;
    ReadSeismicResults();
    EXPECT_TRUE(WriteReportSummaryFile(in, out));
    EXPECT_TRUE(out.lines.empty());
    // The early stop must release the file number too; left open, the next summary could not use
    // it and the text below might not be complete on disk.
    EXPECT_FALSE(rt::Files.IsOpen(SummaryFileNumber));
    EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")),
              " 1 story data not found, checking building story number.\r\n");
}

// A nonlinear analysis without result is told, unless the outside
// performance program makes the nonlinear analysis.
TEST_F(SeismicReportTest, SummaryTellsTheMissingNonlinearResult) {
    testing_support::WriteFile(dir.File("P.EAR"), "2,8\r\n10,2,3,0,0,1,0\r\n0,0,6,0,0,2,0\r\n0,0,0,2,0\r\n");
    const std::string stop = " 1 story data not found, checking building story number.\r\n";
    // The message about the missing result comes before the storey message and does not end the
    // summary. It needs both a nonlinear analysis and no outside program, so the two other cases
    // give the storey message alone.
    struct Case {
        int nonlinear, outside;
        std::string drp;
    } cases[] = {{1, 0, "Nonlinear analysis not computed, try with less seismic force.\r\n" + stop},
                 {1, 1, stop},
                 {0, 0, stop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nonlinear * 10 + c.outside);
        if (rt::FileExists(dir.File("P.DRP"))) rt::Kill(dir.File("P.DRP"));
        in.A = 0.4f;
        in.StoreyCount = 2;
        in.Nonlinear = c.nonlinear;
        in.OutsidePerformance = c.outside;
        ReportLineList out;
        ReadSeismicResults();
        EXPECT_TRUE(WriteReportSummaryFile(in, out));
        EXPECT_EQ(testing_support::ReadFile(dir.File("P.DRP")), c.drp);
    }
}

// Results that do not fit the level set are deleted: two levels need DD1 and
// DD3, so a DD1 alone goes.
TEST_F(SeismicReportTest, PerformanceResultsOfAnIncompleteSetAreDeleted) {
    const std::string base = dir.File("P");
    const std::string folder = dir.File("P_OSData");
    rt::MkDir(folder);
    testing_support::WriteFile(base + "_DD1.PERF", "x");
    // The check has a side effect: a result that does not complete the set is deleted and listed
    // in Stale. Here DD1 without DD3 is removed, while WrongAccelerations stays false because that
    // is a different reason for rejecting results.
    const PerformanceFiles two = CheckPerformanceFiles(base, folder, 3, true);
    EXPECT_FALSE(two.Ready);
    EXPECT_FALSE(two.WrongAccelerations);
    ASSERT_EQ(two.Stale.size(), 1u);
    EXPECT_FALSE(rt::FileExists(base + "_DD1.PERF"));
    // DD1 has to be written again, since the check above deleted it. With both files present the
    // set is complete and nothing is removed.
    testing_support::WriteFile(base + "_DD1.PERF", "x");
    testing_support::WriteFile(base + "_DD3.PERF", "x");
    EXPECT_TRUE(CheckPerformanceFiles(base, folder, 3, true).Ready);
    EXPECT_TRUE(rt::FileExists(base + "_DD1.PERF"));
    // The same two files do not make a complete set for other arguments, so Ready depends on the
    // requested levels and not merely on files being there.
    EXPECT_FALSE(CheckPerformanceFiles(base, folder, 2, false).Ready);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Tests the verdict lines by their position. Starting values are a regular building under code 5
// with the equivalent method and the standard eccentricity, so a test changes just the value that
// should alter its line.
class IrregularityVerdicts : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        in.Eccentricity = 0.05;
        in.StandardEccentricity = 0.05f;
        in.SeismicCode = 5;
        in.StoreyCount = 1;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    // Runs the section afresh on each call, so changes made to ReportRun or the inputs between two
    // calls take effect. Index 1 is the torsion line and 2 the stiffness line; at() throws if the
    // section wrote fewer, which googletest reports as a failure.
    std::string Line(int k) {
        ReportLineList out;
        ReportIrregularityVerdicts(out, in);
        return out.lines.at(static_cast<std::size_t>(k)).first;
    }
    SeismicReportInputs in;
};

TEST_F(IrregularityVerdicts, TorsionCoefficientTexts) {
    struct Case {
        double eta;
        const char* start;
    } cases[] = {{1.2, "    nbi=1.2 <1.2"}, {2.0, "    1.2< nbi=2 <2 "}, {2.5, "    nbi=2.5>2 "}};
    in.Eccentricity = 0.06;  // above the standard: the first form stays
    for (const Case& c : cases) {
        ReportRun.EtaBi = c.eta;
        EXPECT_EQ(Line(1).rfind(c.start, 0), 0u) << Line(1);
        EXPECT_NE(Line(1).find("used and code requirement OK ò"), std::string::npos);
    }
}

// The eccentricity grows with the square of the coefficient over 1.2: 5 % x (1.5 / 1.2)² = 7.8 %.
// It is asked for because the standard 5 % is still in use.
TEST_F(IrregularityVerdicts, EquivalentMethodAsksForTheAmplifiedEccentricity) {
    ReportRun.EtaBi = 1.5;
    EXPECT_EQ(Line(1), "    1.2< nbi=1.5 <2     Seism. ecc.= % 7.8 to be used & solved again. ñ");
}

// A modal analysis does not need the larger eccentricity, but it needs a minimum ratio of 0.9.
// With 0.8 the analysis is to be repeated; with 0.9 the same coefficient passes.
TEST_F(IrregularityVerdicts, ModalAnalysisUnderTdy2007AsksForBeta09) {
    in.AnalysisKind = 1;
    in.ModalMinimumRatio = 0.8;
    ReportRun.EtaBi = 1.5;
    EXPECT_EQ(Line(1), "    1.2< nbi=1.5 <2  >>  repeat modal analysis using ß=0.9 ñ");
    in.ModalMinimumRatio = 0.9;
    EXPECT_EQ(Line(1), "    1.2< nbi=1.5 <2  , solved by modal analysis ò");
}

// The flag starts at 0, which passes. Once it is set, a modal analysis still passes, while the
// equivalent method at 45 m and a zone coefficient of 0.3 gets the fail mark and the request for a
// dynamic analysis.
TEST_F(IrregularityVerdicts, StiffnessLineByAnalysis) {
    EXPECT_EQ(Line(2), "    TDY 2.3.2.1 B2  condition is not satisfied. ò");
    ReportRun.StiffnessIrregular = 1;
    in.AnalysisKind = 1;
    EXPECT_EQ(Line(2), "    TDY 2.3.2.1 B2 condition is not satisfied, dynamicsolved by modal analysis ò");
    in.AnalysisKind = 0;
    in.StoreyLevel[1] = 45;
    in.A = 0.3f;
    EXPECT_EQ(Line(2), "    TDY 2.3.2.1 B2 condition is not satisfied, dynamicanalysis is to be performed. ñ");
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// The advice lines as the summary file receives them.
class AdviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ReportRun = SeismicReportRun{};
        // Sends the advice to the summary file. Each test then compares text read back from disk,
        // line ends included.
        ReportRun.SummaryMode = 1;
        common::Language.EnglishFlag = 1;
        in.StoreyCount = 1;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    // Takes one modal and one code force and passes each for both directions. The file is opened
    // for output, so each call starts it empty, and it is closed before reading so that the whole
    // text is on disk. An empty return value means that no advice was given.
    std::string Run(double etaBi, double etaKi = 0, double modal = 0, double codeForces = 0) {
        const std::string path = dir.File("A.DRP");
        rt::Open(SummaryFileNumber, path, rt::OpenMode::Output);
        IrregularityAdvice(in, etaBi, etaKi, modal, modal, codeForces, codeForces);
        rt::Close(SummaryFileNumber);
        return testing_support::ReadFile(path);
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
};

// The required ratio depends on the code: 1.0 for code 1 and 0.9 for code 5. So 0.9 draws the
// advice under the first, while 0.95 is enough under the second and 0.85 is not. The coefficient
// of 1.3 is what brings the check into play.
TEST_F(AdviceTest, BetaAdviceByCode) {
    in.AnalysisKind = 1;
    in.SeismicCode = 1;
    in.ModalMinimumRatio = 0.9;
    EXPECT_EQ(Run(1.3), "A1,B2,B3 type irregularities occurred, ñ\r\nrepeat modal analysis using ß=1  ñ\r\n");
    in.ModalMinimumRatio = 1.0;
    EXPECT_EQ(Run(1.3), "");
    in.SeismicCode = 5;
    in.ModalMinimumRatio = 0.95;
    EXPECT_EQ(Run(1.3), "");
    in.ModalMinimumRatio = 0.85;
    EXPECT_EQ(Run(1.3), "A1,B2,B3 type irregularities occurred, ñ\r\nrepeat modal analysis using ß=0.9  ñ\r\n");
}

TEST_F(AdviceTest, RearrangementAboveTwoExceptRetrofit) {
    EXPECT_EQ(Run(2.0), "");
    // The advice lines keep their leading blanks.
    EXPECT_EQ(Run(2.01), "Re-arrange building so that  ñ\r\n A1<2 is met.  ñ\r\n");
    // For an existing building the plan cannot be rearranged, so the same coefficient that gave
    // the advice above gives none here.
    in.ExistingBuilding = 1;
    EXPECT_EQ(Run(2.01), "");
}

// The height is printed without trailing zeros, 6.5 but 6 for 6.0, and the blanks around it differ
// between the two languages. The expected texts keep those blanks, since the comparison is exact.
TEST_F(AdviceTest, StiffBasementWarningLines) {
    EXPECT_EQ(StiffBasementWarning(3, 6.5f),
              (std::vector<std::string>{"WARNING: 3 story basement walls are", "in both directions. Check effective",
                                        " 6.5   m seismic height "}));
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(StiffBasementWarning(2, 6.0f),
              (std::vector<std::string>{"UYARI: 2 kat her iki yonde bodrum", "rijitligine sahip, deprem alt kotu",
                                        " 6  m olabilir, kontrol edin."}));
}

// The limits tighten with the irregularity. A regular building gets the advice above 75 m, here
// with 80; a torsion coefficient of 2.5 lowers the limit to 25 m, here with 30.
TEST_F(AdviceTest, HeightAdviceUnderTdy2007) {
    in.SeismicCode = 5;
    in.HighDuctility = 1;
    in.StoreyLevel[1] = 80;
    EXPECT_EQ(Run(1.0), "H>75m modal analysis is required  ñ\r\n");
    in.A = 0.3f;
    in.StoreyLevel[1] = 30;
    EXPECT_NE(Run(2.5).find("Due to A1 irregularity, H>25m  ñ\r\nmodal analysis is required  ñ\r\n"), std::string::npos);
    in.StoreyLevel[1] = 65;
    // With the stiffness coefficient of 1.6 as well, at 65 m, the line for both irregularities
    // replaces the line for torsion alone; the second check makes sure they are not printed
    // together.
    const std::string both = Run(2.5, 1.6);
    EXPECT_NE(both.find("Due to A1 and B2 irregularities, H>60m ñ"), std::string::npos);
    EXPECT_EQ(both.find("Due to A1 irregularity"), std::string::npos);
}

// The comparison is strict: 12 against 10 gives the line, while equal forces give none.
TEST_F(AdviceTest, ModalForcesAboveCodeForces) {
    in.AnalysisKind = 1;
    EXPECT_EQ(Run(1.0, 0, 12, 10), "F(modal analysis) > F(seismic code)\r\n");
    EXPECT_EQ(Run(1.0, 0, 10, 10), "");
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

// Tests the spectrum section, which looks for files in the program and data folders as well as at
// the base path. All three point into one temporary folder, so a test decides by writing a file
// whether it exists.
class SpectrumSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        in.ProgramFolder = dir.File("");
        in.DataFolder = dir.File("");
        in.BasePath = dir.File("P");
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    ReportLineList Run() {
        ReportLineList out;
        ReportSpectrum(out, in);
        return out;
    }
    static bool Has(const ReportLineList& l, const std::string& text) {
        for (const auto& [t, c] : l.lines)
            if (t.find(text) != std::string::npos) return true;
        ADD_FAILURE() << "not found: " << text << "\n" << l.Text();
        return false;
    }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
};

// A velocity file under an acceleration spectrum: 100 cm/s at 1.0 s is
// 6.283 m/s² before scaling (here I = 1, code 6: scaled by I only).
TEST_F(SpectrumSectionTest, UserVelocitySpectrumIsConverted) {
    // The 0 in the first row marks velocities, followed by one point. The conversion multiplies by
    // 2π / T: 100 cm/s is 1 m/s, and at 1.0 s this gives 6.283 m/s².
    testing_support::WriteFile(dir.File("U.SPC"), "0,1\r\n100,1.0\r\n");
    in.SpectrumFileName = "U.SPC";
    in.SpectrumType = 1;
    in.SeismicCode = 6;
    in.SeismicCodeValue = 6;
    in.I = 1;
    EXPECT_TRUE(Has(Run(), "   ¡      1.00   ¡        6.283    ¡"));
}

// The spectrum picture beside the table: on logarithmic axes (option 7.2 of
// 0) the code table's first point, at a period of 0, is left out.
TEST_F(SpectrumSectionTest, ThePictureOfTheCodeSpectrumOnEitherAxes) {
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.SpectrumType = 2;
    in.A = 0.4f;
    in.I = 1;
    in.Rx = in.Ry = 8;
    in.TA = 0.15;
    in.TB = 0.4f;
    // Both kinds of axes must give exactly one picture of the same size. Leaving out the point at
    // period 0 matters on the logarithmic axes, where 0 has no position.
    for (const double axes : {0.0, 2.0}) {
        model::Options.Value[7][2] = axes;
        const ReportLineList out = Run();
        ASSERT_EQ(out.pictures.size(), 1u) << axes;
        EXPECT_EQ(out.pictures[0], (std::pair<int, int>{520, 320}));
        EXPECT_EQ(out.lines[2].first, "");  // the picture line after the spectrum name
    }
    model::Options.Value[7][2] = 0;
}

// Without a usable file a spectrum type outside 2..12 takes the TDY table:
// the option itself becomes 2, and a type of its own stays as it is.
TEST_F(SpectrumSectionTest, ATypeOutsideTheCodeTablesBecomesTwoInTheOptions) {
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.A = 0.4f;
    in.I = 1;
    in.Rx = in.Ry = 8;
    in.TA = 0.15;
    in.TB = 0.4f;
    // Each pair is the type before the run and the option expected after it. The values 0, 1 and
    // 13 lie outside the range and become 2; 9 and the upper bound 12 are kept.
    const double cases[][2] = {{0, 2}, {1, 2}, {13, 2}, {9, 9}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        model::Options.Value[7][2] = c[0];
        // The inputs carry a copy of the option and are not refreshed from it in this loop, so
        // both are set. Otherwise the section would pick its table by the type of the previous
        // case.
        in.SpectrumType = static_cast<float>(c[0]);
        const ReportLineList out = Run();
        EXPECT_DOUBLE_EQ(model::Options.Value[7][2], c[1]);
        if (c[1] == 2) {
            EXPECT_TRUE(Has(out, " (TDY SPECTRUM)"));
        }
    }
    model::Options.Value[7][2] = 0;
}

// In the finite-element analysis the first block's periods replace those
// of the period file, with or without the file.
TEST_F(SpectrumSectionTest, FiniteElementBlockPeriodsGiveTheReductionFactors) {
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.SpectrumType = 2;
    in.A = 0.4f;
    in.I = 1;
    in.Rx = in.Ry = 8;
    in.TA = 0.15;
    in.TB = 0.4f;
    model::FeaBlocks = model::FeaBlockState{};
    // The first index is the block, the second the direction, 1 for X and 2 for Y. Both periods
    // lie below TA = 0.15 and those in the file above it, so the printed reduction factors show
    // which source was used.
    model::FeaBlocks.FeaBlockPeriod[1][1] = 0.06f;
    model::FeaBlocks.FeaBlockPeriod[1][2] = 0.12f;
    struct Case {
        int fea;
        bool file;
        double tx, ty;
        const char* line;
    } cases[] = {
        {0, true, 0.3, 0.35, "    Ra(T)x= 8.000   Ra(T)y= 8.000   T>Ta => Ra(T) = R"},
        // 1.5 + 6.5 x 0.06 / 0.15 = 4.1 and 1.5 + 6.5 x 0.12 / 0.15 = 6.7
        {1, true, 0.06, 0.12, "    Ra(T)x= 4.100   Ra(T)y= 6.700   T<Ta"},
        {1, false, 0.06, 0.12, "    Ra(T)x= 4.100   Ra(T)y= 6.700   T<Ta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fea * 10 + c.file);
        // Clears the periods of the previous case. Without this the case without a file could pass
        // on values left behind in TX and TY.
        ReportRun = SeismicReportRun{};
        if (rt::FileExists(dir.File("P.TP1"))) rt::Kill(dir.File("P.TP1"));
        if (c.file) testing_support::WriteFile(dir.File("P.TP1"), "0.3,0.35,0.2,0.2\r\n0,0,0,0,10\r\n0\r\n0\r\n0\r\n");
        in.FiniteElementMode = c.fea;
        const ReportLineList out = Run();
        EXPECT_NEAR(ReportRun.TX, c.tx, 1e-6);
        EXPECT_NEAR(ReportRun.TY, c.ty, 1e-6);
        EXPECT_TRUE(Has(out, c.line));
    }
    model::FeaBlocks = model::FeaBlockState{};
}

// EUROCODE's table takes R 5 for a project without one, and the Ra(T) line of
// the same section takes it too: TX 0.1 below TA 0.15 gives 1.5 + 3.5 x 0.1 /
// 0.15 = 3.833, TY 0.5 above it R = 5.
TEST_F(SpectrumSectionTest, TheReductionLineTakesTheBehaviourFactorTheTableKept) {
    testing_support::WriteFile(dir.File("P.TP1"), "0.1,0.5,0,0\r\n0,0,0,0,0\r\n");
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.SpectrumType = 4;
    in.A = 0.4f;
    in.I = 1;
    // A factor of 0 is replaced by 5 while the table is made, and the reduction line later in the
    // same section must use that replacement. With the original 0 it would print different factors
    // beside a table made for 5.
    in.Rx = in.Ry = 0;
    in.TA = 0.15;
    in.TB = 0.4f;
    EXPECT_TRUE(Has(Run(), "    Ra(T)x= 3.833   Ra(T)y= 5.000   T<Ta => Ra(T) = 1.5 + (R - 1.5) × T / Ta"));
    model::Model.BehaviourFactorX = 0;  // the table kept 5 in the project
}

TEST_F(SpectrumSectionTest, TdyReductionBelowTheFirstCorner) {
    // The first two numbers of the file are the periods in X and Y. X lies below TA and is reduced
    // linearly, 1.5 + 6.5 x 0.1 / 0.15 = 5.833; Y at 0.5 lies above it and keeps the full 8.
    testing_support::WriteFile(dir.File("P.TP1"), "0.1,0.5,0,0\r\n0,0,0,0,0\r\n");
    in.SeismicCode = 5;
    in.SeismicCodeValue = 5;
    in.SpectrumType = 2;
    in.A = 0.4f;
    in.I = 1;
    in.Rx = in.Ry = 8;
    in.TA = 0.15;
    in.TB = 0.4f;
    EXPECT_TRUE(Has(Run(), "    Ra(T)x= 5.833   Ra(T)y= 8.000   T<Ta => Ra(T) = 1.5 + (R - 1.5) × T / Ta"));
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

class SectionEdges : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    // Counts lines, not occurrences: a row that names the same type for X and for Y adds one. The
    // expected numbers of the storey table rely on this.
    static int Count(const ReportLineList& l, const std::string& text) {
        int n = 0;
        for (const auto& [t, c] : l.lines)
            if (t.find(text) != std::string::npos) ++n;
        return n;
    }
    SeismicReportInputs in;
};

// The table prints nine modes to a block and stops after the block in which both directions reach
// the required 90 %. First the sums get from 50 to 95 with modes 19 and 20, so all 20 modes are
// printed; afterwards modes 4 and 5 reach it within the first block.
TEST_F(SectionEdges, ModalBlocksStopWhenTheRatioIsReached) {
    SeismicResultsState& s = SeismicResults;
    s.HasModalFile = 1;
    s.DiaphragmCount = 1;
    s.ModeCount = 20;
    s.Shape.assign(21, std::vector<double>(4, 0.0));
    for (int m = 1; m <= 20; ++m) s.Period[m] = 1.0 / m;
    s.PartX[1] = 50;
    s.PartY[2] = 50;
    s.PartX[19] = 45;
    s.PartY[20] = 45;
    ReportLineList late;
    ReportModes(late, in);
    EXPECT_EQ(Count(late, "   ¡ Mode ¡"), 3);  // reached only with the last modes: 9, 9 and 2 columns
    s.PartX[4] = 45;
    s.PartY[5] = 45;
    ReportLineList early;
    ReportModes(early, in);
    EXPECT_EQ(Count(early, "   ¡ Mode ¡"), 1);
}

TEST_F(SectionEdges, SnipSymbolsInTheHeader) {
    in.SeismicCode = 4;
    in.SeismicCodeValue = 4;
    in.A = 0.3f;
    in.Rx = 2;
    in.Ry = 2;
    in.I = 1;
    ReportLineList out;
    ReportHeader(out, in);
    int found = 0;
    for (const auto& [t, c] : out.lines) {
        // Shorter lines cannot hold a two-character symbol at position 45, and for lines under 45
        // characters substr would throw. The three symbols are looked for at that fixed column, so
        // shifting the header layout fails this test.
        if (t.size() < 47) continue;
        const std::string s = t.substr(45, 2);
        if (s == "Ar" || s == "K2" || s == "K1") ++found;
    }
    EXPECT_EQ(found, 3);
    EXPECT_EQ(Count(out, "Ko   :"), 1);
    EXPECT_EQ(Count(out, "Kw   :"), 1);
    EXPECT_EQ(Count(out, "Modal Analysis min."), 0);
}

TEST_F(SectionEdges, StoreyTypesOfTheForceTable) {
    SeismicResultsState& s = SeismicResults;
    s.DiaphragmCount = 3;
    for (int d = 1; d <= 3; ++d) {
        s.DiaphragmStorey[d] = d;
        s.DiaphragmLevel[d] = 3.0 * d;
    }
    in.StoreyCount = 3;
    in.TopStoreyLimit = 2;  // storey 3 stands above the building height: an elevator storey
    for (int k = 1; k <= 3; ++k) in.StoreyLevel[k] = 3.0f * k;
    // The rigid base reaches the level of storey 1 at 3 m, which makes that storey a basement.
    // Storey 2 is then the top storey, because the limit set above stops the building height
    // there.
    in.RigidBaseX = in.RigidBaseY = 3.0f;
    ReportLineList out;
    ReportStoreyForces(out, in);
    // (lines; each row carries the X and the Y type)
    EXPECT_EQ(Count(out, "¡ELEVATOR¡"), 1);
    EXPECT_EQ(Count(out, "¡ TOP STO¡"), 1);
    EXPECT_EQ(Count(out, "BASEMENT"), 2);  // row 1 and the basement total row
}

}  // namespace
}  // namespace virmon
