// The concrete damage upper-limit reduction control on the demo existing
// building under TBDY2018: golden text in both languages from the demo's
// result records; the option bits choose the tables; a code
// outside the 2018 family prints nothing and clears the options.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
