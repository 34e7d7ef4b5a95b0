// Printer status and printer choice.

#include "dralip/engine/printer_status.h"

#include <algorithm>
#include <exception>

#include "common/helpers/lang_text.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/gui/application.h"
#include "platform/print/device_sink.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

std::function<void()> PaperSizeWarning;

namespace {

// 198 and 285 give "SIZE  : 198x285  mm"; the trimming keeps blanks from the number texts out of
// it.
std::string SizeText(double w, double h) {
    return "SIZE  : " + rt::Trim(rt::Str(w)) + "x" + rt::Trim(rt::Str(h)) + "  mm";
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// The PDF name is always added, so the list is never empty and a search for that name always
// succeeds.
std::vector<std::string> InstalledPrinters() {
    std::vector<std::string> names = print::PrinterNames();
    names.push_back(PdfDeviceName);
    return names;
}

bool ChoosePrinter(const std::string& name) {
    print::Printer& p = print::ProgramPrinter();
    if (name == PdfDeviceName) {
        // A PDF file that is already set is kept; only a switch from a system printer takes the
        // project's path.
        if (p.PdfFile().empty()) p.UsePdfFile(ProjectBasePath() + ".pdf");
    } else if (!p.UseSystemPrinter(name)) {
        // Leaves before the orientation is touched.
        return false;
    }
    p.SetOrientation(1);
    return true;
}

// Works on the size alone and changes no globals. For paper 9 and state 0, 204 by 290 gives
// offsets 2 and 2 (1.5 rounded) and a page of 200 by 287.
PageArea A4PageArea(double width, double height, int paperSize, int pdfPrinterState) {
    PageArea a;
    if (paperSize == 9 || paperSize == 10) {
        // With these sizes the margins are 10 and 10, so neither centring test below applies and
        // the offsets stay 0.
        if (pdfPrinterState == 1) {
            width = 200;
            height = 287;
        }
        if (210 - width < 9) {
            // The offset needs the measured width, so it is taken before the width is replaced.
            a.OffsetX = static_cast<float>(rt::CLng((width - 200) / 2));
            width = 200;
        }
        if (297 - height < 9) {
            a.OffsetY = static_cast<float>(rt::CLng((height - 287) / 2));
            height = 287;
        }
    } else {
        a.NotA4 = true;
    }
    // The minimum also applies to paper that is not A4.
    a.Width = std::max(width, 195.0);
    a.Height = std::max(height, 280.0);
    return a;
}

namespace {

// The measuring steps on the program's printer: the page, its centring, the
// labels and the printer's font. With `skipFailures` a failing step is passed
// over (the check's fallback); otherwise it ends the check.
void MeasureProgramPrinter(const std::string& name, bool opened, bool skipFailures) {
    print::Printer& p = print::ProgramPrinter();
    // Without skipFailures the exception passes through to ShowPrinterStatus, whose handler starts
    // the measurement again with the PDF output.
    const auto step = [skipFailures](const auto& f) {
        if (!skipFailures) return f();
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    // The page defaults set by ShowPrinterStatus stand in if the printer cannot be measured.
    double width = Engine.PageWidthMm, height = Engine.PageHeightMm;
    step([&] {
        width = p.PrintableWidthMm();
        height = p.PrintableHeightMm();
    });
    step([&] {
        const PageArea a = A4PageArea(width, height, p.PaperSize(), Engine.PdfPrinterState);
        if (a.NotA4 && PaperSizeWarning) PaperSizeWarning();
        Engine.PageOffsetX = a.OffsetX;
        Engine.PageOffsetY = a.OffsetY;
        width = a.Width;
        height = a.Height;
        Engine.PageWidthMm = width;
        // The full height for now; the printer window takes the bottom space off afterwards.
        Engine.PageHeightMm = Engine.UsablePageHeight = height;
    });
    std::string display = name;
    step([&] {
        // Cuts the name before the word, in any letter case: "Office Printer 2" becomes "Office ",
        // and a name that starts with it becomes empty.
        const long at = rt::InStr(rt::UCase(display), common::LangText("PRINTER", "PRINTER"));
        if (at > 0) display = rt::Left(display, at - 1);
    });
    step([&] {
        Engine.PrinterHandle = opened ? 1 : 0;
        Engine.PrinterSizeText = SizeText(width, height);
        Engine.PrinterNameText = display;
        Engine.PrinterStateText = Engine.PrinterHandle == 0 ? common::LangText("PRINTER KAPALI", "PRINTER OFF")
                                                            : common::LangText("PRINTER HAZIR", "PRINTER ON");
    });
    Engine.OutputMode = OutputTextFile;
    // Clears the flag raised by AskForPrinter, which ends the repeated measuring on mouse moves.
    Engine.PrinterChanged = 0;
    step([&] {
        Engine.PrinterFontName = p.FontName();
        Engine.PrinterFontCharset = p.FontCharset();
    });
    gui::DoEvents();
}

}  // namespace

void ShowPrinterStatus() {
    // Defaults come first, so a return without a printer still leaves a page of 198 by 285 mm.
    Engine.PageWidthMm = 198;
    Engine.PageHeightMm = Engine.UsablePageHeight = 285;
    Engine.PageOffsetX = Engine.PageOffsetY = 0;
    Engine.PrinterSizeText = SizeText(198, 285);
    Engine.PrinterStateText.clear();

    print::Printer& p = print::ProgramPrinter();
    try {
        const std::string device = DefaultPrinterDevice();
        if (device.empty()) {
            Engine.OutputMode = OutputTextFile;
            Engine.PrinterAvailable = 0;
            Engine.PrinterNameText = common::LangText("PRINTER YOK", "PRINTER NOT FOUND");
            return;
        }
        Engine.PrinterAvailable = 1;
        p.SetOrientation(1);
        p.SetPaperSize(9);
        p.EndDoc();
        const std::string name = DeviceNamePart(device);
        for (const std::string& installed : InstalledPrinters()) {
            if (!StartsWith(installed, PdfDeviceName)) continue;
            Engine.PdfPrinterState = 1;
            // State 1 means the PDF printer is merely installed, 2 that it is the chosen one.
            // A4PageArea forces its fixed size only for 1, so with 2 the measured size counts.
            if (StartsWith(name, installed)) Engine.PdfPrinterState = 2;
            break;
        }
        // The program's printer is open once it is chosen: its output always
        // answers, so the check's open by name cannot fail here.
        MeasureProgramPrinter(name, true, false);
    } catch (const std::exception&) {
        // The check falls back to the PDF printer.
        Engine.OutputMode = OutputTextFile;
        for (const std::string& installed : InstalledPrinters()) {
            if (!StartsWith(installed, PdfDeviceName)) continue;
            // A system printer that failed is replaced here by the project's PDF file, so the
            // second measurement runs on a different output.
            if (p.PdfFile().empty()) p.UsePdfFile(ProjectBasePath() + ".pdf");
            gui::DoEvents();
            Engine.PdfPrinterState = 1;
            Engine.PrinterAvailable = 1;
            break;
        }
        if (Engine.PrinterAvailable == 0) {
            Engine.PrinterNameText = common::LangText("PRINTER YOK", "PRINTER NOT FOUND");
            return;
        }
        // Passing false for opened leaves the handle at 0 and the state text at "PRINTER OFF";
        // failing steps are skipped, so this call can finish with the defaults.
        MeasureProgramPrinter(PdfDeviceName, false, true);
    }
}

}  // namespace dralip
