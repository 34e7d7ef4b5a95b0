#pragma once
// The progress display of the design run on the main window: the status
// label with the member in work, the caption label with the pass in work,
// the status-bar text and the waiting pointer; the 3D view window steps
// aside while the run lasts.

#include <cstdint>
#include <string>

namespace virmon {

// Hides an open 3D view, shows the waiting pointer, places the status label
// at (40, 30) and the caption label at (40, 50) and shows both, and writes
// "YAPI DONATI DUZENLEME" in status-bar panel 6.
void BeginDesignProgress();

// The caption of the pass in work: kept in DesignRuns.PassCaption and shown
// on the caption label.
void SetPassCaption(const std::string& caption);

// Both labels hidden with the default pointer (a question is asked), or
// shown again with the waiting pointer.
void PauseDesignProgress(bool paused);

// Member `i` of `n` of a pass: the open report window's progress bar shows
// i / n and pending window events run.
void ShowReportProgress(std::int32_t i, std::int32_t n);

// Both labels hidden, panel 5 showing the design code again and panel 6
// emptied, the default pointer, the 3D view shown again when it was open.
void EndDesignProgress();

}  // namespace virmon
