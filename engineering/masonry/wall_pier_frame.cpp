/*
 * Works out for one whole wall what its piers share: length, reaches over the end supports,
 * direction and in-plane shears. Everything comes from the crossings, the axis and the two
 * records, with no state kept between calls. The axis id picks the family, which governs both the
 * shear rotation and the direction.
 */
#include "engineering/masonry/wall_pier_frame.h"

#include <cmath>

namespace engineering::masonry {

namespace {

constexpr double HalfPi = 1.5707963267948966;

// cos(HalfPi) comes out near 6e-17 instead of 0; this clears such a trace so that a wall square to
// X keeps one X coordinate.
double Small(double v) { return std::fabs(static_cast<float>(v)) < 1e-7f ? 0.0 : v; }

}  // namespace

WallPierFrame WallPierFrameOf(std::int32_t axis, double slope, double x1, double y1, double x2, double y2,
                              const model::BeamRecord& line, const model::VerticalMemberRecord& wall) {
    using BR = model::BeamRecord;
    using VM = model::VerticalMemberRecord;
    WallPierFrame f;
    f.Length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double a = line.Get(BR::StartSupportOuter), b = line.Get(BR::StartSupportInner);
    const double c = line.Get(BR::EndSupportInner), d = line.Get(BR::EndSupportOuter);
    f.StartReach = line.Get(BR::PreviousSpan) == 0 ? a : (a - b) / 2;
    f.EndReach = line.Get(BR::NextSpan) == 0 ? d : (d - c) / 2;
    const bool second = axis > 2000;
    const double t = std::atan(slope);
    const double shearAngle = second ? t : -t;
    f.ShearX = wall.Get(VM::ShearX, 9) * std::cos(shearAngle) - wall.Get(VM::ShearY, 9) * std::sin(shearAngle);
    f.ShearY = wall.Get(VM::ShearY, 11) * std::cos(shearAngle) + wall.Get(VM::ShearX, 11) * std::sin(shearAngle);
    f.Direction = second ? 1 : 2;
    f.Angle = second ? t : HalfPi - t;
    f.Ux = Small(std::cos(f.Angle));
    f.Uy = Small(std::sin(f.Angle));
    // A negative dot product means the unit vector runs from end to start. Angle is not turned
    // with it.
    if (f.Ux * (x2 - x1) + f.Uy * (y2 - y1) < 0) f.Ux = -f.Ux, f.Uy = -f.Uy;
    f.StartJoined = line.Get(BR::StartCrossBeam1) + line.Get(BR::StartCrossBeam2) > 0;
    f.EndJoined = line.Get(BR::EndCrossBeam1) + line.Get(BR::EndCrossBeam2) > 0;
    return f;
}

}  // namespace engineering::masonry
