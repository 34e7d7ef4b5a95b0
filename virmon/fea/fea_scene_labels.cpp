// Texts of the finite-element scene: joint numbers and, for the plate
// moments, the joint values; and the values at the joints of the slab
// picked on the plan while the main window's view shows it.

#include <algorithm>
#include <string>

#include "common/helpers/number_text.h"
#include "common/helpers/vec_types.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_scene_parts.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/outline_split.h"

namespace virmon::feascene {

namespace {

using model::FeaJointRecord;
using model::FeaJointResultRecord;
using model::FeaModel;

// Labels stand upright, in the plane whose normal is the model's Y axis.
void Label(const std::string& text, const FeaPoint& p, double v) {
    Draw3DStrokeText(text, common::Vec3{p.X, p.Y, p.Z}, common::Vec3{0, 1, 0}, -0.006, v, 0, 2, "");
}

// The joint's point for its texts: raised a little on a wall's joint.
FeaPoint LabelPoint(std::int32_t j) {
    FeaPoint p = Deformed(j, FeaDisplay.FeaDispScale);
    if (FeaModel.FeaGdep[static_cast<std::size_t>(j)].Disp(0, FeaJointResultRecord::WallThicknessRow) > 0) p.Z += 0.03f;
    return p;
}

bool Drawn(std::int32_t j) {
    return static_cast<std::size_t>(j) < FeaDisplay.FeaJointDrawn.size() && FeaDisplay.FeaJointDrawn[static_cast<std::size_t>(j)] != 0;
}

// The shown plate moment of joint j (M11 for component 1, M22 for 2).
std::string MomentText(std::int32_t j, float u) {
    const FeaDisplayState& d = FeaDisplay;
    const float v = FeaModel.FeaGdep[static_cast<std::size_t>(j)].Stress(std::clamp(d.FeaLoadCase, 0, 20), d.FeaComponent + 3);
    return common::FormatNum(u * v, "##0.0##");
}

}  // namespace

void DrawFeaJointLabels(int s) {
    const model::FeaModelTables& t = FeaModel;
    const FeaDisplayState& d = FeaDisplay;
    const model::ViewerSettings& o = model::Settings;
    const float u = ValueUnitFactor(d.FeaComponent);
    const bool moments = d.FeaComponent == 1 || d.FeaComponent == 2;
    if (o.Fea3DYazJoint >= 1) {
        Gl().Color3f(0.1f, 0.17f, 0.3f);
        for (std::int32_t i = 1; i <= t.FeaJointCount; ++i) {
            const FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(i)];
            int v = k.Get(FeaJointRecord::Storey);
            if (o.Fea3DOnlyStory == 1 && k.Get(FeaJointRecord::JointCode) > 50000) v = Drawn(i) ? s : -1;
            if (o.Fea3DOnlyStory == 1 && k.Get(FeaJointRecord::Z) > StoreyLevel(s) + 2) v = -1;
            if (!Drawn(i) || !(o.Fea3DOnlyStory == 0 || (o.Fea3DOnlyStory == 1 && v == s))) continue;
            const FeaPoint p = LabelPoint(i);
            Label(std::to_string(i), p, -0.03);
            if (o.Fea3DYazMoment >= 1 && moments && k.Get(FeaJointRecord::JointSlab) >= 1)
                Label("M=" + MomentText(i, u), p, -0.1);
        }
    }

    // The values over the slab picked on the plan.
    const std::int32_t slab = MainState.CurrentMemberNumber;
    if (d.FeaMainViewState < 1 || MainState.CurrentMemberKind != 1 || !moments || slab < 1 || slab > 15001) return;
    // Flat slabs only: the span type (1 and 2 one-way, 0 two-way) below the
    // shell types 3 and up, which show in-plane forces.
    if (model::sheetfields::SlabType(slab) >= 3) return;
    const std::int32_t divisor = model::Model.SlabDivisor;
    const int storey = divisor > 0 ? model::Model.FloorTable[slab].Number / divisor : 0;
    Gl().Color3f(0.1f, 0.17f, 0.3f);
    for (std::int32_t i = 1; i <= t.FeaJointCount; ++i) {
        const FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(i)];
        if (k.Get(FeaJointRecord::JointSlab) != slab || !Drawn(i) || k.Get(FeaJointRecord::Storey) != storey) continue;
        Label(MomentText(i, u), LabelPoint(i), -0.03);
    }
}

}  // namespace virmon::feascene
