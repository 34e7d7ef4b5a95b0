// The heading of the printed seismic report on the demo: the structure
// system class completed from the kind of the member preparation, the split
// of a long system name, the period file that ends early, the spectrum file's
// vertical rows and scale, and the note of a nonlinear run without steps.

#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structure_system_name.h"
#include "dralip/engine/number_fields.h"
#include "dralip/startup/project_values.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

using seismic::ReportValues;
using seismic::SeismicReportRun;

class HeadingTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::ModeParticipation = model::PeriodFileData{};
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        SeismicFixture::TearDown();
    }
    // The heading alone, with the run the caller passes.
    std::string Heading(SeismicReportRun& run) {
        return PrintText([&run] { seismic::PrintSeismicHeading(seismic::ReportValuesOfProject(), run); });
    }
    static std::string LineWith(const std::string& text, const std::string& part) {
        const std::size_t at = text.find(part);
        if (at == std::string::npos) return {};
        const std::size_t start = text.rfind('\n', at) + 1, end = text.find_first_of("\r\n", at);
        return text.substr(start, end - start);
    }
};

// The name-split rule: a name over 50 characters is cut after the first
// blank at or after position 46, else 44, 42 ... 10; the rest follows 7
// blanks on the D line.
TEST(SystemNameSplit, Cases) {
    const std::string a44(44, 'A'), b15(15, 'B');
    struct Case {
        std::string name, first, second;
    };
    const Case cases[] = {
        {std::string(50, 'N'), std::string(50, 'N'), ""},  // 50 characters: never split
        // Blanks at 13, 17, 22, 28, 33, 39, 49 and 51: the first at or after 46 is 49.
        {"    COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE - A12", "    COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE ",
         "       - A12"},
        {a44 + " " + b15, a44 + " ", "       " + b15},  // the blank at 45: found from 44
        {std::string(8, 'A') + " " + std::string(42, 'B'), std::string(8, 'A') + " " + std::string(42, 'B'), ""},  // only at 9
    };
    for (const Case& c : cases) {
        const auto [first, second] = seismic::SplitSystemName(c.name);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;
    }
}

// A mixed masonry demo: the member preparation gives the structural system
// kind, and an unset class (0) becomes 4 for kind 3 and 2 for kind 1, in the
// project too, so that the structural-system checks judge it.
class MixedMasonryHeadingTest : public HeadingTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.masonryWalls = 2;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
};

TEST_F(MixedMasonryHeadingTest, UnsetClassIsCompletedFromTheKind) {
    // The class left unset in the project; the chapter values as the
    // start-up loads them (the fixture cleared them).
    model::Model.Setting10_7 = 0;
    LoadSeismicChapterValues();
    const int kind = seismic::ChapterInputs.StructuralSystemKind;
    EXPECT_EQ(kind, model::BuildingClass.MasonryClass);
    ASSERT_TRUE(kind == 1 || kind == 3) << kind;
    ASSERT_EQ(seismic::ChapterInputs.StructureSystemClass, 0);
    SetCode(6, 5, 1);
    SeismicReportRun run;
    const std::string text = Heading(run);
    const int cls = kind == 3 ? 4 : 2;
    EXPECT_EQ(seismic::ChapterInputs.StructureSystemClass, cls);
    EXPECT_EQ(model::Model.Setting10_7, cls);
    EXPECT_EQ(seismic::ReportValuesOfProject().StructuralSystemClass, cls);
    // Class 4 "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE - A14" has its
    // blanks at 8, 15, 19, 26, 31, 37, 47 and 49: cut after 47. Class 2 is
    // cut after 49 (see the split cases).
    const std::string first = cls == 4 ? "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE " : "    COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE ";
    const std::string second = cls == 4 ? "       - A14" : "       - A12";
    const std::string r = LineWith(text, "STRUCTURAL BEHAVIOUR FACTOR");
    const std::string d = LineWith(text, "SYSTEM OVERSTRENGTH FACTOR");
    ASSERT_GE(r.size(), first.size());
    EXPECT_EQ(r.substr(r.size() - first.size()), first) << r;
    EXPECT_EQ(d.substr(d.size() - second.size()), second) << d;
}

// A ".TP1" of one line gives the first periods and leaves the building
// height of the tall-building rule as the performance targets set it: the
// demo's top storey at 9 m above the base level of 3 m, Hn = 6 m.
TEST_F(HeadingTest, PeriodFileThatEndsEarlyKeepsTheLaterValues) {
    SetCode(6, 5, 1);
    testing_support::WriteFile(base + ".TP1", "0.4,0.3\r\n");
    SeismicReportRun run;
    std::string text = Heading(run);
    EXPECT_FLOAT_EQ(run.FirstPeriodX, 0.4f);
    EXPECT_FLOAT_EQ(run.FirstPeriodY, 0.3f);
    EXPECT_NEAR(seismic::PerformanceTargets.BuildingHeight, 6.0, 1e-5);
    // R = 8, I = 1, D = 3, Tb = 0.525 / 1.44 = 0.36458 s: X above Tb gives
    // R / I = 8; Y gives 3 + (8 - 3)·0.3 / 0.36458 = 7.114.
    EXPECT_NE(text.find("    Ra(T)x= 8.000   Ra(T)y= 7.114   T>Tb => Ra(T) = R / I"), std::string::npos);
    // An empty file keeps the caller's periods.
    testing_support::WriteFile(base + ".TP1", "");
    run = SeismicReportRun{};
    run.FirstPeriodX = 0.25f, run.FirstPeriodY = 0.2f;
    text = Heading(run);
    EXPECT_FLOAT_EQ(run.FirstPeriodX, 0.25f);
    EXPECT_FLOAT_EQ(run.FirstPeriodY, 0.2f);
    EXPECT_NEAR(seismic::PerformanceTargets.BuildingHeight, 6.0, 1e-5);
}

// The vertical rows of a spectrum file of kind 1 are listed when the line
// right after the rows (or after the row (0, 0) that ends them) names them,
// not when other text comes between.
TEST_F(HeadingTest, VerticalSpectrumRowsFollowTheRows) {
    SetCode(5, 5, 1);
    model::Options.Value[7][2] = 1;
    model::Model.SpectrumFileName = "VERT.SPC";
    // A vertical row: 4 blanks, FFW(T, 6, 2), 3 blanks, "¡", 6 blanks, FFW(v, 7, 3), 4 blanks.
    const std::string row1 = "   ¡      0.10   ¡        0.300    ¡", row2 = "   ¡      0.20   ¡        0.200    ¡";
    struct Case {
        const char* file;
        bool listed;
    };
    const Case cases[] = {
        {"1 2\n0.5 0.1\n0.4 0.2\n/Vertical Acceralation/\n0.3 0.1\n0.2 0.2\n0 0\n", true},
        {"1 3\n0.5 0.1\n0 0\n/Vertical Acceralation/\n0.3 0.1\n0.2 0.2\n0 0\n", true},
        {"1 2\n0.5 0.1\n0.4 0.2\nnote\n/Vertical Acceralation/\n0.3 0.1\n0.2 0.2\n0 0\n", false},
    };
    for (const Case& c : cases) {
        testing_support::WriteFile(program + "/VERT.SPC", c.file);
        SeismicReportRun run;
        const std::string text = Heading(run);
        EXPECT_NE(text.find("   VERTICAL SPECTRUM DATA"), std::string::npos) << c.file;
        EXPECT_EQ(text.find(row1) != std::string::npos, c.listed) << c.file;
        EXPECT_EQ(text.find(row2) != std::string::npos, c.listed) << c.file;
    }
}

// A scale above 1 ends the T line of the table: FMT(1.5, "##0.##").
TEST_F(HeadingTest, SpectrumScaleOnTheHeadLine) {
    SetCode(6, 5, 1);
    for (const float scale : {1.5f, 1.0f}) {
        model::Model.Setting2_7 = scale;
        SeismicReportRun run;
        const std::string text = Heading(run);
        EXPECT_EQ(text.find("   ¡      T      ¡      Sa         ¡   SCALE=1.5") != std::string::npos, scale > 1) << scale;
        EXPECT_EQ(text.find("SCALE=") != std::string::npos, scale > 1) << scale;
    }
}

// A nonlinear run with no pushover steps in one direction prints only the
// bold note.
TEST_F(HeadingTest, NonlinearRunWithoutStepsPrintsTheNote) {
    SetCode(6, 5, 1);
    model::Model.Nonlinear = 1;
    model::SeismicResults.PushoverY.Count = 0;
    SeismicReportRun run;
    const std::string text = Heading(run);
    EXPECT_NE(text.find("\n    be of essential target performance"), std::string::npos);
    EXPECT_EQ(text.find("NONLINEAR ANALYSIS BEHAVIOUR SPECTRUM"), std::string::npos);
    model::Model.Nonlinear = 0;
}


// The periods table has one row per directional mode: a third of the modes
// of ".CQC", rounded, at most 18, whatever the lengths of the X, Y and
// torsion lists the direction bits give. Row i: "   ¡  " FFW(i, 6, 0) " ¡ "
// then the three periods FFW(T, 9, 6), 0 past the end of a list.
TEST_F(HeadingTest, PeriodsTableRowsAreTheDirectionalModeCount) {
    SetCode(6, 5, 0);
    auto& s = model::SeismicResults;
    struct Case {
        int perDirection, xModes;
        long last;  // the last row printed
    };
    const Case cases[] = {
        {3, 5, 3},    // 9 modes, one with two direction bits: 3 rows, not 5
        {2, 5, 2},
        {25, 25, 18}, // a larger count prints 18 rows
    };
    for (const Case& c : cases) {
        s.ModesPerDirection = c.perDirection;
        for (int d = 0; d < 3; ++d) {
            auto& set = s.Directions[d];
            set.Count = d == 0 ? c.xModes : d == 1 ? 2 : 0;
            set.Periods.assign(1, 0.0);
            for (int i = 1; i <= set.Count; ++i) set.Periods.push_back(0.1 * i);
        }
        SeismicReportRun run;
        const std::string text = Heading(run);
        const auto row = [](long i) { return "   ¡  " + FieldNum(i, 6, 0) + " ¡ "; };
        EXPECT_NE(text.find(row(c.last)), std::string::npos) << c.perDirection;
        EXPECT_EQ(text.find(row(c.last + 1)), std::string::npos) << c.perDirection;
        if (c.last == 3) {
            // Row 3: X 0.3 s; the Y list holds 2 periods and the torsion list none.
            EXPECT_NE(text.find("   ¡       3 ¡  0.300000   ¡  0.000000   ¡  0.000000   ¡"), std::string::npos);
        }
    }
}

// The first-period check prints the building height the heading kept: a
// ".TP1" whose second line ends before Hn leaves Hn at the 6 m of the
// storey levels (9 m top less the 3 m base), for the Ct rule (option 10,
// TBDY2018 without walls: FMT(6, "###0.0##") = "6.0", Ct FMT(0.07,
// "#0.0#") = "0.07") and for the storey-count rule (option 30: FFW(6, 6, 2)
// = "  6.00", not above 13).
TEST_F(HeadingTest, FirstPeriodCheckTakesTheKeptBuildingHeight) {
    SetCode(6, 5, 1);
    testing_support::WriteFile(base + ".TP1", "0.4,0.3,0.35,0.3\r\n1.0,1.0,0.07,0.07\r\n");
    struct Case {
        float option;
        const char* line;
    };
    const Case cases[] = {
        {10, "\n    Hn=6.0m      Ctx=0.07   Cty=0.07"},
        {30, "\n    N=  6.00 < 13"},
    };
    for (const Case& c : cases) {
        seismic::ReportInputs.PeriodRuleOption = c.option;
        SeismicReportRun run;
        const std::string text = Heading(run);
        EXPECT_NEAR(seismic::PerformanceTargets.BuildingHeight, 6.0, 1e-5);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.option << text;
    }
}

// The shear-wall line of the first-period check is converted like the rest
// of the section: on a printer font without the Turkish letters "tamamının
// ... taşınan yapılar" prints as "tamaminin ... tasinan yapilar".
TEST_F(HeadingTest, TheShearWallPeriodLineIsConvertedForThePrinterFont) {
    SetCode(6, 5, 1);
    common::Language.EnglishFlag = 0;
    seismic::ChapterInputs.StructureSystemClass = 2;
    seismic::ReportInputs.PeriodRuleOption = 10;
    Engine.PrinterFontRow = 1;
    SeismicReportRun run;
    const std::string text = Heading(run);
    Engine.PrinterFontRow = 0;
    EXPECT_NE(text.find("\n    Ct=0.1 / (At)½    Deprem Etkilerinin tamaminin perdelerle tasinan yapilar"), std::string::npos) << text;
    EXPECT_EQ(text.find("taşınan"), std::string::npos);
}
}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The modal table walks its blocks of nine modes until both cumulative
// ratios reach 100 x the required ratio (90 %): 27 modes of 6 % each in X
// and Y give 54 % after block 1 and 108 % after block 2, so two of the
// three blocks are printed, the sums "ä=108.0" on the second.
TEST_F(HeadingTest, ModalTableStopsAtTheBlockThatReachesTheRatio) {
    SetCode(6, 5, 1);
    auto& s = model::SeismicResults;
    ASSERT_EQ(s.HasModalFile, 1);
    seismic::ReportInputs.RequiredMassRatio = 0.9f;
    s.ModeCount = 27;
    for (int c = 1; c <= 27; ++c) {
        s.Period[c] = 1.0 / c;
        s.PartX[c] = 6;
        s.PartY[c] = 6;
        s.PartRot[c] = 0;
    }
    SeismicReportRun run;
    const std::string text = Heading(run);
    EXPECT_NE(text.find("  18.mod ¡"), std::string::npos);
    EXPECT_EQ(text.find("  19.mod ¡"), std::string::npos);
    EXPECT_EQ(text.find("ä= 54.0"), std::string::npos);  // block 1 carries no sums
    EXPECT_NE(text.find("   6.000 ¡ä=108.0"), std::string::npos);
    EXPECT_NE(text.find("     Mxr=ä[(äm·â)²/Mr]= %108.00 > %90.00"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
