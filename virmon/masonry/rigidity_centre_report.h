#pragma once
// The masonry wall report of a building whose walls gave no piers: for
// every storey row with masonry walls the wall picture, the walls' shear
// areas, rigidities and centroids and the storey's shear rigidity centre;
// for a masonry building the equivalent seismic forces and the share of the
// storey shear each wall takes (written into the walls' ".SWL" records);
// then the shear stress check and the shear capacity check of every masonry
// wall and masonry column, whose verdicts go into the line members'
// performance codes (beam table, ".BEA" and, in some modes, ".GKI") and
// into the storey shear sums the storey shear capacity report prints.
// Tests reset with `MasonryReport = MasonryReportState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct MasonryReportLine {
    std::string Text;
    std::uint8_t Colour = 0;        // 0 the list's own colour
    std::int32_t StoreyPicture = 0;  // above 0: the wall picture of that storey row goes here
    // Above 0: the report's illustration of that number goes here, with
    // the line's text beside it.
    std::int32_t Illustration = 0;
};

struct MasonryReportState {
    // Masonry walls per seismic storey row 0..1111.
    std::vector<std::int32_t> StoreyMasonryWallCount = std::vector<std::int32_t>(1112, 0);
    // The highest storey whose basement walls (BasementWallMark) carry more
    // than a fifth of its masonry dead load; 0 when there is none. The
    // storeys up to it are below ground level.
    std::int32_t MasonryShareStorey = 0;
    float JacketFcd = 0;  // design compressive strength of the jacket concrete, kg/cm2
    // The shear rigidity centre of each storey row with masonry walls, m.
    std::vector<double> RigidityCentreX = std::vector<double>(1112, 0);
    std::vector<double> RigidityCentreY = std::vector<double>(1112, 0);
    // Per storey 0..100 the sums 1..6 (index 0 unused): the capacities of the
    // walls along X and along Y, their seismic shears, and the seismic shears
    // of the walls (and masonry columns) whose capacity falls short, X and Y.
    std::vector<std::array<double, 7>> StoreyShearSums = std::vector<std::array<double, 7>>(101, std::array<double, 7>{});
    std::int32_t Runs = 0;
};

extern MasonryReportState MasonryReport;

// The report's lines in order (the storey pictures as marks), after its
// computations and write-backs. `mode` is the calling report's: 1 the
// existing-building capacity, 2 the risky-building report.
std::vector<MasonryReportLine> MasonryRigidityCentreLines(std::int32_t mode);

// The report appended to the main window's report list.
void ReportMasonryRigidityCentre(std::int32_t mode);

}  // namespace virmon
