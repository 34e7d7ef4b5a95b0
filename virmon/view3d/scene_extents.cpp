/*
 * Works out the plan extents and centring offset of the 3D scene and keeps the view's own copies
 * of member levels, links and joint codes. The copies start from the model and prepared values and
 * are then corrected from those result files that are open. UpdateSceneExtents also counts the
 * beam and column rows, and the refresh functions size their tables by those totals, so the counts
 * must be current before a refresh. The View... accessors read the copies and fall back to the
 * model or prepared data for rows the copies do not cover.
 */
#include "virmon/view3d/scene_extents.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/record_runs.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/plan/stacked_columns.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

ViewMemberTables ViewMembers;

namespace {

// A build storey still at level 0 is placed 3 m above the one below: with storey 1 at 3, storey 2
// becomes 6. The raised level is remembered, so the next copy gets 6 back from ViewStoreyLevel
// instead of 0.
void CopyStoreyLevels(std::int32_t buildStorey) {
    auto& z = ViewMembers.StoreyLevels;
    for (int s = 0; s <= 100; ++s) z[s] = ViewStoreyLevel(s);
    if (buildStorey >= 1 && buildStorey <= 100 && z[buildStorey] == 0) {
        z[buildStorey] = z[buildStorey - 1] + 3;
        ViewMembers.RaisedStoreyLevels[buildStorey] = z[buildStorey];
    }
}

}  // namespace

// A level in the storey table wins over a raised one, which only stands in for 0. Storey 100 has
// no table level read for it and can only return a raised one.
float ViewStoreyLevel(std::int32_t storey) {
    if (storey < 0 || storey > 100) return 0;
    const float level = storey <= 99 ? Model.StoreyTable[storey].Level : 0.0f;
    const float raised = ViewMembers.RaisedStoreyLevels[storey];
    return level == 0 && raised != 0 ? raised : level;
}

// Finds the box around the axis crossings of the beams, columns and slabs in view, then the offset
// that centres it. The limits start inverted at 1000 and -1000, so the first point replaces both.
void UpdateSceneExtents() {
    double xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
    const std::int32_t build = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    Scene.BuildStorey = build;
    CopyStoreyLevels(build);
    Scene.OnlySelectedStorey = (Scene.View3DOptions & OptOnlySelectedStorey) / 32;
    // Decides by storey whether a member widens the box. With build storey 2 and divisor 1000,
    // beam 1005 is on storey 1: it counts when storeys up to the current one are shown, but not
    // when only the selected storey is.
    auto counts = [&](std::int32_t number, std::int32_t divisor) {
        if (View3D.StoreyLimitedView != 1) return true;
        const std::int32_t s = divisor > 0 ? number / divisor : 0;
        return Scene.OnlySelectedStorey == 1 ? s == build : s <= build;
    };
    auto widen = [&](double x, double y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    std::int32_t beams = 0;
    for (int r = 1; r <= 30000; ++r) {
        const BeamEntry& b = Model.BeamTable[r];
        if (b.Number == 0) break;
        // Counted before the storey filter, because the total must cover every used row and not
        // just those in view.
        beams = r;
        if (counts(b.Number, Model.BeamDivisor))
            widen(common::AxisCrossX(b.LineAxis, b.StartAxis), common::AxisCrossY(b.LineAxis, b.StartAxis));
    }
    Model.BeamTotal = beams;
    // Takes the storey part off a column number to reach its node; numbers that give no valid node
    // add nothing to the box.
    auto nodePoint = [&](std::int32_t number) {
        const std::int32_t s = Model.ColumnDivisor > 0 ? number / Model.ColumnDivisor : 0;
        const std::int32_t k = number - s * Model.ColumnDivisor;
        if (k < 1 || k > 10001) return;
        const NodeEntry& n = Model.NodeTable[k];
        widen(common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId));
    };
    std::int32_t columns = 0;
    for (int r = 1; r <= 15000; ++r) {
        const std::int32_t number = Model.ColumnTable[r].Number;
        if (number == 0) break;
        columns = r;
        if (counts(number, Model.ColumnDivisor)) nodePoint(number);
    }
    Model.ColumnTotal = columns;
    for (int r = 1; r <= 4000; ++r) {
        const std::int32_t number = Model.PolygonColumnTable[r].Number;
        if (number == 0) break;
        if (counts(number, Model.ColumnDivisor)) nodePoint(number);
    }
    for (int r = 1; r <= 10000; ++r) {
        const FloorEntry& f = Model.FloorTable[r];
        if (f.Number == 0) break;
        if (!counts(f.Number, Model.SlabDivisor)) continue;
        // Crossing each of the two side axes with each of the two edge axes gives the four corners
        // of the slab.
        for (std::int32_t side : {f.V9, f.V10})
            for (std::int32_t edge : {f.V11, f.V12})
                widen(common::AxisCrossX(side, edge), common::AxisCrossY(side, edge));
    }
    // A limit nobody touched still holds its start value. An empty project therefore gets a box
    // from 0 to 20 both ways and a plan offset of -10.
    if (xmax == -1000) xmax = 20;
    if (ymax == -1000) ymax = 20;
    if (xmin == 1000) xmin = 0;
    if (ymin == 1000) ymin = 0;
    Scene.SceneXMin = xmin;
    Scene.SceneXMax = xmax;
    Scene.SceneYMin = ymin;
    Scene.SceneYMax = ymax;
    const auto& z = ViewMembers.StoreyLevels;
    // The offset is the negated middle of the box, so x from 2 to 12 gives -7. Index 1 is the
    // height, centred on half the top storey's level.
    Scene.SceneOffset[0] = -(xmax + xmin) / 2;
    Scene.SceneOffset[2] = -(ymax + ymin) / 2;
    const int top = std::clamp<int>(Model.StoreyCount, 0, 100);
    Scene.SceneOffset[1] = -static_cast<double>(z[top]) / 2;
    // A limited view replaces the height offset: the selected storey alone is lowered by its full
    // level, a stack of storeys by half the level of the highest one shown.
    if (View3D.StoreyLimitedView == 1)
        Scene.SceneOffset[1] = Scene.OnlySelectedStorey == 1 ? -static_cast<double>(z[build]) : -static_cast<double>(z[build]) / 2;
}

namespace {

// Returns the fallback for a negative index, one past the end, or a table that has not been filled
// yet.
template <class T>
T At(const std::vector<T>& v, std::int32_t i, T fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : fallback;
}

// Rows of the column table and of the polygon column table in use.
std::int32_t ColumnRows() { return std::clamp<std::int32_t>(Model.ColumnTotal, 0, 15001); }
std::int32_t PolygonRows() {
    std::int32_t n = 0;
    while (n < 4000 && Model.PolygonColumnTable[n + 1].Number != 0) ++n;
    return n;
}

// Each table is reset to zeros first, so a closed file leaves zeros and not values from an earlier
// refresh. Tables have one place more than there are rows, since rows count from 1.
void RefreshBeamsAndSlabs() {
    ViewMembers.BeamStartJoint.assign(static_cast<std::size_t>(std::max(Model.BeamTotal, 0)) + 1, 0);
    ViewMembers.BeamEndJoint.assign(ViewMembers.BeamStartJoint.size(), 0);
    if (rt::Files.IsOpen(BeamFileNo))
        ForEachRecord<BeamRecord>(BeamFileNo, Model.BeamTotal, [](std::int32_t r, const BeamRecord& b) {
            ViewMembers.BeamStartJoint[static_cast<std::size_t>(r)] = b.Get(BeamRecord::StartNode);
            ViewMembers.BeamEndJoint[static_cast<std::size_t>(r)] = b.Get(BeamRecord::EndNode);
        });
    ViewMembers.SlabEdgeValues.assign(static_cast<std::size_t>(std::clamp<std::int32_t>(Model.FloorCount, 0, 15001)) + 1,
                                      {0, 0, 0, 0});
    auto edges = [](std::int32_t r, const SlabResultRecord& s) {
        for (int k = 0; k < 4; ++k)
            ViewMembers.SlabEdgeValues[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                s.Get(SlabResultRecord::EdgeValue(k + 1));
    };
    if (rt::Files.IsOpen(SlabResultFileNo))
        ForEachRecord<SlabResultRecord>(SlabResultFileNo,
                                        static_cast<std::int32_t>(ViewMembers.SlabEdgeValues.size()) - 1, edges);
}

// The fields of a ".COL" record that the column refresh reads.
struct ColumnLinks {
    std::int16_t Above = 0, Below = 0, Partner = 0, Support = 0;
    float Top = 0;
};

// The last field is used as the member's top level: the refresh below takes a column's base from
// this value of the member beneath it.
ColumnLinks LinksOf(const VerticalMemberRecord& r) {
    using VM = VerticalMemberRecord;
    return {r.Get(VM::MemberAbove), r.Get(VM::MemberBelow), r.Get(VM::LinkedMember), r.Get(VM::WallOnBeamFlag),
            r.Get(VM::BaseValue)};
}

// The columns start from the values the start-up preparation left; with
// ".COL" open the records bring them up to date. A steel column (one with a
// profile) keeps its own levels. Of two members sharing a position (the
// record's linked member), the joint code says which one the builders draw
// over the other, and the partner takes the levels that go with it.
void RefreshColumns() {
    auto& v = ViewMembers;
    const std::int32_t total = ColumnRows();
    // Rows up to the plain count are ordinary columns; those after it are copies of the polygon
    // columns, so polygon column k has row plain + k.
    const std::int32_t plain = std::clamp<std::int32_t>(Model.ColumnCount, 0, total);
    const std::int32_t polygons = PolygonRows();
    const auto rows = static_cast<std::size_t>(total) + 1;
    v.ColumnBelow.assign(rows, 0);
    v.ColumnTop.assign(rows, 0);
    v.ColumnBase.assign(rows, 0);
    v.ColumnJoint.assign(rows, 0);
    for (std::int32_t r = 1; r <= total; ++r) {
        const auto i = static_cast<std::size_t>(r);
        v.ColumnTop[i] = Model.ColumnTable[r].V22;
        v.ColumnBase[i] = Model.ColumnTable[r].V23;
        v.ColumnJoint[i] = PreparedMembers.Columns[r].OnFoundationBeam;
        v.ColumnBelow[i] = PreparedMembers.Columns[r].MemberBelow;
    }
    v.PolygonTop.assign(static_cast<std::size_t>(polygons) + 1, 0);
    v.PolygonBase.assign(v.PolygonTop.size(), 0);
    v.PolygonBelow.assign(v.PolygonTop.size(), 0);
    for (std::int32_t k = 1; k <= polygons; ++k) {
        const auto i = static_cast<std::size_t>(k);
        v.PolygonTop[i] = Model.PolygonColumnTable[k].V11;
        v.PolygonBase[i] = Model.PolygonColumnTable[k].V12;
        v.PolygonBelow[i] = At(v.ColumnBelow, plain + k, std::int16_t{0});
    }
    // Without the column file the model and prepared values filled in above stand as they are.
    if (!rt::Files.IsOpen(ColumnFileNo)) return;

    // One read of each record.
    std::vector<ColumnLinks> links(rows);
    ForEachRecord<VerticalMemberRecord>(ColumnFileNo, total, [&](std::int32_t r, const VerticalMemberRecord& c) {
        links[static_cast<std::size_t>(r)] = LinksOf(c);
    });
    VerticalMemberRecord rec;
    // The top level stored in the record of member `m` (a record past the
    // column rows is read from the file).
    const auto recordTop = [&](std::int32_t m) {
        // Rows within the total come from the records already read; a member beyond them costs a
        // separate file read.
        if (m <= total) return links[static_cast<std::size_t>(m)].Top;
        rt::Get(ColumnFileNo, m, rec);
        return rec.Get(VerticalMemberRecord::BaseValue);
    };
    const auto held = [](std::int32_t r) { return Model.ColumnTable[r].ProfileNumber != 0; };

    // All tops are settled before the second pass, which copies tops between partners. In a single
    // pass, a partner later in the table would overwrite the top it had just been given. A column
    // with none above keeps the model's top.
    for (std::int32_t r = 1; r <= total; ++r) {
        const ColumnLinks& l = links[static_cast<std::size_t>(r)];
        if (l.Top > 0 && l.Above > 0 && !held(r)) v.ColumnTop[static_cast<std::size_t>(r)] = l.Top;
    }

    const std::int32_t divisor = Model.ColumnDivisor;
    for (std::int32_t r = 1; r <= total; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const ColumnLinks& l = links[i];
        const std::int32_t number = Model.ColumnTable[r].Number;
        const std::int32_t s = divisor > 0 ? number / divisor : 0;
        const std::int32_t k = number - s * divisor;
        const bool nodeKnown = k >= 1 && k <= 10001;
        const std::int32_t g = l.Partner;

        // The base is the stored top of the member below, so a column standing on one that ends at
        // 3.0 starts at 3.0. With none below it is the node's level, or 0 for an unknown node.
        if (!held(r)) v.ColumnBase[i] = l.Below >= 1 ? recordTop(l.Below) : nodeKnown ? Model.NodeTable[k].V6 : 0.0f;
        v.ColumnBelow[i] = l.Below;
        // A supporting member is stored as a negative number: support 5 with no column below gives
        // -5. Code that tests for values of 0 or less thus still sees no column below.
        if (l.Below == 0 && l.Support > 0) v.ColumnBelow[i] = static_cast<std::int16_t>(-l.Support);

        if (g > 0 && nodeKnown) {
            switch (Model.NodeTable[k].Kind) {
                case 1:
                    // A partner past the plain rows is a polygon column: with 200 plain columns,
                    // partner 203 is polygon column 3. It takes the levels of this column.
                    if (g > plain) {
                        v.ColumnJoint[i] = 1;
                        const std::int32_t p = g - plain;
                        if (p <= polygons) {
                            v.PolygonTop[static_cast<std::size_t>(p)] = v.ColumnTop[i];
                            v.PolygonBase[static_cast<std::size_t>(p)] = v.ColumnBase[i];
                        }
                    }
                    break;
                case 2:
                    // The circle mark of the plan: the wider of the two is
                    // drawn over the other, which takes its levels.
                    v.ColumnJoint[i] = StackedCircleMark(r, g);
                    if (v.ColumnJoint[i] == 2) {
                        v.ColumnTop[static_cast<std::size_t>(g)] = v.ColumnTop[i];
                        v.ColumnBase[static_cast<std::size_t>(g)] = v.ColumnBase[i];
                    }
                    break;
                // Code 2 needs a partner within the table that has a material number; any other
                // partner gives 1.
                case 3: v.ColumnJoint[i] = g <= total && Model.ColumnTable[g].MaterialNumber > 0 ? 2 : 1; break;
                default: break;
            }
        }
        // A polygon column's copy row passes on its levels only when it has no partner, so it does
        // not overwrite levels that a partner has handed over.
        if (r > plain && g == 0 && r - plain <= polygons) {
            const auto p = static_cast<std::size_t>(r - plain);
            v.PolygonTop[p] = v.ColumnTop[i];
            v.PolygonBase[p] = v.ColumnBase[i];
            v.PolygonBelow[p] = v.ColumnBelow[i];
        }
    }
}

// The infill-wall member of each wall and beam. ".Wmem" is open only when
// the project's wall-effect switches call for it.
void RefreshWallMembers() {
    auto& v = ViewMembers;
    v.WallMemberOfWall.assign(10002, 0);
    // The wall table supplies the starting values, and the records read below replace them.
    for (std::int32_t w = 1; w <= 10001; ++w) v.WallMemberOfWall[static_cast<std::size_t>(w)] = Model.WallTable[w].V13;
    v.WallMemberOfBeam.assign(static_cast<std::size_t>(std::clamp<std::int32_t>(Model.BeamTotal, 0, 30001)) + 1, 0);
    if (ResultFiles.WallMemberRecordCount < 1 || !rt::Files.IsOpen(WallMemberFileNo)) return;
    auto take = [&](std::int32_t r, const WallMemberRecord& rec) {
        const std::int32_t member = rec.Get(WallMemberRecord::Member);
        const int kind = rec.Get(WallMemberRecord::PlacementKind);
        std::vector<std::int32_t>& table = kind == 0 ? v.WallMemberOfWall : v.WallMemberOfBeam;
        // Kind 0 is a wall and kind 1 a beam; other kinds are dropped here, although the line
        // above has already picked the beam table for them. The member number is checked against
        // the chosen table before it is used as an index.
        if ((kind == 0 || kind == 1) && member >= 0 && static_cast<std::size_t>(member) < table.size())
            table[static_cast<std::size_t>(member)] = r;
    };
    ForEachRecord<WallMemberRecord>(WallMemberFileNo, ResultFiles.WallMemberRecordCount, take);
}

}  // namespace

void RefreshViewMemberTables() {
    RefreshBeamsAndSlabs();
    RefreshColumns();
    RefreshWallMembers();
}

// The fallback is evaluated before At looks at the row, so it needs its own range check even when
// the table has the row. The accessors below follow the same pattern.
float ViewColumnTop(std::int32_t row) {
    return At(ViewMembers.ColumnTop, row, row >= 1 && row <= 15001 ? Model.ColumnTable[row].V22 : 0.0f);
}

float ViewColumnBase(std::int32_t row) {
    return At(ViewMembers.ColumnBase, row, row >= 1 && row <= 15001 ? Model.ColumnTable[row].V23 : 0.0f);
}

std::uint8_t ViewColumnJoint(std::int32_t row) {
    return At(ViewMembers.ColumnJoint, row,
              row >= 1 && row <= 15001 ? PreparedMembers.Columns[row].OnFoundationBeam : std::uint8_t{0});
}

std::int16_t ViewColumnBelow(std::int32_t row) {
    return At(ViewMembers.ColumnBelow, row,
              row >= 1 && row <= 15001 ? PreparedMembers.Columns[row].MemberBelow : std::int16_t{0});
}

float ViewPolygonTop(std::int32_t k) {
    return At(ViewMembers.PolygonTop, k, k >= 1 && k <= 4001 ? Model.PolygonColumnTable[k].V11 : 0.0f);
}

float ViewPolygonBase(std::int32_t k) {
    return At(ViewMembers.PolygonBase, k, k >= 1 && k <= 4001 ? Model.PolygonColumnTable[k].V12 : 0.0f);
}

// A row outside the polygon table is looked up through its copy in the column table, at
// ColumnCount + k.
std::int16_t ViewPolygonBelow(std::int32_t k) {
    if (k >= 1 && static_cast<std::size_t>(k) < ViewMembers.PolygonBelow.size())
        return ViewMembers.PolygonBelow[static_cast<std::size_t>(k)];
    return ViewColumnBelow(Model.ColumnCount + k);
}

// Refreshes the member tables and storey levels before the foundation pass and the covering
// frames, without touching the scene extents.
void PrepareShellFrames() {
    RefreshViewMemberTables();
    const std::int32_t build = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    CopyStoreyLevels(build);
    FindNodeFoundations();
    PrepareCoveringFrames();
}

// Builds a local frame for each covering from its corners: U runs from corner 1 to 2, V from
// corner 1 to 3, and N is their unit normal. U and V have unit length but are not made
// perpendicular.
void PrepareCoveringFrames() {
    const std::int32_t count = std::clamp<std::int32_t>(Model.SteelShellCount, 0, 501);
    ViewMembers.CoveringFrames.assign(static_cast<std::size_t>(count) + 1, {});
    for (std::int32_t c = 1; c <= count; ++c) {
        // Corners 1 to 3 of the covering (x, y, level).
        const SteelShellEntry& e = Model.SteelShellTable[c];
        const common::Vec3 p1 = common::Vec3Make(e.V33, e.V34, e.LevelValue);
        const common::Vec3 p2 = common::Vec3Make(e.V36, e.V37, e.V38);
        const common::Vec3 p3 = common::Vec3Make(e.V39, e.V40, e.V41);
        auto& f = ViewMembers.CoveringFrames[static_cast<std::size_t>(c)];
        f.U = common::Vec3Sub(p2, p1);
        common::Vec3Normalize(f.U);
        f.V = common::Vec3Sub(p3, p1);
        common::Vec3Normalize(f.V);
        // The order of V and U sets the side the normal points to; swapping them would reverse it.
        f.N = common::Vec3UnitCross(f.V, f.U);
    }
}

}  // namespace virmon
