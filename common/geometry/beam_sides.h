#pragma once
// Where the two long faces of a beam or wall panel lie beside its axis in
// plan, from its width and the eccentricity of its faces.

namespace common {

struct BeamSideOffsets {
    double First = 0, Second = 0;  // m, the first on the negative side
};

// width b in cm, eccentricity e in mm: e = 0 gives -b/200 and +b/200; e < 0
// gives e/1000 and e/1000 + b/100; e > 0 gives e/1000 - b/100 and e/1000.
inline BeamSideOffsets BeamSideOffsetsOf(double b, double e) {
    if (e < 0) return {e / 1000, e / 1000 + b / 100};
    if (e > 0) return {e / 1000 - b / 100, e / 1000};
    return {-b / 200, b / 200};
}

}  // namespace common
