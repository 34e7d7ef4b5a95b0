// Print job start and end.

#include "dralip/engine/print_job.h"

#include <iostream>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/member_capacities.h"
#include "model/settings/named_settings.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

std::function<void(const std::string& message)> JobMessage;
std::function<void(bool busy)> JobBusyPointer;
std::function<void()> JobEnded;

void TellJobMessage(const std::string& text) {
    if (JobMessage) JobMessage(text);
    else std::cerr << text << '\n';
}

namespace {

void Busy(bool on) {
    if (JobBusyPointer) JobBusyPointer(on);
}

// A step of the job's end that fails is left out and the next one runs.
template <class Fn>
void Step(Fn&& fn) {
    try {
        fn();
    } catch (const PrintJobStop&) {
        throw;
    } catch (const std::exception&) {
    }
}

void OpenOutput(const std::string& path, rt::OpenMode mode) {
    rt::Close(OutputFileNumber);
    try {
        rt::Open(OutputFileNumber, path, mode);
    } catch (const rt::VbError& e) {
        throw PrintJobStop{common::LangText("CIKTI DOSYASI ACILAMADI: ", "THE OUTPUT FILE CANNOT BE OPENED: ") + path +
                           " (" + e.description + ")"};
    }
}

}  // namespace

std::string OutputFilePath() {
    return Engine.OutputBasePath + (Engine.OutputMode == OutputTextFile ? ".PRN" : ".GPR");
}

void BeginNewOutputFile(const std::string& path) {
    OpenOutput(path, rt::OpenMode::Output);
    ResetPictureSlots();
}

void ReplaceOutputFile() {
    ClearIndexPages();
    Engine.PageCounter = 0;
    BeginNewOutputFile(OutputFilePath());
}

void AppendToOutputFile() {
    const std::string path = OutputFilePath();
    if (Engine.OutputMode == OutputGraphicFile) Step([&] { ReadGraphicPictures(path); });
    OpenOutput(path, rt::OpenMode::Append);
    Pages.PicturesWritten = Pages.PicturesLoaded;
}

void PreparePrintJob() {
    Engine.DiameterCharCode = 248;
    Engine.PageStartedFlag = 0;
    if (Engine.OutputMode == OutputPrinter) {
        print::Printer& p = print::ProgramPrinter();
        p.SetFontName("Courier ZOV");
        p.SetFontCharset(162);
    }
}

JobStart StartPrintJob(int tab) {
    Engine.CurrentTab = tab;
    try {
        PreparePrintJob();
        if (Engine.OutputMode != OutputPrinter) {
            rt::Close(OutputFileNumber);
            const std::string path = OutputFilePath();
            if (rt::FileExists(path) && rt::FileLen(path) >= 1) return JobStart::AskFileChoice;
            BeginNewOutputFile(path);
        }
    } catch (const PrintJobStop& stop) {
        TellJobMessage(stop.Message);
        return JobStart::Done;
    }
    Busy(true);
    RunPrintJob(tab);
    Busy(false);
    return JobStart::Done;
}

bool RunPrintJob(int tab) {
    return RunPrintJobBody([tab] { RunTabDispatcher(tab); });
}

bool RunPrintJobBody(const std::function<void()>& body) {
    bool ok = true;
    risk::StoreyForceSums.Clear();
    // Each nonlinear report sets it for its own capacities; a job starts with the setting's.
    linear::CapacityRunValues.AnalysisForceOption = model::NamedSettingWhole("CapacityForceOption");
    try {
        // A chapter that failed has been told (ChapterFailed) and ends the body.
        Step([&] { body(); });
        if (Engine.OutputMode == OutputPrinter) Step([] { print::ProgramPrinter().EndDoc(); });
        if (Engine.OutputMode == OutputGraphicFile) {
            if (Pages.LineRecordCount + Pages.TextRecordCount > 0 || Pages.PicturesLoaded > Pages.PicturesWritten)
                FlushGraphicPage();
            try {
                rt::Files.Writer(OutputFileNumber).Put("0,0,0\r\n");
                rt::Files.Flush(OutputFileNumber);
            } catch (const rt::VbError& e) {
                throw PrintJobStop{common::LangText("CIKTI DOSYASINA YAZILAMADI", "THE OUTPUT FILE CANNOT BE WRITTEN") +
                                   " (" + e.description + ")"};
            }
        }
        if (Engine.OutputMode == OutputTextFile) Step([] { rt::Files.Flush(OutputFileNumber); });
    } catch (const PrintJobStop& stop) {
        if (Engine.OutputMode == OutputPrinter) Step([] { print::ProgramPrinter().KillDoc(); });
        TellJobMessage(stop.Message);
        ok = false;
    }
    ChapterIndexList[TotalPagesEntry].StartPage = static_cast<std::int16_t>(std::min<std::int32_t>(Engine.PageCounter, 32767));
    Busy(false);
    if (JobEnded) Step([] { JobEnded(); });
    return ok;
}

JobStart PrintToPdf(int tab, const std::string& pdfPath) {
    Step([&] { print::ProgramPrinter().UsePdfFile(pdfPath); });
    Engine.PdfPrinterState = 1;
    Engine.PdfJob = true;
    const int remembered = Engine.OutputMode;
    Engine.OutputMode = OutputPrinter;
    const JobStart result = StartPrintJob(tab);
    Engine.OutputMode = remembered;
    Engine.PdfJob = false;
    return result;
}

}  // namespace dralip
