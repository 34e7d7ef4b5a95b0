#pragma once
// The project's values taken into the state the viewer's computations read:
// options lines, project text, record-1 flags, code tables and the named
// settings. Run once the project is read and its model passes have run, and
// again wherever the options are read anew.

namespace virmon {

void LoadProjectValues();

// One loader per group; each reads only loaded state and the named settings.
void LoadBeamDesignValues();      // beam design, beam sheets and tool windows
void LoadColumnDesignValues();    // column and wall design
void LoadSlabFoundationValues();  // slab and foundation design
void LoadSeismicValues();         // seismic report, model values, assessments
void LoadSlabResultsValues();     // slab sheet, plan and thickness check

}  // namespace virmon
