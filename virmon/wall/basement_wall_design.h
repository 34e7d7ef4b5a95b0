#pragma once
// The design moment of a one-metre vertical strip of a soil-retaining wall
// panel (a basement wall): the soil, water and storage-stack pressures of
// its panel loads and the dynamic soil pressure gathered into two load
// vectors along its height, the strip analysed between its top and bottom
// with the end conditions the panels above and below give, the support
// moments redistributed, the results written into the panel's ".BEA"
// record and its section designed for them into its ".KMX" record.

#include <array>
#include <cstdint>

namespace virmon {

// The work of one call, kept for the tests and the size optimisation.
struct BasementWallWork {
    double H = 0, Step = 0;            // panel height and station step, m
    std::array<double, 51> P1{};       // factored static set, per station
    std::array<double, 51> P2{};       // seismic set, per station
    std::int32_t Loads = 0, Water = 0, Stack = 0;
    double Tp = 0, Ts = 0, Hr = 0, H0 = 0, Kad = 0;
    std::int32_t Case = 0;             // support case 0, 1, 2, 3 or 5
    double MA1 = 0, MB1 = 0, RA1 = 0, RB1 = 0, Ms1 = 0;
    double MA2 = 0, MB2 = 0, RA2 = 0, RB2 = 0, Ms2 = 0;
    bool Given = false;                // the record pass gave the results
    bool Written = false;              // ".BEA" and ".KMX" were written
};

extern BasementWallWork BasementWall;

// `panel` is the panel's beam-table entry (its ".BEA" and ".KMX" record),
// `moment` on return the design moment per metre of wall (t·m/m; left as
// passed when the panel has no loads, no height or a retained height below
// 0.1 m), `length` the clear length of the panel (cm).
void BasementWallDesign(std::int32_t panel, double& moment, double length);

// The strip of height H between its two ends under the station loads w
// (entry j at depth j x H / 50): end moments, end reactions and the span
// moment after the redistribution of support case `kind`. mA and mB carry
// the scans' values from one set to the next.
struct StripResult {
    double MA = 0, MB = 0, RA = 0, RB = 0, Ms = 0;
};
StripResult AnalyseStrip(const std::array<double, 51>& w, double H, std::int32_t kind, double& mA, double& mB);

}  // namespace virmon
