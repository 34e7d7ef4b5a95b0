#pragma once
// What the sections of the masonry rigidity report share: each wall's
// geometry worked out once a run (its height, ends, clear length,
// direction, openings and jacket), the wall areas and rigidity from it,
// the working table of the walls by line member and the storey sums.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "engineering/masonry/wall_openings.h"
#include "virmon/masonry/piers_walls.h"
#include "virmon/masonry/rigidity_centre_report.h"

namespace virmon::masonry_report {

using namespace engineering::masonry;

// A masonry wall as its line member and records give it.
struct WallLine {
    std::int32_t Record = 0, Member = 0;
    double Hw = 0;                       // height, m
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // ends of the wall's axis length, m
    double Lw = 0;                       // clear length, m (0 kept)
    bool AlongX = false;                 // on an axis of the Y family (id above 2000)
    double Cx = 0, Cy = 0;               // direction factors
    double Bw = 0;                       // thickness, cm
    std::int32_t Bc = 0;                 // jacket of both faces, cm (0 under the risky-building rules)
    const std::vector<WallOpening>* Openings = nullptr;
};

// Areas (cm2), rigidities (m2/m), centroid (m) and slenderness of a wall
// whose clear length is taken as `lw` metres.
struct WallAreas {
    double Dx = 0, Dy = 0;    // extents along X and Y, cm
    double Abt = 0, Abo = 0;  // gross area and the openings' area
    double An = 0;            // net area
    double Aw = 0;            // shear area: the jacket counted five times
    double Kw = 0, Kx = 0, Ky = 0;
    double X = 0, Y = 0;
    bool SlendernessKnown = false;  // false for a wall of no thickness
    double Slenderness = 0;   // H/t
    double Ca = 0;            // slenderness factor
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
