#pragma once
// IndForm: the chapters printed with their start pages and the total page
// count, and the hand-over of the printed file to the printer-file editor.

#include <functional>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

class IndForm : public gui::Form {
public:
    IndForm();
    gui::ListBox List1;
    gui::CommandButton Button1;
    // Refills the list from the chapter index.
    void Refill();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
};

IndForm& OutputIndexWindow();

// The running printer-file editor is known by this text in its window title.
inline constexpr const char* PrinterEditorTitle = "ZOV4 PRINTER FILE EDITOR";

// Closes the output file and shows the running printer-file editor maximised,
// or starts "TARNOP" on the chapter index (or tells that it is not
// available); nothing when neither ".PRN" nor ".GPR" exists. While the editor
// it started still runs, no second one is started.
void OpenPrinterEditor();
// Shows maximised the first desktop window whose title holds the editor's
// title; false when there is none.
bool ShowRunningPrinterEditor();
bool PrinterEditorRunning();

// Called when the window is closed (the main window releases its toggle).
extern std::function<void()> OutputIndexClosed;

}  // namespace dralip
