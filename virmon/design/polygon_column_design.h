#pragma once
// Design of the longitudinal bars of a polygon column or wall: column or
// wall by its extents, the smallest steel ratio and bar, the bars laid along
// the outline and grown until the ratio is met, then the capacity check of
// the six design combinations with the bars grown further while it is
// short. The bars are left in PolygonBars, on the side records of the
// section geometry.

#include <array>
#include <cstdint>

#include "engineering/design/polygon_section.h"
#include "model/results/records.h"
#include "virmon/design/bar_strengthening.h"

namespace virmon {

struct PolygonDesign {
    std::int32_t Wall = 0;          // 1 the polygon acts as a wall
    std::int32_t Failure = 0;       // bit 1 first direction short, bit 2 the second
    double SectionArea = 0;         // cm²
    double SteelArea = 0;           // cm², d²/127.3 over the bars
    double LargestBar = 0;          // mm
    bool Reinforced = false;        // false: a section without bars
    // A section without bars: extreme-fibre stresses (kg/cm²) of the gravity,
    // seismic and least-axial cases, x and y in turn (1..6).
    std::array<double, 7> PlainStress{};
    // The laid bars by standard size (bin k holds the bars of 2k + 4 mm,
    // 6 to 30 mm; bars of a diameter the table does not list from the
    // smallest allowed bar on are not counted) and their area, d²/127.38.
    std::array<std::int32_t, 14> BarCountBySize{};
    double SizedSteelArea = 0;
};

// Column table entry `column` (a polygon column) whose records are in
// MemberBars and whose material is set.
PolygonDesign DesignPolygonColumn(std::int32_t column);

// The section's fyd (kg/cm²) of the member's steel class, factored under
// either design method; a class without bars takes half the concrete's
// design strength.
double PolygonSectionFyd();

// True when the web lines of the member's section take no part in the bar
// strengthening: the member has wall-panel ends, or it is not a wall and
// its outline has fewer than ten points.
bool PolygonWebLinesFramed(std::int32_t column, const model::VerticalMemberRecord& member);

// The strengthening's input for the member in work (ColumnRunWork,
// MemberBars): the capacity and bar stresses of the section `s` in its
// bending frame, the design moment (kg·cm), and the member's own rules
// (the section fyd, whether its web lines are framed, a small section).
StrengthenInput PolygonStrengthenInput(const engineering::SectionCapacity& cap, double designMoment,
                                       const engineering::PolygonSection& s, std::int32_t minBarRow,
                                       double minBarClearDistance);

// The moment capacity check and bar growth of the laid section for the six
// combinations of the record in MemberBars; returns the failure bits.
std::int32_t CheckPolygonCapacity(double mx, double my, double targetRatio, std::int32_t minBarRow);

// The polygon columns of the column run (the column table's entries after
// the plain columns): design, ".PMX" lines after the run's counter, and the
// ".SMX" record written back.
void DesignPolygonColumns(std::int32_t mode, std::int32_t selection);

}  // namespace virmon
