/*
 * Asks whether an existing output file is replaced or added to, then either runs the waiting job
 * or hands back the answer. Engine.FileChoiceAnswer picks the route. At zero or below, the
 * question is AskFileChoice's modeless one, and Choose itself opens the file and runs the job.
 * Above zero, Choose just stores the answer and closes, and the modal caller, such as
 * OpenDialogJobOutput, opens the file.
 */
#include "dralip/engine/file_question.h"

#include "common/ui/form_captions.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/gui/application.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

gui::Form* AskingDialog = nullptr;

}  // namespace

PrnFileChk& FileQuestion() {
    static PrnFileChk* made = nullptr;
    if (!made) made = new PrnFileChk();
    return *made;
}

PrnFileChk::PrnFileChk() : Command1(this, "Command1") {
    SetName("PrnFileChk");
    SetCaption("PRINTER DOSYASI BULUNDU");
    SetTag("PRINTER FILE FOUND     ");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetShowInTaskbar(false);
    SetClientSize(3390, 1485);
    SetFont(gui::FontSpec{"Arial Narrow", 8.25, false, false, false, false, 162});
    const char* turkish[2] = {"MEVCUT DOSYAYI SIL", "MEVCUT DOSYANIN ARKASINA EKLE"};
    const char* english[2] = {"DELETE EXISTING FILE", "ADD TO END OF EXISTING FILE  "};
    for (int i = 0; i <= 1; ++i) {
        gui::CommandButton& b = Command1[i];
        b.Move(30 + 1700 * i, 30, 1635, 1425);
        b.SetCaption(turkish[i]);
        b.SetTag(english[i]);
        b.OnClick = [this, i] { Choose(i); };
    }
}

void PrnFileChk::Form_Load() {
    common::TranslateFormCaptions(*this);
    if (AskingDialog) AskingDialog->SetEnabled(false);
    if (Owner()) Owner()->SetEnabled(false);
}

void PrnFileChk::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (AskingDialog) AskingDialog->SetEnabled(true);
    if (Owner()) Owner()->SetEnabled(true);
}

void PrnFileChk::Choose(int i) {
    if (Engine.FileChoiceAnswer > 0) {
        // Replacing begins a new output file: the pictures and the stamp
        // are written to it again.
        if (i == 0) ResetPictureSlots();
        // Button 0 gives 1 (replace), button 1 gives 2 (append).
        Engine.FileChoiceAnswer = i + 1;
        Unload();
        return;
    }
    // The windows are enabled here rather than left to Form_Unload, because the form stays loaded,
    // merely hidden, until RunPrintJob returns.
    Hide();
    if (AskingDialog) AskingDialog->SetEnabled(true);
    if (Owner()) Owner()->SetEnabled(true);
    gui::DoEvents();
    try {
        if (i == 0) ReplaceOutputFile();
        else AppendToOutputFile();
    } catch (const PrintJobStop& stop) {
        if (JobMessage) JobMessage(stop.Message);
        Unload();
        return;
    }
    if (JobBusyPointer) JobBusyPointer(true);
    RunPrintJob(Engine.CurrentTab);
    if (JobBusyPointer) JobBusyPointer(false);
    Unload();
}

void AskFileChoice(gui::Form& dialog) {
    // Must come before Load: Form_Load disables the dialog held here, which keeps the user from
    // working in it behind the modeless question.
    AskingDialog = &dialog;
    PrnFileChk& q = FileQuestion();
    q.Load();
    q.Move(dialog.Left() + dialog.Width() - q.Width(), dialog.Top() + dialog.Height() - q.Height());
    q.Show(gui::vbModeless, SelectionHostWindow.Owner);
}

bool OpenDialogJobOutput(gui::Form& dialog, int modeAfter) {
    // The answer while the question is shown and not answered yet.
    constexpr int unanswered = 3;
    try {
        rt::Close(OutputFileNumber);
        const std::string path = OutputFilePath();
        // A missing or empty file is begun without asking, and FileChoiceAnswer then keeps its
        // value whatever modeAfter says.
        if (!(rt::FileExists(path) && rt::FileLen(path) > 0)) {
            BeginNewOutputFile(path);
            return true;
        }
        // Being above zero, 3 sends Choose down its store-only branch; differing from 1 and 2, it
        // shows afterwards that the question was closed without a button.
        Engine.FileChoiceAnswer = unanswered;
        PrnFileChk& q = FileQuestion();
        q.Load();
        q.Move(dialog.Left() + dialog.Width() - q.Width(), dialog.Top() + dialog.Height() - q.Height());
        q.Show(gui::vbModal, &dialog);
        // Copied before the mode is overwritten: after the append button with modeAfter 0, the
        // field goes to 0 while the copy stays 2 and still selects appending.
        const int answer = Engine.FileChoiceAnswer;
        const bool answered = answer != unanswered;
        // A dialog that keeps the answer is back at 1 (open) when none came.
        Engine.FileChoiceAnswer = modeAfter != KeepFileAnswer ? modeAfter : answered ? answer : 1;
        if (!answered) return false;
        // Replacing the file keeps the job's page count and chapter index.
        if (answer == 1) BeginNewOutputFile(path);
        else AppendToOutputFile();
        return true;
    } catch (const PrintJobStop& stop) {
        if (JobMessage) JobMessage(stop.Message);
        return false;
    }
}

}  // namespace dralip
