#include "engineering/quantity/beam_bar_ends.h"

#include <algorithm>

namespace engineering {

BeamBarEnd BeamRunBarEnd(bool continues, double outer, double inner, double lap, double depth, double cover, double d2,
                         bool confined) {
    BeamBarEnd e;
    e.WebPart = std::min(outer, 0.7);
    if (continues) {
        e.Lap = lap + outer;
        e.Extension = outer;
    } else if (outer + inner > 1.5 && confined) {
        e.Lap = e.Extension = e.WebPart = 0.05 * d2 - inner;
    } else {
        e.Lap = e.Extension = depth - 3 * cover / 100 + std::min(outer, 0.7);
    }
    return e;
}

}  // namespace engineering
