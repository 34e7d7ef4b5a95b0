#pragma once
// The close of the viewer from its top bar, the switch between the frame and
// the finite-element analysis results, the soil-stress button, the critical
// storey of the risky-building report and the column editor's focus return.

#include <string>

namespace virmon {

class ZovMain;

// The top bar's close: the capacity warning, the save, the temporary
// picture removed, the re-analysis warning, then the end.
void CloseFromTopBar(ZovMain& w);
// The temporary picture handed to the desktop's picture program.
std::string TemporaryPicturePath();

void AnalysisSwitchClick(ZovMain& w);
void SoilStressClick(ZovMain& w);
void CriticalStoreyClick(ZovMain& w);
void CommandGotFocus(ZovMain& w, int index);

}  // namespace virmon
