// The data of the foundation loads table for the geotechnical report
// (BuildingSpec::geotechnical): column positions of every section kind, a
// beam on the continuous footing, a floor load on the mat, and the raft
// program's files with the mat soil-stress page it leaves.

#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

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
}

void WriteGeotechnicalFiles(const DemoBuilding& b, const std::string& basePath) {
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
