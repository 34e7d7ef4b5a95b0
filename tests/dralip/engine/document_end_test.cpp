// Where the printer document of a job ends: with the chapters of the tab's
// dispatcher, and for the retrofit report only at the end of the job, on the
// demo project.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../print_fixture.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"

namespace dralip::test {
namespace {

using Events = std::vector<std::string>;

// Nine heading lines: from the header's 15 mm the lines stand 3 mm apart,
// so the heading ends at 15 + 9 x 3 = 42 mm, on the first page.
constexpr const char* Heading = "H1\r\nH2\r\nH3\r\nH4\r\nH5\r\nH6\r\nH7\r\nB8\r\nB9\r\n";

class DocumentEndTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        testing_support::WriteFile(program + "/ZOV4.TXT", Heading);
        auto sink = std::make_unique<print::RecordingSink>();
        recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
        ShowPrinterStatus();
        Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
        SetDefaultChoices();
        Choices.Check1.Fill(0);
        Choices.Check2.Fill(0);
        Choices.Check3.Fill(0);
        Choices.Check4.Fill(0);
        RegisterChapter("PrintEccentricityNote", [](double) {});
        Engine.OutputMode = OutputPrinter;
        Engine.PageStartedFlag = 0;
    }
    void TearDown() override {
        print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
        PrintFixture::TearDown();
    }
    // A chapter of one page: its header, and a line 5 mm below it (at 20 mm)
    // unless it prints nothing but the header (15 mm).
    static void OnePage(bool line) {
        PrintPageHeader(0);
        if (!line) return;
        Engine.LineY += 5;
        PrintLine("CHAPTER", Engine.LineX, Engine.LineY, 8, 0);
    }
    print::RecordingSink* recorder = nullptr;
};

TEST_F(DocumentEndTest, TheTabsDispatcherEndsTheDocumentWhenItPrintedBelowTheHeader) {
    struct Case {
        const char* what;
        int tab;        // the job's tab
        int box;        // -1 the heading box of the general tab
        bool line;      // the chapter prints below its header
        Events events;  // of the recording printer when the dispatcher returns
    };
    const Case cases[] = {
        // heading at 42 mm > 15: begin, then the end
        {"general", 0, -1, true, {"begin", "end"}},
        // member loads at 20 mm > 15
        {"member", 1, 0, true, {"begin", "end"}},
        {"combined", 2, 0, true, {"begin", "end"}},
        // only the header: 15 mm is not beyond 15, the job's end ends it
        {"member, header only", 1, 0, false, {"begin"}},
        // the general chapters printed by the retrofit report: left open
        {"general in the retrofit report", 4, -1, true, {"begin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto sink = std::make_unique<print::RecordingSink>();
        recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
        Engine.PageStartedFlag = 0;
        Engine.LineY = 0;
        Engine.CurrentTab = c.tab;
        Choices.Check1.Fill(0);
        Choices.Check2.Fill(0);
        Choices.Check3.Fill(0);
        const bool line = c.line;
        RegisterChapter("PrintMemberLoads", [line](double) { OnePage(line); });
        RegisterChapter("PrintContinuousSlabs", [line](double) { OnePage(line); });
        if (c.tab == 1) {
            Choices.Check2[static_cast<std::size_t>(c.box)] = 1;
            PrintMemberChapters();
        } else if (c.tab == 2) {
            Choices.Check3[static_cast<std::size_t>(c.box)] = 1;
            PrintCombinedChapters();
        } else {
            Choices.Check1[0] = 1;
            PrintGeneralChapters();
        }
        EXPECT_EQ(recorder->Events(), c.events);
        print::ProgramPrinter().EndDoc();
    }
}

TEST_F(DocumentEndTest, TheRetrofitReportPrintsTheGeneralAndMemberChaptersInOneDocument) {
    // Box 11: the general chapters (the heading, page 1), then the member
    // loads (a page header with request 0: a new page, 2) and the other
    // member chapters (nothing). One document of 2 pages, page 1 not empty.
    Choices.Check4[11] = 1;
    Choices.Check1[0] = 1;
    RegisterChapter("PrintMemberLoads", [](double) { OnePage(true); });
    for (const char* name : {"PrintBeamProperties", "PrintBeamAnalysis", "PrintColumnAnalysis", "PrintPolygonColumns",
                             "PrintPanelAnalysis"})
        RegisterChapter(name, [](double) {});
    EXPECT_EQ(StartPrintJob(4), JobStart::Done);
    EXPECT_EQ(recorder->Events(), (Events{"begin", "page", "end"}));
    EXPECT_EQ(recorder->PageCount(), 2);
    EXPECT_EQ(Engine.PageCounter, 2);
    EXPECT_FALSE(recorder->RecordsOfPage(1).empty());
    EXPECT_FALSE(recorder->RecordsOfPage(2).empty());
}

}  // namespace
}  // namespace dralip::test
