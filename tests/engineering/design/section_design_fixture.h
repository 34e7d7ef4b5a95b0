#pragma once
// Materials of the section design tests: concrete class 1 of 250 kgf/cm²,
// class 2 of 300 and class 3 of 350, steel class 1 of 2200, class 4 of
// 4200, γc 1.5, γs 1.15, φ 0.9 for bending; ultimate strength design under
// the national code; covers 3 (beams) and 2 (slabs).

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"

class SectionDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        model::BarLibraries = model::BarLibraryState{};
        engineering::SectionDesign = engineering::SectionDesignState{};
        model::Model = model::ProjectModel{};
        auto& m = common::Materials;
        m.ConcreteClassStrength[1] = 250;
        m.ConcreteClassStrength[2] = 300;
        m.ConcreteClassStrength[3] = 350;
        m.ConcreteClassStrength[4] = 600;
        m.SteelClassStrength[1] = 2200;
        m.SteelClassStrength[4] = 4200;
        m.CurrentConcreteClass = 1;
        m.CurrentSteelClass = 4;
        m.ConcreteMaterialFactor = 1.5f;
        m.SteelMaterialFactor = 1.15f;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        m.PhiFactors[1] = 0.9f;
        m.PhiFactors[3] = 0.65f;
        m.PhiFactors[5] = 0.6f;
        auto& s = engineering::SectionDesign;
        s.BeamCover = 3;
        s.SlabCover = 2;
        s.MaxRatioRule = 1;
        s.SlabMinRatio = 0.002;
        s.SlabMinRatioPlain = 0.003;
        s.WorkingMaxSteelRatio = 0.04;
        s.MinBarDiameter = 12;
        // Beam bars 10 .. 32 mm.
        const float bars[] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
        auto& r = model::BarLibraries;
        for (int i = 0; i < 10; ++i) r.BarTable[2][i + 1] = bars[i];
        r.BarGroupCount[2] = 10;
        r.BarGroupFrom12[2] = 2;
        s.AnchoredBarLimit = 10;
    }
};
