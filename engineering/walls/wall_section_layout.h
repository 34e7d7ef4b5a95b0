#pragma once
// The longitudinal bars of a rectangular wall section, from the four rebar
// values of its vertical-member record: the end-zone bars of both ends in
// rows across the thickness, then the web bars on both long faces (the
// wires of a welded mesh for a web code above 10000). Both programs' wall
// section models lay their bars out here and copy them into their own bar
// tables; the outline is the centred rectangle of the section.
//
// Lengths in cm, bar diameters in mm.

#include <vector>

#include "model/results/records.h"

namespace engineering {

struct WallSectionOptions {
    double Cover = 0;  // face to bar centres
    double EndZoneMinLength = 0, EndZoneThicknessFactor = 0, EndZoneLengthFactor = 0;
};

// What the two programs lay out differently.
struct WallSectionRules {
    // Web bars closer than 4 cm along the length are spread 4 cm apart (the
    // web count becomes length/4, placed to the nearest whole bar).
    bool SpreadCrowdedWebBars = false;
    // An end zone that the length factor does not govern is dropped when
    // four times its length exceeds the wall length.
    bool DropShortEndZone = false;
};

// The assessments' section model (the viewer) and the printer's wall
// capacity sections.
inline constexpr WallSectionRules AssessmentWallSection{true, true};
inline constexpr WallSectionRules PrintedWallSection{false, false};

struct WallSectionBar {
    double X = 0, Y = 0, Diameter = 0;
};

struct WallSectionLayout {
    std::vector<WallSectionBar> Bars;  // end-zone bars, then web bars, in order
    double EndZoneLength = 0;
    double WebLength = 0;  // length between the two end zones
};

// sizeX, sizeY: the section's extents along x and y; the larger is the wall
// length, the smaller the thickness. A square section gets no bar; a mesh
// code naming no entry of the mesh library, or an entry without a spacing,
// adds no web bar.
WallSectionLayout WallSectionBars(double sizeX, double sizeY, const model::VerticalRebarRecord& bars,
                                  const WallSectionOptions& o, const WallSectionRules& rules);

}  // namespace engineering
