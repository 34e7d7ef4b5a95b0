/*
 * Paints one floor slab on a plan picture: first its area, then the pattern that its type, kind
 * and rib sizes call for. PrepareSlabCorners writes the corners to the shared common::WorkPolygon,
 * and the dome and shell patterns read the pixel ones back, so the corners must be in place before
 * DrawPlanSlab runs. The outline itself comes from Sheets.ScreenPoints, also filled beforehand.
 * Both stores hold one slab at a time, so a slab has to be drawn before the next one is prepared.
 */
#include "virmon/sheets/plan_slab.h"

#include <cmath>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "model/geometry/model_fields.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/slab_drawing.h"

using namespace model;

namespace virmon {

using namespace sheetfields;
using gui::RGB;

namespace slabdraw {

double CornerX(int c) { return common::WorkPolygon.WorkPolygonX[c]; }
double CornerY(int c) { return common::WorkPolygon.WorkPolygonY[c]; }
// The origin is in metres and is added before scaling: x = 3 with origin 2 and scale 20 gives
// pixel 100.
double PixelX(double x) { return rt::RoundEven((SheetHost.PlanOriginX + x) * SheetHost.PlanScale); }
double PixelY(double y) { return rt::RoundEven((SheetHost.PlanOriginY + y) * SheetHost.PlanScale); }

}  // namespace slabdraw

void PrepareSlabCorners(std::int32_t slab) {
    common::WorkPolygonState& w = common::WorkPolygon;
    // The axes whose crossing is corner k: side 4-1 or 2-3 with side 1-2 or 3-4.
    const int axes[5][2] = {{0, 0}, {1, 3}, {2, 3}, {2, 4}, {1, 4}};
    for (int k = 1; k <= 4; ++k) {
        // The second argument of SideAxis is not a corner number: 1 stands for side 4-1, 2 for
        // side 2-3, 3 for side 1-2 and 4 for side 3-4. Corner 3 thus crosses axes 2 and 4.
        const std::int32_t a = SideAxis(slab, axes[k][0]), b = SideAxis(slab, axes[k][1]);
        w.WorkPolygonX[k] = static_cast<float>(common::AxisCrossX(a, b));
        w.WorkPolygonY[k] = static_cast<float>(common::AxisCrossY(a, b));
        // The pixel corners are computed from the single-precision values just stored, so these
        // lines must follow the two above.
        w.WorkPolygonX[k + 10] = static_cast<float>(slabdraw::PixelX(w.WorkPolygonX[k]));
        w.WorkPolygonY[k + 10] = static_cast<float>(slabdraw::PixelY(w.WorkPolygonY[k]));
    }
    // Repeating the first corner lets a reader take side k as points k to k + 1, without a special
    // case for side 4-1.
    w.WorkPolygonX[5] = w.WorkPolygonX[1];
    w.WorkPolygonY[5] = w.WorkPolygonY[1];
    w.WorkPolygonX[15] = w.WorkPolygonX[11];
    w.WorkPolygonY[15] = w.WorkPolygonY[11];
}

namespace {

using slabdraw::CornerX;
using slabdraw::CornerY;

constexpr gui::Color ShellLineColour = RGB(47, 140, 185);
const double kPi = 4 * std::atan(1.0);

void OutlinePolygon(gui::Picture& p, std::int32_t pointCount) {
    if (pointCount <= 0) return;
    // The count may equal the array size, since elements 0 to pointCount - 1 are used; a larger
    // one raises the subscript error before the points are read.
    if (pointCount > static_cast<std::int32_t>(Sheets.ScreenPoints.size())) rt::Raise(rt::ErrSubscript);
    p.Polygon(Sheets.ScreenPoints.begin(), pointCount);
}

// Both sizes must be positive; a slab with a width but no spacing is not ribbed here.
bool Ribbed(std::int32_t slab) { return RibWidth(slab) > 0 && RibSpacing(slab) > 0; }

// Colours of the picture by fill code; some codes fill the outline at once.
void PictureByFillCode(std::int32_t slab, gui::Picture& p, std::int32_t pointCount, std::int32_t fillCode) {
    // Types from 3 up take the plain colours even when they carry rib sizes.
    const bool ribbed = Ribbed(slab) && SlabType(slab) < 3;
    if (fillCode == 1) {
        p.SetFillColor(ribbed ? RGB(15, 71, 113) : RGB(20, 99, 156));
        // This replaces the outline colour that DrawPlanSlab set just before the call; codes 20
        // and 28 do the same. Codes without a branch, such as 23, leave the picture's fill colour
        // as it was.
        p.SetForeColor(RGB(83, 170, 213));
    } else if (fillCode < 16) {
        p.SetFillColor(gui::QBColor(fillCode));
    } else if (fillCode == 20) {
        p.SetFillColor(ribbed ? RGB(15, 71, 113) : RGB(22, 109, 173));
        p.SetForeColor(RGB(83, 170, 213));
    } else if (fillCode == 21) {
        p.SetFillColor(RGB(137, 167, 188));
    } else if (fillCode == 22) {
        p.SetFillColor(RGB(45, 71, 162));
    } else if (fillCode == 25) {
        p.SetFillColor(ribbed ? RGB(0, 112, 176) : RGB(0, 160, 208));
    } else if (fillCode == 26) {
        p.SetFillColor(RGB(160, 160, 160));
    } else if (fillCode == 27) {
        p.SetFillColor(RGB(0, 128, 192));
        // The solid area has to be painted now, because the brush is a hatch from here on.
        // DrawPlanSlab then draws the outline a second time with that hatch, except for slope
        // codes 5 to 8.
        OutlinePolygon(p, pointCount);
        p.SetFillColor(RGB(0, 64, 128));
        p.SetFillStyle(gui::vbDownwardDiagonal);
    } else if (fillCode == 28) {
        p.SetFillColor(RGB(19, 95, 151));
        p.SetForeColor(RGB(83, 170, 213));
        OutlinePolygon(p, pointCount);
        p.SetFillColor(RGB(21, 111, 176));
        p.SetFillStyle(gui::vbDiagonalCross);
    }
}

}  // namespace

namespace slabdraw {

SchemeColours FillCodeScheme(std::int32_t slab, std::int32_t fillCode) {
    // A slab counts as ribbed here when it has both rib sizes and is no shell.
    const bool ribbed = Ribbed(slab) && SlabType(slab) < 3;
    // Codes without a branch below keep the default colours of SchemeColours.
    SchemeColours sc;
    auto set = [&](gui::Color l, gui::Color m, gui::Color d) {
        sc.light = l;
        sc.middle = m;
        sc.dark = d;
    };
    if (fillCode == 1) {
        if (ribbed) std::swap(sc.middle, sc.dark);
    } else if (fillCode == 20) {
        if (ribbed) std::swap(sc.middle, sc.dark);
        else sc.middle = RGB(0, 64, 112);
    } else if (fillCode == 21) {
        set(RGB(96, 136, 164), RGB(137, 167, 188), RGB(168, 191, 206));
    } else if (fillCode == 22) {
        set(RGB(50, 80, 184), RGB(45, 71, 162), RGB(32, 51, 119));
    } else if (fillCode == 25) {
        set(RGB(0, 192, 224), RGB(0, 160, 208), RGB(0, 112, 176));
        // The swap must follow the set. For code 25 it makes middle RGB(0, 112, 176), the same
        // colour PictureByFillCode gives the area of a ribbed slab.
        if (ribbed) std::swap(sc.middle, sc.dark);
    } else if (fillCode == 26) {
        set(RGB(64, 64, 96), RGB(112, 144, 176), RGB(112, 112, 112));
    } else if (fillCode == 27) {
        set(RGB(0, 128, 160), RGB(0, 0, 160), RGB(0, 0, 160));
    }
    return sc;
}

}  // namespace slabdraw

namespace {

void DomeRings(gui::Picture& p, std::int32_t pointCount) {
    const double cx = (CornerX(11) + CornerX(12) + CornerX(13) + CornerX(14)) / 4;
    const double cy = (CornerY(11) + CornerY(12) + CornerY(13) + CornerY(14)) / 4;
    // The ring step is an eighth of half the diagonal 11-13: a diagonal of 320 pixels gives R = 20
    // and rings from 20 to 160. Below 32 pixels the rings would be under 2 pixels apart, and
    // neither rings nor spokes are drawn.
    const double R = common::Hypot(CornerX(13) - CornerX(11), CornerY(13) - CornerY(11)) / 2 / 8;
    if (R < 2) return;
    const auto& pts = Sheets.ScreenPoints;
    for (std::int32_t i = 0; i < pointCount; ++i)
        p.Line(static_cast<float>(cx), static_cast<float>(cy), pts[i].x, pts[i].y, ShellLineColour);
    // The rings come after the spokes and so lie over them, darkening outwards from RGB(62, 157,
    // 203) to RGB(55, 136, 175).
    for (int i = 1; i <= 8; ++i)
        p.Circle(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(i * R),
                 RGB(63 - i, 160 - 3 * i, 207 - 4 * i));
}

void ShellLines(std::int32_t slab, gui::Picture& p) {
    const double L1 = common::Hypot(CornerX(12) - CornerX(11), CornerY(12) - CornerY(11));
    const double L2 = common::Hypot(CornerX(14) - CornerX(11), CornerY(14) - CornerY(11));
    // Written as a negated test, so a length that is not a number also ends the routine.
    if (!(L1 >= 20 && L2 >= 20)) return;
    const bool type5 = SlabType(slab) == 5;
    // Lines along one pair of sides, dense near the edges, between the halves
    // h1 (from corner 11) and h2 (from the corner opposite).
    const int a0 = 11, a1 = type5 ? 12 : 14;  // first side: corner 11 to a1
    // Point b0 lies opposite corner 11 and b1 opposite a1, so equal shares of the two sides join
    // up without the lines crossing each other.
    const int b0 = type5 ? 14 : 12, b1 = 13;  // opposite side: b0 to corner 13
    const double h1x = (CornerX(a1) - CornerX(a0)) / 2, h1y = (CornerY(a1) - CornerY(a0)) / 2;
    const double h2x = (CornerX(b1) - CornerX(b0)) / 2, h2y = (CornerY(b1) - CornerY(b0)) / 2;
    for (int i = 1; i <= 7; ++i) {
        const double t = i - 4;
        const double c = std::fabs(std::cos(t * kPi / 8)) + 1;
        // s counts half sides from the start of the side, 1 being its middle. For i = 4 to 7 it is
        // about 1, 1.39, 1.68 and 1.83, so the gaps shrink towards the edge; i = 1 to 3 mirror
        // this.
        const double s = 1 + c * t / 5;
        p.Line(static_cast<float>(CornerX(a0) + s * h1x), static_cast<float>(CornerY(a0) + s * h1y),
               static_cast<float>(CornerX(b0) + s * h2x), static_cast<float>(CornerY(b0) + s * h2y), ShellLineColour);
    }
    // Dividing by the plan scale turns the length of side 11-14 back into metres. The divisor n +
    // 1 below keeps the lines off both end sides: n = 4 puts them at 1/5 to 4/5, and n = 0 draws
    // none.
    const std::int32_t n = static_cast<std::int32_t>(rt::RoundEven(L2 / SheetHost.PlanScale));
    // Straight lines across: parallel to side 11-a1, stepped along side 11-b0.
    for (std::int32_t j = 1; j <= n; ++j) {
        const double dx = (CornerX(b0) - CornerX(11)) * j / (n + 1), dy = (CornerY(b0) - CornerY(11)) * j / (n + 1);
        p.Line(static_cast<float>(CornerX(11) + dx), static_cast<float>(CornerY(11) + dy),
               static_cast<float>(CornerX(a1) + dx), static_cast<float>(CornerY(a1) + dy), ShellLineColour);
    }
}

}  // namespace

void DrawPlanSlab(std::int32_t slab, gui::Picture& picture, std::int32_t pointCount, std::int16_t outlineColour,
                  std::int32_t fillCode, std::int32_t& hatchStyle) {
    gui::Picture& p = picture;
    p.SetFillStyle(gui::vbFSSolid);
    p.SetForeColor(gui::QBColor(outlineColour));
    const slabdraw::SchemeColours scheme = slabdraw::FillCodeScheme(slab, fillCode);
    // This runs after the solid style and outline colour are set, because some fill codes replace
    // either of them.
    PictureByFillCode(slab, p, pointCount, fillCode);

    const std::int32_t type = SlabType(slab);
    const std::int32_t kind = SlabKind(slab);
    if (type == 3) hatchStyle = 7;
    else if (type == 5) hatchStyle = 2;
    else if (type == 6) hatchStyle = 3;
    if ((kind == 1 || kind == 3) && RibSpacing(slab) == 0) hatchStyle = 0;

    const std::int32_t slope = SlopeCode(slab);
    // Slope codes 5 to 8 skip only this painting of the area; the patterns, hatch and ribs below
    // are still reached.
    if (!(slope >= 5 && slope <= 8)) {
        if (kind == 11) p.SetFillStyle(gui::vbDiagonalCross);
        // The pen takes the fill colour, so the border of a ribbed slab does not stand out from
        // its area.
        if (Ribbed(slab)) p.SetForeColor(p.FillColor());
        OutlinePolygon(p, pointCount);
    }
    if (Ribbed(slab)) hatchStyle = 0;

    if (type == 3 || type == 4) {
        // The circles of DomeRings would be filled with the current brush, each hiding what was
        // drawn inside it, if the style were not made transparent first.
        p.SetFillStyle(gui::vbFSTransparent);
        hatchStyle = 0;
        DomeRings(p, pointCount);
        return;
    }
    if (type == 5 || type == 6) {
        p.SetFillStyle(gui::vbFSTransparent);
        hatchStyle = 0;
        ShellLines(slab, p);
        return;
    }
    if ((kind == 1 || kind == 3) && RibSpacing(slab) == 0) {
        slabdraw::DrawStairSteps(slab, p);
        return;
    }
    // The hatch goes over the area already painted. Ribbed slabs never get here with one, as their
    // style was set to 0 above.
    if (hatchStyle > 0) {
        p.SetFillColor(RGB(0, 0, 160));
        p.SetFillStyle(hatchStyle);
        OutlinePolygon(p, pointCount);
    }
    // Kinds 1 to 10 go on to DrawSlabRibs even without rib sizes; kind 0 and kinds above 10 need
    // at least one size that is not zero.
    if ((kind == 0 || kind > 10) && RibWidth(slab) == 0 && RibSpacing(slab) == 0) return;
    slabdraw::DrawSlabRibs(slab, p, pointCount, scheme);
}

}  // namespace virmon
