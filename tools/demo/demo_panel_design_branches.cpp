// The other branches of the printed panel design chapter
// (BuildingSpec::panelDesignBranches, with the panel walls and materials):
// the fifth wall panel from the end of the project's own timber (material 2,
// steel class 1: a timber wall that is not a masonry or plain-concrete
// class), the first panel's G+Q stress across X stored past the concrete's
// table value by its size and the second panel's G+Q+E stress across X
// stored past it only by its size (a compression of the other sign).

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void AddPanelDesignBranches(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // The project's timber stands beside its masonry wall material
    // (demo_report_data.cpp); an existing building keeps only its concrete.
    if (b.spec.existing || m.MaterialTable[2].V5 != 5) return;
    const int walls = b.WallCount();
    if (walls < 5) return;
    const int beam = b.walls[static_cast<std::size_t>(walls - 4)].beam;
    if (beam < 1 || beam > decltype(m.BeamTable)::Upper) return;
    m.BeamTable[beam].MaterialNumber = 2;
}

void WritePanelDesignBranches(const DemoBuilding&, const std::string& basePath) {
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> swx(basePath + ".SWX");
    if (swx.Count() >= 1) swx[1].Set(VR::CaseConcreteValueX(1), -262.5f);
    if (swx.Count() >= 2) swx[2].Set(VR::CaseConcreteValueX(2), -300.0f);
    swx.Write();
}

}  // namespace demo
