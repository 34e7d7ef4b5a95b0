#pragma once
// PRNTYP, the printer status window: the printer's name, state and page, the
// printer choice and the printer font choice.

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

class PRNTYP : public gui::Form {
public:
    PRNTYP();
    gui::CommandButton Command1, Command2;
    gui::Label Label1, Label2, Label3;
    void ShowLabels();

protected:
    void Form_Load() override;
    void Form_MouseMove(int& Button, int& Shift, float& X, float& Y) override;
};

PRNTYP& PrinterWindow();

// The printer choice: the printer dialog; the chosen printer becomes the
// program's printer in portrait. Chosen or not, the printer counts as changed
// until the next status check. False when nothing was chosen.
bool AskForPrinter();

// The printer font choice (fixed-pitch screen fonts): the chosen face becomes
// the printer font name, and the printer's font when a printer answers.
bool AskForPrinterFont();

}  // namespace dralip
