#pragma once
// OZEL: the custom tables dialog. The engineer ticks special tables (column
// ductility area control, foundation loads for the geotechnical report, the
// beams' balanced reinforcement, the building commentary, the confined
// column connection check, the application principles) and its print button
// runs one print job of its own in the output chosen in the print selection
// dialog. It also holds the limits and options those tables read.

#include <string>

#include "common/controls/button.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

class OZEL : public gui::Form {
public:
    OZEL();

    gui::ControlArray<gui::CheckBox> Check1;    // 0..5: the tables
    gui::ControlArray<gui::Label> Label1;       // 0..7
    gui::ControlArray<gui::TextBox> Text1;      // 0..4: the ratio limits
    gui::CheckBox Check2, CheckG, CheckMat;
    common::Button Command;

    // The print button: the job with the ticked tables, then the dialog closes.
    void CommandClick();

    // The limits and options the tables read.
    double Limit(int i);
    bool EarthquakeFreeCheck() const { return Check2.Value() == gui::vbChecked; }
    bool FactoredDeadLoad() const { return CheckG.Value() == gui::vbChecked; }
    bool MatSoilStress() const { return CheckMat.Value() == gui::vbChecked; }

    // A press on the free surface: the bottom left corner shows Check1(5).
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// The dialog (made on first use) and whether it is open.
OZEL& CustomTablesDialog();
bool CustomTablesOpen();

// Opens the dialog at the left of the print selection dialog, 450 twips below
// its top, modeless and owned by it.
void ShowCustomTables();

// The building commentary of the project (".YORUM"), printed line by line
// under its title on a page of its own; false when the file is missing.
bool PrintBuildingCommentary();

// The ductility limits and option as the dialog holds them.
struct DuctilityLimits;
DuctilityLimits DialogDuctilityLimits();

// Registers the dialog with the print selection dialog's button, and the
// tables built here under the names its print job calls.
void RegisterCustomTables();

}  // namespace dralip
