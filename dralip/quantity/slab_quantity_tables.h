#pragma once
// The slab table of one storey: formwork and concrete (one row per slab with
// its thickness, edge lengths, formwork, concrete and filler), with the
// quantities of the shell kinds and of ribbed, waffle and void slabs.

#include <cstdint>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"

namespace model {
struct FloorEntry;
struct SlabResultRecord;
}

namespace dralip::quantity {

// The formwork and concrete table of storey s, with its totals row.
void PrintSlabFormworkConcrete(std::int32_t storey);
// The rebar table of storey s.
void PrintSlabRebarTable(std::int32_t storey);

// The widths (m) over which the X bars (W1) and the Y bars (W2) of slab s,
// a part of a slab group, are spread; r is the slab's result record. The
// slabs of every group are indexed at the first call of a chapter run
// (ResetSlabGroupIndex forgets them).
void SlabDistributionWidths(std::int32_t s, const model::SlabResultRecord& r, double& W1, double& W2);
void ResetSlabGroupIndex();
// The line through two points in the family asked, or in the other when the
// points lie square to it; false (line untouched) when they coincide.
bool LineThroughPointsOfFamily(common::LineValue& line, bool yFamily, double x1, double y1, double x2, double y2);

// The count factor of welded mesh over a length L (m): the sheets' laps.
double WeldedMeshFactor(double L);

// A support bar of a slab edge (lengths in m): the edge's clear span c and
// span L in the bar's direction, its inner and outer allowance, the
// extension e into the neighbouring slab, the slab depth h and the two
// detailing options.
struct SlabSupportBar {
    bool Supported = true;
    double c = 0, L = 0, Inner = 0, Outer = 0, e = 0, h = 0;
    bool Symmetric = false;
    double EndAllowance = 0;
};
double SlabSupportBarLength(const SlabSupportBar& bar);

// The values of one slab row that the outline does not give.
struct SlabRowInput {
    std::int32_t Kind = 0;          // 0 two-way, 1 one-way X, 2 one-way Y, 3 dome, 4 cone, 5/6 vaults
    double d = 0;                   // thickness, cm
    double RibWidth = 0;            // cm
    double RibSpacing = 0;          // cm; the rise percent of the shell kinds
    std::int32_t FillCode = 0;      // fill kind x 100 + topping thickness (cm)
    double BottomPlate = 0;         // cm, the void former's bottom plate
    bool RemovablePans = false;     // waffle pans taken out after casting
    // Corners V1..V4 of the net outline (m), its area and the gross area (m²).
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0};
    double GrossArea = 0, NetArea = 0;
    // Edges 1..4 (index 0..3): supporting member number, neighbour slab,
    // inner allowance (m).
    std::int32_t Support[4] = {0, 0, 0, 0};
    std::int32_t Neighbour[4] = {0, 0, 0, 0};
    double Allowance[4] = {0, 0, 0, 0};
};

struct SlabRowQuantities {
    double Lx1 = 0, Lx2 = 0, Ly1 = 0, Ly2 = 0;  // m
    double Area = 0;           // soffit area, m² (the surface of a shell)
    double Formwork = 0;       // the row's formwork, m²
    double Concrete = 0;       // m³, without the slab beams
    double Filler = 0;         // m³
    double EdgeHeight = 0;     // cm
    double PanFormwork = 0;    // rib sides formed by removable waffle pans, m² (in no row)
    bool Ribbed = false;
};

// The bottom plate (cm) of the former of a void slab (slab system 2) of a
// void-former catalogue above 3: its item's plate; 0 for every other slab.
double VoidFormerBottomPlate(const model::FloorEntry& slab);

// The row quantities of a slab from its net outline.
SlabRowQuantities SlabRowQuantitiesOf(const SlabRowInput& in);

}  // namespace dralip::quantity
