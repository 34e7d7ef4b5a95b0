#pragma once
// Reinforcement options services: the mesh company name of the start-up,
// the slab rebar options window Plak2Don, the existing-rebar report, and
// the backup and restore of the reinforcement with the choices they take.
// Tests reset the state with `RebarOptions = RebarOptionsState{}`.

#include <cstdint>
#include <string>

namespace virmon {

struct RebarOptionsState {
    std::string DefaultMeshName;  // the mesh company until the bar table file names one
    // Plak2Don's placement (twips) when the start-up showed it.
    double Plak2DonLeft = 0, Plak2DonTop = 0, Plak2DonHeight = 0;
    int32_t Plak2DonShown = 0;
    int32_t ExistingRebarReportRuns = 0;
    // 1: the assessment looks at an added top storey.
    int32_t AssessmentPurpose = 0;
    // The storey from which a storey addition starts (0 none), set by the report.
    int32_t FirstAddedStorey = 0;
    // The member kinds the backup and the restore take (bit 2^k: 0 slabs,
    // 1 beams, 2 columns, 3 foundations, 4 polygon columns, 5 panels).
    int32_t BackupKindMask = 0;
    // The members the restore takes: 1 those of the project's materials, 2
    // those with materials of their own, 3 both.
    int32_t BackupMaterialChoice = 3;
};

extern RebarOptionsState RebarOptions;

// The start-up's reminder: the slab rebar options window Plak2Don shown
// over the main window at (left, top) with that height (twips).
void ShowSlabRebarOptions(double left, double top, double height);

// The report of members whose existing reinforcement is missing or insufficient.
void ExistingRebarReport();

// The windows a reinforcement dialog holds while it is open: the main
// window, and the 3D view and the finite-element 3D window when open.
void EnableDialogOwners(bool on);

}  // namespace virmon
