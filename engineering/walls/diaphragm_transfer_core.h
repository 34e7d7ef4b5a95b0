#pragma once
// The wall-diaphragm shear transfer check as the viewer and the printed
// chapter both compute it: the contact points of a slab's or a beam's plan
// quadrilateral with a wall's outline, the faces made from them, the cut of
// the faces that overlap on one outline edge, the surplus bar area that
// crosses a face and the concrete share of a face. Each program gathers the
// members and their records and writes the screen or the page; where the two
// differ on purpose, the difference is a rule of TransferRules.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/results/records.h"

namespace engineering {

// One contact face: a straight piece of outline edge `Edge` (from outline
// point Edge to Edge + 1) along a slab (Member 1..10000) or a beam-table
// entry (10000 + its number).
struct TransferFace {
    std::int32_t Edge = 0;                 // 0 while the overlaps are cut: a discarded face
    std::int32_t WorkIndex = 0;
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // m
    float R1 = 0, R2 = 0;                  // distances from the edge's start point, m (to the cm)
    std::int32_t PanelContinuation = 0;
    std::int32_t BeamSurplus = 0;
    std::int32_t BeamEnd = 0;              // 1 the beam meets the wall with its first end, 2 its second
    std::int32_t GoverningSide = 0;
    // The surplus area Asb as stored: AsbCode 1, AsbValue = 100 × A; AsbCode
    // 2, AsbValue = 100 × √A (A above 300).
    std::int32_t AsbValue = 0, AsbCode = 1;
    std::int32_t Depth = 0;                // cm
    std::int32_t Member = 0;
};

inline constexpr std::size_t MostTransferFaces = 1000;
inline constexpr std::size_t MostContactPoints = 100;
inline constexpr std::size_t MostEdgeFaces = 100;

// A wall's plan outline: points 1..Count (index 0 unused), closed, m.
struct TransferOutline {
    std::span<const float> X, Y;
    std::int32_t Count = 0;
};

// A contact point: an outline vertex inside the member (Vertex) or a
// crossing of a member side with outline edge Edge.
struct TransferContactPoint {
    double X = 0, Y = 0;
    std::int32_t Edge = 0;
    bool Vertex = false;
};

// How an outline vertex is judged inside a member's quadrilateral: both by
// the crossings of its vertical line with the quadrilateral, the pair that
// brackets it (the last such pair by y when there are more than two), the
// point inside when its distances to the two add up to their distance apart
// within 1 mm. The screen holds the crossings and the tolerance in single
// precision, the print in double.
enum class QuadrilateralTest { SingleCrossings, DoubleCrossings };

struct TransferRules {
    QuadrilateralTest Inside = QuadrilateralTest::SingleCrossings;
    // The crossings of both beam sides are tried when the first side (C1 to
    // C4) is at more than 5° to the edge (else each side by its own angle).
    bool BeamSidesByFirstSideAngle = false;
    // The shortfall of the slab's first edge (its left Y support bars against
    // their required area) is limited at 0 like the other three.
    bool LimitFirstEdgeShortfall = true;
    // A slab face's surplus area is stored at most 30000 (beams always).
    bool LimitSlabSurplusArea = true;
    // The distance sums of the nearest slab edge are compared in single precision.
    bool SingleEdgeSums = true;
};

// The rules of the viewer's check and of the printed chapter.
TransferRules ScreenTransferRules();
TransferRules PrintedTransferRules();

// Adds the contact points of a member's quadrilateral (xs, ys points 1..5,
// closed) with the outline to `points`; false when `points` would pass
// MostContactPoints (the points found so far kept).
// A slab: each outline vertex inside, and each crossing of a slab side with
// an outline edge at more than 10° to it.
bool SlabContactPoints(const TransferOutline& o, const float* xs, const float* ys, const TransferRules& rules,
                       std::vector<TransferContactPoint>& points);

// A beam (C1..C4 of xs, ys: first end side 1, first end side 2, second end
// side 2, second end side 1): the outline vertices inside; along each long
// side (C1 to C4, C2 to C3) the crossing with an outline edge at more than
// 5° nearest the beam's far corner (C4 and C3 when the wall is at the beam's
// first end, `atFirstEnd`, else C1 and C2). The vertices are dropped when
// both sides cross one edge, or when two vertices lie within 5° of the
// outline's last edge with both sides crossing.
bool BeamContactPoints(const TransferOutline& o, const float* xs, const float* ys, bool atFirstEnd,
                       const TransferRules& rules, std::vector<TransferContactPoint>& points);

// Whether a column-type wall `wall` takes a beam-table entry bearing on it,
// its end columns `first` and `second`: the wall is one of them; a panel, or
// an entry with the wall at both ends or no other end column, only when it
// borders a slab.
bool ColumnWallTakesBeam(std::int32_t wall, std::int32_t first, std::int32_t second, bool panel, bool bordersSlab);

// Whether a wall panel takes beam-table entry q (end columns `first` and
// `second`, at `angle` degrees to the panel, 0 for another panel) of its
// storey. Below 15° an entry at the panel's first end column (`panelFirst`,
// 0 none) becomes its first-end continuation and one at its second end
// column its second-end continuation (both when it meets both); otherwise
// only the continuations are taken.
bool PanelTakesBeam(std::int32_t q, std::int32_t first, std::int32_t second, double angle, std::int32_t panelFirst,
                    std::int32_t panelSecond, std::int32_t& firstContinuation, std::int32_t& secondContinuation);

// The end of a beam-table entry q at which it meets a panel: 1 its first
// end (its first-end continuation is the panel, or q is the panel's
// second-end continuation), 2 its second, else 0.
std::int32_t PanelBeamEnd(std::int32_t q, std::int32_t panel, std::int32_t beamFirstContinuation,
                          std::int32_t beamSecondContinuation, std::int32_t firstContinuation,
                          std::int32_t secondContinuation);

// How far (m) an ordinary beam's end cross axis moves for its face search:
// 5 cm outwards (-0.05 at its first end) when the part of its support beyond
// the crossing, `outer`, is above 5 cm and the larger, 5 cm inwards when the
// part short of it, `inner`, is; else 0. The parts are compared as stored, in
// single precision, so a part of exactly 5 cm moves nothing.
double BeamStartShift(float outer, float inner);
// The same at the second end (the directions reversed).
inline double BeamEndShift(float outer, float inner) { return -BeamStartShift(outer, inner); }

// The faces of one member from its contact points, appended to `faces`: the
// points sorted along the outline, neighbours on one edge (or a vertex on the
// next edge) farther apart than 2 mm bound a face. The index of the last
// face made, -1 when none; `overflow` set when MostTransferFaces was reached.
long AddTransferFaces(const TransferOutline& o, std::vector<TransferContactPoint> points, std::int32_t depth,
                      std::int32_t member, std::vector<TransferFace>& faces, bool& overflow);

// Cuts every edge at its faces' ends, gives each piece to the thickest face
// that covers it (the first along the edge among equals), then joins
// neighbouring pieces of one member. False when an edge holds more than
// MostEdgeFaces faces or the list would pass MostTransferFaces.
bool ResolveTransferOverlaps(const TransferOutline& o, std::vector<TransferFace>& faces);

// The bar area (cm²/m) of a bar code (a diameter in mm, or group × 10000 +
// count × 1000 + diameter × 10) at spacing s (cm), or with rib spacing w not
// 0, of s bars per rib; 0 for a zero code or spacing.
float TransferBarAreaPerMetre(double code, double s, double w);

// The slab edge (1..4, corners 1..5 of xs, ys) nearest a face from (x1, y1)
// to (x2, y2): the smaller distance sum of its two ends, edges 1 and 3
// against 2 and 4, the even one on a tie; 0 when no sum is below 1000.
std::int32_t NearestSlabEdge(const float* xs, const float* ys, double x1, double y1, double x2, double y2,
                             const TransferRules& rules);

// A slab's bar areas at a wall face (cm²/m), each program reading them from
// the slab's design record with its own rib rule.
struct SlabFaceBars {
    double SpanA = 0, SpanB = 0;        // straight bars, groups A (edges 2, 4) and B (edges 1, 3)
    double OverA = 0, OverB = 0;        // bent and montage bars running over the supports
    double Support[5] = {};             // the added support bars of edges 1..4
    double Required[5] = {};            // the required support areas of edges 1..4
    bool Continuous = false;            // the distribution bars and added transfer bars count
    double Distribution = 0;            // the top distribution bars
    double Transfer = 0;                // the added transfer bars
    std::int32_t TransferEdges = 0;     // bit 2^k: edge k carries them
};

// The bars of a slab's design record: a ribbed slab (`ribbed`, by each
// program's own rib test) reads the pairs of the directions its span mode
// gives (0 both, 1 group A, 2 group B) as bars per rib of `ribSpacing` cm,
// and counts its distribution bars and the added transfer bars of the
// edges marked for them.
SlabFaceBars SlabFaceBarsOf(const model::SlabDesignRecord& r, std::int32_t spanMode, double ribSpacing, bool ribbed);

// The surplus area Asb (cm²/m) crossing a face on slab edge `edge` (0 none).
double SlabFaceSurplusArea(const SlabFaceBars& bars, std::int32_t edge, const TransferRules& rules);

// The surplus of a beam at its end (cm²): its running top bars and the end's
// added top bars less the end's required top area, at least 0 and at most 30000.
double BeamFaceSurplusArea(double runningBars, double endBars, double required);

// A wall panel's web bars (cm²/m) over both faces of `depth` cm (cm²), at most 30000.
double PanelFaceBarArea(double webBars, double depth);

// Stores the surplus area in the face (its value and code); `limit` caps it at 30000.
void StoreSurplusArea(TransferFace& f, double area, bool limit);
// The surplus area of a face as stored: (AsbValue / 100) ^ AsbCode.
double StoredSurplusArea(const TransferFace& f);

// The concrete share (t) of a face `depth` cm deep and `length` m long along
// an edge of direction `beta` (radians), fctd in kgf/cm²: fctd × d × L ×
// |cos β| in x and |sin β| in y.
struct TransferConcreteShare {
    double Vcx = 0, Vcy = 0;
};
TransferConcreteShare TransferConcreteShareOf(std::int32_t depth, double length, double beta, double fctd);

// The demand the wall hands to its floor: the jump of its seismic shears
// between its storey and the one above, times D where `applyD`.
struct TransferDemand {
    double Vx = 0, Vy = 0;
};
TransferDemand TransferDemandOf(double bottomX, double bottomY, double topX, double topY, double D, bool applyD);

}  // namespace engineering
