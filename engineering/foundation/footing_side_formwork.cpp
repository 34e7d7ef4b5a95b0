/*
 * Adds up the side face area of continuous footings, leaving out the stretches that neighbouring
 * footings cover. Each table entry becomes a four-corner plan outline in metres, one for its stem
 * and one for its lower part if it has one. All outlines are built first, then a grid over them
 * finds neighbours whose boxes meet, and these clip the faces before length times height is
 * summed. Stems are clipped only by stems and lower parts only by lower parts. The corner routine
 * can also be called by itself, and then lays out the base slab too.
 */
#include "engineering/foundation/footing_side_formwork.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "engineering/foundation/footing_edge_clip.h"

namespace engineering {

namespace {

using model::Model;
constexpr int FoundationFileNo = 20;
constexpr int FoundationDesignFileNo = 21;
namespace ff = model::foundationfields;

// The lower part of a footing: its width, height and offset across the
// axis (tenths of a cm), the fields after the level offset.
std::int16_t LowerWidth(std::int32_t i) { return ff::StripBeamWidth(i); }
std::int16_t LowerHeight(std::int32_t i) { return ff::StripBeamDepth(i); }
std::int16_t LowerOffset(std::int32_t i) { return ff::StripBeamOffset(i); }

// Width and height must both be non-zero; otherwise the entry's lower outline stays invalid and
// adds no area.
bool HasLowerPart(std::int32_t i) { return LowerWidth(i) != 0 && LowerHeight(i) != 0; }

// Corners and box are in metres, Top in cm. An invalid outline keeps its slot, so a position in
// the vector is still the table index minus one.
struct Outline {
    bool Valid = false;
    float X[5] = {}, Y[5] = {};  // P1..P4 at 1..4
    float Top = 0;
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

Outline OutlineOf(std::int32_t i, std::int32_t part) {
    Outline o;
    o.Valid = ContinuousFootingCorners(i, part, o.X[1], o.Y[1], o.X[2], o.Y[2], o.X[3], o.Y[3], o.X[4], o.Y[4], o.Top);
    if (!o.Valid) return o;
    // The box is taken over all four corners because a footing on an inclined axis is not parallel
    // to the plan axes.
    o.MinX = o.MaxX = o.X[1], o.MinY = o.MaxY = o.Y[1];
    for (int k = 2; k <= 4; ++k) {
        o.MinX = std::min<double>(o.MinX, o.X[k]), o.MaxX = std::max<double>(o.MaxX, o.X[k]);
        o.MinY = std::min<double>(o.MinY, o.Y[k]), o.MaxY = std::max<double>(o.MaxY, o.Y[k]);
    }
    return o;
}

// The four faces of an outline: side 1 (P1-P2), side 2 (P3-P4), end face
// 1 (P1-P3), end face 2 (P2-P4).
struct Faces {
    EdgeList Side1, Side2, End1, End2;
};
Faces FacesOf(const Outline& o) {
    const auto one = [&](int a, int b) {
        EdgeList l;
        l.Segments.push_back({o.X[a], o.Y[a], o.X[b], o.Y[b]});
        return l;
    };
    return {one(1, 2), one(3, 4), one(1, 3), one(2, 4)};
}

// The outlines whose boxes meet, found through a grid of plan cells: two
// footings far apart never cut each other's faces, and the grid keeps the
// search from trying every pair. Candidates come in table order.
class OutlineGrid {
public:
    explicit OutlineGrid(const std::vector<Outline>& outlines) : outlines_(outlines) {
        double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
        std::size_t n = 0;
        for (const Outline& o : outlines) {
            if (!o.Valid) continue;
            minX = std::min(minX, o.MinX), minY = std::min(minY, o.MinY);
            maxX = std::max(maxX, o.MaxX), maxY = std::max(maxY, o.MaxY);
            ++n;
        }
        // With no valid outline cell_ stays 0, which makes Visit do nothing and Near return an
        // empty list.
        if (n == 0) return;
        originX_ = minX, originY_ = minY;
        const double extent = std::max({maxX - minX, maxY - minY, 1.0});
        // Aims at about one outline per cell: 9 outlines over 30 m give 30 / 3 = 10 m cells. The
        // 0.5 m floor keeps cells from becoming tiny when many footings lie close together.
        cell_ = std::max(extent / std::ceil(std::sqrt(static_cast<double>(n))), 0.5);
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            if (!outlines[i].Valid) continue;
            Visit(outlines[i], [&](long long key) { cells_[key].push_back(i); });
        }
    }
    // The outlines (other than `self`) whose boxes meet that of `o`.
    std::vector<std::size_t> Near(const Outline& o, std::size_t self) const {
        std::vector<std::size_t> out;
        Visit(o, [&](long long key) {
            const auto it = cells_.find(key);
            if (it == cells_.end()) return;
            for (const std::size_t j : it->second)
                if (j != self && Meets(o, outlines_[j])) out.push_back(j);
        });
        // Two long footings can share several cells and so be found repeatedly. Sorting restores
        // table order and brings the repeats together for unique to remove.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    // The 0.01 m tolerance lets footings that merely touch count as neighbours despite the single
    // precision corners.
    static bool Meets(const Outline& a, const Outline& b) {
        const double t = 0.01;
        return a.MinX <= b.MaxX + t && b.MinX <= a.MaxX + t && a.MinY <= b.MaxY + t && b.MinY <= a.MaxY + t;
    }
    template <typename F>
    void Visit(const Outline& o, F f) const {
        if (cell_ <= 0) return;
        const auto c = [&](double v, double origin) { return static_cast<long long>(std::floor((v - origin) / cell_)); };
        // The box is widened by the tolerance of Meets, so that a pair touching across a cell
        // border still shares a cell. Two cells falling on one key would only add candidates,
        // which Near filters by box.
        for (long long gx = c(o.MinX - 0.01, originX_); gx <= c(o.MaxX + 0.01, originX_); ++gx)
            for (long long gy = c(o.MinY - 0.01, originY_); gy <= c(o.MaxY + 0.01, originY_); ++gy)
                f(gx * 1000003LL + gy);
    }
    // Held by reference: the vector must outlive the grid and stay unchanged once the grid is
    // built.
    const std::vector<Outline>& outlines_;
    double originX_ = 0, originY_ = 0, cell_ = 0;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

// The faces of outline i after every neighbour of at least its top height
// has cut them.
Faces ClippedFaces(const std::vector<Outline>& outlines, const OutlineGrid& grid, std::size_t i) {
    const Outline& oi = outlines[i];
    Faces f = FacesOf(oi);
    for (const std::size_t j : grid.Near(oi, i)) {
        const Outline& oj = outlines[j];
        // A lower neighbour cuts nothing: of two stems with tops at 80 and 50, the first keeps its
        // faces and the second is clipped. Equal tops cut each other.
        if (oi.Top > oj.Top) continue;
        ClipOutline c;
        // P1 and P3 share an end, so walking round the rectangle takes 1, 2, 4, 3 and back to 1;
        // plain number order would cross itself. The neighbour's whole outline is used, not its
        // clipped faces, so the footings can be handled in any order.
        const int order[5] = {1, 2, 4, 3, 1};
        for (int k = 0; k < 5; ++k) c.X[k + 1] = oj.X[order[k]], c.Y[k + 1] = oj.Y[order[k]];
        ClipEdgesByOutline(f.End1, c, 1);
        ClipEdgesByOutline(f.End2, c, 2);
        ClipEdgesByOutline(f.Side1, c, 0);
        ClipEdgesByOutline(f.Side2, c, 0);
        // An end face flagged as covered is dropped whole, whatever segments clipping left. The
        // flags belong to this neighbour alone, as c is made anew for each.
        if (c.Covered[1] == 1) f.End1.Segments.clear();
        if (c.Covered[2] == 1) f.End2.Segments.clear();
    }
    return f;
}

// The slab depth (cm) in the design record of the footing's first span
// record; 0 when no record is a span of it.
double FirstSpanSlabDepth(std::int32_t index) {
    const std::int32_t count = model::ResultFiles.FoundationRecordCount;
    model::FoundationRecord r;
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) != model::ContinuousFootingKind ||
            r.Get(model::FoundationRecord::FoundationNumber) != index)
            continue;
        model::FoundationDesignRecord d;
        // The design record is read under the same record number as the span record that matched.
        rt::Get(FoundationDesignFileNo, i, d);
        return d.Get(model::FoundationDesignRecord::BaseSlabDepth);
    }
    return 0;
}

}  // namespace

bool ContinuousFootingCorners(std::int32_t index, std::int32_t part, float& x1, float& y1, float& x2, float& y2,
                              float& x3, float& y3, float& x4, float& y4, float& top, double edgeThickness) {
    // On a false return the corners and top are left as the caller passed them.
    if (!Model.ContinuousFootingTable.InRange(index)) return false;
    const model::ContinuousFootingEntry& e = ff::Strip(index);
    const std::int32_t axis = ff::StripAxis(e);
    if (axis < 1 || axis > 3000) return false;
    // Line axes up to 2000 are of the first family, 2001 to 3000 of the second.
    const bool first = axis <= 2000;
    const std::int32_t k = common::AxisIndex(axis);
    const double slope = first ? common::Axes.XAxisTable[k].Coefficient1 : common::Axes.YAxisTable[k].Coefficient1;
    const double theta = std::atan(slope);
    // The slope is x per y in the first family and y per x in the second. At slope 0 a
    // first-family footing runs along y with its normal along x, and a second-family one the
    // reverse.
    const double ux = first ? std::sin(theta) : std::cos(theta), uy = first ? std::cos(theta) : std::sin(theta);
    const double nx = first ? std::cos(theta) : -std::sin(theta), ny = first ? -std::sin(theta) : std::cos(theta);
    const double ox = common::AxisCrossX(axis, ff::StripStartAxis(e)), oy = common::AxisCrossY(axis, ff::StripStartAxis(e));
    const double ex = common::AxisCrossX(axis, ff::StripEndAxis(e)), ey = common::AxisCrossY(axis, ff::StripEndAxis(e));
    // Crossings are in metres, while lengths, widths and overhangs here are in cm; the lambda
    // below divides by 100 to return to metres.
    const double length = 100 * std::hypot(ex - ox, ey - oy);
    // Along the axis towards the end crossing, whichever way it lies.
    const double sign = (ex - ox) * ux + (ey - oy) * uy < 0 ? -1 : 1;
    double from = 0, to = length, width = 0, offset = 0;
    const double level = 100.0 * ff::StripBottomLevel(e);
    // The lower part runs from crossing to crossing; the other parts are lengthened by the
    // overhangs at both ends.
    if (part == 3) {
        width = LowerWidth(index), offset = LowerOffset(index) / 10.0;
        top = static_cast<float>(-LowerHeight(index) + level);
    } else {
        from = -ff::StripStartOverhang(e), to = length + ff::StripEndOverhang(e);
        width = ff::StripWebWidth(e), offset = ff::StripWebOffset(e) / 10.0;
        top = static_cast<float>(ff::StripDepth(e) + level);
    }
    // a is the reach on the positive normal side of the axis and b on the negative side, with a +
    // b = width. Width 60 gives 30 and 30 at offset 0, 20 and 40 at offset 20, and 40 and 20 at
    // offset -20.
    double a = width / 2, b = width / 2;
    if (offset > 0) a = offset, b = width - offset;
    else if (offset < 0) a = width + offset, b = -offset;
    if (part == 1) {
        // The base slab: its extents from the web's by the slab alignment,
        // its level by its edge thickness.
        double thickness = edgeThickness != 0 ? edgeThickness : FirstSpanSlabDepth(index);
        // Anything under 10 cm becomes 20, including the 0 returned when no span record is found.
        if (thickness < 10) thickness = 20;
        top = static_cast<float>(thickness + level);
        const double B = ff::StripBaseWidth(e);
        const std::int16_t alignment = ff::StripEccentricSide(e);
        // Alignment 1 keeps the web's face on the a side flush and 2 the one on the b side.
        // Otherwise the slab is centred on the web: a = 20, b = 40 and B = 120 give b = 60 + 10 =
        // 70 and a = 50, both centred 10 cm to the negative side.
        if (alignment == 1) {
            b = B - a;
        } else if (alignment == 2) {
            a = B - b;
        } else {
            b = B / 2 - (a - b) / 2;
            a = B - b;
        }
    }
    if (ff::StripWebWidth(e) >= ff::StripBaseWidth(e)) top = static_cast<float>(ff::StripDepth(e) + level);
    // The sign turns only the distance along the axis. The across direction stays fixed, so
    // swapping start and end axis does not mirror an eccentric footing.
    const auto at = [&](double along, double across, float& x, float& y) {
        x = static_cast<float>(ox + (sign * along * ux + across * nx) / 100);
        y = static_cast<float>(oy + (sign * along * uy + across * ny) / 100);
    };
    // A first-family footing has P1, P3 at its near end, a second-family
    // one at its far end.
    const double e1 = first ? from : to, e2 = first ? to : from;
    at(e1, -b, x1, y1);
    at(e2, -b, x2, y2);
    at(e1, a, x3, y3);
    at(e2, a, x4, y4);
    return true;
}

// Adds to total in square metres without resetting it.
void FoundationQuantityGeometry(double& total, bool ownMaterialLeftOut) {
    // The table ends at its first entry without an axis; entries after such a gap are not counted.
    std::int32_t n = 0;
    while (n < decltype(Model.ContinuousFootingTable)::Upper && ff::StripAxis(n + 1) != 0) ++n;
    if (n == 0) return;
    std::vector<Outline> stems(static_cast<std::size_t>(n)), lowers(static_cast<std::size_t>(n));
    for (std::int32_t i = 1; i <= n; ++i) {
        stems[static_cast<std::size_t>(i - 1)] = OutlineOf(i, 2);
        if (HasLowerPart(i)) lowers[static_cast<std::size_t>(i - 1)] = OutlineOf(i, 3);
    }
    // The grids keep references to these vectors, so both must be completely filled before this
    // point.
    const OutlineGrid stemGrid(stems), lowerGrid(lowers);
    double area = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        // A footing left out here is still in the grids, so it goes on cutting its neighbours'
        // faces.
        if (ownMaterialLeftOut && ff::StripMaterial(ff::Strip(i)) != 0) continue;
        if (stems[k].Valid) {
            const Faces f = ClippedFaces(stems, stemGrid, k);
            const double h = ff::StripDepth(i) / 100.0;
            area += (f.Side1.Length() + f.Side2.Length() + f.End1.Length() + f.End2.Length()) * h;
        }
        if (lowers[k].Valid) {
            const Faces f = ClippedFaces(lowers, lowerGrid, k);
            // Only the two long sides of a lower part count; its end faces are left out, unlike
            // those of the stem.
            area += (f.Side1.Length() + f.Side2.Length()) * LowerHeight(i) / 100.0;
        }
    }
    // Summed in double and rounded to single precision once, at the end.
    total += static_cast<float>(area);
}

}  // namespace engineering
