// Beams of the kinds the beam detail and deflection sheets treat apart, put
// into a demo project on request (BuildingSpec::beamDetails):
//
//  - a continuous line of storey 2 on the back X axis: its spans share one
//    member number and run on over the inner joints without columns (the
//    crossing beams carry them there); a haunch at the line's start and end,
//    a shallower middle span, a span sloping down 20 cm and the next one
//    staying down (a stepped line), and a 2.7 m wall standing on it with a
//    door and a window in its middle span;
//  - a beam resting on a beam: the first Y beam of storey 3 on the second Y
//    line starts on the front X beam instead of its column (pinned there);
//  - a curved beam: the last Y beam of the top storey's last Y line, 1.5 m
//    off its chord.
// Needs at least three storeys and three bays in X; smaller buildings get
// what fits.

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

int LineStorey(const DemoBuilding& b) { return std::min(2, b.spec.storeys); }

// The spans of the detailed line: storey 2, back X axis.
std::vector<int> DetailLine(const DemoBuilding& b) {
    std::vector<int> rows;
    for (int i = 0; i < b.spec.baysX; ++i) rows.push_back(b.XBeam(LineStorey(b), i, b.spec.baysY));
    return rows;
}

int RestingBeam(const DemoBuilding& b) {
    if (b.spec.storeys < 3 || b.spec.baysX < 2) return 0;
    return b.YBeam(3, 1, 0);
}

int CurvedBeam(const DemoBuilding& b) { return b.YBeam(b.spec.storeys, b.spec.baysX, b.spec.baysY - 1); }

}  // namespace

void AddBeamDetailMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const std::vector<int> line = DetailLine(b);
    const int n = static_cast<int>(line.size());
    for (int k = 0; k < n; ++k) {
        model::BeamEntry& e = m.BeamTable[line[static_cast<std::size_t>(k)]];
        if (e.V15 != 0) continue;
        e.Number = m.BeamTable[line.front()].Number;  // one named beam
        e.V4 = 150;     // wall weight, 1.5 t/m
        e.V17 = 20;     // wall thickness, cm
        e.V18 = 10270;  // wall kind 1, 2.7 m high
    }
    model::BeamEntry& first = m.BeamTable[line.front()];
    model::BeamEntry& last = m.BeamTable[line.back()];
    first.V9 = 20;    // haunch depth
    first.V10 = 100;  // start haunch length
    last.V9 = 20;
    last.V11 = 100;
    if (n >= 3) {
        model::BeamEntry& middle = m.BeamTable[line[1]];
        middle.Depth = 50;
        middle.EndLevel = -20;  // slopes down
        for (int k = 2; k < n; ++k) {
            model::BeamEntry& e = m.BeamTable[line[static_cast<std::size_t>(k)]];
            e.StartLevel = e.EndLevel = -20;  // stays down: the line steps
        }
        // A door and a window in the wall on the middle span (cm).
        int free = 1;
        while (free <= 20000 && m.OpeningTable[free].V1 != 0) ++free;
        if (free + 1 <= 20000) {
            const std::int16_t key = static_cast<std::int16_t>(line[1]);
            m.OpeningTable[free] = {key, 1, 60, 100, 0, 210, 1};
            m.OpeningTable[free + 1] = {key, 1, 260, 150, 90, 120, 1};
        }
    }
    if (CurvedBeam(b) >= 1 && CurvedBeam(b) <= b.BeamCount()) m.BeamTable[CurvedBeam(b)].V16 = 1500;
}

void WriteBeamDetailResults(const DemoBuilding& b, const std::string& base) {
    using model::BeamRecord;
    const int f = rt::FreeFile();
    rt::Open(f, base + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    BeamRecord r;
    const std::vector<int> line = DetailLine(b);
    for (std::size_t k = 0; k < line.size(); ++k) {
        const int row = line[k];
        const Beam& e = b.beams[static_cast<std::size_t>(row)];
        rt::Get(f, row, r);
        // Over the inner joints the crossing Y beams carry the line.
        if (k + 1 < line.size()) {
            const std::int16_t carrier = static_cast<std::int16_t>(b.YBeam(e.storey, e.i + 1, b.spec.baysY - 1));
            r.Set(BeamRecord::EndColumn, std::int16_t{0});
            r.Set(BeamRecord::EndCrossBeam1, carrier);
            r.Set(BeamRecord::EndCrossBeam2, carrier);
        }
        if (k > 0) {
            const std::int16_t carrier = static_cast<std::int16_t>(b.YBeam(e.storey, e.i, b.spec.baysY - 1));
            r.Set(BeamRecord::StartColumn, std::int16_t{0});
            r.Set(BeamRecord::StartCrossBeam1, carrier);
            r.Set(BeamRecord::StartCrossBeam2, carrier);
        }
        rt::Put(f, row, r);
    }
    if (const int row = RestingBeam(b); row > 0) {
        rt::Get(f, row, r);
        const std::int16_t girder = static_cast<std::int16_t>(b.XBeam(3, 1, 0));
        r.Set(BeamRecord::StartColumn, std::int16_t{0});
        r.Set(BeamRecord::StartCrossBeam1, girder);
        r.Set(BeamRecord::StartCrossBeam2, girder);
        for (int c = 1; c <= 22; ++c) r.Set(BeamRecord::LeftMoment, c, 0.0f);  // pinned on the girder
        rt::Put(f, row, r);
    }
    rt::Close(f);
}

}  // namespace demo
