#pragma once
// The wall design run and the column section routines the bar design and
// the whole-building run call. Until they are built these stand-ins change
// nothing: no shear design and a plain bar choice for a column or wall (edge
// bars of the first 14 mm column bar, long-face bars for what the corners
// leave). The column run itself is in column_run.h.

#include <cstdint>
#include <string>

#include "virmon/design/column_run.h"

namespace virmon {

// Column and wall shear design of the member; leaves the web shear steel in
// the member's ".SMX" buffer.
void ColumnShearText(std::int32_t member, std::int32_t storey, std::int32_t number, std::int32_t mode);

// Longitudinal bars of a column or wall for the per-face areas: the edge
// bar count nE and its column bar row dE (dE enters as a spacing value),
// the long-face count nW and row dW.
void PanelWebDesign(std::string& text, double b, double h, double AsX, double AsY, std::int32_t& nE,
                    std::int32_t& dE, std::int32_t& nW, std::int32_t& dW, double spare, std::int32_t wall,
                    std::int32_t uniform, std::int32_t mode);

// The wall panels, the retrofit panel rods, the column bar continuity
// between storeys and the retrofit joint checks.
// Common continuous top bars of the members of each beam line.
void BeamDesignPass();
void DesignPanels();
void DesignPanelRods();
void CheckColumnUpDownBars();
void RunJointChecks();

// Section design of a wall strip (kind 2: the slab strip of a shell) under
// an axial force (t) and a moment (t·m): the strength value and the
// required steel area (cm²).
void PanelSectionDesign(std::int32_t kind, double width, double thickness, double N, double M, double spare,
                        double& strength, double& work, double& As, double spare2, double spare3);

}  // namespace virmon
