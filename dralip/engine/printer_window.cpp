/*
 * Shows the printer's name, state and page size in a small window, and asks for another printer or
 * font. The dialogs do not refresh the labels themselves: AskForPrinter raises
 * Engine.PrinterChanged, and the next mouse move over the window measures the printer and rewrites
 * them.
 */
#include "dralip/engine/printer_window.h"

#include "dralip/engine/selection_dialog.h"

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/gui/dialogs.h"
#include "platform/print/printer.h"
#include "platform/rt/errors.h"

namespace dralip {

// Made on the first call and never deleted, so references to the window stay valid until the
// program ends.
PRNTYP& PrinterWindow() {
    static PRNTYP* made = nullptr;
    if (!made) made = new PRNTYP();
    return *made;
}

bool AskForPrinter() {
    print::Printer& p = print::ProgramPrinter();
    bool chosen = false;
    // Each step on its own: a printer that refuses one still counts as
    // changed, so the next mouse move measures it again.
    try {
        std::string name = p.PdfFile().empty() ? p.DeviceName() : std::string(PdfDeviceName);
        if (gui::ShowPrinter(name, PdfDeviceName)) chosen = ChoosePrinter(name);
    } catch (const rt::VbError&) {
    }
    try {
        p.SetOrientation(1);
    } catch (const rt::VbError&) {
    }
    // Set even when the dialog was cancelled, so the return value, not this flag, tells whether a
    // printer was chosen.
    Engine.PrinterChanged = 1;
    return chosen;
}

bool AskForPrinterFont() {
    gui::FontSpec font;
    font.name = Engine.PrinterFontName;
    // Cancelling leaves the stored font name as it was.
    if (!gui::ShowFont(font, common::LangText("Prınter font seçimi", "select printer font"), true)) return false;
    Engine.PrinterFontName = font.name;
    // Without an available printer the name is only remembered in Engine.
    if (Engine.PrinterAvailable == 1) print::ProgramPrinter().SetFontName(Engine.PrinterFontName);
    return true;
}

PRNTYP::PRNTYP() : Command1(*this), Command2(*this), Label1(*this), Label2(*this), Label3(*this) {
    SetName("PRNTYP");
    // Captions are set in Turkish with an English text in the tag; Form_Load hands the form over
    // for translation.
    SetCaption("  PRINTER  OZELLIKLERI");
    SetTag("  PRINTER  UTILITY    ");
    SetBorderStyle(gui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(8430, 1440);
    SetBackColor(0);
    Command1.Move(5400, 120, 1400, 1200);
    Command1.SetCaption("Prınter font seçimi");
    Command1.SetTag("select printer font");
    Command2.Move(6900, 120, 1400, 1200);
    Command2.SetCaption("Prınter Seçimi");
    Command2.SetTag("Select  Printer");
    for (gui::Label* l : {&Label1, &Label2, &Label3}) {
        l->SetBackColor(0);
        l->SetForeColor(gui::RGB(255, 255, 255));
    }
    Label1.Move(120, 120, 5200, 360);
    Label1.SetCaption("TANIMSIZ PRINTER");
    Label1.SetTag("UNDEFINED PRINTER");
    Label2.Move(120, 540, 5200, 360);
    Label3.Move(120, 960, 5200, 360);
    Command1.OnClick = [] { AskForPrinterFont(); };
    Command2.OnClick = [] {
        AskForPrinter();
        PrinterWindow().SetFocus();
    };
}

void PRNTYP::ShowLabels() {
    Label1.SetCaption(Engine.PrinterNameText);
    Label2.SetCaption(Engine.PrinterStateText);
    Label3.SetCaption(Engine.PrinterSizeText);
}

void PRNTYP::Form_Load() {
    common::TranslateFormCaptions(*this);
    ShowPrinterStatus();
    // ShowPrinterStatus has just reset the usable height to the full page, so the bottom space is
    // taken off once per measurement and does not add up.
    Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    ShowLabels();
    ShowDialogPrinterLabels();
}

void PRNTYP::Form_MouseMove(int&, int&, float&, float&) {
    // Mouse moves come in great numbers, so the printer is measured only while a change is
    // pending.
    if (Engine.PrinterChanged != 1) return;
    ShowPrinterStatus();
    Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    ShowLabels();
    ShowDialogPrinterLabels();
}

}  // namespace dralip
