// Slab groups (BuildingSpec::slabGroups): on storey 1, slabs of the kinds
// with a fixed edge case that meet across edges without a support.
//
//  - bay (0, 0) kind 1 and bay (1, 0) kind 3 with the flag digit 2 in its
//    kind code, sharing their X edge; bay (0, 1) an ordinary slab 25 cm
//    below the storey (a wet room), sharing its first Y edge with (0, 0):
//    the three form one group of case 2;
//  - bay (2, 1) kind 3 with kind code 11, supported all round: a group of
//    its own, case 1.
// The beams on the open edges stay in the frame; the slab results (".FLO")
// give those edges no support, as the analysis left them to the slabs.
// Needs a 3 x 2 grid at least; smaller buildings get nothing.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr int GroupStorey = 1;

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 2; }

struct OpenEdge {
    int i, j, edge;  // the slab of bay (i, j) and its edge (0 X1, 1 X2, 2 Y1, 3 Y2)
};

// Each open edge from both sides.
constexpr OpenEdge OpenEdges[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, 3}, {0, 1, 2}};

}  // namespace

void AddSlabGroups(const DemoBuilding& b) {
    if (!Fits(b)) return;
    auto& t = model::Model.FloorTable;
    t[b.FloorIndex(GroupStorey, 0, 0)].V25 = 1;
    model::FloorEntry& flagged = t[b.FloorIndex(GroupStorey, 1, 0)];
    flagged.V25 = 3;
    flagged.V27 = 12;
    t[b.FloorIndex(GroupStorey, 0, 1)].V6 = -25;
    model::FloorEntry& alone = t[b.FloorIndex(GroupStorey, 2, 1)];
    alone.V25 = 3;
    alone.V27 = 11;
}

void WriteSlabGroupResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    RecordPatch<model::SlabResultRecord> flo(basePath + ".FLO");
    for (const OpenEdge& e : OpenEdges) {
        const auto k = static_cast<std::size_t>(b.FloorIndex(GroupStorey, e.i, e.j));
        if (k > flo.Count()) continue;
        flo[k].Set(model::SlabResultRecord::EdgeSupportMember(e.edge + 1), 0);
    }
    flo.Write();
}

}  // namespace demo
