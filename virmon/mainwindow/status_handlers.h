#pragma once
// Four small handlers of the main window: the ductility panel of the status
// bar, the stress buttons of the finite-element view, the storey master
// joints check box and the black or white background of the result sheets.

#include <cstdint>

namespace virmon {

class ZovMain;

// Panel 4 of the status bar: switches between the high and the normal
// ductility class where the code and the behaviour factors allow both.
void DuctilityPanelClick(ZovMain& w, int panel);
// Whether a click toggles the class for the current model (step 2 to 5).
bool DuctilityClassMayToggle();

void StressButtonClick(ZovMain& w, int index);
void MasterJointsClick(ZovMain& w);
void SheetColourLabelClick(ZovMain& w);
// 1 white result sheets, anything else black.
void SetSheetBackground(ZovMain& w, int32_t white);

}  // namespace virmon
