/*
 * Prints the chapters of one tab to a named file without the selection dialog, and returns false
 * with a message on failure. The extension of the path picks the output mode, and both path and
 * tab are checked before any shared state changes. The Engine fields and default choices are then
 * filled in, the job is run, the output is closed and the result is checked for content.
 */
#include "dralip/engine/headless_job.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

// True when the job left no output: no file, an empty one, or a graphic page
// file that holds only its end record.
bool NothingWritten(const std::string& path, int mode) {
    if (!rt::FileExists(path) || rt::FileLen(path) == 0) return true;
    constexpr long EndRecordLength = 7;  // "0,0,0" CR LF
    return mode == OutputGraphicFile && rt::FileLen(path) <= EndRecordLength;
}

}  // namespace

bool RunHeadlessJob(const std::string& path, int tab, std::string& message) {
    // The position counts from 1 and the extension keeps its dot: for "out/a.gpr" dot is 6, the
    // extension is ".GPR" and the base path taken later is "out/a".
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
    if (tab < 0 || tab >= DialogTabCount) {
        std::string tabs;
        for (int t = 0; t < DialogTabCount; ++t) tabs += (t ? ", " : "") + std::to_string(t) + " " + DialogTabCaption(t);
        message = "ZOV_PRINT_TAB: " + common::LangText(std::to_string(tab) + " numaralı sekme yok; sekmeler ",
                                                       "there is no tab " + std::to_string(tab) + "; the tabs are ") +
                  tabs;
        return false;
    }
    bool failed = false;
    // A message sent during the job goes to the caller's string and marks failure, even when the
    // job itself returns normally. The lambda refers to locals of this call, so JobMessage must be
    // cleared before returning.
    JobMessage = [&](const std::string& text) {
        message = text;
        failed = true;
    };
    if (mode == OutputPrinter) {
        // A file left by an earlier run must not pass for this job's output.
        if (rt::FileExists(path)) rt::Kill(path);
        print::ProgramPrinter().UsePdfFile(path);
    }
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
    // Nobody can answer the question here, so it is settled as a replacement and the job is run
    // directly.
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
        // Closed before NothingWritten looks at the file length, so that output still buffered is
        // counted.
        rt::Close(OutputFileNumber);
        try {
            CloseOutputIndex();
        } catch (const rt::VbError& e) {
            message = e.description;
            failed = true;
        }
    }
    JobMessage = nullptr;
    // Skipped after a failure, so that the earlier message is kept.
    if (!failed && NothingWritten(path, mode)) {
        message = "ZOV_PRINT: the chapters of tab " + std::to_string(tab) + " print nothing for this project; no file was written: " + path;
        failed = true;
    }
    return !failed;
}

}  // namespace dralip
