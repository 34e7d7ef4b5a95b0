/*
 * Passes footing layout to the engineering library under the printing rules and translates its
 * results into FootingFrame. Both public functions use the same Rules, so their rectangles follow
 * one convention.
 */
#include "dralip/plan/footing_outline.h"

#include "dralip/plan/outline_points.h"
#include "engineering/foundation/footing_outline.h"

namespace dralip {

namespace {

// The printed chapters' layout, with the printing program's outline loader.
constexpr engineering::FootingOutlineRules Rules = [] {
    // Starts from the library's printer preset and replaces only the outline loader, all at
    // compile time.
    engineering::FootingOutlineRules r = engineering::PrinterFootingOutlineRules;
    r.LoadOutline = &LoadElementPolygon;
    return r;
}();

// All arguments are doubles, so a swapped pair would compile unnoticed: callers give negative X,
// positive X, negative Y, positive Y.
FootingFrame FrameOf(double c, double s, double left, double right, double bottom, double top, double x, double y) {
    FootingFrame f;
    f.CosOut = c;
    f.SinOut = s;
    f.Left = left;
    f.Right = right;
    f.Bottom = bottom;
    f.Top = top;
    f.CentreX = x;
    f.CentreY = y;
    return f;
}

}  // namespace

FootingFrame FootingRectangleAtMember(std::int32_t footing, std::int32_t member, std::int32_t node,
                                      std::int32_t alignX, std::int32_t alignY, double& sizeX, double& sizeY) {
    const engineering::FootingPlacement p =
        engineering::AlignedFootingRectangle(Rules, footing, member, node, alignX, alignY, sizeX, sizeY);
    return FrameOf(p.C, p.S, p.ExtentNegX, p.ExtentPosX, p.ExtentNegY, p.ExtentPosY, p.RefX, p.RefY);
}

FootingGroup BuildFootingOutline(std::int32_t footing) {
    const engineering::FootingOutline o = engineering::BuildFootingOutline(Rules, footing, true);
    FootingGroup g;
    g.Member = o.Column;
    // Without a carried member the frame keeps its zeros.
    if (o.Column != 0)
        g.Frame = FrameOf(o.C, o.S, o.ExtentNegX, o.ExtentPosX, o.ExtentNegY, o.ExtentPosY, o.RefX, o.RefY);
    return g;
}

}  // namespace dralip
