#pragma once
// The members of the risky-building check gathered once per run: each wall
// panel record's beam-table line, the openings by wall, by beam line and by
// panel beam, so that no section scans the opening table per member.

#include <cstdint>
#include <vector>

namespace risk {

struct RiskMemberIndex {
    std::vector<std::int32_t> PanelBeam;          // by ".SWL" record: its BeamTable entry, 0 none
    std::vector<double> PanelOpeningWidth;        // by BeamTable entry: widths of its panel openings (kind 2), cm
    std::vector<double> WallOpeningWidth, WallOpeningArea;  // by wall-table entry (kind 0): m, m2
    std::vector<double> BeamOpeningWidth, BeamOpeningArea;  // by beam-table line (kind 1): m, m2
};

extern RiskMemberIndex RiskMembers;

// Reads every ".SWL" record and the opening table once.
void IndexRiskMembers();

// A wall panel's section (cm2): thickness times its length with the ends'
// extensions, less its openings; its plan sizes and orientation (1 along X,
// 2 along Y).
struct PanelSection {
    double DimX = 0, DimY = 0, Area = 0;
    std::int32_t WallFlag = 0;
};
PanelSection PanelSectionOf(std::int32_t beam);

}  // namespace risk
