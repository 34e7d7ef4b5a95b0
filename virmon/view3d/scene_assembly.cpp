// The scene of the 3D view: every display list compiled through the member
// builders in their fixed order, under the storey filter and the light
// direction of this build.

#include <cmath>
#include <numbers>

#include "common/helpers/vectors_state.h"
#include "model/project/project_model.h"
#include "virmon/steel/braced_panels.h"
#include "virmon/steel/cover_lists.h"
#include "virmon/steel/steel_part_index.h"
#include "virmon/steel/truss_lists.h"
#include "virmon/view3d/frame_geometry_services.h"
#include "virmon/view3d/ground_solid.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view_driver.h"

using namespace model;

namespace virmon {

void BuildScene(std::int32_t& counter) {
    const SceneReadsOnce readsOnce;
    counter = 1;
    Scene.BuildStorey = Model.CurrentStorey >= 1 ? Model.CurrentStorey : 1;
    Scene.OnlySelectedStorey = (Scene.View3DOptions & OptOnlySelectedStorey) / 32;
    if (View3D.InsufficientMode)
        for (ListRecord& r : Scene.Lists) r.Insufficient = false;
    const double a = View3D.LightAngle * std::numbers::pi / 180;
    Scene.LightDirection = {static_cast<float>(300 * std::cos(a)), 600.0f, static_cast<float>(300 * std::sin(a))};
    common::Vectors.LightPoint = common::Vec3{Scene.LightDirection[0], Scene.LightDirection[1], Scene.LightDirection[2]};

    PrepareSteelPartIndex();
    BuildTrussSystemLists(counter);
    BuildColumnList(counter, 0);
    BuildPolygonColumnList(counter, 0);
    BuildBeamPanelList(counter, 0);
    BuildSlabList(counter, 0);
    if (View3D.StoreyLimitedView == 1 && Scene.OnlySelectedStorey == 1 && Model.CurrentStorey > 0) {
        BuildBeamWallList(counter, 0);
        BuildWallList(counter, 0);
        if (Model.CurrentStorey == 1) {
            BuildContinuousFootingList(counter, 0);
            BuildSingleFootingList(counter, 0);
            BuildTieBeamList(counter, 0);
            BuildMatFoundationList(counter, 0);
        }
    } else {
        BuildContinuousFootingList(counter, 0);
        BuildSingleFootingList(counter, 0);
        BuildTieBeamList(counter, 0);
        BuildMatFoundationList(counter, 0);
        BuildPileList(counter, 0);
        // The polygon area of the project: its ground outline, the
        // excavation and the ground around it.
        BuildGroundList(counter);
        if (View3D.StoreyLimitedView == 0 || Model.CurrentStorey > 0) BuildBeamWallList(counter, 0);
        BuildWallList(counter, 0);
    }
    BuildCoverLists(counter, 0);
    BuildSteelDetailLists(counter, 0);
    // Lists past the new count belong to an earlier scene.
    if (Scene.Lists.size() > static_cast<std::size_t>(counter) + 1) Scene.Lists.resize(static_cast<std::size_t>(counter) + 1);
}

}  // namespace virmon
