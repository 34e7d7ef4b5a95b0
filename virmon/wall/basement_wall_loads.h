#pragma once
// What the basement-wall design and its sheet share: the soil values of the
// project, the panel loads of a wall panel taken from the external-load
// table, the earth-pressure coefficients and the level of a panel's top.

#include <array>
#include <cstdint>
#include <vector>

#include "model/project/project_model.h"

namespace virmon {

// The project values the earth-pressure rules read.
struct BasementSoilValues {
    double Gamma = 0;          // t/m³, unit weight of the soil
    double FrictionDeg = 0;    // degrees, internal friction angle
    std::int32_t SeismicCode = 0;
    // Bit value 1: the seismic coefficient method also under the codes with
    // Sds (index 6 and above); bit value 2: the second static figure.
    std::int32_t WallOptions = 0;
    double SoilFactor = 0;     // the largest soil factor of the combinations, at least 1.4
    double Sds = 0;            // design short-period spectral acceleration
    double A0 = 0;             // effective ground acceleration
    double Importance = 0;
    double DeadFactor = 0, LiveFactor = 0;  // of the first design combination
};

// Read from the project, the options, the code table and the spectra.
BasementSoilValues BasementSoilOfProject();

// One panel load: start depth a below the panel top (m, negative above it),
// length b down the panel (m; 0 a concentrated load), the intensities at its
// two ends and its type (0 soil, 1 water, anything else a storage stack).
struct PanelLoad {
    double A = 0, B = 0, P1 = 0, P2 = 0, E = 0;
    std::int32_t K = 0;        // the type rounded to a whole number
};

// The most loads one panel may carry.
inline constexpr std::size_t MaxPanelLoads = 100;

// The panel loads of member number `number` (external-load rows of kind 1),
// in table order. More than MaxPanelLoads leaves `overflow` set and the
// list cut at the bound.
std::vector<PanelLoad> PanelLoadsOf(std::int32_t number, bool& overflow);

// The largest start depth among the panel loads of member `number` (0 none).
double DeepestLoadStart(std::int32_t number);

// Earth-pressure coefficients of a vertical wall without wall friction,
// wall batter or backfill slope.
struct EarthPressure {
    double FrictionRad = 0;
    double K0 = 0;             // at rest, 1 - sin phi
    double Ka = 0;             // static active
    double Kae = 0;            // seismic active (Mononobe-Okabe); 0 in the static case
    double Delta = 0;          // the dynamic increment |Kae - Ka| (Ka in the static case)
    double C = 0;              // seismic coefficient
    double Lambda = 0;         // atan C, radians
    bool Static = false;       // the code's uniform soil pressure stands for the seismic part
};

EarthPressure EarthPressureOf(const BasementSoilValues& v);

// The loads of a panel gathered into 50 slices of its height: entry k
// (1..50) is the part between k - 1 and k fiftieths of the height below the
// top; entry 0 takes the share of line loads in the upper half of slice 1.
using PanelLoadSlices = std::array<double, 51>;

// Adds one panel load to `slices` of a panel H m high: a load starting `a` m
// below the top, `b` m long (0: a line load, shared between the middles of
// the two slices beside it), running from intensity q1 at its start to q2 at
// its entered end. A load reaching past the panel bottom is cut there, its
// intensity at the cut taken on the load's own slope. The caller has left
// out loads starting at or below the bottom and line loads above the top.
void SpreadPanelLoad(PanelLoadSlices& slices, double H, double a, double b, double q1, double q2);

// Level of the top of beam-table entry `beam` (m): its storey level and the
// mean of its two end level offsets.
double PanelTopLevel(const model::BeamEntry& e);

}  // namespace virmon
