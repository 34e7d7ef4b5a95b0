#pragma once
// Materials and bars of the beam design tests: concrete class 1 of 250
// kgf/cm² (also the project's beam class), steel and stirrup class 4 of
// 4200, γc 1.5, γs 1.15, the strength method; beam bars 8 to 25 mm (the
// first of 10 mm and up is row 2, of 12 mm and up row 3).

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "virmon/design/beam_design.h"

namespace beamtest {

inline void SetUpBeamDesignMaterials() {
    common::Materials = common::MaterialState{};
    model::BarLibraries = model::BarLibraryState{};
    engineering::SectionDesign = engineering::SectionDesignState{};
    virmon::BeamDesign = virmon::BeamDesignState{};
    auto& m = common::Materials;
    m.ConcreteClassStrength[1] = 250;
    m.SteelClassStrength[4] = 4200;
    m.CurrentConcreteClass = m.BeamColumnConcreteClass = 1;
    m.CurrentSteelClass = m.BeamColumnSteelClass = 4;
    m.CurrentStirrupClass = m.BeamColumnStirrupClass = 4;
    m.ConcreteMaterialFactor = m.CurrentConcreteFactor = 1.5f;
    m.SteelMaterialFactor = m.CurrentSteelFactor = 1.15f;
    m.DesignMethod = 1;
    m.PhiFactors[1] = 0.9f;
    const float bars[] = {8, 10, 12, 14, 16, 18, 20, 22, 25};
    auto& r = model::BarLibraries;
    for (int i = 0; i < 9; ++i) r.BarTable[2][i + 1] = bars[i];
    r.BarGroupCount[2] = 9;
    r.BarGroupFrom10[2] = 2;
    r.BarGroupFrom12[2] = 3;
    engineering::SectionDesign.AnchoredBarLimit = 9;
}

}  // namespace beamtest
