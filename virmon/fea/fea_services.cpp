#include "virmon/fea/fea_services.h"

namespace virmon {

FeaViewStateValues FeaViews;

void ReadFeaModel(int32_t& failed) { failed = 1; }

void WriteStairMesh() {}

void ShowFeaWindow() { ++FeaViews.WindowRuns; }

void ReleaseFeaViewport() {
    ++FeaViews.ReleaseRuns;
    FeaViews.FeaViewState = 0;
}

void AnimateFeaDeformedShape() { ++FeaViews.AnimationRuns; }

}  // namespace virmon
