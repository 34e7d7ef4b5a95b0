// The flat-slab storey of BuildingSpec::flatSlabPunching: on the top storey
// every beam but the first one of the front line becomes a slab beam (a
// column strip 100 cm wide and as deep as the slab, listed after the beams
// as the project's "/Slabs Data/"); the first front beam stays a beam, 70 cm
// deep, framing into the front left corner column and the next one. The
// storey's slabs are 25 cm thick; the slab of the first bay of the second
// row is left out of the slab checks (an opening beside the inner column),
// the second inner column carries a head 150 cm wide and 10 cm deep, the
// right column of the middle line a panel middle head. The strips' end
// shears at the first inner column are raised so that it needs punching
// reinforcement, and at the front line's third column so that it fails.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr std::int16_t StripWidth = 100;  // cm
constexpr std::int16_t SlabThickness = 25;
constexpr std::int16_t FramingBeamDepth = 70;

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 2 && b.spec.storeys >= 1; }

int FirstTopBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, 0, 0); }

int NodeAt(const DemoBuilding& b, int i, int j) { return j * (b.spec.baysX + 1) + i + 1; }

// The top-storey column on plan node (i, j).
int TopColumn(const DemoBuilding& b, int i, int j) { return b.ColumnIndex(b.spec.storeys, NodeAt(b, i, j)); }

// Factor of the strips' end shears at each top-storey column.
double ShearFactorAt(const DemoBuilding& b, int column) {
    if (column == TopColumn(b, 1, 1)) return 2.6;  // needs punching reinforcement
    if (column == TopColumn(b, 2, 0)) return 8.0;  // fails
    return 1.0;
}

}  // namespace

void AddFlatSlabPunching(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (!Fits(b) || m.SlabBeamCount != 0 || m.BeamCount != b.BeamCount()) return;
    const int top = b.spec.storeys;
    const int first = FirstTopBeam(b);
    m.BeamTable[first].Depth = FramingBeamDepth;
    // The beams after the first one of the storey are the slab beams.
    m.BeamCount = first;
    int n = 0;
    for (int k = first + 1; k <= b.BeamCount(); ++k) {
        model::BeamEntry& e = m.BeamTable[k];
        e.Width = StripWidth;
        e.Depth = SlabThickness;
        e.FaceOffset = 0;
        e.StartLevel = e.EndLevel = 0;
        model::SlabBeamEntry& s = m.SlabBeamTable[++n];
        s = model::SlabBeamEntry{};
        s.Number = e.Number;
        s.V2 = e.Width;
        s.V3 = e.Depth;
        s.V5 = e.LineAxis;
        s.V6 = e.StartAxis;
        s.V7 = e.EndAxis;
        s.V11 = e.MaterialNumber;
        s.DiaphragmNumber = e.DiaphragmNumber;
        s.BehaviourFactor = e.BehaviourFactor;
    }
    m.SlabBeamCount = n;
    m.BeamTotal = m.BeamCount + n;
    for (int i = 0; i < b.spec.baysX; ++i)
        for (int j = 0; j < b.spec.baysY; ++j) {
            model::FloorEntry& slab = m.FloorTable[b.FloorIndex(top, i, j)];
            slab.V2 = SlabThickness;
            slab.V3 = SlabDeadLoadOf(SlabThickness, false);
        }
    m.FloorTable[b.FloorIndex(top, 0, 1)].V25 = 4;  // left out: the opening
    model::ColumnEntry& head = m.ColumnTable[TopColumn(b, 2, 1)];
    head.V5 = 1;    // head with equal overhang
    head.V6 = 150;  // cm
    head.V7 = 150;
    head.V8 = 10;   // head depth
}

void WriteFlatSlabPunchingResults(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    if (!Fits(b)) return;
    RecordPatch<BR> bea(basePath + ".BEA");
    for (int k = FirstTopBeam(b) + 1; k <= b.BeamCount() && k <= static_cast<int>(bea.Count()); ++k) {
        const Beam& e = b.beams[k];
        BR& r = bea[static_cast<std::size_t>(k)];
        const double fs = ShearFactorAt(b, e.startColumn), fe = ShearFactorAt(b, e.endColumn);
        for (int c = 1; c <= CaseCount; ++c) {
            r.Set(BR::LeftShear, c, static_cast<float>(r.Get(BR::LeftShear, c) * fs));
            r.Set(BR::RightShear, c, static_cast<float>(r.Get(BR::RightShear, c) * fe));
        }
    }
    bea.Write();
}

}  // namespace demo
