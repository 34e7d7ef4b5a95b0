#pragma once
// The values the viewer's start-up sets for the whole run (besides those kept
// by the model, the result file set, the save and the ductility state), and
// what the program entry hands to the start-up.
// Tests reset the state with `Startup = StartupState{}`.

#include <cstdint>
#include <string>

namespace virmon {

// How the start-up ended.
enum class StartOutcome {
    Started,     // the viewer runs
    Stopped,     // ended without a message (no current project, project in use, result file of a wrong length)
    Failed,      // ended after the processing-error message
    HandedOver,  // the project was saved and another program of the package took over
};

struct StartupState {
    // ---- Set by the program entry before the main window loads ----
    std::string CommandLine;   // the arguments, joined by blanks
    std::string ExeFolder;     // folder of the executable; empty: the running program's

    // ---- Values of the whole run ----
    double StartMode = 0;          // 0 normal; above 0 also the redesign mask
    int32_t SkipSummaryFlag = 0;   // 64: no report summary, and the seismic report does nothing
    int32_t DevFolderFlag = 0;     // 1: the program runs from the development folder
    int32_t MemberRefLimit = 0;    // member references at or above it are not member indexes
    float ActiveLoadFactor1 = 1.0f;
    float ActiveLoadFactor2 = 1.0f;
    double ViewAreaRatio = 0;      // share of the plan width the 3D view takes (at most 0.5)
    // The 3D view's first size (twips): the plan picture's width times
    // ViewAreaRatio, and its height (at most the screen's). The
    // finite-element window takes the plan left of it.
    double PanelWidthTwips = 0;
    double PlanHeightTwips = 0;
    std::string StrongColumnText;  // caption while the start-up's strong-column check runs
    int32_t RiskReportState = 0;   // 0: the risky-building report is due

    StartOutcome Outcome = StartOutcome::Started;
    // The plan's wide strokes drawn once during the file reading are kept on
    // a thread while the member check runs, for the first plan (off: the
    // first plan keeps them as it draws them).
    bool PlanStrokesAhead = true;

    // Monotonic seconds when the start-up began, when its file reading and
    // record passes had ended (before the first screen), when the first plan
    // began to be drawn (after the member check), when the 3D view began to
    // be placed and when the closing runs began.
    double StartedAt = 0;
    double PassesEndedAt = 0;
    double FirstPlanAt = 0;
    double View3DAt = 0;
    double ClosingRunsAt = 0;
    // The record files (of the floors and the beam bars) whose held copies
    // were read beside the record passes and taken as the copies the member
    // check reads.
    int CheckRecordsReadBeside = 0;
};

extern StartupState Startup;

}  // namespace virmon
