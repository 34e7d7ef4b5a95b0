// Printer status and printer choice.

#include "dralip/engine/printer_status.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/print/device_sink.h"
#include "platform/print/printer.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

std::function<void()> PaperSizeWarning;

namespace {

std::string SizeText(double w, double h) {
    return "SIZE  : " + rt::Trim(rt::Str(w)) + "x" + rt::Trim(rt::Str(h)) + "  mm";
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<std::string> InstalledPrinters() {
    std::vector<std::string> names = print::PrinterNames();
    names.push_back(PdfDeviceName);
    return names;
}

bool ChoosePrinter(const std::string& name) {
    print::Printer& p = print::ProgramPrinter();
    if (name == PdfDeviceName) {
        if (p.PdfFile().empty()) p.UsePdfFile(ProjectBasePath() + ".pdf");
    } else if (!p.UseSystemPrinter(name)) {
        return false;
    }
    p.SetOrientation(1);
    Engine.PrinterChanged = 1;
    return true;
}

void ShowPrinterStatus() {
    Engine.PageWidthMm = 198;
    Engine.PageHeightMm = Engine.UsablePageHeight = 285;
    Engine.PageOffsetX = Engine.PageOffsetY = 0;
    Engine.PrinterSizeText = SizeText(198, 285);
    Engine.PrinterStateText.clear();

    print::Printer& p = print::ProgramPrinter();
    const std::string device = p.PdfFile().empty() ? p.DeviceName() + ",CUPS,LOCAL" : std::string(PdfDeviceName) + ",PDF,FILE:";
    if (device.empty()) {
        Engine.OutputMode = OutputTextFile;
        Engine.PrinterAvailable = 0;
        Engine.PrinterNameText = common::LangText("PRINTER YOK", "PRINTER NOT FOUND");
        return;
    }
    Engine.PrinterAvailable = 1;
    try {
        p.SetOrientation(1);
        p.SetPaperSize(9);
        p.EndDoc();
        const std::string name = DeviceNamePart(device);
        for (const std::string& installed : InstalledPrinters()) {
            if (!StartsWith(installed, PdfDeviceName)) continue;
            Engine.PdfPrinterState = 1;
            if (StartsWith(name, installed)) Engine.PdfPrinterState = 2;
            break;
        }
        double width = p.PrintableWidthMm();
        double height = p.PrintableHeightMm();
        if (p.PaperSize() == 9 || p.PaperSize() == 10) {
            if (Engine.PdfPrinterState == 1) {
                width = 200;
                height = 287;
            }
            if (210 - width < 9) {
                Engine.PageOffsetX = static_cast<float>(rt::CLng((width - 200) / 2));
                width = 200;
            }
            if (297 - height < 9) {
                Engine.PageOffsetY = static_cast<float>(rt::CLng((height - 287) / 2));
                height = 287;
            }
        } else if (PaperSizeWarning) {
            PaperSizeWarning();
        }
        if (width < 195) width = 195;
        if (height < 280) height = 280;
        Engine.PageWidthMm = width;
        Engine.PageHeightMm = Engine.UsablePageHeight = height;
        std::string display = name;
        const long at = rt::InStr(rt::UCase(display), common::LangText("PRINTER", "PRINTER"));
        if (at > 0) display = rt::Left(display, at - 1);
        Engine.PrinterHandle = 1;
        Engine.PrinterSizeText = SizeText(width, height);
        Engine.PrinterNameText = display;
        Engine.PrinterStateText = Engine.PrinterHandle == 0 ? common::LangText("PRINTER KAPALI", "PRINTER OFF")
                                                            : common::LangText("PRINTER HAZIR", "PRINTER ON");
    } catch (const std::exception&) {
        Engine.PrinterNameText = common::LangText("PRINTER BAĞLI DEĞİL", "PRINTER NOT CONNECTION");
        Engine.PrinterAvailable = 0;
    }
    Engine.OutputMode = OutputTextFile;
    Engine.PrinterChanged = 0;
    Engine.PrinterFontName = p.FontName();
    Engine.PrinterFontCharset = p.FontCharset();
}

}  // namespace dralip
