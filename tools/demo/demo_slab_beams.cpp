// Slab beams of a flat slab on the first storey, put into a demo on request
// (BuildingSpec::slabBeams): a column strip 100 cm wide and as deep as the
// slab along a new X axis in the middle of the first bay, one piece per Y
// bay, appended after the beams as the project's slab beams (their rows in
// the beam table follow the beams). Each piece is a run of its own between
// the beams it crosses, with its neighbours along the strip linked:
//
//  - ".BEA": the previous and the next piece (no joints at the ends: a
//    piece ends on the beams it crosses);
//  - ".KMX": the strip's bars as spacings (cm) and diameters (mm): bottom
//    straight and bent bars, top montage bars, additional top bars over the
//    supports (the first piece's over the support it shares with the second
//    stand for both), and the required areas of the span and the supports
//    (cm²/m).
//
// The axis label file gets the new axis's label after the X axes. With
// BuildingSpec::ribbedSlabOnSlabBeam the first storey's first slab is ribbed
// and its edge 3 rests on the first piece, no slab across it (".FLO").

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using model::Model;

constexpr int StripWidth = 100;  // cm
constexpr const char* StripAxisLabel = "1'";

bool SlabBeamsFit(const DemoBuilding& b) {
    return b.spec.baysY >= 2 && b.beamsPerStorey + 10 < b.beamDivisor && b.FloorCount() >= 1;
}

std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

// The first storey's first slab entry, 0 when there is none.
int FirstStoreySlab() {
    const model::ProjectModel& m = Model;
    for (int e = 1; e <= m.FloorCount; ++e)
        if (m.SlabDivisor > 0 && m.FloorTable[e].Number / m.SlabDivisor == 1) return e;
    return 0;
}

}  // namespace

void AddSlabBeams(const DemoBuilding& b) {
    model::ProjectModel& m = Model;
    if (!SlabBeamsFit(b) || m.SlabBeamCount != 0 || m.XAxisCount >= 999) return;
    // The strip's axis in the middle of the first X bay.
    const int axis = ++m.XAxisCount;
    common::Axes.XAxisTable[axis].Coefficient1 = 0;
    common::Axes.XAxisTable[axis].Coefficient2 = static_cast<float>(b.spec.spanX / 2);
    common::Axes.XAxisTable[axis].AxisLabel = StripAxisLabel;
    const int thickness = b.floors[1].thickness;
    for (int k = 1; k <= b.spec.baysY; ++k) {
        model::SlabBeamEntry& e = m.SlabBeamTable[k];
        e = model::SlabBeamEntry{};
        e.Number = b.beamDivisor + b.beamDivisor - 10 + k;
        e.V2 = I16(StripWidth);
        e.V3 = I16(thickness);
        e.V5 = I16(1000 + axis);   // along the new X axis
        e.V6 = I16(2000 + k);      // from Y axis k
        e.V7 = I16(2001 + k);      // to Y axis k + 1
        e.DiaphragmNumber = 1;
    }
    m.SlabBeamTable[b.spec.baysY + 1] = model::SlabBeamEntry{};
    m.SlabBeamCount = b.spec.baysY;
    if (const int slab = b.spec.ribbedSlabOnSlabBeam ? FirstStoreySlab() : 0) {
        model::FloorEntry& f = m.FloorTable[slab];
        f.V5 = 1, f.V7 = 10, f.V8 = 50, f.V30 = 107;
    }
}

void WriteSlabBeamResults(const DemoBuilding& b, const std::string& basePath) {
    const model::ProjectModel& m = Model;
    if (!SlabBeamsFit(b) || m.SlabBeamCount == 0) return;
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    const int first = m.BeamCount + 1, pieces = m.SlabBeamCount;
    RecordPatch<BR> bea(basePath + ".BEA");
    RecordPatch<K> kmx(basePath + ".KMX");
    while (static_cast<int>(bea.Count()) < m.BeamCount) bea.Append(BR{});
    while (static_cast<int>(kmx.Count()) < m.BeamCount) kmx.Append(K{});
    const auto pair = [](K& r, model::I16 spacing, model::I16 diameter, int s, int d) {
        r.Set(spacing, I16(s));
        r.Set(diameter, I16(d));
    };
    for (int k = 1; k <= pieces; ++k) {
        const int row = first + k - 1;
        BR r;
        // No joints at its ends: each piece ends on the beam it crosses.
        if (k > 1) r.Set(BR::PreviousSpan, I16(row - 1));
        if (k < pieces) r.Set(BR::NextSpan, I16(row + 1));
        K bars;
        pair(bars, K::BottomStraightCount, K::BottomStraightDiameter, 20, 10);
        pair(bars, K::BentUpCount, K::BentUpDiameter, 20, 10);
        pair(bars, K::TopHangerCount, K::TopHangerDiameter, 30, 8);
        if (k < pieces) pair(bars, K::EndExtraTopCount, K::EndExtraTopDiameter, 25, 10);
        // The last piece's shear design check failed (BuildingSpec::stripBeamWarning).
        if (k == pieces && b.spec.stripBeamWarning) bars.Set(K::DesignWarnings, I16(1));
        bars.Set(K::AsSpan, 3.0f);
        bars.Set(K::AsTopLeft, k > 1 ? 5.0f : 1.5f);
        bars.Set(K::AsTopRight, k < pieces ? 5.0f : 1.5f);
        bea.Append(r);
        kmx.Append(bars);
    }
    bea.Write();
    kmx.Write();
    if (const int slab = b.spec.ribbedSlabOnSlabBeam ? FirstStoreySlab() : 0) {
        using SR = model::SlabResultRecord;
        RecordPatch<SR> flo(basePath + ".FLO");
        if (static_cast<std::size_t>(slab) <= flo.Count()) {
            SR& r = flo[static_cast<std::size_t>(slab)];
            r.Set(SR::EdgeValue(3), 0.125f);
            r.Set(SR::EdgeSupportMember(3), first);
            r.Set(SR::EdgeNeighbourSlab(3), I16(0));
            flo.Write();
        }
    }
    // The strip axis's label after the X axes' labels.
    const std::string aks = ReadBytes(basePath + ".AKS");
    std::size_t at = 0;
    for (int i = 1; i <= b.spec.baysX + 1 && at != std::string::npos; ++i) {
        at = aks.find("\r\n", at);
        if (at != std::string::npos) at += 2;
    }
    if (at != std::string::npos) WriteBytes(basePath + ".AKS", aks.substr(0, at) + StripAxisLabel + "\r\n" + aks.substr(at));
}

}  // namespace demo
