// The punching check of a column once its critical section is known: the
// bar codes, the case sums (a stray finite-element flag), the verdict and
// the reinforcement design, the outer perimeter of the reinforced zone and
// the lines of the printed block; the case sums of a demo column read
// through the real record readers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam_shear_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/shear_punching/column_punching_check.h"
#include "engineering/punching/punching_case_forces.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::shear_punching;
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

TEST(ColumnPunchingCheckTest, BarCodes) {
    // The first code splits as spacing times 100 plus diameter, so 2012 gives 20 and 12. The
    // second splits as rows times 1000 plus zone length, so 2100 gives 2 rows over 100 cm.
    const PunchingBars b = DecodePunchingBars(2012, 2100);
    EXPECT_EQ(b.Spacing, 20);
    EXPECT_EQ(b.Diameter, 12);
    EXPECT_EQ(b.Rows, 2);
    EXPECT_EQ(b.ZoneLength, 100);
    EXPECT_EQ(b.Count, 12);  // (100 / 20 + 1) x 2
    // With nothing above the two diameter digits the spacing falls back to 20. 1075 is one row
    // over 75 cm, and 75 / 20 = 3.75 is cut to 3 before the bar at the start is added.
    const PunchingBars c = DecodePunchingBars(14, 1075);
    EXPECT_EQ(c.Spacing, 20);  // no spacing given
    EXPECT_EQ(c.Diameter, 14);
    EXPECT_EQ(c.Count, 4);     // Int(75 / 20) + 1
}

TEST(ColumnPunchingCheckTest, OuterPerimeterOfTheReinforcedZone) {
    struct Case {
        int wall;
        double b, hc, z;
        std::array<bool, 5> open;
        double Ub;
    };
    // Element 0 of the open flags is unused, so the index is the side code 1 to 4. In the first
    // case the zone reaches 20 + 100 = 120 cm from the centre and ends in a 25 cm flat on each
    // side, so a diagonal spans 120 - 12.5 = 107.5 cm both ways. At a corner the reach is measured
    // from the far face: 40 + 100 - 25 = 115.
    const std::vector<Case> cases = {
        {0, 40, 40, 100, {false, true, true, true, true}, 4 * std::hypot(107.5, 107.5) + 100},  // 708.11
        {0, 30, 60, 80, {false, true, false, true, false}, 490},
        {0, 40, 0, 100, {false, false, false, false, true}, 115 + 50},          // one x side: b + z - 25
        {0, 40, 40, 100, {false, true, false, false, false}, 2 * 100 + 80 + 40 + 25},
        {0, 40, 40, 100, {}, 0},
        {0, 40, 40, 100, {false, true, true, false, false}, std::hypot(115.0, 115.0) + 50},  // a corner
        {1, 40, 40, 100, {false, true, false, true, true}, 50 + 2 * (240 + 141 + 100)},  // diag 141.42 -> 141
        {2, 30, 60, 100, {false, true, true, false, false}, 50 + (180 + 141 + 100)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PunchingZonePerimeter(c.wall, c.b, c.hc, c.z, c.open), c.Ub, 1e-9) << c.wall << " " << c.z;
    // Pins the diagonal as unrounded without a wall: 4 x 152.03 + 100. Whole centimetres, as in
    // the wall cases, would give 708.
    EXPECT_NEAR(PunchingZonePerimeter(0, 40, 40, 100, {false, true, true, true, true}), 708.11, 0.005);
}

// A square column 40 x 40 with its section 60 x 60 at d = 20, no moments,
// fctd 10: Vp = 240 x 10 x 20 / 1000 = 48 t.
ColumnPunchingInput Square(double h) {
    // Only the thickness varies between callers. The effective depth stays 20, so Vp remains 48 t
    // and a change of verdict comes from h or the load.
    ColumnPunchingInput in;
    in.h = h;
    in.d = 20;
    const double a = 30;
    const std::vector<engineering::CriticalSegment> segs = {
        {-a, -a, a, -a, 1}, {a, -a, a, a, 2}, {a, a, -a, a, 3}, {-a, a, -a, -a, 4}};
    // The four segments form a closed ring, each starting where the previous one ends. The call
    // fills Section, including Up = 240, which the next line needs. The check is an EXPECT because
    // a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(engineering::PunchingSectionProperties(segs, in.d, in.h, in.Section));
    in.Ac = in.Section.Up * in.d;
    in.Section.Ap = 3600;
    in.Section.NodeKind = 1;
    in.Section.ColumnWidth = 40;
    in.ColumnDepth = 40;
    in.fctd = 10;
    // Unit factors let the dead shear reach the verdict unscaled, so the loads in the tests
    // compare directly with Vp.
    in.Factors.DeadFactor = 1, in.Factors.LiveFactor = 1, in.Factors.LiveReduction = 1;
    in.PunchingRebarArea = 1;
    in.PunchingBarCode = 2012;
    in.Bars = DecodePunchingBars(2012, 2100);
    // Sides 1 to 4 are nonzero, which makes the reinforced zone open all round and gives the
    // 708.11 cm perimeter.
    in.SideMember = {0, 1, 1, 1, 1};
    in.fyd = 3650;
    return in;
}

engineering::PunchingCaseForces Dead(double V) {
    engineering::PunchingCaseForces f;
    f.F[1] = V;
    return f;
}

TEST(ColumnPunchingCheckTest, VerdictAndReinforcementDesign) {
    struct Case {
        double h, V;
        int result;
        bool design;
    };
    // Both limits are probed at the edge: h = 25 still allows reinforcement, while a load of
    // exactly 1.5 x 48 = 72 t does not. Result stays 0 when reinforcement is designed, so a caller
    // must read DesignRebar to tell that case from a plain pass.
    const std::vector<Case> cases = {
        {25, 40, 0, false},    // passes
        {25, 60, 0, true},     // fails, below 1.5 Vp: reinforcement designed
        {24.9, 60, 1, false},  // too thin for reinforcement
        {25, 72, 1, false},    // exactly 1.5 Vp: no design
    };
    for (const Case& c : cases) {
        const ColumnPunchingOutcome o = DecideColumnPunching(Square(c.h), Dead(c.V));
        EXPECT_NEAR(o.Vp, 48, 1e-9);
        EXPECT_EQ(o.Result, c.result) << c.h << " " << c.V;
        EXPECT_EQ(o.DesignRebar, c.design) << c.h << " " << c.V;
    }
    const ColumnPunchingOutcome d = DecideColumnPunching(Square(25), Dead(60));
    // The excess is 60 - 48 = 12 t. One cm of perimeter carries 10 x 20 / 1000 = 0.2 t, so 60 cm
    // more is needed, 300 in total. The steel is 12000 kg / 3650 = 3.29 cm².
    EXPECT_NEAR(d.DeltaV, 12, 1e-9);
    EXPECT_NEAR(d.UpRequired, 240 + 12 / 0.2, 1e-9);
    EXPECT_NEAR(d.Asb, 12000 / 3650.0, 1e-9);
    EXPECT_NEAR(d.Ub, 4 * std::hypot(107.5, 107.5) + 100, 1e-9);
    EXPECT_NEAR(d.VpxR, 10 * d.Ub * 20 / 1000, 1e-9);
    // 144 / 127.3 = 1.131 cm² is the area of one 12 mm bar; twice the 12 bars gives 27.15 cm².
    EXPECT_NEAR(d.Provided, 2 * 12 * 144 / 127.3, 1e-9);
    // The required thickness grows in proportion to the overload: 24.9 x 1.25 = 31.125 cm.
    EXPECT_NEAR(DecideColumnPunching(Square(24.9), Dead(60)).Hrequired, 24.9 * 60 / 48, 1e-9);
}

TEST(ColumnPunchingCheckTest, NoResistanceNeverPasses) {
    ColumnPunchingInput in = Square(25);
    // Zero strength makes Vp zero. The slab is thick enough for reinforcement, yet the outcome
    // must be a failure without a design, and the block prints a dash in place of Vp.
    in.fctd = 0;
    const ColumnPunchingOutcome o = DecideColumnPunching(in, Dead(40));
    EXPECT_TRUE(o.NoResistance);
    EXPECT_EQ(o.Result, 1);
    EXPECT_FALSE(o.DesignRebar);
    const std::vector<std::string> L = ColumnPunchingBlock("T", in, o);
    EXPECT_EQ(L[11].find("YETERLI"), std::string::npos);
    EXPECT_NE(L[11].find("Vp=      -"), std::string::npos);
}

TEST(ColumnPunchingCheckTest, AStrayFiniteElementFlagTakesTheFiniteElementSums) {
    VM col, up;
    col.SetLoadCase(VM::AxialForce.offset, 1, 50);
    up.SetLoadCase(VM::AxialForce.offset, 1, 20);
    col.SetLoadCase(VM::AxialForce.offset, 9, -4);
    up.SetLoadCase(VM::AxialForce.offset, 9, 3);
    BR beam;
    beam.SetLoadCase(BR::LeftShear.offset, 1, 7);
    const FramingEnds ends[] = {{&beam, true, false, 1, 0, true}};
    // Any nonzero flag selects the column forces, not just 1: case 1 is 50 - 20 = 30, and the
    // beam's shear of 7 is ignored.
    for (const float flag : {1.0f, 0.5f, 2.0f}) {
        const engineering::PunchingCaseForces f = PunchingCaseSums(flag, col, &up, ends);
        EXPECT_FLOAT_EQ(f.F[1], 30) << flag;
        EXPECT_FLOAT_EQ(f.F[9], -1) << flag;  // the upper force takes this column's sign: -4 - (-3)
    }
    // An exact zero switches to the beam shears.
    EXPECT_FLOAT_EQ(PunchingCaseSums(0, col, &up, ends).F[1], 7);
    // The ends differ from those above in the last field alone; false leaves the beam out of the
    // sum.
    const FramingEnds none[] = {{&beam, true, false, 1, 0, false}};
    EXPECT_FLOAT_EQ(PunchingCaseSums(0, col, &up, none).F[1], 0);
}

TEST(ColumnPunchingCheckTest, BlockLines) {
    // The block reads its units and language from global state, so they are set before any line is
    // compared.
    model::Options.ForceUnitFactor = 1, model::Options.ForceUnitText = " t";
    model::Options.StressUnitFactor = 1, model::Options.StressUnitText = " kg/cm²";
    common::Language.EnglishFlag = 0;
    ColumnPunchingInput in = Square(25);
    ColumnPunchingOutcome pass = DecideColumnPunching(in, Dead(40));
    std::vector<std::string> L = ColumnPunchingBlock("S1 KOLONU", in, pass);
    ASSERT_EQ(L.size(), 18u);  // lines 1..17
    EXPECT_EQ(L[2], "D= 25 cm  d= 20 cm  Up=240.0 cm");
    EXPECT_EQ(L[11], "Vxd=  40.00 t< Vp=  48.00 t ZIM. YETERLI.");
    // A passing column keeps the reinforcement lines as empty strings, so the line indexes stay
    // the same for every verdict.
    EXPECT_TRUE(L[13].empty() && L[14].empty() && L[15].empty());
    in.D = 1.5, in.StrengthSeismicCode = true;
    const ColumnPunchingOutcome design = DecideColumnPunching(in, Dead(60));
    L = ColumnPunchingBlock("S1 KOLONU", in, design);
    ASSERT_EQ(L.size(), 19u);  // the seismic note on line 18
    EXPECT_NE(L[11].find("> Vp=  48.00 t ZIM. Don. Gerekli"), std::string::npos);
    EXPECT_EQ(L[15], "Zimbalama cevresi: Up=708.1> 300 cm");
    EXPECT_NE(L[18].find("D=1.5"), std::string::npos);
    // The project holds D in single precision: 0.8 as stored prints ".8",
    // not the double's .800000011920929.
    in.D = static_cast<double>(0.8f);
    // The outcome computed with D = 1.5 is reused, because the note takes D from the input.
    L = ColumnPunchingBlock("S1 KOLONU", in, design);
    ASSERT_EQ(L.size(), 19u);
    EXPECT_EQ(L[18], "Deprem tesirleri, D=.8 ile çarpılmaktadır.");
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(ColumnPunchingBlock("S1 KOLONU", in, design)[18], "Seismic effects are multiplied by D=.8");
    common::Language.EnglishFlag = 0;
    const ColumnPunchingOutcome thin = DecideColumnPunching(Square(20), Dead(60));
    L = ColumnPunchingBlock("S1 KOLONU", Square(20), thin);
    EXPECT_NE(L[14].find("PLAK YUKSEKLIGINI ARTIRIN."), std::string::npos);
}

// The case sums of a demo column through the real ".COL" reader: the
// finite-element sums are this column's axial force less the one above.
class DemoColumnPunchingSums : public BeamShearFixture {};

TEST_F(DemoColumnPunchingSums, FiniteElementSumsOfADemoColumn) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GE(m.ColumnCount, 1);
    int checked = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && checked < 3; ++c) {
        VM col, up;
        rt::Get(model::ColumnFileNo, c, col);
        const std::int32_t above = col.Get(VM::MemberAbove);
        // Records count from 1, so a lower number means no column above and nothing to subtract.
        if (above < 1) continue;
        rt::Get(model::ColumnFileNo, above, up);
        const engineering::PunchingCaseForces f = PunchingCaseSums(1, col, &up, {});
        EXPECT_FLOAT_EQ(f.F[1], col.Get(VM::AxialForce, 1) - up.Get(VM::AxialForce, 1));
        // Axial forces are subtracted, but the moments meeting at the joint are added: this
        // column's top and the upper one's bottom.
        EXPECT_FLOAT_EQ(f.Mx[2], col.Get(VM::TopMomentX, 2) + up.Get(VM::BottomMomentX, 2));
        ++checked;
    }
    // Without this the test would pass even if the loop had skipped every column.
    EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace dralip::test
