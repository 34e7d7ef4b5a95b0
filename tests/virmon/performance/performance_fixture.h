#pragma once
// The material state and project values the performance tests start from:
// concrete class 3 of 250 kg/cm², steel class 4 of 4200 and class 2 of 2200,
// a concrete modulus of 250000 for every material set and covers of 4 cm.

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"

namespace perftest {

class PerformanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        common::MaterialState& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[3] = 250;
        m.ConcreteClassStrength[4] = 300;
        m.SteelClassStrength[2] = 2200;
        m.SteelClassStrength[4] = 4200;
        m.SteelClassStrength[5] = 3200;
        m.BeamColumnConcreteClass = 3;
        m.BeamColumnSteelClass = 4;
        m.BeamColumnStirrupClass = 4;
        common::SetElementMaterial(0);
        virmon::PerformanceInputs = virmon::PerformanceInputState{};
        for (int k = 0; k <= 10; ++k) virmon::PerformanceInputs.ConcreteModulusBySet[k] = 250000;
        virmon::PerformanceInputs.BeamCover = 4;
        virmon::PerformanceInputs.ColumnCover = 4;
        virmon::SectionCurvature = virmon::SectionCurvatureState{};
        virmon::ColumnCurves = virmon::ColumnCurveState{};
        common::WorkPolygon = common::WorkPolygonState{};
        common::PolygonSections = common::PolygonSectionState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        common::Language = common::LanguageState{};
    }

    // A b × h rectangle (b along X, h along Y) centred on the origin as the
    // section outline, its extents and reference point set.
    static void Rectangle(float b, float h) {
        common::WorkPolygonState& w = common::WorkPolygon;
        const float xs[] = {-b / 2, b / 2, b / 2, -b / 2, -b / 2}, ys[] = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = xs[i];
            w.WorkPolygonY[i + 1] = ys[i];
        }
        w.WorkPolygonCount = 5;
        common::PolygonExtents();
        common::PolygonSections.SectionCentroidX = 0;
        common::PolygonSections.SectionCentroidY = 0;
    }

    static void AddBar(float x, float y, float diameter) {
        engineering::MemberSectionState& s = engineering::MemberSection;
        ++s.SectionBarCount;
        s.SectionBars[s.SectionBarCount].X = x;
        s.SectionBars[s.SectionBarCount].Y = y;
        s.SectionBars[s.SectionBarCount].Diameter = diameter;
    }
};

}  // namespace perftest
