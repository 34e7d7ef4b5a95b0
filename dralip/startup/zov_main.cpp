/*
 * Builds the main window, starts the printing run in it and ties the engine's callbacks to its
 * buttons. The constructor only makes the controls; Form_Load starts the run, and once that has
 * succeeded it draws the plan, sets the callbacks and presses button 0 to show the selection
 * dialog. Clicks and PressButton meet in ButtonClick, which reads the button's new value to open
 * or close a window. The close button, the hand-back to the viewer and EndProgramRequest all end
 * in Unload, where Form_Unload closes a started run and quits the application.
 */
#include "dralip/startup/zov_main.h"

#include <QCoreApplication>

#include "common/helpers/lang_text.h"
#include "common/ui/run_program.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/output_index_window.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "dralip/engine/printer_window.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/startup/main_plan.h"
#include "dralip/startup/program_revisions.h"
#include "dralip/startup/run_and_wait.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"

namespace dralip {

namespace {

constexpr gui::Color PanelBack = gui::RGB(212, 208, 200);

void ShowStartError(const StartResult& r) {
    // A damaged, unreadable or unwritable file is named in the message.
    gui::MsgBox(ProcessingErrorText(r.ErrorNumber, rt::WithLastFileUsed(r.ErrorDescription)), gui::vbCritical | gui::vbOKOnly,
                common::LangText("ZOV4 İŞLEM HATASI", "ZOV4 PROCESSING ERROR"));
}

}  // namespace

bool HandBackToViewer() {
    const std::string program = rt::FindProgram("VIRMON.EXE", ProgramFolder());
    if (program.empty()) {
        common::ShowProgramNotAvailable("VIRMON");
        return false;
    }
    rt::StartProgram(program, {"64"}, rt::WindowStyle::Hidden);
    // The caller unloads only after the return, so this window stays up for the second the viewer
    // is given.
    gui::WaitMs(1000);
    return true;
}

ZovMain::ZovMain(std::string programFolder)
    : ZovTopBar1(*this), SCR(*this), Button(this, "Button"), ProjectLabel(*this), programFolder_(std::move(programFolder)) {
    SetName("ZovMain");
    MakeControls();
}

ZovMain::~ZovMain() = default;

void ZovMain::MakeControls() {
    SetCaption("Dralip");
    SetScaleMode(gui::vbPixels);
    SetBackColor(PanelBack);
    // The client size is in twips, 15 to the pixel: 19200 by 12000 twips are the 1280 by 800
    // pixels in which the controls below are placed.
    SetClientSize(1280 * 15, 800 * 15);
    ZovTopBar1.Move(0, 0, 1280, 75);
    ZovTopBar1.TabPageChange = [this](int tab) { TabPageChange(tab); };
    ZovTopBar1.ButtonClick = [this](int code) {
        if (code == 0) Unload();
        else if (code == 1) SetWindowState(gui::vbMinimized);
    };
    SCR.Move(8, 120, 1264, 672);
    SCR.SetBorderStyle(1);
    SCR.SetAutoRedraw(true);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetBackColor(gui::RGB(255, 255, 255));
    // Flags raised elsewhere in the engine are acted on here, at the next mouse move over the
    // plan. After a printer change the usable height is worked out before the dialog's printer
    // labels are shown.
    SCR.OnMouseMove = [](int&, int&, float&, float&) {
        if (Engine.PrinterChanged == 1) {
            ShowPrinterStatus();
            Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
            ShowDialogPrinterLabels();
        }
        if (Engine.IndexReloadPending == 1) {
            // Cleared before the call, so that a mouse move handled while the index opens does not
            // open it again.
            Engine.IndexReloadPending = 0;
            OpenOutputIndex();
        }
    };
    const char* turkish[4] = {"PRINTER CIKTISI", "PRINTER DURUMU", "PRINTER EDITOR", "ICINDEKILER"};
    const char* english[4] = {"PRINTER OUTPUT", "PRINTER STATUS", "PRINTER EDITOR", "OUTPUT INDEX"};
    for (int i = 0; i <= 3; ++i) {
        common::Button& b = Button[i];
        b.InitProperties();
        b.SetCheckBoxBehaviour(true);
        b.Move(8 + 170 * i, 84, 160, 28);
        b.SetCaption(common::LangText(turkish[i], english[i]));
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        b.OnClick = [this, i] { ButtonClick(i); };
    }
    Button[1].SetVisible(false);
    ProjectLabel.Move(700, 88, 570, 22);
    ProjectLabel.SetBackColor(PanelBack);
}

void ZovMain::DrawPlan() {
    SCR.Cls();
    DrawMainWindowPlan(SCR.Surface(), 1);
    SCR.Refresh();
}

void ZovMain::Form_Load() {
    const StartResult r = StartPrinter(programFolder_.empty() ? rt::ExeFolder() : programFolder_);
    // Kept before the early returns, because Form_Unload closes the run only when the outcome is
    // Started.
    outcome_ = r.Outcome;
    if (r.Outcome == StartOutcome::Failed) {
        ShowStartError(r);
        return;
    }
    // An outcome that is neither Failed nor Started leaves without a message; no plan is drawn and
    // no callback is set.
    if (r.Outcome != StartOutcome::Started) return;
    ZovTopBar1.LayoutTabBar();
    ProjectLabel.SetCaption(common::LangText("PROJE : ", "PROJECT : ") + Engine.ProjectName + "  " + Engine.ProjectTitle);
    for (int i = 0; i <= 3; ++i) {
        const char* turkish[4] = {"PRINTER CIKTISI", "PRINTER DURUMU", "PRINTER EDITOR", "ICINDEKILER"};
        const char* english[4] = {"PRINTER OUTPUT", "PRINTER STATUS", "PRINTER EDITOR", "OUTPUT INDEX"};
        // The captions of MakeControls were set in the constructor, before StartPrinter ran; they
        // are chosen again now that it has.
        Button[i].SetCaption(common::LangText(turkish[i], english[i]));
    }
    DrawPlan();
    // The PDF output writes the project's report beside the project.
    if (!print::ProgramPrinter().PdfFile().empty()) print::ProgramPrinter().UsePdfFile(Engine.OutputBasePath + ".pdf");
    JobMessage = [](const std::string& text) {
        gui::MsgBox(text, gui::vbCritical | gui::vbOKOnly, common::LangText("UYARI", "WARNING"));
    };
    JobBusyPointer = [](bool busy) { gui::SetScreenMousePointer(busy ? gui::vbHourglass : gui::vbDefault); };
    // The index window is refilled after a job only while its button is down, that is, while the
    // window is meant to be open.
    JobEnded = [this] {
        if (Button[3].Value()) OutputIndexWindow().Refill();
    };
    SelectionHostWindow.Owner = this;
    // The selection dialog and the index window can also be closed without their buttons. These
    // callbacks raise the button then, so that it does not stay down for a window that is gone.
    SelectionHostWindow.Unloaded = [this] { Button[0].SetValue(false); };
    OutputIndexClosed = [this] { Button[3].SetValue(false); };
    PaperSizeWarning = [] {
        gui::MsgBox(common::LangText("A4 KAGIT EBADINI KONTROL EDIN", "CHECK PRINTER A4 PAGE SIZE"), gui::vbCritical,
                    common::LangText("PRINTER KAGIT KONTROLU", "PRINTER PAGE CHECK"));
    };
    // Lets RunAndWait end the program through the same Unload as the close button when a program
    // it ran returns 1.
    EndProgramRequest = [this] { Unload(); };
    // Values of the options file out of their range: the defaults in their
    // place change the report, so the engineer is told once.
    if (const std::string text = model::OutOfRangeOptionsText(); !text.empty())
        gui::MsgBox(text + common::LangText("Bu değerler rapordaki sonuçları değiştirir.",
                                            "These values change the results of the report."),
                    gui::vbExclamation | gui::vbOKOnly, common::LangText("VARSAYILAN DEĞERLER", "DEFAULT VALUES"));
    // The start-up ends with the selection dialog shown and the revision check.
    PressButton(0, true);
    CheckProgramRevisions(ProjectBasePath(), ProgramFolder(), QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());
}

// The value is set first, because ButtonClick reads it to tell opening from closing:
// PressButton(0, true) shows the selection dialog, PressButton(0, false) unloads it.
void ZovMain::PressButton(int i, bool down) {
    Button[i].SetValue(down);
    ButtonClick(i);
}

// Expects the button's value to be the new one already. Buttons 0 and 3 hold their window open
// while down; 1 and 2 act once on going down and are raised again, so their going up does nothing.
void ZovMain::ButtonClick(int i) {
    const bool down = Button[i].Value();
    switch (i) {
        case 0:
            if (down) {
                // Form positions are in twips and SCR.Top() in pixels, hence the factor 15: with
                // SCR at 120 the dialog's top lies 120 * 15 + 30 = 1830 twips below this window's.
                SelectionHostWindow.Left = Left() + 690;
                SelectionHostWindow.Top = Top() + SCR.Top() * 15 + 30;  // 30 twips below the plan's top
                ShowPrintSelection();
            } else if (SelectionDialog().Loaded()) {
                // Reached only when the dialog is still loaded; one that was closed by itself
                // needs no second unload.
                SelectionDialog().Unload();
            }
            break;
        case 1:
            if (down) {
                PRNTYP& w = PrinterWindow();
                w.Load();
                w.Move(Left() + 690, Top() + SCR.Top() * 15 + 8190);
                w.Show(gui::vbModeless, this);
                Button[1].SetValue(false);
            }
            break;
        case 2:
            if (down) {
                OpenPrinterEditor();
                Button[2].SetValue(false);
            }
            break;
        case 3:
            if (down) {
                IndForm& w = OutputIndexWindow();
                w.Load();
                // The index stands against the right edge of a visible selection dialog, so the
                // two do not overlap; with no dialog shown it takes the dialog's own left
                // position.
                const double left = SelectionDialog().Loaded() && SelectionDialog().Visible()
                                        ? SelectionDialog().Left() + SelectionDialog().Width()
                                        : Left() + 690;
                w.Move(left, Top() + SCR.Top() * 15 + 30);
                w.Show(gui::vbModeless, this);
            } else if (OutputIndexWindow().Loaded()) {
                OutputIndexWindow().Unload();
            }
            break;
        default: break;
    }
}

// Only tab 2 has an action, the hand-back. When the viewer is not found, the window stays open and
// the run goes on.
void ZovMain::TabPageChange(int tab) {
    if (tab != 2) return;
    if (!HandBackToViewer()) return;
    Unload();
}

void ZovMain::Form_Unload(int& Cancel) {
    (void)Cancel;
    // ClosePrinterRun belongs to a run that was started. Setting the outcome to Stopped afterwards
    // keeps a second unload from closing the same run twice.
    if (outcome_ == StartOutcome::Started) ClosePrinterRun();
    outcome_ = StartOutcome::Stopped;
    // The callback holds a pointer to this window. Once it is cleared, RunAndWait finds it empty
    // and just returns the code.
    EndProgramRequest = nullptr;
    gui::Application::Quit(0);
}

}  // namespace dralip
