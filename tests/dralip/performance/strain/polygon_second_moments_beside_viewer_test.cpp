// The second moments of the demo's L-shaped polygon column turned by 45°,
// whose two moments differ, as the printed strain chapter and the viewer's
// column strain sheet take them from the project through the real readers:
// both give the X ends the moment about the vertical axis of the turned
// outline (Σx²·dA), as both take d1³·d2/12 of a rectangle.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/strain/column_hinge_table.h"
#include "dralip/performance/strain/member_chord_rotation.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"

namespace dralip::test {
namespace {

class PolygonSecondMomentsBesideViewer : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.polygonColumns = true;
        s.polygonColumnAngle = 45;
        return s;
    }
};

// By hand, the L (cm): the 60 × 60 square x, y from −45 to 15 less the
// 30 × 30 corner x, y from −45 to −15; area 3600 − 900 = 2700, centroid
// (3600·(−15) − 900·(−30)) / 2700 = −10 in x and y. About the centroid:
//   Σx² = Σy² = (60⁴/12 + 3600·5²) − (30⁴/12 + 900·20²) = 1170000 − 427500 = 742500,
//   Σxy = 3600·(−5)(−5) − 900·(−20)(−20) = −270000.
// Turned by 45° counter-clockwise, x' = (x − y)/√2, y' = (x + y)/√2:
//   Σx'² = (742500 + 742500 + 2·270000)/2 = 1012500 cm⁴ = 0.010125 m⁴,
//   Σy'² = (742500 + 742500 − 2·270000)/2 = 472500 cm⁴ = 0.004725 m⁴.
TEST_F(PolygonSecondMomentsBesideViewer, BothProgramsGiveTheXEndsTheMomentAboutTheVerticalAxis) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t i = m.ColumnTotal;
    ASSERT_GT(i, m.ColumnCount);  // the polygon column is the last
    PrintText([] { strain::OpenStrainReport(); });

    // The printer's section set-up.
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    rt::Get(model::ColumnFileNo, i, col);
    rt::Get(model::VerticalRebarFileNo, i, bars);
    common::SetElementMaterial(m.ColumnTable[i].MaterialNumber);
    const nonlinear::ColumnHingeSection sec = nonlinear::ColumnHingeSectionValues(i, col, bars, nonlinear::StrainSectionRules);
    ASSERT_TRUE(sec.Valid);
    ASSERT_EQ(sec.Kind, 3);
    EXPECT_NEAR(sec.Ac, 2700, 0.5);
    const strain::ColumnSectionExtras printed = strain::ColumnSectionExtraValues(i, sec);
    EXPECT_NEAR(printed.Ix, 0.010125, 1e-8);
    EXPECT_NEAR(printed.Iy, 0.004725, 1e-8);
    EXPECT_EQ(printed.Alpha, 0);

    // The viewer's.
    const virmon::ColumnHingeStrainSetup su = virmon::PrepareColumnHingeStrains(i);
    ASSERT_EQ(su.Shape, 3);
    EXPECT_NEAR(su.Ix, 0.010125, 1e-8);
    EXPECT_NEAR(su.Iy, 0.004725, 1e-8);
    EXPECT_DOUBLE_EQ(su.Ix, printed.Ix);
    EXPECT_DOUBLE_EQ(su.Iy, printed.Iy);

    // The printed yield rotations of the X ends take Ix: L = 2.5 m,
    // E = 2.5·10⁶ t/m², M = (10, −10, 10, −10) t·m:
    //   θ1 = 2.5·10/(3·2.5e6·0.010125)·(1 + 0.5) = 25/75937.5·1.5 = 4.93827e-4,
    //   θ3 = 2.5·10/(3·2.5e6·0.004725)·1.5 = 25/35437.5·1.5 = 1.05820e-3.
    const std::array<double, 5> M{0, 10, -10, 10, -10};
    const std::array<float, 5> theta = strain::YieldRotations(M, 2.5f, 2.5e6, printed.Ix, printed.Iy, 0, 0);
    EXPECT_NEAR(theta[1], 4.93827e-4, 1e-8);
    EXPECT_NEAR(theta[2], -4.93827e-4, 1e-8);
    EXPECT_NEAR(theta[3], 1.05820e-3, 1e-8);
    EXPECT_NEAR(theta[4], -1.05820e-3, 1e-8);
}

}  // namespace
}  // namespace dralip::test
