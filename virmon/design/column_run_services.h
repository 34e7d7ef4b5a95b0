#pragma once
// The wall design run and the column section routines the bar design and
// the whole-building run call: the beam lines' common top bars
// (montage_bars.cpp), the wall panels (panel_run.cpp) and their retrofit rods
// (panel_rods.cpp), and the section design of a wall strip
// (panel_section_step.cpp). The column run and the bar layout are in
// column_run.h.

#include <cstdint>
#include <string>

#include "virmon/design/column_run.h"

namespace virmon {

// Common continuous top bars of the members of each beam line.
void BeamDesignPass();
// The wall panels and the retrofit panel rods.
void DesignPanels();
void DesignPanelRods();

// Section design of a wall strip (kind 2: the slab strip of a shell) under
// an axial force (t) and a moment (t·m), M2 the second moment: the
// concrete demand, the steel ratio and the steel area of one face (cm²);
// biaxial and wall are flags (see engineering/design/panel_section.h).
void PanelSectionDesign(std::int32_t kind, double width, double thickness, double N, double M, double M2,
                        double& strength, double& work, double& As, double biaxial, double wall);

// Whether the member in the first member buffer stands within the critical
// height of the ".HCR" record that the calling run named (none: not within):
// its bottom level, its bottom storey's or else its plan position's, above
// the lower rigid base.
bool MemberWithinCriticalHeight();

}  // namespace virmon
