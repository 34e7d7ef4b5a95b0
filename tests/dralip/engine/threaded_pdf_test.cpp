// The program draws its PDF pages on a thread of their own: every tab of a
// demo variant and of a mid-size generated building gives the file a direct,
// serial page output writes, byte for byte (but the creation time).

#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/engine/headless_job.h"
#include "platform/print/device_sink.h"
#include "platform/print/printer.h"
#include "support/pdf_creation_time.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

struct Building {
    const char* name;
    demo::BuildingSpec spec;
};

demo::BuildingSpec PrintValuesDemo() {
    demo::BuildingSpec spec;
    spec.printValues = true;
    return spec;
}

// Takes the digits after the label in pdfinfo's output, so "Pages:   12" gives 12. The result is
// -1 when the label or the number is missing, as when pdfinfo cannot run. The path stands in
// single quotes for the shell and must hold none itself.
int PageCount(const std::string& path) {
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>&1");
    const std::size_t at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    std::size_t i = at + 6;
    while (i < info.size() && (info[i] == ' ' || info[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < info.size() && info[end] >= '0' && info[end] <= '9') ++end;
    return end > i ? std::stoi(info.substr(i, end - i)) : -1;
}

class ThreadedPdfTest : public PrintFixture, public ::testing::WithParamInterface<Building> {
protected:
    demo::BuildingSpec Spec() const override { return GetParam().spec; }
    void SetUp() override {
        PrintFixture::SetUp();
        RegisterGeneralChapters();
        seismic::RegisterSeismicChapters();
    }
    // Each job as the first of a program run: its pages numbered from 1.
    void StartAgain() {
        ClosePrinterRun();
        const StartResult s = StartPrinter(program);
        // A failed assertion ends only this helper, so the test wraps its calls in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        // A fixed date and firm name give both runs the same texts, whatever the day.
        Engine.PrintDateText = "17-12-2026";
        Engine.FirmName = "ZOV TEST";
    }
    void TearDown() override {
        // The program's printer outlives the test, so it is turned away from the last compared
        // file before the fixture is taken down.
        print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
        PrintFixture::TearDown();
    }
};

TEST_P(ThreadedPdfTest, EveryTabIsTheFileOfASerialPageOutput) {
    for (int tab = 0; tab <= 2; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const std::string serial = dir.File("serial" + std::to_string(tab) + ".pdf");
        const std::string threaded = dir.File("threaded" + std::to_string(tab) + ".pdf");
        std::string message;
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        // The sink is set after the start, for RunHeadlessPdfJob to draw into; RunHeadlessJob
        // below takes its path itself.
        print::ProgramPrinter().UseSink(print::DeviceSink::PdfFile(serial));
        const bool serialOk = RunHeadlessPdfJob(tab, message);
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        const bool threadedOk = RunHeadlessJob(threaded, tab, message);
        ASSERT_TRUE(serialOk) << message;
        ASSERT_TRUE(threadedOk) << message;
        const int pages = PageCount(threaded);
        // A count above 0 is asked for, since two unreadable files would both give -1 and agree.
        EXPECT_GT(pages, 0);
        EXPECT_EQ(PageCount(serial), pages);
        const std::string a = testing_support::WithoutPdfCreationTime(testing_support::ReadFile(serial));
        const std::string b = testing_support::WithoutPdfCreationTime(testing_support::ReadFile(threaded));
        // Two empty texts would be equal too, hence the least size.
        ASSERT_GT(a.size(), 1000u);
        // Compared as a truth value, so a difference prints the paths and sizes instead of both
        // files' bytes.
        EXPECT_TRUE(a == b) << "the files differ: " << serial << " (" << a.size() << " bytes), " << threaded << " ("
                            << b.size() << " bytes)";
    }
}

// The building's name ends the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Buildings, ThreadedPdfTest,
                         ::testing::Values(Building{"PrintValuesDemo", PrintValuesDemo()},
                                           Building{"EightStoreys5x4", demo::BuildingSpec{8, 5, 4, 5.0, 4.0, 3.0}}),
                         [](const ::testing::TestParamInfo<Building>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test
