#pragma once
// The loads of a beam line on its 200 stations: a force per metre spread
// over the stations it covers, the share of a wall's load that an opening
// takes off, the haunches' weight, and the loads standing inside the end
// supports moved onto the support faces with the load sums. One routine for
// the viewer's beam deflection sheet and the printed deflection and crack
// chapter; each gathers its spans, member loads and openings its own way.
// The printer keeps its stations in single precision, the viewer in double.

#include "engineering/design/beam_deflection_line.h"

namespace engineering {

// The last station a member load or a line load reaches, and the last one
// an inner support's force lands on.
inline constexpr int LastLineLoadStation = 205;
inline constexpr int LastSupportForceStation = 250;

// The station of position p (m): Int(p / dx) + 1, at least 0, within the
// station table.
template <class T>
int StationOf(T dx, double p);

// A force per metre from qa at p to qb at p + c (m, c > 0) added to `to`
// station by station up to station 205: the whole resultant to one station
// that holds it all, else the partial first and last intervals and the full
// ones between.
template <class T>
void AddStationLoad(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& to, double p, double c,
                    double qa, double qb);

// Takes rw per metre off [p, p + c] in the parts of AddStationLoad; a
// station keeps its load when it holds no more than its part.
template <class T>
void TakeOffStationLoad(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& to, double p, double c,
                        double rw);

// The weight per metre of a span's haunches of depth `haunch` (cm) and
// lengths (cm; below 1 none) spread over its length Lc (m): unit weight ·
// width · depth / 20000 / Lc per cm of haunch.
double HaunchLineLoad(double unitWeight, double width, double haunch, double startLength, double endLength, double Lc);

// An opening in the wall on a span, as the opening list holds it (cm).
struct WallOpeningValues {
    double Start = 0, Width = 0, Sill = 0, Height = 0;
};

struct WallOpeningRules {
    // The opening counts when it starts within its span in span positions,
    // strictly before the span's end (else in line positions, at most at
    // the span's length).
    bool StartInSpanPositions = true;
};

// Takes an opening's share of the span's wall load w (per metre) off G: the
// opening's start from the support face (a1 the face, c1 the support's half
// width), moved along the line by `offset`, cut at the line's start; its
// height cut at the wall height hw (m; one on the wall top counts not); rw =
// height · w / hw per metre over its width. Lc: the span's length (m).
template <class T>
void TakeOffWallOpening(const DeflectionStationArray<T>& x, T dx, DeflectionStationArray<T>& G,
                        const WallOpeningValues& o, double c1, double a1, double offset, double hw, double w, double Lc,
                        const WallOpeningRules& rules);

struct SupportLoadRules {
    // The stations whose loads move onto the faces and count in the sums.
    int FirstStation = 1, LastStation = DeflectionStations;
    // The right face is not taken before the left one.
    bool FacesInOrder = true;
};

struct SupportLoadInput {
    double L = 0;            // the line's length (m)
    double cL = 0, cR = 0;   // the end supports' half widths (m), 0 without a column
    bool PointSupports = false;
    // The line's end shears of the dead and the live load: the first span's
    // at its start, the last span's at its end.
    double LeftShearG = 0, LeftShearQ = 0, RightShearG = 0, RightShearQ = 0;
};

struct SupportLoads {
    int iL = 1, iR = DeflectionStations;  // the first and last station inside the faces
    double SumG = 0, SumQ = 0;
};

// The stations of the support faces (iL = cL / dx rounded, one more when
// cL lies past it, at least 1; iR = (L − cR) / dx rounded, one less when
// L − cR lies before it, at most 200; both 1 and 200 on point supports); a
// station inside an end support with a positive dead load hands its loads
// to the face station; the sums of the positive loads, or, when either is
// 0, the line's load by its end shears |V left − V right| per load case.
template <class T>
SupportLoads GatherSupportLoads(const SupportLoadInput& in, const DeflectionStationArray<T>& x, T dx,
                                DeflectionStationArray<T>& G, DeflectionStationArray<T>& Q,
                                const SupportLoadRules& rules);

}  // namespace engineering
