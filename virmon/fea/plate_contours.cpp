/*
 * Gets the levels from FeaPlateContourLevels, filters the shell elements by storey, component and
 * view kind, and hands the rest to DrawBandedPolygon with their corner positions and joint values.
 * The levels come first because that call also writes the extremes' joints, which the markers use
 * at the end. Model height Z goes to GL's second coordinate throughout, for vertices, normals and
 * spheres.
 */
#include "virmon/fea/plate_contours.h"

#include <array>
#include <vector>

#include "common/helpers/vectors.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "virmon/fea/band_fill.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/plate_contour_levels.h"
#include "virmon/fea/plate_joint_value.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {

// Adds displacement rows 1 to 3 of the shown load case times scale: X = 4 with a displacement of
// 0.002 and scale 100 gives 4.2. The joint must be a row of both KoorG and FeaGdep.
FeaPoint Deformed(std::int32_t joint, float scale) {
    const model::FeaModelTables& t = model::FeaModel;
    const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(joint)];
    const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(joint)];
    const int c = FeaDisplay.FeaLoadCase;
    return {k.Get(model::FeaJointRecord::X) + scale * r.Disp(c, 1), k.Get(model::FeaJointRecord::Y) + scale * r.Disp(c, 2),
            k.Get(model::FeaJointRecord::Z) + scale * r.Disp(c, 3)};
}

// A pole from the joint up by 1.5 and a sphere on it.
void Marker(std::int32_t joint, float scale, const std::array<float, 3>& colour) {
    // The pole starts at the deformed position, so it stands on the drawn surface at any scale.
    const FeaPoint p = Deformed(joint, scale);
    Gl().PushMatrix();
    Gl().LineWidth(3);
    Gl().Color3f(0.5f, 0.5f, 0.5f);
    Gl().Begin(glc::Lines);
    Gl().Vertex3f(p.X, p.Z, p.Y);
    Gl().Vertex3f(p.X, p.Z + 1.5f, p.Y);
    Gl().End();
    Gl().PopMatrix();
    Gl().LineWidth(1);
    Gl().PushMatrix();
    Gl().Translatef(p.X, p.Z + 1.5f, p.Y);
    Gl().Color3f(colour[0], colour[1], colour[2]);
    DrawSphere(0.3f, 16, 16);
    Gl().PopMatrix();
}

}  // namespace

void DrawFeaPlateContours(float& scale) {
    const FeaDisplayState& d = FeaDisplay;
    const model::FeaModelTables& t = model::FeaModel;
    const bool report = GraphicReport.ReportFlag == 1;
    Gl().LineWidth(1);
    if (report) Gl().Disable(glc::Lighting);
    const std::array<double, 12> L = FeaPlateContourLevels();
    // Indexed like L, from 1 to 10; slot 0 stays zero.
    std::vector<float> levels(11);
    for (int i = 1; i <= 10; ++i) levels[static_cast<std::size_t>(i)] = static_cast<float>(L[static_cast<std::size_t>(i)]);
    int storeyA = 0, storeyB = 0;
    FeaPictureStoreys(storeyA, storeyB);
    const bool onlyStorey = model::Settings.Fea3DOnlyStory == 1;
    const float divisor = report ? 256.0f : 655.0f;
    for (std::int32_t m = 1; m <= t.FeaMeshCount; ++m) {
        const model::FeaMeshRecord& e = t.MeshG[static_cast<std::size_t>(m)];
        const int storey = e.Get(model::FeaMeshRecord::Storey), kind = e.Get(model::FeaMeshRecord::Kind);
        const std::int32_t owner = e.Get(model::FeaMeshRecord::Owner);
        const int slab = e.Get(model::FeaMeshRecord::Slab);
        // Storey B is what lets the base elements (storey 0) into the first storey's picture.
        if (storey != storeyB && storey != storeyA && onlyStorey) continue;
        if (d.FeaComponent == 7 && kind < 3) continue;
        // View kind 3 keeps the elements with an owner, those treated as wall panels below; kind 4
        // drops the ones that belong to a slab.
        if ((d.FeaMainViewKind == 3 && owner == 0) || (d.FeaMainViewKind == 4 && slab > 0)) continue;
        // The diaphragm page narrows the picture to storey A even with the whole building shown;
        // its extremes are searched on that storey too.
        if (FeaShownTopBarPage() == 3 && storey != storeyA) continue;
        // Without a fourth corner the element is a triangle. Corners and values are indexed from
        // 1, like the element's corner numbers.
        const int n = e.Get(model::FeaMeshRecord::I4) > 0 ? 4 : 3;
        std::vector<FeaPoint> corners(static_cast<std::size_t>(n) + 1);
        std::vector<float> values(static_cast<std::size_t>(n) + 1, 0.0f);
        for (int j = 1; j <= n; ++j) {
            const std::int32_t joint = e.Corner(j);
            if (joint < 1) continue;
            corners[static_cast<std::size_t>(j)] = Deformed(joint, scale);
            // A joint coded above 50000 shows its second set of forces; FeaPlateContourLevels uses
            // the same bound when it counts that set.
            const bool second = t.KoorG[static_cast<std::size_t>(joint)].Get(model::FeaJointRecord::JointCode) > 50000;
            values[static_cast<std::size_t>(j)] = static_cast<float>(FeaJointValue(joint, second ? 1 : 0));
        }
        float nx = 0, ny = 0, nz = 0;
        // Three corners fix the plane. They are the deformed positions, so the shading follows the
        // deflection.
        const FeaPoint &a = corners[1], &b = corners[2], &c = corners[3];
        common::SetNormal3P(a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z, nx, ny, nz);
        // Wall panels face the other way, lit on both sides; base plates and
        // floor slabs are lit on one side, a floor slab facing up unless its
        // type keeps the computed side; other elements keep the light model.
        if (owner > 0) {
            Gl().LightModelTwoSide(true);
            nx = -nx, ny = -ny, nz = -nz;
        } else if (kind == 3 && storey < 1 && model::FeaAnalysisOption(model::Model) == 0) {
            Gl().LightModelTwoSide(false);
        } else if (slab > 0) {
            // The bound on slab is tested before FloorTable is indexed. A normal pointing down or
            // nearly horizontal (nz below 0.1) is turned over, because with one-sided lighting the
            // shade depends on which way it points.
            if (slab <= 15001 && nz < 0.1f && model::Model.FloorTable[slab].V25 != 3) nx = -nx, ny = -ny, nz = -nz;
            Gl().LightModelTwoSide(false);
        }
        Gl().Normal3f(nx, nz, ny);
        DrawBandedPolygon(corners, values, levels, divisor, false);
    }
    if (FeaShownTopBarPage() != 3) return;
    // The extremes' joints, those of an earlier picture (joint 0 before any)
    // when the storey has no free slab joint; a joint the model in hand
    // does not hold (an earlier model's) has no place to stand.
    const auto held = [&](std::int32_t j) { return j >= 0 && static_cast<std::size_t>(j) < t.KoorG.size() &&
                                                   static_cast<std::size_t>(j) < t.FeaGdep.size(); };
    if (held(d.FeaGmaxJoint))
        Marker(d.FeaGmaxJoint, scale, report ? std::array<float, 3>{0.09f, 0.09f, 0.04f} : std::array<float, 3>{0.4f, 0.4f, 0.04f});
    if (held(d.FeaGminJoint))
        Marker(d.FeaGminJoint, scale, report ? std::array<float, 3>{0.04f, 0.04f, 0.01f} : std::array<float, 3>{0.04f, 0.2f, 0.6f});
}

}  // namespace virmon
