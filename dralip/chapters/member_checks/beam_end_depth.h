#pragma once
// The depth that can act at an outer end of a beam run carried by another
// beam: only the height over which the two beams overlap.

#include <cstdint>

namespace dralip::member_checks {

// d1, d2 (cm): the effective depths at the start of BeamRun.RunFirstBeam and
// at the end of BeamRun.RunLastBeam, lowered to the overlap with a beam
// that carries that end (no column there, no segment in line at about the
// same level, the end shear of the dead load towards the support), or set
// to 10 where the two do not overlap. `beam`: a segment of the run (its
// storey). Reads the records of the run's first and last segment from
// WorkBuffers.Beam[0] and Beam[1], which the caller has filled.
void BeamEndSupportDepth(std::int32_t beam, double& d1, double& d2);

}  // namespace dralip::member_checks
