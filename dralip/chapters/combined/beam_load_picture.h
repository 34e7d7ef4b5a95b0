#pragma once
// The load picture of one beam beside its block in the combined beam
// chapter: its member loads stacked in layers over the beam, its own dead
// load (lowered under the openings of the wall on it) and the beam between
// its supports with their labels, end marks and the axis length. Drawn with
// the graphic calls only; LineY does not move.

#include <cstdint>
#include <vector>

#include "dralip/chapters/slab_beam/member_load_file.h"
#include "model/results/records.h"

namespace dralip::combined {

// The member loads and wall openings of every beam, gathered once per
// chapter from the load file and the openings table.
struct BeamLoadIndex {
    std::vector<std::vector<slab_beam::MemberLoad>> Loads;     // by beam index
    std::vector<std::vector<std::int32_t>> Openings;           // OpeningTable rows (kind 1) by beam index
    const std::vector<slab_beam::MemberLoad>& LoadsOf(std::int32_t beam) const;
    const std::vector<std::int32_t>& OpeningsOf(std::int32_t beam) const;
};
BeamLoadIndex BuildBeamLoadIndex(const std::vector<slab_beam::MemberLoad>& loads);

// One load of the picture after the grouping and layering.
struct PictureLoad {
    double A1 = 0, A2 = 0, G1 = 0, G2 = 0, Q1 = 0, Q2 = 0;
    std::int32_t Source = 0;
    int Group = 0, Layer = 0;
};

// Groups the loads by source and stacks the groups that overlap along the
// beam in layers 1..; returns the layer count.
int LayerBeamLoads(std::vector<PictureLoad>& loads);

// The joint value j (the haunch depth, cm) and the start and end joint
// codes of a beam (the haunch lengths, cm; below 0 an end condition: -1
// pinned, -2 cracked, below -999 a moment reduced by -code - 1000 percent).
struct BeamJointValues {
    int J = 0, Start = 0, End = 0;
};
BeamJointValues BeamJoints(std::int32_t beam);

// The beam's own dead load (t/m): its line load and its share of the
// joint load over the axis length L (m); L of 0 adds no joint share.
double BeamOwnDeadLoad(std::int32_t beam, double L);

// Draws the picture of beam g whose ".BEA" record is given. Nothing is
// drawn for a beam whose axis length is 0.
void PrintBeamLoads(std::int32_t g, const model::BeamRecord& record, const BeamLoadIndex& index);

}  // namespace dralip::combined
