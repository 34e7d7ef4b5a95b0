#pragma once
// The chapter "FOUNDATION DESIGN RESULTS": per continuous footing and tie
// beam a block of design rows per span (moments, concrete stresses, steel
// areas and bars, the base slab's cantilever moment and the span's shear
// check), and per single footing its design table with the punching check.

#include <cstdint>
#include <string>

#include "model/results/soil_file.h"

namespace dralip::foundation {

// Chapter index entry of the chapter.
inline constexpr int FoundationDesignChapter = 32;

void PrintFoundationDesign();

// One continuous footing or tie beam (records first .. last of ".THE" and
// ".TMX") and one single footing (its record), with the joints' soil
// records read once by the caller.
void PrintContinuousFootingDesign(std::int32_t first, std::int32_t last, const model::SoilJointIndex& soil);
void PrintSingleFootingDesign(std::int32_t record);

// The punching check of a single footing as its table shows it: Vpr and Vpd
// (t) from the design record, the tie-beam flag (above 0: the tie beams
// carry the punching reinforcement) and whether the section failed.
struct FootingPunchingTexts {
    std::string Mark;      // " <" when Vpr < Vpd, else " >"
    std::string Forces;    // "  Vpr =   ... (t) < Vpd =   ... (t)"
    std::string Message;   // the text of the As' row: the failure or the punching message
};
FootingPunchingTexts SingleFootingPunching(double vpr, double vpd, int byTieBeam, bool sectionInsufficient);

}  // namespace dralip::foundation
