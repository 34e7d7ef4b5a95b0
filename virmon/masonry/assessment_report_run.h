#pragma once
// What the sections of the masonry wall assessment share in one run: the
// project values read once, the pier rows of each storey row, the lines.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/masonry/assessment_report.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/piers_walls.h"

namespace virmon::masonry_assessment {

struct Run {
    std::int32_t Mode = 0;
    std::int32_t Code = 0;          // seismic code index
    bool Risk = false;              // the risky-building rules
    bool Existing = false;          // an existing building
    double ForceFactor = 1;         // printed forces
    double StressFactor = 1;        // printed stresses
    std::int32_t Options = 0;       // the masonry options' bits
    bool MinSizeCheck = false;
    std::int32_t DiaphragmMask = 0;
    std::int32_t Rows = 0;          // seismic storey rows (at most 99)
    std::vector<std::vector<std::int32_t>> PiersOfRow;  // per storey row 0..99: pier rows in table order
    const MasonryWallRecords* Walls = nullptr;  // the ".SWL" records, read once
    std::vector<MasonryReportLine> Out;

    void Add(std::string text, std::uint8_t colour = 0) { Out.push_back({std::move(text), colour, 0, 0}); }
    MasonryWallSegment& Pier(std::int32_t w) { return MasonryPiers.MasonryWallTable[static_cast<std::size_t>(w)]; }
};

// Frame lines over columns of the given widths: `left`, `join`, `right` and
// the run character.
std::string Frame(const std::vector<int>& widths, const char* left, const char* join, const char* right);
// "Ä" n times.
std::string Bar(int n);
// The 13 places of a pier's wall column: "P", five places of its line
// member's name, " W" and its number.
std::string WallLabelText(const MasonryWallSegment& p);
// The thickness-by-length column of `width` places: the edge concrete,
// "Bw×Lw" and the mark of a pier left out by the minimum size check.
std::string WallSizeText(const MasonryWallSegment& p, int width);
// True when the pier's line member is of a masonry material.
bool IsMasonryWall(const MasonryWallSegment& p);

// The masonry behaviour factor Ra of the run.
float MasonryBehaviourFactor(const Run& run);

// The height (cm) of a wall of line member `member` that no slab holds at
// its top grows by the height of the wall member its ".SWL" record `wall`
// is linked with: the first link when the member carries no concrete beam,
// else the second link when that member's line is neither beamed nor held
// by a slab.
void AddUnbracedWallHeight(const Run& run, std::int32_t member, const model::VerticalMemberRecord& wall, double& height);

// The sections, in the report's order.
// The Hd/t limit reduction of the storeys whose diaphragm is flexible (codes
// 6 and 8 with a non-zero storey mask), from the top storey down.
void DiaphragmReductionTable(Run& run);
void RigidityCentre(Run& run);
void SeismicForces(Run& run);
void ShearDistribution(Run& run);
void MixedBuildingShares(Run& run);
void CheckLegend(Run& run);
void AxialSlendernessCheck(Run& run);
void ShearStressCheck(Run& run);
void ShearCapacityCheck(Run& run);
void StoreyRiskVerdict(Run& run);

}  // namespace virmon::masonry_assessment
