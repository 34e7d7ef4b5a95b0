#pragma once
// The chapter "PANEL ANALYSIS RESULTS": under the sign-convention picture,
// per shear-wall panel a heading with its label, joints, live-load factor
// and material, and one row per load case with the panel's end moments,
// shears and axial force.

#include <string>
#include <utility>
#include <vector>

#include "dralip/chapters/slab_beam/beam_analysis.h"

namespace dralip::column_wall {

// The chapter index entry of the chapter.
inline constexpr int PanelAnalysisChapter = 20;

// mode 0: the analysis results; 1: the nonlinear static results (".SW2")
// with the linear wind cases.
void PrintPanelAnalysis(int mode);

// The load-case rows: the 10-character label and the load case of each.
std::vector<std::pair<std::string, int>> PanelCaseRows(const slab_beam::LoadCaseFlags& flags);

}  // namespace dralip::column_wall
