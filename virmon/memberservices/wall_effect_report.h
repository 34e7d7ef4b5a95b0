#pragma once
// The seismic report with the infill walls' effect: storey by storey and for
// each of the four seismic direction cases, the rigidity centre with the
// walls, the storey forces without and with the walls, the walls' storey
// shear capacity and force, the storey displacements, the periods with the
// walls, and the count of beams and columns whose seismic forces grow with
// the walls. Every number comes from the results the start-up read and the
// member records; nothing is written.

#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

// How often the report was written (tests read it).
struct WallEffectReportState {
    std::int32_t Runs = 0;
};
extern WallEffectReportState WallEffectReport;

struct ReportLine {
    std::string Text;
    std::uint8_t Colour = 0;  // 0 the list's own colour
};

// The lines of the report, in their order.
std::vector<ReportLine> WallEffectReportLines();

// The report in the main window's report list, laid over the plan; the list
// button offers to take the effect into the members when it is not yet.
void ReportWallEffectSeismic();

}  // namespace virmon
