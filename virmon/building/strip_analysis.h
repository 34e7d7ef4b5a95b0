#pragma once
// The out-of-plane actions of a one-metre vertical strip of a wall panel
// under its lateral loads (soil, water, a storage stack): the factored loads
// and the seismic pressure increment gathered into 50 slices of the panel
// height, the end moments and shears of the strip for the support its
// neighbours give, and the largest span moment between the ends. Per metre
// of wall, in the force unit of the project's loads.
//
// Slice k (1..50) is the part of the strip just above station z_k = k H / 50
// below the panel top; its load acts at z_k.

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/results/records.h"
#include "virmon/wall/basement_wall_loads.h"

namespace virmon {

using StripSlices = PanelLoadSlices;  // slices 0..50 (slice 0 is read by nothing)

// The lateral loads of every panel member, in table order, read once.
using PanelLoadIndex = std::unordered_map<std::int32_t, std::vector<PanelLoad>>;
PanelLoadIndex PanelLoadsOfProject();

struct PanelStrip {
    double H = 0, Step = 0;          // panel height and slice height, m
    StripSlices StaticLoads{};       // factored lateral load of each slice
    StripSlices SeismicLoads{};      // seismic pressure increment of each slice
    std::vector<PanelLoad> Loads;    // the accepted loads, as the table gives them
    float RetainedTop = 0;           // top level of the retained height, m
    double RetainedHeight = 0;
};

struct StripEnds {
    double TopMoment = 0, BottomMoment = 0;  // hogging end moments, positive
    double TopShear = 0, BottomShear = 0;    // end reactions
};

// What the strip analysis reads of the project (BasementSoilOfProject and
// the earth-pressure coefficients).
struct StripSoil {
    BasementSoilValues Soil;
    EarthPressure Pressure;
};
StripSoil StripSoilOfProject();

// The slices of the panel of beam row `row` (its ".SWL" record `wall`, its
// ".BEA" record `beam`), H m high with its top at `topLevel` m, from the
// panel's loads `loads`. False when no load is accepted. Walks up the
// retaining panels above through the ".SWL" file.
bool CollectPanelLoads(std::int32_t row, const model::VerticalMemberRecord& wall, const model::BeamRecord& beam,
                       double H, double topLevel, std::span<const PanelLoad> loads, const StripSoil& soil,
                       PanelStrip& strip);

// The support type (0 panels above and below, 1 panel below and a slab at
// the top, 2 panel above only, 3 a cantilever on the panel below, 5 simply
// supported) and the end actions of the static and the seismic slices.
std::int32_t PanelSupportType(std::int32_t upperPanel, std::int32_t lowerPanel, std::int32_t firstSideSlab,
                              std::int32_t secondSideSlab);
StripEnds PanelEndActions(std::int32_t type, double H, const StripSlices& loads);

// The largest span moment of the strip with end values `ends` under the
// slices `loads`; the end shears may be adjusted until the two sweeps agree.
double PanelSpanMoment(StripEnds& ends, const StripSlices& loads, double H);

}  // namespace virmon
