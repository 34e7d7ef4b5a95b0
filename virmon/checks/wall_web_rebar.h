#pragma once
// The steel side of the shear-wall shear check: the web reinforcement of a
// wall as its ".SMX" record holds it (bars, or a welded mesh of the mesh
// library), the lengths over which the web bars and the end-zone ties act
// in each direction, their shares of the shear capacity, and the search for
// stronger web reinforcement (a larger mesh first, then bars of the allowed
// tie and web diameters) that it writes into the record.

#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace virmon {

// The reinforcement as read from the record.
struct WallWebBars {
    double d = 0;           // mm, end-zone tie (and horizontal web bar) diameter
    double s1 = 0, s2 = 0;  // cm, web-bar and end-zone spacings
    double WebDiameter = 0; // mm, horizontal web bar
    double AshWeb = 0, AshEnd = 0;  // cm², one web bar and one tie
    bool Mesh = false;
    double MeshSteelFyd = 0;  // kg/cm², the mesh's fyd (Mesh only)
};

// s1 above 25 counts as 25 and s2 above 20 as 20; a bar web with s1 0 takes
// the raw end-zone spacing; a mesh web its transverse bars.
WallWebBars ReadWallWebBars(const model::VerticalRebarRecord& rec);

// The lengths of one check (cm).
struct WallWebLengths {
    double WebX = 0, WebY = 0, EndX = 0, EndY = 0;
    double e = 0, t = 0, L = 0;
};

// A rectangle b x h: the end-zone length e and the lengths of both
// directions; an earthquake zone (zoneCoefficient above 0) leaves the long
// direction without end-zone ties.
WallWebLengths RectangleWallLengths(double b, double h, double legsB, double legsH, double cover, double e,
                                    double zoneCoefficient);

// A polygon with the sums of its edges' X and Y runs and its extents (cm):
// a compact one (both extents at most 140) adds 0.4 of the other run.
WallWebLengths PolygonWallLengths(double sumX, double sumY, double LX, double LY);

// The steel shares (t) of one direction.
struct WallSteelShares {
    double S = 0, W = 0;
};
WallSteelShares WallShares(double AshEnd, double AshWeb, double endLength, double webLength, double s1, double s2,
                           double fyd);

// The options and lists the redesign reads.
struct WallRedesignInput {
    double Demand = 0, ConcreteShare = 0;  // t
    double EndLength = 0, WebLength = 0;   // cm
    double s2 = 0;                         // cm, the end-zone spacing now
    double fyd = 0;                        // kg/cm²
    double Phi = 0;                        // 0 no factor (ACI: the shear phi)
    std::int32_t MaxSpacing = 10;          // cm, the largest web spacing tried
    double CurrentDiameter = 0;            // mm, bytes 161-162
    std::vector<double> Diameters;         // the allowed tie and web bars, in table order
};

struct WallRedesignChoice {
    bool Found = false;
    double WebDiameter = 0, s1 = 0, s2 = 0;
    double S = 0, W = 0;
    std::int32_t Mesh = 0;  // the mesh row taken, 0 bars
};

// The bar stage: the first diameter (not below the current one) and spacing
// from the largest down to 8 cm whose capacity carries the demand.
WallRedesignChoice WallBarStage(const WallRedesignInput& in);

// The mesh stage: the first usable mesh, not weaker than the current one
// either way, that carries the demand.
WallRedesignChoice WallMeshStage(const WallRedesignInput& in, std::int32_t currentMesh);

// The change-over of a mesh web to bars: vertical web bars of the first
// allowed diameter (from `minDiameter`) for the area Av over the web length
// Lweb. A diameter that gives no whole bar for Av is passed over. Writes
// bytes 175-178 of `rec`; false when no diameter is taken.
bool MeshWebToBars(model::VerticalRebarRecord& rec, double Av, double Lweb, const std::vector<double>& diameters,
                   double minDiameter);

// The allowed tie and wall web-bar diameters (bar list 3).
std::vector<double> WallWebDiameters();

}  // namespace virmon
