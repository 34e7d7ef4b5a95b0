#include "virmon/view3d/scene_extents.h"

#include <algorithm>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/vectors.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/view3d/node_foundations.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

ViewMemberTables ViewMembers;

namespace {

void CopyStoreyLevels(std::int32_t buildStorey) {
    auto& z = ViewMembers.StoreyLevels;
    for (int s = 0; s <= 100; ++s) z[s] = s <= 99 ? Model.StoreyTable[s].Level : 0;
    if (buildStorey >= 1 && buildStorey <= 100 && z[buildStorey] == 0) z[buildStorey] = z[buildStorey - 1] + 3;
}

}  // namespace

void UpdateSceneExtents() {
    double xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
    const std::int32_t build = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    Scene.BuildStorey = build;
    CopyStoreyLevels(build);
    Scene.OnlySelectedStorey = (Scene.View3DOptions & OptOnlySelectedStorey) / 32;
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
    for (int r = 1; r <= 30000; ++r) {
        const BeamEntry& b = Model.BeamTable[r];
        if (b.Number == 0) break;
        if (counts(b.Number, Model.BeamDivisor))
            widen(common::AxisCrossX(b.LineAxis, b.StartAxis), common::AxisCrossY(b.LineAxis, b.StartAxis));
    }
    auto nodePoint = [&](std::int32_t number) {
        const std::int32_t s = Model.ColumnDivisor > 0 ? number / Model.ColumnDivisor : 0;
        const std::int32_t k = number - s * Model.ColumnDivisor;
        if (k < 1 || k > 10001) return;
        const NodeEntry& n = Model.NodeTable[k];
        widen(common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId));
    };
    for (int r = 1; r <= 15000; ++r) {
        const std::int32_t number = Model.ColumnTable[r].Number;
        if (number == 0) break;
        if (counts(number, Model.ColumnDivisor)) nodePoint(number);
    }
    for (int r = 1; r <= 4000; ++r) {
        const std::int32_t number = Model.PolygonColumnTable[r].Number;
        if (number == 0) break;
        if (counts(number, Model.ColumnDivisor)) nodePoint(number);
    }
    for (int r = 1; r <= 10000; ++r) {
        const FloorEntry& f = Model.FloorTable[r];
        if (f.Number == 0) break;
        if (!counts(f.Number, Model.SlabDivisor)) continue;
        for (std::int32_t side : {f.V9, f.V10})
            for (std::int32_t edge : {f.V11, f.V12})
                widen(common::AxisCrossX(side, edge), common::AxisCrossY(side, edge));
    }
    if (xmax == -1000) xmax = 20;
    if (ymax == -1000) ymax = 20;
    if (xmin == 1000) xmin = 0;
    if (ymin == 1000) ymin = 0;
    Scene.SceneXMin = xmin;
    Scene.SceneXMax = xmax;
    Scene.SceneYMin = ymin;
    Scene.SceneYMax = ymax;
    const auto& z = ViewMembers.StoreyLevels;
    Scene.SceneOffset[0] = -(xmax + xmin) / 2;
    Scene.SceneOffset[2] = -(ymax + ymin) / 2;
    const int top = std::clamp<int>(Model.StoreyCount, 0, 100);
    Scene.SceneOffset[1] = -static_cast<double>(z[top]) / 2;
    if (View3D.StoreyLimitedView == 1)
        Scene.SceneOffset[1] = Scene.OnlySelectedStorey == 1 ? -static_cast<double>(z[build]) : -static_cast<double>(z[build]) / 2;
}

void RefreshViewMemberTables() {
    ViewMembers.BeamStartJoint.assign(static_cast<std::size_t>(std::max(Model.BeamTotal, 0)) + 1, 0);
    ViewMembers.BeamEndJoint.assign(ViewMembers.BeamStartJoint.size(), 0);
    ViewMembers.ColumnBelow.assign(static_cast<std::size_t>(std::max(Model.ColumnTotal, 0)) + 1, 0);
    if (rt::Files.IsOpen(BeamFileNo)) {
        BeamRecord b;
        for (std::int32_t r = 1; r <= Model.BeamTotal; ++r) {
            rt::Get(BeamFileNo, r, b);
            ViewMembers.BeamStartJoint[static_cast<std::size_t>(r)] = b.Get(BeamRecord::StartNode);
            ViewMembers.BeamEndJoint[static_cast<std::size_t>(r)] = b.Get(BeamRecord::EndNode);
        }
    }
    ViewMembers.SlabEdgeValues.assign(static_cast<std::size_t>(std::clamp<std::int32_t>(Model.FloorCount, 0, 15001)) + 1,
                                      {0, 0, 0, 0});
    if (rt::Files.IsOpen(SlabResultFileNo)) {
        SlabResultRecord s;
        for (std::int32_t r = 1; r < static_cast<std::int32_t>(ViewMembers.SlabEdgeValues.size()); ++r) {
            rt::Get(SlabResultFileNo, r, s);
            for (int k = 0; k < 4; ++k)
                ViewMembers.SlabEdgeValues[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] =
                    s.Get(SlabResultRecord::EdgeValue(k + 1));
        }
    }
    if (rt::Files.IsOpen(ColumnFileNo)) {
        VerticalMemberRecord c;
        for (std::int32_t r = 1; r <= Model.ColumnTotal; ++r) {
            rt::Get(ColumnFileNo, r, c);
            ViewMembers.ColumnBelow[static_cast<std::size_t>(r)] = c.Get(VerticalMemberRecord::MemberBelow);
        }
    }
}

void PrepareShellFrames() {
    RefreshViewMemberTables();
    const std::int32_t build = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    CopyStoreyLevels(build);
    FindNodeFoundations();
    PrepareCoveringFrames();
}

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
        f.N = common::Vec3UnitCross(f.V, f.U);
    }
}

}  // namespace virmon
