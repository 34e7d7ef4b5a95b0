/*
 * Runs the shared wall-leg search on the work polygon and narrows its results to the float and
 * 16-bit fields of the chapters. The outline has to be in the work polygon before the call.
 */
#include "dralip/chapters/member_checks/polygon_column_legs.h"

#include "common/geometry/work_polygon.h"

namespace dralip::member_checks {

PolygonLegs PolygonColumnLegs(double b, double h, double c, int mode) {
    PolygonLegs out;
    const common::WorkPolygonState& w = common::WorkPolygon;
    // Fewer than three points enclose no area; the result then has Count 0 but still Status Found,
    // so a caller has to look at both.
    if (w.WorkPolygonCount < 3) return out;
    const engineering::PolygonWallLegs legs =
        engineering::FindPolygonWallLegs(w, b, h, c, mode, engineering::PrinterWallLegRules);
    out.Status = legs.Status;
    for (std::size_t i = 0; i < out.Legs.size(); ++i) {
        const engineering::WallLeg& l = legs.Table[i];
        out.Legs[i] = {static_cast<float>(l.Thickness), static_cast<float>(l.Length), static_cast<std::int16_t>(l.Direction)};
    }
    out.Count = legs.Count;
    out.AreaX = static_cast<float>(legs.SumX);
    out.AreaY = static_cast<float>(legs.SumY);
    // Mode 1 ends here, leaving the core ratio and governing legs at 0.
    if (mode == 1) return out;
    if (legs.HasRatio) out.CoreRatio = static_cast<std::int16_t>(legs.CoreRatio);
    out.XThickness = static_cast<std::int16_t>(legs.XThickness);
    out.XLength = static_cast<std::int16_t>(legs.XLength);
    out.YThickness = static_cast<std::int16_t>(legs.YThickness);
    out.YLength = static_cast<std::int16_t>(legs.YLength);
    return out;
}

}  // namespace dralip::member_checks
