#pragma once
// What the sections of the masonry rigidity report share: each wall's
// geometry worked out once a run (its height, ends, clear length,
// direction, openings and jacket), the wall areas and rigidity from it,
// the working table of the walls by line member and the storey sums.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "engineering/masonry/wall_line_areas.h"
#include "engineering/masonry/wall_openings.h"
#include "virmon/masonry/piers_walls.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon::masonry_report {

using namespace engineering::masonry;

// A masonry wall as its line member and records give it.
struct WallLine : WallAxisShape {
    std::int32_t Record = 0, Member = 0;
    double Lw = 0;  // clear length, m (0 kept)
};

WallAreas AreasOf(const WallLine& w, double lw);

// The least jacket (both faces, cm) that lets a wall of clear length L cm
// with jacket bc carry the shear `deficit` (t) beyond its capacity, at the
// jacket's design tensile strength fctd (kg/cm2): 5 to 20 cm; -1 when fctd
// or L is 0.
std::int32_t MinimumJacket(double deficit, double fctd, std::int32_t bc, std::int32_t L);

// The jacket text of a wall row: three blanks without a jacket (or under
// the risky-building rules), else the thickness in two places and "+".
std::string JacketText(std::int32_t bc, bool riskyRules);
// The wall column of a row: "¡", "P" (as the language shows it), five
// places of the member's name, three blanks cut, the direction text, then
// "¡" and `tail`.
std::string WallNameText(std::int32_t member, bool alongX, std::size_t nameWidth);
// "a×b" of the two sizes rounded to whole cm, padded to 7 places.
std::string Dimensions(double a, double b);
// The text padded with blanks or cut to `width` places.
std::string Fit(std::string text, std::size_t width);
// A field of `width` places showing "-": a value that would divide by 0.
std::string Dash(int width);

// Per line member: Kx, Ky, X, Y, Vx, Vy, Dx, Dy.
struct WallWork {
    float Kx = 0, Ky = 0, X = 0, Y = 0, Vx = 0, Vy = 0, Dx = 0, Dy = 0;
};

struct StoreyRowSums {
    double SumAtx = 0, SumAty = 0;  // cm2
    double SumKxY = 0, SumKyX = 0;
    double Xr = 0, Yr = 0;          // m
};

// One run of the report.
struct Run {
    std::int32_t Mode = 0;
    bool RiskyRules = false;
    double ForceFactor = 1;
    double JacketFctd = 0;  // design tensile strength of the jacket concrete, kg/cm2
    MasonryWallRecords Walls;
    WallOpeningIndex OpeningsByMember;
    std::vector<bool> Masonry;                      // per record
    std::vector<WallLine> Lines;                    // per record (masonry walls)
    std::vector<WallWork> Work;                     // per line member 0..30001
    std::vector<StoreyRowSums> Rows;                // per storey row 0..1111
    std::vector<std::vector<std::int32_t>> RecordsOfRow;  // per storey row: records in wall order
    std::vector<MasonryReportLine> Out;

    void Add(std::string text, std::uint8_t colour = 0) { Out.push_back({std::move(text), colour, 0}); }
};

// The sections after the rigidity tables, in the report's order.
void SeismicForces(Run& run);
void ShearDistribution(Run& run);
void ShearStressCheck(Run& run);
void ShearCapacityCheck(Run& run);

}  // namespace virmon::masonry_report
