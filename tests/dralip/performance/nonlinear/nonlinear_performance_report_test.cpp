// The printed nonlinear performance report on the demo existing building
// assessed by plastic rotations (second result sets of the beams, columns
// and wall panels, capacity curves, ZUR wraps on a circular and a polygon
// column and a panel), read through the printing program's start-up and
// printed whole to the text file in both languages and in the two code
// families, against reviewed copies; the worked values checked by hand.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/headless_job.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/nonlinear/column_hinge_rows.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "dralip/performance/strain/strain_report.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/report_value.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

class NonlinearReportOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.memberHinges = true;
        s.nonlinear = true;
        s.capacityCurves = true;
        s.rebarLibraries = true;
        s.polygonColumns = true;
        s.zurWraps = true;
        s.panelSurvey = true;
        s.seismicCode = SeismicCode();
        return s;
    }
    virtual int SeismicCode() const { return -1; }

    std::string Report() {
        return PrintText([] { PrintNonlinearPerformanceReport(); });
    }

    void AgainstReviewed(const std::string& stem) {
        for (int english = 0; english <= 1; ++english) {
            common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
            const std::string text = Report();
            const std::string name = stem + (english ? "_en.PRN" : "_tr.PRN");
            const std::string path = dir.File(name);
            testing_support::WriteFile(path, text);
            ExpectGoldenFile(path, "performance/nonlinear", name);
        }
    }

    // The report's state with the beam `beam` in its tables, then without it
    // (marked a panel's beam, which the tables leave out).
    std::pair<NonlinearReportState, NonlinearReportState> WithAndWithoutBeam(std::int32_t beam) {
        (void)Report();
        const NonlinearReportState with = NonlinearReport;
        B rec;
        rt::Get(model::BeamFileNo, beam, rec);
        rec.Set(B::PanelRecord, std::int16_t{1});
        rt::Put(model::BeamFileNo, beam, rec);
        (void)Report();
        return {with, NonlinearReport};
    }
};

class NonlinearReportNewCode : public NonlinearReportOnDemo {
protected:
    int SeismicCode() const override { return 6; }
};

// The whole chapter, Turkish and English, of the older codes' family.
TEST_F(NonlinearReportOnDemo, AgainstTheReviewedFiles) { AgainstReviewed("nonlinear_report"); }

// The project's assessment comes from the outside performance program
// (the project text's option flag): the report leaves out the Mander
// sentence of its own assessment, whatever the analysis method.
class NonlinearReportOutsideResults : public NonlinearReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearReportOnDemo::Spec();
        s.performLevels = true;
        return s;
    }
};

TEST_F(NonlinearReportOutsideResults, NoManderSentence) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Model.OptionFlag2B, 1);
    const char* const mander = "WRAPPED CONCRETE MATERIAL BEHAVIOR IS MADE WITH THE MANDER MODEL";
    EXPECT_EQ(Report().find(mander), std::string::npos);
    model::Model.OptionFlag2B = 0;
    model::Model.AnalysisMethod = 2;
    EXPECT_NE(Report().find(mander), std::string::npos);
}

// The stirrup hooks are value 16 of the project's assessment detailing
// word, not of its existing-building option word (the demo's capacity run
// writes value 16 there, its joint shear check): the demo's own word prints
// 135 degrees and counts the hoops in full; the word of the 90 degree hooks
// prints the reduction and counts the hoops at 30 % in the hinge sections.
class NonlinearReportHooks90 : public NonlinearReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearReportOnDemo::Spec();
        s.stirrupHooks90 = true;
        return s;
    }
};

TEST_F(NonlinearReportOnDemo, StirrupHooksOfTheDemoCloseAt135) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Model.OptionBit16, 1);
    EXPECT_EQ(testing_support::ValueAfterLabel(Report(), "STIRRUP HOOKS CLOSING ANGLE"), "135\xB0");
    EXPECT_EQ(engineering::HingeSectionInputs.StirrupHooks90, 0);
}

TEST_F(NonlinearReportHooks90, AgainstTheReviewedFile) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_EQ(testing_support::ValueAfterLabel(text, "STIRRUP HOOKS CLOSING ANGLE"), "90\xB0,  \xEFsh %30 REDUCTION");
    EXPECT_EQ(engineering::HingeSectionInputs.StirrupHooks90, 1);
    const std::string path = dir.File("nonlinear_report_hooks90_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "performance/nonlinear", "nonlinear_report_hooks90_en.PRN");
}

// The analysis on cracked sections (value 4 of the existing-building option
// word): the assessment line says so; the demo's own analysis does not.
class NonlinearReportCracked : public NonlinearReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearReportOnDemo::Spec();
        s.crackedSections = true;
        return s;
    }
};

TEST_F(NonlinearReportCracked, TheCrackedSectionLineIsTicked) {
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(testing_support::ValueAfterLabel(Report(), "MEMBER CRACK SECTION ANALYSIS"), "\xF2");
}

TEST_F(NonlinearReportOnDemo, TheDemosAnalysisIsOnUncrackedSections) {
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(testing_support::ValueAfterLabel(Report(), "MEMBER CRACK SECTION ANALYSIS"), "\xF1");
}

// TBDY2018: ground-motion lines, the code text and the new codes' wording.
TEST_F(NonlinearReportNewCode, AgainstTheReviewedFiles) { AgainstReviewed("nonlinear_report_tbdy"); }

// A report printed earlier in the same run for another project, under the
// older codes and with damaged members of its own, leaves nothing for this
// project's report under the 2018 rules: the member capacities are computed
// again for this project (column C101's capacity moment 1.729 t·m, not the
// earlier arrays' value) and no earlier member is listed as damaged; the
// report equals the reviewed fresh one.
TEST_F(NonlinearReportNewCode, EarlierProjectOfTheOlderCodesLeavesNothing) {
    const std::string olderProgram = dir.File("older/program"), olderData = dir.File("older/data");
    rt::CloseAll();
    const demo::DemoResult folder = demo::WriteProgramFolder(olderProgram, olderData, demo::DefaultDataSource());
    ASSERT_TRUE(folder.ok) << folder.message;
    demo::BuildingSpec older = Spec();
    older.seismicCode = -1;
    const demo::DemoResult written = demo::WriteDemoProject(olderData, older, "DEMO.ZO4", olderProgram + "/ZOVCARD.OPS");
    ASSERT_TRUE(written.ok) << written.message;
    const auto start = [](const std::string& programFolder) {
        ClearChapterRegistry();
        rt::CloseAll();
        const StartResult s = StartPrinter(programFolder);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
        common::Language.EnglishFlag = 1;
    };
    start(olderProgram);
    ASSERT_NE(model::Options.SeismicCodeIndex(), 6);
    const std::string olderText = Report();
    ASSERT_NE(olderText.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    RetrofitMarks.ColumnDamageClass[1] = 2;
    RetrofitMarks.BeamDamageClass[1] = 1;
    EXPECT_EQ(linear::CapacityRunValues.AnalysisForceOption, 1);

    start(program);
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 6);
    // The capacity force option is the project's again, until the report sets it.
    EXPECT_EQ(linear::CapacityRunValues.AnalysisForceOption, 0);
    const std::string text = Report();
    const std::size_t c101 = text.find(">s101 ");
    ASSERT_NE(c101, std::string::npos);
    const std::string row = text.substr(c101, text.find('\n', c101) - c101);
    // Cells after the column: push, end, Nd, Md, Mr.
    EXPECT_NE(row.find("\xA1-X\xA1X top\xA1  14.314\xA1   0.005\xA1   1.729\xA1"), std::string::npos) << row;
    EXPECT_EQ(text.find("List of damaged beams and columns in the earthquake"), std::string::npos);
    const std::string path = dir.File("nonlinear_report_tbdy_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "performance/nonlinear", "nonlinear_report_tbdy_en.PRN");
}

// The strain chapters between the pushover blocks and the member tables,
// each option of the performance chapters chosen: the shear ductility
// tables, the Cb tables of beams, columns and panels and the plastic
// rotation limits, in that order, against a reviewed copy. The report
// takes its rotation flag from the limit control.
TEST_F(NonlinearReportNewCode, StrainChecksWithEveryOption) {
    common::Language.EnglishFlag = 1;
    strain::PerformanceOptions.DamageLimitOptions = 15;
    const std::string text = Report();
    const std::string path = dir.File("nonlinear_report_tbdy_checks_en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "performance/nonlinear", "nonlinear_report_tbdy_checks_en.PRN");
    const char* const order[] = {"BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK",
                                 "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK",
                                 "CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE BEAMS",
                                 "CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE COLUMNS",
                                 "PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS",
                                 "PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS",
                                 "BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY",
                                 "COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"};
    std::size_t at = 0;
    for (const char* title : order) {
        const std::size_t found = text.find(title, at);
        ASSERT_NE(found, std::string::npos) << title;
        at = found;
    }
    // The demo's members pass their rotation limits: the control says so
    // and the report keeps the flag for its decision.
    const std::size_t passed = text.find("PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED.", text.find("PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS"));
    EXPECT_LT(passed, text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"));
    EXPECT_EQ(strain::PlasticRotationLimitExceeded, 1);
    EXPECT_EQ(NonlinearReport.RotationLimitFlag, 1);
}

// The same chapters on PDF pages through a print job (the performance
// tab's dispatcher stood in by the report), read back by pdftotext and
// pdfinfo.
TEST_F(NonlinearReportNewCode, StrainChecksOnPdfPages) {
    RegisterChapter("PrintRetrofitChapters", [](double) {
        strain::PerformanceOptions.DamageLimitOptions = 15;
        PrintNonlinearPerformanceReport();
    });
    common::Language.EnglishFlag = 1;
    const std::string pdf = dir.File("nonlinear_report.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 4, message)) << message;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const char* title : {"BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK", "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK",
                              "PLASTIC ROTATE UPPER LIMIT CONTROL OF BEAMS", "PLASTIC ROTATE UPPER LIMIT CONTROL OF COLUMNS"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_NE(text.find("CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL"), std::string::npos);
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("Pages:"), std::string::npos);
}

// A rotation flag left from an earlier control is reset before the
// report's own: without the rotation option the decision does not speak of
// a passed limit, and no rotation table is printed.
TEST_F(NonlinearReportNewCode, RotationFlagOfAnEarlierRunIsReset) {
    common::Language.EnglishFlag = 1;
    strain::PerformanceOptions.DamageLimitOptions = 7;
    strain::PlasticRotationLimitExceeded = 1;
    const std::string text = Report();
    EXPECT_EQ(strain::PlasticRotationLimitExceeded, 0);
    EXPECT_EQ(NonlinearReport.RotationLimitFlag, 0);
    EXPECT_EQ(text.find("PLASTIC ROTATE UPPER LIMIT CONTROL"), std::string::npos);
    EXPECT_EQ(text.find("PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."), std::string::npos);
    EXPECT_NE(text.find("CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE COLUMNS"), std::string::npos);
}

// Under the older codes the Cb control prints nothing and clears the
// options, so that the member tables apply no shear-stress reduction and
// the rotation limits are not checked; the ductility tables still print.
TEST_F(NonlinearReportOnDemo, OlderCodesClearTheDamageLimitOptions) {
    common::Language.EnglishFlag = 1;
    strain::PerformanceOptions.DamageLimitOptions = 15;
    const std::string text = Report();
    EXPECT_EQ(strain::PerformanceOptions.DamageLimitOptions, 0);
    EXPECT_NE(text.find("BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK"), std::string::npos);
    EXPECT_NE(text.find("COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK"), std::string::npos);
    EXPECT_EQ(text.find("CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL"), std::string::npos);
    EXPECT_EQ(text.find("PLASTIC ROTATE UPPER LIMIT CONTROL"), std::string::npos);
    strain::PerformanceOptions.DamageLimitOptions = 0;
    EXPECT_EQ(Report(), text);
}

// The report registers under its name.
TEST_F(NonlinearReportOnDemo, RegisteredAsTheChapter) {
    ClearChapterRegistry();
    RegisterNonlinearPerformanceChapter();
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { EXPECT_TRUE(RunChapter("PrintNonlinearPerformanceReport")); });
    EXPECT_NE(text.find("NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT"), std::string::npos);
    EXPECT_NE(text.find("BEAMS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
    EXPECT_NE(text.find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY"), std::string::npos);
}

// A Turkish report on a printer font without the Turkish letters: the
// labels of the data block come converted for it ("KAPASITE CARPANI",
// "GERCEKLESME"), padded to their 55 characters; before, they kept their
// Turkish letters. The values are printed as they are.
TEST_F(NonlinearReportOnDemo, LabelsAreConvertedForThePrinterFont) {
    common::Language.EnglishFlag = 0;
    Engine.PrinterFontRow = 1;
    const std::string text = Report();
    Engine.PrinterFontRow = 0;
    const std::vector<std::string> lines = Lines(text);
    int labels = 0;
    for (const std::string& label : {std::string("DONATI KENETLENME BOYU, KAPASITE CARPANI"), std::string("KOLON DONATI GERCEKLESME ORANI"),
                                     std::string("KIRIS DONATI GERCEKLESME ORANI")}) {
        for (const std::string& l : lines)
            if (l.rfind(label, 0) == 0) {
                EXPECT_EQ(l.find(':'), 55u) << l;
                ++labels;
            }
    }
    EXPECT_EQ(labels, 3);
    EXPECT_EQ(text.find("KAPASİTE ÇARPANI"), std::string::npos);
}

// Every line of the member tables has its width: 105 in the beam table,
// 109 in the column and panel table; every beam, column and panel has its
// block.
TEST_F(NonlinearReportOnDemo, TableLinesAndBlocks) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    const std::size_t beams = text.find("BEAMS PLASTIC HINGE"), columns = text.find("COLUMNS PLASTIC HINGE");
    ASSERT_NE(beams, std::string::npos);
    ASSERT_NE(columns, std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    int part = 0, columnBlocks = 0, panelBlocks = 0, beamBlocks = 0;
    for (const std::string& line : lines) {
        if (line.find("BEAMS PLASTIC HINGE") != std::string::npos) part = 1;
        if (line.find("COLUMNS PLASTIC HINGE") != std::string::npos) part = 2;
        if (part == 2 && line.rfind("\xC0", 0) == 0) {
            EXPECT_EQ(line.size(), 109u) << line;
            part = 3;
        }
        if (part == 1 && line.rfind("\xC0", 0) == 0) {
            EXPECT_EQ(line.size(), 105u) << line;
        }
        if ((part == 1 || part == 2) && !line.empty() && line[0] == '\xA1') {
            EXPECT_EQ(line.size(), part == 1 ? 105u : 109u) << line;
            if (part == 1 && line.find(">k") != std::string::npos) ++beamBlocks;
            if (part == 2 && line.find(">s") != std::string::npos) ++columnBlocks;
            if (part == 2 && line.find(">p") != std::string::npos) ++panelBlocks;
        }
    }
    const model::ProjectModel& m = model::Model;
    EXPECT_GT(beamBlocks, 0);
    EXPECT_EQ(columnBlocks, m.ColumnTotal);
    EXPECT_EQ(panelBlocks, model::ResultFiles.PanelRecordCount);
}

// A beam's second-end row: the plastic rotation of the line's last piece
// over half its depth added to the yield curvature (the demo's first beam,
// push -X: θp 0.040 rad, Lp 0.25 m gives 160 + φy).
TEST_F(NonlinearReportOnDemo, BeamTotalCurvatureIsYieldPlusRotationOverHingeLength) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    const model::ProjectModel& m = model::Model;
    B second;
    std::int32_t first = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal && first == 0; ++i) {
        B r;
        rt::Get(model::BeamFileNo, i, r);
        if (r.Get(B::PanelRecord) == 0 && m.BeamTable[i].V15 == 0) first = i;
    }
    ASSERT_GT(first, 0);
    rt::Get(model::BeamFileNo, m.BeamTotal + first, second);
    const double theta = second.Get(B::RightMoment, 13);
    const double lp = m.BeamTable[first].Depth / 200.0;
    ASSERT_GT(lp, 0);
    const std::size_t row = text.find("Rgt", text.find(">k"));
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(text.rfind('\n', row) + 1, 105);
    // Cells: member 15, push 2, end 3, areas 6 + 6, θp 8, φy 8, φt 8.
    const double phiY = std::stod(line.substr(1 + 15 + 1 + 2 + 1 + 3 + 1 + 7 + 7 + 9, 8));
    const double phiT = std::stod(line.substr(1 + 15 + 1 + 2 + 1 + 3 + 1 + 7 + 7 + 9 + 9, 8));
    EXPECT_NEAR(phiT, phiY + 1000 * std::fabs(theta) / lp, 0.002) << line;
}

// The member tables leave their marks: the storey tables are cleared at the
// start (printing twice gives the same report), a panel's worst zone is in
// its beam record and the worst vertical member is set.
TEST_F(NonlinearReportOnDemo, PrintingTwiceGivesTheSameReportAndWritesThePanelZone) {
    common::Language.EnglishFlag = 0;
    const std::string once = Report();
    const std::string twice = Report();
    EXPECT_EQ(once, twice);
    EXPECT_GE(NonlinearReport.WorstVerticalZone, 1);
    EXPECT_GT(NonlinearReport.WorstVerticalMember, 0);
    if (model::ResultFiles.PanelRecordCount > 0) {
        V panel;
        rt::Get(model::PanelFileNo, 1, panel);
        const std::int32_t p = panel.Get(V::PanelLink);
        B beam;
        rt::Get(model::BeamFileNo, p, beam);
        EXPECT_GE(beam.Get(B::MemberPerformance), 1);
        EXPECT_LE(beam.Get(B::MemberPerformance), 4);
        EXPECT_EQ(RetrofitMarks.BeamCheckCode[p], beam.Get(B::MemberPerformance));
    }
}

// Hoop legs of a rectangular column by its packed cross-tie code 21, its
// main face and its sides; a spacing of 0 falls back to the first; a
// 500 cm side gives a hinge length of 2 m.
TEST_F(NonlinearReportOnDemo, ColumnSectionHoopLegsAndHingeLengths) {
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t rect = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && rect == 0; ++i) {
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
        if (m.NodeTable.InRange(p) && m.NodeTable[p].Kind == 1) rect = i;
    }
    ASSERT_GT(rect, 0);
    V col;
    rt::Get(model::ColumnFileNo, rect, col);
    const struct {
        std::int16_t b, h;
        std::uint8_t face;
        std::int32_t legs1, legs2;
        double lp1;
    } cases[] = {{40, 60, 0, 4, 6, 0.2}, {60, 40, 0, 6, 4, 0.3}, {50, 50, 0, 2, 2, 0.25}, {50, 50, 1, 6, 4, 0.25},
                 {500, 60, 0, 6, 4, 2.0}};
    for (const auto& c : cases) {
        m.ColumnTable[rect].SizeX = c.b;
        m.ColumnTable[rect].SizeY = c.h;
        VR bars;
        rt::Get(model::VerticalRebarFileNo, rect, bars);
        bars.Set(VR::TieLegCode, std::int16_t{21});
        bars.Set(VR::LayoutSide, c.face);
        bars.Set(VR::ExtraLegsX, std::int16_t{0});
        bars.Set(VR::ExtraLegsY, std::int16_t{0});
        bars.Set(VR::TieSpacing, std::int16_t{20});
        bars.Set(VR::TieSpacingConfined, std::int16_t{0});
        bars.Set(VR::ZurLayers, std::uint8_t{0});
        const ColumnHingeSection s = ColumnHingeSectionValues(rect, col, bars);
        EXPECT_TRUE(s.Valid);
        EXPECT_EQ(s.Legs1, c.legs1) << c.b << "x" << c.h << " face " << int(c.face);
        EXPECT_EQ(s.Legs2, c.legs2) << c.b << "x" << c.h << " face " << int(c.face);
        EXPECT_DOUBLE_EQ(s.S, 20);
        EXPECT_NEAR(s.Lp1, c.lp1, 1e-9);
        EXPECT_DOUBLE_EQ(s.Ac, double(c.b) * c.h);
    }
}

// The confinement of a ZUR wrap in a column's hinge section, worked by hand
// from the section rules: a product of tf 0.166 mm, Ef 230000 MPa, εfu 2.1
// (εf = 0.004) and ff 4900 MPa on concrete of 250 kg/cm² (also the default
// class), hoops of 8 mm in two legs at 10 cm in the confined zone
// (Asw = 2 · 8² / 127.3 = 1.0055 cm²), the hoop steel of material set 0
// read as 4200 kg/cm².
//  - 40 × 40, one layer: Ka = 1 − 2 · 38² / 4800 = 0.3983, ρf = 0.166 · 160 /
//    1600 = 0.0166, f1 = 0.5 · 0.3983 · 0.0166 · 230000 · 10 · 0.004 = 30.42,
//    εcc = 0.002 · (1 + 15 · (30.42 / 250)^0.75) = 0.0082, no more than 0.018:
//    the hoops stay; fcc = 250 · (1 + 2.4 · 30.42 / 250) = 323.00.
//  - two layers: ρf = 0.0332, f1 = 60.83, εcc = 0.004 · (1 + 15 · 0.3465) =
//    0.0248 above 0.018: Asw = (1.0055 / 10 + 4900 · 10 / 4200 · 2 · 0.166)
//    / 10 = 0.3974 both ways at s = 10; fcc = 541.99, cut to 2 · 250 = 500.
//  - 30 × 100: more than three times longer than wide, the wrap gives no
//    confinement (fcc 0) and the column counts as wrapped only.
//  - a circle of 50 cm, one layer: ρf = 0.166 · 4 / 50 = 0.01328, Ka 1,
//    f1 = 61.09, fcc = 250 + 2.4 · 61.09 = 396.61.
TEST_F(NonlinearReportOnDemo, ZurWrapConfinementOfTheColumnSection) {
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    common::MaterialState& mat = common::Materials;
    std::int32_t rect = 0, circle = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        V col;
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(V::LinkedMember) != 0 || col.Get(V::WallDirection) != 0) continue;
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
        const std::int32_t kind = m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0;
        if (kind == 1 && rect == 0) rect = i;
        if (kind == 2 && circle == 0) circle = i;
    }
    ASSERT_GT(rect, 0);
    ASSERT_GT(circle, 0);
    for (long k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 250;
    mat.MaterialTable[0].SteelClass = 4200;
    model::ZurEntry& product = model::BarLibraries.ZurTable[1];
    product.Thickness = 0.166f;
    product.Modulus = 230000;
    product.Elongation = 2.1f;
    product.Strength = 4900;
    const struct {
        std::int32_t column;
        std::int16_t b, h;
        int layers;
        double fcc, asw, s;
        bool confined;
    } cases[] = {{rect, 40, 40, 1, 323.00, 1.0055, 10, true},
                 {rect, 40, 40, 2, 500.00, 0.3974, 10, true},
                 {rect, 30, 100, 1, 0, 1.0055, 10, false},
                 {circle, 50, 50, 1, 396.61, 1.0055, 10, true}};
    for (const auto& c : cases) {
        m.ColumnTable[c.column].SizeX = c.b;
        m.ColumnTable[c.column].SizeY = c.h;
        m.ColumnTable[c.column].MaterialNumber = 0;
        V col;
        rt::Get(model::ColumnFileNo, c.column, col);
        VR bars;
        rt::Get(model::VerticalRebarFileNo, c.column, bars);
        bars.Set(VR::TieDiameter, std::int16_t{8});
        bars.Set(VR::TieSpacing, std::int16_t{20});
        bars.Set(VR::TieSpacingConfined, std::int16_t{10});
        bars.Set(VR::TieLegCode, std::int16_t{0});
        bars.Set(VR::LayoutSide, std::uint8_t{1});
        bars.Set(VR::ExtraLegsX, std::int16_t{0});
        bars.Set(VR::ExtraLegsY, std::int16_t{0});
        bars.Set(VR::ZurProduct, std::uint8_t{1});
        bars.Set(VR::ZurLayers, static_cast<std::uint8_t>(c.layers));
        common::SetElementMaterial(0);
        NonlinearReport = NonlinearReportState{};
        const ColumnHingeSection s = ColumnHingeSectionValues(c.column, col, bars);
        const std::string name = std::to_string(c.b) + "x" + std::to_string(c.h) + " layers " + std::to_string(c.layers);
        ASSERT_TRUE(s.Valid) << name;
        EXPECT_NEAR(s.Fcc, c.fcc, 0.01) << name;
        EXPECT_NEAR(s.FcMax, std::max(250.0, c.fcc), 0.01) << name;
        EXPECT_NEAR(s.Aswx, c.asw, 1e-4) << name;
        EXPECT_NEAR(s.Aswy, c.asw, 1e-4) << name;
        EXPECT_DOUBLE_EQ(s.S, c.s) << name;
        EXPECT_EQ(NonlinearReport.ZurWrappedMemberCount, 1) << name;
        EXPECT_EQ(NonlinearReport.ZurWrappedColumnCount, c.confined ? 1 : 0) << name;
        EXPECT_EQ(NonlinearReport.RetrofitMemberCount, c.confined ? 1 : 0) << name;
    }
}

// A column whose axial check force passes its concrete strength is marked
// in its separator after push 3 and flagged for retrofitting; a column of
// steel class 7 prints no block and gets the check code 0 in its record.
TEST_F(NonlinearReportOnDemo, CrushedColumnIsFlaggedAndSteelColumnLeftOut) {
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t crushed = 0, steel = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        V col;
        VR bars;
        rt::Get(model::ColumnFileNo, i, col);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        if (col.Get(V::PanelLink) != 0 || col.Get(V::LinkedMember) != 0 || bars.Get(VR::ZurLayers) != 0) continue;
        if (crushed == 0) crushed = i;
        else if (steel == 0) steel = i;
    }
    ASSERT_GT(steel, 0);
    V push;
    rt::Get(model::ColumnFileNo, crushed + m.ColumnTotal, push);
    push.Set(V::AxialForce, 9, 1000.0f);  // push -X
    rt::Put(model::ColumnFileNo, crushed + m.ColumnTotal, push);
    common::MaterialState& mat = common::Materials;
    mat.MaterialTable[9] = mat.MaterialTable[m.ColumnTable[steel].MaterialNumber];
    mat.MaterialTable[9].SteelClass = 7;
    m.ColumnTable[steel].MaterialNumber = 9;
    V steelRecord;
    rt::Get(model::ColumnFileNo, steel, steelRecord);
    steelRecord.Set(V::MemberPerformance, std::int16_t{12});
    rt::Put(model::ColumnFileNo, steel, steelRecord);

    common::Language.EnglishFlag = 0;
    const std::string text = Report();
    const std::string mark = ">s" + std::to_string(m.ColumnTable[crushed].Number);
    const std::size_t block = text.find(mark);
    ASSERT_NE(block, std::string::npos);
    const std::size_t end = text.find(">s", block + mark.size());
    const std::string rows = text.substr(block, end - block);
    EXPECT_NE(rows.find("\n\xA1 fc="), std::string::npos) << rows;
    EXPECT_NE(rows.find(">fck"), std::string::npos) << rows;
    EXPECT_NE(rows.find("  GV\xA1"), std::string::npos) << rows;
    EXPECT_EQ(RetrofitMarks.AxialCheckFlag[crushed], 1);
    EXPECT_EQ(RetrofitMarks.ConnectionCheckCode[crushed], 10);
    EXPECT_GE(NonlinearReport.RetrofitCount, 2);

    EXPECT_EQ(text.find(">s" + std::to_string(m.ColumnTable[steel].Number) + " "), std::string::npos);
    rt::Get(model::ColumnFileNo, steel, steelRecord);
    EXPECT_EQ(steelRecord.Get(V::MemberPerformance), 0);
    EXPECT_EQ(RetrofitMarks.ConnectionCheckCode[steel], 0);
}

// A column without a section size has no hinge length or area: its
// curvature, depth and strain cells print "-", nothing from the column
// before it.
TEST_F(NonlinearReportOnDemo, ZeroSizedColumnPrintsDashes) {
    model::ProjectModel& m = model::Model;
    const std::int32_t c = 2;
    m.ColumnTable[c].SizeX = 0;
    m.ColumnTable[c].SizeY = 0;
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    const std::size_t block = text.find(">s" + std::to_string(m.ColumnTable[c].Number));
    ASSERT_NE(block, std::string::npos);
    const std::size_t line = text.find('\n', block);
    const std::string row = text.substr(text.rfind('\n', block) + 1, line - text.rfind('\n', block) - 1);
    // The φt, x, εs and εc cells.
    EXPECT_NE(row.find("       -\xA1     -\xA1      -  "), std::string::npos) << row;
}

// The report sets the narrow-table position of the engine before its first
// page.
TEST_F(NonlinearReportOnDemo, SetsTheNarrowTablePosition) {
    Engine.NarrowTableX = 0;
    Report();
    EXPECT_DOUBLE_EQ(Engine.NarrowTableX, 12);
}

// The first ordinary beam of the table.
std::int32_t FirstTableBeam() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
        B r;
        rt::Get(model::BeamFileNo, i, r);
        if (r.Get(B::PanelRecord) == 0 && m.BeamTable[i].V15 == 0) return i;
    }
    return 0;
}

// The φy cell of row `row` (1 the -X first end, 3 the +X first end) of a
// beam's block.
double BeamRowPhiY(const std::string& text, std::int32_t number, int row) {
    const std::size_t mark = text.find(">k" + std::to_string(number) + " ");
    if (mark == std::string::npos) return -1;
    std::size_t start = text.rfind('\n', mark) + 1;
    for (int r = 1; r < row; ++r) start = text.find('\n', start) + 1;
    const std::string line = text.substr(start, 105);
    return std::stod(line.substr(1 + 15 + 1 + 2 + 1 + 3 + 1 + 7 + 7 + 9, 8));
}

// A slab set off the beam's level gives that side no flange: with both side
// slabs of the first beam lowered by 10 cm, its first end bent by push +X
// (bottom bars in tension) has the yield curvature of its bare web.
TEST_F(NonlinearReportOnDemo, LoweredSlabsGiveTheBeamNoFlange) {
    model::ProjectModel& m = model::Model;
    common::Language.EnglishFlag = 1;
    const std::int32_t i = FirstTableBeam();
    ASSERT_GT(i, 0);
    B rec;
    rt::Get(model::BeamFileNo, i, rec);
    const std::int32_t slabs[2] = {rec.Get(B::LeftSlab), rec.Get(B::RightSlab)};
    ASSERT_TRUE(slabs[0] > 0 || slabs[1] > 0);
    const double flanged = BeamRowPhiY(Report(), m.BeamTable[i].Number, 3);
    for (std::int32_t s : slabs) {
        if (s <= 0) continue;
        m.FloorTable[s].V15 = 0;
        m.FloorTable[s].V6 = 10;
    }
    const double web = BeamRowPhiY(Report(), m.BeamTable[i].Number, 3);

    double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, bw = 0, h1 = 0, h2 = 0;
    std::int32_t startSupport = 0, endSupport = 0;
    shear_punching::BeamSpanRebarAreas(i, 1, bottomStart, topStart, bottomEnd, topEnd, clear, bw, h1, h2, startSupport,
                                       endSupport);
    const float* a = shear_punching::BeamSpan.SpanBarAreas;
    std::int32_t material = m.BeamTable[i].MaterialNumber;
    double hf = 0, bf = 0, as = a[2], as2 = a[1], cover = engineering::HingeSectionInputs.BeamCover;
    double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
    SectionYieldValues(material, bw, h1, hf, bf, as, as2, cover, mcr, my, mu, phiCr, phiY, phiU);
    ASSERT_GT(phiY, 0);
    EXPECT_NEAR(web, 1000 * phiY, 0.0015);
    EXPECT_GT(std::fabs(flanged - web), 0.0015) << "the flange counted before the slabs were lowered";
}

// The hoops of a beam are those of its line's last piece with the existing
// bars found in the member in their place: a surveyed hoop of 12 mm in
// three sets prints Asw = 2 · 12² / 127.3 = 2.26 cm², whatever ".KMX" holds.
TEST_F(NonlinearReportOnDemo, BeamHoopsAreTheSurveyedOnes) {
    common::Language.EnglishFlag = 1;
    const std::int32_t i = FirstTableBeam();
    ASSERT_GT(i, 0);
    ASSERT_NE(model::ResultFiles.ExistingRebarMode, 0);
    double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, clear = 0, bw = 0, h1 = 0, h2 = 0;
    std::int32_t startSupport = 0, endSupport = 0;
    shear_punching::BeamSpanRebarAreas(i, 1, bottomStart, topStart, bottomEnd, topEnd, clear, bw, h1, h2, startSupport,
                                       endSupport);
    const std::int32_t last = shear_punching::BeamSpan.SpanLastBeam;
    std::int32_t part0 = 0;
    for (std::int32_t r = 1; r <= model::ExistingRebar.RecordCount && part0 == 0; ++r) {
        model::MedRecord rec;
        rt::Get(model::ExistingRebarFileNo, r, rec);
        if (rec.Get(model::MedRecord::MemberKey) == last && rec.Get(model::MedRecord::PartNo) == 0) part0 = r;
    }
    ASSERT_GT(part0, 0) << "no surveyed bars of beam " << last;
    model::MedRecord rec;
    rt::Get(model::ExistingRebarFileNo, part0, rec);
    rec.Set(model::MedRecord::Data(7), std::int16_t{212});
    rt::Put(model::ExistingRebarFileNo, part0, rec);
    const std::string text = Report();
    const std::size_t mark = text.find(">k" + std::to_string(model::Model.BeamTable[i].Number) + " ");
    ASSERT_NE(mark, std::string::npos);
    const std::size_t cell = text.find("Asw:", mark);
    ASSERT_NE(cell, std::string::npos);
    EXPECT_EQ(text.substr(cell, 8), "Asw:2.26") << text.substr(cell, 20);
}

// A wall panel's bars found in the existing building are recorded under
// its beam entry, as a beam's (the viewer's hinge sheet reads them there
// too): its hoops, their spacing in the confined zone and the corrosion
// loss in the panel's block are the surveyed ones. A surveyed hoop of
// 10 mm in one set gives Asw = 2 · 10² / 127.3 = 1.57 cm² in both
// directions, the confined spacing 15 cm is s, the corrosion value 1500 +
// the web bars' diameter 15 %.
TEST_F(NonlinearReportOnDemo, PanelHoopsAndCorrosionAreTheSurveyedOnes) {
    common::Language.EnglishFlag = 1;
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    ASSERT_NE(model::ResultFiles.ExistingRebarMode, 0);
    V panel;
    rt::Get(model::PanelFileNo, 1, panel);
    const std::int32_t p = panel.Get(V::PanelLink);
    ASSERT_GE(p, 1);
    int patched = 0;
    for (std::int32_t r = 1; r <= model::ExistingRebar.RecordCount; ++r) {
        model::MedRecord rec;
        rt::Get(model::ExistingRebarFileNo, r, rec);
        if (rec.Get(model::MedRecord::MemberKey) != p) continue;
        const int part = rec.Get(model::MedRecord::PartNo);
        if (part == 0) {
            rec.Set(model::MedRecord::Data(7), std::int16_t{10});
        } else if (part == 2) {
            const int web = rec.Get(model::MedRecord::Data(5)) % 100;
            rec.Set(model::MedRecord::Data(5), static_cast<std::int16_t>(1500 + web));
            rec.Set(model::MedRecord::Data(7), std::int16_t{15});
        } else {
            continue;
        }
        rt::Put(model::ExistingRebarFileNo, r, rec);
        ++patched;
    }
    ASSERT_EQ(patched, 2) << "no surveyed bars of panel beam " << p;
    const std::string text = Report();
    const std::size_t mark = text.find(">p" + std::to_string(model::Model.BeamTable[p].Number) + " ");
    ASSERT_NE(mark, std::string::npos);
    const auto cell = [&](const std::string& lead, std::size_t width) {
        const std::size_t at = text.find(lead, mark);
        return at == std::string::npos ? std::string() : text.substr(at, width);
    };
    EXPECT_EQ(cell("Aswx:", 9), "Aswx:1.57");
    EXPECT_EQ(cell("Aswy:", 9), "Aswy:1.57");
    EXPECT_EQ(cell("s  :", 9), "s  :15 cm");
    EXPECT_EQ(cell("Corrosi.:%", 12), "Corrosi.:%15");
}

// A wall panel record whose beam entry lies outside the BeamTable prints no
// block; the table still ends with its bottom rule after the last block.
TEST_F(NonlinearReportOnDemo, TableClosedWhenTheLastPanelHasNoBeam) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 0);
    V last;
    rt::Get(model::PanelFileNo, panels, last);
    last.Set(V::PanelLink, std::int16_t{0});
    rt::Put(model::PanelFileNo, panels, last);
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(Report());
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("COLUMNS PLASTIC HINGE STRAIN CHORDS CAPACITY") == std::string::npos) ++at;
    ASSERT_LT(at, lines.size());
    int blocks = 0;
    std::string closing;
    for (++at; at < lines.size() && !lines[at].empty(); ++at) {
        if (lines[at].find(">p") != std::string::npos) ++blocks;
        closing = lines[at];
    }
    EXPECT_EQ(blocks, panels - 1);
    EXPECT_EQ(closing.rfind("\xC0\xC4", 0), 0u) << closing;
    EXPECT_EQ(closing.size(), 109u);
}

// The whole chapter as a graphic page file against its reviewed copy.
TEST_F(NonlinearReportOnDemo, GraphicPageFile) {
    common::Language.EnglishFlag = 1;
    const std::string page = PrintGraphic([] { PrintNonlinearPerformanceReport(); });
    const std::string path = dir.File("nonlinear_report_en.GPR");
    testing_support::WriteFile(path, page);
    ExpectGoldenFile(path, "performance/nonlinear", "nonlinear_report_en.GPR");
}

// The live-load share and the beams' vertical-load moment reduction of the
// assessment are the project's packed factors (A·1000000 + B·1000 + C: A/100
// at least 0.3, B/100 at least 0.85), not the seismic weight's live-load
// factor of the project's first line (0.3 on the demo) nor a fixed 0.85: the
// project text is rewritten and read again by the printing program's start-up.
struct PackedFactorsCase {
    std::int32_t packed;
    const char* liveLoad;
    const char* momentReduction;
    double share;
};

class AssessmentFactorsOnDemo : public NonlinearReportOnDemo,
                                public ::testing::WithParamInterface<PackedFactorsCase> {
protected:
    void SetUp() override {
        NonlinearReportOnDemo::SetUp();
        if (HasFatalFailure()) return;
        const std::string project = data + "/DEMO.ZO4";
        rt::CloseAll();
        model::ResetProjectModel();
        model::ReadProjectTextFile(project);
        ASSERT_FLOAT_EQ(model::Model.LiveLoadFactor, 0.3f);
        model::Model.StiffnessFactorsPacked = GetParam().packed;
        model::WriteProjectText(project);
        model::ResetProjectModel();
        ClearChapterRegistry();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
        common::Language.EnglishFlag = 1;
    }

    static std::string LineOf(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        if (at == std::string::npos) return {};
        return text.substr(at, text.find_first_of("\r\n", at) - at);
    }
};

TEST_P(AssessmentFactorsOnDemo, HeadingsAndHingeTablesTakeThePackedFactors) {
    const PackedFactorsCase& c = GetParam();
    ASSERT_EQ(model::Model.OptionBit1, 1);
    const std::string live = common::PadRight("LIVE LOAD REDUCTION FACTOR ", 55) + ": " + c.liveLoad;
    const std::string moment = common::PadRight("BEAM VERTICAL LOAD MOMENT REDUCTION ", 55) + ": " + c.momentReduction;
    const std::string report = Report();
    EXPECT_EQ(LineOf(report, "LIVE LOAD REDUCTION FACTOR "), live);
    EXPECT_EQ(LineOf(report, "BEAM VERTICAL LOAD MOMENT REDUCTION "), moment);
    const std::string strain = PrintText([] { strain::PrintStrainReportBuildingData(); });
    EXPECT_EQ(LineOf(strain, "LIVE LOAD REDUCTION FACTOR "), live);
    EXPECT_NEAR(HingeLiveLoadFactor(), c.share, 1e-6);
    model::Model.OptionBit2 = 1;  // the risky-building rules take the whole live load
    EXPECT_EQ(HingeLiveLoadFactor(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(PackedValues, AssessmentFactorsOnDemo,
                         ::testing::Values(PackedFactorsCase{60090070, "0.6", "0.9", 0.6},
                                           PackedFactorsCase{45120070, "0.45", "1.2", 0.45},
                                           PackedFactorsCase{10050070, "0.3", "0.85", 0.3}));

TEST(ShearStressLimitFactor, FallsFromOneToAHalf) {
    const struct {
        float tau, factor;
    } cases[] = {{0, 1}, {0.65f, 1}, {0.975f, 0.75f}, {1.3f, 0.5f}, {2, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(ShearStressLimitFactor(c.tau), c.factor, 1e-5) << c.tau;
}

// The demo of two blocks: the X beams across the blocks' joint have their
// ends on two storey rows (r1 of the left block, r2 of the right one).
class NonlinearReportTwoBlocks : public NonlinearReportOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearReportOnDemo::Spec();
        s.twoBlocks = true;
        return s;
    }
};

// A beam counts once per push, in the storey row of its end with the worse
// zone (the first end when both have it), and once as a beam of its axis in
// the higher of its two rows. Its plastic rotations are set per push, 0 or
// 0.5 rad at each end: 0.5 rad over a hinge length of h/200 m is a curvature
// of some 2/m above yield, strains of tenths, so that end is in zone 4
// (collapse), while an end at yield is not; so (0, 0.5) counts zone 4 in
// row r2, (0.5, 0) and (0.5, 0.5) in row r1. The beam runs along X
// (cx = 1 > 0.2, cy = 0): one X beam in the higher row. Its counts are the
// difference from the run where the beam is left out of the table.
TEST_F(NonlinearReportTwoBlocks, ABeamCountsInTheRowOfItsWorseEnd) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    B rec;
    for (std::int32_t i = 1; i <= m.BeamTotal && beam == 0; ++i) {
        rt::Get(model::BeamFileNo, i, rec);
        if (rec.Get(B::PanelRecord) == 0 && rec.Get(B::DiaphragmRowA) > 0 && rec.Get(B::DiaphragmRowB) > 0 &&
            rec.Get(B::DiaphragmRowA) != rec.Get(B::DiaphragmRowB))
            beam = i;
    }
    ASSERT_GT(beam, 0);
    const std::int32_t r1 = rec.Get(B::DiaphragmRowA), r2 = rec.Get(B::DiaphragmRowB);
    double s[8] = {};
    std::int32_t supports[2] = {};
    shear_punching::BeamSpanRebarAreas(beam, 1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], supports[0], supports[1]);
    ASSERT_EQ(shear_punching::BeamSpan.SpanFirstBeam, beam);
    ASSERT_EQ(shear_punching::BeamSpan.SpanLastBeam, beam);
    B second;
    const std::int32_t at = model::SecondSetBeamRecord(m, beam);
    rt::Get(model::BeamFileNo, at, second);
    const float first[5] = {0, 0, 0.5f, 0.5f, 0}, last[5] = {0, 0.5f, 0, 0.5f, 0.5f};
    for (int k = 1; k <= 4; ++k) {
        second.Set(B::LeftMoment, 12 + k, first[k]);
        second.Set(B::RightMoment, 12 + k, last[k]);
    }
    rt::Put(model::BeamFileNo, at, second);
    const auto [with, without] = WithAndWithoutBeam(beam);
    const std::int32_t rowOfPush[5] = {0, r2, r1, r1, r2};
    for (int z = 1; z <= 4; ++z)
        for (std::int32_t row : {r1, r2})
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(with.StoreyBeamZoneCount[z][row][k] - without.StoreyBeamZoneCount[z][row][k],
                          z == 4 && row == rowOfPush[k] ? 1 : 0)
                    << "zone " << z << " row " << row << " push " << k;
    const std::int32_t higher = std::max(r1, r2), lower = std::min(r1, r2);
    EXPECT_EQ(with.StoreyBeamCount[higher][1] - without.StoreyBeamCount[higher][1], 1);
    EXPECT_EQ(with.StoreyBeamCount[higher][2] - without.StoreyBeamCount[higher][2], 0);
    EXPECT_EQ(with.StoreyBeamCount[lower][1] - without.StoreyBeamCount[lower][1], 0);
}

// A beam turned in plan counts as a beam of each axis whose direction share
// is strictly above a fifth. The demo's skewed beam runs a bay spanX along X
// and s·spanX along Y: cx = 1/√(1 + s²), cy = s/√(1 + s²).
//   s = 1 (45°): cx = cy = 0.7071: once on X and once on Y;
//   s = 4.8: cx = 1/√24.04 = 0.2040 > 0.2, cy = 0.9790: on both;
//   s = 4.9: cx = 1/√25.01 = 0.19996, not above 0.2: on Y only.
// The counts are the difference from the run where the beam is left out.
struct SkewedBeamCase {
    double slope;
    int countX, countY;
};

class NonlinearReportSkewedBeam : public NonlinearReportOnDemo, public ::testing::WithParamInterface<SkewedBeamCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearReportOnDemo::Spec();
        s.skewedBeamSlope = GetParam().slope;
        return s;
    }
};

TEST_P(NonlinearReportSkewedBeam, ATurnedBeamCountsOnEachAxisOverAFifth) {
    const model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal && beam == 0; ++i) {
        const std::int32_t line = m.BeamTable[i].LineAxis;
        if (line > 2000 && common::Axes.YAxisTable[line - 2000].Coefficient1 != 0) beam = i;
    }
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = m.BeamTable[beam];
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    ASSERT_GT(dx, 0);
    EXPECT_NEAR(dy / dx, GetParam().slope, 1e-5);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    ASSERT_EQ(rec.Get(B::PanelRecord), 0);
    const std::int32_t row = std::max<std::int32_t>(rec.Get(B::DiaphragmRowA), rec.Get(B::DiaphragmRowB));
    const auto [with, without] = WithAndWithoutBeam(beam);
    EXPECT_EQ(with.StoreyBeamCount[row][1] - without.StoreyBeamCount[row][1], GetParam().countX);
    EXPECT_EQ(with.StoreyBeamCount[row][2] - without.StoreyBeamCount[row][2], GetParam().countY);
}

INSTANTIATE_TEST_SUITE_P(Slopes, NonlinearReportSkewedBeam,
                         ::testing::Values(SkewedBeamCase{1.0, 1, 1}, SkewedBeamCase{4.8, 1, 1}, SkewedBeamCase{4.9, 0, 1}));

// A push's shear V in its storey row: the slot of the block's largest zone
// (1 when V is 0), the total in slot 0, and the both-ends slot from the two
// rows of the push's own direction: slot 6 when both reach zone 2 under the
// older codes (index below 6) or zone 3 under the newer ones, else slot 5.
// V = 10 t; rows 1 and 2 are X top and bottom, 3 and 4 Y top and bottom.
//   code 5, X zones 2 and 3 (Y 1 and 1), push 1: slots 0, 3 and 6 take 10;
//   code 6, the same: slots 0, 3 and 5; code 6, X 3 and 3: 0, 3 and 6;
//   code 5, X 2 and 1, Y 4 and 4, push 2: slots 0, 4 and 5;
//   code 5, Y 2 and 2, push 3: slots 0, 2 and 6 (the X rows do not count);
//   V = 0: nothing changes whatever the zones.
void ExpectStoreyShearSlots(int codeIndex) {
    ASSERT_EQ(model::Options.SeismicCodeIndex(), codeIndex);
    struct Case {
        int code, push;
        int zones[5];
        double shear;
        std::vector<int> filled;  // the slots that take V
    };
    const Case cases[] = {
        {5, 1, {0, 2, 3, 1, 1}, 10, {0, 3, 6}}, {6, 1, {0, 2, 3, 1, 1}, 10, {0, 3, 5}},
        {6, 1, {0, 3, 3, 1, 1}, 10, {0, 3, 6}}, {5, 2, {0, 2, 1, 4, 4}, 10, {0, 4, 5}},
        {5, 3, {0, 1, 1, 2, 2}, 10, {0, 2, 6}}, {6, 3, {0, 1, 1, 2, 2}, 10, {0, 2, 5}},
        {5, 1, {0, 4, 4, 4, 4}, 0, {}},
    };
    for (const Case& c : cases) {
        if (c.code != codeIndex) continue;
        NonlinearReport = NonlinearReportState{};
        HingeRowValues rows[5];
        for (int r = 1; r <= 4; ++r) rows[r].Zone = c.zones[r];
        AddStoreyShear(2, c.push, c.shear, rows);
        for (int slot = 0; slot <= 6; ++slot) {
            const bool taken = std::find(c.filled.begin(), c.filled.end(), slot) != c.filled.end();
            EXPECT_EQ(NonlinearReport.StoreyColumnShear[2][c.push][slot], taken ? 10.0f : 0.0f)
                << "code " << c.code << " push " << c.push << " slot " << slot;
        }
        for (int k = 1; k <= 4; ++k) {
            if (k != c.push) {
                EXPECT_EQ(NonlinearReport.StoreyColumnShear[2][k][0], 0.0f) << k;
            }
        }
    }
}

TEST_F(NonlinearReportOnDemo, StoreyShearSlotsOfTheOlderCodes) { ExpectStoreyShearSlots(5); }
TEST_F(NonlinearReportNewCode, StoreyShearSlotsOfTheNewerCodes) { ExpectStoreyShearSlots(6); }

// The worst zone of the vertical members and where it was first reached.
// With every plastic rotation of the columns and panels at 0 each section
// stays at its yield curvature, short of collapse (zone 4). A rotation of
// 0.5 rad at a column's X top in push 1 is a curvature of some 0.5 / (h/200)
// m above yield, strains of tenths: zone 4, so that column is the worst
// member; a later column or a panel also at zone 4 does not take its place
// (only a strictly higher zone does). Without the columns' rotations a
// panel at zone 4 is the worst member, as 50000 + its beam's record.
TEST_F(NonlinearReportOnDemo, TheWorstVerticalMemberIsTheFirstToReachTheWorstZone) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 0);
    const auto setColumn = [&](std::int32_t c, float theta) {
        V r;
        const std::int32_t at = model::SecondSetColumnRecord(m, c);
        rt::Get(model::ColumnFileNo, at, r);
        const model::CaseArray groups[] = {V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
        for (int g = 0; g < 4; ++g)
            for (int k = 1; k <= 4; ++k) r.Set(groups[g], 12 + k, g == 0 && k == 1 ? theta : 0.0f);
        rt::Put(model::ColumnFileNo, at, r);
    };
    const auto setPanel = [&](std::int32_t w, float theta) {
        V r;
        rt::Get(model::Panel2FileNo, w, r);
        const model::CaseArray groups[] = {V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY};
        for (int g = 0; g < 4; ++g)
            for (int k = 1; k <= 4; ++k) r.Set(groups[g], 12 + k, g == 0 && k == 1 ? theta : 0.0f);
        rt::Put(model::Panel2FileNo, w, r);
    };
    // The columns the table judges (not of steel) and the panels on a beam.
    std::vector<std::int32_t> columns, walls;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        common::SetElementMaterial(m.ColumnTable[c].MaterialNumber);
        if (common::Materials.CurrentSteelClass != 7) columns.push_back(c);
        setColumn(c, 0);
    }
    for (std::int32_t w = 1; w <= panels; ++w) {
        V g;
        rt::Get(model::PanelFileNo, w, g);
        if (g.Get(V::PanelLink) >= 1 && g.Get(V::PanelLink) <= m.BeamTotal) walls.push_back(w);
        setPanel(w, 0);
    }
    ASSERT_GE(columns.size(), 3u);
    ASSERT_FALSE(walls.empty());
    (void)Report();
    EXPECT_LT(NonlinearReport.WorstVerticalZone, 4);
    const std::int32_t first = columns[1], later = columns[2];
    setColumn(first, 0.5f);
    setColumn(later, 0.5f);
    setPanel(walls.front(), 0.5f);
    (void)Report();
    EXPECT_EQ(NonlinearReport.WorstVerticalZone, 4);
    EXPECT_EQ(NonlinearReport.WorstVerticalMember, first);
    setColumn(first, 0);
    setColumn(later, 0);
    (void)Report();
    V g;
    rt::Get(model::PanelFileNo, walls.front(), g);
    EXPECT_EQ(NonlinearReport.WorstVerticalZone, 4);
    EXPECT_EQ(NonlinearReport.WorstVerticalMember, 50000 + g.Get(V::PanelLink));
}

}  // namespace
}  // namespace dralip::test
