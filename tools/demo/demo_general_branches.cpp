// The other branches of the printed general building data
// (BuildingSpec::generalDataBranches), in the project text and the
// project's options:
//  - the strengthening design of an existing building (new and existing
//    members' material factors, the existing materials' moduli from fc);
//  - the soil ultimate design stress (bearing rows of the design
//    combinations, no increase ratios);
//  - a P-delta analysis on cracked sections with the table of effective
//    rigidity multipliers, a modal seismic analysis, support settlements,
//    semi-rigid joint zones and rigid beam ends;
//  - the custom steel of class 5 as the frame stirrups, a single footing of
//    the third material (a further foundation row, "E3");
//  - the masonry material's allowable stress and wall kind (full brick);
//  - a thermal load case with the storey changes 2, 2 and 1 degrees (base
//    25, the top storey 30), the wind coefficients and two height zones.

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

using model::Model;

void AddGeneralDataBranches(const DemoBuilding& b) {
    Model.OptionBits = 3;  // an existing building (bit value 1) and its retrofit (bit value 2)
    Model.SoilStressKind = 1;
    Model.SoilStress = 40;
    Model.AnalysisVariant = 1;
    Model.Setting9_8 = 1;
    Model.AnalysisMethod = 1;
    Model.SupportModel = 2;
    Model.BeamColumnStirrupClass = 5;
    if (Model.SingleFootingTable[1].V1 != 0) Model.SingleFootingTable[1].V12 = 2;
    Model.MasonryTable[1][4] = 8.0f;  // the allowable compressive stress of the masonry material
    Model.MasonryTable[1][5] = 2;     // full brick
    Model.Setting7_2 = 20;
    const float changes[] = {2, 2, 1};
    for (int s = 1; s <= b.spec.storeys; ++s) Model.StoreyTable[s].V4 = s <= 3 ? changes[s - 1] : 0;
    Model.Wind1 = 0.4f;  // suction
    Model.Wind2 = 0.8f;  // pressure
    Model.WindX[1] = 12, Model.WindY[1] = 0.5f;
    Model.WindX[2] = 20, Model.WindY[2] = 0.8f;
    for (int z = 3; z <= 5; ++z) Model.WindX[z] = Model.WindY[z] = 0;
}

void WriteGeneralDataBranchOptions(const std::string& optionsPath) {
    ReplaceOptionValues(optionsPath, {{29, 5, "4"}, {35, 3, "5000"}, {35, 4, "1"}, {2, 6, "2"}, {2, 7, "0"}});
}

}  // namespace demo
