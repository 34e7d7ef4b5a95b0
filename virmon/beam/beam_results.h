#pragma once
// The beam design result sheet: a click on a beam or a slab strip draws, on
// the main window's result picture EKR(0), the title, the table of design
// moments and section demands, the elevation of the member with its section
// data, the reinforcement lines and the warnings. Members numbered up to the
// beam count are beams ("K"), those after them slab strips ("M"), whose
// rebar records hold bar spacings (cm) where a beam's hold counts.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

// The member is a slab strip (numbered after the beams).
bool IsSlabStrip(std::int32_t member);

// The span chain of a member from the beam table and ".BEA": the first and
// the last consecutive entry sharing its member key, and the beams that
// continue the first segment at its start and the last at its end. A
// neighbour of the other kind (beam / slab strip) or a wall panel is 0.
struct BeamChain {
    std::int32_t First = 0, Last = 0, Left = 0, Right = 0;
};
BeamChain BeamChainOf(std::int32_t member);

// The ".Wmem" record of the infill wall standing on beam `member` (0 none).
std::int32_t InfillWallMemberOfBeam(std::int32_t member);

// The title line, e.g. "K105 KIRIS BETONARME SONUCLARI  ->  KZ05".
std::string BeamSheetTitle(std::int32_t member);

// Section state before the steel ratio: 1 when a design section's required
// concrete strength exceeds concreteStrength - 0.1, plus check-flag bits 0 and 3.
double BeamSectionState(const model::BeamRebarRecord& r, float concreteStrength);

// Steel ratio of the provided bars (support extra bars not counted): a
// beam's hanger, straight, bent-up, second bent-up and web bars over b x h;
// a slab strip's straight and bent-up bars per metre over 100 x h.
double BeamSteelRatio(const model::BeamRebarRecord& r, bool slabStrip, double b, double h);

// Thickest adjoining catalogue slab of system 2 (cm), 0 when none.
double SlabReductionOf(const model::BeamRecord& b);

// The steps of the sheet, in the order BeamResults runs them.
void DrawBeamDemandTable(std::int32_t member);   // moments and section demands
void DrawBeamElevation(std::int32_t member);     // elevation and member data
void DrawBeamRebarLines(std::int32_t member);    // reinforcement lines and warnings

namespace beam {
// Shows the sheet of `member` (0: nothing); mode 1 redraws in place.
void BeamResults(std::int32_t member, std::int16_t mode);
}  // namespace beam

}  // namespace virmon
