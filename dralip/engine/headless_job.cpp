#include "dralip/engine/headless_job.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip {

bool RunHeadlessJob(const std::string& path, int tab, std::string& message) {
    const long dot = rt::InStrRev(path, ".");
    const std::string extension = dot > 0 ? rt::UCase(rt::Mid(path, dot)) : std::string();
    int mode = -1;
    if (extension == ".PDF") mode = OutputPrinter;
    else if (extension == ".PRN") mode = OutputTextFile;
    else if (extension == ".GPR") mode = OutputGraphicFile;
    if (mode < 0) {
        message = "ZOV_PRINT: the file must end in .pdf, .PRN or .GPR: " + path;
        return false;
    }
    bool failed = false;
    JobMessage = [&](const std::string& text) {
        message = text;
        failed = true;
    };
    if (mode == OutputPrinter) print::ProgramPrinter().UsePdfFile(path);
    ShowPrinterStatus();
    Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    Engine.PrinterFontName = "Courier ZOV";
    Engine.PrinterFontRow = common::Language.EnglishFlag != 0 ? 1 : 0;
    SetDefaultChoices();
    if (mode != OutputPrinter) {
        Engine.OutputBasePath = rt::Left(path, dot - 1);
        OpenOutputIndex();
    }
    Engine.OutputMode = mode;
    if (StartPrintJob(tab) == JobStart::AskFileChoice) {
        try {
            ReplaceOutputFile();
            RunPrintJob(tab);
        } catch (const PrintJobStop& stop) {
            message = stop.Message;
            failed = true;
        }
    }
    if (mode != OutputPrinter) {
        rt::Close(OutputFileNumber);
        try {
            CloseOutputIndex();
        } catch (const rt::VbError& e) {
            message = e.description;
            failed = true;
        }
    }
    JobMessage = nullptr;
    return !failed;
}

}  // namespace dralip
