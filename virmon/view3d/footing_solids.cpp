// Continuous footings, tie beams and single footings of the 3D view.

#include "virmon/view3d/footing_solids.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/vectors.h"
#include "model/geometry/column_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

constexpr int LayerFoundationBeam = 7;
constexpr int LayerTieBeam = 9;
// In metres, like the levels it is added to, whereas the sizes in the tables are in centimetres.
constexpr double FlangeHeight = 0.2;
const GlColour TranslucentColour{0.55f, 0.55f, 0.5f};

GlColour Rgb(double r, double g, double b) {
    return GlColour{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

SolidPoint At(const SolidPoint& p, double z) { return SolidPoint{p.x, p.y, z}; }

// Plan y takes the place of FaceShade's z; the elevation plays no part, so this suits vertical
// faces only.
double Shade(const SolidPoint& a, const SolidPoint& b) { return FaceShade(a.x, b.x, a.y, b.y); }

// Top at zt in kt * c, bottom at zb in 0.4 * c (unless drawBottom is false),
// and the four sides in (base + 0.3 s) * cSide.
void Box(std::int32_t layer, const SolidPoint* k, double zb, double zt, const GlColour& top, const GlColour& c,
         double sideBase, const GlColour& cSide, bool drawBottom) {
    // Emits quads only: the caller must have opened glc::Quads, and k must hold points 1 to 5 with
    // point 5 repeating point 1, because the side loop reads k[i + 1].
    SolidColour(1, top);
    SolidQuad(layer, At(k[1], zt), At(k[2], zt), At(k[3], zt), At(k[4], zt));
    if (drawBottom) {
        SolidColour(0.4, c);
        SolidQuad(layer, At(k[1], zb), At(k[2], zb), At(k[3], zb), At(k[4], zb));
    }
    for (int i = 1; i <= 4; ++i) {
        // The shade runs from 0 to 1, so a base of 0.5 gives sides between 0.5 and 0.8 of the
        // colour, depending on their direction to the light.
        SolidColour(sideBase + 0.3 * Shade(k[i], k[i + 1]), cSide);
        SolidQuad(layer, At(k[i], zt), At(k[i], zb), At(k[i + 1], zb), At(k[i + 1], zt));
    }
}

void LowerExcavation(double level) {
    // Keeps the lowest underside met so far. It starts from the 0 set in
    // BuildContinuousFootingList, so foundations wholly above 0 leave it at 0.
    if (level < FoundationView.ExcavationLevel) FoundationView.ExcavationLevel = level;
}

}  // namespace

// Builds the plan rectangle of a member between two axis crossings. Crossings and corners are in
// metres, the four reaches in centimetres. On a flat second-family axis from (0, 0) to (5, 0),
// with lower 20, upper 30 and 10 at both ends, the corners are (-0.1, -0.2), (5.1, -0.2), (5.1,
// 0.3) and (-0.1, 0.3).
SpanRect SpanRectangle(std::int32_t axis, std::int32_t startAxis, std::int32_t endAxis, double lower, double upper,
                       double back, double forward) {
    SpanRect r;
    r.Start = AxisCrossing(axis, startAxis);
    r.End = AxisCrossing(axis, endAxis);
    r.Length = std::hypot(r.End.x - r.Start.x, r.End.y - r.Start.y);
    // Axis ids up to 2000 belong to the first family, which runs along y when its coefficient is
    // 0; the others run along x.
    const bool firstFamily = axis <= 2000;
    const std::int32_t index = common::AxisIndex(axis);
    using XTable = decltype(common::Axes.XAxisTable);
    using YTable = decltype(common::Axes.YAxisTable);
    double k = 0;  // an id outside the tables lies flat
    if (firstFamily && XTable::InRange(index)) k = common::Axes.XAxisTable[index].Coefficient1;
    if (!firstFamily && YTable::InRange(index)) k = common::Axes.YAxisTable[index].Coefficient1;
    const double th = std::atan(k);
    // Along the axis and square to it, towards the upper side.
    double ax = firstFamily ? std::sin(th) : std::cos(th), ay = firstFamily ? std::cos(th) : std::sin(th);
    // For a flat axis the upper side is +x in the first family and +y in the second.
    double ux = firstFamily ? std::cos(th) : -std::sin(th), uy = firstFamily ? -std::sin(th) : std::cos(th);
    if ((r.End.x - r.Start.x) * ax + (r.End.y - r.Start.y) * ay < 0) {
        // An end crossing behind the start: turn the rectangle half round
        // rather than mirror it, so its corners keep their winding (culled
        // faces and DXF normals stay those of a forward member); the lower
        // part stays on the lower side of the axis.
        ax = -ax;
        ay = -ay;
        ux = -ux;
        uy = -uy;
        // Turning the cross direction alone would put the lower reach on the upper side; the swap
        // puts it back.
        std::swap(lower, upper);
    }
    // The end face is measured from the start crossing, so the length in centimetres is added to
    // the forward reach.
    const double far = 100 * r.Length + forward;
    auto corner = [&](double across, double along) {
        return SolidPoint{r.Start.x + (across * ux + along * ax) / 100, r.Start.y + (across * uy + along * ay) / 100, 0};
    };
    // The families list their corners in different orders because their along and cross directions
    // are exchanged; both orders run the same way round in plan.
    if (firstFamily) {
        r.Corner[1] = corner(-lower, -back);
        r.Corner[2] = corner(upper, -back);
        r.Corner[3] = corner(upper, far);
        r.Corner[4] = corner(-lower, far);
    } else {
        r.Corner[1] = corner(-lower, -back);
        r.Corner[2] = corner(-lower, far);
        r.Corner[3] = corner(upper, far);
        r.Corner[4] = corner(upper, -back);
    }
    r.Corner[5] = r.Corner[1];
    // The rectangle is also left in the shared work polygon, in metres and as floats, with the
    // point count untouched. The next call overwrites it, while the returned corners keep double
    // precision.
    auto& wp = common::WorkPolygon;
    for (int i = 1; i <= 5; ++i) {
        wp.WorkPolygonX[i] = static_cast<float>(r.Corner[i].x);
        wp.WorkPolygonY[i] = static_cast<float>(r.Corner[i].y);
    }
    return r;
}

// Builds one display list per footing: all rows when number is 0, else only the row asked for.
void BuildContinuousFootingList(std::int32_t& counter, std::int32_t number) {
    // Only this builder resets the level; the tie beam and single footing builders just lower it.
    // It therefore has to run before them for the level to cover all three.
    FoundationView.ExcavationLevel = 0;
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 1001;
    for (std::int32_t i = first; i <= last; ++i) {
        const ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
        // The first row without an axis ends the table. A single rebuild skips this test and takes
        // the row as it is.
        if (number == 0 && e.V5 == 0) break;
        double bl = 0, bu = 0;
        model::SplitFaces(e.V10, e.V3, bl, bu);
        const double F = e.V4;
        double fl = 0, fu = 0;
        // Places the flange around the beam, with fl + fu = F in each case. For F = 100, bl = 10
        // and bu = 30, code 1 makes the upper faces flush (70 and 30), code 2 the lower ones (10
        // and 90), and any other code gives 40 and 60, an overhang of 30 on both sides.
        if (e.V1 == 1) {
            fu = bu;
            fl = F - bu;
        } else if (e.V1 == 2) {
            fl = bl;
            fu = F - bl;
        } else {
            fl = F / 2 - (bu - bl) / 2;
            fu = F - fl;
        }
        const double zb = e.V11, zt = zb + e.V2 / 100.0, zf = zb + FlangeHeight;
        LowerExcavation(zb);
        GlColour c = ItemColour(GlFoundation);
        const bool insufficient = View3D.InsufficientMode && model::foundationfields::StripInsufficient(e) > 0;
        if (insufficient) c = Rgb(0.9, 0.5, 0.9);
        const bool highlight = Scene.HighlightBuild > 0 && number > 0;
        // Set after the insufficient colour, so the highlight wins when both apply. It needs a
        // rebuild of a single row.
        if (highlight) c = Rgb(1.0, 0.65, 0.5);

        const std::int32_t id = NextListId(counter, number);
        const SpanRect flange = SpanRectangle(e.V5, e.V6, e.V7, fl, fu, e.V8, e.V9);
        const double half = flange.Length / 2;
        if (number == 0) {
            // The radius is half the length plus the full height, so it reaches past the ends: 6 m
            // long and 0.8 m high gives 3.8.
            RecordList(id, PickKind::ContinuousFooting, i, static_cast<float>(half + std::fabs(zt - zb)),
                       static_cast<float>((flange.Start.x + flange.End.x) / 2),
                       static_cast<float>((flange.Start.y + flange.End.y) / 2), static_cast<float>((zb + zt) / 2));
            if (insufficient) ListAt(id).Insufficient = true;
        } else {
            // A single rebuild refreshes only size and position and leaves the other fields of the
            // record alone.
            ListRecord& r = ListAt(id);
            r.Radius = static_cast<float>(half + std::fabs(zt - zb));
            r.CentreX = static_cast<float>((flange.Start.x + flange.End.x) / 2);
            // CentreZ holds the plan y and CentreY the elevation, following the view's axes.
            r.CentreZ = static_cast<float>((flange.Start.y + flange.End.y) / 2);
            r.CentreY = static_cast<float>((zb + zt) / 2);
        }
        OpenSolidList(id);
        const bool translucent = FoundationsTranslucent();
        // The look is entered after the list is opened and left before it is closed, so both
        // changes are compiled into it. Both also stay outside Begin and End, where GL does not
        // accept state changes.
        if (translucent) {
            EnterTranslucentLook(glc::Front);
            c = TranslucentColour;
        }
        Gl().Begin(glc::Quads);
        // Flange and beam both start at zb and overlap; the flange top is drawn darker and the
        // beam top lighter than c to set them apart.
        Box(LayerFoundationBeam, flange.Corner, zb, zf, Rgb(0.9 * c.Red, 0.9 * c.Green, 0.9 * c.Blue), c, 0.5, c, true);
        const SpanRect beam = SpanRectangle(e.V5, e.V6, e.V7, bl, bu, e.V8, e.V9);
        Box(LayerFoundationBeam, beam.Corner, zb, zt, Rgb(c.Red + 0.1, c.Green + 0.1, c.Blue + 0.1), c, 0.5, c, true);
        // The rim needs both a width and a height. It stands on the beam top, so its bottom is not
        // drawn, and it ends at the crossings without the end reaches of the beam.
        if (e.V12 > 0 && e.V13 > 0) {
            GlColour cp = ItemColour(GlTieBeam);
            if (insufficient) cp = Rgb(0.9, 0.5, 0.9);
            if (highlight) cp = Rgb(1.0, 0.65, 0.5);
            double pl = 0, pu = 0;
            model::SplitFaces(e.V14, e.V12, pl, pu);
            const SpanRect rim = SpanRectangle(e.V5, e.V6, e.V7, pl, pu, 0, 0);
            Box(LayerFoundationBeam, rim.Corner, zt, zt + e.V13 / 100.0, cp, cp, 0.5, cp, false);
        }
        Gl().End();
        if (translucent) LeaveTranslucentLook();
        CloseSolidList();
    }
}

// Follows the same scheme as the continuous footings, with a single box from crossing to crossing
// for each tie beam.
void BuildTieBeamList(std::int32_t& counter, std::int32_t number) {
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 1001;
    for (std::int32_t i = first; i <= last; ++i) {
        const TieBeamEntry& e = Model.TieBeamTable[i];
        // Rows are filled without gaps, so the first one without an axis ends the full build.
        if (number == 0 && e.V3 == 0) break;
        double wl = 0, wu = 0;
        model::SplitFaces(e.V6, e.V1, wl, wu);
        const SpanRect r = SpanRectangle(e.V3, e.V4, e.V5, wl, wu, 0, 0);
        const double zb = e.V7, zt = zb + e.V2 / 100.0;
        LowerExcavation(zb);
        GlColour c = ItemColour(GlTieBeam);
        if (Scene.HighlightBuild > 0 && number > 0) c = Rgb(1.0, 0.65, 1.0);
        const std::int32_t id = NextListId(counter, number);
        // Computed once for both branches below, so a rebuilt beam gets the same radius as in the
        // full build.
        const float radius = static_cast<float>(r.Length / 2 + std::fabs(zt - zb));
        const float cx = static_cast<float>((r.Start.x + r.End.x) / 2), cy = static_cast<float>((r.Start.y + r.End.y) / 2);
        if (number == 0) {
            RecordList(id, PickKind::TieBeam, i, radius, cx, cy, static_cast<float>((zb + zt) / 2));
        } else {
            ListRecord& l = ListAt(id);
            l.Radius = radius;
            l.CentreX = cx;
            l.CentreZ = cy;
            l.CentreY = static_cast<float>((zb + zt) / 2);
        }
        OpenSolidList(id);
        const bool translucent = FoundationsTranslucent();
        if (translucent) {
            EnterTranslucentLook(glc::Front);
            // Replaces the highlight colour too, so a translucent tie beam looks the same whether
            // highlighted or not.
            c = TranslucentColour;
        }
        Gl().Begin(glc::Quads);
        Box(LayerTieBeam, r.Corner, zb, zt, c, c, 0.6, c, true);
        Gl().End();
        if (translucent) LeaveTranslucentLook();
        CloseSolidList();
    }
}

namespace {

// Reach (cm) of a w x h rectangle placed against the column section by the
// placement codes: behind and ahead along u, negative and positive side
// along v.
void Placement(const FootingOutline& o, double wx, double wy, std::int32_t placeX, std::int32_t placeY, double& a,
               double& b, double& g, double& h) {
    // In each case a + b = wx. For a section reaching 30 behind and 20 ahead and wx = 100, code 0
    // gives 55 and 45, an overhang of 25 on both sides; code 1 gives 80 and 20, flush ahead; any
    // other code gives 30 and 70, flush behind.
    if (placeX == 0) {
        a = wx / 2 + (o.ExtentNegX - o.ExtentPosX) / 2;
        b = wx / 2 - (o.ExtentNegX - o.ExtentPosX) / 2;
    } else if (placeX == 1) {
        b = o.ExtentPosX;
        a = wx - o.ExtentPosX;
    } else {
        a = o.ExtentNegX;
        b = wx - o.ExtentNegX;
    }
    // The same rule across the section, with g on the negative and h on the positive side.
    if (placeY == 0) {
        g = wy / 2 + (o.ExtentNegY - o.ExtentPosY) / 2;
        h = wy / 2 - (o.ExtentNegY - o.ExtentPosY) / 2;
    } else if (placeY == 1) {
        h = o.ExtentPosY;
        g = wy - o.ExtentPosY;
    } else {
        g = o.ExtentNegY;
        h = wy - o.ExtentNegY;
    }
}

// A steel column's seat grows by the hundreds of its profile code: 8 adds
// 10 cm to the longer side (the second when both are equal), 9 adds 20 cm to
// the longer and 10 cm to the other (the second gets the 20 when equal).
void SteelSeatWidening(std::int32_t profileCode, double& wx, double& wy) {
    const std::int32_t n = static_cast<std::int32_t>(std::floor(profileCode / 100.0));
    // Decided before anything is added, so both additions for 9 use the original sizes: 70 x 50
    // becomes 90 x 60, and 60 x 60 becomes 70 x 80.
    const bool xLonger = wx > wy;
    if (n == 8) {
        (xLonger ? wx : wy) += 10;
    } else if (n == 9) {
        (xLonger ? wx : wy) += 20;
        (xLonger ? wy : wx) += 10;
    }
}

void PlacedCorners(const FootingOutline& o, double a, double b, double g, double h, SolidPoint* k) {
    // Goes through the shared work polygon, so the corners are copied out at once, before the next
    // call overwrites them. Point 5 repeats point 1, as the side loops need.
    RotatedRectCorners(o.C, o.S, o.RefX, o.RefY, a, b, g, h);
    const auto& wp = common::WorkPolygon;
    for (int i = 1; i <= 5; ++i) k[i] = SolidPoint{wp.WorkPolygonX[i], wp.WorkPolygonY[i], 0};
}

}  // namespace

// Draws each footing as a body, an optional sloping part and a seat under the column, all placed
// by the layout from BuildFootingOutline.
void BuildSingleFootingList(std::int32_t& counter, std::int32_t number) {
    const std::int32_t first = number > 0 ? number : 1;
    const std::int32_t last = number > 0 ? number : 1001;
    // Every footing: the column tables indexed once for their layouts.
    std::optional<engineering::FootingOutlineIndexScope> layouts;
    if (number == 0) layouts.emplace();
    for (std::int32_t i = first; i <= last; ++i) {
        const SingleFootingEntry& e = Model.SingleFootingTable[i];
        if (number == 0 && e.V1 == 0) break;
        // Drawing never changes the model: the footing is measured, and the
        // levels its layout records are read from the layout's own values.
        const FootingOutline o = BuildFootingOutline(i, FootingLevels::MeasureOnly);
        // Unlike an empty row, a footing whose layout has no column does not end the loop; it is
        // passed over before it takes a list id.
        if (o.Column == 0) continue;
        const double whole = model::foundationfields::FootingThicknessOrDefault(e);
        const FootingLevelValues levels = FootingLevelsOf(i, o, whole);
        // The range tests come first in each pair, so the node and column tables are never read
        // with an index outside them.
        const bool steel = o.Node >= 1 && o.Node <= 10001 && Model.NodeTable[o.Node].Kind == 0 && o.Column >= 1 && o.Column <= 15001 &&
                           Model.ColumnTable[o.Column].ProfileNumber > 0;
        double a = 0, b = 0, g = 0, h = 0;
        SolidPoint body[6], seat[6];
        // The footing's sizes as its layout has them (a zero size a polygon
        // column fills, filled).
        Placement(o, o.SizeX, o.SizeY, e.V4, e.V5, a, b, g, h);
        PlacedCorners(o, a, b, g, h, body);
        // The seat is 10 cm larger than the column section each way: 5 cm on both sides when
        // centred, all of it on the free side when placed flush. Steel columns get another 20 cm
        // before the widening by profile code.
        double wx = o.ExtentNegX + o.ExtentPosX + 10, wy = o.ExtentNegY + o.ExtentPosY + 10;
        if (steel) {
            wx += 20;
            wy += 20;
            SteelSeatWidening(Model.ColumnTable[o.Column].V14, wx, wy);
        }
        Placement(o, wx, wy, e.V4, e.V5, a, b, g, h);
        PlacedCorners(o, a, b, g, h, seat);

        const double zb = e.V7, zt = zb + whole / 100.0;
        const double hv = model::foundationfields::FootingEdgeHeightOrDefault(e);
        // Only an edge height between 0 and the whole thickness gives a slope. With zb = -2, 80 cm
        // whole and 40 cm at the edge, zt is -1.2 and ze is -1.6; otherwise ze equals zt and the
        // body is a plain block.
        const bool sloped = hv > 0 && whole > hv;
        const double ze = sloped ? zb + hv / 100 : zt;
        // The seat top: a steel column's foot level (its pedestal's top), else
        // the node's base level, the footing top to whole millimetres.
        const double zs = steel ? levels.ColumnBase : levels.NodeBase;
        LowerExcavation(zb);

        GlColour c = ItemColour(GlFooting);
        const bool insufficient = View3D.InsufficientMode && model::foundationfields::FootingCheckFlag(e) > 0;
        if (insufficient || (Scene.HighlightBuild > 0 && number > 0)) c = Rgb(1.0, 0.65, 0.5);
        const std::int32_t id = NextListId(counter, number);
        // Half the plan diagonal, brought from centimetres to metres: 300 x 400 gives 2.5.
        const float radius = static_cast<float>(std::hypot(o.SizeX, o.SizeY) / 200);
        if (number == 0) {
            // The recorded centre is the layout's reference point, which is not the middle of the
            // body when the footing is placed off centre.
            RecordList(id, PickKind::SingleFooting, i, radius, static_cast<float>(o.RefX), static_cast<float>(o.RefY),
                       static_cast<float>((zb + zs) / 2));
            if (insufficient) ListAt(id).Insufficient = true;
        } else {
            ListRecord& l = ListAt(id);
            l.Radius = radius;
            l.CentreX = static_cast<float>(o.RefX);
            l.CentreZ = static_cast<float>(o.RefY);
            l.CentreY = static_cast<float>((zb + zs) / 2);
        }
        OpenSolidList(id);
        const bool translucent = FoundationsTranslucent();
        if (translucent) {
            EnterTranslucentLook(glc::Front);
            c = TranslucentColour;
        }
        Gl().Begin(glc::Quads);
        SolidColour(1, c);
        SolidQuad(0, At(seat[1], zs), At(seat[2], zs), At(seat[3], zs), At(seat[4], zs));
        // The quads are ended here because the line width cannot be changed between Begin and End.
        Gl().End();
        Gl().LineWidth(1.4f);
        Gl().Begin(glc::Lines);
        const float grey = steel ? 0.5f : 0.7f;
        Gl().Color3f(grey, grey, grey);
        for (int k = 1; k <= 4; ++k) {
            // Raised by 1 mm so that the outline does not fight with the seat top in the same
            // plane.
            SolidVertex(At(seat[k], zs + 0.001));
            SolidVertex(At(seat[k + 1], zs + 0.001));
        }
        Gl().End();
        Gl().Begin(glc::Quads);
        for (int k = 1; k <= 4; ++k) {
            SolidColour(0.6 + 0.3 * Shade(seat[k], seat[k + 1]), c);
            // The seat's sides reach from its top down to the footing top zt, where the body
            // begins.
            SolidQuad(0, At(seat[k], zs), At(seat[k], zt), At(seat[k + 1], zt), At(seat[k + 1], zs));
        }
        Gl().End();
        Gl().Begin(glc::Quads);
        SolidColour(1, c);
        // With a slope the level part of the top shrinks to the seat's outline; without one it
        // covers the whole body.
        const SolidPoint* topRing = sloped ? seat : body;
        SolidQuad(0, At(topRing[1], zt), At(topRing[2], zt), At(topRing[3], zt), At(topRing[4], zt));
        SolidColour(0.4, c);
        // The corners are listed backwards so that the underside faces down, opposite to the top.
        SolidQuad(0, At(body[4], zb), At(body[3], zb), At(body[2], zb), At(body[1], zb));
        for (int k = 1; k <= 4; ++k) {
            SolidColour(0.6 + 0.3 * Shade(body[k], body[k + 1]), c);
            // The vertical sides stop at ze, where the slope takes over if there is one.
            SolidQuad(0, At(body[k], ze), At(body[k], zb), At(body[k + 1], zb), At(body[k + 1], ze));
        }
        if (sloped) {
            for (int k = 1; k <= 4; ++k) {
                // Sloping faces need their light from three points in space, since Shade knows
                // only the direction of a base line. The elevation is passed as the middle
                // coordinate of each point.
                const double p = common::FaceLightFactor(seat[k].x, zt, seat[k].y, body[k].x, ze, body[k].y,
                                                         body[k + 1].x, ze, body[k + 1].y);
                SolidColour(0.4 + 0.6 * p, c);
                // Each face joins a seat edge at zt to the body edge of the same number at ze;
                // this works because both rings start at the same corner and run the same way
                // round.
                SolidQuad(0, At(seat[k], zt), At(body[k], ze), At(body[k + 1], ze), At(seat[k + 1], zt));
            }
        }
        Gl().End();
        if (translucent) LeaveTranslucentLook();
        CloseSolidList();
    }
}

}  // namespace virmon
