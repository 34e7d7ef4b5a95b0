#include "virmon/fea/fea_services.h"

#include "common/helpers/stand_ins.h"

namespace virmon {

FeaViewStateValues FeaViews;

void ReadFeaModel(int32_t& failed) {
    failed = 1;
    common::ReachStandIn(common::StandIn::ReadFeaModel);
}

void WriteStairMesh() { common::ReachStandIn(common::StandIn::WriteStairMesh); }

void ShowFeaWindow() {
    ++FeaViews.WindowRuns;
    common::ReachStandIn(common::StandIn::ShowFeaWindow);
}

void ReleaseFeaViewport() {
    ++FeaViews.ReleaseRuns;
    // Nothing opens the view yet, so there is nothing to release; a view
    // state left set is noted.
    if (FeaViews.FeaViewState != 0) common::NoteStandIn(common::StandIn::ReleaseFeaViewport);
    FeaViews.FeaViewState = 0;
}

void AnimateFeaDeformedShape() {
    ++FeaViews.AnimationRuns;
    common::ReachStandIn(common::StandIn::AnimateFeaDeformedShape);
}

}  // namespace virmon
