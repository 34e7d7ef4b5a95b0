// The G - E points of the combined column chapter's interaction diagram come
// from the column's ".COL" case forces through the seismic pair routine the
// viewer's column diagram calls, not from the design record: the demo column
// whose dead load was raised after its design run keeps stale third design
// cases in ".SMX".

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/combined/column_interaction_output.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/column_seismic_pair.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run_kept_ahead.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class InteractionPairsDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.columnChecks = true;
        return spec;
    }
};

// The demo's column with the dead load of 2000 t. Its seismic cases are set
// here to round values (rigid zones and shears 0, no moments of the gravity
// cases): case 9 N = n9, top Mx 30, bottom Mx -30; case 11 N = -40, top My
// 12, bottom My -12; every other seismic case 0. The project's least
// combination is 0.9 G + 0 Q.
// Direction 1: case 9 with N > 0 takes the sign -1: N = -n9 + 0.9 x 2000,
// the top moment -30 and the bottom one +30, the bottom taken (|Mb| is not
// above |Mt|): M = 30. Cases 10 and 13 give N = 1800 and M = 0: dM / dN =
// 30 / n9 is below 1, so the smaller N (case 9) stays.
// Direction 2: case 11 with N < 0 takes +1: N = -40 + 1800 = 1760, M = -12;
// case 12 gives 1800 and 0: 12 / 40 below 1, 1760 stays.
// n9 = 50: (1750 t, 30 t·m) and (1760 t, 12 t·m), no tension.
// n9 = 1900: (-100 t, 30 t·m): a tension force, the diagram reaches below 0.
TEST_F(InteractionPairsDemo, GravityAndSeismicPairsComeFromTheCaseForces) {
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0;
    VM demoCol;
    VR bars;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, demoCol);
        if (demoCol.Get(VM::AxialForce, 1) == 2000.0f) column = c;
    }
    ASSERT_GT(column, 0);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    // The design record still holds the G - E force of the design run.
    ASSERT_LT(bars.Get(VR::CaseAxialForceX(3)), 100.0f);
    const engineering::SeismicCaseSettings seismic = engineering::SeismicCaseSettingsFromProject();
    ASSERT_DOUBLE_EQ(seismic.DeadFactor, 0.9f);
    ASSERT_DOUBLE_EQ(seismic.LiveFactor, 0);
    ASSERT_EQ(seismic.TimeHistoryMode, 0);

    struct Case {
        float n9;
        double nx, mx, ny, my;  // kg, kg·cm
        bool tension;
    } cases[] = {{50, 1750e3, 30e5, 1760e3, 12e5, false}, {1900, -100e3, 30e5, 1760e3, 12e5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n9);
        VM col = demoCol;
        col.Set(VM::RigidZoneX, std::int16_t{0});
        col.Set(VM::RigidZoneY, std::int16_t{0});
        for (int k = 1; k <= 22; ++k) {
            if (k != 1 && k != 2) col.Set(VM::AxialForce, k, 0.0f);
            for (const auto f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearX, VM::ShearY})
                col.Set(f, k, 0.0f);
        }
        col.Set(VM::AxialForce, 9, c.n9);
        col.Set(VM::TopMomentX, 9, 30.0f);
        col.Set(VM::BottomMomentX, 9, -30.0f);
        col.Set(VM::AxialForce, 11, -40.0f);
        col.Set(VM::TopMomentY, 11, 12.0f);
        col.Set(VM::BottomMomentY, 11, -12.0f);
        Engine.OutputMode = OutputTextFile;
        Engine.LineY = 100;
        common::SetElementMaterial(m.ColumnTable[column].MaterialNumber);
        combined::PrintColumnInteraction(column, col, bars, false, seismic);
        const combined::DiagramState& d = combined::Diagram;
        // The factor 0.9 is held in single precision (0.89999998): 0.05 kg
        // on 1800 t.
        EXPECT_NEAR(d.PairX.N, c.nx, 0.1);
        EXPECT_NEAR(d.PairX.M, c.mx, 0.01);
        EXPECT_NEAR(d.PairY.N, c.ny, 0.1);
        EXPECT_NEAR(d.PairY.M, c.my, 0.01);
        EXPECT_EQ(d.TensionShown, c.tension);
        // The rectangle's Y curve was drawn last, with the direction-2 pair.
        EXPECT_DOUBLE_EQ(d.Seismic2.N, d.PairY.N);
        EXPECT_DOUBLE_EQ(d.Seismic2.M, d.PairY.M);
        // The viewer's column diagram works its pairs out with the same
        // routine from the same record and settings.
        const virmon::LeastAxialPairs v = virmon::WorkOutLeastAxialPairs(col, seismic, model::Options.Value[25][1]);
        EXPECT_NEAR(1000 * v.N1, d.PairX.N, 1e-6);
        EXPECT_NEAR(100000 * std::fabs(v.M1), d.PairX.M, 1e-6);
        EXPECT_NEAR(1000 * v.N2, d.PairY.N, 1e-6);
        EXPECT_NEAR(100000 * std::fabs(v.M2), d.PairY.M, 1e-6);
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// One curve drawn on a page 200 mm wide, LineY = 100: y0 = 35,
// yA = 75, x0 = 130. The X curve runs from N = 200 t down by 6 t a point
// (entry 40: -34 t, no tension pair: Nmin = 0) with M = 100000 x min(i - 1,
// 41 - i) kg·cm (Mmax 2 000 000 at point 21); the other curves are empty.
// sN = 50 / 200000, sM = (200 - 10 - 130) / 2e6 = 3e-5.
// Point 34 (2 t, 7 t·m) lies at (151, 74.5), point 35 (-4 t, 6 t·m) at
// (148, 76), below the axis: the segment ends on the axis at x = 151 - 3 / 3
// = 150 and the curve ends. Point 12 (134 t, 11 t·m) at (163, 41.5): the
// label at (165, 41.5), its record 2 mm higher.
// mStep = 200, nSpan = 20 x 10000 + 10000 = 210000, nStep = 21000, ticks
// t = Int(55 / (21000 x 2.5e-4)) - 1 = Int(10.48) - 1 = 9: ten force grid
// lines 5.25 mm apart, " 42" at y = 75 - 10.5 = 64.5; eleven moment grid
// lines at x = 130 + 6k up to y = 75 - 47.25 = 27.75; label 2k at (x - 7, 78):
// "10" for k = 5 at 153.
TEST_F(InteractionPairsDemo, CurveCutGridAndScaleLabels) {
    ASSERT_FLOAT_EQ(model::Options.ForceUnitFactor, 1);
    ASSERT_FLOAT_EQ(common::NumberText.MomentUnitFactor, 1);
    combined::DiagramState& d = combined::Diagram;
    d = combined::DiagramState{};
    for (int i = 1; i <= 41; ++i) {
        d.CurveX.N[i] = 200000.0 - (i - 1) * 6000.0;
        d.CurveX.M[i] = 100000.0 * std::min(i - 1, 41 - i);
    }
    const std::string page = PrintGraphic([&] {
        Engine.PageWidthMm = 200;
        Engine.LineY = 100;
        combined::DrawInteractionDiagram(d.CurveX, "X DIR.");
    });
    const auto count = [&](const std::string& part) {
        int n = 0;
        for (std::size_t at = page.find(part); at != std::string::npos; at = page.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("1510,745,1500,750,4,-1,20,0,0\r\n"), 1);
    EXPECT_EQ(count(",4,-1,20,0,0\r\n"), 34);  // segments 1-2 .. 33-34 and the cut one
    EXPECT_EQ(count("1650,395,0,0,5,0\r\nX DIR.\r\n"), 1);
    // The grid lines, by their records: horizontal ones from x0 to 196 mm,
    // vertical ones from the top tick to the axis.
    int across = 0, up = 0;
    const std::regex horizontal("1300,(\\d+),1960,\\1,8,-1,10,0,2"), vertical("(\\d+),278,\\1,750,8,-1,10,0,2");
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line, '\n');) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        across += std::regex_match(line, horizontal) ? 1 : 0;
        up += std::regex_match(line, vertical) ? 1 : 0;
    }
    EXPECT_EQ(across, 10);  // k = 0 .. 9
    EXPECT_EQ(up, 11);      // k = 1 .. 11
    EXPECT_EQ(count("1300,750,1960,750,8,-1,10,0,2\r\n"), 1);
    EXPECT_EQ(count("1300,278,1960,278,8,-1,10,0,2\r\n"), 1);
    EXPECT_EQ(count("1250,625,0,0,5,0\r\n 42\r\n"), 1);
    EXPECT_EQ(count("1360,278,1360,750,8,-1,10,0,2\r\n"), 1);
    EXPECT_EQ(count("1530,760,0,0,5,0\r\n10\r\n"), 1);
}

// A tension pair on the same page (LineY = 100: yA = 75, x0 = 130). The X
// curve runs from N = 140 t down by 4 t a point (entry 40: -16 t, entry 41:
// -20 t) with M = 500000 x min(i - 1, 41 - i) kg·cm (Mmax = 10^7 at point
// 21); the Y curve, not drawn, holds -60 t in entry 40 and -100 t in entry 41.
// With the tension flag Nmin = min(-16, -60) t = -60 t (entry 40 of both
// curves): sN = 50 / 200000, sM = 60 / 10^7 = 6e-6, point i at
// (130 + 3 min(i - 1, 41 - i), 75 - (N + 60000) sN = 25 + (i - 1)):
// segment 1-2 from (130, 25) to (133, 26), the label of point 12 (163, 36) at
// (165, 36), its record 2 mm higher; no point below the axis, so the closing
// line at N[41]: y = 65.
// mStep = 1000, nSpan = 210000, nStep = 21000, ticks = Int((-15 + 55) /
// 5.25) - 1 = 6: the force grid line k at y = 75 - (21000 k + 60000) sN =
// 60 - 5.25 k, " 0" at y = 60 (record 58) where Nmin = 0 would put it on the
// axis; the moment grid lines at x = 130 + 6k up to y = 75 - 46.5 = 28.5.
// Mmax is not below 10^7, so every second moment label is 1 mm lower: "10"
// (k = 1) at (129, 79), "20" (k = 2) at (135, 78).
TEST_F(InteractionPairsDemo, TensionPairAndLargeMomentLabels) {
    ASSERT_FLOAT_EQ(model::Options.ForceUnitFactor, 1);
    ASSERT_FLOAT_EQ(common::NumberText.MomentUnitFactor, 1);
    combined::DiagramState& d = combined::Diagram;
    d = combined::DiagramState{};
    for (int i = 1; i <= 41; ++i) {
        d.CurveX.N[i] = 140000.0 - (i - 1) * 4000.0;
        d.CurveX.M[i] = 500000.0 * std::min(i - 1, 41 - i);
    }
    d.CurveY.N[40] = -60000, d.CurveY.N[41] = -100000;
    d.TensionShown = true;
    const std::string page = PrintGraphic([&] {
        Engine.PageWidthMm = 200;
        Engine.LineY = 100;
        combined::DrawInteractionDiagram(d.CurveX, "X DIR.");
    });
    for (const char* part : {"1300,250,1330,260,4,-1,20,0,0\r\n", "1650,340,0,0,5,0\r\nX DIR.\r\n", "1300,650,1300,650,0,-1,20,0,0\r\n",
                             "1300,600,1960,600,8,-1,10,0,2\r\n", "1250,580,0,0,5,0\r\n 0\r\n", "1360,285,1360,750,8,-1,10,0,2\r\n",
                             "1290,770,0,0,5,0\r\n10\r\n", "1350,760,0,0,5,0\r\n20\r\n"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    d = combined::DiagramState{};
}

}  // namespace
}  // namespace dralip::test
