/*
 * Splits a beam's width into two face distances that add up to it: width 30 with code 100 gives b
 * = 0.1 and a = 0.2.
 */
#include "model/geometry/beam_faces.h"

#include <cstdlib>

namespace model {

void FaceOffsets(std::int32_t width, std::int32_t code, double& a, double& b) {
    if (code == 0) {
        a = b = width / 200.0;
    } else if (code > 0) {
        b = code / 1000.0;
        a = width / 100.0 - b;
    } else {
        a = std::abs(code) / 1000.0;
        b = width / 100.0 - a;
    }
}

}  // namespace model
