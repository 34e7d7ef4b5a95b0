// The data of the foundation loads table for the geotechnical report
// (BuildingSpec::geotechnical): column positions of every section kind, a
// beam on the continuous footing, a floor load on the mat, and the raft
// program's files with the mat soil-stress page it leaves; the wall and
// pile materials of the materials section and two piles under a single
// footing with their pile results, lengths, design loads and capacities.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

// The single footing the piles stand under: the first one of the plan.
int PiledNode(const DemoBuilding& b) {
    for (int n = 1; n <= b.nodesPerStorey; ++n)
        if (SingleFootingRow(b, n) != 0) return n;
    return 0;
}

// m, the two piles either side of the column in X, both inside the 1.10 m
// footing (their centres 5 cm in from its edges).
constexpr double PileSpacing = 1.0;

// The record of pile k (1 or 2) under the column: half the column's axial
// force per case, its length and its design loads; the first pile leaves
// its pulling load to the printing program, the second gives it.
model::PileRecord PileResult(const DemoBuilding& b, int node, int k) {
    const Column& c = b.columns[static_cast<std::size_t>(b.ColumnIndex(1, node))];
    model::PileRecord r;
    double seismic = 0;
    for (int n = 1; n <= CaseCount; ++n) {
        r.Set(model::PileRecord::AxialForce(n), static_cast<float>(c.axial.Case(n) / 2));
        if (n >= 9 && n <= 12) seismic = std::max(seismic, std::fabs(c.axial.Case(n) / 2));  // the earthquake cases
    }
    const double longLoad = (c.axial.Case(1) + c.axial.Case(2)) / 2;
    r.Set(model::PileRecord::Length, k == 1 ? 12.0f : 15.5f);
    r.Set(model::PileRecord::LongTermLoad, static_cast<float>(longLoad));
    r.Set(model::PileRecord::ShortTermLoad, static_cast<float>(longLoad + seismic));
    r.Set(model::PileRecord::PullingLoad, k == 1 ? 0.0f : static_cast<float>(longLoad - seismic));
    return r;
}

}  // namespace

void AddGeotechnicalData(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // Position 2 circular, position 3 rectangular turned by -30 degrees.
    if (b.nodesPerStorey >= 3) {
        m.NodeTable[2].Kind = 2;
        m.NodeTable[3].Angle = -30;
    }
    // The beam on the continuous footing (cm) and the mat's floor load (hundredths of t/m2).
    if (m.ContinuousFootingTable[1].V5 != 0) {
        m.ContinuousFootingTable[1].V12 = 40;
        m.ContinuousFootingTable[1].V13 = 60;
    }
    if (m.SlabFoundationTable[1].V2 != 0) m.SlabFoundationTable[1].V7 = 150;
    // Wall materials B1..B3 (E kg/cm2, fbd, fbtd) and pile materials P1, P2
    // (E kg/cm2, Qp/Qu).
    m.MasonryTable[1][1] = 20000, m.MasonryTable[1][2] = 1.80f, m.MasonryTable[1][3] = 0.15f;
    m.MasonryTable[2][1] = 30000, m.MasonryTable[2][2] = 2.40f, m.MasonryTable[2][3] = 0.25f;
    m.MasonryTable[3][1] = 12000, m.MasonryTable[3][2] = 0.90f, m.MasonryTable[3][3] = 0.10f;
    m.FactorTable2[1][1] = 285000, m.FactorTable2[1][2] = 0.40f;
    m.FactorTable2[2][1] = 300000, m.FactorTable2[2][2] = 0.55f;
    // Two piles of classes P1 and P2 under the first single footing: the
    // first of 65 cm with room in every check, the second of 55 cm whose
    // long-time capacity equals its long-time load (which fails the check).
    const int node = PiledNode(b);
    if (node != 0) {
        const Node& p = b.nodes[static_cast<std::size_t>(node)];
        for (int k = 1; k <= 2; ++k) {
            model::PileEntry& e = m.PileTable[k];
            e.PileValue = k == 1 ? 65.0f : 55.0f;
            e.V4 = static_cast<float>(p.x + (k == 1 ? -PileSpacing / 2 : PileSpacing / 2));
            e.V5 = static_cast<float>(p.y);
            // Long- and short-time capacities, t.
            e.V6 = k == 1 ? 120.0f : PileResult(b, node, k).Get(model::PileRecord::LongTermLoad);
            e.V7 = 160;
            e.V9 = static_cast<std::uint8_t>(k - 1);
        }
        m.PileEntryCount = 2;
    }
}

void WriteGeotechnicalFiles(const DemoBuilding& b, const std::string& basePath) {
    // The pile results: each pile takes half the column's axial force.
    if (const int node = PiledNode(b)) {
        std::string bytes;
        for (int k = 1; k <= 2; ++k) {
            const model::PileRecord r = PileResult(b, node, k);
            bytes.append(reinterpret_cast<const char*>(r.data()), model::PileRecord::Size);
        }
        WriteBytes(basePath + ".PILE", bytes);
    }
    // Only their being there counts for the printing program.
    WriteBytes(basePath + ".SO1", "1\r\n");
    WriteBytes(basePath + ".RAD", "1\r\n");
    // One page: a frame, a title and the largest soil stress of the mat.
    const std::string stress = std::to_string(10 + b.spec.storeys * 4) + ".5";
    std::string page = "1,5,3\r\n";
    page += "150,300,1950,300,0,-1,5,0,0\r\n";
    page += "150,300,150,1200,0,-1,5,0,0\r\n";
    page += "1950,300,1950,1200,0,-1,5,0,0\r\n";
    page += "150,1200,1950,1200,0,-1,5,0,0\r\n";
    page += "300,900,1800,600,255,-1,3,0,0\r\n";
    page += "200,250,0,0,-10,0\r\nMAT TEMEL ZEMIN GERILMESI  (TUMBEL)\r\n";
    page += "200,1250,0,0,8,0\r\nR1  qmax = " + stress + " t/m2\r\n";
    page += "200,1290,0,0,8,0\r\nqmin = 4.25 t/m2\r\n";
    page += "0,0,0\r\n";
    WriteBytes(basePath + "_GEO.GPR", page);
}

}  // namespace demo
