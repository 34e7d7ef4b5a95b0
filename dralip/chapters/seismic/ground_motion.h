#pragma once
// The Sds of the analysis' ground-motion level, and the overstrength factor
// D of a storey (the basement storeys' own value under the 2018 code).

namespace dralip::seismic {

float GroundMotionSds();
float StoreyOverstrengthFactor(long storey);

}  // namespace dralip::seismic
