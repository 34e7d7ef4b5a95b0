// Entry of the dralip program, the report printing program. It starts on the
// project that the current-project file of the data folder names; its
// command-line argument has no effect. The main window's load runs the
// start-up and shows the chapter selection dialog.
//
// Headless runs: with ZOV_PRINT=file (".pdf", ".PRN" or ".GPR") the program
// prints the chapters of one tab of the dialog (ZOV_PRINT_TAB, default 0,
// the general chapters; a tab the dialog does not have is an error that
// names its tabs) with the dialog's default choices to that file and ends:
// status 0, or 1 with the message on standard error. With
// ZOV_SNAPSHOT=file.png it writes its first screen (the main window with
// the selection dialog) and ends. A window run ends at once when another
// one is running.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QImage>
#include <QPainter>

#include "dralip/chapters/general/general_building_data.h"
#include "dralip/chapters/seismic/seismic_chapters.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/startup/print_startup.h"
#include "dralip/startup/program_revisions.h"
#include "dralip/startup/zov_main.h"
#include "platform/gui/application.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/codepage.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"

namespace {

std::string RunningProgramName() { return QCoreApplication::applicationFilePath().toLocal8Bit().toStdString(); }

int HeadlessPrint(const char* file) {
    const std::string path = rt::FromOsName(QFileInfo(QString::fromLocal8Bit(file)).absoluteFilePath().toLocal8Bit().toStdString());
    const char* tabText = std::getenv("ZOV_PRINT_TAB");
    const int tab = tabText ? rt::SaturatedLng(rt::Val(tabText)) : 0;
    const dralip::StartResult r = dralip::StartPrinter(rt::ExeFolder());
    if (r.Outcome == dralip::StartOutcome::Failed) {
        std::cerr << dralip::ProcessingErrorText(r.ErrorNumber, rt::WithLastFileUsed(r.ErrorDescription)) << '\n';
        return 1;
    }
    if (r.Outcome != dralip::StartOutcome::Started) {
        std::cerr << "dralip: no current project to print\n";
        return 1;
    }
    // Without a window the re-analysis warning goes to standard error.
    dralip::CheckProgramRevisions(dralip::ProjectBasePath(), dralip::ProgramFolder(), RunningProgramName(),
                                  [](const std::string& title, const std::string& text) {
                                      std::cerr << "dralip: " << rt::ToUnicode(title) << ": " << rt::ToUnicode(text) << '\n';
                                  });
    std::string message;
    const bool ok = dralip::RunHeadlessJob(path, tab, message);
    dralip::ClosePrinterRun();
    if (!ok) {
        std::cerr << "dralip: " << rt::ToUnicode(message) << '\n';
        return 1;
    }
    return 0;
}

// The first screen: the main window with the selection dialog over it.
bool WriteFirstScreen(dralip::ZovMain& window, const std::string& path) {
    QImage screen = window.grab().toImage();
    dralip::PRNSEC& dialog = dralip::SelectionDialog();
    if (dialog.Visible()) {
        QPainter p(&screen);
        p.drawPixmap(dialog.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), dialog.grab());
    }
    return screen.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    gui::Application app(argc, argv);
    dralip::RegisterGeneralChapters();
    dralip::seismic::RegisterSeismicChapters();
    if (const char* file = std::getenv("ZOV_PRINT"); file && *file) return HeadlessPrint(file);
    // One printing program at a time: a second one ends at once.
    QLockFile single(QDir::temp().filePath("zov-dralip-" + QString::number(::getuid()) + ".lock"));
    if (!single.tryLock(0)) return 0;
    int status = 0;
    {
        dralip::ZovMain window;
        window.Show();
        switch (window.Outcome()) {
            case dralip::StartOutcome::Started: break;
            case dralip::StartOutcome::Failed: return 1;
            default: return 0;
        }
        if (gui::SnapshotRequested()) {
            gui::DoEvents();
            const bool written = WriteFirstScreen(window, gui::SnapshotPath());
            dralip::ClosePrinterRun();
            status = gui::SnapshotRunStatus(written);
        } else {
            status = app.Run();
        }
    }
    return status;
}
