#pragma once
// The spans, allowances and bar lengths of a slab's bars in the quantity
// take-off, one routine for the viewer's take-off and the printed one: how
// far the bars run on into the slab across an edge, the welded-mesh sheets'
// laps, and the support and montage bars.

#include "engineering/quantity/slab_quantities.h"

namespace model {
struct FloorEntry;
struct SlabResultRecord;
}

namespace engineering {

// The two record values (the half-widths of the support, outer and inner)
// of edge 1..4 of a slab result record, summed.
double SlabEdgePairSum(const model::SlabResultRecord& r, int edge);

// The clear span (m) of a slab in X (edges 1 and 2) or in Y (edges 3 and
// 4): its span less half the four record values of those edges.
double SlabClearSpan(const model::SlabResultRecord& r, bool alongX);

// A slab's spans for its bars (m; a span of 0 counts as 0.10 m) and, by
// edge 1..4 (index 0..3), what its runs lose at the edge (inner) and what a
// bar gains running onto it (outer).
struct SlabBarSpans {
    double Lx = 0, Ly = 0;
    double Inner[4] = {0, 0, 0, 0}, Outer[4] = {0, 0, 0, 0};
};
// Slab of thickness h (cm) whose axes lie wX and wY apart (m), by `rules`:
// the record's spans, its runs less the edge values and its bars onto the
// mean of each edge's two values (the viewer); or each edge's mean both
// ways, but for a direction whose span is longer than 0.4 h (cm against m)
// the axis width for the span and each edge's two values apart (the printed
// take-off).
SlabBarSpans SlabBarSpansOf(const model::SlabResultRecord& r, double h, double wX, double wY,
                            const SlabQuantityRules& rules);

// The extension (m) of a slab's bent-up and support bars across its edge
// 1..4 into the neighbouring slab `neighbour`: none where the slab needs no
// steel over that support (`demand` false), nor from a joist slab into a
// solid one; the neighbour's clear span in the same direction plus 0.40 m
// where its far edge is free, else a quarter of it plus half the two values
// of the edge it shares with this slab.
double SlabNeighbourExtension(int edge, const model::SlabResultRecord& neighbour, bool demand, bool joistIntoSolid);

// Whether a slab's bars would run from a slab with ribs into one without
// across an edge: ribs are a rib spacing above 0 (the printed take-off, a
// shell's rise standing in that field), or a rib width and a rib spacing
// both above 0 (the viewer, a shell having none).
bool SlabRunsFromRibsIntoSolid(const model::FloorEntry& slab, const model::FloorEntry& neighbour,
                               const SlabQuantityRules& rules);

// The count factor of welded-mesh sheets laid over L m: 2.15 m sheets, each
// lapped 0.5 m over the next.
double WeldedMeshFactor(double L);

// A montage bar of span L with the extensions e1 and e2 past its edges and
// the outer allowances there: bent down into the support by the thickness h
// at an end that does not run on (the printed take-off), or laid onto the
// supports only (the viewer).
double SlabMontageBarLength(double L, double e1, double e2, double h, double outer1, double outer2,
                            const SlabQuantityRules& rules);

// A support bar of a slab edge (lengths in m): the edge's clear span c and
// span L in the bar's direction, its inner and outer allowance, the
// extension e into the neighbouring slab, the slab depth h and the two
// detailing options; whether a member supports the edge and whether a slab
// lies across it.
struct SlabSupportBar {
    bool Supported = true;
    bool Neighbour = false;
    double c = 0, L = 0, Inner = 0, Outer = 0, e = 0, h = 0;
    bool Symmetric = false;
    double EndAllowance = 0;
};
// By `rules`: past a neighbour a quarter of the span beside the extension,
// else the extension, the span and 0.40 m (the viewer); or over a supported
// edge a quarter of the clear span and the inner allowance beside the
// extension (the outer allowance and the thickness where it does not run
// on), with the detailing options, and over a free edge the span, the
// extension and 0.40 m, the thickness too where it does not run on (the
// printed take-off).
double SlabSupportBarLength(const SlabSupportBar& bar, const SlabQuantityRules& rules);

}  // namespace engineering
