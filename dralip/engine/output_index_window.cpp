/*
 * Shows the chapter index of a print job in a small window and hands the finished output to a
 * separate editor program. The list is filled on loading and again on each Refill. The button
 * leads to OpenPrinterEditor, which closes the output file, looks for an editor already on the
 * desktop, then for one it started itself, and only then starts a new one. The process number kept
 * between calls is what links these attempts.
 */
#include "dralip/engine/output_index_window.h"

#include "common/ui/run_program.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "platform/gui/desktop_windows.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"

namespace dralip {

std::function<void()> OutputIndexClosed;

// Made on the first call and kept for the rest of the run, so every caller gets the same window.
IndForm& OutputIndexWindow() {
    static IndForm* made = nullptr;
    if (!made) made = new IndForm();
    return *made;
}

IndForm::IndForm() : List1(*this), Button1(*this) {
    SetName("IndForm");
    SetCaption("Icindekiler");
    SetBorderStyle(gui::vbFixedDialog);
    SetShowInTaskbar(false);
    // This size is in twips, set before the scale changes to pixels: at 15 twips a pixel it is 252
    // x 516, which the pixel positions below fill.
    SetClientSize(3780, 7740);
    SetScaleMode(gui::vbPixels);
    List1.Move(2, 2, 245, 470);
    List1.SetBackColor(0x00E0FFFF);
    List1.SetFont(gui::FontSpec{"Tahoma", 9, false, false, false, false, 162});
    Button1.Move(2, 476, 245, 36);
    Button1.SetCaption("PRINTER EDITOR");
    Button1.OnClick = [] { OpenPrinterEditor(); };
}

void IndForm::Refill() {
    List1.Clear();
    for (const std::string& line : PrintPageCount()) List1.AddItem(line);
}

void IndForm::Form_Load() { Refill(); }

void IndForm::Form_Resize() {
    // The 7 pixels are the margins, 2 on the left and 5 on the right: 252 gives the width 245 set
    // at the start.
    const double w = ScaleWidth() - 7;
    if (w > 0) {
        List1.SetWidth(w);
        Button1.SetWidth(w);
    }
}

void IndForm::Form_Unload(int& Cancel) {
    (void)Cancel;
    // An empty std::function throws when called, so it is tested first.
    if (OutputIndexClosed) OutputIndexClosed();
}

namespace {

// The printer-file editor this program started; 0 none.
int EditorProcess = 0;

}  // namespace

bool ShowRunningPrinterEditor() {
    for (const gui::DesktopWindow& w : gui::DesktopWindows()) {
        if (!w.title.empty() && w.title.find(PrinterEditorTitle) != std::string::npos)
            return gui::ShowDesktopWindowMaximised(w.id);
    }
    return false;
}

bool PrinterEditorRunning() { return EditorProcess != 0 && rt::ProgramRunning(EditorProcess); }

void OpenPrinterEditor() {
    // Closed before anything else, so this happens even when one of the returns below is taken.
    rt::Close(OutputFileNumber);
    const std::string base = Engine.OutputBasePath;
    if (!rt::FileExists(base + ".PRN") && !rt::FileExists(base + ".GPR")) return;
    Engine.IndexReloadPending = 1;
    // A running editor is the one to use: its window is shown maximised and
    // no second one is started.
    if (ShowRunningPrinterEditor()) return;
    // One this program started whose window the desktop does not show us.
    if (PrinterEditorRunning()) return;
    EditorProcess = 0;
    CloseOutputIndex();
    const std::string program = rt::FindProgram("TARNOP.EXE", ProgramFolder());
    if (program.empty()) {
        common::ShowProgramNotAvailable("TARNOP");
        return;
    }
    const rt::StartResult started = rt::StartProgram(program, {IndexPath()}, rt::WindowStyle::Hidden);
    // The number is kept only for a successful start; otherwise it stays 0 and the next call tries
    // again.
    if (started.Started()) EditorProcess = started.pid;
}

}  // namespace dralip
