/*
 * Groups consecutive storeys that repeat each other and records for each one the first storey of
 * its group. DetectSimilarStoreys first has PrepareMemberExtents measure every slab, beam and
 * column, then sorts the members into lists per storey and compares storey pairs through
 * StoreyRepeats. Members are paired by place, through axes or overlapping extents, and the Compare
 * functions then judge the pair. The extents and the result live in the global SimilarStoreys,
 * while the working lists exist during detection alone and are reached through Current. Outlines
 * pass through shared work polygons, so each must be read before the next is built.
 */
#include "virmon/rebar_options/similar_storeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"

namespace virmon {

// Holds the extents and the storey table between calls; PrepareMemberExtents and
// DetectSimilarStoreys overwrite them from the current model.
SimilarStoreyState SimilarStoreys;

namespace {

using model::Model;

// The tables up to their first empty entry.
std::int32_t SlabEnd() {
    // n is the last used position, as entries count from 1; an empty table gives 0, and entries
    // behind a gap are not reached.
    std::int32_t n = 0;
    while (n < 15001 && Model.FloorTable[n + 1].Number != 0) ++n;
    return n;
}
std::int32_t BeamEnd() {
    std::int32_t n = 0;
    while (n < 30001 && Model.BeamTable[n + 1].Number != 0) ++n;
    return n;
}
// Counts plain and polygon columns together: the plain ones stand at 1 to Model.ColumnCount, the
// polygon ones after them.
std::int32_t ColumnEnd() {
    std::int32_t n = 0;
    while (n < 15001 && Model.ColumnTable[n + 1].Number != 0) ++n;
    return n;
}

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return model::MemberStorey(number, divisor); }

// Section properties of a polygon column's outline at its node.
struct Section {
    // Tells a computed section from a blank slot that resizing the cache has added.
    bool done = false;
    // cx and cy are the centroid; i1 to i3 keep the order in which PolygonAreaCentroid returns
    // them.
    float area = 0, cx = 0, cy = 0, i1 = 0, i2 = 0, i3 = 0;
};

// Working data of one detection run. The members in the lists are table positions, and the storey
// is the outer index or the first part of the key.
struct Detection {
    std::int32_t slabs = 0, beams = 0, columns = 0;
    // Members of each storey by their axes, in table order.
    std::map<std::tuple<std::int32_t, int, int, int, int>, std::vector<std::int32_t>> slabsByAxes;
    std::map<std::tuple<std::int32_t, int, int, int>, std::vector<std::int32_t>> beamsByAxes;
    // Indexed by storey 0 to 100. Plain and polygon columns are kept apart because they are
    // compared by different functions.
    std::vector<std::vector<std::int32_t>> slabsOfStorey, beamsOfStorey, plainOfStorey, polygonOfStorey;
    // Columns of each storey sorted by MinX, with the widest extent of the list.
    std::vector<float> plainSpan, polygonSpan;
    // Indexed by table position and used for slabs and beams in turn; 0 means not reached yet in
    // the current storey pair.
    std::vector<std::uint8_t> visited;
    std::vector<std::vector<std::int32_t>> openings;  // slab position -> its openings in table order
};

// Set while DetectSimilarStoreys compares storeys, null otherwise. OpeningsOf and
// ComparePolygonColumns use the prepared data when it is set and read the model directly when it
// is null, so the comparisons also work on their own.
Detection* Current = nullptr;
// The openings of one slab that take part in its comparison: the first 50.
constexpr std::size_t MaxComparedOpenings = 50;
// Indexed by polygon column position. Valid for one run, since the model may change between runs.
std::vector<Section> PolygonSectionsCache;

// These three take a table position from 1 up and check no bounds; PrepareMemberExtents must have
// run for the present tables.
const MemberExtent& SlabExtent(std::int32_t s) { return SimilarStoreys.SlabExtents[static_cast<std::size_t>(s)]; }
const MemberExtent& BeamExtent(std::int32_t b) { return SimilarStoreys.BeamExtents[static_cast<std::size_t>(b)]; }
const MemberExtent& ColumnExtent(std::int32_t c) { return SimilarStoreys.ColumnExtents[static_cast<std::size_t>(c)]; }

// Returns a copy, so the caller can sort it without disturbing the lists of the run. Both ways of
// collecting apply the same limit and the same filter.
std::vector<std::int32_t> OpeningsOf(std::int32_t slab) {
    if (Current != nullptr) {
        if (static_cast<std::size_t>(slab) < Current->openings.size()) return Current->openings[static_cast<std::size_t>(slab)];
        return {};
    }
    std::vector<std::int32_t> list;
    for (std::int32_t k = 1; k <= 20000 && Model.OpeningTable[k].V1 != 0; ++k)
        if (Model.OpeningTable[k].V2 == 4 && Model.OpeningTable[k].V1 == slab && list.size() < MaxComparedOpenings) list.push_back(k);
    return list;
}

// The exchange sort of the openings by value 3, then value 5.
void SortOpenings(std::vector<std::int32_t>& list) {
    // Strictly smaller, so equal pairs are not swapped. As (V3, V5), the list (2,5), (1,9), (1,3)
    // becomes (1,3), (1,9), (2,5).
    auto smaller = [](std::int32_t q, std::int32_t p) {
        const model::OpeningEntry &a = Model.OpeningTable[q], &b = Model.OpeningTable[p];
        return a.V3 < b.V3 || (a.V3 == b.V3 && a.V5 < b.V5);
    };
    for (std::size_t p = 0; p + 1 < list.size(); ++p)
        for (std::size_t q = p + 1; q < list.size(); ++q)
            if (smaller(list[q], list[p])) std::swap(list[p], list[q]);
}

// Sorting both lists first makes the result independent of the order in which the openings were
// entered. Two slabs without openings agree.
bool OpeningsAgree(std::int32_t a, std::int32_t b) {
    std::vector<std::int32_t> la = OpeningsOf(a), lb = OpeningsOf(b);
    // Equal lengths let the loop below index both lists with one counter.
    if (la.size() != lb.size()) return false;
    SortOpenings(la);
    SortOpenings(lb);
    for (std::size_t k = 0; k < la.size(); ++k) {
        const model::OpeningEntry &x = Model.OpeningTable[la[k]], &y = Model.OpeningTable[lb[k]];
        if (x.V3 != y.V3 || x.V4 != y.V4 || x.V5 != y.V5 || x.V6 != y.V6) return false;
    }
    return true;
}

// position counts among the polygon columns, from 1; the column table holds the same column
// ColumnCount places further on.
Section PolygonSection(std::int32_t position) {
    const std::int32_t column = Model.ColumnCount + position;
    const std::int32_t number = Model.ColumnTable[column].Number;
    // A number is storey times divisor plus node: with a divisor of 1000, number 3012 on storey 3
    // leaves node 12.
    const std::int32_t node = number - StoreyOf(number, Model.ColumnDivisor) * Model.ColumnDivisor;
    // Fills the shared work polygon that PolygonAreaCentroid measures, so it has to come first.
    model::BuildColumnOutline(node, column, 0, 37);
    Section s;
    s.done = true;
    common::PolygonAreaCentroid(s.area, s.i1, s.i2, s.i3);
    // The centroid is left in global state and not returned, so it is copied before another
    // section is measured.
    s.cx = common::PolygonSections.SectionCentroidX;
    s.cy = common::PolygonSections.SectionCentroidY;
    return s;
}

// Measures a section at its first request and reuses it afterwards. The reference points into the
// vector and may dangle after a call for a higher position, which can resize it; callers that need
// two sections must copy.
const Section& CachedSection(std::int32_t position) {
    if (PolygonSectionsCache.size() <= static_cast<std::size_t>(position)) PolygonSectionsCache.resize(static_cast<std::size_t>(position) + 1);
    Section& s = PolygonSectionsCache[static_cast<std::size_t>(position)];
    if (!s.done) s = PolygonSection(position);
    return s;
}

// The two points may come in either order. With x1 = 5, x2 = 2 and a margin of 1.3 the extent runs
// from 0.7 to 6.3.
MemberExtent Extent(float x1, float y1, float x2, float y2, float margin, std::int32_t storey) {
    MemberExtent e;
    e.MinX = std::min(x1, x2) - margin;
    e.MaxX = std::max(x1, x2) + margin;
    e.MinY = std::min(y1, y2) - margin;
    e.MaxY = std::max(y1, y2) + margin;
    e.Storey = storey;
    return e;
}

// ---- One storey pair ----

template <typename Key, typename Compare>
bool MembersRepeat(std::int32_t i, std::int32_t j, const std::vector<std::vector<std::int32_t>>& ofStorey,
                   const std::map<Key, std::vector<std::int32_t>>& byAxes, Key (*keyOf)(std::int32_t, std::int32_t),
                   const MemberExtent& (*extentOf)(std::int32_t), Compare compare) {
    // Checks presence in both directions: each member of storey i needs an overlapping partner on
    // the same axes in storey j, and each member of j must have been reached by one of i. Two
    // storeys without such members pass.
    Detection& d = *Current;
    // The marks of an earlier pair, or of the slabs before the beams, would otherwise count for
    // this one.
    for (std::int32_t m : ofStorey[static_cast<std::size_t>(j)]) d.visited[static_cast<std::size_t>(m)] = 0;
    for (std::int32_t s : ofStorey[static_cast<std::size_t>(i)]) {
        // The key takes the axes of s but the storey j, so the lookup lands directly among the
        // possible partners there.
        const auto it = byAxes.find(keyOf(s, j));
        bool met = false;
        if (it != byAxes.end())
            for (std::int32_t t : it->second) {
                if (!ExtentsOverlap(extentOf(s), extentOf(t))) continue;
                met = true;
                const int result = compare(s, t) == 0 ? 0 : 1;
                d.visited[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(result + 1);
                if (result == 0) break;
            }
        if (!met) return false;
    }
    for (std::int32_t m : ofStorey[static_cast<std::size_t>(j)])
        if (d.visited[static_cast<std::size_t>(m)] == 0) return false;
    return true;
}

// The storey is a parameter and not taken from the slab: the index is built with the slab's own
// storey, the search asks for another one.
std::tuple<std::int32_t, int, int, int, int> SlabKey(std::int32_t s, std::int32_t storey) {
    const model::FloorEntry& f = Model.FloorTable[s];
    return {storey, f.V9, f.V10, f.V11, f.V12};
}
std::tuple<std::int32_t, int, int, int> BeamKey(std::int32_t b, std::int32_t storey) {
    const model::BeamEntry& e = Model.BeamTable[b];
    return {storey, e.LineAxis, e.StartAxis, e.EndAxis};
}

// span is the widest X extent among the candidates. A candidate that reaches e.MinX cannot start
// before e.MinX - span, so the search begins there and stops once MinX passes e.MaxX. For an
// extent of 4.0 to 4.5 and a span of 0.6, it visits MinX from 3.4 to 4.5. The list must be sorted
// by MinX, or the binary search fails.
bool ColumnFound(std::int32_t c, const std::vector<std::int32_t>& candidates, float span, bool polygon) {
    const MemberExtent& e = ColumnExtent(c);
    // Candidates sorted by MinX: only those whose MinX lies within reach.
    auto first = std::lower_bound(candidates.begin(), candidates.end(), e.MinX - span,
                                  [](std::int32_t t, float x) { return ColumnExtent(t).MinX < x; });
    for (auto it = first; it != candidates.end() && ColumnExtent(*it).MinX <= e.MaxX; ++it) {
        if (!ExtentsOverlap(e, ColumnExtent(*it))) continue;
        // ComparePolygonColumns wants positions within the polygon columns, so ColumnCount is
        // taken off; table position ColumnCount + 1 becomes 1.
        const int result = polygon ? ComparePolygonColumns(c - Model.ColumnCount, *it - Model.ColumnCount) : CompareColumns(c, *it);
        if (result == 0) return true;
    }
    return false;
}

// Slabs, beams, plain columns and polygon columns are tried in turn, and the first failure ends
// the test. Needs Current and the sorted column lists.
bool StoreyRepeats(std::int32_t i, std::int32_t j) {
    Detection& d = *Current;
    if (!MembersRepeat(i, j, d.slabsOfStorey, d.slabsByAxes, &SlabKey, &SlabExtent, CompareSlabs)) return false;
    if (!MembersRepeat(i, j, d.beamsOfStorey, d.beamsByAxes, &BeamKey, &BeamExtent, CompareBeams)) return false;
    const auto J = static_cast<std::size_t>(j);
    for (std::int32_t c : d.plainOfStorey[static_cast<std::size_t>(i)])
        if (!ColumnFound(c, d.plainOfStorey[J], d.plainSpan[J], false)) return false;
    for (std::int32_t c : d.polygonOfStorey[static_cast<std::size_t>(i)])
        if (!ColumnFound(c, d.polygonOfStorey[J], d.polygonSpan[J], true)) return false;
    return true;
}

}  // namespace

// The bounds are inclusive, so extents that merely touch overlap: 0 to 2 meets 2 to 5.
bool ExtentsOverlap(const MemberExtent& a, const MemberExtent& b) {
    return a.MinX <= b.MaxX && a.MaxX >= b.MinX && a.MinY <= b.MaxY && a.MaxY >= b.MinY;
}

// Measures all members afresh, in plan coordinates, with the storey each belongs to.
void PrepareMemberExtents() {
    SimilarStoreyState& s = SimilarStoreys;
    const std::int32_t slabs = SlabEnd(), beams = BeamEnd(), columns = ColumnEnd();
    // Slot 0 stays unused so that the index equals the table position; DetectSimilarStoreys gets
    // the member counts back as size minus 1.
    s.SlabExtents.assign(static_cast<std::size_t>(slabs) + 1, {});
    s.BeamExtents.assign(static_cast<std::size_t>(beams) + 1, {});
    s.ColumnExtents.assign(static_cast<std::size_t>(columns) + 1, {});
    for (std::int32_t b = 1; b <= beams; ++b) {
        const model::BeamEntry& e = Model.BeamTable[b];
        const float x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const float x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // The margin grows with the beam's width: a Width of 30 gives 30 / 100 + 1 = 1.3 on every
        // side.
        s.BeamExtents[static_cast<std::size_t>(b)] =
            Extent(x1, y1, x2, y2, static_cast<float>(e.Width / 100.0 + 1), StoreyOf(e.Number, Model.BeamDivisor));
    }
    for (std::int32_t k = 1; k <= slabs; ++k) {
        const model::FloorEntry& f = Model.FloorTable[k];
        // The bounds start inside out, minimum 1000 and maximum -1000, so that the first corner
        // replaces them; this relies on coordinates between those two values.
        MemberExtent e{1000, -1000, 1000, -1000, StoreyOf(f.Number, Model.SlabDivisor)};
        const std::array<std::pair<int, int>, 4> corners{{{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}}};
        for (const auto& [a, b] : corners) {
            const float x = common::AxisCrossX(a, b), y = common::AxisCrossY(a, b);
            e.MaxX = std::max(e.MaxX, x);
            e.MinX = std::min(e.MinX, x);
            e.MaxY = std::max(e.MaxY, y);
            e.MinY = std::min(e.MinY, y);
        }
        // Half a unit on each side: a slab from 0 to 4 is kept as -0.5 to 4.5.
        e.MinX -= 0.5f;
        e.MinY -= 0.5f;
        e.MaxX += 0.5f;
        e.MaxY += 0.5f;
        s.SlabExtents[static_cast<std::size_t>(k)] = e;
    }
    for (std::int32_t c = 1; c <= columns; ++c) {
        const std::int32_t number = Model.ColumnTable[c].Number;
        const std::int32_t storey = StoreyOf(number, Model.ColumnDivisor);
        const std::int32_t node = number - storey * Model.ColumnDivisor;
        // The outline goes into the shared work polygon, PolygonExtents derives its bounds there,
        // and the next column overwrites both.
        model::BuildColumnOutline(node, c, 0, 37);
        common::PolygonExtents();
        const auto& w = common::WorkPolygon;
        using Nodes = decltype(Model.NodeTable);
        // A node outside the table gets a blank entry instead of a read beyond the table's range.
        const model::NodeEntry n = Nodes::InRange(node) ? Model.NodeTable[node] : model::NodeEntry{};
        const float x = common::AxisCrossX(n.XAxisId, n.YAxisId), y = common::AxisCrossY(n.XAxisId, n.YAxisId);
        // The outline is relative to the node and 100 times finer than the axis coordinates:
        // PolygonMinX = -25 at x = 6 gives 5.75.
        s.ColumnExtents[static_cast<std::size_t>(c)] = {x + w.PolygonMinX / 100, x + w.PolygonMaxX / 100,
                                                        y + w.PolygonMinY / 100, y + w.PolygonMaxY / 100, storey};
    }
}

// Returns 0 for equal slabs and 1 otherwise. Fields not listed here have no influence on the
// result.
int CompareSlabs(std::int32_t a, std::int32_t b) {
    const model::FloorEntry &x = Model.FloorTable[a], &y = Model.FloorTable[b];
    const bool same = x.V2 == y.V2 && x.V5 == y.V5 && x.V6 == y.V6 && x.V7 == y.V7 && x.V8 == y.V8 && x.V9 == y.V9 &&
                      x.V10 == y.V10 && x.V11 == y.V11 && x.V12 == y.V12 && x.V13 == y.V13 && x.V14 == y.V14 &&
                      x.V15 == y.V15 && x.V16 == y.V16 && x.V17 == y.V17 && x.V18 == y.V18 && x.V19 == y.V19 &&
                      x.V20 == y.V20 && x.V21 == y.V21 && x.V22 == y.V22 && x.V23 == y.V23 && x.V25 == y.V25 &&
                      x.V27 == y.V27 && x.V29 == y.V29 && x.V30 == y.V30 && x.V31 == y.V31 && x.V32 == y.V32 &&
                      x.V33 == y.V33 && x.V34 == y.V34;
    // The openings are collected and sorted just for slabs whose fields already agree.
    return same && OpeningsAgree(a, b) ? 0 : 1;
}

// 0 means equal; a different V15 is told apart as 2, any other difference is 1. MembersRepeat
// folds both into 1.
int CompareBeams(std::int32_t a, std::int32_t b) {
    const model::BeamEntry &x = Model.BeamTable[a], &y = Model.BeamTable[b];
    if (x.V15 != y.V15) return 2;
    const bool same = x.Width == y.Width && x.Depth == y.Depth && x.LineAxis == y.LineAxis && x.StartAxis == y.StartAxis &&
                      x.EndAxis == y.EndAxis && x.FaceOffset == y.FaceOffset && x.V9 == y.V9 && x.V10 == y.V10 &&
                      x.V11 == y.V11 && x.StartLevel == y.StartLevel && x.EndLevel == y.EndLevel &&
                      x.MaterialNumber == y.MaterialNumber && x.V16 == y.V16 && x.V21 == y.V21 && x.V28 == y.V28;
    return same ? 0 : 1;
}

// Compares no position: ColumnFound has already made sure that the extents overlap.
int CompareColumns(std::int32_t a, std::int32_t b) {
    const model::ColumnEntry &x = Model.ColumnTable[a], &y = Model.ColumnTable[b];
    return x.SizeX == y.SizeX && x.SizeY == y.SizeY && x.V5 == y.V5 && x.V6 == y.V6 && x.V7 == y.V7 && x.V8 == y.V8 ? 0 : 1;
}

// Takes positions within the polygon columns. Equal outline tags settle it without measuring;
// otherwise the shapes are compared by their section values.
int ComparePolygonColumns(std::int32_t a, std::int32_t b) {
    if (Model.PolygonColumnTable[a].OutlineTag == Model.PolygonColumnTable[b].OutlineTag) return 0;
    // Copies, not references: fetching the second section may resize the cache and move the first.
    const Section sa = Current != nullptr ? CachedSection(a) : PolygonSection(a);
    const Section sb = Current != nullptr ? CachedSection(b) : PolygonSection(b);
    // Absorbs rounding in the measured values: 12.500 and 12.508 count as equal, 12.500 and 12.520
    // do not.
    auto near = [](float u, float v) { return std::fabs(u - v) <= 0.01f; };
    return near(sa.area, sb.area) && near(sa.cx, sb.cx) && near(sa.cy, sb.cy) && near(sa.i1, sb.i1) && near(sa.i2, sb.i2) &&
                   near(sa.i3, sb.i3)
               ? 0
               : 1;
}

void DetectSimilarStoreys() {
    SimilarStoreyState& s = SimilarStoreys;
    // 0 marks a storey without a group, which the loops below rely on.
    s.SimilarStoreyTable = {};
    PrepareMemberExtents();
    // The limit keeps i and j within the 101 storey slots; with no storeys the table stays all
    // zero.
    const std::int32_t N = std::clamp<std::int32_t>(Model.StoreyCount, 0, 99);

    Detection d;
    const std::size_t storeys = 101;
    d.slabsOfStorey.resize(storeys);
    d.beamsOfStorey.resize(storeys);
    d.plainOfStorey.resize(storeys);
    d.polygonOfStorey.resize(storeys);
    d.plainSpan.assign(storeys, 0);
    d.polygonSpan.assign(storeys, 0);
    // Members on a storey outside 0 to 100 enter no list and so take no part.
    auto storeySlot = [](std::int32_t storey) { return storey >= 0 && storey <= 100; };
    const std::int32_t slabs = static_cast<std::int32_t>(s.SlabExtents.size()) - 1;
    const std::int32_t beams = static_cast<std::int32_t>(s.BeamExtents.size()) - 1;
    const std::int32_t columns = static_cast<std::int32_t>(s.ColumnExtents.size()) - 1;
    // Sized for the longer of the two tables, as slabs and beams share it.
    d.visited.assign(static_cast<std::size_t>(std::max(slabs, beams)) + 1, 0);
    d.openings.resize(static_cast<std::size_t>(slabs) + 1);
    // One pass over the opening table serves all slabs, instead of a scan for each comparison.
    for (std::int32_t k = 1; k <= 20000 && Model.OpeningTable[k].V1 != 0; ++k) {
        const model::OpeningEntry& o = Model.OpeningTable[k];
        // A slab position beyond the table would index outside the lists.
        if (o.V2 != 4 || o.V1 < 1 || o.V1 > slabs) continue;
        std::vector<std::int32_t>& list = d.openings[static_cast<std::size_t>(o.V1)];
        if (list.size() < MaxComparedOpenings) list.push_back(k);
    }
    for (std::int32_t k = 1; k <= slabs; ++k) {
        const std::int32_t st = SlabExtent(k).Storey;
        if (!storeySlot(st)) continue;
        d.slabsOfStorey[static_cast<std::size_t>(st)].push_back(k);
        d.slabsByAxes[SlabKey(k, st)].push_back(k);
    }
    for (std::int32_t b = 1; b <= beams; ++b) {
        const std::int32_t st = BeamExtent(b).Storey;
        if (!storeySlot(st)) continue;
        d.beamsOfStorey[static_cast<std::size_t>(st)].push_back(b);
        d.beamsByAxes[BeamKey(b, st)].push_back(b);
    }
    for (std::int32_t c = 1; c <= columns; ++c) {
        const std::int32_t st = ColumnExtent(c).Storey;
        if (!storeySlot(st)) continue;
        const bool polygon = c > Model.ColumnCount;
        (polygon ? d.polygonOfStorey : d.plainOfStorey)[static_cast<std::size_t>(st)].push_back(c);
        // The widest column per storey and kind, which sets how far back ColumnFound has to look.
        float& span = (polygon ? d.polygonSpan : d.plainSpan)[static_cast<std::size_t>(st)];
        span = std::max(span, ColumnExtent(c).MaxX - ColumnExtent(c).MinX);
    }
    // The candidate lists of the column pass in the order of their extents.
    for (auto* lists : {&d.plainOfStorey, &d.polygonOfStorey})
        for (auto& list : *lists)
            std::stable_sort(list.begin(), list.end(),
                             [](std::int32_t a, std::int32_t b) { return ColumnExtent(a).MinX < ColumnExtent(b).MinX; });

    PolygonSectionsCache.clear();
    // Set after the lists are filled and sorted, since the comparisons read them from here on.
    Current = &d;
    for (std::int32_t i = 1; i <= N - 1; ++i) {
        // Already in the group of a lower storey. If 2 and 3 repeat 1, 4 differs and 5 repeats 4,
        // the table ends as 1, 1, 1, 4, 4.
        if (s.SimilarStoreyTable[i] > 0) continue;
        for (std::int32_t j = i + 1; j <= N; ++j) {
            // Groups are unbroken runs measured against their first storey i: the first storey
            // that differs ends the run, and a later one like i starts or joins another group.
            if (!StoreyRepeats(i, j)) break;
            s.SimilarStoreyTable[j] = i;
        }
    }
    // d is a local, so the pointer must not outlive this call.
    Current = nullptr;
    PolygonSectionsCache.clear();
    // A storey still at 0 begins its own group and refers to itself.
    for (std::int32_t k = 1; k <= N; ++k)
        if (s.SimilarStoreyTable[k] == 0) s.SimilarStoreyTable[k] = k;
}

}  // namespace virmon
