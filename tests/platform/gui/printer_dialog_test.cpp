// The printer dialog and the fixed-pitch font dialog through the scripted
// responder and in a headless run.

#include "platform/gui/dialogs.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace gui {
namespace {

// Answers are used up in the order they were queued: the first call takes the name, the second
// takes the cancel and leaves the string as the first answer set it.
TEST(PrinterDialog, TheResponderAnswersWithAPrinterNameOrACancel) {
    DialogResponder r;
    r.AnswerPrinter("Office Printer 5").CancelPrinter();
    std::string printer = "doPDF";
    EXPECT_TRUE(ShowPrinter(printer, "doPDF"));
    EXPECT_EQ(printer, "Office Printer 5");
    EXPECT_FALSE(ShowPrinter(printer, "doPDF"));
    EXPECT_EQ(printer, "Office Printer 5");
    ASSERT_EQ(r.Asked().size(), 2u);
    EXPECT_EQ(r.Asked()[0].kind, DialogKind::Printer);
    // The recorded text is the name passed in by reference, not the second argument, so the second
    // request shows the earlier answer.
    EXPECT_EQ(r.Asked()[0].defaultText, "doPDF");
    EXPECT_EQ(r.Asked()[1].defaultText, "Office Printer 5");
    // An input box answer does not answer a printer dialog.
    r.AnswerInputBox("1");
    EXPECT_THROW(ShowPrinter(printer, "doPDF"), UnansweredDialog);
}

TEST(PrinterDialog, TheFontDialogTellsWhetherOnlyFixedPitchFontsAreOffered) {
    DialogResponder r;
    FontSpec mono;
    mono.name = "DejaVu Sans Mono";
    r.AnswerFont(mono).AnswerFont(mono);
    FontSpec font;
    EXPECT_TRUE(ShowFont(font, "t", true));
    // Left out, the third argument counts as false.
    EXPECT_TRUE(ShowFont(font, "t"));
    ASSERT_EQ(r.Asked().size(), 2u);
    EXPECT_TRUE(r.Asked()[0].fixedPitchOnly);
    EXPECT_FALSE(r.Asked()[1].fixedPitchOnly);
}

TEST(PrinterDialog, AHeadlessRunCancelsIt) {
    const char* test = std::getenv("ZOV_TEST");
    // Copied before the variable is cleared, since getenv's pointer may not outlive the change;
    // afterwards the pointer only tells whether there was a value to restore.
    const std::string keep = test ? test : "";
    testing_support::ClearEnvironment("ZOV_TEST");
    testing_support::SetEnvironment("ZOV_SNAPSHOT", "/tmp/never_written.png");
    std::string printer = "doPDF";
    // No responder exists here, so the cancel comes from the environment set above.
    EXPECT_FALSE(ShowPrinter(printer, "doPDF"));
    EXPECT_EQ(printer, "doPDF");
    testing_support::ClearEnvironment("ZOV_SNAPSHOT");
    if (test) testing_support::SetEnvironment("ZOV_TEST", keep.c_str());
}

}  // namespace
}  // namespace gui
