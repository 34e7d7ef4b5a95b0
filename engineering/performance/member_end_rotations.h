#pragma once
// The deformation of a vertical member (column or wall panel) under the four
// earthquake cases of the linear analysis, as the column strain sheet, the
// viewer's linear plastic-hinge report and the printed strain chapter all
// work it: the seven motions of a member end from its joint and storey
// records of the displacement file, the clear length, the chord rotations
// along the two section axes between the displaced ends, the elastic end
// rotations at yield and the plastic rotations of the four hinge ends
// (1 X top, 2 X bottom, 3 Y top, 4 Y bottom). What the programs do
// differently is a rule of EndRotationRules; the angles, the rigid end
// length and the shear spans are the caller's inputs.

#include <array>
#include <cstdint>
#include <functional>

#include "model/results/records.h"

namespace engineering {

struct EndRotationRules {
    // The end motions, the displaced ends, the clear length, the chord
    // rotations, the yield rotations and the plastic rotations are held in
    // single precision.
    bool SinglePrecision = false;
    // A clear length that the rigid end length makes 0 or less is taken as
    // the storey height plus 0.1 m; otherwise it stays, and the chord
    // rotations are 0.
    bool LengthFallback = false;
};

// The column strain sheet, the viewer's plastic-hinge report, the printed chapter.
inline constexpr EndRotationRules StrainSheetRotationRules{false, false};
inline constexpr EndRotationRules HingeReportRotationRules{false, true};
inline constexpr EndRotationRules PrintedRotationRules{true, true};

// Where a load case's values lie in the displacement file: the records of a
// case, its joint block at the head (three per joint) and the storey rows
// of the storey block that follows (ux, then uy, then rz of every row).
struct EndRecordLayout {
    long long CaseRecords = 0;
    long long JointRecords = 0;
    long long StoreyRows = 0;
};

// One value of the displacement file by its record number (from 1).
using DisplacementRecord = std::function<double(long long)>;

// The motions of one end in one earthquake direction (index 1..7), each
// times the behaviour factor R: 1 the joint rotation a2, 2 a1, 3 the storey
// translation in x at the member's plan point, 4 in y, 5 the vertical
// displacement a3, 6 a2·cos φ − a1·sin φ, 7 a2·sin φ − a1·cos φ.
struct EndMotion {
    std::array<double, 8> C{};
};

// The member end read from the file.
struct EndPlace {
    std::int32_t Joint = 0;      // 0: a fixed support, all motions 0
    std::int32_t StoreyRow = 0;  // the storey row that carries the end
    bool Top = true;             // a bottom end on row 0 takes no storey terms
};

// End `end`'s motions in direction d = 1..4 (load case d + 8): the joint
// records (d + 7)·S + 3·(j − 1) + 1..3, the storey records (d + 7)·S + B + row,
// + rows, + 2·rows; (x, y) the member's plan point, (xc, yc) the centre of
// its storey row about which the storey turns, φ = `jointAngle` (radians).
EndMotion EndMotionOf(const DisplacementRecord& read, const EndRecordLayout& layout, const EndPlace& end, int d, double R,
                      double x, double y, double xc, double yc, double jointAngle, const EndRotationRules& rules);

// The clear length (m) between the level difference `height` and the
// rigid end length e.
double ClearLength(double height, double e, const EndRotationRules& rules);

struct ChordRotations {
    double X = 0, Y = 0;
};

// The chord rotations over clear length L: the top end carried by its
// rotations times the rigid end length e, T = (x + c3 + c1·e, y + c4 + c2·e)
// of the top, B = (x + c3, y + c4) of the bottom, then |T·e − B·e| / L
// along e = e1 = (cos θ, sin θ) for X and e = e2 = e1 × z = (sin θ, −cos θ)
// for Y; 0 when L is not above 0.
ChordRotations ChordRotationsOf(const EndMotion& top, const EndMotion& bottom, double x, double y, double e, double L,
                                double theta, const EndRotationRules& rules);

// The elastic end rotations at yield (index 1..4) from the signed yield
// moments M over length L with EI of the two axes:
// L·Mi/(3·EI)·(1 − 0.5·Mj/Mi), j the other end of the same axis; a zero
// moment or stiffness gives 0. Then bit 0 of `spanFlags` gives the X ends
// Ls·Mi/(3·EIx), else bit 1 the Y ends Ls·Mi/(3·EIy).
std::array<double, 5> YieldRotationsOf(double L, const std::array<double, 5>& M, double EIx, double EIy,
                                       std::int32_t spanFlags, double Ls, const EndRotationRules& rules);

// The plastic rotations (index 1..4): the chord rotation of the end's axis
// less |c6| (X ends) or |c7| (Y ends) of its own end and less |θy| of the end.
std::array<double, 5> PlasticRotationsOf(const ChordRotations& chord, const EndMotion& top, const EndMotion& bottom,
                                         const std::array<double, 5>& yield, const EndRotationRules& rules);

// The sums of the absolute end moments of load cases 1..12 of a member's
// record (index 1..4: X top, X bottom, Y top, Y bottom). An end whose sum is
// below UnloadedEndMoment carries no hinge: its plastic rotation and total
// curvature are 0.
std::array<double, 5> HingeEndMomentSums(const model::VerticalMemberRecord& r);
inline constexpr double UnloadedEndMoment = 0.01;

}  // namespace engineering
