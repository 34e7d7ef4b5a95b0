#pragma once
// The members of each storey as the risky-building report takes them:
// columns by member number, wall panels by the number of their beam, and the
// opening widths of each wall panel's beam, gathered once per report.

#include <cstdint>
#include <vector>

#include "model/results/records.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {

struct RiskMemberIndex {
    std::vector<std::vector<std::int32_t>> Columns = std::vector<std::vector<std::int32_t>>(RiskStoreyRows);
    std::vector<std::vector<std::int32_t>> Panels = std::vector<std::vector<std::int32_t>>(RiskStoreyRows);
    std::vector<std::int32_t> PanelBeam;          // by ".SWL" record: its BeamTable entry, 0 none
    std::vector<double> PanelOpeningWidth;        // by BeamTable entry: the widths of its openings, cm
};

extern RiskMemberIndex RiskMembers;

// Reads each ".SWL" record once.
void IndexRiskMembers();

// A wall panel's gross section (cm2): its thickness times its length between
// the axis crossings with the lengths its ".BEA" record adds at both ends.
double PanelSectionArea(std::int32_t beam, const model::BeamRecord& record);

}  // namespace virmon
