// The gap between transfer faces and the entry at both ends of a panel
// (tools/demo/demo_transfer_faults.h).

#include "tools/demo/demo_transfer_faults.h"

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr int GapWallLength = 1060;  // cm, along X
// The Y beam of the gap wall's node runs off its axis, within the third
// bay's slab along the wall.
constexpr int NodeBeamOffset = 600;  // mm
constexpr int MovedBeamOffset = 200;  // mm off the front line, towards the slab

bool Fits(const DemoBuilding& b) { return b.spec.storeys >= 3 && b.spec.baysX >= 3 && b.spec.baysY >= 2; }

int GapWall(const DemoBuilding& b) { return b.ColumnIndex(b.spec.storeys, b.NodeIndex(2, 0)); }
int MovedBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys - 1, 0, 1); }

}  // namespace

void AddTransferFaults(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    m.ColumnTable[GapWall(b)].SizeX = GapWallLength;
    m.FloorTable[b.FloorIndex(b.spec.storeys, 1, 0)].V25 = 1;  // a stair
    m.BeamTable[b.YBeam(b.spec.storeys, 2, 0)].FaceOffset = static_cast<std::int16_t>(NodeBeamOffset);
    model::BeamEntry& e = m.BeamTable[MovedBeam(b)];
    e.LineAxis = static_cast<std::int16_t>(2001);
    e.FaceOffset = static_cast<std::int16_t>(MovedBeamOffset);
    m.FloorTable[b.FloorIndex(b.spec.storeys - 1, 0, 0)].V25 = 1;  // a stair beside the panel
}

void WriteTransferFaultRecords(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    {
        RecordPatch<VM> columns(basePath + ".COL");
        const std::size_t c = static_cast<std::size_t>(GapWall(b));
        if (c > columns.Count()) return;
        columns[c].Set(VM::WallDirection, std::int16_t{1});
        columns.Write();
    }
    const std::size_t q = static_cast<std::size_t>(MovedBeam(b));
    const int storey = b.spec.storeys - 1;
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        if (q > beams.Count()) return;
        BR& r = beams[q];
        r.Set(BR::StartColumn, static_cast<std::int16_t>(b.ColumnIndex(storey, b.NodeIndex(0, 0))));
        r.Set(BR::EndColumn, static_cast<std::int16_t>(b.ColumnIndex(storey, b.NodeIndex(1, 0))));
        for (const model::I16 f : {BR::PreviousSpan, BR::NextSpan, BR::StartCrossBeam1, BR::StartCrossBeam2,
                                   BR::EndCrossBeam1, BR::EndCrossBeam2})
            r.Set(f, std::int16_t{0});
        beams.Write();
    }
    RecordPatch<K> rebar(basePath + ".KMX");
    if (q > rebar.Count()) return;
    K& k = rebar[q];
    k.Set(K::StartExtraTopCount, std::int16_t{4});
    k.Set(K::StartExtraTopDiameter, std::int16_t{16});
    k.Set(K::EndExtraTopCount, std::int16_t{2});
    k.Set(K::EndExtraTopDiameter, std::int16_t{12});
    rebar.Write();
}

}  // namespace demo
