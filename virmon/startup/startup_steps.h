#pragma once
// The stages of the viewer's start-up (viewer_startup.cpp runs them in this
// order) and what they hand to each other.

#include <cstdint>
#include <memory>

#include "platform/rt/held_reads.h"

#include "virmon/startup/startup_state.h"

namespace virmon {

class ZovMain;

struct StartContext {
    ZovMain& w;
    int32_t FoundationStartFlag = 0;  // 32: start on the foundation panel
    int32_t FeaReadFailed = 0;        // the finite-element model reader's failure flag
    bool ReportShown = false;         // a performance report was shown during the start-up
    double ViewWidth = 0;             // 3D view size, twips
    double ViewHeight = 0;
    // The member record files, held from the record passes on for the member
    // check, which reads them whole again (each file read from disk once),
    // and for the steps up to the report summary (the report window counts
    // the beams of the moment redistribution from the beam rebar file).
    std::unique_ptr<rt::HeldReads> PassRecords;
};

// Ends the start-up without a message (thrown by a stage, caught by StartViewer).
struct StartupStop {
    StartOutcome outcome = StartOutcome::Stopped;
};

// Start argument, settings and layout, working folder, options, lock,
// project text, libraries, status bar and panels, storey list.
void StartEnvironment(StartContext& c);
// The result file set and the record passes, with what they set on the window.
void StartResultFiles(StartContext& c);
// The first plan, the runs the start mode asks for, the 3D view.
void StartFirstScreen(StartContext& c);
// Performance state, reports and the closing runs.
void StartClosingRuns(StartContext& c);

}  // namespace virmon
