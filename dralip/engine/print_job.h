#pragma once
// A print job: the output prepared (the printer, or the text or graphic page
// file on the output file number), the dispatcher of the chosen tab run, and
// the output ended: the printer document ended, or the last page and the end
// record of the graphic page file written.

#include <functional>
#include <string>

namespace dralip {

// How starting a job ended.
enum class JobStart {
    Done,               // the job ran (or stopped with its message)
    AskFileChoice,      // the output file exists and is not empty: replace or append?
};

// Starts a job on `tab` with the output mode, printer font row and firm name
// already in Engine. For a file output whose file exists and is not empty it
// stops and asks; the answer continues with ReplaceOutputFile or
// AppendToOutputFile and then RunPrintJob.
JobStart StartPrintJob(int tab);

// What every job sets first: the diameter sign, no page started yet and,
// for the printer, the report font.
void PreparePrintJob();

// The output file of the job's mode: OutputBasePath + ".PRN" or ".GPR".
std::string OutputFilePath();

// Begins the output file anew: opened for output (emptied), the picture
// slots dropped and the picture counters and the stamp slot set to -1. An
// output file that cannot be opened stops with a message (PrintJobStop).
void BeginNewOutputFile(const std::string& path);

// The answers to the existing-file question: replace (the chapter index
// pages and the page counter start again), or append (for a graphic page
// file the pictures and the last page of the file are taken over).
void ReplaceOutputFile();
void AppendToOutputFile();

// Runs the dispatcher of the tab and ends the job. False when the job
// stopped on a failure of its output (the message has been given).
bool RunPrintJob(int tab);
// The same with a job body of its own in place of a tab's dispatcher (the
// custom tables dialog).
bool RunPrintJobBody(const std::function<void()>& body);

// Runs the job on the PDF output whatever output the dialog shows; the
// dialog's output choice is in force again afterwards.
JobStart PrintToPdf(int tab, const std::string& pdfPath);

// The one message of a job that stops (set by the window to a message box;
// standard error by default), the busy pointer on and off, and what a job's
// end refreshes (the output index window).
extern std::function<void(const std::string& message)> JobMessage;
extern std::function<void(bool busy)> JobBusyPointer;
extern std::function<void()> JobEnded;

// Gives `text` through JobMessage.
void TellJobMessage(const std::string& text);

}  // namespace dralip
