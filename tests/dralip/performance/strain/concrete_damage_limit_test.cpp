// The concrete damage upper-limit reduction control on the demo existing
// building under TBDY2018: golden text in both languages from the demo's
// result records; the option bits choose the tables; a code
// outside the 2018 family prints nothing and clears the options.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"
#include "dralip/performance/strain/concrete_damage_limit.h"
#include "dralip/performance/strain/performance_options.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

class ConcreteDamageLimitOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        s.damageLimitShears = true;  // the first beam and column past both bounds
        return s;
    }
};

TEST_F(ConcreteDamageLimitOnDemo, TablesInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintConcreteDamageLimitReduction"));
    PerformanceOptions.DamageLimitOptions = 7;
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { RunChapter("PrintConcreteDamageLimitReduction", 0); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "concrete_damage_limit_en.PRN" : "concrete_damage_limit_tr.PRN");
        EXPECT_NE(text.find(english ? "OF THE BEAMS" : "KİRİŞLERİN"), std::string::npos);
        EXPECT_NE(text.find(english ? "OF THE COLUMNS" : "KOLONLARIN"), std::string::npos);
        // Every class of the ratio and the factor of each.
        EXPECT_NE(text.find("  < 0.65   ¡ 1.000 ¡"), std::string::npos);
        EXPECT_NE(text.find("  > 1.30   ¡ 0.500 ¡"), std::string::npos);
        EXPECT_NE(text.find("  > 0.65   ¡"), std::string::npos);
    }
}

TEST_F(ConcreteDamageLimitOnDemo, OptionBitsChooseTheTables) {
    common::Language.EnglishFlag = 1;
    // The start-up's value: columns only.
    EXPECT_EQ(PerformanceOptions.DamageLimitOptions, 1);
    const std::string columns = PrintText([] { PrintConcreteDamageLimitReduction(0); });
    EXPECT_NE(columns.find("Concrete damage upper limit reduction factor"), std::string::npos);
    EXPECT_EQ(columns.find("OF THE BEAMS"), std::string::npos);
    EXPECT_NE(columns.find("OF THE COLUMNS"), std::string::npos);
    EXPECT_EQ(columns.find("¡P"), std::string::npos);
    PerformanceOptions.DamageLimitOptions = 4;
    const std::string beams = PrintText([] { PrintConcreteDamageLimitReduction(0); });
    EXPECT_NE(beams.find("OF THE BEAMS"), std::string::npos);
    EXPECT_EQ(beams.find("OF THE COLUMNS"), std::string::npos);
}

// On pages so short that every member ends its page, each head printed is
// closed by one bottom rule: the page break after the last beam and after
// the last panel closes the table, and no lone bottom rule follows on the
// new page.
TEST_F(ConcreteDamageLimitOnDemo, EveryHeadClosedOnceAcrossPageBreaks) {
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    Engine.UsablePageHeight = 40;
    const std::string pages = PrintGraphic([] { PrintConcreteDamageLimitReduction(0); });
    const std::string beamTop = seismic::TopRule({7, 5, 12, 20, 7, 12, 20, 7});
    const std::string beamBottom = seismic::BottomRule({7, 5, 12, 20, 7, 12, 20, 7});
    const std::string columnTop = seismic::TopRule({7, 5, 11, 20, 7, 5, 11, 20, 7});
    const std::string columnBottom = seismic::BottomRule({7, 5, 11, 20, 7, 5, 11, 20, 7});
    ASSERT_GE(count(pages, beamTop), 2);
    EXPECT_EQ(count(pages, beamTop), count(pages, beamBottom));
    ASSERT_GE(count(pages, columnTop), 2);
    EXPECT_NE(pages.find("¡P"), std::string::npos);
    EXPECT_EQ(count(pages, columnTop), count(pages, columnBottom));
}

TEST_F(ConcreteDamageLimitOnDemo, OutsideTheNewCodesNothingAndOptionsCleared) {
    model::Options.Value[22][3] = 5;  // TDY2007
    PerformanceOptions.DamageLimitOptions = 15;
    EXPECT_EQ(PrintText([] { PrintConcreteDamageLimitReduction(0); }), "");
    EXPECT_EQ(PerformanceOptions.DamageLimitOptions, 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The control printed to a PDF file, read back by pdftotext.
TEST_F(ConcreteDamageLimitOnDemo, PrintedToPdf) {
    common::Language.EnglishFlag = 1;
    strain::PerformanceOptions.DamageLimitOptions = 7;
    const std::string pdf = dir.File("damage_limit.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.PdfPrinterState = 1;
    Engine.PdfJob = true;
    Engine.OutputMode = OutputPrinter;
    ASSERT_TRUE(RunPrintJobBody([] {
        SetUpReportPrinter();
        PrintPageHeader(1);
        RunChapter("PrintConcreteDamageLimitReduction", 0);
    }));
    Engine.PdfJob = false;
    Engine.OutputMode = OutputTextFile;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE BEAMS"), std::string::npos);
    EXPECT_NE(text.find("1.0207"), std::string::npos);
    EXPECT_NE(text.find("0.715"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
namespace dralip::test {
namespace {

// A row's shear V = |n V(Q) + V(G) + R V(E)| and its ratio r = 1000 V /
// (Ac sqrt(fck)), by hand on the demo (C16: fck = 160 kg/cm2, sqrt = 12.64911;
// n = 0.3, R = 8), with the records' forces set:
// - beam B104, 30 x 50 (Ac = 1500, Ac sqrt(fck) = 18973.67), its left end
//   V(G) = 3, V(Q) = 2 and the earthquake entries 0.5, -1, 2, 4: V = |0.6 +
//   3 + 4| = 7.6, r = 0.4006 (Cb 1); |3.6 - 8| = 4.4, r = 0.2319; 19.6, r =
//   1.0330, Cb = 1 - (1.0330 - 0.65) x 0.5 / 0.65 = 0.705; 35.6, r = 1.8763
//   (Cb 0.5); its right end V(G) = -3, V(Q) = -2, no earthquake: 3.6, r =
//   0.1897;
// - column C101, 30 x 30 (Ac = 900), V(G) = 1, V(Q) = 1, its first X entry
//   0.5: V = 0.3 + 1 + 4 = 5.3, r = 5300 / 11384.20 = 0.4656;
// - the first panel with V(G) = 1 and nothing else (V = 1), its line 20 cm
//   wide with set-backs of 10 m at both ends (a clear length below 0 taken
//   as 10 cm): Ac = 200, r = 1000 / 2529.82 = 0.3953; 0 cm wide (Ac = 0
//   taken as 100): r = 0.7906, Cb = 1 - 0.1406 x 0.5 / 0.65 = 0.892.
TEST_F(ConcreteDamageLimitOnDemo, RowShearsAndRatiosByHand) {
    using B = model::BeamRecord;
    using V = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTable[4].Number, 104);
    ASSERT_EQ(m.BeamTable[4].Width, 30);
    ASSERT_EQ(m.BeamTable[4].Depth, 50);
    ASSERT_FLOAT_EQ(m.BehaviourFactorX, 8.0f);
    ASSERT_DOUBLE_EQ(static_cast<float>(nonlinear::HingeLiveLoadFactor()), 0.3f);
    common::SetElementMaterial(m.BeamTable[4].MaterialNumber);
    ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 160.0f);
    B beam;
    rt::Get(model::BeamFileNo, 4, beam);
    const float earthquake[] = {0.5f, -1.0f, 2.0f, 4.0f};
    for (int c = 1; c <= 22; ++c) beam.Set(B::LeftShear, c, 0.0f), beam.Set(B::RightShear, c, 0.0f);
    beam.Set(B::LeftShear, 1, 3.0f), beam.Set(B::LeftShear, 2, 2.0f);
    beam.Set(B::RightShear, 1, -3.0f), beam.Set(B::RightShear, 2, -2.0f);
    for (int j = 1; j <= 4; ++j) beam.Set(B::LeftShear, 8 + j, earthquake[j - 1]);
    rt::Put(model::BeamFileNo, 4, beam);
    V column;
    rt::Get(model::ColumnFileNo, 1, column);
    for (int c = 1; c <= 22; ++c) column.Set(V::ShearX, c, 0.0f);
    column.Set(V::ShearX, 1, 1.0f), column.Set(V::ShearX, 2, 1.0f), column.Set(V::ShearX, 9, 0.5f);
    rt::Put(model::ColumnFileNo, 1, column);
    V panel;
    rt::Get(model::PanelFileNo, 1, panel);
    for (int c = 1; c <= 22; ++c) panel.Set(V::ShearX, c, 0.0f), panel.Set(V::ShearY, c, 0.0f);
    panel.Set(V::ShearX, 1, 1.0f);
    rt::Put(model::PanelFileNo, 1, panel);
    const std::int32_t line = panel.Get(V::PanelLink);
    B wall;
    rt::Get(model::BeamFileNo, line, wall);
    wall.Set(B::StartSupportInner, 10.0f), wall.Set(B::EndSupportInner, 10.0f);
    rt::Put(model::BeamFileNo, line, wall);
    const std::string panelLabel = "\xA1" "P" + seismic::MemberLabel(m.BeamTable[line].Number, m.BeamDivisor);
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    const std::string rowsFrom = "\xA1" "B104";
    struct Part {
        std::string label;
        int row;  // the label's row 0, the rows after it 1, 2, ...
        const char* cells;
    };
    const auto expect = [](const std::string& text, const std::vector<Part>& parts) {
        for (const Part& p : parts) {
            std::size_t at = text.find(p.label);
            ASSERT_NE(at, std::string::npos) << p.label;
            for (int k = 0; k < p.row; ++k) at = text.find('\n', at) + 1;
            const std::string row = text.substr(at, text.find('\r', at) - at);
            EXPECT_NE(row.find(p.cells), std::string::npos) << p.label << " " << p.row << ": " << row;
        }
    };
    m.BeamTable[line].Width = 20;
    expect(PrintText([] { PrintConcreteDamageLimitReduction(0); }),
           {{rowsFrom, 0, "     7.600  \xA1   0.4006"}, {rowsFrom, 0, "     3.600  \xA1   0.1897"}, {rowsFrom, 1, "     4.400  \xA1   0.2319"},
            {rowsFrom, 2, "    19.600  \xA1   1.0330"}, {rowsFrom, 2, "\xA1 0.705 \xA1"}, {rowsFrom, 3, "    35.600  \xA1   1.8763"},
            {rowsFrom, 3, "\xA1 0.500 \xA1"}, {"\xA1" "C101", 0, "     5.300 \xA1   0.4656"}, {panelLabel, 0, "     1.000 \xA1   0.3953"}});
    m.BeamTable[line].Width = 0;
    expect(PrintText([] { PrintConcreteDamageLimitReduction(0); }), {{panelLabel, 0, "     1.000 \xA1   0.7906"}, {panelLabel, 0, "\xA1 0.892 \xA1"}});
}

}  // namespace
}  // namespace dralip::test

#include <algorithm>
#include <regex>

#include "virmon/performance/concrete_damage_limits.h"
#include "virmon/seismic/report_lines.h"

namespace dralip::test {
namespace {

// The ratios r with their classes, in the order a table lists them.
std::vector<std::string> RatioCells(const std::string& text) {
    static const std::regex cell(R"(\d+\.\d{4}  [<>] (0\.65|1\.30))");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator(); ++it) out.push_back(it->str());
    return out;
}

// One ratio, one routine: the printed control and the viewer's report of the
// beams, columns and panels of the demo (its first beam and column past both
// bounds) list the same ratios r = 1000 |V| / (Ac sqrt(fck)) in the same
// order, each with the same class; the printed one as a single, the viewer's
// as a double, alike to the four places both print.
TEST_F(ConcreteDamageLimitOnDemo, RatiosAreTheSameInTheViewersReport) {
    common::Language.EnglishFlag = 1;
    PerformanceOptions.DamageLimitOptions = 7;
    const std::string printed = PrintText([] { RunChapter("PrintConcreteDamageLimitReduction", 0); });
    virmon::ConcreteDamageInputs in = virmon::LoadConcreteDamageInputs();
    in.PerformanceCheckOptions = 7;
    virmon::ReportLineList lines;
    virmon::WriteConcreteDamageLimits(lines, in, 0);
    const std::vector<std::string> p = RatioCells(printed), v = RatioCells(lines.Text());
    EXPECT_GT(p.size(), 10u);
    EXPECT_EQ(p, v);
    EXPECT_NE(std::find_if(p.begin(), p.end(), [](const std::string& c) { return c.find("  > 1.30") != std::string::npos; }), p.end());
}

}  // namespace
}  // namespace dralip::test
