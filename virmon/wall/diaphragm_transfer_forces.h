#pragma once
// Demand and resistance of the wall-diaphragm transfer check: the seismic
// storey shear the wall hands to its floor, the shear its contact faces
// carry through concrete and the surplus bars of the slabs and beams that
// cross them, and the transfer bars added to the two slabs with the longest
// faces and to the end bars of the beams that meet the wall.

#include <cstdint>
#include <vector>

#include "virmon/wall/diaphragm_transfer_faces.h"

namespace virmon {

// What one run computes (single precision, as the check keeps it).
struct TransferForces {
    float fctd = 0, fyd = 0;            // kgf/cm²
    float Vxbot = 0, Vybot = 0, Vxtop = 0, Vytop = 0;
    float D = 1, Vx = 0, Vy = 0;
    float SumVxr = 0, SumVyr = 0;
    std::int32_t FirstSlab = 0, FirstEdge = 0, SecondSlab = 0, SecondEdge = 0;
    float LongestSlabFace = 0;
    std::int32_t TransferNotPossible = 0;
    std::int32_t ThicknessFace = 0;     // 1-based face of the largest slab concrete term; 0 none
    // Per face of the last pass: direction (degrees), concrete terms, resistances.
    std::vector<float> BetaDeg, Vcx, Vcy, Vxr, Vyr;
};

// The surplus bars of the slab or beam met by face `face` (0-based) and the
// forces they carry along x (forceA) and y (forceB); `edge` the nearest slab
// edge (1..4, 0 none) of a slab face, untouched for a beam face. Writes the
// face's AsbValue and AsbCode.
void FaceSurplusRebarForce(std::size_t face, std::vector<TransferFace>& faces, float& forceA, float& forceB,
                           std::int32_t& edge);

// The surplus area Asb of a face as stored: (AsbValue / 100) ^ AsbCode.
double DecodedSurplusArea(const TransferFace& f);

// The wall's material strengths, then its demand.
void TransferMaterials(const TransferWall& w, TransferForces& t);
void TransferDemand(const TransferWall& w, TransferForces& t);

// One pass over the faces from zero sums; the first pass also finds the two
// longest-face slabs and the beams' surplus terms, the final one the face of
// the thickness advice.
enum class TransferPass { First, Second, Final };
void TransferResistancePass(TransferWall& w, TransferForces& t, TransferPass pass);

// The slab transfer bars of both directions, then (after the second pass)
// the beams' end bars.
void SlabTransferReinforcement(TransferWall& w, TransferForces& t);
// `again` is the silent run's one more pass for a small deficit: the beam end
// bars are then sized on top of the bars the first pass gave, not again from
// the design area (which alone would take back what the first pass added).
void BeamTransferReinforcement(TransferWall& w, TransferForces& t, bool again = false);

// Whether a silent run designs once more after its first write-back: the
// larger remaining deficit of the two directions, (V - ΣVr) / V where the
// faces carry less than V, is above 0 and below 5 %. `passes` counts the
// write-backs made; only the first is followed by another pass.
bool TransferPassAgain(const TransferForces& t, std::int32_t passes);

// The overstrength factor D of a storey's diaphragm.
float DiaphragmFactor(std::int32_t storey);

}  // namespace virmon
