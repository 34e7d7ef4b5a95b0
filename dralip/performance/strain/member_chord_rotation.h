#pragma once
// The deformation of a column or wall panel end in the linear earthquake
// analysis: the end displacement sets of the four seismic cases from the
// displacement file, the chord rotations of the member in its two local
// directions, the elastic end rotations at yield, and the plastic rotation
// and total curvature of each of the four hinge ends (1 X top, 2 X bottom,
// 3 Y top, 4 Y bottom).

#include <array>
#include <cstdint>

#include "model/results/displacement_file.h"

namespace dralip::strain {

// E(j, c): components j = 1..7 of seismic case c = 1..4 (index 0 unused).
struct EndDisplacementSet {
    std::array<std::array<float, 5>, 8> E{};
};

// Where a load case's values lie in the displacement file.
struct DisplacementLayout {
    long long CaseRecords = 0;   // records per load case
    long long JointRecords = 0;  // records of the joint block of a case
    long long StoreyRows = 0;    // analysis storey rows
};

// The member end handed to the reader.
struct MemberEnd {
    std::int32_t Joint = 0;      // 0: a fixed support, the set stays zero
    std::int32_t StoreyRow = 0;  // the diaphragm row that carries the end
    bool Top = true;
};

// The end set of one end: R the behaviour factor, (x, y) the member's plan
// position, alpha its plan angle. The storey turns about the centre of the
// end's storey row at which the file gives the row's translations, its
// centre of rigidity in the seismic results.
EndDisplacementSet ReadEndDisplacements(const model::DisplacementFile& file, const DisplacementLayout& layout, const MemberEnd& end,
                                        float R, double x, double y, double alpha);

struct ChordRotation {
    float L = 0, ThetaX = 0, ThetaY = 0;
};

// Case c's chord rotations from the end sets, the bottom point p1 and top
// point p2 (x, y, level; m), the plan angle and the rigid end length e (m).
ChordRotation ChordRotations(int c, const EndDisplacementSet& top, const EndDisplacementSet& bottom, const std::array<double, 3>& p1,
                             const std::array<double, 3>& p2, double alpha, double e);

// The elastic end rotations at yield from the signed yield moments M[1..4]
// (index 0 unused); chain bit 0 or bit 1 takes the chain shear span Ls.
std::array<float, 5> YieldRotations(const std::array<double, 5>& M, float L, double E, double Ix, double Iy, std::int32_t chainFlags,
                                    double Ls);

struct HingeRotations {
    std::array<double, 5> ThetaP{}, PhiT{};  // index 1..4
};

// Plastic rotations and total curvatures of the four hinge ends for case c;
// momentSums[1..4] the sums of the absolute end moments over the first
// twelve load-case entries (an end below 0.01 gets 0).
HingeRotations PlasticRotations(int c, const ChordRotation& chord, const EndDisplacementSet& top, const EndDisplacementSet& bottom,
                                const std::array<float, 5>& thetaEl, double lpx, double lpy, double phiYx, double phiYy,
                                const std::array<double, 5>& momentSums);

}  // namespace dralip::strain
