// Support moments whose sign or meaning tells the readings apart.
//
// BuildingSpec::supportMoments: the first storey's inner X beam holds
// support design moments and the moments deducted from them at the support
// faces, one deduction written negative and one positive (both are moments to
// subtract, taken as magnitudes); the first storey's first slab holds a
// negative support moment at its X start (no hogging there) and a positive
// one at its X end.
//
// BuildingSpec::hoggingLine: the second and third spans of the top storey's
// front X line (the first carries a wall panel) hog at all their supports, the end moments in the analysis sign
// (positive at the left end, negative at the right end) for the dead and the
// live load, every other load case 0; their ".KMX" design moments are the
// factored hogging moments (top) with no sagging (bottom) at the supports.

#include <algorithm>

#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using K = model::BeamRebarRecord;
using D = model::SlabDesignRecord;

// The dead and live load end moments of the two spans: left, right (t·m).
constexpr float HoggingDead[2][2] = {{6.0f, -9.0f}, {9.0f, -6.0f}};
constexpr float HoggingLive[2][2] = {{2.0f, -3.0f}, {3.0f, -2.0f}};
constexpr double DeadFactor = 1.4, LiveFactor = 1.6;

}  // namespace

int SupportMomentBeamRow(const DemoBuilding& b) { return b.XBeam(1, b.spec.baysX >= 2 ? 1 : 0, b.spec.baysY >= 2 ? 1 : 0); }
int SupportMomentSlabRow(const DemoBuilding& b) { return b.FloorIndex(1, 0, 0); }
int HoggingLineRow(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, 1, 0); }

void WriteSupportMoments(const DemoBuilding& b, const std::string& basePath) {
    RecordPatch<K> kmx(basePath + ".KMX");
    const int row = SupportMomentBeamRow(b);
    if (row >= 1 && static_cast<std::size_t>(row) <= kmx.Count()) {
        K& k = kmx[static_cast<std::size_t>(row)];
        // Face moments |M| - |deduction|: 20 at the start, 12 at the end.
        k.Set(K::MaxMomentTopLeft, -25.0f);
        k.Set(K::CorrectedMomentTopLeft, -5.0f);
        k.Set(K::MaxMomentTopRight, -16.0f);
        k.Set(K::CorrectedMomentTopRight, 4.0f);
        kmx.Write();
    }
    RecordPatch<D> dmx(basePath + ".DMX");
    const int slab = SupportMomentSlabRow(b);
    if (slab >= 1 && static_cast<std::size_t>(slab) <= dmx.Count()) {
        D& d = dmx[static_cast<std::size_t>(slab)];
        d.Set(D::MxLeft, -1.5f);
        d.Set(D::MxRight, 2.5f);
        dmx.Write();
    }
}

void WriteHoggingLine(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.baysX < 3) return;
    RecordPatch<BR> bea(basePath + ".BEA");
    RecordPatch<K> kmx(basePath + ".KMX");
    const int first = HoggingLineRow(b);
    for (int s = 0; s < 2; ++s) {
        const std::size_t row = static_cast<std::size_t>(first + s);
        if (row > bea.Count() || row > kmx.Count()) return;
        BR& r = bea[row];
        for (int c = 1; c <= 22; ++c) {
            const float left = c == 1 ? HoggingDead[s][0] : c == 2 ? HoggingLive[s][0] : 0.0f;
            const float right = c == 1 ? HoggingDead[s][1] : c == 2 ? HoggingLive[s][1] : 0.0f;
            r.Set(BR::LeftMoment, c, left);
            r.Set(BR::RightMoment, c, right);
        }
        // The design moments of the supports: top bars for the largest
        // left-end moment and the most negative right-end moment.
        const double left = DeadFactor * HoggingDead[s][0] + LiveFactor * HoggingLive[s][0];
        const double right = DeadFactor * HoggingDead[s][1] + LiveFactor * HoggingLive[s][1];
        K& k = kmx[row];
        k.Set(K::MaxMomentTopLeft, static_cast<float>(-std::max(0.0, left)));
        k.Set(K::MaxMomentTopRight, static_cast<float>(-std::max(0.0, -right)));
        k.Set(K::MaxMomentBottomLeft, 0.0f);
        k.Set(K::MaxMomentBottomRight, 0.0f);
        for (const model::R32 f : {K::CorrectedMomentTopLeft, K::CorrectedMomentTopRight, K::CorrectedMomentBottomLeft,
                                   K::CorrectedMomentBottomRight})
            k.Set(f, 0.0f);
    }
    bea.Write();
    kmx.Write();
}

}  // namespace demo
