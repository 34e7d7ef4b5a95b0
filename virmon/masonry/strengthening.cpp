/*
 * Adds concrete layers to the beam-table members of masonry walls and rebuilds their line loads to
 * match. The button action walks the pier table, which must already hold the required thicknesses,
 * and hands the project over only if a member changed. Layers and load must change together,
 * because a later call subtracts the stored layers from the stored load.
 */
#include "virmon/masonry/strengthening.h"

#include <cmath>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/commands/hand_over.h"
#include "virmon/masonry/piers.h"

namespace virmon {

namespace {

bool MasonryKind(std::int32_t materialClass) {
    const int kind = static_cast<int>(model::Model.MaterialTable[materialClass].SteelClass);
    return kind == 6 || kind == 8;
}

}  // namespace

// The sign keeps which face is thicker: 5 and 10 give 510, 10 and 5 give -510. The thicker face
// fills the last two digits, so it has to stay below 100.
std::int32_t JacketCode(int t1, int t2) { return t1 <= t2 ? 100 * t1 + t2 : -(100 * t2 + t1); }

bool ApplyConcreteJacket(std::int32_t row, std::int32_t required) {
    model::BeamEntry& e = model::Model.BeamTable[row];
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, row, model::WorkBuffers.Beam[0]);
    const std::int32_t materialClass = e.MaterialNumber;
    common::SetElementMaterial(materialClass);
    if (!MasonryKind(materialClass) || required < 1) return false;
    const double gc = model::Options.ConcreteUnitWeight();
    // The wall's line member: width, height, the depth of the concrete beam
    // over the wall (V9), the line load in hundredths (V4), the side sign (V10).
    const double b = e.Width, h = e.Depth, d = e.V9;
    // The line load without the concrete beam part and without the jacket.
    double qb = e.V4 / 100.0 - gc * b * d / 1e4;
    int t1 = 0, t2 = 0;
    common::ShotcreteLayers(e.V25, t1, t2);
    if (e.V25 != 0) qb -= gc * (t1 + t2) * h / 1e4;
    if (t1 + t2 >= required) return false;
    if (t1 + t2 == 0) {
        (e.V10 >= 0 ? t2 : t1) = required;
    } else if (t1 < t2) {
        t1 += required;
    } else if (t2 < t1) {
        t2 += required;
    } else {
        // Each face gains half on top of what it has: 4 and 4 with 10 required become 9 and 9.
        t1 = static_cast<int>(rt::RoundEven(required * 0.5 + t1));
        t2 = static_cast<int>(rt::RoundEven(required * 0.5 + t2));
    }
    e.V25 = JacketCode(t1, t2);
    const float own = static_cast<float>(model::Model.MaterialTable[materialClass].V4 * b * (h - d) / 1e4);
    // The remaining load may not fall below the masonry's own weight, taken over the height
    // without the beam.
    if (own > qb) qb = own;
    e.V4 = rt::CInt(100 * (gc * (t1 + t2) * h / 1e4 + qb + gc * b * d / 1e4));
    return true;
}

void ApplyMasonryConcreteJacket(std::int32_t& changed) {
    const MasonryPierState& t = MasonryPiers;
    for (std::int32_t i = 1; i <= t.MasonryWallCount; ++i) {
        // If two segments share a beam, the second finds the first one's concrete and adds more
        // only when its own requirement exceeds that total.
        const MasonryWallSegment& g = t.MasonryWallTable[static_cast<std::size_t>(i)];
        if (ApplyConcreteJacket(g.BeamNo, g.MinBc)) changed = 1;
    }
}

bool StrengthenMasonryWalls() {
    std::int32_t changed = 0;
    ApplyMasonryConcreteJacket(changed);
    if (changed < 1) return false;
    model::SaveState.ProjectModified = 1;
    HandOver("VESKA1.EXE", {}, 0);
    return true;
}

}  // namespace virmon
