#pragma once
// The foundation run of the design: continuous footings, single footings
// and tie beams from the foundation records (".THE") into their designs
// (".TMX"), and the bar choices they share.
// Tests reset the state with `FoundationDesign = FoundationDesignState{}`.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// Foundation options; named settings with their defaults until their
// places in the options file are known.
struct FoundationDesignOptions {
    double MinAdditionalBarDiameter = 12;  // mm, counted bars
    double MinSlabBarDiameter = 10;        // mm, bars spread over a width
    double SlopedEdgeThickness = 0;        // cm; 0 single footings of constant height
    double TieBeamBarDiameter = 12;        // mm, least tie-beam bar
    double TieBeamCover = 3;               // cm, the fit check of tie-beam bars
    double TieBeamStirrupDiameter = 8;     // mm
};

struct FoundationDesignState {
    FoundationDesignOptions Options;
    // The design records in hand (0) and of the neighbour (1), beside the
    // foundation records in model::WorkBuffers.Foundation.
    model::FoundationDesignRecord Design[2];
};

extern FoundationDesignState FoundationDesign;

// The first and last record numbers of the run (consecutive records of equal
// kind and group) that holds `record`; the record in hand holds `record`.
void FootingGroupRange(std::int32_t record, std::int32_t& first, std::int32_t& last);

// Designs every foundation record and evens the bars of cantilever spans.
void DesignFoundationsEntry();

// Count and diameter of foundation bars for an area (cm²), at least
// `minimumCount` bars; 0 and 0 for no area or no usable bar.
void FoundationBarsForArea(double area, std::int32_t& count, double& diameter, std::int32_t minimumCount);

// Diameter, count and spacing (cm) of bars spread over `width` (cm) for an
// area (cm²); no area: diameter 0 and count 20, the spacing unchanged.
void SpacingBarsForArea(double area, double& diameter, std::int32_t& count, double& spacing, double width);

// One single footing (record of kind 2).
void DesignSingleFooting(std::int32_t record);

// The spans first .. last of one tie beam.
void DesignTieBeam(std::int32_t first, std::int32_t last);

}  // namespace virmon
