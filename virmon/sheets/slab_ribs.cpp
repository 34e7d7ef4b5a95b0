// The rib grid of ribbed and void-former slabs on the plan.

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/geometry/axis_lines.h"
#include "common/ui/colour_shade.h"
#include "common/helpers/axis_geometry.h"
#include "platform/rt/convert.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"
#include "model/geometry/model_fields.h"
#include "virmon/building/building_services.h"
#include "virmon/sheets/polygon_crossings.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/slab_rib_pass.h"

using namespace model;

namespace virmon::slabdraw {

using namespace sheetfields;

namespace {

constexpr double kDegPerRad = 57.2957795130823;
const double kPi = 4 * std::atan(1.0);
constexpr std::int32_t RefSlot = 991;

bool ValidBeam(std::int32_t b) { return b >= 1 && b <= 29999; }

// Along-rib (u) and across (v) coordinates of a pass: pass 1 lines are
// x = a*y + b (u = x, v = y), pass 2 lines y = a*x + b (u = y, v = x).
double U(int pass, int c) { return pass == 1 ? CornerX(c) : CornerY(c); }
double V(int pass, int c) { return pass == 1 ? CornerY(c) : CornerX(c); }

auto& PassTable(int pass) { return pass == 1 ? common::Axes.XAxisTable : common::Axes.YAxisTable; }
auto& OtherTable(int pass) { return pass == 1 ? common::Axes.YAxisTable : common::Axes.XAxisTable; }
bool InPassFamily(int pass, std::int32_t id) { return pass == 1 ? id <= 2000 : id > 2000; }

int CornerRule(std::int32_t slab, int pass, std::int32_t ref) {
    if (pass == 1) {
        return std::fabs(common::AngleDeg(SideAxis(slab, 1), ref) - 90) * 1.01 >
                       std::fabs(common::AngleDeg(SideAxis(slab, 2), ref) - 90)
                   ? 2
                   : 1;
    }
    return std::fabs(common::AngleDeg(SideAxis(slab, 3), ref) - 90) * 1.01 >
                   std::fabs(common::AngleDeg(SideAxis(slab, 4), ref) - 90)
               ? 4
               : 1;
}

// The reference line of a pass and the offset f (m) of the first rib face from it.
double ReferenceLine(const RibSlab& rs, RibPass& ps, double m1, double m2) {
    const std::int32_t slab = rs.slab;
    const int pass = ps.number;
    const std::int32_t slotId = (pass == 1 ? 1000 : 2000) + RefSlot;
    const std::int32_t ribBeam = SheetHost.RibBeam, ribEdge = SheetHost.RibEdge;
    double f = 0;
    int c = 0;
    bool done = false;
    ps.cross = false;

    if (ValidBeam(ribBeam)) {
        double a = 0, b = 0;
        FaceOffsets(BeamWidth(ribBeam), BeamOffsetCode(ribBeam), a, b);
        std::int32_t beamLine = RefSlot;
        CopyNodeWithOffset(BeamAxis(ribBeam), beamLine, (b - a) / 2);
        f = BeamWidth(ribBeam) / 200.0;
        const double r = common::AxisAngleDeg(beamLine);
        const double d1 = common::AngleDiff90Wrap(m1, r), d2 = common::AngleDiff90Wrap(m2, r);
        ps.cross = pass == 1 ? d2 > d1 : d2 < d1;
        if (ps.cross) f = 0;
        const bool inPass = InPassFamily(pass, beamLine);
        if (inPass && !ps.cross) {
            ps.ref = beamLine;
            done = true;
        } else {
            c = (!ps.cross && ribEdge > 0) ? ribEdge : CornerRule(slab, pass, beamLine);
            const common::AxisEntry beam = (inPass ? PassTable(pass) : OtherTable(pass))[RefSlot];
            common::AxisEntry& out = PassTable(pass)[RefSlot];
            done = true;
            if (!inPass && ps.cross) {
                out.Coefficient1 = -beam.Coefficient1;
                out.Coefficient2 = static_cast<float>(U(pass, c) - out.Coefficient1 * V(pass, c));
            } else if (!inPass && beam.Coefficient1 != 0) {
                out.Coefficient1 = 1 / beam.Coefficient1;
                out.Coefficient2 = -beam.Coefficient2 / beam.Coefficient1;
            } else if (inPass && beam.Coefficient1 != 0) {
                out.Coefficient1 = -1 / beam.Coefficient1;
                out.Coefficient2 = static_cast<float>(U(pass, c) - out.Coefficient1 * V(pass, c));
            } else if (!inPass) {
                // A beam along this pass's ribs whose line this family cannot
                // hold: the slab is laid out as without a beam.
                done = false;
            }
            if (done) {
                ps.ref = slotId;
                f = 0;
            }
        }
    }
    if (!done && ribEdge >= 1 && ribEdge <= 4) {
        static constexpr int sideOfEdge[5] = {0, 3, 2, 4, 1};
        std::int32_t copy = RefSlot;
        CopyNodeWithOffset(SideAxis(slab, sideOfEdge[ribEdge]), copy, 0);
        if (!InPassFamily(pass, copy)) {
            std::int32_t perp = RefSlot;
            common::SetAxisLine(copy, perp, CornerX(ribEdge), CornerY(ribEdge));
            ps.ref = perp;
        } else {
            ps.ref = copy;
        }
        f = 0;
        c = CornerRule(slab, pass, ps.ref);
        done = true;
    }
    if (!done) {
        const double angle = Sheets.SlabAngle;
        const double theta = angle / kDegPerRad;
        const bool near = angle >= -45 && angle <= 45;
        common::AxisEntry& out = PassTable(pass)[RefSlot];
        if (pass == 1) {
            out.Coefficient1 = static_cast<float>(near ? std::tan(theta) : std::tan(theta + kPi / 2));
        } else {
            out.Coefficient1 = static_cast<float>(near ? std::tan(-theta) : std::tan(kPi / 2 - theta));
        }
        out.Coefficient2 = static_cast<float>(U(pass, 1) - out.Coefficient1 * V(pass, 1));
        ps.ref = slotId;
        f = 0;
        c = CornerRule(slab, pass, ps.ref);
    }

    // A beam along the side at corner c sets the offset.
    if (f == 0 && c != 0) {
        int side = 0;
        bool aWhenY = true;  // f = a when the beam lies on a Y axis, else b
        if (pass == 1 && c == 1) side = 1, aWhenY = true;
        else if (pass == 1 && c == 2) side = 2, aWhenY = false;
        else if (pass == 2 && c == 1) side = 3, aWhenY = false;
        else if (pass == 2 && c == 4) side = 4, aWhenY = true;
        if (side != 0) {
            const std::int32_t beam = EdgeBeam(slab, side);
            if (ValidBeam(beam)) {
                double a = 0, b = 0;
                FaceOffsets(BeamWidth(beam), BeamOffsetCode(beam), a, b);
                const bool onY = BeamAxis(beam) > 2000;
                f = (onY == aWhenY) ? a : b;
            }
        }
    }
    return f;
}

struct Face {
    gui::PointApi first, second;
};

// A face segment between two crossings of a list, its lower-y point first.
Face FaceSegment(const rt::Table<gui::PointApi, 0, 100>& list, int i, int j) {
    Face f{list[i], list[j]};
    if (f.first.y > f.second.y) std::swap(f.first, f.second);
    return f;
}

// Extent, anchor and rib loop of one pass; f is the offset of the
// reference line's first rib face (m).
void RunPass(const RibSlab& rs, RibPass& ps, double f, std::vector<std::array<gui::PointApi, 4>>* store) {
    gui::Picture& p = *rs.picture;
    const std::int32_t slab = rs.slab;
    const double scale = SheetHost.PlanScale;
    const std::int32_t n = rs.pointCount;
    auto& pts = Sheets.ScreenPoints;
    if (n > static_cast<std::int32_t>(pts.size()) - 1) rt::Raise(rt::ErrSubscript);
    const std::span<const gui::PointApi> outline(pts.begin(), static_cast<std::size_t>(n) + 1);

    // Rib direction.
    const auto& refLine = PassTable(ps.number)[common::AxisIndex(ps.ref)];
    const double thetaR =
        ps.number == 1 ? kPi / 2 - std::atan(static_cast<double>(refLine.Coefficient1)) : std::atan(static_cast<double>(refLine.Coefficient1));
    ps.cs = std::cos(thetaR);
    ps.sn = std::sin(thetaR);
    const double across = ps.number == 1 ? std::fabs(ps.sn) : std::fabs(ps.cs);
    ps.k = across == 0 ? 1 : 1 / across;

    // Extent of the slab across the ribs.
    double dmin = 10000, dmax = -10000;
    std::int32_t imin = 0, imax = 0;
    for (std::int32_t e = 0; e < n; ++e) {
        float fx = 0, fy = 0;
        const double d = common::DistanceToAxis(ps.ref, pts[e].x / scale - SheetHost.PlanOriginX,
                                                pts[e].y / scale - SheetHost.PlanOriginY, fx, fy);
        if (d < dmin) dmin = d, imin = e;
        if (d > dmax) dmax = d, imax = e;
    }
    if (std::fabs(dmax) < std::fabs(dmin)) {
        std::swap(dmin, dmax);
        std::swap(imin, imax);
        f = -f;
    }
    ps.dir = dmax < 0 ? 1 : -1;
    ps.ax = pts[imin].x;
    ps.ay = pts[imin].y;
    dmin -= f;
    dmax -= f;
    const double sp = rs.p;
    std::int32_t i1 = rt::CInt(101 * dmin / sp), i2 = rt::CInt(101 * dmax / sp);
    const double rem = (dmin - sp * i1 / 100) * scale;
    double s = rem * ps.k;
    ps.step = i1 > i2 ? -1 : 1;
    i1 -= ps.step;
    i2 += ps.step;
    const std::int32_t beamNeg = EdgeBeam(slab, ps.number == 1 ? 1 : 3);
    const std::int32_t beamPos = EdgeBeam(slab, ps.number == 1 ? 2 : 4);
    if ((rem >= 0 && ps.dir > 0 && beamNeg == 0) || (rem <= 0 && ps.dir < 0 && beamPos == 0))
        s = (dmin - sp * i1 / 100) * scale * ps.k;

    const bool noFaces = SlabKind(slab) == 2 && rt::Int(SlabFormer(slab) / 100.0) >= 4 &&
                         rt::Int(FillerCode(slab) / 100.0) == 0;
    auto faceLine = [&](double at, float& x1, float& y1, float& x2, float& y2) {
        const double px = ps.number == 1 ? ps.ax + at : ps.ax;
        const double py = ps.number == 1 ? ps.ay : ps.ay + at;
        x1 = static_cast<float>(px - 10000 * ps.cs);
        y1 = static_cast<float>(py - 10000 * ps.sn);
        x2 = static_cast<float>(px + 10000 * ps.cs);
        y2 = static_cast<float>(py + 10000 * ps.sn);
    };
    auto& quad = Sheets.QuadPoints;
    for (std::int32_t r = i1;; r += ps.step) {
        if (ps.step > 0 ? r > i2 : r < i2) break;
        const double mid = s + rs.gap * ps.dir * ps.k / 2;
        s += rs.gap * ps.dir * ps.k;
        float x1, y1, x2, y2;
        faceLine(s, x1, y1, x2, y2);
        std::int32_t r1 = ClipLineToPolygon(x1, y1, x2, y2, outline, n, 1);
        s += rs.wpx * ps.dir * ps.k;
        faceLine(s, x1, y1, x2, y2);
        const std::int32_t r2 = ClipLineToPolygon(x1, y1, x2, y2, outline, n, 2);
        if (noFaces) r1 = 0;
        if (r1 > 0 && r2 > 0) {
            const auto& c1 = Sheets.ClipPoints1;
            const auto& c2 = Sheets.ClipPoints2;
            const int k1 = c1[0].x, k2 = c2[0].x;
            const int segments = (r1 == 2 && r2 == 2) ? 2 : 1;
            for (int sgm = 1; sgm <= segments; ++sgm) {
                const Face a = segments == 1 ? FaceSegment(c1, 1, k1) : sgm == 1 ? FaceSegment(c1, 1, 2) : FaceSegment(c1, k1 - 1, k1);
                const Face b = segments == 1 ? FaceSegment(c2, 1, k2) : sgm == 1 ? FaceSegment(c2, 1, 2) : FaceSegment(c2, k2 - 1, k2);
                quad[0] = a.first;
                quad[1] = a.second;
                quad[2] = b.second;
                quad[3] = b.first;
                if (scale > 30) {
                    p.SetForeColor(0);
                    p.SetDrawWidth(3);
                    p.SetFillStyle(gui::vbFSTransparent);
                    p.Polygon(quad.begin(), 4);
                    p.SetForeColor(rs.scheme.light);
                    p.SetDrawWidth(1);
                    p.SetFillStyle(gui::vbFSSolid);
                }
                p.Polygon(quad.begin(), 4);
            }
            if (store) store->push_back({quad[0], quad[1], quad[2], quad[3]});
            ps.ribDrawn = true;
            const Face chord = FaceSegment(c2, 1, k2);
            ps.haveChord = true;
            ps.chordX1 = chord.first.x;
            ps.chordY1 = chord.first.y;
            ps.chordX2 = chord.second.x;
            ps.chordY2 = chord.second.y;
        } else if (r2 == 0 && ps.ribDrawn) {
            break;
        }
        DrawGapFormers(rs, ps, mid, r2);
    }
}

}  // namespace

void DrawSlabRibs(std::int32_t slab, gui::Picture& picture, std::int32_t pointCount, const SchemeColours& scheme) {
    gui::Picture& p = picture;
    const double scale = SheetHost.PlanScale;
    const auto corner = [](int c) { return std::array<double, 2>{CornerX(c), CornerY(c)}; };
    Sheets.SlabAngle = 0;
    SheetHost.RibBeam = 0;
    SheetHost.RibEdge = 0;
    if (SheetHost.SlabGeometryValue)
        Sheets.SlabAngle = SheetHost.SlabGeometryValue(slab, CornerX(11), CornerY(11), CornerX(12), CornerY(12),
                                                       CornerX(13), CornerY(13), CornerX(14), CornerY(14));
    if (Sheets.SlabAngle < -90) {
        Sheets.SlabAngle += 180;
    } else if (Sheets.SlabAngle > 90) {
        Sheets.SlabAngle -= 180;
    }

    RibSlab rs;
    rs.slab = slab;
    rs.picture = &p;
    rs.pointCount = pointCount;
    rs.scheme = scheme;
    const std::int32_t kind = SlabKind(slab);
    rs.w = RibWidth(slab);
    rs.p = RibSpacing(slab);
    if (kind == 10) {
        rs.w = 12;
        rs.p = 30;
    }
    rs.wpx = rs.w / 100 * scale;
    rs.gap = rs.p / 100 * scale - rs.wpx;
    if (kind < 2 && rs.gap < 2) return;
    if (kind == 4) return;

    auto len = [&](int a, int b) {
        const auto pa = corner(a), pb = corner(b);
        return static_cast<double>(common::Hypot(pb[0] - pa[0], pb[1] - pa[1]));
    };
    double a3 = common::AxisAngleDeg(SideAxis(slab, 3)), a4 = common::AxisAngleDeg(SideAxis(slab, 4));
    double a1 = common::AxisAngleDeg(SideAxis(slab, 1)), a2 = common::AxisAngleDeg(SideAxis(slab, 2));
    const double m1 = common::WeightedAngleMean(a3, len(1, 2), a4, len(4, 3));
    const double m2 = common::WeightedAngleMean(a1, len(1, 4), a2, len(2, 3));

    // The slab's marker is its check status, the value that also colours its
    // label on the plan.
    if (kind == 0 && scale < 20 && BuildingChecks.FloorStatus[slab] == 0) rs.scheme.light = rs.scheme.dark;
    p.SetForeColor(rs.scheme.light);
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(rs.scheme.dark);

    std::int32_t t = SlabType(slab);
    if (t > 2) t = 0;
    const bool twoWay = SlabType(slab) == 0;
    std::vector<std::array<gui::PointApi, 4>> store;
    int pass1Dir = 1;
    // Without a spacing there is no grid to count ribs by.
    const bool grid = rs.p > 0;
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 1 && !(t == 0 || t == 2)) continue;
        if (pass == 2 && !(t == 0 || t == 1)) continue;
        RibPass ps;
        ps.number = pass;
        const double f = ReferenceLine(rs, ps, m1, m2);
        ps.shade = common::SplitRgb(rs.scheme.dark, 0.8, 0);
        if (grid) RunPass(rs, ps, f, pass == 1 && twoWay ? &store : nullptr);
        if (pass == 1) {
            pass1Dir = ps.dir;
            if (grid) DrawClearDistanceMark(rs, ps);
        }
    }
    if (twoWay) {
        p.SetForeColor(rs.scheme.dark);
        const int d = pass1Dir;
        auto& quad = Sheets.QuadPoints;
        for (const auto& q : store) {
            quad[0] = {q[0].x + d, q[0].y + 1};
            quad[1] = {q[1].x + d, q[1].y - 1};
            quad[2] = {q[2].x - d, q[2].y - 1};
            quad[3] = {q[3].x - d, q[3].y + 1};
            p.Polygon(quad.begin(), 4);
        }
    }
    DrawEdgeRibs(rs);
}

}  // namespace virmon::slabdraw
