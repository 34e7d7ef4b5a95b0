#pragma once
// Reinforcement options services the start-up uses: the default welded-mesh
// name, the slab rebar options window Plak2Don and the existing-rebar report.
// Until the options window is built it is not shown.
// Tests reset the state with `RebarOptions = RebarOptionsState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct RebarOptionsState {
    std::string DefaultMeshName;  // the welded mesh offered first
    // Plak2Don's placement (twips) when the start-up showed it.
    double Plak2DonLeft = 0, Plak2DonTop = 0, Plak2DonHeight = 0;
    int32_t Plak2DonShown = 0;
    int32_t ExistingRebarReportRuns = 0;
    // 1: the assessment looks at an added top storey.
    int32_t AssessmentPurpose = 0;
    // The storey from which a storey addition starts (0 none), set by the report.
    int32_t FirstAddedStorey = 0;
};

extern RebarOptionsState RebarOptions;

// Places the slab rebar options window and shows it modeless over the main window.
void ShowSlabRebarOptions(double left, double top, double height);
// The report of members whose existing reinforcement is missing or insufficient.
void ExistingRebarReport();

}  // namespace virmon
