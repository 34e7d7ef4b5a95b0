// Whole jobs on the demo project, checked against golden files reviewed by
// hand, and the PDF output opened by poppler.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "../print_fixture.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/" + name; }

// Compares with the golden file; ZOV_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& actualPath, const std::string& name) {
    const std::string actual = ReadFile(actualPath);
    ASSERT_FALSE(actual.empty()) << actualPath;
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(Golden(name), actual);
    EXPECT_EQ(actual, ReadFile(Golden(name))) << name;
}

std::string Shell(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

// The heading files of the test's program folder (the data folder's own may
// change with the program's texts).
constexpr const char* Heading =
    "ZOV4 TEST HEADING\r\nBETONARME YAPILARIN ANALIZ VE TASARIMI\r\n\r\nTBDY 2018 - TS500\r\n\r\n\r\n"
    "LINE 7\r\nLINE 8 BODY\r\nLINE 9 BODY   \r\n";

class GoldenJobTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        testing_support::WriteFile(program + "/ZOV4.TXT", Heading);
        testing_support::WriteFile(program + "/ZOV4$.TXT", std::string(Heading) + "ENGLISH\r\n");
        model::Options.Value[22][3] = 6;
        // The demo generator's title changes with its default building.
        Engine.ProjectTitle = "GOLDEN TEST PROJECT";
    }
    // The general chapters with the dialog's default choices to `path`.
    void PrintGeneral(const std::string& path) {
        std::string message;
        ASSERT_TRUE(RunHeadlessJob(path, 0, message)) << message;
    }
};

TEST_F(GoldenJobTest, TextFileOfTheGeneralChapters) {
    const std::string path = dir.File("out/REPORT.PRN");
    fs::create_directories(dir.File("out"));
    Engine.PrintDateText = "17-12-2026";
    PrintGeneral(path);
    ExpectGolden(path, "general.PRN");
    // The text file has no pages: no header, no page count.
    EXPECT_EQ(ChapterIndexList[HeadingChapter].StartPage, 0);
}

TEST_F(GoldenJobTest, GraphicPageFileWithItsChapterIndex) {
    const std::string path = dir.File("out/REPORT.GPR");
    fs::create_directories(dir.File("out"));
    PrintGeneral(path);
    ExpectGolden(path, "general.GPR");
    ExpectGolden(dir.File("out/REPORT.IDX"), "general.IDX");
    EXPECT_EQ(ChapterIndexList[HeadingChapter].StartPage, 1);
    EXPECT_EQ(ChapterIndexList[TotalPagesEntry].StartPage, 16);
    // The file ends with the end record of the job.
    const std::string gpr = ReadFile(path);
    EXPECT_EQ(gpr.substr(gpr.size() - 7), "0,0,0\r\n");
}

TEST_F(GoldenJobTest, EnglishHeadingUnderTheOlderCodeNamesIt) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 5;
    const std::string path = dir.File("EN.PRN");
    PrintGeneral(path);
    const std::string prn = ReadFile(path);
    EXPECT_NE(prn.find("TDY 2007 - TS500\r\n"), std::string::npos) << prn;
    EXPECT_EQ(prn.find("TBDY 2018"), std::string::npos) << prn;
    EXPECT_NE(prn.find("ENGLISH\r\n"), std::string::npos) << prn;
    EXPECT_NE(prn.find("LINE 9 BODY\r\n"), std::string::npos);   // trailing blanks dropped
}

TEST_F(GoldenJobTest, PdfOpensInPopplerWithTheHeaderAndTheHeading) {
    const std::string path = dir.File("REPORT.pdf");
    PrintGeneral(path);
    ASSERT_TRUE(fs::exists(path));
    const std::string info = Shell("pdfinfo '" + path + "' 2>&1");
    EXPECT_NE(info.find("Pages:           16"), std::string::npos) << info;
    const std::string text = Shell("pdftotext -layout '" + path + "' - 2>&1");
    EXPECT_NE(text.find("F\xC4\xB0RMA : ZOV TEST"), std::string::npos) << text;
    EXPECT_NE(text.find("SAYFA: 3"), std::string::npos) << text;
    EXPECT_NE(text.find("(DEMO.ZO4)"), std::string::npos) << text;
    EXPECT_NE(text.find("BETONARME YAPILARIN ANALIZ VE TASARIMI"), std::string::npos) << text;
    EXPECT_NE(text.find("TBDY 2018 - TS500"), std::string::npos) << text;
    EXPECT_NE(text.find("KOLON-PERDE BETONARME OPSIYONLARI"), std::string::npos) << text;
}

TEST_F(GoldenJobTest, HeadlessProgramPrintsAndEnds) {
    const std::string bin = std::string(ZOV_BINARY_DIR) + "/bin/dralip";
    // The program reads the demo project of the program folder it runs from:
    // a copy of the executable in the fixture's program folder.
    fs::copy_file(bin, program + "/dralip", fs::copy_options::overwrite_existing);
    const std::string pdf = dir.File("HEADLESS.pdf");
    const std::string env = "ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" + pdf + "' ";
    const std::string out = Shell(env + "'" + program + "/dralip' 2>&1; echo rc=$?");
    EXPECT_NE(out.find("rc=0"), std::string::npos) << out;
    // Heading, modelling notes, the slab and the beam load analysis, two pages
    // of detailing options, two of the general building data (ending with the
    // storey diaphragms), six of the seismic report (its spectrum figure
    // among them, and the irregularity checks that follow the walls' base
    // shears), the mode-shape page, seven of joint displacements, two of
    // the members' reinforcement and the seismic overturning check.
    const std::string pages = Shell("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(pages.find("Pages:           35"), std::string::npos) << pages;
    EXPECT_NE(Shell("pdftotext -f 3 -l 3 '" + pdf + "' - 2>&1").find("KONUT DOSEMESI"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 7 -l 7 '" + pdf + "' - 2>&1").find("KAT ADEDI"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 8 -l 8 '" + pdf + "' - 2>&1").find("KAT DIYAFRAMLARI"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 9 -l 9 '" + pdf + "' - 2>&1").find("DEPREM RAPORU"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 11 -l 11 '" + pdf + "' - 2>&1").find("YATAY ELASTIK TASARIM SPEKTRUMU"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 15 -l 15 '" + pdf + "' - 2>&1").find("1. MOD"), std::string::npos);
    EXPECT_NE(Shell("pdftotext -f 16 -l 16 '" + pdf + "' - 2>&1").find("NOKTA DEPLASMANLARI"), std::string::npos);
    // A file of another kind is refused with a message and status 1.
    const std::string bad = Shell("ZOV_SETTINGS_DIR='" + settings + "' QT_QPA_PLATFORM=offscreen ZOV_PRINT='" +
                                dir.File("x.txt") + "' '" + program + "/dralip' 2>&1; echo rc=$?");
    EXPECT_NE(bad.find("rc=1"), std::string::npos) << bad;
    EXPECT_NE(bad.find(".pdf, .PRN or .GPR"), std::string::npos) << bad;
}

TEST_F(GoldenJobTest, ThePrinterDocumentEndsOnceAtTheEndOfTheJob) {
    auto sink = std::make_unique<print::RecordingSink>();
    print::RecordingSink* recorder = sink.get();
    print::ProgramPrinter().UseSink(std::move(sink));
    ShowPrinterStatus();
    SetDefaultChoices();
    // A chapter that ends its pages the way a dispatcher used to: the job
    // still ends the document once, after all chapters.
    RegisterChapter("PrintSlabLoadAnalysis", [](double) {});
    Engine.OutputMode = OutputPrinter;
    EXPECT_EQ(StartPrintJob(0), JobStart::Done);
    int ends = 0;
    for (const std::string& e : recorder->Events()) ends += e == "end";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recorder->PageCount(), 16);
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
}

}  // namespace
}  // namespace dralip::test
