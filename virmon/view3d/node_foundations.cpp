/*
 * Works out which foundation carries each node and at what level its lowest column therefore
 * starts, leaving the result in NodeFoundations for the 3D view. It finds each node's lowest
 * column, applies the single footings, then tries strips and, failing those, mats for nodes still
 * without a level; mat corners and pile tops come last. The order matters, since each stage looks
 * at levels the earlier ones left behind. Column bases are changed only in the view's own copies.
 * The shared common::WorkPolygon is reused for column outlines and strip rectangles, so outlines
 * are copied out before any strip is tested.
 */
#include "virmon/view3d/node_foundations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/plan_outlines.h"
#include "common/helpers/vectors.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "virmon/sheets/footing_outline.h"
#include "virmon/view3d/face_shading.h"
#include "virmon/view3d/mat_corner_levels.h"
#include "virmon/view3d/scene_extents.h"

using namespace model;

namespace virmon {

NodeFoundationState NodeFoundations;

namespace {

// The view's reading of the foundation tables: a strip's top stands its
// whole depth above its underside.
struct Strip {
    // TopOffset, Width and the two overhangs are in centimetres, Eccentricity is in millimetres
    // and BaseLevel in metres. Along, Start and End are axis numbers; those above 2000 belong to
    // the second family.
    std::int16_t TopOffset, Width, Along, Start, End, StartExt, EndExt, Eccentricity;
    float BaseLevel;
};

// The values are matched to the fields by position, and seven neighbours share one type, so a
// changed field order would still compile and mix them up.
Strip StripOf(int f) {
    const ContinuousFootingEntry& e = Model.ContinuousFootingTable[f];
    namespace ff = foundationfields;
    return Strip{ff::StripDepth(e),        ff::StripBaseWidth(e),  ff::StripAxis(e),
                 ff::StripStartAxis(e),    ff::StripEndAxis(e),    ff::StripStartOverhang(e),
                 ff::StripEndOverhang(e),  ff::StripWebOffset(e),  ff::StripBottomLevel(e)};
}

// The top of a foundation to the millimetre, in metres.
float TopLevel(double base, double topOffsetCm) {
    // Metres and centimetres are both brought to millimetres before rounding. A base stored in
    // single precision as -1.2 with a depth of 50 cm gives about -700.00005, which becomes -0.7,
    // so tops that should be equal compare equal.
    return static_cast<float>(rt::RoundEven(base * 1000 + topOffsetCm * 10) / 1000);
}

// Storeys outside 0 to 100 read as level 0; this covers the storey below storey 0, which callers
// reach with st - 1.
float StoreyLevel(int s) { return s >= 0 && s <= 100 ? ViewMembers.StoreyLevels[s] : 0.0f; }

// A short-lived view of one column. base points into NodeFoundations.ColumnBaseLevel, so writing
// through it changes the stored level; it is null when exists is false, and resizing that vector
// would leave it dangling.
struct Member {
    bool exists = false;
    float top = 0;
    float* base = nullptr;
    std::int16_t lower = 0, lowestMark = 0;
};

}  // namespace

// Can be run again at any time: the node results and base levels are rebuilt from the tables
// first. Tables are counted from row 1 up to their first empty row, so a gap ends the table.
void FindNodeFoundations() {
    auto& nf = NodeFoundations;
    // Member numbers are storey * divisor + node; a divisor that is not set counts as 100.
    const int divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const int nodeCount = std::clamp<int>(Model.NodeCount, 0, 10000);

    // Columns and polygon columns with their view-only base levels.
    int columns = 0;
    while (columns < 15000 && Model.ColumnTable[columns + 1].Number != 0) ++columns;
    int polygons = 0;
    while (polygons < 4000 && Model.PolygonColumnTable[polygons + 1].Number != 0) ++polygons;
    // Columns take slots 1 to columns, polygon columns follow, and slot 0 is unused. With 40
    // columns and 5 polygon columns there are 46 entries, and polygon column 2 sits in slot 42.
    nf.ColumnBaseLevel.assign(static_cast<std::size_t>(columns + polygons) + 1, 0);
    nf.PolygonSlot = columns;
    for (int c = 1; c <= columns; ++c) nf.ColumnBaseLevel[static_cast<std::size_t>(c)] = ViewColumnBase(c);
    for (int k = 1; k <= polygons; ++k) nf.ColumnBaseLevel[static_cast<std::size_t>(columns + k)] = ViewPolygonBase(k);
    // Gives exists = false for row 0 (no column found) and for rows past the counted ones, so
    // callers test that before using base.
    auto memberOf = [&](int row, bool polygon) {
        Member m;
        if (row < 1) return m;
        // Two different offsets are in play: the prepared table places polygon columns after
        // Model.ColumnCount, the base levels after the count made above.
        const int tableRow = polygon ? Model.ColumnCount + row : row;
        if ((polygon && row > polygons) || (!polygon && row > columns)) return m;
        m.exists = true;
        m.top = polygon ? ViewPolygonTop(row) : ViewColumnTop(row);
        m.base = &nf.ColumnBaseLevel[static_cast<std::size_t>(polygon ? columns + row : row)];
        m.lower = polygon ? ViewPolygonBelow(row) : ViewColumnBelow(row);
        if (tableRow >= 1 && tableRow <= 15001) m.lowestMark = PreparedMembers.Columns[tableRow].LowestOfNode;
        return m;
    };

    // Step 1.
    std::vector<int> lowestStorey(10002, 100), lowestMember(10002, 0), lowestPolygon(10002, 0);
    for (int n = 0; n <= 10001; ++n) {
        nf.NodeFoundationCode[n] = 0;
        // Level 1000 means no foundation yet; later stages take any level of 100 or more that way.
        // The base starts at the node's own bottom level.
        nf.NodeFoundationLevel[n] = 1000;
        nf.NodeBottomLevel[n] = n >= 1 ? Model.NodeTable[n].V6 : 0;
        nf.NodeBaseLevel[n] = nf.NodeBottomLevel[n];
    }
    // Step 2.
    for (int c = 1; c <= columns; ++c) {
        // With divisor 100, number 312 is storey 3, node 12. Of two columns on the same lowest
        // storey the first row is kept.
        const int number = Model.ColumnTable[c].Number, st = number / divisor, node = number - st * divisor;
        if (node < 0 || node > 10001) continue;
        if (st < lowestStorey[static_cast<std::size_t>(node)]) {
            lowestStorey[static_cast<std::size_t>(node)] = st;
            lowestMember[static_cast<std::size_t>(node)] = c;
        }
    }
    for (int k = 1; k <= polygons; ++k) {
        const int number = Model.PolygonColumnTable[k].Number, st = number / divisor, node = number - st * divisor;
        if (node < 0 || node > 10001) continue;
        // Both loops share lowestStorey, so it ends as the lowest storey of either sort, while
        // each sort keeps its own row.
        if (st < lowestStorey[static_cast<std::size_t>(node)]) {
            lowestStorey[static_cast<std::size_t>(node)] = st;
            lowestPolygon[static_cast<std::size_t>(node)] = k;
        }
    }
    // The node's Kind decides which of the two rows counts; Kind 3 means a polygon column.
    auto lowestOf = [&](int n) {
        const bool polygon = Model.NodeTable[n].Kind == 3;
        return memberOf(polygon ? lowestPolygon[static_cast<std::size_t>(n)] : lowestMember[static_cast<std::size_t>(n)],
                        polygon);
    };
    auto noOffsets = [](int n) { return Model.NodeTable[n].OffsetX == 0 && Model.NodeTable[n].OffsetY == 0; };

    // The single footings' unset heights are filled in the table itself, so
    // that the designs run from now on and a later save of the project see
    // them: a whole height of 0 becomes 20 cm, an edge height of 0 the
    // default footing height to whole centimetres (one below 0 is read as
    // the default but kept as written). (The continuous foundations' record
    // holds no type, dimension or height to fill in.)
    for (int k = 1; k <= 1000 && Model.SingleFootingTable[k].V1 != 0; ++k) {
        SingleFootingEntry& f = Model.SingleFootingTable[k];
        // This runs as a loop of its own so that every footing has its heights before the first
        // outline is built below.
        foundationfields::FootingThickness(f) = static_cast<std::int16_t>(foundationfields::FootingThicknessOrDefault(f));
        if (foundationfields::FootingEdgeHeight(f) == 0)
            foundationfields::FootingEdgeHeight(f) = static_cast<std::int16_t>(std::nearbyint(foundationfields::FootingEdgeHeightOrDefault(f)));
    }

    // Step 4: single footings. The footing's layout finds the column it
    // carries (and the further columns standing on it); the levels it gives
    // them go into the view's copies.
    for (int k = 1; k <= 1000 && Model.SingleFootingTable[k].V1 != 0; ++k) {
        // The footing's number is split like a column's. Node 0 is refused here, though the column
        // loops above let it through.
        const SingleFootingEntry& f = Model.SingleFootingTable[k];
        const int st = f.V1 / divisor, node = f.V1 - st * divisor;
        if (node < 1 || node > 10001) continue;
        const FootingOutline layout = BuildFootingOutline(k, FootingLevels::MeasureOnly);
        if (layout.Column != 0 && layout.Node >= 1 && layout.Node <= 10001) {
            const FootingLevelValues v = FootingLevelsOf(k, layout);
            // Checks the row against the counted columns before writing, so a row the layout could
            // not fill in leaves the levels alone.
            auto lower = [&](int row, bool polygon, float level) {
                const std::size_t slot = static_cast<std::size_t>(polygon ? columns + row : row);
                if (row >= 1 && ((polygon && row <= polygons) || (!polygon && row <= columns)))
                    nf.ColumnBaseLevel[slot] = level;
            };
            nf.NodeFoundationLevel[layout.Node] = v.NodeTop;
            nf.NodeBaseLevel[layout.Node] = v.NodeTopMm;
            lower(layout.Column, Model.NodeTable[layout.Node].Kind == 3, v.ColumnBase);
            nf.NodeBottomLevel[layout.Node] = v.NodeBase;
            // Further columns on the same footing get their levels but not the footing's code.
            // With a level below 100 the strip and mat tests pass them by as well.
            for (std::size_t g = 0; g < layout.Group.size() && g < v.Group.size(); ++g) {
                const engineering::FootingGroupMember& member = layout.Group[g];
                if (member.Node < 1 || member.Node > 10001) continue;
                nf.NodeFoundationLevel[member.Node] = v.Group[g].NodeTop;
                nf.NodeBaseLevel[member.Node] = v.Group[g].NodeTopMm;
                if (Model.NodeTable[member.Node].Kind == 3)
                    lower(member.Entry, true, v.Group[g].ColumnBase);
                else
                    lower(member.Member, false, v.Group[g].ColumnBase);
            }
        }
        // Written even when the layout found no column. The level is then still 1000, so a strip
        // or mat found later can replace this code. Codes are 1000 + row for strips, 2000 + row
        // for single footings and 4000 + row for mats.
        nf.NodeFoundationCode[node] = static_cast<std::int16_t>(2000 + k);
    }

    int strips = 0;
    while (strips < 1000 && Model.ContinuousFootingTable[strips + 1].V5 != 0) ++strips;
    int mats = 0;
    while (mats < 1000 && Model.SlabFoundationTable[mats + 1].V2 != 0) ++mats;

    // Tests the plan point (px, py) against every strip and lets the lowest acceptable top become
    // the node's foundation level.
    auto stripTest = [&](int n, double px, double py) {
        int st = lowestStorey[static_cast<std::size_t>(n)];
        // A node without a column still has storey 100; above the storey count it is treated as
        // storey 1.
        if (st > Model.StoreyCount) st = 1;
        int hits = 0;
        double highBase = -1000, lowTop = 1000;
        const Member m = lowestOf(n);
        for (int f = 1; f <= strips; ++f) {
            const Strip s = StripOf(f);
            const double lev0 = s.BaseLevel + s.TopOffset / 100.0;
            const double bottom = nf.NodeBottomLevel[n];
            // Above storey 1 a strip is passed over when its top lies more than 2 m under the
            // node's bottom, unless that bottom is itself at least 1 m below the floor of the
            // storey beneath. The bottom is read anew for each strip because an accepted one may
            // have lowered it.
            if (!(StoreyLevel(st - 1) - 1 >= bottom || st <= 1 || bottom - lev0 <= 2)) continue;
            // Splits the width about the axis, in centimetres. For a width of 60, an eccentricity
            // of 150 gives plus 15 and minus 45, one of -150 gives plus 45 and minus 15, and 0
            // gives 30 each.
            const double e = s.Eccentricity / 10.0;
            double plus, minus;
            if (e > 0)
                plus = e, minus = s.Width - e;
            else if (e < 0)
                minus = -e, plus = s.Width + e;
            else
                plus = minus = s.Width / 2.0;
            const double sx = common::AxisCrossX(s.Along, s.Start), sy = common::AxisCrossY(s.Along, s.Start);
            const double ex = common::AxisCrossX(s.Along, s.End), ey = common::AxisCrossY(s.Along, s.End);
            const double len = common::SafeSqrt((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy));
            const int slot = common::AxisIndex(s.Along);
            const double slope = s.Along > 2000 ? common::Axes.YAxisTable[slot].Coefficient1
                                                : common::Axes.XAxisTable[std::clamp(slot, 0, 1000)].Coefficient1;
            // Sine and cosine change places between the families because their slopes are measured
            // from different axes: slope 0 is the direction (1, 0) for the second family and (0,
            // 1) for the first.
            const double th = std::atan(slope);
            // The rectangle's u axis runs along the strip, its v axis a quarter
            // turn anticlockwise from it: the plus side of a second-family
            // strip, the minus side of a first-family one.
            if (s.Along > 2000)
                RotatedRectCorners(std::cos(th), std::sin(th), sx, sy, s.StartExt, 100 * len + s.EndExt, minus, plus);
            else
                RotatedRectCorners(std::sin(th), std::cos(th), sx, sy, s.StartExt, 100 * len + s.EndExt, plus, minus);
            const auto& wp = common::WorkPolygon;
            double cx[4], cy[4];
            int crossings = 0;
            // Cuts the rectangle with the vertical line x = px and keeps the first two crossings.
            // Edges that are themselves vertical in single precision are left out, which also
            // avoids dividing by zero.
            for (int k = 1; k <= 4 && crossings < 2; ++k) {
                double x1 = wp.WorkPolygonX[k], y1 = wp.WorkPolygonY[k], x2 = wp.WorkPolygonX[k + 1], y2 = wp.WorkPolygonY[k + 1];
                if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
                if (x1 <= px && px <= x2 && static_cast<float>(x2 - x1) != 0) {
                    cx[crossings] = px;
                    cy[crossings] = y1 + (px - x1) * (y2 - y1) / (x2 - x1);
                    ++crossings;
                }
            }
            if (crossings < 2) continue;
            const float c12 = common::Hypot(cx[0] - cx[1], cy[0] - cy[1]);
            const float p1 = common::Hypot(px - cx[0], py - cy[0]), p2 = common::Hypot(px - cx[1], py - cy[1]);
            // The point lies between the crossings when its distances to them add up to their
            // spacing; the 0.1 lets it stand 5 cm outside. With crossings at y 2.0 and 2.6, a
            // point at 2.63 gives 0.66 against 0.7 and passes, while 2.7 gives 0.8 and fails.
            if (!(c12 + 0.1f > p1 + p2)) continue;
            ++hits;
            const float lev = TopLevel(s.BaseLevel, s.TopOffset);
            if (hits == 1) {
                highBase = s.BaseLevel;
                lowTop = lev;
            } else {
                // A further strip whose top falls inside the depth shared by those already met
                // adds nothing. After one from -1.5 to -0.9, a top of -1.0 is skipped but a top of
                // -2.0 goes on to be judged.
                if (highBase < lev && lev < lowTop) continue;
                highBase = std::max<double>(highBase, s.BaseLevel);
                lowTop = std::min<double>(lowTop, lev);
            }
            if (!m.exists) continue;
            // The strip's top must lie at least 1 m below the column's top and no deeper than this
            // window under its base. A storey 1 column from 0 to 3 accepts tops from -6 to 2, a
            // higher storey's only from -2 to 2.
            const double window = st == 1 ? 6 : 2;
            const bool accepted = m.top - 1 >= lev && *m.base - window <= lev;
            // The lower top wins, and on equal tops the later strip.
            if (accepted && nf.NodeFoundationLevel[n] >= lev) {
                nf.NodeBaseLevel[n] = nf.NodeFoundationLevel[n] = lev;
                nf.NodeFoundationCode[n] = static_cast<std::int16_t>(1000 + f);
                // The column is moved onto the strip only if it has no node offsets and nothing
                // below it and is marked as the node's lowest. Later strips are then judged from
                // the new base.
                if (noOffsets(n) && m.lower == 0 && m.lowestMark == -1) {
                    *m.base = nf.NodeFoundationLevel[n];
                    nf.NodeBottomLevel[n] = lev;
                }
            }
        }
    };

    // Chooses the mat that covers most of the column's outline, then applies its top if the column
    // can reach it.
    auto matTest = [&](int n) {
        const int st = lowestStorey[static_cast<std::size_t>(n)];
        int best = 0, bestMat = 0;
        for (int m = 1; m <= mats; ++m) {
            const SlabFoundationEntry& e = Model.SlabFoundationTable[m];
            const double lev0 = e.V6 + e.V1 / 100.0;
            const double bottom = nf.NodeBottomLevel[n];
            // The same gate as for strips, but with 1 m in place of 2.
            if (!(StoreyLevel(st - 1) - 1 >= bottom || st <= 1 || bottom - lev0 <= 1)) continue;
            // Slot 0 is unused; corners 1 to 4 go round the mat and the first is repeated to close
            // it.
            std::vector<common::Vec2> poly(6);
            auto cross = [](int a, int b) { return common::Vec2{common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; };
            poly[1] = cross(e.V2, e.V4);
            poly[2] = cross(e.V2, e.V5);
            poly[3] = cross(e.V3, e.V5);
            poly[4] = cross(e.V3, e.V4);
            poly[5] = poly[1];
            int score = 0;
            // Point 0 is the column's centre and weighs 4, each outline point 1, so a mat under
            // the centre alone beats one under three outline points. With no outline the loop runs
            // for no point and no mat is found. On equal scores the first mat stays.
            for (int i = 0; i < nf.PlanOutlineCount; ++i) {
                std::int32_t mask = 0;
                if (common::PointInPolygonCode(common::Vec2{nf.PlanOutlineX[i], nf.PlanOutlineY[i]}, 4, poly, mask) > 0)
                    score += i == 0 ? 4 : 1;
            }
            if (score > best) best = score, bestMat = m;
        }
        if (best < 1) return;
        const SlabFoundationEntry& e = Model.SlabFoundationTable[bestMat];
        const float lev = TopLevel(e.V6, e.V1);
        const Member m = lowestOf(n);
        if (!m.exists) return;
        // A storey 1 column takes a mat at any depth below it; higher up the mat's top may lie at
        // most 1 m under the column's base.
        const bool accepted = m.top - 1 >= lev && !(*m.base - 1 > lev && st > 1);
        if (!accepted) return;
        nf.NodeBaseLevel[n] = nf.NodeFoundationLevel[n] = lev;
        nf.NodeFoundationCode[n] = static_cast<std::int16_t>(4000 + bestMat);
        if (noOffsets(n) && m.lower == 0 && m.lowestMark == -1 && m.top - 1 > nf.NodeFoundationLevel[n]) {
            *m.base = nf.NodeFoundationLevel[n];
            nf.NodeBottomLevel[n] = lev;
        }
    };

    // Step 5.
    for (int n = 1; n <= nodeCount; ++n) {
        const NodeEntry& node = Model.NodeTable[n];
        const bool polygon = node.Kind == 3;
        const int member = polygon ? lowestPolygon[static_cast<std::size_t>(n)] : lowestMember[static_cast<std::size_t>(n)];
        auto& wp = common::WorkPolygon;
        // Cleared first, so a node without a column ends with an empty outline and not the
        // previous node's.
        wp.WorkPolygonCount = 0;
        if (member > 0) model::BuildColumnOutline(n, polygon ? Model.ColumnCount + member : member, -2, 37);
        common::PolygonExtents();
        double x = common::AxisCrossX(node.XAxisId, node.YAxisId), y = common::AxisCrossY(node.XAxisId, node.YAxisId);
        // Node offsets are millimetres and shift only polygon columns here.
        if (polygon) x += node.OffsetX / 1000.0, y += node.OffsetY / 1000.0;
        const int count = std::min(wp.WorkPolygonCount, 200);
        // Moves the outline from centimetres about the node to plan metres. The copy is needed
        // because stripTest overwrites WorkPolygon with its rectangles.
        for (int i = 1; i <= count; ++i) {
            nf.PlanOutlineX[i] = static_cast<float>(x + wp.WorkPolygonX[i] / 100.0);
            nf.PlanOutlineY[i] = static_cast<float>(y + wp.WorkPolygonY[i] / 100.0);
        }
        // The centre is the outline's mean point, or the bare axis crossing when there is no
        // outline.
        nf.PlanOutlineX[0] = static_cast<float>(x + (count > 0 ? wp.PolygonMeanX / 100.0 : 0));
        nf.PlanOutlineY[0] = static_cast<float>(y + (count > 0 ? wp.PolygonMeanY / 100.0 : 0));
        nf.PlanOutlineCount = count;
        if (nf.NodeFoundationLevel[n] >= 100) {
            if (polygon) {
                // A polygon column may touch a strip with one corner only, so its outline points
                // are tried in turn until one gives a level; other columns are tested at their
                // centre.
                for (int i = 1; i <= count - 1 && nf.NodeFoundationLevel[n] >= 100; ++i)
                    stripTest(n, nf.PlanOutlineX[i], nf.PlanOutlineY[i]);
            } else {
                stripTest(n, nf.PlanOutlineX[0], nf.PlanOutlineY[0]);
            }
            // Mats are tried only after the strips have failed, so a strip takes precedence over a
            // mat beneath the same column.
            if (nf.NodeFoundationLevel[n] >= 100) matTest(n);
        }
        // Step 6.
        if (nf.NodeFoundationLevel[n] == 1000 && noOffsets(n)) {
            const Member m = lowestOf(n);
            // With no foundation found, the column is set to start at the node's own bottom level,
            // under the same conditions as a move onto a strip.
            if (m.exists && m.lower == 0 && m.lowestMark == -1) *m.base = nf.NodeBottomLevel[n];
        }
    }
    // Runs after the loop, when every node has its final code and level from the tests above.
    ResolveMatCornerLevels();
    // Step 8: pile tops.
    int piles = 0;
    while (piles < 5002 && Model.PileTable[piles + 1].PileValue > 0) ++piles;
    nf.PileTopLevel.assign(static_cast<std::size_t>(piles) + 1, 0);
    for (int k = 1; k <= piles; ++k) {
        const PileEntry& p = Model.PileTable[k];
        nf.PileTopLevel[static_cast<std::size_t>(k)] = p.HeadLevel;
        // 100 again stands for nothing found: the pile keeps its own head level unless the lookup
        // brings back a foundation level below that.
        float level = 100;
        common::FoundationLevelAt(p.PileValue, p.V4, p.V5, level);
        if (level < 100) nf.PileTopLevel[static_cast<std::size_t>(k)] = level;
    }
}

}  // namespace virmon
