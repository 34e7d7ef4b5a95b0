// Columns of the flat-slab storey that take the printed column punching
// block through its branches, on top of BuildingSpec::flatSlabPunching: the
// first inner column gets punching bars in its ".SMX" record (10 mm bars
// at 10 cm, two rows over an 80 cm zone), so its failing check is met by
// punching reinforcement; the strips at the back right corner column are
// 18 cm deep and their end shears raised, so that thin slab fails and the
// block asks for a thicker one.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr std::int16_t ThinStrip = 18;     // cm
constexpr double CornerShearFactor = 10.0; // on the corner strips' end shears
constexpr float PunchingBarArea = 4.0f;    // cm², above 0: the column has punching bars
constexpr std::int16_t PunchingBarCode = 10 * 100 + 10;   // spacing 10 cm, 10 mm bars
constexpr std::int16_t PunchingZoneCode = 2 * 1000 + 80;  // two rows, 80 cm zone

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 2 && b.spec.storeys >= 1; }

int TopColumn(const DemoBuilding& b, int i, int j) {
    return b.ColumnIndex(b.spec.storeys, j * (b.spec.baysX + 1) + i + 1);
}

int CornerColumn(const DemoBuilding& b) { return TopColumn(b, b.spec.baysX, b.spec.baysY); }

bool AtCorner(const DemoBuilding& b, int k) {
    return b.beams[k].startColumn == CornerColumn(b) || b.beams[k].endColumn == CornerColumn(b);
}

// The strips of the flat-slab storey: the beam-table entries after the
// storey's first beam.
int FirstStrip(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, 0, 0) + 1; }

}  // namespace

void AddColumnPunchingBlocks(const DemoBuilding& b) {
    if (!Fits(b) || model::Model.SlabBeamCount == 0) return;
    model::ProjectModel& m = model::Model;
    for (int k = FirstStrip(b); k <= b.BeamCount(); ++k) {
        if (!AtCorner(b, k)) continue;
        // The strip's beam-table entry and the slab beam the project text lists.
        m.BeamTable[k].Depth = ThinStrip;
        const int s = k - FirstStrip(b) + 1;
        if (s >= 1 && s <= m.SlabBeamCount) m.SlabBeamTable[s].V3 = ThinStrip;
    }
}

void WriteColumnPunchingBlocks(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    using VR = model::VerticalRebarRecord;
    if (!Fits(b)) return;
    RecordPatch<VR> smx(basePath + ".SMX");
    const auto inner = static_cast<std::size_t>(TopColumn(b, 1, 1));
    if (inner >= 1 && inner <= smx.Count()) {
        smx[inner].Set(VR::ShearAllowOrPunching, PunchingBarArea);
        smx[inner].Set(VR::PunchTieCode, PunchingBarCode);
        smx[inner].Set(VR::PunchTieZone, PunchingZoneCode);
    }
    smx.Write();
    RecordPatch<BR> bea(basePath + ".BEA");
    for (int k = FirstStrip(b); k <= b.BeamCount() && k <= static_cast<int>(bea.Count()); ++k) {
        if (!AtCorner(b, k)) continue;
        BR& r = bea[static_cast<std::size_t>(k)];
        const bool start = b.beams[k].startColumn == CornerColumn(b);
        for (int c = 1; c <= CaseCount; ++c) {
            const auto field = start ? BR::LeftShear : BR::RightShear;
            r.Set(field, c, static_cast<float>(r.Get(field, c) * CornerShearFactor));
        }
    }
    bea.Write();
}

}  // namespace demo
