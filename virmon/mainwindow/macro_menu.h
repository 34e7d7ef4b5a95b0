#pragma once
// The macro menu at the top of the main window: the label rolls it out, a
// row runs a whole-building operation, the general timer rolls it up when
// the mouse has left it. The row "Deleting strengths with ZUR" appears once
// a column carries a ZUR wrap.

#include <cstdint>
#include <string>

namespace virmon {

class ZovMain;

void MacroMenuRollOut(ZovMain& w);
void MacroMenuChoice(ZovMain& w, int row);

// The beam the beams' deflection check (code 5) takes after `beam`, whose
// check went on to `lastChecked`, the last beam of the line it examined:
// the one after that line when it ends less than 20 beams ahead, else the
// next one.
std::int32_t NextBeamAfterDeflectionCheck(std::int32_t beam, std::int32_t lastChecked);

// A docked 3D view that is shown is built again with a new driver and
// drawn, when its rebuild option (named setting View3DRebuildAfterChecks)
// is on; true when it was.
bool RebuildDockedView3D();

// Whether a column's ".SMX" record carries a ZUR wrap (both bytes non-zero).
bool AnyColumnHasZur();
// Clears the ZUR wrap of every column; asks first and keeps a ".SMX" backup.
// False when the user declined or the backup could not be made.
bool DeleteZurWraps();

// The web-ratio row (code 12): its text and the ratio it applies, the same
// value (0.002 under the modern seismic codes, else 0.0015).
float WebRatioOfRow();
std::string WebRatioRowText();

// The project name up to its first "." (the whole name without one).
std::string ProjectStem(const std::string& projectName);

}  // namespace virmon
