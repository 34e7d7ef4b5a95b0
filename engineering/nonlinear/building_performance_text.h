#pragma once
// The building performance block of the plastic-hinge performance reports
// of both programs: the title at the ground-motion level, the performance
// level of the building (BuildingPerformanceLevel), the verdict against the
// target of the level, the ratio that decided it, the sufficiency check of
// the target and the one column or panel that keeps the building out of
// limited damage. The viewer adds the lines to its report list, the
// printing program prints them; what their reports do differently is a
// rule of BuildingPerformanceRules.

#include <cstdint>
#include <string>
#include <vector>

namespace engineering {

struct BuildingPerformanceRules {
    // A collapse-prevention building above ground-motion level 2 states
    // the column shear of all damaged zones (BH + IH + GB) in place of the
    // GB share, and hands the sum back.
    bool AllZonesAboveLevel2 = true;
    // The plastic-column check line names the zones BH+IH+GB under the
    // older seismic codes (index 5 or less), IH+GB under the newer ones
    // (else IH+GB always).
    bool ZonesByCodeIndex = true;
    // The column share of the limited-damage check is summed in single
    // precision (else in double).
    bool SingleColumnSum = true;
};

inline constexpr BuildingPerformanceRules ViewerBuildingPerformanceRules{true, true, true};
inline constexpr BuildingPerformanceRules PrintedBuildingPerformanceRules{false, false, false};

struct BuildingPerformanceValues {
    std::int32_t GroundMotionLevel = 0;  // 1..4 for DD1..DD4
    float Tolerance = 0;                 // the damage share tolerance, at most 0.02
    bool NewCodes = false;               // seismic code index 6, 8 or 9
    std::int32_t SeismicCodeIndex = 0;
    bool ExistingBuilding = false;
    bool StoreyAddition = false;         // an assessment for a storey addition
    // Largest shares (fractions) of beams and of storey column shear by
    // damage zone, the top storey's, and of the columns beyond the damage
    // limit at both ends.
    double BeamBH = 0, BeamIH = 0, BeamGB = 0;
    double ColumnBH = 0, ColumnIH = 0, ColumnGB = 0;
    double TopStoreyIH = 0, TopStoreyGB = 0;
    double PlasticColumn = 0;
    double BrittleCount = 0;
    std::int32_t WorstZone = 0;          // of the columns and panels
    bool WorstIsPanel = false;           // the worst member is a wall panel
    std::int32_t WorstMemberNumber = 0;  // its member number
};

struct BuildingPerformanceLine {
    enum Kind { Title, Text, Gap };  // Gap: an empty line's space, nothing written
    Kind Type = Text;
    std::string Words;
};

struct BuildingPerformanceBlock {
    std::int32_t Level = 4;    // 1 limited damage .. 4 collapse
    std::string LevelText;     // the level's text
    double ColumnGB = 0;       // the GB share as handed back
    std::int32_t WorstZone = 0;  // as handed back (1 when the note is dropped)
    std::vector<BuildingPerformanceLine> Lines;
};

BuildingPerformanceBlock BuildingPerformanceLines(const BuildingPerformanceValues& v, const BuildingPerformanceRules& rules);

}  // namespace engineering
