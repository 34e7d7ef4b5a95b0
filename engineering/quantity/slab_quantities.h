#pragma once
// The formwork, concrete and fill of one slab in the quantity take-off, one
// routine for the viewer's take-off and the printed one: the formed outline
// of the slab between its axes, the shell surfaces, the free edges, and the
// ribbed, waffle and void slabs (their transverse ribs, fillers, bottom
// plates and the rib sides of removable pans).

#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/libraries/load_use.h"

namespace model {
struct FloorEntry;
struct SlabResultRecord;
}

namespace engineering {

// What the two take-offs measure differently on purpose.
struct SlabQuantityRules {
    // The formed outline sets in only the edges that rest on a beam of the
    // beam list (the viewer), or every edge but those on a slab beam (the
    // printed take-off); the fillers lie under the outline with every edge
    // set in, in both.
    bool SetInOnlyBeamListEdges = false;
    // A shell is measured over the crossings of its axes (the viewer) or
    // over the corners of its formed outline (the printed take-off).
    bool ShellOverAxisCorners = false;
    // The transverse ribs of a one-way joist slab: one every 3.5 m of the
    // clear run (the viewer), or one every 4 m up to 7 m and one every 3.5 m
    // beyond (the printed take-off).
    bool TransverseRibsEveryFourMetresUpToSeven = false;
    // Their ties: whole rib spacings of their length (the viewer), or the
    // nearest whole number, halves to even (the printed take-off).
    bool TransverseRibTiesToTheNearest = false;
    // The bars of a slab of a group are spread over the length its
    // neighbours and it cover together (the viewer), or over its own less
    // theirs (the printed take-off).
    SlabGroupRules Group = ViewerSlabGroupRules;
    // A slab's bars: the record's spans, the runs across them less the edge
    // values, the bars laid onto the means of the edges' two values (the
    // viewer); or the printed take-off's spans and allowances, which part
    // the edges' two values only in a direction longer than 0.4 of the
    // thickness (engineering/quantity/slab_bar_lengths.h).
    bool BarSpansByThicknessAndAxes = false;
    // The montage bars bent down into the support at an end that does not
    // run on (the printed take-off).
    bool MontageBentDownWhereItDoesNotRunOn = false;
    // The support bars by whether a member carries the edge (the printed
    // take-off), or by whether a slab lies across it (the viewer).
    bool SupportBarsByTheirEdgesSupport = false;
    // The run that counts the transverse ribs of a one-way joist slab: the
    // clear run its bars are spread across (the viewer), or its span less
    // the inner values of only those of its two edges that rest on a beam of
    // the beam list (the printed take-off).
    bool TransverseRibRunLessOnlyBeamEdges = false;
    // The faces of the free edges (no support, no neighbour) formed besides
    // the soffit (the printed take-off); the viewer forms the soffit only.
    bool FreeEdgeFormwork = false;
    // The concrete of the transverse ribs of a one-way joist slab counted
    // into the slab's concrete (the printed take-off, one rib for each full
    // 4 m of the mean span less 0.1 m); not on screen. Counted under the
    // viewer's rules, the ribs are those its rib bars count.
    bool TransverseRibConcrete = false;
    // The rib sides formed by removable pans: in every slab of fill code 3xx,
    // over the pan height less the void former's bottom plate (the printed
    // take-off); or in a slab of fill kind 3 only, a void slab counting as
    // kind 4, over the rib depth below the topping (the viewer).
    bool PansByFillCodeLessBottomPlate = false;
    // No fill under removable pans (the printed take-off); the viewer books
    // the slab's fill whatever forms its ribs.
    bool NoFillUnderRemovablePans = false;
    // The centre of a shell: the middle of A×C and B×D (the viewer), or of
    // V1 = B×C and V3 = A×D (the printed take-off).
    bool ShellCentreOnBCAndAD = false;
    // Bars that run from a slab with ribs into one without stop at the
    // edge; a slab has ribs by its rib spacing alone (the printed take-off)
    // or by its rib width and spacing (the viewer).
    bool RibsBySpacingAlone = false;
};
const SlabQuantityRules& ScreenSlabQuantityRules();
const SlabQuantityRules& PrintedSlabQuantityRules();

// A shell slab (kinds 3 to 6) keeps in its table entry the rise percent the
// take-off measures it with (engineering/quantity/shell_surface.h); other
// slabs are left as they are.
void KeepShellRisePercent(model::FloorEntry& slab);

// The outline of a slab between the axis lines of its edges 1..4 (index
// 0..3; edges 1 and 2 on the first family, 3 and 4 on the second): corners
// V1..V4 (V1 = edge 3 x edge 2, V2 = edge 2 x edge 4, V3 = edge 4 x edge 1,
// V4 = edge 1 x edge 3) in single precision, and the area.
struct SlabOutline {
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0};
    double Area = 0;
};
// Edges 1 and 3 move by +a, edges 2 and 4 by -a (into the slab when edges 1
// and 3 are the lower axes).
SlabOutline SlabOutlineOf(const common::LineValue (&edges)[4], const double (&allowance)[4]);

// The values of one slab: its table entry, its edges as the slab result
// record gives them and its outlines.
struct SlabQuantityInput {
    std::int32_t Kind = 0;          // 0 two-way, 1 one-way X, 2 one-way Y, 3 dome, 4 cone, 5/6 vaults
    double d = 0;                   // thickness, cm
    double RibWidth = 0;            // cm
    double RibSpacing = 0;          // cm; the rise percent of the shell kinds
    std::int32_t FillCode = 0;      // fill kind x 100 + topping thickness (cm)
    double BottomPlate = 0;         // cm, the void former's bottom plate
    bool RemovablePans = false;     // waffle pans taken out after casting
    bool VoidSlab = false;          // the slab's void-slab byte is 2
    // Corners V1..V4 of the formed outline (m) and its area, the area with
    // every edge set in (m²), and the corners at the axis crossings.
    double X[4] = {0, 0, 0, 0}, Y[4] = {0, 0, 0, 0};
    double GrossArea = 0, NetArea = 0;
    double AxisX[4] = {0, 0, 0, 0}, AxisY[4] = {0, 0, 0, 0};
    // Edges 1..4 (index 0..3): supporting member number, neighbour slab,
    // inner allowance (m).
    std::int32_t Support[4] = {0, 0, 0, 0};
    std::int32_t Neighbour[4] = {0, 0, 0, 0};
    double Allowance[4] = {0, 0, 0, 0};
};

// The input of slab `slab` from its table entry and its result record: the
// void former's plate from `catalogues`, whether waffle pans are taken out
// after casting, and the edges' supports, neighbours and offsets; then its
// outlines between its axes under `rules` (`beamCount` the beams of the
// beam list).
SlabQuantityInput SlabQuantityInputOf(const model::FloorEntry& slab, const model::SlabResultRecord& result,
                                      const decltype(model::LoadUseState::SlabSystemLibraries)& catalogues,
                                      bool removablePans, std::int32_t beamCount, const SlabQuantityRules& rules);

// The slab's outlines from the axis lines of its edges under `rules`: the
// gross outline with every edge set in, the formed one with the edges the
// rules set in (`beamCount` the beams of the beam list; a slab beam follows
// them, below 100000), and the axis corners.
void SetSlabOutlines(SlabQuantityInput& in, const common::LineValue (&edges)[4], std::int32_t beamCount,
                     const SlabQuantityRules& rules);

struct SlabQuantities {
    double Lx1 = 0, Lx2 = 0, Ly1 = 0, Ly2 = 0;  // m
    double Area = 0;           // soffit area, m² (the surface of a shell)
    double Formwork = 0;       // the soffit and the free edges, m²
    double Concrete = 0;       // m³, without the slab beams
    double Filler = 0;         // m³
    double EdgeHeight = 0;     // cm, the height of a free edge
    double PanFormwork = 0;    // rib sides formed by removable waffle pans, m²
    bool Ribbed = false;
};

SlabQuantities SlabQuantitiesOf(const SlabQuantityInput& in, const SlabQuantityRules& rules);

// The bottom plate (cm) of the former of a void slab (slab system 2) of a
// void-former catalogue above 3 of `catalogues`: its item's plate; 0 for
// every other slab.
double VoidFormerBottomPlate(const model::FloorEntry& slab,
                             const decltype(model::LoadUseState::SlabSystemLibraries)& catalogues);

}  // namespace engineering
