#pragma once
// The design option words that the design runs, sheets and chapters test,
// each bit read one way by both programs and named for its meaning. The
// words are loaded with their option groups (the named settings, option
// 17.9, the viewer's settings) into the inputs of the computations; a
// computation asks these, never the bit.
//
// The slab bar word ("SlabBarOptions", its whole value):
//   value 1    the slabs take straight bars only (no bent bars).
//   value 2    the ribs' bars are not split into two diameters.
//   value 4    no bent bars where a slab edge case applies.
//
// The beam stirrup word ("BeamStirrupOptions"):
//   value 1    a cantilever takes one stirrup zone (the zone spacing over
//              the whole beam).
//   value 2    so does a beam with a free end on a neighbour beam.
//
// The beam arrangement word (a beam's own flags word in the beam table,
// model::BeamArrangeOptions):
//   value 2    a line carries the largest support bottom steel of its beams
//              and its continuous top bars take the whole support area
//              (and the capacity-shear check skips a beam with diagonal bars).
//
// The rectangular beam word ("BeamRectangularBeamOption"):
//   value 1    beam sections without slab flanges.
//   value 2    with the finite-element floors, the flanges are left out of
//              the torsion constant and of the moment of inertia.
//
// The slab support minimum word ("SlabSupportMinOptions"):
//   value 1    a support's steel is at least a third of the span's.
//   value 2    and at least the support minimum ratio.
//
// The basement wall word ("BasementWallOptions"; the printer's soil
// pressure options):
//   value 1    the dynamic soil pressure by the Mononobe-Okabe method with
//              Ch = 0.24 Sds also under the codes with Sds.
//   value 2    the picture of a uniform static soil pressure.
//
// The wall shear word ("PanelWallShearOptionBits"):
//   value 1    the building's collapse-load ratio caps the walls' capacity
//              design shears and overstrength.
//   value 2    half the wall's seismic shear bounds its design shear from
//              below.
//
// The member check's column word ("MemberCheckColumnOptionBits"):
//   value 2    a shear wall is judged by the bar ratio of its end zones.
//
// The confinement shape word ("ColumnConfinementShapeMask"):
//   value 1    the area rule 0.3 (Ac / Ack - 1) fc / fy of the rectangular
//              and polygon columns' confinement steel.
//   value 2    the area rule 0.45 (Ac / Ack - 1) fc / fy of the circular ones.
//   value 4    the strength rule 0.075 fc / fy of the rectangular ones.
//   value 8    the strength rule 0.12 fc / fy of the circular ones.
//   values 1, 4  together: the rectangular columns' confinement rules (the
//                member check's end-zone ties, the tie spacing of the legs).
//   value 16   polygon columns are confined by their equivalent rectangle
//              (the tie spacing of the legs, the joints' confinement check).
//
// The capacity run's load transfer word ("CapacityLoadTransfer"):
//   value 2    an overloaded existing column's forces move onto its linked
//              new column.
//
// The end-zone transition word ("EndZoneTransitionFlags"):
//   value 1    the end zones taper above the critical height.
//
// Option 17.9, the bent-bar word of the foundations:
//   value 2    the foundations take no bent bars.

#include <cstdint>

namespace model {

// ---- The slab bar word ----
inline bool SlabBarsStraightOnly(std::int32_t word) { return (word & 1) != 0; }
inline bool RibBarsOfOneDiameter(std::int32_t word) { return (word & 2) != 0; }
inline bool SlabEdgeBarsStraight(std::int32_t word) { return (word & 4) != 0; }

// ---- The beam stirrup word ----
inline bool CantileverStirrupsInOneZone(std::int32_t word) { return (word & 1) != 0; }
inline bool FreeEndStirrupsInOneZone(std::int32_t word) { return (word & 2) != 0; }

// ---- The beam arrangement word ----
inline bool LineCarriesLargestSupportSteel(std::int32_t word) { return (word & 2) != 0; }

// ---- The rectangular beam word ----
inline bool BeamSectionsWithoutFlanges(std::int32_t word) { return (word & 1) != 0; }
inline bool FlangesOutOfStiffness(std::int32_t word) { return (word & 2) != 0; }

// ---- The slab support minimum word ----
inline bool SupportMinOfSpanThird(std::int32_t word) { return (word & 1) != 0; }
inline bool SupportMinOfRatio(std::int32_t word) { return (word & 2) != 0; }

// ---- The basement wall word ----
inline bool DynamicSoilPressureBySds(std::int32_t word) { return (word & 1) != 0; }
inline bool UniformStaticSoilPicture(std::int32_t word) { return (word & 2) != 0; }

// ---- The wall shear word ----
inline bool WallShearCollapseCap(std::int32_t word) { return (word & 1) != 0; }
inline bool WallShearHalfFloor(std::int32_t word) { return (word & 2) != 0; }

// ---- The member check's column word ----
inline bool WallsJudgedByEndZoneRatio(std::int32_t word) { return (word & 2) != 0; }

// ---- The confinement shape word ----
inline bool RectangularConfinementRules(std::int32_t word) { return (word & 5) != 0; }
inline bool ConfinementAreaRuleOfRectangles(std::int32_t word) { return (word & 1) != 0; }
inline bool ConfinementAreaRuleOfCircles(std::int32_t word) { return (word & 2) != 0; }
inline bool ConfinementStrengthRuleOfRectangles(std::int32_t word) { return (word & 4) != 0; }
inline bool ConfinementStrengthRuleOfCircles(std::int32_t word) { return (word & 8) != 0; }
inline bool PolygonColumnConfinementCheck(std::int32_t word) { return (word & 16) != 0; }

// ---- The capacity run's load transfer word ----
inline bool CapacityLoadTransferToNewColumn(std::int64_t word) { return (word & 2) != 0; }

// ---- The end-zone transition word ----
inline bool EndZonesTaperAboveCriticalHeight(std::int32_t word) { return (word & 1) != 0; }

// ---- Option 17.9 ----
inline bool FoundationBarsStraightOnly(std::int32_t word) { return (word & 2) != 0; }

}  // namespace model
