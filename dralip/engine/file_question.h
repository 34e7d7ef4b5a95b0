#pragma once
// PrnFileChk: the question whether an existing, non-empty output file is
// replaced or added to. Shown by the print job, whose chosen button prepares
// the file and runs the rest of the job; the custom tables and
// non-structural elements windows ask it as a plain question
// (FileChoiceAnswer 1 beforehand; afterwards 1 replace, 2 append).

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

class PrnFileChk : public gui::Form {
public:
    PrnFileChk();
    gui::ControlArray<gui::CommandButton> Command1;
    void Choose(int i);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

PrnFileChk& FileQuestion();

// Shows the question with its right and bottom edges on those of `dialog`;
// the job goes on from its buttons.
void AskFileChoice(gui::Form& dialog);

// The output file of a job that a dialog of its own prints (text or graphic
// page file): an existing, non-empty file is replaced or added to as the
// question, owned by `dialog`, answers (a replaced file keeps the page
// count and the chapter index of the job); a missing one is begun. The answer
// mode becomes `modeAfter` once answered, or keeps the answer (1 replace, 2
// add) with KeepFileAnswer. False when the question was
// closed without an answer or the file could not be opened (the message
// has gone to JobMessage): no job then.
inline constexpr int KeepFileAnswer = -1;
bool OpenDialogJobOutput(gui::Form& dialog, int modeAfter);

}  // namespace dralip
