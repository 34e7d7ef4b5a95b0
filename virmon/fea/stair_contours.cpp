/*
 * Takes the moments of one stair group on one storey, fits levels to them and fills the group's
 * mesh elements with those levels. DrawStairContourBands calls StairContourLevels itself, which
 * also publishes the levels for the legend, so picture and legend agree. Both read the moments
 * through StairJointValue, with component and load case taken from FeaDisplay.
 */
#include "virmon/fea/stair_contours.h"

#include <cmath>
#include <vector>

#include "common/helpers/vectors.h"
#include "engineering/geometry/stair_band_levels.h"
#include "model/results/stair_mesh_file.h"
#include "model/settings/viewer_settings.h"
#include "virmon/fea/band_fill.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {

using SJ = model::StairJointRecord;
using SM = model::StairMeshRecord;

bool InGroup(const SJ& j, int storey, int group) {
    return j.Get(SJ::StairGroup) == group && j.Get(SJ::Storey) == storey;
}

}  // namespace

void StairJointValue(std::int32_t joint, float& value) {
    const int component = FeaDisplay.FeaComponent, c = FeaDisplay.FeaLoadCase;
    // The early return leaves value alone, so the callers here start it at zero.
    if (component < 1 || component > 3 || c < 1 || c > 2) return;
    const SJ& j = model::StairMesh.KoorMer.at(static_cast<std::size_t>(joint));
    value = j.Moment(component == 3 ? 3 : component, c);
}

std::array<float, 12> StairContourLevels(int storey, int group) {
    const model::StairMeshTables& t = model::StairMesh;
    std::vector<float> v;
    // With a component or case that StairJointValue does not handle, the group's joints enter the
    // fit as zeros.
    for (std::int32_t j = 1; j <= t.StairJointCount; ++j)
        if (InGroup(t.KoorMer[static_cast<std::size_t>(j)], storey, group)) {
            float x = 0;
            StairJointValue(j, x);
            v.push_back(x);
        }
    const std::array<float, 12> L = engineering::StairBandLevels(v, {}).L;
    // L11 is not published; it goes back to the caller in the returned array.
    for (int i = 0; i <= 10; ++i) FeaDisplay.FeaLevels[i] = L[static_cast<std::size_t>(i)];
    SetStandardBandColours();
    return L;
}

void DrawStairContourBands(float scale, int storey, int group) {
    const model::StairMeshTables& t = model::StairMesh;
    const std::array<float, 12> L = StairContourLevels(storey, group);
    // Entries L0 to L10, so index i holds level i.
    std::vector<float> levels(L.begin(), L.begin() + 11);
    const bool grid = model::Settings.FeaGridDraw == 1;
    // For a load case other than 1 or 2 the deflected shape follows case 1.
    const int c = FeaDisplay.FeaLoadCase >= 1 && FeaDisplay.FeaLoadCase <= 2 ? FeaDisplay.FeaLoadCase : 1;
    Gl().LineWidth(1);
    for (std::int32_t m = 1; m <= t.StairMeshCount; ++m) {
        const SM& e = t.MeshMer[static_cast<std::size_t>(m)];
        if (e.Get(SM::StairGroup) != group || e.Get(SM::Storey) != storey) continue;
        const int n = e.Get(SM::Corner4) < 1 ? 3 : 4;
        std::vector<FeaPoint> corners(static_cast<std::size_t>(n) + 1);
        std::vector<float> values(static_cast<std::size_t>(n) + 1, 0.0f);
        for (int i = 1; i <= n; ++i) {
            const std::int32_t joint = e.Corner(i);
            if (joint < 1) continue;
            const SJ& j = t.KoorMer[static_cast<std::size_t>(joint)];
            // The height alone moves: Z = 3.0 with a deflection of -0.004 and scale 50 is drawn at
            // 2.8.
            corners[static_cast<std::size_t>(i)] = {j.Get(SJ::X), j.Get(SJ::Y), j.Get(SJ::Z) + scale * j.Deflection(c)};
            StairJointValue(joint, values[static_cast<std::size_t>(i)]);
        }
        float nx = 0, ny = 0, nz = 0;
        const FeaPoint &a = corners[1], &b = corners[2], &p = corners[3];
        common::SetNormal3P(a.X, a.Y, a.Z, b.X, b.Y, b.Z, p.X, p.Y, p.Z, nx, ny, nz);
        // The corner order may give a normal on either side; one pointing down or nearly
        // horizontal is turned over to suit the one-sided lighting.
        if (nz < 0.1f) nx = -nx, ny = -ny, nz = -nz;
        // One-sided, turned up: the free-edge bands before are lit on both sides.
        Gl().LightModelTwoSide(false);
        Gl().Normal3f(nx, nz, ny);
        DrawBandedPolygon(corners, values, levels, 655.0f, grid);
    }
}

}  // namespace virmon
