#include "dralip/chapters/member_checks/beam_flanges.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "engineering/capacity/beam_flanges.h"
#include "model/project/project_model.h"

namespace dralip::member_checks {

namespace {

using model::Model;

// Least thickness (cm) of the top plate of a ribbed slab.
constexpr double LeastTopPlate = 5;
// The overhang is at most this many flange thicknesses.
constexpr double OverhangThicknesses = 6;

double Length(std::int32_t line, std::int32_t from, std::int32_t to) {
    const double x1 = common::AxisCrossX(line, from), y1 = common::AxisCrossY(line, from);
    const double x2 = common::AxisCrossX(line, to), y2 = common::AxisCrossY(line, to);
    return std::hypot(x2 - x1, y2 - y1);
}

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(Model.StoreyTable);
    return Storeys::InRange(s) ? Model.StoreyTable[s].Level : 0.0;
}

// The share of the span between zero-moment points by the support case:
// both ends continuous, one end continuous, a cantilever, simply supported.
double ZeroMomentShare(std::int32_t endCondition) {
    switch (endCondition) {
    case 0: return 0.6;
    case 1:
    case 2: return 0.8;
    case 3:
    case 4: return 1.5;
    default: return 1.0;
    }
}

SideFlange Side(const model::BeamEntry& beam, std::int32_t direction, double span, double share, std::int32_t slab) {
    SideFlange f;
    using Floors = decltype(Model.FloorTable);
    if (slab == 0 || !Floors::InRange(slab)) return f;
    const model::FloorEntry& s = Model.FloorTable[slab];
    // Edge axes: A1, A2 of one family and B1, B2 of the other; side 1 runs
    // on B1 from A1 to A2, side 3 on B2; sides 4 and 2 on A1 and A2.
    const std::int16_t A1 = s.V9, A2 = s.V10, B1 = s.V11, B2 = s.V12;
    const std::int16_t ribWidth = s.V7, ribSpacing = s.V8, ribCode = s.V13, shape = s.V15;
    if (ribWidth >= 1 && ribSpacing >= 1) {
        f.Thickness = std::max<double>(ribCode % 100, LeastTopPlate);
        f.Width = OverhangThicknesses * f.Thickness;
        return f;
    }
    if (static_cast<float>(s.V2) == static_cast<float>(beam.Depth)) return f;
    double w = 0;
    if (direction == 1) w = 100 * (Length(B1, A1, A2) + Length(B2, A1, A2)) / 2;
    else if (direction == 2) w = 100 * (Length(A1, B1, B2) + Length(A2, B1, B2)) / 2;
    f.Thickness = s.V2;
    f.Width = std::min({10 * span * share, w / 2, OverhangThicknesses * f.Thickness});
    double offset = 0;
    const std::int16_t line = beam.LineAxis;
    if (shape == 0) offset = s.V6;
    else if ((shape == 1 && line == B1) || (shape == 2 && line == B2) || (shape == 3 && line == A1) || (shape == 4 && line == A2))
        offset = s.V6;
    f.Level = (StoreyLevel(StoreyOf(beam.Number, Model.BeamDivisor)) - StoreyLevel(StoreyOf(s.Number, Model.SlabDivisor))) * 100 + offset;
    return f;
}

}  // namespace

BeamFlanges BeamFlangeData(std::int32_t beam, std::int32_t direction, double span, std::int32_t slab1,
                           std::int32_t slab2, std::int32_t endCondition) {
    BeamFlanges f;
    if (!Model.BeamTable.InRange(beam)) return f;
    const model::BeamEntry& e = Model.BeamTable[beam];
    const double share = ZeroMomentShare(endCondition);
    f.Side1 = Side(e, direction, span, share, slab1);
    f.Side2 = Side(e, direction, span, share, slab2);
    return f;
}

double TSectionInertia(std::int32_t beam, double h, double top, BeamFlanges& f, double& centroid) {
    engineering::BeamFlanges g;
    g.Overhang1 = f.Side1.Width, g.Thickness1 = f.Side1.Thickness, g.SlabLevel1 = f.Side1.Level;
    g.Overhang2 = f.Side2.Width, g.Thickness2 = f.Side2.Thickness, g.SlabLevel2 = f.Side2.Level;
    const engineering::TSection t = engineering::TSectionOf(beam, h, top, g, engineering::PrintedTSectionRules);
    f.Side1.Level = g.SlabLevel1, f.Side2.Level = g.SlabLevel2;
    centroid = t.Centroid;
    return t.Inertia;
}

}  // namespace dralip::member_checks
