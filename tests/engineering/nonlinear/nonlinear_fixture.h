#pragma once
// The material state of the hinge section tests: material set 1 is concrete
// 250 kg/cm² (class 6) with steel class 3 of 4200 and hoop class 2 of 2200,
// Ec 300000; set 2 the same concrete with steel class 1 of 2200; ultimate
// design; covers 4 cm.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/nonlinear/hinge_section_strains.h"
#include "engineering/nonlinear/section_inputs.h"

namespace engineering::testing_support {

class HingeSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::PolygonSections = common::PolygonSectionState{};
        common::Language = common::LanguageState{};
        HingeSectionInputs = HingeSectionInputState{};
        HingeSectionResults = HingeSectionResultState{};
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[6] = 250;
        m.ConcreteClassStrength[7] = 250;
        m.SteelClassStrength[1] = 2200;
        m.SteelClassStrength[2] = 2200;
        m.SteelClassStrength[3] = 4200;
        m.MaterialTable[1].SteelClass = 3;
        m.MaterialTable[1].StirrupClass = 2;
        m.MaterialTable[1].ElasticModulus = 300000;
        m.MaterialTable[2].SteelClass = 1;
        m.MaterialTable[2].ElasticModulus = 300000;
        HingeSectionInputs.BeamCover = 4;
        HingeSectionInputs.ColumnCover = 4;
        common::SetElementMaterial(1);  // the member's material, as the callers set it
    }

    // A b × h rectangle about its centre into the work polygon, extents and
    // centroid set.
    static void Rectangle(float b, float h) {
        common::WorkPolygonState& wp = common::WorkPolygon;
        const float xs[] = {-b / 2, b / 2, b / 2, -b / 2, -b / 2};
        const float ys[] = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
        for (int i = 0; i < 5; ++i) {
            wp.WorkPolygonX[i + 1] = xs[i];
            wp.WorkPolygonY[i + 1] = ys[i];
        }
        wp.WorkPolygonCount = 5;
        common::PolygonExtents();
        common::PolygonSections.SectionCentroidX = 0;
        common::PolygonSections.SectionCentroidY = 0;
    }
};

// Bars of a test section, entries 1..count.
struct TestBars {
    double Diameter[64] = {}, X[64] = {}, Y[64] = {}, Stress[64] = {};
    int Count = 0;
    void Add(double x, double y, double d) {
        ++Count;
        X[Count] = x;
        Y[Count] = y;
        Diameter[Count] = d;
    }
    HingeSectionBars View() { return {Count, Diameter, X, Y, Stress}; }
};

}  // namespace engineering::testing_support
