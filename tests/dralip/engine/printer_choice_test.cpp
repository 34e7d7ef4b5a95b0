// The printer dialog of the chapter selection dialog and of the printer
// status window, and the printer font dialog, on the demo project.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../print_fixture.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/printer_window.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/gui/dialogs.h"
#include "platform/print/printer.h"

namespace dralip::test {
namespace {

class PrinterChoiceTest : public PrintFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        if (PrinterWindow().Loaded()) PrinterWindow().Unload();
        PrintFixture::TearDown();
    }
};

TEST_F(PrinterChoiceTest, EveryClickShowsThePrinterDialogAndMarksThePrinterChanged) {
    struct Case {
        const char* what;
        std::function<void(gui::DialogResponder&)> answer;
        bool chosen;
    };
    const Case cases[] = {
        {"the PDF output chosen", [](gui::DialogResponder& r) { r.AnswerPrinter(PdfDeviceName); }, true},
        {"cancelled", [](gui::DialogResponder& r) { r.CancelPrinter(); }, false},
        {"a printer the system does not have", [](gui::DialogResponder& r) { r.AnswerPrinter("Gone Printer 9"); }, false},
    };
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    PRNTYP& w = PrinterWindow();
    w.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (gui::CommandButton* button : {&d.PrnButton, &w.Command2}) {
            // A status check has just run: the printer counts as unchanged.
            ShowPrinterStatus();
            ASSERT_EQ(Engine.PrinterChanged, 0);
            print::ProgramPrinter().SetOrientation(2);
            gui::DialogResponder responder;
            c.answer(responder);
            button->RaiseClick();
            EXPECT_EQ(responder.Pending(), 0);
            ASSERT_EQ(responder.Asked().size(), 1u);
            EXPECT_EQ(responder.Asked()[0].kind, gui::DialogKind::Printer);
            // The tests' printer is the PDF output: it is the proposal.
            EXPECT_EQ(responder.Asked()[0].defaultText, PdfDeviceName);
            // Chosen or not, portrait again, and measured at the next mouse move.
            EXPECT_EQ(print::ProgramPrinter().Orientation(), 1);
            EXPECT_EQ(Engine.PrinterChanged, 1);
        }
    }
}

TEST_F(PrinterChoiceTest, TheSelectionDialogsLabelsWaitForTheNextMouseMove) {
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    const std::string size = d.PrinterLab1[1].Caption();
    ASSERT_EQ(size, "SIZE  : 200x287  mm");
    d.PrinterLab1[0].SetCaption("BEFORE");
    d.PrinterLab1[1].SetCaption("BEFORE");
    gui::DialogResponder responder;
    responder.AnswerPrinter(PdfDeviceName);
    d.PrnButton.RaiseClick();
    EXPECT_EQ(d.PrinterLab1[0].Caption(), "BEFORE");
    EXPECT_EQ(d.PrinterLab1[1].Caption(), "BEFORE");
    EXPECT_EQ(Engine.PrinterChanged, 1);
    // What the next mouse move over the plan does.
    ShowPrinterStatus();
    ShowDialogPrinterLabels();
    EXPECT_EQ(d.PrinterLab1[0].Caption(), "doPDF");
    EXPECT_EQ(d.PrinterLab1[1].Caption(), size);
}

TEST_F(PrinterChoiceTest, ThePrinterFontDialogOffersFixedPitchFontsOnly) {
    PRNTYP& w = PrinterWindow();
    w.Show();
    Engine.PrinterFontName = "Courier ZOV";
    gui::DialogResponder responder;
    gui::FontSpec mono;
    mono.name = "DejaVu Sans Mono";
    responder.AnswerFont(mono);
    w.Command1.RaiseClick();
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.Asked()[0].kind, gui::DialogKind::Font);
    EXPECT_TRUE(responder.Asked()[0].fixedPitchOnly);
    EXPECT_EQ(responder.Asked()[0].defaultText, "Courier ZOV");
    EXPECT_EQ(Engine.PrinterFontName, "DejaVu Sans Mono");
}

}  // namespace
}  // namespace dralip::test
