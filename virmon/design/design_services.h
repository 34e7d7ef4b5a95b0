#pragma once
// The whole-building design run: the passes of the member kinds in the
// design mask, with the economy question, the progress display, the renewal
// of the column bar-line file, the packed joint capacity ratios and the
// construction-joint friction loop. The start-up, the options reload, the
// reinforcement options, the seismic report and the report window call it.
// Tests reset the state with `DesignRuns = DesignRunState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace virmon {

struct DesignRunState {
    // What to re-design: 1 slabs, 2 beams, 4 columns and walls, 8 and 16
    // foundations. Set by the caller before every run.
    int32_t RedesignMask = 0;
    int32_t BuildingRuns = 0;          // runs since the viewer started
    int32_t LastBuildingMode = -1;
    int32_t LastBuildingMask = 0;
    int32_t ReportRedesignMarker = 0;  // 1 while the report window runs its own re-designs
    int32_t WallFrictionFailCount = 0; // walls whose construction-joint friction fails
    double JointCapacityRatioX = 0;
    double JointCapacityRatioY = 0;
    std::string ProgressCaption;
    std::string PassCaption;           // caption of the pass in progress
    // Members the report window marked for its re-check (column table index).
    rt::Table<std::uint8_t, 0, 15001> ColumnRedesignMark;
    bool Active = false;               // a run is in progress
    std::string LastError;             // message of the pass that ended the last run
    // The member and design record files are read whole once a run and their
    // records served from memory (writes still go to the files at once);
    // false reads every record from its file (the tests compare the two).
    bool HoldRecordFiles = true;
    // The beam lines' deflection checks are computed side by side, their
    // records read and written in the order of the line walk (each line
    // taking the walk the flexural pass made of it), and the beams'
    // bar-limit checks of the final marking made side by side ahead of it,
    // and the torsion check's line spans and slab flanges worked out ahead
    // of its walk; false computes them one after the other (the tests
    // compare the two).
    bool LinesSideBySide = true;
    // The bar design cases of each storey's columns are designed side by side
    // ahead of the column walk, which takes them at each column's turn when
    // its design reaches them with the same inputs; false designs them at
    // their turn only (the tests compare the two).
    bool ColumnsSideBySide = true;
    // The flexural pass's beams are designed side by side ahead of its walk,
    // which takes each beam's design at its turn when the records it read
    // are those the file then holds; false designs every beam at its turn
    // (the tests compare the two).
    bool BeamsSideBySide = true;
    // The capacity shear pass works out the steel at the beams' supports
    // on the kept threads beside its walk, which takes each beam's at its
    // turn when the threads have worked it out and the bar records it read
    // are those the file then holds; false works every beam's out at its
    // turn (the tests compare the two).
    bool BeamShearSideBySide = true;
    // The walk begins when the threads have worked out every beam's steel
    // (for the tests: then every beam that can take its steel takes it).
    bool BeamShearAheadFirst = false;
    // The beams of the last capacity shear pass whose support steel was
    // taken from the threads.
    std::int32_t BeamShearTakenAhead = 0;
};

extern DesignRunState DesignRuns;

// Values the run reads that the options and project keep elsewhere; filled
// by the start-up (defaults until then).
struct DesignRunSettings {
    double GroundAccelerationCoefficient = 0;  // 0 without earthquake design
    std::int32_t ShearCheckOption = 1;
    std::int32_t JointCapacityFlags = 0;
    std::int32_t RetrofitProject = 0;
    std::int32_t AssessmentMode = 0;
    std::int32_t DeflectionPromptBlock = 0;  // at least 1: the beam run asks for no rebar increment
    std::int32_t BmcFilePresent = 0;
    std::int32_t ShearGatedCode = 0;
    std::int32_t RaftCount = 0;
    double ConcreteFrictionFactor = 1.0;
    std::int32_t DesignStateFlags = 0;    // copy of ".SMX" record 1's flags word
};

extern DesignRunSettings DesignSettings;

// The two joint moment-capacity ratios as stored in ".SMX" record 2: each
// at most 99, in hundredths rounded (halves to even), Y x 10000 + X.
std::int32_t PackedJointCapacityRatios(double x, double y);

// Writes the two ratios of the run, each held at most 99, packed into
// ".SMX" record 2; a building of 2 columns or fewer keeps the record.
void StoreJointCapacityRatios();

// Whole-building reinforcement design of the kinds in RedesignMask (mode 0
// an ordinary run, 1 the re-run after a failed strong-column check). A
// second call while a run is active does nothing. A pass that fails ends the
// run with the progress display taken down and its message shown.
void DesignBuilding(int32_t mode);

}  // namespace virmon
